/*
 * Builds form elements as text records and converts them into elements of the page. The add
 * commands turn the drop point into whole numbers, make their records around it and hand them to
 * addGroup(), which can make room in the section before it converts them in list order. In
 * responsive mode, labelled fields, choice groups and the submit button first take their frames
 * from the section engine. A form tag ties a label to its field or choices, an option tag tells
 * the choices apart, and a group number joins the elements of one command. The commands on a
 * selection work on existing graphics and do not pass through addGroup().
 */
#include "FormBuilder.h"

#include "FactoryCanvas.h"
#include "SectionEngine.h"
#include "TextRecordFactory.h"
#include "RecordedEdit.h"

#include "document/FormFieldRecords.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/TextForms.h"

namespace {

using Records = FormFieldRecords;

// Also the width proposed to the section engine when a field or label goes into a cell.
constexpr int kFieldWidth = 300;
// The height proposed for labels and fields in a section cell.
constexpr int kCellFieldHeight = 40;
constexpr int kParagraphHeight = 150;
// No edition snaps new fields to its grid, so fields and choice rows never
// follow the grid spacing (labels are 40 high).
constexpr int kFieldHeight = 40;
constexpr int kChoiceRowStep = 45;
// Option buttons lie this far left of their labels.
constexpr int kOptionIndent = 30;
constexpr int kFirstChoiceRowOffset = 10;
// Option labels start this much above their button's row.
constexpr int kOptionLabelRaise = 8;
constexpr int kBotCheckerRowOffset = 30;
// The question's width, beside which the answer starts.
constexpr int kBotCheckerQuestionWidth = 110;
constexpr int kBotCheckerAnswerWidth = 100;
constexpr int kBotCheckerAnswerHeight = 40;
constexpr double kBotCheckerIntroFontSize = 15;
constexpr double kBotCheckerQuestionFontSize = 25;
constexpr int kNewOptionButtonGap = 18;
constexpr int kNewOptionLabelGap = 10;
constexpr int kChoiceCount = 4;

int whole(double value) { return TextForms::truncateToInt(value); }

// The record and its text view each hold a frame; both are set here so that they stay equal.
void setFrame(myTextView &record, const QRectF &frame)
{
    record.setFrame(frame);
    record.textView().setFrame(frame);
}

void setFormValues(myTextView &record, const QString &text, int formTag, int optionTag, int groupNumber)
{
    record.textView().setString(text);
    record.setFormTag(formTag);
    record.setFormOptionTag(optionTag);
    record.setGroupNumber(groupNumber);
}

// Makes a label that isLabel() can recognise once it is converted, as long as its form type is
// left alone.
myTextViewPointer labelRecord(const SKTDocument &document, int x, int y, const QString &text, int formTag,
                              int optionTag, int groupNumber)
{
    myTextViewPointer label = document.createNewTextLabel(x, y);
    label->setFormType(QString(Records::LabelType));
    setFormValues(*label, text, formTag, optionTag, groupNumber);
    return label;
}

myTextViewPointer optionRecord(const SKTDocument &document, FormBuilder::Choice choice, int x, int y)
{
    return choice == FormBuilder::Choice::Radio ? document.createRadioButton(x, y) : document.createCheckbox(x, y);
}

} // namespace

// Both tests are needed: the graphic must be a text, and its form type must be that of a label.
bool FormBuilder::isLabel(const SKTGraphic &graphic)
{
    return qobject_cast<const SKTText *>(&graphic) && graphic.formType() == Records::LabelType;
}

// --- Field groups --------------------------------------------------------------------

void FormBuilder::addGroup(const QPointF &point, const QList<myTextViewPointer> &records, bool placedInCell)
{
    // The group's elements are not on the page yet, so none of them moves.
    if (gResponsiveLayoutMode && placedInCell) {
        // Starts null, and uniting a null rectangle with another gives the other, so the extent
        // does not stretch to the page's origin.
        QRectF extent;
        for (const myTextViewPointer &record : records)
            extent = extent.united(record->frame());
        canvas_.sections().shiftObjectsInSection(point, extent);
    }
    TextRecordFactory conversion(canvas_);
    for (const myTextViewPointer &record : records)
        conversion.convertTextViewToSKTGraphic(*record);
}

