/*
 * Turns form commands into FormBuilder calls made through runCommand. The field group slots differ
 * only in the builder member they hand to addFieldGroup, while the marking and option commands
 * work on the canvas's selected graphics. Builders are made afresh inside each command and keep
 * nothing between commands.
 */
#include "FormFieldCommands.h"

#include "SKTGraphicView.h"

#include "canvas/factories/SectionGuarantee.h"
#include "model/core/SKTGraphic.h"

// Nullopt means the predicate is not one of the form field ones, which differs from an answer of
// false.
std::optional<bool> FormFieldCommands::answers(CommandPredicate predicate)
{
    using P = CommandPredicate;
    switch (predicate) {
    case P::showMarkAsReplyTo: return canvas_.queries().showMarkAsReplyTo();
    case P::showMandatory: return canvas_.queries().showMandatory();
    case P::showOptional: return canvas_.queries().showOptional();
    case P::enableNewMultipleChoiceOption: return canvas_.queries().enableNewMultipleChoiceOption();
    case P::enableNewCheckboxChoiceOption: return canvas_.queries().enableNewCheckboxChoiceOption();
    default: return std::nullopt;
    }
}

// The member pointer picks the group to build. The insertion point is asked for inside the
// command, when it runs.
void FormFieldCommands::addFieldGroup(void (FormBuilder::*add)(const QPointF &))
{
    runCommand([this, add] { (FormBuilder(canvas_).*add)(SectionGuarantee::menuPoint(canvas_)); });
}

void FormFieldCommands::addTextField() { addFieldGroup(&FormBuilder::addTextField); }

void FormFieldCommands::addEmailTextField() { addFieldGroup(&FormBuilder::addEmailTextField); }

void FormFieldCommands::addParagraph() { addFieldGroup(&FormBuilder::addParagraph); }

void FormFieldCommands::addMultipleChoice() { addFieldGroup(&FormBuilder::addMultipleChoice); }

void FormFieldCommands::addCheckboxes() { addFieldGroup(&FormBuilder::addCheckboxes); }

void FormFieldCommands::addSubmitButton() { addFieldGroup(&FormBuilder::addSubmitButton); }

void FormFieldCommands::addBotCheckerTextField() { addFieldGroup(&FormBuilder::addBotCheckerTextField); }

void FormFieldCommands::markAsReplyTo()
{
    runCommand([this] { FormBuilder(canvas_).markAsReplyTo(canvas_.selectedGraphics()); });
}

void FormFieldCommands::makeFormMandatory()
{
    runCommand([this] { FormBuilder(canvas_).setFormRequired(canvas_.selectedGraphics(), true); });
}

void FormFieldCommands::makeFormOptional()
{
    runCommand([this] { FormBuilder(canvas_).setFormRequired(canvas_.selectedGraphics(), false); });
}

void FormFieldCommands::addNewMultipleChoiceOption() { addNewOptionCommand(FormBuilder::Choice::Radio); }

void FormFieldCommands::addNewCheckboxChoiceOption() { addNewOptionCommand(FormBuilder::Choice::Checkbox); }

void FormFieldCommands::addNewOptionCommand(FormBuilder::Choice choice)
{
    // Selected graphics that are not labels are skipped. The last option's tag is looked up anew
    // for each label, so a second label with the same form tag is looked up after the first one's
    // option was added.
    runCommand([this, choice] {
        FormBuilder forms(canvas_);
        for (SKTGraphic *graphic : canvas_.selectedGraphics())
            if (FormBuilder::isLabel(*graphic))
                forms.addNewOption(*graphic, choice, canvas_.queries().findLastOptionTag(graphic->formTag()));
    });
}
