/*
 * Carries font family, size and alignment to the text boxes and tables of the canvas selection.
 * Most actions go through apply, which changes an element, then restyles a text box or has a table
 * pass the value to its cells. updateFontSize has its own loop, since there only tables take the
 * family. The touch-bar slider's last value is the one thing remembered between calls.
 */
#include "FontActions.h"

#include "BindingRow.h"
#include "InspectorControls.h"
#include "SelectionEdit.h"

#include "canvas/SKTGraphicView.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/Stepper.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <optional>

namespace {

bool hasFont(const SKTGraphic *graphic)
{
    return qobject_cast<const SKTText *>(graphic) || qobject_cast<const SKTTable *>(graphic);
}

// Each text box restyles and each table hands the change on; the change
// comes first.
template <typename Change>
void apply(SelectionEdit &edit, void (SKTTable::*handOver)(), Change change)
{
    for (SKTGraphic *graphic : edit.graphics()) {
        if (auto *text = qobject_cast<SKTText *>(graphic)) {
            // refreshStyle and the table's hand-over receive no value, so they can only use what
            // the change has stored by then.
            change(*graphic);
            text->refreshStyle();
        } else if (auto *table = qobject_cast<SKTTable *>(graphic)) {
            change(*graphic);
            edit.handOver(*table, handOver);
        }
    }
}

// For actions whose value is already in the elements and which need only the restyle.
void unchanged(SKTGraphic &) {}

QString fontMenuTitle(const InspectorControls *controls)
{
    // A missing inspector or menu gives an empty title, which callers take as "leave the family
    // alone".
    return controls && controls->fontPopupButton ? controls->fontPopupButton->titleOfSelectedItem() : QString();
}

// The size the field's text stands for, as its binding reads it; none for a
// text the binding refuses.
std::optional<int> acceptedFontSize(BindableControl &field)
{
    // Rows of another type under the same key are passed over. The first FontSize row decides: if
    // it refuses the text, no later row is tried.
    for (int row : BindingRow::rowsForKey(QStringLiteral("fontSize"))) {
        const BindingRow &binding = BindingRow::table().at(row);
        if (binding.type != BindingRow::Type::FontSize)
            continue;
        if (const std::optional<QVariant> size = binding.writtenValue(field))
            return size->toInt();
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

FontActions::FontActions(QObject &window, SKTGraphicView &canvas, Controls controls)
    : CommandFamily(window), canvas_(canvas), controls_(std::move(controls))
{
}

void FontActions::updateFontFamily()
{
    const QString family = fontMenuTitle(controls_());
    if (family.isEmpty())
        return;
    SelectionEdit edit(canvas_);
    apply(edit, &SKTTable::updateFontFamily, [&](SKTGraphic &graphic) { graphic.setFontFamily(family); });
}

void FontActions::updateTextViewFontSize(QObject *sender)
{
    auto *field = qobject_cast<NumberField *>(sender);
    const std::optional<int> size = field ? acceptedFontSize(*field) : std::nullopt;
    // The edit runs even without an accepted size; the elements then restyle with the size they
    // have.
    SelectionEdit edit(canvas_);
    apply(edit, &SKTTable::updateFontSize, [&](SKTGraphic &graphic) {
        if (size)
            graphic.setFontSize(*size);
    });
}

void FontActions::updateFontSize()
{
    const InspectorControls *controls = controls_();
    const QString family = fontMenuTitle(controls);
    // At 31 the stepper takes the first selected size, say 24. It goes to 0 when nothing is
    // selected or the first element has no font.
    if (Stepper *stepper = controls ? controls->fontSizeStepper.data() : nullptr;
        stepper && stepper->value() == StepperResetValue)
        stepper->setValue(grabFirstSelectedFontSize());
    SelectionEdit edit(canvas_);
    for (SKTGraphic *graphic : edit.graphics()) {
        if (auto *text = qobject_cast<SKTText *>(graphic)) {
            text->refreshStyle();
        } else if (auto *table = qobject_cast<SKTTable *>(graphic)) {
            // The family is set before the hand-over. An empty title keeps the table's own family.
            if (!family.isEmpty())
                table->setFontFamily(family);
            edit.handOver(*table, &SKTTable::updateFontSize);
        }
    }
}

void FontActions::updateTextAlignment()
{
    SelectionEdit edit(canvas_);
    apply(edit, &SKTTable::updateTextAlignment, unchanged);
}

void FontActions::touchBarUpdateFontSize(int value)
{
    // Reads the old value and stores the new one together. The first call compares with 0.
    const int last = std::exchange(lastSliderTouchBarValue_, value);
    // After 10, a value of 14 gives +2, 9 gives -2, and 10 again gives 0, which still restyles the
    // selection.
    const int step = value > last ? FontSizeStep : value < last ? -FontSizeStep : 0;
    SelectionEdit edit(canvas_);
    apply(edit, &SKTTable::updateFontSize, [step](SKTGraphic &graphic) {
        // A result of 0 or less is refused, not clamped: size 3 steps down to 1, while size 2
        // stays 2.
        if (graphic.fontSize() + step > 0)
            graphic.setFontSize(graphic.fontSize() + step);
    });
}

void FontActions::touchBarUpdateTextAlignment(int segment)
{
    SelectionEdit edit(canvas_);
    apply(edit, &SKTTable::updateTextAlignment, [segment](SKTGraphic &graphic) { graphic.setFontAlignment(segment); });
}

int FontActions::grabFirstSelectedFontSize() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    // Looks at the first element only: an image in front gives 0 even if a text box follows.
    return !selected.isEmpty() && hasFont(selected.first()) ? selected.first()->fontSize() : 0;
}

bool FontActions::differentFontSizeSelected() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (selected.size() <= 1)
        return false;
    const int first = grabFirstSelectedFontSize();
    // Stops at the first mismatch: sizes 12, 12 and 14 give true at the third. Elements without a
    // font are passed over.
    for (const SKTGraphic *graphic : selected)
        if (hasFont(graphic) && graphic->fontSize() != first)
            return true;
    return false;
}
