#include "SKTTable.h"

#include "CellLook.h"
#include "TableCellStyle.h"
#include "TableDrawing.h"
#include "TableRecords.h"
#include "model/core/PropertyRule.h"
#include "model/core/WindowControllerServices.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/text/TextEditingSession.h"
#include "model/text/TextLayoutManager.h"
#include "model/text/TextStorage.h"

#include "editions/EditionSettings.h"
#include "platform/TextForms.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using A = SKTGraphic::Attribute;
using W = PropertyRule::Writing;
using R = PropertyRule::Reading;

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

using CellCopy = void (*)(const SKTTable &, myTextView &);

// A copy into the cells, the cells it reaches, and whether the cells' sizes
// follow from it. What drawing gives every cell reaches every cell when set,
// checked cells or not, or the next drawing would change the others.
struct CellCopying {
    CellCopy copy;
    SKTTable::CellScope scope = SKTTable::CellScope::CheckedOrAll;
    bool laysOut = true;
};

// Set by name (an inspector edit, its undo), these reach the cells, which
// are what is drawn and saved. A copy that resizes no cell leaves the sizes
// alone: undo sets the cells' sizes before some of these keys, and a fit
// after them would undo that.
std::optional<CellCopying> cellCopyForKey(const QString &key)
{
    static const QHash<QString, CellCopying> copies{
        {keyOf(A::FontSize), {&TableCellStyle::fontSize}},
        {keyOf(A::FontFamily), {&TableCellStyle::fontFamily}},
        {keyOf(A::FontAlignment), {&TableCellStyle::textAlignment}},
        {keyOf(A::LineSpacing), {&TableCellStyle::lineSpacing}},
        {keyOf(A::Opacity), {&TableCellStyle::opacity}},
        {keyOf(A::ShadowFlag), {&TableCellStyle::shadow}},
        {keyOf(A::BorderWidth), {&TableCellStyle::border, SKTTable::CellScope::Every}},
        {keyOf(A::BorderStyle), {&TableCellStyle::border, SKTTable::CellScope::Every}},
        {keyOf(A::VerticalAlignment), {&TableCellStyle::verticalAlignment, SKTTable::CellScope::Every, false}},
        {keyOf(A::CornerRadius), {&TableCellStyle::cornerRadius, SKTTable::CellScope::Every, false}},
        {keyOf(A::BackgroundOpacity), {&TableCellStyle::backgroundOpacity, SKTTable::CellScope::Every, false}},
        {keyOf(A::ResponsiveAlignment), {&TableCellStyle::responsiveLayout, SKTTable::CellScope::Every, false}},
        {keyOf(A::ResponsiveResizeFlag), {&TableCellStyle::responsiveLayout, SKTTable::CellScope::Every, false}},
    };
    const auto found = copies.constFind(key);
    return found == copies.constEnd() ? std::nullopt : std::optional<CellCopying>(*found);
}

// Written here; read below, within bounds.
const std::vector<PropertyRule> &tableRules()
{
    static const std::vector<PropertyRule> rules = {
        {A::NumOfRows, W::Plain, R::No},
        {A::NumOfColumns, W::Plain, R::No},
    };
    return rules;
}

int boundedCount(const QVariant &value) { return std::clamp(TextForms::intValue(value), 0, SKTTable::MaxGridCount); }

// The records of a dictionary's list; anything else in it is skipped.
template <typename Pointer>
QList<Pointer> recordsOf(const QVariant &list)
{
    QList<Pointer> records;
    if (list.typeId() != QMetaType::QVariantList)
        return records;
    const QVariantList items = list.toList();
    records.reserve(items.size());
    for (const QVariant &item : items)
        if (const Pointer record = item.value<Pointer>())
            records.append(record);
    return records;
}

int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The grid's extent with its spacing, border and box model: the spacing and
// border part B and the box sides added in single precision and truncated,
// then the cells' extents.
int totalExtent(int count, int padding, int border, float boxSides, qint64 cellExtents)
{
    const qint64 n = std::max(0, count);
    const qint64 spacing = padding != 0 ? (n + 1) * padding + 2 * qint64(border) * n : qint64(border) * (n + 1);
    return clampedToInt(TextForms::truncateToInt(float(spacing) + boxSides) + cellExtents);
}

