#include "TableDrawing.h"

#include "SKTTable.h"
#include "TableCellStyle.h"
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

constexpr QLatin1String kNullText{"(null)"};
constexpr QLatin1String kNoBorder{"none"};
constexpr QLatin1String kSnippetTextType{"HTMLSnippet"};
constexpr QLatin1String kPlainTextType{"Text"};

const QColor &lightGray()
{
    static const QColor color = D::whiteLevel(2.0 / 3);
    return color;
}

// Whether a cell's background text names a colour to fill with.
bool isFillingBackground(const OptionalText &hex)
{
    return hex && !hex->isEmpty() && *hex != SKTGraphic::ClearColorToken && *hex != kNullText;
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
    const double unit = width > 0 ? width : 1;
    QPen pen(color, width);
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
                const int borderWidth = table_.borderWidth();
                drawCellBox(grid, row, column);
                // A drawn border is at least 1 wide: the table keeps that
                // width, and the cells after this one are placed by it.
                if (table_.borderWidth() != borderWidth)
                    grid = table_.cellGrid();
            }
        }
    }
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
    painter.setOpacity(std::clamp(table_.opacity(), 0.0, 1.0));
    painter.drawImage(area.topLeft(), picture->image());
}

void TableDrawing::drawSectionBackground()
{
    if (!table_.isGridType(SKTTable::SectionGridType))
        return;
    // A section with a background colour shows neither video nor picture.
    if (isFillingBackground(table_.backgroundHexColorString())) {
        table_.setVideoBackground(QString());
        table_.setTableBackgroundImage(nullptr);
    }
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
    const int b = table_.borderWidth();
    const double cornerRadius = table_.cornerRadius();
    const bool brandCell = table_.isBrandColumnCell(row, column);

    if (cell->shadowFlag())
        layer_.setShadow(Shadow{D::whiteLevel(1.0 / 3), 3.0, QPointF()});
    const QPainterPath fill = roundedRect(r, cell->cornerRadius(), cornerRadius);
    // Stroked as wide as the border, this lies just outside the cell.
    const QPainterPath border = roundedRect(QRectF(x - b / 2, y - b / 2, w + b, h + b), cornerRadius, cornerRadius);

    if (isFillingBackground(cell->backgroundHexColorString()) && !brandCell) {
        const double tableOpacity = table_.backgroundOpacity();
        const double alpha = tableOpacity > 0 && tableOpacity < 1 ? tableOpacity : cell->alphaValue();
        const QColor color = D::withAlpha(TableCellStyle::colorOfHex(*cell->backgroundHexColorString()), alpha);
        // Both areas, each point once, so a translucent colour keeps its alpha
        // where they overlap.
        QPainterPath area = fill;
        area.addPath(border);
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
        if (table_.borderWidth() == 0)
            table_.setBorderWidth(1);
        const QColor color = TableCellStyle::colorOfHex(cell.borderHexColorString().value_or(QString()));
        layer_.painter().strokePath(border, *D::borderPen(style, table_.borderWidth(), D::withAlpha(color, cell.alphaValue())));
    } else if (style == kNoBorder && gDashedBorderlessCells && !brandCell) {
        layer_.painter().strokePath(border, pointDashPen(lightGray(), 1.0, 1.0, 1.0, 1.0));
    }
}

void TableDrawing::drawSectionOutline()
{
    if (!gResponsiveLayoutMode || !table_.isGridType(SKTTable::SectionGridType))
        return;
    QPainterPath outline;
    outline.addRect(table_.bounds());
    layer_.painter().strokePath(outline, pointDashPen(lightGray(), table_.borderWidth(), 2.0, 3.0, 1.0));
}

// --- Cell contents -----------------------------------------------------------------------

void TableDrawing::drawCellContents(bool isBeingCreateOrEdited)
{
    const int rows = table_.numOfRows();
    const int columns = table_.numOfColumns();
    if (rows <= 0 || columns <= 0)
        return;

    const TableGrid grid = table_.cellGrid();
    const std::shared_ptr<TextStorage> edited = isBeingCreateOrEdited ? table_.grabCurrentTextStorage() : nullptr;
    QHash<qint64, QList<TransformView *>> picturesBySpot;
    if (gTableCellImages) {
        updatePictures();
        for (const TransformViewPointer &picture : table_.imageArray())
            if (picture)
                picturesBySpot[TableGrid::spotKey(picture->rowSpot(), picture->columnSpot())].append(picture.get());
    }

    const int b = table_.borderWidth();
    const int p = table_.padding();
    const QRectF content = table_.noPaddingNoMarginRect();
    int x = TextForms::truncateToInt(content.x() + b + p);
    const int top = TextForms::truncateToInt(content.y() + b + p);
    for (int column = 0; column < columns; ++column) {
        int y = top;
        int w = 0;
        for (int row = 0; row < rows; ++row) {
            myTextView *cell = grid.cellAt(row, column);
            w = cell ? cell->width() : 0;
            const int h = cell ? cell->height() : 0;
            if (cell) {
                updateCell(*cell, x, y);
                if (!isBeingCreateOrEdited || cell->textStorage() != edited)
                    drawCellText(*cell, x, y, w, h);
                if (cell->selected())
                    drawMark(TableIcons::checkIcon(),
                             QRectF(x + w - TableIcons::CheckIconSide, y, TableIcons::CheckIconSide,
                                    TableIcons::CheckIconSide));
                if (!table_.videoBackground().value_or(QString()).isEmpty())
                    drawMark(TableIcons::videoBackground(),
                             QRectF(x, y, TableIcons::VideoBackgroundSide, TableIcons::VideoBackgroundSide));
                for (TransformView *picture : picturesBySpot.value(TableGrid::spotKey(row, column)))
                    drawPicture(*picture, *cell, x, y);
            }
            y += h + 2 * b + p;
        }
        x += w + 2 * b + p;
    }
}

