/*
 * Measures how far the elements of a page reach and shifts them to the left. Each measurement
 * passes an edge function, a filter and a comparison to one shared search, which gives no value
 * when nothing passes the filter; the public methods then put in their own fallback. Positions and
 * sizes are cut to whole points before they are added, so results can differ from the exact
 * geometry. Measuring changes nothing; trimAllObjects is the one method that alters elements.
 */
#include "PageExtent.h"

#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QRectF>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

int whole(double value) { return TextForms::truncateToInt(value); }

// Added in 64 bits, because overflow of int is undefined: 2147483640 + 100 stops at 2147483647.
int saturatedSum(int a, int b)
{
    const qint64 sum = qint64(a) + qint64(b);
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QPointF wholePoint(const QPointF &point) { return {double(whole(point.x())), double(whole(point.y()))}; }

// Where the page puts the element: an option button at the size every
// reading gives it, whatever size a command gave it since; a line between
// its end points as written, each cut to whole points, which a line between
// pixels would otherwise end one point short of.
QRectF extentOf(const SKTGraphic &graphic)
{
    const QRectF bounds = graphic.bounds();
    // For a line from x 10.6 to 20.4, cutting position and width would give 10 + 9 = 19, while
    // cutting the end points gives 10 and 20. The points may come in either order, so normalized()
    // keeps the width and height from being negative.
    if (const auto *line = qobject_cast<const SKTLine *>(&graphic))
        return QRectF(wholePoint(line->beginPoint()), wholePoint(line->endPoint())).normalized();
    if (!graphic.isFormOptionButton())
        return bounds;
    return QRectF(bounds.topLeft(), QSizeF(SKTGraphic::OptionButtonSide, SKTGraphic::OptionButtonSide));
}

int rightEdge(const SKTGraphic &graphic)
{
    const QRectF bounds = extentOf(graphic);
    // Cut separately, x 10.6 and width 20.7 give 30, not the 31 of the exact sum.
    return saturatedSum(whole(bounds.x()), whole(bounds.width()));
}

int bottomEdge(const SKTGraphic &graphic)
{
    const QRectF bounds = extentOf(graphic);
    return saturatedSum(whole(bounds.y()), whole(bounds.height()));
}

// Plain bounds suffice for an option button, since extentOf replaces its size but keeps its top
// left corner.
int leftEdge(const SKTGraphic &graphic) { return whole(graphic.bounds().x()); }

bool countsForWidth(const SKTGraphic &graphic)
{
    if (!PageExtent::counts(graphic))
        return false;
    const auto *text = qobject_cast<const SKTText *>(&graphic);
    return !(text && text->matchScreenFlag());
}

// The largest (or smallest) edge of the elements that count.
template <typename Edge, typename Counts, typename Better>
std::optional<int> extreme(const QList<SKTGraphic *> &graphics, Edge edge, Counts countsHere, Better better)
{
    // The first element that counts sets the starting value, so a page whose edges are all
    // negative still gives its true extreme instead of 0.
    std::optional<int> found;
    for (const SKTGraphic *graphic : graphics) {
        if (!countsHere(*graphic))
            continue;
        const int value = edge(*graphic);
        if (!found || better(value, *found))
            found = value;
    }
    return found;
}

std::optional<int> farthestRight(const QList<SKTGraphic *> &graphics)
{
    return extreme(graphics, rightEdge, countsForWidth, std::greater<int>());
}

} // namespace

bool PageExtent::counts(const SKTGraphic &graphic)
{
    // Both conditions are needed: an element that is not a picture counts whatever its slideshow
    // or gallery number.
    return !(qobject_cast<const SKTImage *>(&graphic)
             && (graphic.slideShowNumber() != SKTGraphic::NoMembership
                 || graphic.galleryNumber() != SKTGraphic::NoMembership));
}

int PageExtent::findMaxScreenWidth(const QList<SKTGraphic *> &graphics)
{
    return farthestRight(graphics).value_or(EmptyPageWidth);
}

int PageExtent::findMaxScreenHeight(const QList<SKTGraphic *> &graphics)
{
    return extreme(graphics, bottomEdge, counts, std::greater<int>()).value_or(EmptyPageHeight);
}

int PageExtent::findMinScreenX(const QList<SKTGraphic *> &graphics)
{
    // Stretched texts are left out of this minimum, yet trimAllObjects moves them along with the
    // rest.
    return extreme(graphics, leftEdge, countsForWidth, std::less<int>()).value_or(0);
}

int PageExtent::findMaxScreenWidthForArray(const QList<SKTGraphic *> &graphics)
{
    // An empty list and a true edge of 0 are merged on purpose here, so the result is never 0; an
    // edge of -5 stays -5.
    const int right = farthestRight(graphics).value_or(0);
    return right == 0 ? 1 : right;
}

void PageExtent::trimAllObjects(int dx, const QList<SKTGraphic *> &graphics)
{
    for (SKTGraphic *graphic : graphics) {
        if (!counts(*graphic))
            continue;
        const QRectF bounds = graphic->bounds();
        // The shift is applied before the cut: x 10.6 with dx 3 becomes 7.6 and then 7. The setter
        // is called even when dx is 0, so fractions are dropped then too, and a negative dx moves
        // elements to the right.
        graphic->setBounds(QRectF(whole(bounds.x() - dx), whole(bounds.y()), whole(bounds.width()),
                                  whole(bounds.height())));
    }
}