QRectF grownBy(const QRectF &rect, double by) { return rect.adjusted(-by, -by, by, by); }

} // namespace

SKTTable::~SKTTable() = default;

// --- Dictionary ------------------------------------------------------------------

std::unique_ptr<SKTTable> SKTTable::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTTable>(properties);
}

std::unique_ptr<SKTTable> SKTTable::initWithPastedProperties(const PropertyValues &properties)
{
    const QVariant gridType = properties.value(GridTypeKey);
    if (!gResponsiveLayoutMode || gridType.typeId() != QMetaType::QString || gridType.toString() != SectionGridType)
        return initWithProperties(properties);
    QVariantMap marked = properties.toMap();
    marked.insert(keyOf(A::GroupNumber), TextForms::formatInt(PastedSectionGroupNumber));
    return initWithProperties(marked);
}

void SKTTable::readProperties(const PropertyValues &properties)
{
    SKTGraphic::readProperties(properties);
    setNumOfColumns(boundedCount(properties.value(keyOf(A::NumOfColumns))));
    setNumOfRows(boundedCount(properties.value(keyOf(A::NumOfRows))));
    setPadding(TextForms::intValue(properties.value(PaddingKey)));
    const QVariant *gridType = properties.find(GridTypeKey);
    setGridType(gridType ? gridType->toString() : QString(TableGridType));

    tableBackgroundArray_ = recordsOf<TransformViewPointer>(properties.value(TableBackgroundArrayKey));
    tableBackgroundImage_ = tableBackgroundArray_.isEmpty() ? nullptr : tableBackgroundArray_.first();
    cellHelperArray_ = recordsOf<myTextViewPointer>(properties.value(CellArrayKey));
    imageArray_ = recordsOf<TransformViewPointer>(properties.value(ImageArrayKey));

    if (!cellHelperArray_.isEmpty())
        TableCellStyle::adoptFirstCell(*cellHelperArray_.first(), *this);
    if (sectionKind() == SectionKind::Section)
        takeHandleBarIfNew();
}

// A new section gets its handle bar, unless its group already has a section
// on the page or it is being pasted. A section that comes with a group (one
// read from a page) keeps it, so that reading a page gives back the groups
// it was saved with; one without takes a group of its own.
void SKTTable::takeHandleBarIfNew()
{
    WindowControllerServices &window = WindowControllerServices::current();
    if (window.grabHandleBarSection(this) || groupNumber() == PastedSectionGroupNumber || !gSectionGroups)
        return;
    if (groupNumber() == NoMembership)
        setGroupNumber(window.findNextGroupNumber());
    window.addHandleBarForSection(this);
}

QVariantMap SKTTable::properties() const
{
    QVariantMap properties = SKTGraphic::properties();
    PropertyRule::writeAll(*this, tableRules(), properties);
    if (gridType_)
        properties.insert(GridTypeKey, *gridType_);
    return properties;
}

SKTGraphic::SectionKind SKTTable::sectionKind() const
{
    if (isGridType(SectionGridType))
        return SectionKind::Section;
    if (isGridType(SectionTemplateGridType))
        return SectionKind::SectionTemplate;
    return SectionKind::None;
}

QVariant SKTTable::valueForKey(const QString &key) const
{
    if (key == UndoCellContentsKey)
        return QVariant::fromValue(undoCellContents());
    if (key == UndoCellSizesKey)
        return QVariant::fromValue(undoCellSizes());
    if (key == UndoCellLooksKey)
        return QVariant::fromValue(undoCellLooks());
    if (key == GridTypeKey)
        return AttributeValue<OptionalText>::toVariant(gridType_);
    if (key == PaddingKey)
        return padding_;
    return SKTGraphic::valueForKey(key);
}

