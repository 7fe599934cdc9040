#pragma once

#include <QWheelEvent>
#include <QWidget>

#include <utility>

// A value control that the wheel edits only while it has keyboard focus.
// Without it the wheel goes on to what holds the control, so turning it
// over a scrolling list of panels scrolls the list; and the wheel never
// gives the control focus.
template <typename Control>
class FocusedWheel : public Control {
public:
    template <typename... Arguments>
    explicit FocusedWheel(Arguments &&...arguments) : Control(std::forward<Arguments>(arguments)...)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (this->hasFocus())
            Control::wheelEvent(event);
        else
            event->ignore();
    }
};
