/*
 * Paints a table in layers and, while doing so, writes settled values back into the table, its
 * cells and its pictures. drawContents paints the background picture, then the boxes, then the
 * contents, so later layers cover earlier ones. The box pass walks a TableGrid snapshot, while the
 * content pass is driven by TableRecords::placeCells, which hands each cell and its position to a
 * callback that updates, lays out and draws it. Painting goes through one ShadowLayer, so a shadow
 * set for one item must be cleared before the next unless it is meant to last.
 */
#include "TableDrawing.h"

#include "SKTTable.h"
#include "TableCellStyle.h"
#include "TableRecords.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/drawing/TableIcons.h"
#include "model/text/TextLayoutManager.h"
#include "model/text/TextStorage.h"

#include "editions/EditionSettings.h"
#include "platform/PainterStateGuard.h"
#include "platform/TextForms.h"

#include <QPainter>

#include <algorithm>

namespace {

using D = GraphicDecoration;

constexpr QLatin1String kNoBorder{"none"};

const QColor &lightGray()
{
    static const QColor color = D::whiteLevel(2.0 / 3);
    return color;
}

QPainterPath roundedRect(const QRectF &rect, double xRadius, double yRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, xRadius, yRadius);
    return path;
}

// A dashed pen whose dashes and phase count in points, whatever its width
// (a width of 0 draws the thinnest line, with dashes as for width 1).
QPen pointDashPen(const QColor &color, double width, double dash, double gap, double phase)
{
    // Qt counts dash patterns and offsets in pen widths, so points are divided by the width. With
    // width 2, dash 2, gap 3 and phase 1 the pattern is {1, 1.5} and the offset 0.5, which is
    // again 2, 3 and 1 points on the canvas.
    const double unit = width > 0 ? width : 1;
    QPen pen(color, width);
    // The default square cap would lengthen each dash by half the pen width at both ends and eat
    // into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({dash / unit, gap / unit});
    pen.setDashOffset(phase / unit);
    return pen;
}

} // namespace

TableDrawing::TableDrawing(SKTTable &table, QPainter &painter) : table_(table), layer_(painter, table.drawingBounds())
{
}

void TableDrawing::drawContents(bool isBeingCreateOrEdited)
{
    drawBackgroundPicture();
    drawCellBoxes();
    drawCellContents(isBeingCreateOrEdited);
}

void TableDrawing::drawCellBoxes()
{
    drawSectionBackground();
    const int rows = table_.numOfRows();
    const int columns = table_.numOfColumns();
    if (rows > 0 && columns > 0) {
        TableGrid grid = table_.cellGrid();
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                const int borderRoom = table_.borderRoom();
                drawCellBox(grid, row, column);
                // A drawn border is at least 1 wide: the table keeps that
                // width, and the cells after this one are placed by it.
                if (table_.borderRoom() != borderRoom)
                    grid = table_.cellGrid();
            }
        }
    }
    // Last, so that no cell box covers it.
    drawSectionOutline();
}

// --- Background ----------------------------------------------------------------

void TableDrawing::drawBackgroundPicture()
{
    const TransformViewPointer &picture = table_.tableBackgroundImage();
    if (!picture)
        return;
    picture->setSelectable(table_.selectable());
    // At its natural size from the top left corner, cut off at the edges.
    const QRectF area = table_.noMarginRect();
    QPainter &painter = layer_.painter();
    const PainterStateGuard saved(painter);
    painter.setClipRect(area, Qt::IntersectClip);
    // QPainter takes opacities from 0 to 1, so a stored value outside that range is brought to the
    // nearer end.
    painter.setOpacity(std::clamp(table_.opacity(), 0.0, 1.0));
    painter.drawImage(area.topLeft(), picture->image());
}

