/*
 * Draws a page, without its window, into images and stores a normal and a double-size thumbnail of
 * it. The static functions choose the area to draw, then scale the background and the graphics
 * onto an image of the wanted pixel size. The saving methods first prepare the asset folder, then
 * take the thumbnails either from such a drawing or from a given picture or icon, and both end in
 * Thumbnails::write().
 */
#include "PageSnapshot.h"

#include "DocumentWindowServices.h"
#include "PageFiles.h"
#include "SKTDocument.h"

#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "model/io/SKTRenderingView.h"
#include "platform/AtomicFile.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A picture beyond this many pixels is not made.
constexpr double kMaxPixels = double(1 << 26);

bool hasArea(const QSizeF &size) { return size.width() > 0 && size.height() > 0; }

// The page's plain background colour; none when a picture fills it.
std::optional<QColor> plainBackground(const PageSettings &settings)
{
    // The flag alone is not enough: with a null picture the page falls back to its colour.
    if (settings.backgroundImageFlag != 0 && !settings.backgroundImage.isNull())
        return std::nullopt;
    // The clear token is tested before pageColor, so a colour still held there is ignored for a
    // clear page.
    if (settings.pageColorHexString == SKTGraphic::ClearColorToken)
        return gTransparentPageColor ? QColor(Qt::transparent) : QColor(Qt::white);
    return settings.pageColor;
}

bool takesProfilePhoto()
{
    return std::any_of(std::begin(PageSnapshot::ProfilePhotoEditions), std::end(PageSnapshot::ProfilePhotoEditions),
                       [](const char *edition) { return gAppDisplayName == QLatin1String(edition); });
}

} // namespace

PageSnapshot::PageSnapshot(SKTDocument &document) : document_(document) {}

// The first match wins: the page's own fixed canvas, then the edition's snapshot area if both its
// sides are set, then the extent measured from the document.
QSizeF PageSnapshot::captureSize(const SKTDocument &document)
{
    const PageSettings &settings = document.pageSettings();
    if (settings.docSpecificFixedCanvasFlag == 1)
        return QSizeF(settings.docSpecificPageWidth, settings.docSpecificPageHeight);
    if (gSnapshotAreaWidth != 0 && gSnapshotAreaHeight != 0)
        return QSizeF(gSnapshotAreaWidth, gSnapshotAreaHeight);
    return QSizeF(document.findMaxScreenWidth(), document.findMaxScreenHeight());
}

QImage PageSnapshot::render(const SKTDocument &document, const QSize &pixels)
{
    const QSizeF area = captureSize(document);
    // The product is taken in double because two int sides could overflow; 8192 x 8192 is exactly
    // the limit and still passes.
    if (!hasArea(area) || pixels.isEmpty() || double(pixels.width()) * pixels.height() > kMaxPixels)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A plain background is the picture's first fill: a page-size picture
    // is not filled twice.
    const PageSettings &settings = document.pageSettings();
    const std::optional<QColor> plain = plainBackground(settings);
    image.fill(plain.value_or(QColor(Qt::transparent)));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // From here on drawing is in page units. Each axis has its own factor, so the area fills the
    // image even where rounding changed its proportions slightly.
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    const QRectF page(QPointF(0, 0), area);
    // No plain colour means there is a background picture; its brush repeats from the page's top
    // left corner over the transparent fill.
    if (!plain) {
        painter.setBrushOrigin(0, 0);
        painter.fillRect(page, QBrush(settings.backgroundImage));
    }
    SKTRenderingView(page, document.graphicPointers()).drawGraphics(painter, page);
    return image;
}

QImage PageSnapshot::imageWithSubviews(const SKTDocument &document)
{
    const QSizeF area = captureSize(document);
    if (!hasArea(area))
        return {};
    // The sides are capped before the cast, as a double beyond int's range must not be converted.
    // Rounding up keeps a partial last pixel: a width of 600.2 gives 601.
    return render(document, QSize(int(std::ceil(std::min(area.width(), kMaxPixels))),
                        int(std::ceil(std::min(area.height(), kMaxPixels)))));
}