void FormBuilder::addLabelledField(const QPointF &point, QLatin1String labelText, Field field, QLatin1String fieldText,
                                   int optionTag)
{
    const SKTDocument &document = canvas_.document();
    // Both numbers are asked for once, before anything is added, so that the label and its field
    // get the same pair.
    const int formTag = document.findNextFormTag();
    const int groupNumber = document.findNextGroupNumber();
    const int x = whole(point.x());
    const int y = whole(point.y());
    const QPointF at(x, y);

    const myTextViewPointer label = labelRecord(document, x, y, labelText, formTag, Records::NoOptions, groupNumber);
    // The field starts where the label ends: with y 100 and a label 40 high, it lies at 140.
    const int fieldY = y + whole(label->frame().height());
    const bool paragraph = field == Field::Paragraph;
    const myTextViewPointer input = paragraph
                                        ? document.createNewParagraph(x, fieldY, kFieldWidth, kParagraphHeight)
                                        : document.createNewTextField(x, fieldY, kFieldWidth, kFieldHeight);
    setFormValues(*input, fieldText, formTag, optionTag, groupNumber);

    if (gResponsiveLayoutMode) {
        SectionEngine &sections = canvas_.sections();
        // Label and field are looked up with the same point, so both lookups concern the same
        // place on the page.
        setFrame(*label, sections.grabSectionRect(at, QRectF(x, y, kFieldWidth, kCellFieldHeight)));
        const QRectF cell =
            sections.grabSectionRect(at, QRectF(x, y, kFieldWidth, paragraph ? kParagraphHeight : kCellFieldHeight));
        // The lookup gives no room to the label, so the field is moved down by the label's
        // proposed height: for a rectangle at y 200, the field starts at 240.
        setFrame(*input, QRectF(cell.x(), cell.y() + kCellFieldHeight, cell.width(), cell.height()));
    }
    addGroup(at, {label, input}, true);
}

void FormBuilder::addTextField(const QPointF &point)
{
    addLabelledField(point, TextFieldLabel, Field::Line, TextFieldPlaceholder, Records::NoOptions);
}

void FormBuilder::addEmailTextField(const QPointF &point)
{
    // The email option tag reaches the field only; its label still carries NoOptions.
    addLabelledField(point, EmailTextFieldLabel, Field::Line, SampleEmailAddress, Records::EmailOptionTag);
}

void FormBuilder::addParagraph(const QPointF &point)
{
    addLabelledField(point, ParagraphLabel, Field::Paragraph, ParagraphPlaceholder, Records::NoOptions);
}

void FormBuilder::addMultipleChoice(const QPointF &point) { addChoiceGroup(point, Choice::Radio); }

void FormBuilder::addCheckboxes(const QPointF &point) { addChoiceGroup(point, Choice::Checkbox); }

// Lays out one group label and four rows of a button and its label. All of them share the form tag
// and group number; the option tag, 1 to 4, pairs a button with its label and is 0 or more apart
// from none of the others in its row.
void FormBuilder::addChoiceGroup(const QPointF &point, Choice choice)
{
    const SKTDocument &document = canvas_.document();
    const int formTag = document.findNextFormTag();
    const int groupNumber = document.findNextGroupNumber();
    const int x = whole(point.x());
    const int y = whole(point.y());
    const QPointF at(x, y);
    const bool radio = choice == Choice::Radio;
    const QString optionText = radio ? QString(MultipleChoiceOption) : QString(CheckboxOption);
    SectionEngine &sections = canvas_.sections();

    QList<myTextViewPointer> records;
    const myTextViewPointer groupLabel = labelRecord(document, x, y, radio ? MultipleChoiceLabel : CheckboxesLabel,
                                                     formTag, Records::NoOptions, groupNumber);
    if (gResponsiveLayoutMode)
        setFrame(*groupLabel, sections.grabSectionRect(at, QRectF(x, y, kFieldWidth, kCellFieldHeight)));
    records << groupLabel;

    for (int option = 1; option <= kChoiceCount; ++option) {
        // Options count from 1, so for y 100 the rows lie at 155, 200, 245 and 290, and the first
        // one clears the group label.
        const int rowY = y + kFirstChoiceRowOffset + option * kChoiceRowStep;
        // arg() fills in the option's number, so the option texts need a place marker.
        const QString text = optionText.arg(option);
        const myTextViewPointer button = optionRecord(document, choice, x - kOptionIndent, rowY);
        setFormValues(*button, text, formTag, option, groupNumber);
        const myTextViewPointer label =
            labelRecord(document, x, rowY - kOptionLabelRaise, text, formTag, option, groupNumber);
        if (gResponsiveLayoutMode) {
            const QPointF row(x - kOptionIndent, rowY);
            // Only the position comes from the section engine; the button keeps its own size
            // instead of being stretched to the cell's width.
            setFrame(*button, QRectF(sections.grabSectionRect(row, button->frame()).topLeft(), button->frame().size()));
            const QRectF cell = sections.grabSectionRect(row, label->frame());
            // Moves the label clear of the button and narrows it by the same amount, so its right
            // edge stays put: x 100 and width 300 become x 130 and width 270, both ending at 400.
            setFrame(*label, QRectF(cell.x() + kOptionIndent, cell.y(), cell.width() - kOptionIndent, cell.height()));
        }
        records << button << label;
    }
    addGroup(at, records, true);
}

// The button gets no form values here, so its tags and group number stay as createSubmitButton()
// left them.
void FormBuilder::addSubmitButton(const QPointF &point)
{
    const int x = whole(point.x());
    const int y = whole(point.y());
    const QPointF at(x, y);
    const myTextViewPointer button = canvas_.document().createSubmitButton(x, y);
    button->textView().setString(QString(SubmitText));
    if (gResponsiveLayoutMode)
        setFrame(*button, canvas_.sections().grabSectionRect(at, button->frame()));
    addGroup(at, {button}, true);
}