void SKTTable::setValueForKey(const QString &key, const QVariant &value)
{
    if (key == UndoCellContentsKey) {
        setUndoCellContents(value.value<QList<CellText>>());
        return;
    }
    if (key == UndoCellSizesKey) {
        setUndoCellSizes(value.value<QList<QSize>>());
        return;
    }
    if (key == UndoCellLooksKey) {
        setUndoCellLooks(value.value<QList<CellLook>>());
        return;
    }
    if (key == GridTypeKey)
        setGridType(AttributeValue<OptionalText>::fromVariant(value));
    else if (key == PaddingKey)
        setPadding(AttributeValue<int>::fromVariant(value));
    else
        SKTGraphic::setValueForKey(key, value);
    if (const std::optional<CellCopying> copying = cellCopyForKey(key)) {
        openGatheredChange(UndoCellLooksKey);
        copyToCells(copying->copy, copying->scope, copying->laysOut);
        closeGatheredChange(UndoCellLooksKey);
    }
}

std::optional<QString> SKTTable::presentablePropertyNameForKey(const QString &key) const
{
    if (key == UndoCellContentsKey)
        return QCoreApplication::translate("UndoStrings", "Text");
    // Cells resize with the frame: the step is named after the frame.
    if (key == UndoCellSizesKey)
        return SKTGraphic::presentablePropertyNameForKey(attributeInfo(Attribute::Bounds).key);
    // The cells' looks follow the table's setting that changed, which names
    // the step.
    if (key == UndoCellLooksKey)
        return QString();
    return SKTGraphic::presentablePropertyNameForKey(key);
}

// --- Fields ------------------------------------------------------------------------

void SKTTable::setGridType(const OptionalText &gridType) { assignValue(gridType_, gridType, QString(GridTypeKey)); }

void SKTTable::setPadding(int padding) { assignValue(padding_, padding, QString(PaddingKey)); }

void SKTTable::setImageArray(const QList<TransformViewPointer> &pictures)
{
    if (!isObserved()) {
        imageArray_ = pictures;
        return;
    }
    const QString key(ImageArrayKey);
    const ChangeNotice notice = willChangeValueForKey(key);
    const QVariant oldValue = QVariant::fromValue(imageArray_);
    imageArray_ = pictures;
    didChangeValueForKey(key, oldValue, notice);
}

// --- Lookups -------------------------------------------------------------------------

TableGrid SKTTable::cellGrid() const
{
    // Cells share their borders only in plain grids without spacing.
    const bool doubledBorders = padding_ != 0 || isGridType(SectionGridType);
    return TableGrid(cellHelperArray_, {noPaddingNoMarginRect().topLeft(), padding_, borderRoom(), doubledBorders});
}

myTextViewPointer SKTTable::grabSelectedTableCellHelper(int row, int column) const
{
    for (const myTextViewPointer &cell : cellHelperArray_)
        if (cell && cell->rowSpot() == row && cell->columnSpot() == column)
            return cell;
    return nullptr;
}

int SKTTable::grabColumnWidth(int column) const
{
    const myTextViewPointer cell = grabFirstCellAtColumn(column);
    return cell ? cell->width() : 0;
}

int SKTTable::grabRowHeight(int row) const
{
    const myTextViewPointer cell = grabFirstCellAtRow(row);
    return cell ? cell->height() : 0;
}

int SKTTable::grabRowSpot(int x, int y) const
{
    const myTextView *cell = cellGrid().cellUnder(QPointF(x, y));
    return cell ? cell->rowSpot() : NoSpot;
}

int SKTTable::grabColumnSpot(int x, int y) const
{
    const myTextView *cell = cellGrid().cellUnder(QPointF(x, y));
    return cell ? cell->columnSpot() : NoSpot;
}

myTextViewPointer SKTTable::grabCurrentTableCellHelper() const
{
    const QPointF touch = getLastTouchPoint();
    const int x = TextForms::truncateToInt(touch.x());
    const int y = TextForms::truncateToInt(touch.y());
    return grabSelectedTableCellHelper(grabRowSpot(x, y), grabColumnSpot(x, y));
}

std::shared_ptr<TextStorage> SKTTable::grabCurrentTextStorage() const
{
    const myTextViewPointer cell = grabCurrentTableCellHelper();
    return cell ? cell->textStorage() : nullptr;
}

TransformViewPointer SKTTable::grabSelectedImageAtSpot(int row, int column) const
{
    for (const TransformViewPointer &picture : imageArray_)
        if (picture && picture->rowSpot() == row && picture->columnSpot() == column)
            return picture;
    return nullptr;
}

