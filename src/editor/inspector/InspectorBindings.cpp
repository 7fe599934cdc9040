/*
 * Keeps inspector controls and the main selection in step, in both directions. Each slot of bound_
 * stands for the row of the same index in BindingRow::table(), and that index is what the signal
 * handlers pass around. Changes of the selection come in through refreshAll() and refreshKeys()
 * and end in refreshRow(); edits come in through editBegan(), edited() and editEnded() and go out
 * to a SelectionProxy. draggedRow_ joins the two paths: while it names a row, refreshes leave that
 * control alone and its edits go to the proxy held since the drag began.
 */
#include "InspectorBindings.h"

#include "BindingRow.h"
#include "InspectorControls.h"
#include "MainSelection.h"
#include "SelectionProxy.h"

#include "editor/controls/BindableControl.h"

#include <QWidget>

InspectorBindings::InspectorBindings(InspectorControls &controls, QObject *parent)
    : QObject(parent), controls_(controls), bound_(size_t(BindingRow::table().size()))
{
    MainSelection &main = MainSelection::instance();
    connect(&main, &MainSelection::selectionChanged, this, &InspectorBindings::refreshAll);
    connect(&main, &MainSelection::keysChanged, this, &InspectorBindings::refreshKeys);
}

InspectorBindings::~InspectorBindings()
{
    if (draggedRow_ >= 0)
        editEnded(draggedRow_);
    unbindEverything();
}

void InspectorBindings::restoreBinding()
{
    for (int row = 0; row < int(bound_.size()); ++row)
        bindRow(row);
}

void InspectorBindings::unbindEverything()
{
    for (int row = 0; row < int(bound_.size()); ++row)
        unbindRow(row);
}

void InspectorBindings::bindControl(BindableControl *control)
{
    if (!control)
        return;
    const QList<BindingRow> &rows = BindingRow::table();
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row).control(controls_) == control)
            bindRow(row);
}

bool InspectorBindings::isBound(const BindableControl *control) const
{
    for (int row = 0; row < int(bound_.size()); ++row)
        if (control && boundControl(row) == control)
            return true;
    return false;
}

int InspectorBindings::boundCount() const
{
    int count = 0;
    for (int row = 0; row < int(bound_.size()); ++row)
        count += boundControl(row) ? 1 : 0;
    return count;
}

BindableControl *InspectorBindings::boundControl(int row) const
{
    // The widget's QPointer tells whether the control still exists: once the widget is destroyed
    // this gives null, and the raw control pointer left in the slot is not handed out.
    const Bound &bound = bound_.at(size_t(row));
    return bound.widget ? bound.control : nullptr;
}

void InspectorBindings::bindRow(int row)
{
    // Unbinding first drops the old connections; binding twice would otherwise deliver each edit
    // twice.
    unbindRow(row);
    BindableControl *control = BindingRow::table().at(row).control(controls_);
    if (!control)
        return;
    Bound &bound = bound_.at(size_t(row));
    bound.widget = control->widget();
    bound.control = control;
    EditSignals *signals_ = control->editSignals();
    bound.connections << connect(signals_, &EditSignals::editBegan, this, [this, row] { editBegan(row); })
                      << connect(signals_, &EditSignals::edited, this, [this, row] { edited(row); })
                      << connect(signals_, &EditSignals::editEnded, this, [this, row] { editEnded(row); });
    refreshRow(row);
}

// Only what the binding disabled is enabled again: some controls are
// never edited.
void InspectorBindings::showAvailability(int row, bool available)
{
    Bound &bound = bound_.at(size_t(row));
    if (!bound.widget || bound.unavailable == !available)
        return;
    bound.unavailable = !available;
    bound.widget->setEnabled(available);
}

void InspectorBindings::unbindRow(int row)
{
    showAvailability(row, true);
    Bound &bound = bound_.at(size_t(row));
    for (const QMetaObject::Connection &connection : std::as_const(bound.connections))
        disconnect(connection);
    if (draggedRow_ == row)
        editEnded(row);
    bound = {};
}