void TableDrawing::drawSectionBackground()
{
    if (!table_.isGridType(SKTTable::SectionGridType))
        return;
    // Settled before the contents are drawn: a section with a filling background loses its video
    // background here, so drawCellContents finds none and draws no video mark.
    TableRecords(table_).settleSectionBackground();
    const QColor fill = table_.fillColor();
    if (fill.isValid() && !SKTGraphic::isClearColor(fill))
        layer_.painter().fillRect(table_.noMarginRect(), D::withAlpha(fill, table_.opacity()));
}

// --- Cell boxes ------------------------------------------------------------------------

void TableDrawing::drawCellBox(const TableGrid &grid, int row, int column)
{
    const myTextView *cell = grid.cellAt(row, column);
    if (!cell)
        return;
    const QRectF r = grid.cellRect(row, column);
    const int x = TextForms::truncateToInt(r.x());
    const int y = TextForms::truncateToInt(r.y());
    const int w = TextForms::truncateToInt(r.width());
    const int h = TextForms::truncateToInt(r.height());
    // Half of b is cut to a whole number when the border path is placed. With b = 2 the path runs
    // 1 point outside the cell on each side; with b = 3 it starts 1 point before the cell and ends
    // 2 points after it.
    const int b = table_.borderRoom();
    const double cornerRadius = table_.cornerRadius();
    const bool brandCell = table_.isBrandColumnCell(row, column);

    // Set before both the fill and the border and cleared after them, so the next cell starts
    // without it.
    if (cell->shadowFlag())
        layer_.setShadow(Shadow{D::whiteLevel(1.0 / 3), 3.0, QPointF()});
    const QPainterPath fill = roundedRect(r, cell->cornerRadius(), cornerRadius);
    // Stroked as wide as the border, this lies just outside the cell.
    const QPainterPath border = roundedRect(QRectF(x - b / 2, y - b / 2, w + b, h + b), cornerRadius, cornerRadius);

    if (TableCellStyle::isFillingBackground(cell->backgroundHexColorString()) && !brandCell) {
        // The table's opacity counts only strictly between 0 and 1; otherwise the cell's own alpha
        // decides. A table value of 0.4 gives 0.4, while 0 or 1 gives cell->alphaValue().
        const double tableOpacity = table_.backgroundOpacity();
        const double alpha = tableOpacity > 0 && tableOpacity < 1 ? tableOpacity : cell->alphaValue();
        // The optional can be dereferenced because isFillingBackground is false for an unset text.
        const QColor color = D::withAlpha(TableCellStyle::colorOfHex(*cell->backgroundHexColorString()), alpha);
        // Both areas, each point once, so a translucent colour keeps its alpha
        // where they overlap.
        QPainterPath area = fill;
        area.addPath(border);
        // QPainterPath fills odd-even by default, which would leave the overlap of the two areas
        // empty.
        area.setFillRule(Qt::WindingFill);
        layer_.painter().fillPath(area, color);
    }
    drawCellBorder(*cell, border, brandCell);
    if (cell->shadowFlag())
        layer_.setShadow(std::nullopt);
}

void TableDrawing::drawCellBorder(const myTextView &cell, const QPainterPath &border, bool brandCell)
{
    const QString style = table_.borderStyle().value_or(QString());
    if (D::isDrawnBorderStyle(style)) {
        // Must come before the pen is made: a stored width of 0 becomes 1 here, and borderPen then
        // reads that width.
        TableRecords(table_).settleBorderWidth();
        const QColor color = TableCellStyle::colorOfHex(cell.borderHexColorString().value_or(QString()));
        // The pen is dereferenced directly, so borderPen has to give one for each style that
        // isDrawnBorderStyle accepts.
        layer_.painter().strokePath(border, *D::borderPen(style, table_.borderWidth(), D::withAlpha(color, cell.alphaValue())));
    } else if (style == kNoBorder && gDashedBorderlessCells && !brandCell) {
        // An unset style was turned into an empty text above, which differs from "none", so it
        // never gets these dashes.
        layer_.painter().strokePath(border, pointDashPen(lightGray(), 1.0, 1.0, 1.0, 1.0));
    }
}

