/*
 * Brings a table's cells and pictures into line with the table's settings, geometry and text
 * layout. placeCells works out the positions and calls a visitor per cell; the visitor runs
 * updateCell, then layOutText, then placePicture for the pictures at that spot. TableDrawing
 * passes a visitor that also paints, while settleWithoutDrawing runs the same steps for their
 * effect on the records alone. Text is laid out in one manager shared by all tables, so a layout
 * is good only until the next one.
 */
#include "TableRecords.h"

#include "PictureFit.h"
#include "SKTTable.h"
#include "TableCellStyle.h"
#include "TableGrid.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/text/TextLayoutManager.h"
#include "model/text/TextStorage.h"

#include "editions/EditionSettings.h"
#include "platform/TextForms.h"

#include <algorithm>

namespace {

using D = GraphicDecoration;

constexpr QLatin1String kSnippetTextType{"HTMLSnippet"};
constexpr QLatin1String kPlainTextType{"Text"};

// A cell or picture stands in the section cell its table stands in.
template <typename Record>
void takeSectionPlace(const SKTTable &table, Record &record)
{
    record.setSectionNumber(table.sectionNumber());
    record.setSectionRowSpot(table.sectionRowSpot());
    record.setSectionColumnSpot(table.sectionColumnSpot());
}

} // namespace

// Unlike drawing, this lays out the text of every cell visited, even one being edited. It leaves
// the border width and the section background as they are.
void TableRecords::settleWithoutDrawing()
{
    const bool pictures = gTableCellImages && table_.numOfRows() > 0 && table_.numOfColumns() > 0;
    if (pictures)
        updatePictures();
    const QHash<qint64, QList<TransformView *>> bySpot = pictures ? picturesBySpot() : QHash<qint64, QList<TransformView *>>();
    placeCells([&](myTextView &cell, int x, int y) {
        updateCell(cell, x, y);
        // The result only says whether there is something to draw; the call is made for the text
        // height and font it stores.
        layOutText(cell);
        for (TransformView *picture : bySpot.value(TableGrid::spotKey(cell.rowSpot(), cell.columnSpot())))
            placePicture(*picture, cell, x, y);
    });
}

void TableRecords::settleSectionBackground()
{
    if (table_.isGridType(SKTTable::SectionGridType) && TableCellStyle::isFillingBackground(table_.backgroundHexColorString())) {
        table_.setVideoBackground(QString());
        table_.setTableBackgroundImage(nullptr);
    }
}

void TableRecords::settleBorderWidth()
{
    // Only a width of exactly 0 is raised, so calling this again changes nothing.
    if (D::isDrawnBorderStyle(table_.borderStyle().value_or(QString())) && table_.borderWidth() == 0)
        table_.setBorderWidth(1);
}

void TableRecords::updatePictures() const
{
    for (const TransformViewPointer &picture : table_.imageArray()) {
        if (!picture)
            continue;
        picture->setSelectable(table_.selectable());
        picture->setManualLayerIndex(table_.manualLayerIndex());
        picture->setTemplateName(table_.templateName());
        // The table's own opacity is not passed on: both values go back to 1 whatever the picture
        // held.
        picture->setOpacity(1.0f);
        picture->setAlpha(1.0f);
        takeSectionPlace(table_, *picture);
    }
}

// Pictures at one spot keep their order in imageArray, so a later one is drawn over an earlier
// one. A picture whose spot has no cell is in the result but is never placed, since placing goes
// cell by cell.
QHash<qint64, QList<TransformView *>> TableRecords::picturesBySpot() const
{
    QHash<qint64, QList<TransformView *>> bySpot;
    for (const TransformViewPointer &picture : table_.imageArray())
        if (picture)
            bySpot[TableGrid::spotKey(picture->rowSpot(), picture->columnSpot())].append(picture.get());
    return bySpot;
}

