#include "SelectionEdit.h"

#include "InspectorUndoNames.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/UndoManager.h"

#include <vector>

namespace {

// What a hand-over may change in a cell: the records change in place,
// which the page cannot record by itself.
struct CellStyle {
    myTextViewPointer cell;
    bool shadowFlag = false;
    double alphaValue = 1;
    float opacity = 0;
    float lineSpacing = 0;
    OptionalText familyName;
    int fontSize = 0;
    OptionalText textAlignment;
    OptionalText innerFontName;
    double innerFontSize = 0;
    std::optional<TextStyle> textStyle;

    static CellStyle of(const myTextViewPointer &cell)
    {
        const TextStorage *storage = cell->textStorage().get();
        return {cell,
                cell->shadowFlag(),
                cell->alphaValue(),
                cell->opacity(),
                cell->lineSpacing(),
                cell->familyName(),
                cell->fontSize(),
                cell->textAlignment(),
                cell->textView().fontName(),
                cell->textView().fontSize(),
                storage ? std::optional<TextStyle>(storage->style()) : std::nullopt};
    }

    void restore() const
    {
        myTextView &c = *cell;
        c.setShadowFlag(shadowFlag);
        c.setAlphaValue(alphaValue);
        c.setOpacity(opacity);
        c.setLineSpacing(lineSpacing);
        c.setFamilyName(familyName);
        c.setFontSize(fontSize);
        c.setTextAlignment(textAlignment);
        c.textView().setFontName(innerFontName);
        c.textView().setFontSize(innerFontSize);
        if (TextStorage *storage = c.textStorage().get(); storage && textStyle)
            storage->setStyle(*textStyle);
    }

    bool operator==(const CellStyle &) const = default;
};

using CellStyles = std::vector<CellStyle>;

CellStyles stylesOf(const SKTTable &table)
{
    CellStyles styles;
    styles.reserve(size_t(table.cellHelperArray().size()));
    for (const myTextViewPointer &cell : table.cellHelperArray())
        if (cell)
            styles.push_back(CellStyle::of(cell));
    return styles;
}

CellStyles stylesNow(const CellStyles &before)
{
    CellStyles now;
    now.reserve(before.size());
    for (const CellStyle &style : before)
        now.push_back(CellStyle::of(style.cell));
    return now;
}

// Undoing registers the styles it replaces, for redo.
void registerRestore(UndoManager &undo, const QPointer<SKTTable> &table, std::shared_ptr<const CellStyles> styles)
{
    undo.registerUndo([&undo, table, styles = std::move(styles)] {
        if (!table)
            return;
        registerRestore(undo, table, std::make_shared<const CellStyles>(stylesNow(*styles)));
        for (const CellStyle &style : *styles)
            style.restore();
        table->refreshLayout();
    });
}

} // namespace

SelectionEdit::SelectionEdit(SKTGraphicView &canvas)
    : page_(canvas.boundDocument()), graphics_(canvas.selectedGraphics())
{
    if (page_)
        page_->beginInspectorEdit(&InspectorUndoNames::nameForKey);
}

SelectionEdit::~SelectionEdit()
{
    if (page_)
        page_->endInspectorEdit();
}

void SelectionEdit::handOver(SKTTable &table, void (SKTTable::*update)())
{
    auto before = std::make_shared<const CellStyles>(stylesOf(table));
    (table.*update)();
    if (page_ && stylesNow(*before) != *before)
        registerRestore(page_->undoManager(), QPointer<SKTTable>(&table), std::move(before));
}