void InspectorBindings::refreshAll()
{
    for (int row = 0; row < int(bound_.size()); ++row)
        refreshRow(row);
}

void InspectorBindings::refreshKeys(const QSet<QString> &keys)
{
    for (const QString &key : keys)
        for (int row : BindingRow::rowsForKey(key))
            refreshRow(row);
}

void InspectorBindings::refreshRow(int row)
{
    BindableControl *control = boundControl(row);
    // A control being dragged shows where the user holds it.
    if (!control || row == draggedRow_)
        return;
    const BindingRow &binding = BindingRow::table().at(row);
    const SelectionProxy *proxy = MainSelection::instance().proxy();
    const SelectionProxy::Value value = proxy ? proxy->valueForKey(binding.keyName()) : SelectionProxy::Value{};
    const BindingRow::Placeholders placeholders = binding.placeholders();

    switch (value.state) {
    case SelectionProxy::Value::State::Value:
        // A shared value can itself be null; the row's null placeholder then stands in, and a row
        // without one shows the invalid value through shownValue().
        if (!value.value.isValid() && placeholders.null)
            control->showPlaceholder(*placeholders.null);
        else
            control->showValue(binding.shownValue(*control, value.value));
        break;
    case SelectionProxy::Value::State::Multiple:
        control->showPlaceholder(placeholders.multiple);
        break;
    case SelectionProxy::Value::State::NoSelection:
    case SelectionProxy::Value::State::Unavailable:
        control->showPlaceholder(placeholders.noSelection);
        break;
    }
    showAvailability(row, value.state != SelectionProxy::Value::State::Unavailable);
    // Runs after showAvailability() and overrides it: a stepper is hidden and disabled unless the
    // selection shares one value, since mixed values give it nothing to step from.
    if (binding.options == BindingRow::Options::Stepper) {
        const bool shared = value.state == SelectionProxy::Value::State::Value;
        control->widget()->setHidden(!shared);
        control->widget()->setEnabled(shared);
    }
}

void InspectorBindings::editBegan(int row)
{
    // One drag can be open at a time, so a drag still open in any row is closed on its own proxy
    // before the new one begins.
    if (draggedRow_ >= 0)
        editEnded(draggedRow_);
    draggedRow_ = row;
    dragProxy_ = MainSelection::instance().proxy();
    if (dragProxy_)
        dragProxy_->beginEdit();
}

void InspectorBindings::edited(int row)
{
    BindableControl *control = boundControl(row);
    const bool dragging = row == draggedRow_;
    // During a drag the write goes to the proxy captured in editBegan(), even if another selection
    // has become main since; a single edit goes to the current main one and opens and closes its
    // own group below.
    SelectionProxy *proxy = dragging ? dragProxy_.data() : MainSelection::instance().proxy();
    const BindingRow &binding = BindingRow::table().at(row);
    const std::optional<QVariant> value = control ? binding.writtenValue(*control) : std::nullopt;
    // With nothing to write to, or no value to write, the control goes back to what the selection
    // holds, except in the middle of a drag, when refreshRow() skips it.
    if (!proxy || !value) {
        refreshRow(row);
        return;
    }
    if (!dragging)
        proxy->beginEdit();
    proxy->setValueForKey(binding.keyName(), *value);
    emit controlEdited(control);
    if (!dragging)
        proxy->endEdit();
    refreshRow(row);
}

void InspectorBindings::editEnded(int row)
{
    if (row != draggedRow_)
        return;
    // Reset before refreshRow(), which passes over the dragged row and would otherwise leave the
    // control at its dragged value.
    draggedRow_ = -1;
    if (const QPointer<SelectionProxy> proxy = std::exchange(dragProxy_, nullptr))
        proxy->endEdit();
    refreshRow(row);
}
