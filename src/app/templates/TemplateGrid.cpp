/*
 * Computes the chooser's document size and icon positions by plain arithmetic, with the first
 * icon's size setting the step for all.
 */
#include "TemplateGrid.h"

namespace {

constexpr int kMargin = 30;
constexpr int kColumnGap = 25;
constexpr int kRowGap = 65;
constexpr int kExtraWidth = 90;
constexpr int kRowExtra = 70;
constexpr QSize kNoIcon{200, 200};

} // namespace

TemplateGrid TemplateGrid::layout(const QList<QSize> &iconSizes)
{
    const QSize first = iconSizes.isEmpty() ? kNoIcon : iconSizes.first();
    // Rounds up: 7 icons give (7 + 2) / 3 = 3 rows, none give 0 rows and a height of 0.
    const int rows = int((iconSizes.size() + kColumns - 1) / kColumns);
    TemplateGrid grid;
    grid.documentSize = QSize(kColumns * first.width() + kExtraWidth, (first.height() + kRowExtra) * rows);
    for (int k = 0; k < iconSizes.size(); ++k)
        grid.positions.append(QPoint(kMargin + (k % kColumns) * (first.width() + kColumnGap),
                                     kMargin + (k / kColumns) * (first.height() + kRowGap)));
    return grid;
}
