/*
 * Carries changes of border, reflection, shadow, rotation, opacity and line spacing to the canvas
 * selection. Actions that write open a SelectionEdit and loop over its elements; the inspector's
 * controls are fetched anew through controls_() where needed and may be null. Rotation works in
 * two stages: updateRotation notes which undo step the move will become and schedules a task, and
 * proceedToUpdateRotation then writes whole degrees, into that same step if it is still the
 * newest.
 */
#include "EffectsActions.h"

#include "InspectorControls.h"
#include "Localizable.h"
#include "SelectionEdit.h"

#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/ValueSlider.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"

#include <cmath>

namespace {

constexpr int kNoBorderSegment = 3;
constexpr int kVisibleBorderWidth = 2;

bool takesDetailedShadowAndRotation(const SKTGraphic *graphic)
{
    return qobject_cast<const SKTImage *>(graphic) || qobject_cast<const SKTText *>(graphic);
}

// Hands the element its own bounds again, so its place and size stay as they are.
void redraw(SKTGraphic &graphic) { graphic.setBounds(graphic.bounds()); }

// A missing slider counts as 0, and updateDetailedShadow writes that 0 to the elements.
double sliderValue(const ValueSlider *slider) { return slider ? slider->doubleValue() : 0; }

// A label the slider's value fills as a whole number.
void showWholeNumber(NumberField *label, double value)
{
    // Cuts toward zero and does not round: 12.9 shows as 12, -3.7 as -3.
    if (label)
        label->showValue(QString::number(qint64(std::trunc(value))));
}

// Text boxes restyle; tables hand the value on to their cells.
void restyle(SelectionEdit &edit, void (SKTTable::*handOver)())
{
    // No value is passed in: text boxes and tables work from what they already store, and the
    // member pointer says which value the table's cells receive.
    for (SKTGraphic *graphic : edit.graphics()) {
        if (auto *text = qobject_cast<SKTText *>(graphic))
            text->refreshStyle();
        else if (auto *table = qobject_cast<SKTTable *>(graphic))
            edit.handOver(*table, handOver);
    }
}

} // namespace

EffectsActions::EffectsActions(QObject &window, SKTGraphicView &canvas, Controls controls)
    : CommandFamily(window), canvas_(canvas), controls_(std::move(controls))
{
}

// The scheduled task captures this, so it must not outlive the object.
EffectsActions::~EffectsActions() { Scheduler::cancel(pendingRotation_); }

void EffectsActions::updateBorder(QObject *sender)
{
    const auto *control = qobject_cast<const SegmentedControl *>(sender);
    if (!control)
        return;
    const bool none = control->selectedSegment() == kNoBorderSegment;
    // Set by name, so that a table's cells take the width with the table.
    const QString &widthKey = SKTGraphic::attributeInfo(SKTGraphic::Attribute::BorderWidth).key;
    SelectionEdit edit(canvas_);
    for (SKTGraphic *graphic : edit.graphics()) {
        // Only a width of 0 is raised to 2; an element with a 5-point border keeps it when the
        // type changes.
        if (none)
            graphic->setValueForKey(widthKey, 0);
        else if (graphic->borderWidth() == 0)
            graphic->setValueForKey(widthKey, kVisibleBorderWidth);
    }
}

void EffectsActions::updateReflection()
{
    SelectionEdit edit(canvas_);
    for (SKTGraphic *graphic : edit.graphics())
        if (auto *image = qobject_cast<SKTImage *>(graphic))
            image->applyReflection();
}

void EffectsActions::updateShadow()
{
    SelectionEdit edit(canvas_);
    restyle(edit, &SKTTable::updateShadow);
}

void EffectsActions::updateDetailedShadow()
{
    const InspectorControls *controls = controls_();
    if (!controls)
        return;
    const double blur = sliderValue(controls->shadowBlurSlider);
    const double horizontal = sliderValue(controls->shadowHorizontalOffsetSlider);
    const double vertical = sliderValue(controls->shadowVerticalOffsetSlider);
    // Only the labels are cut to whole numbers. A blur of 7.6 shows as 7 while the elements take
    // 7.6.
    showWholeNumber(controls->shadowBlurTextField, blur);
    showWholeNumber(controls->shadowHorizontalOffsetTextField, horizontal);
    showWholeNumber(controls->shadowVerticalOffsetTextField, vertical);

    SelectionEdit edit(canvas_);
    for (SKTGraphic *graphic : edit.graphics()) {
        if (!takesDetailedShadowAndRotation(graphic))
            continue;
        graphic->setShadowFlag(0);
        graphic->setShadowRadius(float(blur));
        graphic->setShadowHorizontalOffset(float(horizontal));
        graphic->setShadowVerticalOffset(float(vertical));
        redraw(*graphic);
    }
}

