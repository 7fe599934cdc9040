#pragma once

#include "BindableControl.h"

#include <QCheckBox>

// A checkbox that stands for a number: on for any value but 0; a click is one
// edit, of 1 when it turns on and 0 when it turns off.
class CheckBoxControl : public QCheckBox, public BindableControl {
    Q_OBJECT

public:
    explicit CheckBoxControl(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return isChecked() ? 1 : 0; }
    void showValue(const QVariant &value) override { setChecked(value.toDouble() != 0); }
    void showPlaceholder(const QString &) override { setChecked(false); }
};
