#pragma once

#include "MultiplyViewController.h"
#include "canvas/commands/MultipleShapes.h"

#include <QPointer>

class SKTGraphicView;

// The branch command of the canvas: the popover that picks how the star of
// copies around the selected text box or shape looks, and its add button,
// which builds the star as one undo step.
class MultipleShapesPopover {
public:
    static constexpr QLatin1String NothingSelectedMessage{"Nothing Selected"};
    static constexpr QLatin1String NothingSelectedText{"Please select a text box or shape to generate branch"};

    explicit MultipleShapesPopover(SKTGraphicView &canvas) : canvas_(canvas) {}

    // The popover when the selection can branch, else the alert.
    void multiplyNewShapes();
    // A new popover controller, filled with the choices and their defaults,
    // beside the first selected element.
    void showMultipleNewShapeWindow();
    // The star around the last selected text, which becomes the style
    // source; the popover closes.
    void addMultipleShapesSelected();

    // What the controller's pop-ups show.
    static MultipleShapes::Choice choiceOf(const MultiplyViewController &controller);
    MultiplyViewController *multipleViewController() const { return multipleViewController_; }

private:
    SKTGraphicView &canvas_;
    QPointer<MultiplyViewController> multipleViewController_;
};
