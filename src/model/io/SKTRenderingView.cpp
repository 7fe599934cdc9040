/*
 * Renders a list of elements into PDF or TIFF bytes held in memory. Both static methods measure
 * the combined drawing bounds, shift the painter so that the bounds' top left lands on the origin,
 * and end in the same painting loop. The PDF goes through a temporary view object, which fills the
 * page white and hands its own drawing view to the elements. The TIFF calls the loop directly,
 * with no view and no region, on a transparent image.
 */
#include "SKTRenderingView.h"

#include "ZavidiError.h"
#include "model/core/SKTGraphic.h"
#include "platform/PainterStateGuard.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// One PDF unit is one point.
constexpr int kPointsPerInch = 72;
// A TIFF picture beyond these would not fit a painter or sensible memory.
constexpr double kMaxPictureSide = 32767;
constexpr double kMaxPicturePixels = double(1 << 26);
constexpr char kTiffFormat[] = "tiff";

// Paints the elements back to front, each clipped to its drawing bounds;
// with a region, only those whose drawing bounds meet it.
void paintBackToFront(QPainter &painter, const QList<SKTGraphic *> &graphics, const DrawingView *view,
                      const std::optional<QRectF> &region)
{
    // Index 0 is the frontmost element: of three, 2 is painted first and 0 last. The index is
    // signed, so an empty list starts at -1 and paints nothing.
    for (qsizetype index = graphics.size() - 1; index >= 0; --index) {
        SKTGraphic *graphic = graphics.at(index);
        const QRectF drawingBounds = graphic->drawingBounds();
        if (region && !drawingBounds.intersects(*region))
            continue;
        // The clip below intersects with the one already set, so it must be undone after each
        // element, or later elements would be cut to the bounds of earlier ones.
        const PainterStateGuard saved(painter);
        painter.setClipRect(drawingBounds, Qt::IntersectClip);
        graphic->drawContentsInView(painter, view, false);
    }
}

bool hasArea(const QRectF &rect) { return rect.width() > 0 && rect.height() > 0; }

} // namespace

SKTRenderingView::SKTRenderingView(const QRectF &frame, const QList<SKTGraphic *> &graphics,
                                   const QString &printJobTitle)
    : frame_(frame), graphics_(graphics), printJobTitle_(printJobTitle)
{
}

void SKTRenderingView::drawRect(QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, Qt::white);
    drawGraphics(painter, rect);
}

void SKTRenderingView::drawGraphics(QPainter &painter, const QRectF &rect)
{
    paintBackToFront(painter, graphics_, &view_, rect);
}

QByteArray SKTRenderingView::pdfDataWithGraphics(const QList<SKTGraphic *> &graphics)
{
    const QRectF bounds = SKTGraphic::drawingBoundsOfGraphics(graphics);
    if (!hasArea(bounds))
        return {};
    SKTRenderingView view(bounds, graphics);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer, so it ends first; both are gone before the
        // return, when the PDF in the buffer is complete.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPointsPerInch);
        writer.setTitle(view.printJobTitle());
        // An exact size: a near-standard one must not become a paper size.
        const QPageSize size(bounds.size(), QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        painter.translate(-bounds.topLeft());
        view.drawRect(painter, bounds);
    }
    return data;
}

std::optional<QByteArray> SKTRenderingView::tiffDataWithGraphics(const QList<SKTGraphic *> &graphics,
                                                                 ZavidiError *error)
{
    const QRectF bounds = SKTGraphic::drawingBoundsOfGraphics(graphics);
    if (!hasArea(bounds)) {
        if (error)
            *error = ZavidiError::makeZavidiError(ZavidiError::EmptyDrawingBoundsCode);
        return std::nullopt;
    }
    // Rounded up to keep a partly covered last pixel: a width of 100.2 gives 101.
    const double width = std::ceil(bounds.width());
    const double height = std::ceil(bounds.height());
    // Checked as doubles before the casts to int. A 10000 by 10000 picture passes both side
    // limits, but its 100000000 pixels exceed the 67108864 allowed.
    if (!(width <= kMaxPictureSide && height <= kMaxPictureSide && width * height <= kMaxPicturePixels))
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-bounds.topLeft());
        paintBackToFront(painter, graphics, nullptr, std::nullopt);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, kTiffFormat).write(image))
        return std::nullopt;
    return data;
}
