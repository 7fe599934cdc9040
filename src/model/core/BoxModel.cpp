/*
 * Converts an element's margin, padding and border settings into rectangles placed inside its
 * bounds. The two conversions to pixels share one helper and differ only in the getters they pass.
 * The combined calculation runs both first, then works out each rectangle straight from the bounds
 * rather than from another rectangle, so one formula can change without moving the others. Sizes
 * are not clamped: insets larger than the bounds give a negative width or height.
 */
#include "BoxModel.h"

#include "SKTGraphic.h"

namespace {

float pixels(int value, const OptionalText &type, double extent)
{
    // An unset type does not equal "%", so it counts pixels. For example, 10 of type "%" over an
    // extent of 250 gives 25, and of another type 10.
    if (type == BoxModel::PercentType)
        return float(value / 100.0 * extent);
    return float(value);
}

BoxModel::Sides sides(const QRectF &bounds, int top, const OptionalText &topType, int bottom,
                      const OptionalText &bottomType, int left, const OptionalText &leftType, int right,
                      const OptionalText &rightType)
{
    return {pixels(top, topType, bounds.height()), pixels(bottom, bottomType, bounds.height()),
            pixels(left, leftType, bounds.width()), pixels(right, rightType, bounds.width())};
}

} // namespace

BoxModel::Sides BoxModel::marginsInPx(const SKTGraphic &g)
{
    return sides(g.bounds(), g.topMargin(), g.topMarginType(), g.bottomMargin(), g.bottomMarginType(),
                 g.leftMargin(), g.leftMarginType(), g.rightMargin(), g.rightMarginType());
}

BoxModel::Sides BoxModel::paddingsInPx(const SKTGraphic &g)
{
    return sides(g.bounds(), g.topPadding(), g.topPaddingType(), g.bottomPadding(), g.bottomPaddingType(),
                 g.leftPadding(), g.leftPaddingType(), g.rightPadding(), g.rightPaddingType());
}

BoxModel BoxModel::of(const SKTGraphic &graphic)
{
    BoxModel box;
    box.margins = marginsInPx(graphic);
    box.paddings = paddingsInPx(graphic);
    const Sides &m = box.margins;
    const Sides &p = box.paddings;
    const QRectF b = graphic.bounds();
    const int w = graphic.borderRoom();
    // Integer division drops the odd unit: a border of 5 moves the origin of drawRect by 2 but
    // takes 5 off its size, leaving 3 on the far side.
    const int halfBorder = w / 2;

    box.drawRect = QRectF(b.x() + halfBorder, b.y() + halfBorder, b.width() - w, b.height() - w);
    box.noMarginRect = QRectF(b.x() + m.left, b.y() + m.top, b.width() - m.right - m.left,
                              b.height() - m.top - m.bottom);
    box.noMarginNoBorderRect = QRectF(b.x() + m.left + w, b.y() + m.top + w, b.width() - m.right - m.left - 2 * w,
                                      b.height() - m.top - m.bottom - 2 * w);
    box.noPaddingNoMarginRect =
        QRectF(b.x() + m.left + p.left, b.y() + m.top + p.top, b.width() - m.right - m.left - p.right - p.left,
               b.height() - m.top - m.bottom - p.top - p.bottom);
    // With a width of 200, side margins of 10, side paddings of 5 and a border of 2, the content
    // starts 17 in and is 200 - 30 - 4 = 166 wide.
    box.contentRect = QRectF(b.x() + m.left + p.left + w, b.y() + m.top + p.top + w,
                             b.width() - m.left - p.left - m.right - p.right - 2 * w,
                             b.height() - m.top - p.top - m.bottom - p.bottom - 2 * w);
    // A section's cells are one point wider each than the plain formula allows.
    if (graphic.isSection())
        box.contentRect.setWidth(box.contentRect.width() + graphic.numOfColumns());
    return box;
}