void EffectsActions::updateRotation()
{
    const InspectorControls *controls = controls_();
    if (controls && controls->rotationSlider)
        showWholeNumber(controls->rotationAngleTextField, controls->rotationSlider->controlValue().toDouble());

    // The move being recorded becomes the newest step once its edit closes.
    rotationStep_ = -1;
    if (SKTDocument *page = canvas_.boundDocument()) {
        UndoManager &undo = page->undoManager();
        if (undo.groupingLevel() > 0)
            rotationStep_ = undo.stack()->index() + 1;
    }
    Scheduler &scheduler = Scheduler::current();
    // Replacing the pending task makes a run of moves end in one rounding, 100 ms after the last
    // of them.
    scheduler.cancel(pendingRotation_);
    pendingRotation_ = scheduler.schedule(RotationDelay, [this] {
        // Cleared before the work, so isRotationPending is already false while the rounding runs.
        pendingRotation_ = 0;
        proceedToUpdateRotation();
    });
}

void EffectsActions::proceedToUpdateRotation()
{
    const InspectorControls *controls = controls_();
    if (!controls || !controls->rotationSlider)
        return;
    const auto angle = float(std::trunc(controls->rotationSlider->controlValue().toDouble()));
    SKTDocument *page = canvas_.boundDocument();
    UndoManager *undo = page ? &page->undoManager() : nullptr;
    // The order matters: reopenNewestStep acts on the undo history, so it comes last and runs only
    // when no group is open and the index still matches. If step 5 was noted and the index is now
    // 6, the rounding becomes a new step.
    const bool joined = undo && undo->groupingLevel() == 0 && undo->stack()->index() == rotationStep_
                        && undo->reopenNewestStep();
    rotationStep_ = -1;
    {
        // The inner block closes this edit before endUndoGrouping closes the reopened step around
        // it.
        SelectionEdit edit(canvas_);
        for (SKTGraphic *graphic : edit.graphics()) {
            if (!takesDetailedShadowAndRotation(graphic))
                continue;
            graphic->setRotationAngle(angle);
            canvas_.setNeedsDisplayInRect(graphic->drawingBounds());
            redraw(*graphic);
        }
    }
    if (joined)
        undo->endUndoGrouping();
}

void EffectsActions::resetRotation()
{
    const InspectorControls *controls = controls_();
    // Acts only when the box has just been left unchecked; a missing box counts as nothing to do.
    if (!controls || !controls->rotationApplyCheckmark || controls->rotationApplyCheckmark->isChecked())
        return;
    SelectionEdit edit(canvas_);
    // Unlike the rounding, this does not filter by kind.
    for (SKTGraphic *graphic : edit.graphics()) {
        graphic->setRotationAngle(0);
        canvas_.setNeedsDisplayInRect(graphic->drawingBounds());
        redraw(*graphic);
    }
}

void EffectsActions::updateOpacity()
{
    SelectionEdit edit(canvas_);
    restyle(edit, &SKTTable::updateOpacity);
}

void EffectsActions::updateLineSpacing()
{
    showLineSpacing();
    SelectionEdit edit(canvas_);
    restyle(edit, &SKTTable::updateLineSpacing);
}

void EffectsActions::showLineSpacing()
{
    if (const InspectorControls *controls = controls_(); controls && controls->lineSpacingTextField) {
        const double spacing = sliderValue(controls->lineSpacingSlider);
        // A spacing that shows as 0.00 is the font's own.
        controls->lineSpacingTextField->showValue(std::round(spacing * 100) > 0
                                                      ? QString::asprintf("%0.2f", spacing)
                                                      : Localizable::text(QT_TRANSLATE_NOOP("Localizable", "Default")));
    }
}
