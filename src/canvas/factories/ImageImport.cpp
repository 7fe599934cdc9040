/*
 * Turns picture files and PDF pages into picture elements on the page, and swaps the picture of an
 * element already placed. Dropped files and menu commands meet in addFiles and differ there only
 * in where the origin comes from and which size serves as the aspect size. PDF pages take a path
 * of their own, being rendered and fitted here. On both paths each picture ends as an
 * ImageArguments for ImageFactory, and the first store failure is kept while the loop goes on.
 * replaceImage works on the element itself and registers its undo steps before it touches the
 * element or the stored file.
 */
#include "ImageImport.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "ImageArguments.h"
#include "InsertionPoints.h"
#include "SectionGuarantee.h"
#include "OriginalImageStore.h"
#include "PictureFile.h"
#include "PictureFileQueue.h"
#include "SectionEngine.h"
#include "StateUndo.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "platform/AtomicFile.h"
#include "platform/PdfPages.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kDefaultInsertedImageMaxSize = 600;
const char *const kPdfProgress = QT_TRANSLATE_NOOP("ImageImport", "Adding page %1 of %2");

// An edition limit of zero or less counts as not set.
int insertedImageLimit() { return gInsertedImageMaxSize > 0 ? gInsertedImageMaxSize : kDefaultInsertedImageMaxSize; }

// Fills in what file pictures and PDF pages share. The callers still have to set aspectSize and
// frame; addFiles also replaces imageSize, because the pixels it passes here are the ones to show
// and not the whole picture.
ImageArguments pictureArguments(const QImage &picture, const QString &type, const QPointF &origin)
{
    ImageArguments arguments;
    arguments.picture = picture;
    arguments.type = type;
    arguments.origin = origin;
    arguments.imageSize = picture.size();
    arguments.borderStyle = FactoryProperties::NoBorder;
    arguments.borderColor = FactoryProperties::WhiteHex;
    return arguments;
}

// What replacing a picture changes beside its bounds, which the page
// records itself.
struct PictureState {
    StoredPicture picture;
    std::optional<QString> type;
    QString originalPath;

    static PictureState of(const SKTImage &image)
    {
        return {image.picture(), image.imageType(), image.originalImagePath()};
    }
    void applyTo(SKTImage &image) const
    {
        image.setPicture(picture);
        image.setImageType(type);
        image.setOriginalImagePath(originalPath);
        image.setBounds(image.bounds());
    }
};

// A file that does not exist gives empty bytes, which registerFileRestore takes as "no file".
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Registers an undo that puts the file back as it was (no file when it had
// no bytes) and registers, in turn, the file it replaces, so that Redo
// writes the newer one again: replacing a picture writes its new original
// over the old one under the same name.
void registerFileRestore(UndoManager &undo, const QString &path, const QByteArray &bytes)
{
    undo.registerUndo([&undo, path, bytes] {
        // Has to run before the write or removal below: it reads the newer bytes from the disk,
        // and afterwards they would be gone and Redo would have nothing to write.
        registerFileRestore(undo, path, fileBytes(path));
        if (bytes.isEmpty()) {
            QFile::remove(path);
        } else if (const OperationResult written = AtomicFile::writeWorkFile(path, bytes); !written) {
            // The closure has no result to answer, so a failed write only leaves a warning in the
            // log.
            qWarning().noquote() << written.errorText();
        }
    });
}

} // namespace

QString ImageImport::addedImageType(const QString &path)
{
    static const QStringList pngExtensions{"png", "PNG", "gif", "GIF"};
    // The suffix is what follows the last dot, and the comparison is exact: "a.v2.PNG" gives PNG,
    // while "a.Png" and a name without a suffix give JPG.
    return pngExtensions.contains(QFileInfo(path).suffix()) ? QString(OriginalImageStore::PngType)
                                                            : QString(OriginalImageStore::JpgType);
}

PictureFailures ImageImport::addNewImage_drag(const QStringList &paths, const QPointF &point)
{
    return addFiles(paths, [point] { return point; }, true);
}

PictureFailures ImageImport::addNewImage(const QStringList &paths)
{
    // In the absolute layout the origin is worked out anew for each file, so with
    // "InsertNewAtEndFlag" on, y is measured on the page as it stands after the pictures before
    // it.
    if (!gResponsiveLayoutMode)
        return addFiles(paths, [this] { return InsertionPoints::calculateOriginPoint(canvas_); }, false);
    // One section takes every picture of the command.
    const QPointF point = SectionGuarantee::menuPoint(canvas_);
    return addFiles(paths, [point] { return point; }, false);
}

