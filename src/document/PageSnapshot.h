#pragma once

#include "platform/OperationResult.h"
#include "platform/QuickPngEncoder.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

class PageFiles;
class SKTDocument;

// The pictures of a page. The page is drawn from its model, without a
// canvas (so without grid, handles or editor): the page colour or its tiled
// background picture, then the elements back to front. Every save that
// writes carries two thumbnails beside the page file: <pageName>.png fitted
// into a square of gScreenshotWidth and <pageName>@2x.png into one of twice
// that side, each drawn at its own size.
class PageSnapshot {
public:
    // The profile editions show the profile's photo as the page's icon.
    static constexpr const char *ProfilePhotoEditions[] = {"Wenlock 2", "Ashvane 2", "Wenlock Vet Edition 2"};

    // The two thumbnails of a page: made on the page's thread, written on
    // any.
    struct Thumbnails {
        QImage small;
        QImage large;
        // Both files beside the page, the pictures handed over; nothing is
        // written (and nothing fails) without a picture. What the pictures
        // share with earlier ones given is taken from those.
        OperationResult write(const PageFiles &files, const QString &pageName,
                              QuickPngEncoder::EarlierPictures *earlier = nullptr) &&;
    };

    explicit PageSnapshot(SKTDocument &document);

    // The area the picture shows, from the page's top left corner: the
    // page's own fixed size, else the edition's capture area, else the
    // extent of its content.
    static QSizeF captureSize(const SKTDocument &document);
    // The capture area drawn into an image of the pixels given; null when
    // either has no area.
    static QImage render(const SKTDocument &document, const QSize &pixels);
    // The capture area at one pixel per point.
    static QImage imageWithSubviews(const SKTDocument &document);
    // The sizes of the two thumbnails of a picture of the size given.
    static QSize thumbnailSize(const QSizeF &size);
    static QSize doubleThumbnailSize(const QSizeF &size);

    // Writes both thumbnails: of the profile's photo (the page button's
    // image) in the profile editions, of the edition's logo when it takes
    // the logo as every page's icon, else of the page. The page is named
    // first when it has no name. A picture that cannot be had (no button, no
    // logo, a page without area) keeps the thumbnails there are; a file that
    // cannot be written fails, naming the file.
    OperationResult saveScreenshot();
    // The thumbnails that saveScreenshot writes.
    Thumbnails thumbnails() const;
    // Writes both thumbnails of the image and posts "refreshDocIcon".
    OperationResult saveCustomScreenshot(const QImage &image);

private:
    QImage pageIcon() const;
    OperationResult write(Thumbnails thumbnails) const;
    static Thumbnails thumbnailsOf(const QImage &image);
    static QImage scaled(const QImage &image, const QSize &pixels);

    SKTDocument &document_;
};
