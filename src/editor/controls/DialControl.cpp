/*
 * Shows finite numbers rounded to whole steps, 44.6 as 45, and leaves the dial unchanged for
 * anything else.
 */
#include "DialControl.h"

#include "ValueSlider.h"

#include <QSignalBlocker>

#include <cmath>

DialControl::DialControl(QWidget *parent) : FocusedWheel<QDial>(parent)
{
    setWrapping(true);
    ValueSlider::announceEdits(*this, *editSignals());
}

void DialControl::showValue(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return;
    // Keeps setValue() from emitting valueChanged(), so showing a value announces no edit.
    const QSignalBlocker quiet(this);
    setValue(int(std::lround(number)));
}