PictureFailures ImageImport::addFiles(const QStringList &paths, const std::function<QPointF()> &origin,
                                      bool fittedAspect)
{
    PictureFailures failures;
    int k = 0;
    const int storedLimit = OriginalImageStore::storedWidthLimit();
    const int shownLimit = insertedImageLimit();
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The lambda copies the limits and the pixel ratio read above, so it does not itself go back
    // to the settings or the canvas while a file is prepared.
    PictureFileQueue files(paths, [=](const QString &path) {
        return PictureFile::prepare(path, {addedImageType(path), storedLimit, shownLimit, ratio});
    });
    for (const QString &path : paths) {
        // Path and result are matched by position alone, so next() must be called exactly once per
        // path, also for a file that turns out unreadable.
        std::optional<PictureFile::Prepared> prepared = files.next();
        if (!prepared) {
            failures.unreadable << path;
            continue;
        }
        // Reached only by files that could be prepared, so an unreadable one uses up no step: if
        // the second of three files fails, the other two lie at x + 0 and x + 20.
        const QPointF at = origin();
        // The step is added before the cut to a whole number: x = 100.7 gives 100 for the first
        // picture and 120 for the second.
        const QPointF whole(TextForms::truncateToInt(at.x() + k), TextForms::truncateToInt(at.y()));
        const QSizeF size = ImageFactory::insertedImageSize(prepared->picture.size());
        ImageArguments arguments = pictureArguments(prepared->picture.shownPixels(), addedImageType(path), whole);
        arguments.imageSize = prepared->picture.size();
        // The prepared picture must not be read after this move; the lines below use the sizes
        // copied from it.
        arguments.prepared = std::move(prepared);
        // The frame has the fitted size in both cases, only the aspect size differs. With a limit
        // of 600, a picture of 1200 x 800 gets a frame of 600 x 400; its aspect size is 600 x 400
        // after a drop and 1200 x 800 after a menu command.
        arguments.aspectSize = fittedAspect ? size : arguments.imageSize;
        arguments.frame = QRectF(whole, size);
        const ImageFactory::Result result = ImageFactory(canvas_).addImageIntoArray(arguments);
        if (!failures.storeFailure)
            failures.storeFailure = result.failure;
        k += PictureStep;
    }
    return failures;
}

PictureFailures ImageImport::addNewPDF_drag(const QString &path, const QPointF &point)
{
    PictureFailures failures;
    const std::unique_ptr<PdfPages> pages = PdfPages::open(path, PictureFile::MaxPixels);
    if (!pages) {
        failures.unreadable << path;
        return failures;
    }
    const int count = pages->pageCount();
    // Every page is rendered before any is placed: a document that fails
    // part way adds nothing.
    QList<QImage> pictures;
    // The list starts with the last page, so page 1 is placed last and gets the largest offset: x
    // + 150 in a document of four pages.
    for (int page = count - 1; page >= 0; --page) {
        QImage picture = pages->render(page);
        if (picture.isNull()) {
            failures.unreadable << path;
            return failures;
        }
        pictures << picture;
    }
    // A document of exactly ProgressPageCount pages shows the progress too. It covers only the
    // placing, as the rendering is over by now.
    const bool showsProgress = count >= ProgressPageCount;
    if (showsProgress)
        DataCentre::showProgressIndicator();
    const float limit = float(insertedImageLimit());
    int k = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &picture = pictures.at(i);
        const QPointF origin(TextForms::truncateToInt(point.x() + k), TextForms::truncateToInt(point.y()));
        const double pw = picture.width();
        const double ph = picture.height();
        double w = pw;
        double h = ph;
        QPointF frameOrigin = origin;
        if (gResponsiveLayoutMode) {
            // Fits the page into the section, first by height and then by width, and skips a side
            // on which the section has no extent, which also avoids dividing by zero. A page of
            // 2000 x 800 in a section of 400 x 400 becomes 1000 x 400 and then 400 x 160. The
            // frame moves to the section's corner, while the arguments keep the drop point as
            // origin.
            const QRectF r = canvas_.sections().grabSectionRect(origin, QRectF(origin, QSizeF(pw, ph)));
            if (r.height() > 0 && ph > r.height()) {
                h = r.height();
                w = TextForms::truncateToInt(pw / float(ph / r.height()));
            }
            if (r.width() > 0 && w > r.width()) {
                h = TextForms::truncateToInt(h / float(w / r.width()));
                w = r.width();
            }
            frameOrigin = r.topLeft();
        }
        // Applies in both layouts and after the section fit, since a section can be wider than the
        // limit: with a limit of 600, 1200 x 900 becomes 600 x 450.
        if (w > limit) {
            h = TextForms::truncateToInt(h / float(w / limit));
            w = limit;
        }
        // A page far wider than high (or the reverse) would be cut to no
        // height (or width) at all: it keeps a point, so it shows and can
        // be clicked.
        w = std::max(1.0, w);
        h = std::max(1.0, h);
        ImageArguments arguments = pictureArguments(picture, OriginalImageStore::JpgType, origin);
        arguments.aspectSize = QSizeF(w, h);
        arguments.frame = QRectF(frameOrigin, QSizeF(w, h));
        const ImageFactory::Result result = ImageFactory(canvas_).addImageIntoArray(arguments);
        if (!failures.storeFailure)
            failures.storeFailure = result.failure;
        if (showsProgress)
            DataCentre::updateProgressBar(i + 1, count,
                                          QCoreApplication::translate("ImageImport", kPdfProgress).arg(i + 1).arg(count));
        k += PdfPageStep;
    }
    if (showsProgress)
        DataCentre::dismissProgressIndicator();
    return failures;
}

