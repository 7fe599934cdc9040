#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

class SKTDocument;
class SKTTable;

// The section cell under a point of a page: the canvas's section engine
// asks it while the user places elements, and the page generator while it
// files a table or widget into the cell that holds it, with or without a
// window. The first section in the page's order with a cell under the point
// (cut to whole numbers) answers; cells are laid out afresh, since a section
// may not have been drawn yet.
class SectionCells {
public:
    struct Hit {
        SKTTable *section = nullptr;
        int row = 0;
        int column = 0;
    };

    SectionCells() = delete;

    static std::optional<Hit> sectionCellUnder(const SKTDocument &page, const QPointF &point);
    // The cell's rectangle. In the responsive layout it is inset by 1 on
    // every side for a section without border, and its top is moved down by
    // the section's top margin and padding, its height shortened by the
    // bottom ones.
    static QRectF cellRect(const Hit &hit);
    // The rectangle of the cell under the point; the zero rectangle when
    // there is none.
    static QRectF grabOverLappingSectionCell(const SKTDocument &page, const QPointF &point);
};
