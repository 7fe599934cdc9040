/*
 * Maps a range of doubles onto the slider's integer positions 0 to kSteps and back, and passes the
 * slider's press, change and release signals on as edits.
 */
#include "ValueSlider.h"

#include <QSignalBlocker>

#include <cmath>

ValueSlider::ValueSlider(QWidget *parent) : FocusedWheel<QSlider>(Qt::Horizontal, parent)
{
    // Qualified because this class's own setRange hides the integer one.
    QSlider::setRange(0, kSteps);
    announceEdits(*this, *editSignals());
}

void ValueSlider::announceEdits(QAbstractSlider &slider, EditSignals &edits)
{
    QObject::connect(&slider, &QAbstractSlider::sliderPressed, &edits, &EditSignals::editBegan);
    QObject::connect(&slider, &QAbstractSlider::valueChanged, &edits, &EditSignals::edited);
    QObject::connect(&slider, &QAbstractSlider::sliderReleased, &edits, &EditSignals::editEnded);
}

void ValueSlider::setRange(double minimum, double maximum)
{
    // Read under the old bounds, so the number rather than the handle position survives the
    // change, clamped to the new range.
    const double value = doubleValue();
    minimum_ = minimum;
    maximum_ = qMax(minimum, maximum);
    setDoubleValue(value);
}

void ValueSlider::setNumberOfTickMarks(int count)
{
    setTickPosition(count < 2 ? QSlider::NoTicks : QSlider::TicksBelow);
    // Marks enclose one gap fewer: 5 marks give 10000 / 4 = 2500.
    setTickInterval(count < 2 ? 0 : kSteps / (count - 1));
}

double ValueSlider::doubleValue() const
{
    return minimum_ + (maximum_ - minimum_) * value() / kSteps;
}

void ValueSlider::setDoubleValue(double value)
{
    const double span = maximum_ - minimum_;
    const double fraction = span > 0 && std::isfinite(value) ? qBound(0.0, (value - minimum_) / span, 1.0) : 0.0;
    // Blocks valueChanged, so a value set by code is not announced as an edit.
    const QSignalBlocker quiet(this);
    setValue(int(std::lround(fraction * kSteps)));
    update();
}

void ValueSlider::showValue(const QVariant &value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (isNumber)
        setDoubleValue(number);
}
