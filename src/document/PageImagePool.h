#pragma once

#include "PageImage.h"
#include "PageImageFiles.h"
#include "PageImageSource.h"

#include "model/records/TransformView.h"

#include <QList>
#include <QSet>
#include <QString>

class SKTDocument;
class SKTGraphic;

// Every picture of a page that has, or may be given, a file in the page
// folder: image elements, the slides of slideshows, the images of galleries,
// and the background and cell pictures of tables and panels. Table pictures
// count in every edition, since panels carry photos wherever tables cannot:
// naming, and whatever decides which files are still in use, must see the
// same pictures or a new picture overwrites a panel photo's files.
class PageImagePool {
public:
    // The page's pictures followed by the further ones (made in the same
    // batch, not yet on the page).
    PageImagePool(const SKTDocument &document, const QList<PageImage> &furtherImages = {});

    const QList<PageImage> &images() const { return images_; }
    // The page's pictures (not the further ones), as their files see them.
    const QList<PageImageSource> &sources() const { return sources_; }

    // "image%d" of one more than the highest number in the pool; of 0 for an
    // empty pool, or of 10000 on the base template page; the first number
    // on from there whose files the page folder does not hold and that no
    // picture taken off the page had.
    QString nextImageName() const;
    // Whether another picture of the pool has exactly the picture's name. A
    // picture without a name collides with nothing.
    bool isNameInUse(const PageImage &image) const;

    // The number of a picture name: its leading digits after the first five
    // characters; 0 without a name, for five characters or fewer, or
    // without digits there.
    static qint64 imageNumber(const std::optional<QString> &imageName);
    // Whether the name is one that naming gives: "image" and digits only,
    // so that it can become a file name.
    static bool isImageFileName(const QString &imageName);
    // The pictures of the element: an image's own, a slideshow's or a
    // gallery's images, a table's background and cell pictures.
    static QList<PageImage> picturesOf(const SKTGraphic &graphic);

    static constexpr QLatin1String ImageNamePrefix{"image"};
    static constexpr int FirstBaseTemplateImageNumber = 10000;

private:
    // The picture elements an element holds: itself as an image, or the
    // records of its slides, gallery images, table background and cells.
    struct PictureHolders {
        const SKTImage *image = nullptr;
        QList<const TransformView *> records;
    };
    static PictureHolders holdersOf(const SKTGraphic &graphic);

    QList<PageImage> images_;
    QList<PageImageSource> sources_;
    bool isBaseTemplate_ = false;
    PageImageFiles files_;
    QSet<QString> takenOff_;
};
