#include "StyleSources.h"

#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/kinds/TableCellStyle.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "platform/UndoManager.h"

#include <QPointer>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A table's cells as they stand: each record's values and its text's style,
// which the record shares rather than copies.
struct CellsSnapshot {
    struct Cell {
        myTextViewPointer record;
        myTextView values;
        std::optional<TextStyle> textStyle;
    };
    std::vector<Cell> cells;

    explicit CellsSnapshot(const SKTTable &table)
    {
        for (const myTextViewPointer &cell : table.cellHelperArray())
            if (cell) {
                const TextStorage *storage = cell->textStorage().get();
                cells.push_back({cell, *cell, storage ? std::optional(storage->style()) : std::nullopt});
            }
    }
};

// Puts the cells back and registers their present values, which makes the
// redo. Their sizes stay: they are in the table's own undo record, which
// takes them back with its frame and padding in the same step; set here as
// well, out of step with those, the table's fit would record sizes of
// neither side.
void restoreCells(UndoManager &undo, const QPointer<SKTTable> &table, const CellsSnapshot &snapshot)
{
    if (!table)
        return;
    undo.registerUndo([&undo, table, now = CellsSnapshot(*table)] { restoreCells(undo, table, now); });
    for (const CellsSnapshot::Cell &cell : snapshot.cells) {
        const int width = cell.record->width();
        const int height = cell.record->height();
        *cell.record = cell.values;
        cell.record->setWidth(width);
        cell.record->setHeight(height);
        if (TextStorage *storage = cell.record->textStorage().get(); storage && cell.textStyle)
            storage->setStyle(*cell.textStyle);
    }
    table->redrawAsItStands();
}

struct CellAlignment {
    QLatin1String name;
    Qt::Alignment paragraph;
};

// Any text but "left", "center" and "right" justifies.
CellAlignment cellAlignmentOf(const OptionalText &name)
{
    static const CellAlignment known[] = {
        {TableCellStyle::LeftAlignment, Qt::AlignLeft},
        {TableCellStyle::CenterAlignment, Qt::AlignHCenter},
        {TableCellStyle::RightAlignment, Qt::AlignRight},
    };
    for (const CellAlignment &alignment : known)
        if (name == alignment.name)
            return alignment;
    return {TableCellStyle::JustifyAlignment, Qt::AlignJustify};
}

// The values both kinds' styles begin with, and those they end with.
void copyFontAndFill(const SKTGraphic &from, SKTGraphic &to)
{
    to.setFontColor(from.fontColor());
    to.setFontFamily(from.fontFamily());
    to.setFontSize(from.fontSize());
    to.setFontAlignment(from.fontAlignment());
    to.setFillColor(from.fillColor());
    to.setBackgroundHexColorString(from.backgroundHexColorString());
    to.setTextHexColorString(from.textHexColorString());
}

void copySpacingAndHover(const SKTGraphic &from, SKTGraphic &to)
{
    to.setLineSpacing(from.lineSpacing());
    to.setHoverColorString(from.hoverColorString());
    to.setHoverTextColorString(from.hoverTextColorString());
    to.setCornerRadius(from.cornerRadius());
}

} // namespace

bool StyleSources::grabCopyStyleShown(const QList<SKTGraphic *> &selection)
{
    if (selection.size() != 1)
        return false;
    if (const auto *table = qobject_cast<const SKTTable *>(selection.first()))
        return !table->isGridType(SKTTable::SectionGridType);
    return qobject_cast<const SKTText *>(selection.first()) != nullptr;
}

void StyleSources::grabCopyStyle(const QList<std::shared_ptr<SKTGraphic>> &selection)
{
    for (const std::shared_ptr<SKTGraphic> &graphic : selection) {
        if (auto text = std::dynamic_pointer_cast<SKTText>(graphic))
            styleTextbox_ = std::move(text);
        else if (auto table = std::dynamic_pointer_cast<SKTTable>(graphic))
            styleTable_ = std::move(table);
    }
}

bool StyleSources::applyPasteStyleShown(const QList<SKTGraphic *> &selection) const
{
    return std::any_of(selection.begin(), selection.end(), [this](const SKTGraphic *graphic) {
        return (styleTable_ && qobject_cast<const SKTTable *>(graphic))
               || (styleTextbox_ && qobject_cast<const SKTText *>(graphic));
    });
}