// Three elements share one group number, but only the answer takes the new form tag.
void FormBuilder::addBotCheckerTextField(const QPointF &point)
{
    const SKTDocument &document = canvas_.document();
    const int formTag = document.findNextFormTag();
    const int groupNumber = document.findNextGroupNumber();
    const int x = whole(point.x());
    const int y = whole(point.y());

    const myTextViewPointer intro = labelRecord(document, x, y, BotCheckerIntro, 0, Records::NoOptions, groupNumber);
    // Takes back the label type that labelRecord() set, so isLabel() does not count the
    // introduction as a field's label.
    intro->setFormType(QString());
    intro->textView().setFontSize(kBotCheckerIntroFontSize);

    // The question keeps form tag 0: it is told by its option tag, and pairs
    // with no field.
    const myTextViewPointer question = document.createNewBotCheckerTextLabel(x, y + kBotCheckerRowOffset);
    question->setFormType(QString(Records::LabelType));
    setFormValues(*question, QString(BotCheckerQuestion), 0, Records::BotCheckerOptionTag, groupNumber);
    question->textView().setFontSize(kBotCheckerQuestionFontSize);

    // The answer lies in the question's row, starting where the question's width of 110 ends.
    const myTextViewPointer answer = document.createNewTextField(x + kBotCheckerQuestionWidth, y + kBotCheckerRowOffset,
                                                                 kBotCheckerAnswerWidth, kBotCheckerAnswerHeight);
    setFormValues(*answer, QString(BotCheckerAnswer), formTag, Records::BotCheckerOptionTag, groupNumber);

    // No place of its own in a section cell: each element is only stamped.
    addGroup(QPointF(x, y), {intro, question, answer}, false);
}

// --- Commands on a selection ------------------------------------------------------------------

void FormBuilder::addNewOption(const SKTGraphic &label, Choice choice, int optionTag)
{
    const SKTDocument &document = canvas_.document();
    const QRectF b = label.bounds();
    const bool radio = choice == Choice::Radio;
    const QString text = radio ? QString(NewMultipleChoiceOption) : QString(NewCheckboxOption);

    // For a label at x 130, y 200 and 40 high, the button goes to 100, 258 and the new label to
    // 130, 250. The gaps of 18 and 10 keep the raise of 8 that addChoiceGroup() uses.
    const myTextViewPointer button = optionRecord(document, choice, whole(b.x() - kOptionIndent),
                                                  whole(b.y() + b.height() + kNewOptionButtonGap));
    setFormValues(*button, text, label.formTag(), optionTag, label.groupNumber());

    const myTextViewPointer optionLabel = labelRecord(document, whole(b.x()), whole(b.y() + b.height() + kNewOptionLabelGap),
                                                      text, label.formTag(), optionTag, label.groupNumber());
    if (gResponsiveLayoutMode) {
        // Takes the width of the existing label but keeps its own height, without asking the
        // section engine.
        const QRectF frame = optionLabel->frame();
        setFrame(*optionLabel, QRectF(frame.topLeft(), QSizeF(b.width(), frame.height())));
    }
    // The new label copies the look of the existing one; a label without a text colour passes on
    // an empty text.
    optionLabel->setTextColorString(label.textHexColorString().value_or(QString()));
    optionLabel->textView().setFontName(label.fontFamily());
    optionLabel->textView().setFontSize(label.fontSize());
    optionLabel->setFamilyName(label.fontFamily());

    TextRecordFactory conversion(canvas_);
    // Converted directly rather than through addGroup(), so nothing in the section is shifted.
    conversion.convertTextViewToSKTGraphic(*button);
    conversion.convertTextViewToSKTGraphic(*optionLabel);
}

void FormBuilder::markAsReplyTo(const QList<SKTGraphic *> &graphics)
{
    SKTDocument &document = canvas_.document();
    // Lives until the method returns, so all flag changes below fall within this one edit.
    const RecordedEdit edit(document);
    for (SKTGraphic *chosen : graphics) {
        // Skipping happens before the flags are touched: a selection without a text leaves the
        // present mark as it is.
        if (!qobject_cast<SKTText *>(chosen))
            continue;
        // Setting one mark clears the others, so the page has at most one. With several texts
        // chosen, the last one on the page keeps it.
        for (const SKTDocument::GraphicPtr &g : document.graphics())
            g->setMarkAsReplyToEmailFlag(g.get() == chosen ? 1 : 0);
    }
}

void FormBuilder::setFormRequired(const QList<SKTGraphic *> &graphics, bool required)
{
    const RecordedEdit edit(canvas_.document());
    // Graphics that are not texts are passed over and keep their flag.
    for (SKTGraphic *graphic : graphics)
        if (qobject_cast<SKTText *>(graphic))
            graphic->setFormRequiredFlag(required ? 1 : 0);
}
