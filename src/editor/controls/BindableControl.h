#pragma once

#include "EditSignals.h"

#include <QStringList>
#include <QVariant>

class QWidget;

// The face every inspector control shows its binding: the value the user
// chose, a value or a placeholder shown for the selection, and one
// announcement per edit. Bindings and their names are adapters over this
// face, so no control knows what it is bound to.
class BindableControl {
public:
    virtual ~BindableControl() = default;

    virtual QWidget *widget() = 0;
    // What the user chose: the number or text of a field, the position of a
    // slider, dial or stepper, the index of the chosen segment or item (-1
    // for none), 1 or 0 for a checkbox.
    virtual QVariant controlValue() const = 0;
    // Shows a value in the terms of controlValue(); announces nothing.
    virtual void showValue(const QVariant &value) = 0;
    // Shows a mixed or empty selection: fields show the text greyed and
    // empty, choices show none chosen.
    virtual void showPlaceholder(const QString &placeholder) = 0;
    // The titles of the items or the labels of the segments, by index; none
    // for other controls.
    virtual QStringList titles() const { return {}; }

    EditSignals *editSignals() { return &editSignals_; }

private:
    EditSignals editSignals_;
};