std::optional<ImageFactory::StoreFailure> ImageImport::replaceImage(SKTImage &image, const QImage &picture,
                                                                    const QString &type,
                                                                    const QByteArray &pictureBytes)
{
    SKTDocument &document = canvas_.document();
    ++document.savingState().documentChangedCounter;
    // Must come before the setters below, as PictureState::of copies the picture, type and path
    // the element has now. The QPointer turns null if the element is deleted before the undo runs.
    registerStateRestore(document.undoManager(), QPointer<SKTImage>(&image), PictureState::of(image));

    const QString storedType = OriginalImageStore::storedImageType(type);
    const QString folder = document.pageFolderPath().value_or(QString());
    if (!folder.isEmpty()) {
        // The name is built from the stored type, not the type passed in, so that it matches what
        // storeOriginal is given below. The old bytes have to be read before that call.
        const QString path =
            QDir(folder).filePath(OriginalImageStore::originalFileName(image.imageName().value_or(QString()), storedType));
        registerFileRestore(document.undoManager(), path, fileBytes(path));
    }
    QString reason;
    const OriginalImageStore::Stored original = OriginalImageStore(folder).storeOriginal(
        picture, image.imageName().value_or(QString()), storedType, std::nullopt, &reason, pictureBytes);
    image.setImageType(storedType);
    image.setPicture(StoredPicture(picture, original.bytes.value_or(QByteArray())));
    const QRectF bounds = image.bounds();
    if (gResponsiveLayoutMode || bounds.width() <= 0 || picture.width() <= 0) {
        image.setBounds(bounds);
    } else {
        // Scales the new picture to the element's present width: an element 300 wide given a
        // picture of 1200 x 800 has s = 4 and becomes 300 x 200. The check above keeps both
        // divisions away from zero.
        const float s = float(picture.width()) / float(bounds.width());
        image.setBounds(QRectF(bounds.topLeft(), QSizeF(picture.width() / s, picture.height() / s)));
    }
    // Picture, type and bounds are already set here, so a failed store still shows the new picture
    // and only leaves the path unchanged.
    if (!original.path)
        return ImageFactory::StoreFailure{folder, reason};
    image.setOriginalImagePath(*original.path);
    return std::nullopt;
}

void ImageImport::setClickToEnlarge(const QList<SKTGraphic *> &graphics, int backdrop)
{
    for (SKTGraphic *graphic : graphics) {
        if (auto *image = qobject_cast<SKTImage *>(graphic)) {
            image->setImageEnlargeFlag(1);
            image->setBackdropLightingFlag(backdrop);
        }
    }
}

// Clears only the enlarge flag; the backdrop chosen earlier stays on the element.
void ImageImport::disableClickToEnlarge(const QList<SKTGraphic *> &graphics)
{
    for (SKTGraphic *graphic : graphics)
        if (auto *image = qobject_cast<SKTImage *>(graphic))
            image->setImageEnlargeFlag(0);
}