void TableDrawing::updateCell(myTextView &cell, int x, int y) const
{
    if (gResponsiveLayoutMode) {
        cell.setTextType(QString(kSnippetTextType));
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
    cell.setSectionNumber(table_.sectionNumber());
    cell.setSectionRowSpot(table_.sectionRowSpot());
    cell.setSectionColumnSpot(table_.sectionColumnSpot());
    cell.setPartOfTableFlag(true);
    TableCellStyle::border(table_, cell);
    TableCellStyle::cornerRadius(table_, cell);
    TableCellStyle::verticalAlignment(table_, cell);
}

void TableDrawing::drawCellText(myTextView &cell, int x, int y, int w, int h)
{
    TextStorage *storage = cell.textStorage().get();
    if (!storage)
        return;
    const TableCellStyle::Font font = TableCellStyle::textFont(cell);
    TextStyle style;
    style.lineHeight = cell.lineSpacing() * float(font.pointSize);
    style.alignment = TableCellStyle::drawnAlignmentOf(cell.textAlignment());
    style.fontFamily = font.family;
    style.pointSize = font.pointSize;
    style.color = D::withAlpha(TableCellStyle::colorOfHex(cell.textColorString()), cell.alphaValue());
    storage->setStyle(style);
    if (storage->isEmpty())
        return;

    cell.textView().setFontName(font.family);
    cell.textView().setFontSize(font.pointSize);
    TextLayoutManager &manager = SKTTable::sharedLayoutManager();
    manager.layout(storage->attributedText(), QSizeF(w, h));
    cell.setTextHeight(TextForms::truncateToInt(manager.usedRect().height()));
    if (!manager.hasGlyphs())
        return;
    double top = y;
    if (cell.verticalAlignment() == 1)
        top = y + h / 2 - cell.textHeight() / 2;
    else if (cell.verticalAlignment() == 2)
        top = float(y + h - cell.textHeight()) - table_.bottomMarginInPx() - table_.bottomPaddingInPx();
    manager.draw(layer_.painter(), QPointF(x, top));
}

void TableDrawing::drawMark(const QImage &icon, const QRectF &square)
{
    QPainter &painter = layer_.painter();
    const PainterStateGuard saved(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(square, icon);
}

// --- Pictures ---------------------------------------------------------------------------------

void TableDrawing::updatePictures() const
{
    for (const TransformViewPointer &picture : table_.imageArray()) {
        if (!picture)
            continue;
        picture->setSelectable(table_.selectable());
        picture->setManualLayerIndex(table_.manualLayerIndex());
        picture->setTemplateName(table_.templateName());
        picture->setOpacity(1.0f);
        picture->setAlpha(1.0f);
        picture->setSectionNumber(table_.sectionNumber());
        picture->setSectionRowSpot(table_.sectionRowSpot());
        picture->setSectionColumnSpot(table_.sectionColumnSpot());
    }
}

// Fitted into the cell keeping its proportions, centred.
void TableDrawing::drawPicture(TransformView &picture, const myTextView &cell, int x, int y)
{
    if (!cell.link().value_or(QString()).isEmpty())
        picture.setLink(cell.link());
    // Guard: a picture that does not know its own size has no proportions
    // to keep (and would divide by zero); it is not drawn.
    if (picture.originalWidth() <= 0 || picture.originalHeight() <= 0)
        return;
    const int w = cell.width();
    const int h = cell.height();
    const float ratio = float(picture.originalWidth()) / float(picture.originalHeight());
    int drawnWidth = w;
    int drawnHeight = TextForms::truncateToInt(w / ratio);
    if (drawnHeight > h) {
        drawnWidth = TextForms::truncateToInt(ratio * h);
        drawnHeight = h;
    }
    const QRectF rect(x + std::max(0, (w - drawnWidth) / 2), y + std::max(0, (h - drawnHeight) / 2), drawnWidth,
                      drawnHeight);

    if (table_.shadowFlag() == 1 && !pictureShadowSet_) {
        // Stays set for the rest of the table's drawing.
        layer_.setShadow(Shadow{D::whiteLevel(0.5), 1.0, QPointF(1.0, 0.0)});
        pictureShadowSet_ = true;
    }
    QPainter &painter = layer_.painter();
    const PainterStateGuard saved(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect, picture.image());
    picture.setGalleryDimension(rect);
    picture.setFrame(rect);
}