void TableRecords::placeCells(const CellVisit &visit) const
{
    const int rows = table_.numOfRows();
    const int columns = table_.numOfColumns();
    if (rows <= 0 || columns <= 0)
        return;
    // Grid, border and padding are read once, so a visitor that changes them does not move the
    // cells still to come.
    const TableGrid grid = table_.cellGrid();
    const int b = table_.borderRoom();
    const int p = table_.padding();
    // From the table's whole position, the one written and read back: a
    // table above the page's top, at -4.29, is written at -4 (whole numbers
    // are cut towards zero), and its cells placed from -4.29 were written a
    // point higher than reading places them from -4.
    const QRectF bounds = table_.bounds();
    // With x = -4.29 the shift is 0.29. If the content starts at that x, with border 1 and padding
    // 4, the first cell lands at -4 + 5 = 1, where the unshifted sum 0.71 would be cut to 0.
    const QRectF content = table_.noPaddingNoMarginRect().translated(
        TextForms::truncateToInt(bounds.x()) - bounds.x(), TextForms::truncateToInt(bounds.y()) - bounds.y());
    int x = TextForms::truncateToInt(content.x() + b + p);
    const int top = TextForms::truncateToInt(content.y() + b + p);
    for (int column = 0; column < columns; ++column) {
        int y = top;
        int w = 0;
        for (int row = 0; row < rows; ++row) {
            myTextView *cell = grid.cellAt(row, column);
            w = cell ? cell->width() : 0;
            const int h = cell ? cell->height() : 0;
            if (cell)
                visit(*cell, x, y);
            // From y = 20, a cell 30 high with border 1 and padding 4 puts the next row at 20 + 30
            // + 2 + 4 = 56. A spot without a cell still takes up the borders and padding.
            y += h + 2 * b + p;
        }
        // w is left over from the last row, whereas TableGrid measures a column by its row-0 cell;
        // the widths agree as long as the cells of a column are equally wide.
        x += w + 2 * b + p;
    }
}

void TableRecords::updateCell(myTextView &cell, int x, int y) const
{
    if (gResponsiveLayoutMode) {
        cell.setTextType(QString(kSnippetTextType));
        // Set only in this mode; the other branch leaves the flag as it was.
        cell.setSnippetFormatFlag(true);
    } else {
        cell.setTextType(QString(kPlainTextType));
    }
    TableCellStyle::backgroundOpacity(table_, cell);
    cell.setOriginX(x);
    cell.setOriginY(y);
    cell.setSelectable(table_.selectable());
    TableCellStyle::responsiveLayout(table_, cell);
    cell.setManualLayerIndex(table_.manualLayerIndex());
    takeSectionPlace(table_, cell);
    cell.setPartOfTableFlag(true);
    TableCellStyle::border(table_, cell);
    TableCellStyle::cornerRadius(table_, cell);
    TableCellStyle::verticalAlignment(table_, cell);
}

bool TableRecords::layOutText(myTextView &cell)
{
    TextStorage *storage = cell.textStorage().get();
    if (!storage)
        return false;
    const TextStyle style = TableCellStyle::drawnTextStyle(cell);
    // Done before the test for emptiness, so an empty text is given the style too.
    storage->setStyle(style);
    if (storage->isEmpty())
        return false;

    // Reached only with text present. An empty cell takes its font from this inner view
    // (TableCellStyle::textFont), so a cell that is emptied later keeps the font it was last laid
    // out in.
    cell.textView().setFontName(style.fontFamily);
    cell.textView().setFontSize(style.pointSize);
    TextLayoutManager &manager = SKTTable::sharedLayoutManager();
    manager.layout(storage->attributedText(), QSizeF(cell.width(), cell.height()));
    // Cut to whole points, so 17.8 is stored as 17; vertical alignment is worked out from this
    // value.
    cell.setTextHeight(TextForms::truncateToInt(manager.usedRect().height()));
    return manager.hasGlyphs();
}

std::optional<QRectF> TableRecords::placePicture(TransformView &picture, const myTextView &cell, int x, int y)
{
    // A cell's link replaces the picture's, while an empty one leaves it alone. This happens
    // before the size check, so a picture without a size gets the link too.
    if (!cell.link().value_or(QString()).isEmpty())
        picture.setLink(cell.link());
    // Guard: a picture that does not know its own size has no proportions
    // to keep (and would divide by zero).
    if (picture.originalWidth() <= 0 || picture.originalHeight() <= 0)
        return std::nullopt;
    const int w = cell.width();
    const int h = cell.height();
    const QSize drawn = PictureFit::within(w, h, picture.originalWidth(), picture.originalHeight());
    const int drawnWidth = drawn.width();
    const int drawnHeight = drawn.height();
    // Centred with whole-number halves: a picture drawn 45 x 50 in a 100 x 50 cell starts 27 to
    // the right and 0 down. The lower bound of 0 keeps one larger than the cell from starting
    // outside its top left corner.
    const QRectF rect(x + std::max(0, (w - drawnWidth) / 2), y + std::max(0, (h - drawnHeight) / 2), drawnWidth,
                      drawnHeight);
    picture.setGalleryDimension(rect);
    picture.setFrame(rect);
    return rect;
}
