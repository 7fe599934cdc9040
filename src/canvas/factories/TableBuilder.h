#pragma once

#include "model/records/myTextView.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <optional>

class FactoryCanvas;
class SKTTable;

// The table keys a table-based factory writes: numbers as decimal texts,
// the bounds in their text form, the cells as the table's own records.
struct TableKeys {
    QRectF bounds;
    int columns = 0;
    int rows = 0;
    // Points between and around the cells.
    int padding = 0;
    QList<myTextViewPointer> cells;
    // Writes an empty "imageArray".
    bool emptyImageArray = false;
    // None leaves "gridType" out: a plain table.
    std::optional<QString> gridType;
    QVariantMap furtherKeys;
};

// The pattern every table-based element is made by: its cells in
// row-major order, its rectangle (in the responsive layout from the section
// cell under the point), its keys, the table built from them, stamped with
// the section under its origin and inserted on top of the page. Sections
// alone go beneath everything. A table's look is its first cell's.
class TableBuilder {
public:
    explicit TableBuilder(FactoryCanvas &canvas) : canvas_(canvas) {}

    static QVariantMap tableProperties(const TableKeys &keys);
    // The eight margin and padding unit keys of a table, each in pixels.
    static QVariantMap pixelBoxModelUnits();

    enum class Room { Left, Made };
    // The absolute rectangle in the absolute layout. In the responsive
    // layout the rectangle in the section cell under the point for the
    // requested one (the requested one outside every cell), the cell's
    // members first making room for it when asked.
    QRectF placement(const QPointF &point, const QRectF &absolute, const QRectF &requested, Room room);

    enum class Stamp { None, SectionUnderOrigin };
    // Builds the table and inserts it at index 0; in the responsive layout
    // it is stamped with the section cell under its origin when asked (and
    // inserted unstamped where there is none).
    SKTTable *insertOnTop(const TableKeys &keys, Stamp stamp);
    // Builds the table and appends it behind every element.
    SKTTable *appendBehindEverything(const TableKeys &keys);

private:
    FactoryCanvas &canvas_;
};
