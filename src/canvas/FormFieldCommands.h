#pragma once

#include "CanvasCommandFamily.h"

#include "canvas/factories/FormBuilder.h"

// The canvas's form field commands (FormBuilder): the seven field groups
// where menu commands insert, and on the selected fields the reply-to
// mark, mandatory or optional, and a new option of a multiple choice or a
// checkbox group. Each is one undo group on the bound page.
class FormFieldCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    explicit FormFieldCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

public slots:
    void addTextField();
    void addEmailTextField();
    void addParagraph();
    void addMultipleChoice();
    void addCheckboxes();
    void addSubmitButton();
    void addBotCheckerTextField();
    void markAsReplyTo();
    void makeFormMandatory();
    void makeFormOptional();
    void addNewMultipleChoiceOption();
    void addNewCheckboxChoiceOption();

private:
    // The group the builder's member makes, where menu commands insert.
    void addFieldGroup(void (FormBuilder::*add)(const QPointF &));
    void addNewOptionCommand(FormBuilder::Choice choice);
};
