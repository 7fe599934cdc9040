#pragma once

#include "BindableControl.h"
#include "FocusedWheel.h"

#include <QDial>

// A circular slider over whole numbers (angles), wrapping round. Edits are
// announced as a slider's are.
class DialControl : public FocusedWheel<QDial>, public BindableControl {
    Q_OBJECT

public:
    explicit DialControl(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return double(value()); }
    void showValue(const QVariant &value) override;
    void showPlaceholder(const QString &) override {}
};
