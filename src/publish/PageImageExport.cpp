/*
 * Draws a page into a raster image, onto a caller's painter or into a PDF held in memory. All
 * three ways take their size from imageSize, reject it with drawable before drawing, and then
 * paint through a temporary PictureCanvas, so they show the same content.
 */
#include "PageImageExport.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionTable.h"
#include "editions/RuntimeState.h"
#include "model/core/SKTGraphic.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Multiplies as double because the product can exceed an int: 70000 x 70000 is 4.9 billion. With a
// limit of 134217728 pixels, 11585 x 11585 passes and 11586 x 11586 does not.
bool drawable(const QSize &size)
{
    return size.width() > 0 && size.height() > 0
           && double(size.width()) * double(size.height()) <= PageImageExport::MaxPixels;
}

// A canvas of the picture's own, bound to the page.
class PictureCanvas {
public:
    PictureCanvas(SKTDocument &document, bool transparent)
    {
        const PageSettings &settings = document.pageSettings();
        const bool clearPage = settings.pageColorHexString == SKTGraphic::ClearColorToken;
        // All three conditions are needed to drop a visible page colour. The result goes to this
        // canvas only, and the document's settings stay untouched.
        const bool cleared = transparent && gTransparentPngExport && settings.backgroundImageFlag == 0;
        canvas_.bindGraphics(&document);
        canvas_.setPageColor(settings.pageColor);
        canvas_.setPageColorHexString(cleared ? QString(SKTGraphic::ClearColorToken) : settings.pageColorHexString);
        canvas_.setClearBackground(cleared || clearPage);
        canvas_.setShowsEditingAids(false);
    }

    void draw(QPainter &painter, const QSize &size)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        canvas_.drawRect(painter, {QRectF(QPointF(0, 0), QSizeF(size))});
    }

private:
    SKTGraphicView canvas_;
};

} // namespace

QSize PageImageExport::imageSize(const SKTDocument &document)
{
    const PageSettings &settings = document.pageSettings();
    if (gFixedCanvasSize)
        return {settings.defaultCanvasWidth(), gCanvasDefaultHeight};
    if (settings.docSpecificFixedCanvasFlag == 1)
        return {settings.docSpecificPageWidth, settings.docSpecificPageHeight};
    if (EditionTable::isMailEdition(gAppDisplayName))
        return {settings.mailCanvasSizeType == FlexMail ? document.findMaxScreenWidth() : settings.defaultCanvasWidth(),
                document.findMaxScreenHeight()};
    // Added once to each dimension, and drawing starts at the top left, so the extra space lies at
    // the right and bottom: 600 x 900 becomes 650 x 950.
    const int margin = gNoExportMargin ? 0 : Margin;
    return {document.findMaxScreenWidth() + margin, document.findMaxScreenHeight() + margin};
}

QImage PageImageExport::generatePNG(SKTDocument &document, bool transparent)
{
    const QSize size = imageSize(document);
    QImage image;
    if (drawable(size))
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        // A new QImage holds uninitialised pixels, which would show through wherever nothing is
        // painted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PictureCanvas(document, transparent).draw(painter, size);
    }
    // Stored after the painter has gone out of scope. A null image is stored too, replacing an
    // earlier mail image.
    document.mailSettings().mailImage = image;
    return image;
}

bool PageImageExport::drawPicture(SKTDocument &document, QPainter &painter)
{
    const QSize size = imageSize(document);
    if (!drawable(size))
        return false;
    PictureCanvas(document, false).draw(painter, size);
    return true;
}

std::optional<QByteArray> PageImageExport::pdfData(SKTDocument &document)
{
    const QSize size = imageSize(document);
    if (!drawable(size))
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, so the canvas draws without scaling.
        // The zero margins put its origin in the page's corner.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        PictureCanvas(document, false).draw(painter, size);
        // Ending the painter completes the PDF, which must happen before the bytes are returned.
        painter.end();
    }
    return data;
}