QSize PageSnapshot::thumbnailSize(const QSizeF &size)
{
    return DataCentre::returnNewSizeWithWidth(size, gScreenshotWidth).toSize();
}

QSize PageSnapshot::doubleThumbnailSize(const QSizeF &size)
{
    // Worked out from the doubled width, not by doubling thumbnailSize(), whose result is already
    // rounded to whole pixels.
    return DataCentre::returnNewSizeWithWidth(size, 2 * gScreenshotWidth).toSize();
}

OperationResult PageSnapshot::saveScreenshot()
{
    if (OperationResult ready = PageFiles::prepareAssetFolder(document_); !ready)
        return ready;
    return write(thumbnails());
}

PageSnapshot::Thumbnails PageSnapshot::thumbnails() const
{
    // An edition whose logo is not there shows its pages instead: the page
    // would otherwise keep the thumbnails of the template it was made from.
    if (takesProfilePhoto() || (gLogoAsPageIcon && !gAppLogoImage.isNull()))
        return thumbnailsOf(pageIcon());
    const QSizeF area = captureSize(document_);
    // The page is drawn once for each size, so the larger picture is not an enlargement of the
    // smaller.
    return {render(document_, thumbnailSize(area)), render(document_, doubleThumbnailSize(area))};
}

OperationResult PageSnapshot::saveCustomScreenshot(const QImage &image)
{
    if (OperationResult ready = PageFiles::prepareAssetFolder(document_); !ready)
        return ready;
    OperationResult written = write(thumbnailsOf(image));
    // Posted after the write, so observers that reload the icon find the new files.
    if (written)
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::refreshDocIcon), &document_);
    return written;
}

QImage PageSnapshot::pageIcon() const
{
    if (takesProfilePhoto())
        return DocumentWindowServices::current().currentPageButtonImage(&document_,
                                                                         QFileInfo(document_.fileURL()).fileName());
    return gAppLogoImage;
}

PageSnapshot::Thumbnails PageSnapshot::thumbnailsOf(const QImage &image)
{
    // Measured in device-independent units: 400 x 200 pixels at a ratio of 2 count as 200 x 100.
    const QSizeF size = image.deviceIndependentSize();
    return {scaled(image, thumbnailSize(size)), scaled(image, doubleThumbnailSize(size))};
}

OperationResult PageSnapshot::write(Thumbnails thumbnails) const
{
    return std::move(thumbnails).write(PageFiles(document_.location()), document_.location().pageName);
}

// Callable on an rvalue only, since both images are moved into the encoder. Both are encoded
// before either file is written, so a failed encoding leaves the old pair intact.
OperationResult PageSnapshot::Thumbnails::write(const PageFiles &files, const QString &pageName,
                                               QuickPngEncoder::EarlierPictures *earlier) &&
{
    constexpr auto effort = DataCentre::PngEffort::Quickest;
    const std::optional<QByteArray> smallData =
        DataCentre::PNGRepresentationOfImage(std::move(small), effort, earlier);
    const std::optional<QByteArray> largeData =
        DataCentre::PNGRepresentationOfImage(std::move(large), effort, earlier);
    if (!smallData || !largeData) {
        qWarning().noquote() << "No picture of the page" << pageName
                             << "could be made; its thumbnails stay as they were.";
        // A picture that cannot be made is only logged; callers see success and carry on, whereas
        // a failed file write is returned to them.
        return OperationResult::success();
    }
    if (OperationResult written = AtomicFile::writeWorkFile(files.thumbnail(), *smallData); !written)
        return written;
    return AtomicFile::writeWorkFile(files.doubleThumbnail(), *largeData);
}

QImage PageSnapshot::scaled(const QImage &image, const QSize &pixels)
{
    if (image.isNull() || pixels.isEmpty())
        return {};
    return DataCentre::imageWithImage(image, QSizeF(pixels)).value_or(QImage());
}
