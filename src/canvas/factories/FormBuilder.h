#pragma once

#include "model/records/myTextView.h"

#include <QLatin1String>
#include <QList>
#include <QPointF>

class FactoryCanvas;
class SKTGraphic;

// Builds the field groups of forms as text elements, from the page
// document's field records: a label with a one-line field, an e-mail field or
// a paragraph; a choice group of four radio buttons or check boxes with their
// labels; a submit button; the bot check. Each group takes a fresh form tag
// and group number of the page before any of its elements is added (the
// submit button takes its own), and its elements are converted in order, so
// the last is on top. In the responsive layout the fields span the section
// cell under the point, and the cell makes room for the group.
//
// Also the context-menu commands on form fields of a selection: one more
// option of a choice group, the reply-to field, mandatory and optional.
// Their changes are undoable; the command calling them is the undo group.
class FormBuilder {
public:
    static constexpr QLatin1String TextFieldLabel{"Text Field Label"};
    static constexpr QLatin1String TextFieldPlaceholder{"Text Field Placeholder"};
    static constexpr QLatin1String EmailTextFieldLabel{"Email Address Text Field Label"};
    // What a new e-mail field shows.
    static constexpr QLatin1String SampleEmailAddress{"name@example.com"};
    static constexpr QLatin1String ParagraphLabel{"Paragraph Label"};
    static constexpr QLatin1String ParagraphPlaceholder{"Paragraph Placeholder"};
    static constexpr QLatin1String MultipleChoiceLabel{"Multiple Choice Label"};
    static constexpr QLatin1String MultipleChoiceOption{"Multiple Choice Option %1"};
    static constexpr QLatin1String CheckboxesLabel{"Checkboxes Label"};
    static constexpr QLatin1String CheckboxOption{"Checkbox Option %1"};
    static constexpr QLatin1String SubmitText{"Submit"};
    static constexpr QLatin1String BotCheckerIntro{"Bot check to make sure you're a human :)"};
    static constexpr QLatin1String BotCheckerQuestion{"1+2="};
    static constexpr QLatin1String BotCheckerAnswer{"3"};
    static constexpr QLatin1String NewMultipleChoiceOption{"New Multiple Choice Option"};
    static constexpr QLatin1String NewCheckboxOption{"New Checkbox Option"};

    enum class Choice { Radio, Checkbox };

    explicit FormBuilder(FactoryCanvas &canvas) : canvas_(canvas) {}

    // Each at the point (cut to whole numbers).
    void addTextField(const QPointF &point);
    void addEmailTextField(const QPointF &point);
    void addParagraph(const QPointF &point);
    void addMultipleChoice(const QPointF &point);
    void addCheckboxes(const QPointF &point);
    void addSubmitButton(const QPointF &point);
    void addBotCheckerTextField(const QPointF &point);

    // Whether the element is a label of a form ("textLabel" text).
    static bool isLabel(const SKTGraphic &graphic);
    // A new option of the choice and its label in the label's group,
    // numbered optionTag, 18 and 10 below the label.
    void addNewOption(const SKTGraphic &label, Choice choice, int optionTag);
    // Each text among the elements becomes the page's one reply-to field in
    // turn: the last one keeps the mark.
    void markAsReplyTo(const QList<SKTGraphic *> &graphics);
    // Every text among the elements becomes mandatory (optional).
    void setFormRequired(const QList<SKTGraphic *> &graphics, bool required);

private:
    enum class Field { Line, Paragraph };

    // Converts the records in order; when placed in a section cell, the cell
    // first makes room for all of them.
    void addGroup(const QPointF &point, const QList<myTextViewPointer> &records, bool placedInCell);
    void addLabelledField(const QPointF &point, QLatin1String labelText, Field field, QLatin1String fieldText,
                          int optionTag);
    void addChoiceGroup(const QPointF &point, Choice choice);

    FactoryCanvas &canvas_;
};
