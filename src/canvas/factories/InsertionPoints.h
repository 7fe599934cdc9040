#pragma once

#include <QLatin1String>
#include <QPointF>

class FactoryCanvas;

// Where commands from menus (rather than drops at a point) put new elements:
// at an offset from the top left corner of the part of the page in view, each
// coordinate cut to a whole number.
class InsertionPoints {
public:
    InsertionPoints() = delete;

    // "InsertNewAtEndFlag": menu-added elements go below the page's lowest
    // element instead.
    static constexpr QLatin1String InsertNewAtEndKey{"InsertNewAtEndFlag"};

    // Each coordinate cut to a whole number (toward zero).
    static QPointF wholePoint(const QPointF &point);
    // The visible area's origin plus the offset, cut to whole numbers; the
    // offset itself when the canvas lies in no scroll view.
    static QPointF fromVisibleArea(const FactoryCanvas &canvas, const QPointF &offset);
    // (100, 30) from the visible area; with "InsertNewAtEndFlag" on, y is 30
    // below the lowest element of the page.
    static QPointF calculateOriginPoint(FactoryCanvas &canvas);
    // The point, moved down and to the right by steps until no element of
    // the page has its top left corner there, so that boxes added one after
    // another do not hide each other.
    static QPointF clearOfOrigins(FactoryCanvas &canvas, QPointF point);
};
