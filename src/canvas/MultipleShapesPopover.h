#pragma once

#include "CanvasCommandFamily.h"
#include "MultiplyViewController.h"
#include "canvas/commands/MultipleShapes.h"

#include <QPointer>

// The branch command of the canvas: the popover that picks how the star of
// copies around the selected text box or shape looks, and its add button,
// which builds the star as one undo step.
class MultipleShapesPopover : public CanvasCommandFamily {
    Q_OBJECT

public:
    static constexpr QLatin1String NothingSelectedMessage{"Nothing Selected"};
    static constexpr QLatin1String NothingSelectedText{"Please select a text box or shape to generate branch"};

    explicit MultipleShapesPopover(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    // The menu bar's branch command stays offered: without a fit selection
    // it tells the user what to select.
    bool validateMenuItem(QObject *item) override;
    std::optional<bool> answers(CommandPredicate predicate) override;
    // A new popover controller, filled with the choices and their defaults,
    // beside the first selected element.
    void showMultipleNewShapeWindow();

    // What the controller's pop-ups show.
    static MultipleShapes::Choice choiceOf(const MultiplyViewController &controller);
    MultiplyViewController *multipleViewController() const { return multipleViewController_; }

public slots:
    // The popover when the selection can branch, else the alert.
    void multiplyNewShapes();
    // The star around the last selected text, which becomes the style
    // source; the popover closes.
    void addMultipleShapesSelected();

private:
    QPointer<MultiplyViewController> multipleViewController_;
};