TransformViewPointer SKTTable::grabImageSelected(int x, int y) const
{
    const myTextView *cell = cellGrid().cellUnder(QPointF(x, y));
    return cell ? grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot()) : grabSelectedImageAtSpot(NoSpot, NoSpot);
}

bool SKTTable::isThereACellCurrentlySelected() const
{
    return std::any_of(cellHelperArray_.begin(), cellHelperArray_.end(),
                       [](const myTextViewPointer &cell) { return cell && cell->selected(); });
}

QPoint SKTTable::grabNextSpot(int row, int column) const
{
    return column < numOfColumns() - 1 ? QPoint(row, column + 1) : QPoint(row + 1, 0);
}

int SKTTable::grabMaxNumToAdd(const QPointF &point) const
{
    const myTextView *cell =
        cellGrid().cellUnder(QPointF(TextForms::truncateToInt(point.x()), TextForms::truncateToInt(point.y())));
    const qint64 row = cell ? cell->rowSpot() : NoSpot;
    const qint64 column = cell ? cell->columnSpot() : NoSpot;
    const qint64 columns = numOfColumns();
    return clampedToInt(columns * numOfRows() - column - row * columns);
}

void SKTTable::addIntoImageArray(const TransformViewPointer &picture)
{
    if (!picture)
        return;
    QList<TransformViewPointer> pictures = imageArray_;
    const auto sameSpot = std::find_if(pictures.begin(), pictures.end(), [&](const TransformViewPointer &p) {
        return p && p->columnSpot() == picture->columnSpot() && p->rowSpot() == picture->rowSpot();
    });
    if (sameSpot != pictures.end())
        pictures.erase(sameSpot);
    if (picture->columnSpot() != NoSpot && picture->rowSpot() != NoSpot)
        pictures.append(picture);
    setImageArray(pictures);
}

// --- Layout ----------------------------------------------------------------------------------

int SKTTable::borderRoom() const
{
    const OptionalText style = borderStyle();
    return style && !GraphicDecoration::isDrawnBorderStyle(*style) ? 0 : borderWidth();
}

int SKTTable::tableTotalCellWidth() const
{
    const float sides = leftPaddingInPx() + rightPaddingInPx() + leftMarginInPx() + rightMarginInPx();
    return totalExtent(numOfColumns(), padding_, borderRoom(), sides, cellGrid().widthOfColumns(numOfColumns()));
}

int SKTTable::tableTotalCellHeight() const
{
    const float sides = topPaddingInPx() + bottomPaddingInPx() + topMarginInPx() + bottomMarginInPx();
    return totalExtent(numOfRows(), padding_, borderRoom(), sides, cellGrid().heightOfRows(numOfRows()));
}

int SKTTable::numOfNonFixedColumns() const
{
    const int columns = std::max(0, numOfColumns());
    return columns - cellGrid().fixedColumnCount(columns);
}

int SKTTable::numOfNonFixedRows() const
{
    const int rows = std::max(0, numOfRows());
    return rows - cellGrid().fixedRowCount(rows);
}

// Guard: the divisor is one less than the count; a table of one column (or
// none) divides by 1 instead of 0.
float SKTTable::averageColumnWidth() const
{
    return float(cellGrid().widthOfColumns(numOfColumns())) / float(std::max(1, numOfColumns() - 1));
}

float SKTTable::averageRowHeight() const
{
    return float(cellGrid().heightOfRows(numOfRows())) / float(std::max(1, numOfRows() - 1));
}

namespace {

// Set while drawing fits the cells to the frame: that fit follows the frame
// the undo record already holds and is no step of its own.
bool fittingCellsForDrawing = false;

} // namespace