void StyleSources::applyPasteStyle(const QList<SKTGraphic *> &selection, UndoManager &undo) const
{
    for (SKTGraphic *graphic : selection) {
        if (auto *text = qobject_cast<SKTText *>(graphic); text && styleTextbox_) {
            copyTextStyle(*styleTextbox_, *text);
        } else if (auto *table = qobject_cast<SKTTable *>(graphic); table && styleTable_) {
            // Registered before the table's own values change, so it is
            // undone after them: the table's setters reach its cells too.
            undo.registerUndo([&undo, target = QPointer<SKTTable>(table), before = CellsSnapshot(*table)] {
                restoreCells(undo, target, before);
            });
            copyTableStyle(*styleTable_, *table);
        }
    }
}

void StyleSources::copyTextStyle(const SKTText &from, SKTText &to)
{
    copyFontAndFill(from, to);
    to.setBorderStyle(from.borderStyle());
    to.setBorderWidth(from.borderWidth());
    to.setBorderHexColorString(from.borderHexColorString());
    to.setBorderColor(from.borderColor());
    copySpacingAndHover(from, to);
    to.refreshStyle();
}

void StyleSources::copyTableStyle(const SKTTable &from, SKTTable &to)
{
    copyFontAndFill(from, to);
    to.setPadding(from.padding());
    to.setBorderStyle(from.borderStyle());
    to.setBorderHexColorString(from.borderHexColorString());
    to.setBorderWidth(from.borderWidth());
    to.setBorderColor(from.borderColor());
    copySpacingAndHover(from, to);
    // Every cell is drawn and written with the table's border, as a border
    // set in the side bar reaches them at once.
    for (const myTextViewPointer &cell : to.cellHelperArray())
        if (cell)
            TableCellStyle::border(to, *cell);
    // Only the cells both grids have; the others keep their style.
    for (int row = 0; row < from.numOfRows() && row < to.numOfRows(); ++row)
        for (int column = 0; column < from.numOfColumns() && column < to.numOfColumns(); ++column) {
            const myTextViewPointer source = from.grabSelectedTableCellHelper(row, column);
            const myTextViewPointer target = to.grabSelectedTableCellHelper(row, column);
            if (source && target)
                copyCellStyle(*source, *target);
        }
    to.refreshLayout();
}

void StyleSources::copyCellStyle(const myTextView &from, myTextView &to)
{
    const QString textHex = from.textHexColorString().value_or(QString());
    QColor textColor = TableCellStyle::colorOfHex(textHex);
    const CellAlignment alignment = cellAlignmentOf(from.textAlignment());
    if (TextStorage *storage = to.textStorage().get()) {
        TextStyle style = storage->style();
        style.fontFamily = from.familyName();
        style.pointSize = from.fontSize();
        QColor foreground = textColor;
        foreground.setAlphaF(float(from.alphaValue()));
        style.color = foreground;
        style.alignment = alignment.paragraph;
        storage->setStyle(style);
    }
    to.setTextAlignment(QString(alignment.name));

    to.setAlphaValue(from.alphaValue());
    to.setShapeFlag(from.shapeFlag());
    to.setShadowFlag(from.shadowFlag());
    to.setTextColor(textColor);
    to.setBackgroundHexColorString(from.backgroundHexColorString());
    to.setColorString(from.backgroundHexColorString().value_or(QString()));
    to.setTextColorString(textHex);
    to.setTextHexColorString(from.textHexColorString());
    to.setHoverTextColorString(from.hoverTextColorString());
    to.setHoverColorString(from.hoverColorString());
    to.textView().setBorderLine(from.textView().borderLine());
    to.setBorderWidth(from.borderWidth());
    to.setBorderHexColorString(from.borderHexColorString());
    to.textView().setFontName(from.familyName());
    to.textView().setFontSize(from.fontSize());
    to.setCornerRadius(from.cornerRadius());
    to.setFamilyName(from.familyName());
    to.setFontSize(from.fontSize());
    to.setLineSpacing(from.lineSpacing());

    // A form cell becomes a plain cell.
    to.setGroupNumber(SKTGraphic::NoMembership);
    to.setFormType(QString());
    to.setFormRequiredFlag(0);
    to.setFormOptionTag(SKTGraphic::NoMembership);
    to.setFormTag(SKTGraphic::NoMembership);
}
