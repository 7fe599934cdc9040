/*
 * Makes the plain tables: four equal columns, columns by weight, tear-off strips, and a table with
 * a fixed-width second column. The factories fill a TableKeys with cells in row-major order, set
 * the rectangle and the counts, and let TableBuilder insert the result on top. The four-column and
 * weighted tables get their rectangle from placement() and are stamped with a section in the
 * responsive layout. The strips and the fixed-column table stay at the whole-number point in both
 * layouts and get no stamp.
 */
#include "TableFactory.h"

#include "ColumnWeights.h"
#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "SectionGuarantee.h"
#include "TableBuilder.h"
#include "TableCells.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <algorithm>

namespace {

using C = TableCells;
using A = SKTGraphic::Attribute;
using P = FactoryProperties;
using Room = TableBuilder::Room;
using Stamp = TableBuilder::Stamp;

constexpr int kFourColumns = 4;
constexpr QSizeF kFourColumnCell(150, 100);
constexpr int kFourColumnFontSize = 25;
// Four cells of 150 make the 600; the padding is not counted in. In a section a width of 1000 is
// asked for instead.
constexpr QSizeF kFourColumnSize(600, 100);
constexpr QSizeF kFourColumnInSectionSize(1000, 100);
constexpr int kFourColumnPadding = 5;

constexpr int kProportionalHeight = 100;
constexpr int kProportionalFontSize = 28;

constexpr int kStripTabs = 12;
constexpr QSizeF kStripSize(300, 1000);
constexpr int kStripFontSize = 28;

constexpr int kFixedColumnRows = 5;
constexpr int kWideColumnWidth = 300;
constexpr int kFixedColumnWidth = 100;
constexpr int kFixedColumnRowHeight = 50;
constexpr int kFixedColumnFontSize = 25;
// The cells plus the padding around and between them: 300 + 100 + 3 * 5 = 415 wide and 5 * 50 + 6
// * 5 = 280 high. Change this with the cell sizes, the row count or the padding.
constexpr QSizeF kFixedColumnTableSize(415, 280);
constexpr int kFixedColumnPadding = 5;

// The look of the tear-off tabs; the two strips differ in colours alone.
const CellValues kStripTab = CellValues()
                                 .withInnerFont(P::HelveticaNeue, kStripFontSize)
                                 .withFont(P::HelveticaNeue, kStripFontSize)
                                 .withBorder(C::Dashed, 1, P::BlackHex)
                                 .withVerticalAlignment(1);
// Sets no textHexColorString, so the tabs keep the one from createNewTableCell(), which is the
// same grey.
const CellValues kLightStripColours = CellValues().withTextColorString(C::CellTextColor).withColorString(C::Clear);
const CellValues kDarkStripColours =
    CellValues().withTextColors(P::WhiteHex).withColorString(P::GreyText).withBackgroundHexColorString(P::GreyText);

const CellValues kFixedColumnCell = CellValues()
                                        .withInnerFont(P::HelveticaNeue, kFixedColumnFontSize)
                                        .withFont(P::HelveticaNeue, kFixedColumnFontSize)
                                        .withTextColorString(C::CellTextColor)
                                        .withColorString(C::Clear)
                                        .withBorder(P::SolidBorder, 1, P::BlackHex)
                                        .withVerticalAlignment(1);

// Cuts the origin to whole numbers and leaves the size as it is.
QRectF wholeRect(const QPointF &point, const QSizeF &size) { return {InsertionPoints::wholePoint(point), size}; }

} // namespace

int TableFactory::availableWidth(const SKTDocument &page)
{
    // A page width of 0 or less counts as not set and gives way to the default canvas width; the
    // upper limit holds for both.
    const int own = page.pageSettings().docSpecificPageWidth;
    return std::min(own > 0 ? own : page.pageSettings().defaultCanvasWidth(), MaxProportionalWidth);
}

SKTTable *TableFactory::addTable_drag(const QPointF &point)
{
    // A dropped table moves nothing aside, unlike the menu command, which passes true.
    return addFourColumns(point, false);
}

SKTTable *TableFactory::addFourColumns(const QPointF &point, bool makesRoom)
{
    TableKeys keys;
    for (int column = 0; column < kFourColumns; ++column) {
        myTextViewPointer cell = TableCells::createNewTableCell();
        TableCells::setSpot(*cell, 0, column);
        cell->setWidth(int(kFourColumnCell.width()));
        cell->setHeight(int(kFourColumnCell.height()));
        cell->setFamilyName(QString(P::HelveticaNeue));
        cell->setFontSize(kFourColumnFontSize);
        keys.cells.append(cell);
    }
    TableBuilder builder(canvas_);
    // The absolute rectangle starts at the whole-number point, the one requested from a section at
    // the point as given. Making room matters in the responsive layout alone.
    keys.bounds = builder.placement(point, wholeRect(point, kFourColumnSize), QRectF(point, kFourColumnInSectionSize),
                                    makesRoom ? Room::Made : Room::Left);
    keys.columns = kFourColumns;
    keys.rows = 1;
    keys.padding = kFourColumnPadding;
    keys.emptyImageArray = true;
    keys.gridType = QString(SKTTable::TableGridType);
    keys.furtherKeys.insert(P::key(A::TableStyleFlag), TextForms::formatInt(1));
    return builder.insertOnTop(keys, Stamp::SectionUnderOrigin);
}