void TableDrawing::drawSectionOutline()
{
    if (!gResponsiveLayoutMode || !table_.isGridType(SKTTable::SectionGridType))
        return;
    QPainterPath outline;
    outline.addRect(table_.bounds());
    // The pen is as wide as the border room, yet the dashes stay 2 points long with gaps of 3; a
    // room of 0 still gives the thinnest line.
    layer_.painter().strokePath(outline, pointDashPen(lightGray(), table_.borderRoom(), 2.0, 3.0, 1.0));
}

// --- Cell contents -----------------------------------------------------------------------

void TableDrawing::drawCellContents(bool isBeingCreateOrEdited)
{
    const std::shared_ptr<TextStorage> edited = isBeingCreateOrEdited ? table_.grabCurrentTextStorage() : nullptr;
    TableRecords records(table_);
    QHash<qint64, QList<TransformView *>> picturesBySpot;
    if (gTableCellImages && table_.numOfRows() > 0 && table_.numOfColumns() > 0) {
        records.updatePictures();
        picturesBySpot = records.picturesBySpot();
    }
    records.placeCells([&](myTextView &cell, int x, int y) {
        records.updateCell(cell, x, y);
        // The edited cell is skipped before layOutText runs, so its stored text height and inner
        // view font stay untouched as well. For the others, drawCellText has to follow at once,
        // because the next layout replaces the one held by the shared manager.
        if ((!isBeingCreateOrEdited || cell.textStorage() != edited) && records.layOutText(cell))
            drawCellText(cell, x, y);
        if (cell.selected())
            drawMark(TableIcons::checkIcon(),
                     QRectF(x + cell.width() - TableIcons::CheckIconSide, y, TableIcons::CheckIconSide,
                            TableIcons::CheckIconSide));
        if (!table_.videoBackground().value_or(QString()).isEmpty())
            drawMark(TableIcons::videoBackground(),
                     QRectF(x, y, TableIcons::VideoBackgroundSide, TableIcons::VideoBackgroundSide));
        // Pictures come last in the cell and so lie over its text and marks. One that placePicture
        // gives no rectangle is not drawn.
        for (TransformView *picture : picturesBySpot.value(TableGrid::spotKey(cell.rowSpot(), cell.columnSpot())))
            if (const std::optional<QRectF> rect = records.placePicture(*picture, cell, x, y))
                drawPicture(*picture, *rect);
    });
}

void TableDrawing::drawCellText(const myTextView &cell, int x, int y)
{
    const int h = cell.height();
    double top = y;
    // Uses the text height layOutText has just stored. With y = 10, h = 41 and a text height of
    // 16, centring gives 10 + 20 - 8 = 22. Aligned to the bottom, a height of 40 with margin 2 and
    // padding 3 gives 34 - 5 = 29. Any other alignment value keeps the text at the top.
    if (cell.verticalAlignment() == 1)
        top = y + h / 2 - cell.textHeight() / 2;
    else if (cell.verticalAlignment() == 2)
        top = float(y + h - cell.textHeight()) - table_.bottomMarginInPx() - table_.bottomPaddingInPx();
    SKTTable::sharedLayoutManager().draw(layer_.painter(), QPointF(x, top));
}

void TableDrawing::drawMark(const QImage &icon, const QRectF &square)
{
    QPainter &painter = layer_.painter();
    const PainterStateGuard saved(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(square, icon);
}

// --- Pictures ---------------------------------------------------------------------------------

void TableDrawing::drawPicture(const TransformView &picture, const QRectF &rect)
{
    // Set once, at the first picture drawn. Nothing in the content pass clears it, so the text and
    // marks of the cells after that picture are drawn while it is set too.
    if (table_.shadowFlag() == 1 && !pictureShadowSet_) {
        // Stays set for the rest of the table's drawing.
        layer_.setShadow(Shadow{D::whiteLevel(0.5), 1.0, QPointF(1.0, 0.0)});
        pictureShadowSet_ = true;
    }
    QPainter &painter = layer_.painter();
    const PainterStateGuard saved(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect, picture.image());
}
