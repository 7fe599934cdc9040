#pragma once

#include "platform/CommandFamily.h"

#include <functional>

class InspectorControls;
class SKTGraphicView;

// What the inspector's font and text-alignment controls do once their
// binding has written the selection: restyle its text boxes and hand the
// family, size or alignment on to its tables' cells. Elements of other
// kinds are skipped. The two touch-bar actions take their value, as Linux
// has no touch bar to read it from; nothing sends them, nor
// updateFontStyle. Each action is one undo step, or joins the edit already
// open. The family belongs to the editor window, which the inspector's
// controls send these actions to by name.
class FontActions : public CommandFamily {
    Q_OBJECT

public:
    using Controls = std::function<InspectorControls *()>;
    static constexpr int FontSizeStep = 2;
    // The stepper's value that stands for the first selected size.
    static constexpr int StepperResetValue = 31;

    FontActions(QObject &window, SKTGraphicView &canvas, Controls controls);

    // The font menu's chosen family on every text box and table.
    Q_INVOKABLE void updateFontFamily();
    Q_INVOKABLE void updateFontStyle() { updateFontFamily(); }
    // The size field (the sender): its size, when the field accepts the
    // text, on every text box and table.
    Q_INVOKABLE void updateTextViewFontSize(QObject *sender);
    // The stepper: the stepper showing 31 first shows the first selected
    // size; tables take the font menu's family with the size.
    Q_INVOKABLE void updateFontSize();
    // Both alignment controls (horizontal and vertical).
    Q_INVOKABLE void updateTextAlignment();
    // Steps every size by 2 in the direction the touch-bar slider last
    // moved, never below 1.
    Q_INVOKABLE void touchBarUpdateFontSize(int value);
    Q_INVOKABLE void touchBarUpdateTextAlignment(int segment);

    // The first selected element's size when it is a text box or a table,
    // else 0.
    Q_INVOKABLE int grabFirstSelectedFontSize() const;
    // Whether the selected text boxes and tables differ in size from the
    // first selected element's.
    Q_INVOKABLE bool differentFontSizeSelected() const;

    int lastSliderTouchBarValue() const { return lastSliderTouchBarValue_; }

private:
    SKTGraphicView &canvas_;
    Controls controls_;
    int lastSliderTouchBarValue_ = 0;
};
