#pragma once

#include "BindableControl.h"

#include <QWidget>

class QToolButton;

// Two arrows that step a number up or down by the increment within its
// range, without wrapping. Each step is one edit.
class Stepper : public QWidget, public BindableControl {
    Q_OBJECT

public:
    explicit Stepper(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    void setIncrement(double increment) { increment_ = increment; }
    double value() const { return value_; }
    // Kept within the range; announces nothing.
    void setValue(double value);
    // What a click on the arrows does.
    void stepUp() { step(increment_); }
    void stepDown() { step(-increment_); }

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return value_; }
    void showValue(const QVariant &value) override { setValue(value.toDouble()); }
    // A stepper shows no text: it keeps its value.
    void showPlaceholder(const QString &) override {}

private:
    void step(double delta);

    QToolButton *up_;
    QToolButton *down_;
    double minimum_ = 0;
    double maximum_ = 100;
    double increment_ = 1;
    double value_ = 0;
};
