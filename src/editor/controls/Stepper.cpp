/*
 * Steps a bounded number with two buttons. Clicks go through step, which alone announces edits;
 * setValue and setRange clamp silently.
 */
#include "Stepper.h"

#include <QToolButton>
#include <QVBoxLayout>

Stepper::Stepper(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {up_, down_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Holding an arrow down repeats its click, each one a step.
        button->setAutoRepeat(true);
        layout->addWidget(button);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &Stepper::stepUp);
    connect(down_, &QToolButton::clicked, this, &Stepper::stepDown);
}

void Stepper::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, as qBound needs ordered limits.
    maximum_ = qMax(minimum, maximum);
    setValue(value_);
}

void Stepper::setValue(double value) { value_ = qBound(minimum_, value, maximum_); }

void Stepper::step(double delta)
{
    const double before = value_;
    setValue(value_ + delta);
    // At a limit nothing changes and nothing is announced; from 99.5 a step of 1 stops at 100 and
    // counts.
    if (value_ != before)
        emit editSignals()->edited();
}