SKTTable *TableFactory::addTable()
{
    // The point is cut here because addFourColumns() passes it on uncut when it asks for a section
    // rectangle.
    return addFourColumns(InsertionPoints::wholePoint(SectionGuarantee::menuPoint(canvas_)), true);
}

SKTTable *TableFactory::addTable_Responsive(const QStringList &weights, int count, const QPointF &point)
{
    const std::optional<QList<int>> shares =
        ColumnWeights::read(weights, count, QLatin1String("addTable_Responsive"));
    // Must come before placement(), which may already shift a section's members; refused weights
    // thus leave the page as it was.
    if (!shares)
        return nullptr;
    const int width = availableWidth(canvas_.document());
    TableBuilder builder(canvas_);
    TableKeys keys;
    keys.bounds = builder.placement(point, wholeRect(point, QSizeF(width, kProportionalHeight)),
                                    QRectF(point, QSizeF(width, kProportionalHeight)), Room::Made);

    int sum = 0;
    for (int share : *shares)
        sum += share;
    // Shares are measured against the placed width, which a section may have made different from
    // the requested one. At 1000 wide, weights 1, 2, 1 give a unit of 250 and columns of 250, 500
    // and 250. The division needs a sum other than 0.
    const float unit = float(keys.bounds.width()) / float(sum);
    const QString border(gResponsiveLayoutMode ? P::NoBorder : P::SolidBorder);
    for (int column = 0; column < count; ++column) {
        myTextViewPointer cell = TableCells::createNewTableCell();
        TableCells::setSpot(*cell, 0, column);
        // Cut down, not rounded, so the columns never add up to more than the table: three equal
        // shares of 1000 get 333 each, and 1 is left over.
        cell->setWidth(TextForms::truncateToInt(float((*shares)[column]) * unit));
        cell->setHeight(kProportionalHeight);
        cell->textView().setBorderLine(border);
        cell->setFamilyName(QString(P::HelveticaNeue));
        cell->setFontSize(kProportionalFontSize);
        cell->setVerticalAlignment(1);
        keys.cells.append(cell);
    }
    keys.columns = count;
    keys.rows = 1;
    keys.emptyImageArray = true;
    keys.gridType = QString(SKTTable::TableGridType);
    // Replaces the whole map, so any other further key has to be inserted after this line.
    keys.furtherKeys = TableBuilder::pixelBoxModelUnits();
    return builder.insertOnTop(keys, Stamp::SectionUnderOrigin);
}

SKTTable *TableFactory::addTable_Strip(const QPointF &point) { return addStrip(Strip::Light, point); }

SKTTable *TableFactory::addTable_Strip2(const QPointF &point) { return addStrip(Strip::Dark, point); }

SKTTable *TableFactory::addStrip(Strip strip, const QPointF &point)
{
    TableKeys keys;
    for (int row = 0; row < kStripTabs; ++row) {
        myTextViewPointer cell = TableCells::createNewTableCell();
        TableCells::setText(*cell, QString(StripText));
        TableCells::setSpot(*cell, row, 0);
        // The shared look and the colours set different values, so these two calls could swap
        // places, but both must follow createNewTableCell(), whose defaults they override.
        TableCells::apply(kStripTab, *cell);
        TableCells::apply(strip == Strip::Light ? kLightStripColours : kDarkStripColours, *cell);
        keys.cells.append(cell);
    }
    keys.bounds = wholeRect(point, kStripSize);
    keys.columns = 1;
    keys.rows = kStripTabs;
    keys.gridType = QString(SKTTable::TableGridType);
    // The table gets the tabs' font size and family as keys of its own, besides those in the
    // cells.
    keys.furtherKeys.insert(P::key(A::FontSize), TextForms::formatInt(kStripFontSize));
    keys.furtherKeys.insert(P::key(A::FontFamily), QString(P::HelveticaNeue));
    return TableBuilder(canvas_).insertOnTop(keys, Stamp::None);
}

SKTTable *TableFactory::addTable_multiColumnWidth_drag(const QPointF &point)
{
    TableKeys keys;
    for (int row = 0; row < kFixedColumnRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Starts from the plain cell, so the default look of createNewTableCell(), such as its
            // pixel units and line spacing, is not set here; kFixedColumnCell gives the look.
            myTextViewPointer cell = TableCells::plainCell(QString(FixedColumnText));
            TableCells::setSpot(*cell, row, column);
            cell->setWidth(column == 0 ? kWideColumnWidth : kFixedColumnWidth);
            // The flag marks the second column as fixed at 100 and leaves the first one unfixed.
            cell->setFixedWidthFlag(column == 0 ? 0 : 1);
            cell->setHeight(kFixedColumnRowHeight);
            TableCells::apply(kFixedColumnCell, *cell);
            // Row-major order puts a cell at index 2 * row + column: row 3, column 1 is cell 7 of
            // 0 to 9.
            keys.cells.append(cell);
        }
    }
    keys.bounds = wholeRect(point, kFixedColumnTableSize);
    keys.columns = 2;
    keys.rows = kFixedColumnRows;
    keys.padding = kFixedColumnPadding;
    keys.gridType = QString(SKTTable::TableGridType);
    return TableBuilder(canvas_).insertOnTop(keys, Stamp::None);
}
