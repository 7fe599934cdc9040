#pragma once

#include "BindableControl.h"
#include "FocusedWheel.h"

#include <QSlider>

// A horizontal slider over a range of real numbers. A drag is one edit from
// press to release, with an edited() per move; a click on the track or a key
// is an edit of its own.
class ValueSlider : public FocusedWheel<QSlider>, public BindableControl {
    Q_OBJECT

public:
    explicit ValueSlider(QWidget *parent = nullptr);

    // Announces the user's moves of any slider (this one, a dial) on edits.
    static void announceEdits(QAbstractSlider &slider, EditSignals &edits);

    void setRange(double minimum, double maximum);
    // Marks spread evenly from one end to the other; fewer than two: none.
    void setNumberOfTickMarks(int count);
    double doubleValue() const;
    // Kept within the range; announces nothing.
    void setDoubleValue(double value);

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return doubleValue(); }
    void showValue(const QVariant &value) override;
    // A slider shows no text: it keeps its position.
    void showPlaceholder(const QString &) override {}

private:
    // The slider's own positions: fine enough for any range shown.
    static constexpr int kSteps = 10000;

    double minimum_ = 0;
    double maximum_ = 1;
};
