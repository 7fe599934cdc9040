/*
 * Places a box in its cell by its alignment, and works out the side paddings, in percent, of a
 * picture fitted to its box's height. Both cut to whole numbers at set steps, so reordering the
 * arithmetic can shift a result.
 */
#include "ResponsiveAlignment.h"

#include "platform/TextForms.h"

#include <algorithm>
#include <cmath>

namespace {

int whole(double value) { return TextForms::truncateToInt(value); }

// Whole-number halves cut toward zero, as C++ division does.
int half(int value) { return value / 2; }

} // namespace

std::optional<double> ResponsiveAlignment::alignedX(const QRectF &bounds, int alignment,
                                                    const std::optional<QRectF> &cell)
{
    if (!cell)
        return std::nullopt;
    const double x = bounds.x();
    const double cellRight = cell->x() + cell->width();
    switch (alignment) {
    case Left:
        return cell->x();
    case Center: {
        // A cell from 10 to 111 has its middle at 60, a box at 5.5 of width 20 at 15, so the box
        // moves by 45 to 50.5 and keeps its fraction.
        const int cellMiddle = whole(cell->x()) + half(whole(cellRight) - whole(cell->x()));
        const int ownMiddle = whole(x) + half(whole(x + bounds.width()) - whole(x));
        return x + (cellMiddle - ownMiddle);
    }
    case Right:
        return whole(cellRight) - bounds.width();
    default:
        return std::nullopt;
    }
}

std::optional<ResponsiveAlignment::Paddings> ResponsiveAlignment::imagePaddings(const QSizeF &box,
                                                                                const QSizeF &picture,
                                                                                int alignment)
{
    // Single precision, as the percentages have always been computed.
    const auto ratio = float(picture.width() / picture.height());
    const float shown = ratio * float(box.height());
    const float slack = (float(box.width()) - shown) * 0.5f;
    const float percent = std::max(0.0f, slack) / float(box.width()) * 100.0f;
    // Written as a negation so that a NaN slack, as from a picture without area, also gives none.
    if (!(slack > 0) || !std::isfinite(percent))
        return std::nullopt;
    // Doubled before the cut: 16.67 percent gives 33 on one side, but 16 and 16 when centred.
    const int both = whole(2 * percent);
    switch (alignment) {
    case Left:
        return Paddings{0, both};
    case Right:
        return Paddings{both, 0};
    default:
        return Paddings{whole(percent), whole(percent)};
    }
}
