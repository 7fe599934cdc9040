#pragma once

#include <QList>

class SKTGraphic;

// The extent of a page's content in whole points of the canvas: the right
// edge farthest right, the bottom edge lowest down, the left edge farthest
// left. Each coordinate is cut toward zero before it is used (the right edge
// is trunc(x) + trunc(width); a line's end points are cut, as the page
// writes them). Pictures of slideshows and galleries never
// count (their owner does); texts stretched to the browser's width do not
// count for widths. Sums beyond the range of int stop at its ends.
class PageExtent {
public:
    static constexpr int EmptyPageWidth = 200;
    static constexpr int EmptyPageHeight = 50;

    PageExtent() = delete;

    // EmptyPageWidth when nothing counts.
    static int findMaxScreenWidth(const QList<SKTGraphic *> &graphics);
    // EmptyPageHeight when nothing counts; stretched texts count.
    static int findMaxScreenHeight(const QList<SKTGraphic *> &graphics);
    // 0 when nothing counts, so that trimming moves nothing.
    static int findMinScreenX(const QList<SKTGraphic *> &graphics);
    // The right edge farthest right; 1 when it is 0 or nothing counts, a
    // negative edge as it is.
    static int findMaxScreenWidthForArray(const QList<SKTGraphic *> &graphics);
    static int findMinScreenXForArray(const QList<SKTGraphic *> &graphics) { return findMinScreenX(graphics); }

    // Moves each element that counts left by dx, its position and size cut
    // to whole points (toward zero) on the way, through its bounds setter.
    static void trimAllObjects(int dx, const QList<SKTGraphic *> &graphics);

    // Whether the element counts at all: pictures of slideshows and galleries
    // do not.
    static bool counts(const SKTGraphic &graphic);
};