void SKTTable::setBounds(const QRectF &bounds)
{
    if (!fittingCellsForDrawing)
        openGatheredChange(UndoCellSizesKey);
    // The cells fit by the margins and paddings the table has now, which an
    // Undo or Redo may have set since the box model was last worked out.
    drawBoxModel();
    // Guard: without columns (rows) there is nothing to size the width
    // (height) by, which is also the case while a table is being built.
    QRectF r = bounds;
    if (numOfColumns() > 0) {
        const int nonFixed = numOfNonFixedColumns();
        if (nonFixed == 0)
            r.setWidth(tableTotalCellWidth());
        else if (std::isfinite(r.width()))
            resizeCells(clampedToInt((qint64(TextForms::truncateToInt(r.width())) - tableTotalCellWidth()) / nonFixed),
                        true);
    }
    if (numOfRows() > 0) {
        const int nonFixed = numOfNonFixedRows();
        if (nonFixed == 0)
            r.setHeight(tableTotalCellHeight());
        else if (std::isfinite(r.height()))
            resizeCells(
                clampedToInt((qint64(TextForms::truncateToInt(r.height())) - tableTotalCellHeight()) / nonFixed),
                false);
    }
    closeGatheredChange(UndoCellSizesKey);
    SKTGraphic::setBounds(r);
}

void SKTTable::setWidthOfCell(myTextView &cell, int width)
{
    openGatheredChange(UndoCellSizesKey);
    cell.setWidth(width);
    closeGatheredChange(UndoCellSizesKey);
}

// Every cell that is not fixed grows by delta, or shrinks by it while it is
// more than 20 points wide (high).
void SKTTable::resizeCells(int delta, bool widths)
{
    if (delta == 0)
        return;
    for (const myTextViewPointer &cell : cellHelperArray_) {
        if (!cell)
            continue;
        const bool fixed = widths ? cell->fixedWidthFlag() == 1 : cell->fixedHeightFlag() != 0;
        const int extent = widths ? cell->width() : cell->height();
        if (fixed || (delta < 0 && extent <= MinShrinkableCellExtent))
            continue;
        if (widths)
            cell->setWidth(extent + delta);
        else
            cell->setHeight(extent + delta);
    }
}

void SKTTable::alignCells()
{
    const TableGrid grid = cellGrid();
    for (const myTextViewPointer &cell : cellHelperArray_) {
        if (!cell)
            continue;
        if (const myTextView *first = grid.cellAt(0, cell->columnSpot())) {
            cell->setWidth(first->width());
            cell->setFixedWidthFlag(first->fixedWidthFlag());
        }
        if (const myTextView *first = grid.cellAt(cell->rowSpot(), 0)) {
            cell->setHeight(first->height());
            cell->setFixedHeightFlag(first->fixedHeightFlag());
        }
    }
}

void SKTTable::refreshLayout()
{
    setBounds(bounds());
    redrawAsItStands();
}

// The count is announced even when equal, which the canvas redraws on.
void SKTTable::redrawAsItStands() { setNumOfColumns(numOfColumns()); }

QRectF SKTTable::grabSelectedCellRect(int row, int column) const { return cellGrid().cellRect(row, column); }

QRectF SKTTable::grabCurrentCellRect(int x, int y) const
{
    const TableGrid grid = cellGrid();
    const myTextView *cell = grid.cellUnder(QPointF(x, y));
    return cell ? grid.cellRect(cell->rowSpot(), cell->columnSpot()) : grid.cellRect(NoSpot, NoSpot);
}

QRectF SKTTable::drawingBounds() const { return SKTGraphic::drawingBounds().united(grownBy(bounds(), 1)); }

// --- Style copies ----------------------------------------------------------------------------

void SKTTable::copyToCells(CellCopy copy, CellScope scope, bool layOut)
{
    const bool checkedOnly =
        scope == CellScope::CheckedOrAll && gTableCellSelection && isThereACellCurrentlySelected();
    for (const myTextViewPointer &cell : cellHelperArray_)
        if (cell && (!checkedOnly || cell->selected()))
            copy(*this, *cell);
    if (layOut)
        refreshLayout();
}

