#pragma once

#include "platform/CommandFamily.h"
#include "platform/Scheduler.h"

#include <functional>

class InspectorControls;
class SKTGraphicView;

// What the inspector's effect controls do once their binding has written the
// selection: keep border widths in step with the border type, rebuild
// reflections, hand shadow, opacity and line spacing on to text boxes and
// table cells, apply the detailed shadow, round the rotation to whole degrees
// a moment after the slider's last move, and fill the labels nothing binds.
// Each action is one undo step, or joins the edit already open. The
// selection is the canvas's, in page order; kinds an action has no use for
// are skipped. The family belongs to the editor window, which the
// inspector's controls send these actions to by name.
class EffectsActions : public CommandFamily {
    Q_OBJECT

public:
    using Controls = std::function<InspectorControls *()>;
    static constexpr std::chrono::milliseconds RotationDelay{100};

    EffectsActions(QObject &window, SKTGraphicView &canvas, Controls controls);
    ~EffectsActions() override;

    // The sender is the border-type or line-pattern control: "none" (the
    // fourth segment) takes every border away, any other type gives a
    // 2-point border to elements that had none.
    Q_INVOKABLE void updateBorder(QObject *sender);
    Q_INVOKABLE void updateReflection();
    Q_INVOKABLE void updateShadow();
    // The three detailed-shadow sliders, whichever moved: the standard shadow
    // goes off on images and text boxes, which take all three values.
    Q_INVOKABLE void updateDetailedShadow();
    // Shows the angle and (re)starts the one pending rounding.
    Q_INVOKABLE void updateRotation();
    // Images and text boxes take the slider's whole degrees; the change joins
    // the undo step of the slider's last move while nothing came after it.
    Q_INVOKABLE void proceedToUpdateRotation();
    // "Apply Rotation" cleared: every selected element stands upright.
    Q_INVOKABLE void resetRotation();
    Q_INVOKABLE void updateOpacity();
    // Shows the slider's spacing, or "Default" at 0 and below, and restyles
    // the selection's text boxes and table cells.
    Q_INVOKABLE void updateLineSpacing();
    // Shows the slider's spacing only: a change of selection writes nothing
    // to the page (a restyle lays a table's cells out anew).
    void showLineSpacing();

    bool isRotationPending() const { return pendingRotation_ != 0; }

private:
    SKTGraphicView &canvas_;
    Controls controls_;
    Scheduler::TaskId pendingRotation_ = 0;
    // The undo step count once the slider's last move is recorded, and
    // whether its edit was still open when the move's action ran.
    int rotationStep_ = -1;
};
