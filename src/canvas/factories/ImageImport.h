#pragma once

#include "PictureFailures.h"

#include <QImage>
#include <QLatin1String>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FactoryCanvas;
class SKTImage;

// Pictures brought onto the page from files and PDF documents, and the
// edits of a placed picture that come from outside: a picture in its place,
// the click-to-enlarge state. Each file that cannot be read is skipped and
// named in the answered failures; the caller tells the user once. The
// caller opens the undo group.
class ImageImport {
public:
    // Each further picture of one command lies this far to the right.
    static constexpr int PictureStep = 20;
    static constexpr int PdfPageStep = 50;
    // A PDF of more pages shows the progress window while they are added.
    static constexpr int ProgressPageCount = 5;

    // Backdrops of click-to-enlarge.
    enum Backdrop { Light = 0, Dark = 1, Clear = 2 };

    explicit ImageImport(FactoryCanvas &canvas) : canvas_(canvas) {}

    // "PNG" for the extensions "png", "PNG", "gif" and "GIF" exactly, else
    // "JPG": the type of pictures added from files.
    static QString addedImageType(const QString &path);
    // What preparing a picture of the type for the page takes, read on the
    // page's thread: the stored-width and inserted-picture limits and the
    // screen's pixel ratio.
    static PictureFile::Placing placing(const QString &type);

    // The files as pictures at the point, each one step further right,
    // placed at their size fitted to the inserted-picture limit.
    PictureFailures addNewImage_drag(const QStringList &paths, const QPointF &point);
    // The files as pictures where menu commands insert, likewise.
    PictureFailures addNewImage(const QStringList &paths);
    // The pages of the PDF as JPG pictures from the last page to the first,
    // each one step further right, so page 1 lies on top and furthest right.
    // A document that cannot be read adds nothing.
    PictureFailures addNewPDF_drag(const QString &path, const QPointF &point);

    // The picture shown and kept by the element, of the type: in the absolute
    // layout the element keeps its origin and width and takes the picture's
    // proportions (an element of no width keeps its bounds); its original is
    // written anew. One undo step restores picture, type, original and
    // bounds together. Answers the failure to store the original. The
    // picture comes prepared (PictureFile::prepare), its original made.
    std::optional<ImageFactory::StoreFailure> replaceImage(SKTImage &image, const PictureFile::Prepared &picture,
                                                           const QString &type);

    // Click-to-enlarge on (with the backdrop) or off on the picture elements
    // among the graphics; the others are skipped.
    static void setClickToEnlarge(const QList<SKTGraphic *> &graphics, int backdrop);
    static void disableClickToEnlarge(const QList<SKTGraphic *> &graphics);

private:
    PictureFailures addFiles(const QStringList &paths, const std::function<QPointF()> &origin, bool fittedAspect);

    FactoryCanvas &canvas_;
};