void SKTTable::updateHoverTextColor() { copyToCells(&TableCellStyle::hoverTextColor); }
void SKTTable::updateHoverBackgroundColor() { copyToCells(&TableCellStyle::hoverBackgroundColor); }
void SKTTable::updateTextColor() { copyToCells(&TableCellStyle::textColor); }
void SKTTable::updateLineSpacing() { copyToCells(&TableCellStyle::lineSpacing); }
void SKTTable::updateBorderColor() { copyToCells(&TableCellStyle::borderColor); }
void SKTTable::updateBackgroundColor() { copyToCells(&TableCellStyle::backgroundColor); }
void SKTTable::updateSectionGridSettings() { copyToCells(&TableCellStyle::sectionGridSettings); }
void SKTTable::updateFontSize() { copyToCells(&TableCellStyle::fontSize); }
void SKTTable::updateFontFamily() { copyToCells(&TableCellStyle::fontFamily); }
void SKTTable::updateTextAlignment() { copyToCells(&TableCellStyle::textAlignment); }
void SKTTable::updateOpacity() { copyToCells(&TableCellStyle::opacity); }
void SKTTable::updateShadow() { copyToCells(&TableCellStyle::shadow); }
void SKTTable::refreshStyle() { copyToCells(&TableCellStyle::wholeStyle); }

void SKTTable::handLookToCells(void (SKTTable::*update)())
{
    openGatheredChange(UndoCellLooksKey);
    (this->*update)();
    closeGatheredChange(UndoCellLooksKey);
}

void SKTTable::reflectSelectedCellProperties(const myTextView &cell) { TableCellStyle::reflect(cell, *this); }

OptionalText SKTTable::storedFontFamily() const
{
    return cellHelperArray_.isEmpty() ? std::nullopt : cellHelperArray_.first()->familyName();
}

// --- In-place editing ----------------------------------------------------------------------------

bool SKTTable::isBrandColumnCell(int row, int column) const
{
    return dropdownMenuShowBrandFlag() != 0 && isGridType(DropdownMenuGridType) && column == 0 && row != 0;
}

bool SKTTable::canEditCell(const myTextView &cell) const
{
    return selectable() && !isSection() && !isBrandColumnCell(cell.rowSpot(), cell.columnSpot());
}

QObject *SKTTable::newEditingViewWithSuperviewBounds(const QRectF &superviewBounds)
{
    const myTextViewPointer cell = grabCurrentTableCellHelper();
    if (!cell || !cell->textStorage() || !canEditCell(*cell))
        return nullptr;
    // The editor shows the text in the font it will be drawn in.
    TableCellStyle::settleTextFont(*cell);
    const QPointF touch = getLastTouchPoint();
    const QRectF r = grabCurrentCellRect(TextForms::truncateToInt(touch.x()), TextForms::truncateToInt(touch.y()));
    selectedTextStorage_ = cell->textStorage();
    auto *session = new TextEditingSession(selectedTextStorage_.get(), r, QSizeF(r.width(), 0),
                                           QSizeF(r.width(), superviewBounds.height() - r.y()));
    connect(session, &TextEditingSession::firstChangeWillHappen, this, &SKTTable::willChangeCellContents);
    connect(session, &TextEditingSession::firstChangeDidHappen, this, &SKTTable::didChangeCellContents);
    return session;
}

void SKTTable::willChangeCellContents() { openGatheredChange(UndoCellContentsKey); }

void SKTTable::didChangeCellContents() { closeGatheredChange(UndoCellContentsKey); }

QList<CellText> SKTTable::undoCellContents() const
{
    QList<CellText> texts;
    texts.reserve(cellHelperArray_.size());
    for (const myTextViewPointer &cell : cellHelperArray_)
        texts << (cell && cell->textStorage() ? CellText{cell->textStorage()->attributedText(), cell->textHeight()}
                                              : CellText{});
    return texts;
}

// A list from another shape of table (cells added or removed since) sets
// the cells it still has a text for.
void SKTTable::setUndoCellContents(const QList<CellText> &texts)
{
    willChangeCellContents();
    for (qsizetype i = 0; i < std::min(texts.size(), cellHelperArray_.size()); ++i)
        if (const myTextViewPointer &cell = cellHelperArray_.at(i); cell && cell->textStorage()) {
            cell->textStorage()->setAttributedText(texts.at(i).text);
            cell->setTextHeight(texts.at(i).textHeight);
        }
    didChangeCellContents();
}

