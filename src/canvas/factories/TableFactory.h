#pragma once

#include <QLatin1String>
#include <QPointF>
#include <QStringList>

class FactoryCanvas;
class SKTDocument;
class SKTTable;

// The plain tables: the four-column table, the proportional one-row table,
// the two tear-off strips and the two-column table with a fixed column.
// Each adds one table on top of the page at the point (the drop point, or
// where menu commands insert); selects nothing and names no undo step.
class TableFactory {
public:
    static constexpr QLatin1String StripText{"Tem Varlo      123-456-7890"};
    static constexpr QLatin1String FixedColumnText{"abc"};
    // The widest a proportional table is made.
    static constexpr int MaxProportionalWidth = 1000;

    explicit TableFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // Four 150 x 100 columns (600 x 100; 1000 wide in a section cell).
    SKTTable *addTable_drag(const QPointF &point);
    // The four-column table where menu commands insert; in a section cell
    // the cell's members there move below it, as they do for every other
    // element a menu adds.
    SKTTable *addTable();
    // One row whose columns share the available width by their weights
    // ("4", "8" ...); nothing when the weights cannot share it.
    SKTTable *addTable_Responsive(const QStringList &weights, int count, const QPointF &point);
    // Twelve dashed tabs of a name and a telephone number: grey on clear,
    // or white on dark grey.
    SKTTable *addTable_Strip(const QPointF &point);
    SKTTable *addTable_Strip2(const QPointF &point);
    // Five rows of a wide column and a fixed 100-point one.
    SKTTable *addTable_multiColumnWidth_drag(const QPointF &point);

    // The width a proportional table shares: the page's own width, the
    // edition's canvas width when the page stores none, at most 1000.
    static int availableWidth(const SKTDocument &page);

private:
    SKTTable *addFourColumns(const QPointF &point, bool makesRoom);

    enum class Strip { Light, Dark };
    SKTTable *addStrip(Strip strip, const QPointF &point);

    FactoryCanvas &canvas_;
};