QList<QSize> SKTTable::undoCellSizes() const
{
    QList<QSize> sizes;
    sizes.reserve(cellHelperArray_.size());
    for (const myTextViewPointer &cell : cellHelperArray_)
        sizes << (cell ? QSize(cell->width(), cell->height()) : QSize());
    return sizes;
}

// As with the texts, a list from another shape of table sets the cells it
// still has a size for.
void SKTTable::setUndoCellSizes(const QList<QSize> &sizes)
{
    openGatheredChange(UndoCellSizesKey);
    for (qsizetype i = 0; i < std::min(sizes.size(), cellHelperArray_.size()); ++i)
        if (const myTextViewPointer &cell = cellHelperArray_.at(i)) {
            cell->setWidth(sizes.at(i).width());
            cell->setHeight(sizes.at(i).height());
        }
    closeGatheredChange(UndoCellSizesKey);
}

QList<CellLook> SKTTable::undoCellLooks() const
{
    QList<CellLook> looks;
    looks.reserve(cellHelperArray_.size());
    for (const myTextViewPointer &cell : cellHelperArray_)
        looks << (cell ? CellLook::of(*cell) : CellLook());
    return looks;
}

void SKTTable::setUndoCellLooks(const QList<CellLook> &looks)
{
    openGatheredChange(UndoCellLooksKey);
    for (qsizetype i = 0; i < std::min(looks.size(), cellHelperArray_.size()); ++i)
        if (const myTextViewPointer &cell = cellHelperArray_.at(i))
            looks.at(i).applyTo(*cell);
    refreshLayout();
    closeGatheredChange(UndoCellLooksKey);
}

void SKTTable::finalizeEditingView(QObject *editingView)
{
    if (auto *session = qobject_cast<TextEditingSession *>(editingView))
        session->detach();
}

// --- Drawing ---------------------------------------------------------------------------------------

TextLayoutManager &SKTTable::sharedLayoutManager() { return TextLayoutManager::shared(); }

void SKTTable::fitCellsToFrame()
{
    const QScopedValueRollback fitting(fittingCellsForDrawing, true);
    // One call works off only a share of a shrink the 20-point guard held
    // back; repeated, it ends where every later drawing would have left the
    // cells, so no drawing or writing after this one changes them outside
    // the undo record. Repeated while the first row's widths or the first
    // column's heights change: each round brings them nearer the frame and
    // never past it. The other cells follow them, but for those below a
    // column without a first-row cell, which a widening grows at every
    // round without end.
    const auto firstLines = [this] {
        const TableGrid grid = cellGrid();
        return std::pair(grid.widthOfColumns(numOfColumns()), grid.heightOfRows(numOfRows()));
    };
    std::pair<qint64, qint64> before;
    do {
        before = firstLines();
        setBounds(bounds());
    } while (firstLines() != before);
}

void SKTTable::drawContentsInView(QPainter &painter, const DrawingView *, bool isBeingCreateOrEdited)
{
    fitCellsToFrame();
    TableDrawing(*this, painter).drawContents(isBeingCreateOrEdited);
}

void SKTTable::settleForWriting()
{
    // The cells are written at the sizes drawing fits them to, drawn since
    // the frame or paddings last changed or not: a table out of view (or
    // not drawn again after an Undo) writes no sizes a later drawing
    // changes outside the undo record.
    fitCellsToFrame();
    // The box model the places start from follows the frame.
    drawingBounds();
    TableRecords(*this).settleWithoutDrawing();
}

QPainterPath SKTTable::bezierPathForDrawing(QPainter &painter)
{
    TableDrawing(*this, painter).drawCellBoxes();
    return {};
}

QSet<QString> SKTTable::keyPathsForValuesAffectingDrawingContents() const
{
    static const QSet<QString> own = [] {
        QSet<QString> set{QString(ImageArrayKey), QString(PaddingKey)};
        for (A attribute : {A::NumOfRows, A::NumOfColumns, A::BorderStyle, A::BorderWidth, A::BorderHexColorString,
                            A::TopPadding, A::BottomPadding, A::LeftPadding, A::RightPadding, A::BackgroundOpacity})
            set.insert(keyOf(attribute));
        return set;
    }();
    // Asked at every change of the element: built once.
    static const QSet<QString> keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents().unite(own);
    return keys;
}
