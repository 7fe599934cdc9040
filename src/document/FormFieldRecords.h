#pragma once

#include "model/records/myTextView.h"

#include <QList>
#include <QString>

// The records of a form page's fields (text fields, paragraphs, check boxes,
// radio buttons, the submit button and the labels beside them) as the form
// commands and the page reader start them, and the linking of option labels
// with their buttons among the records of a page. The records carry what the
// text element made from them keeps; how a field would look as a widget is
// not theirs.
class FormFieldRecords {
public:
    FormFieldRecords() = delete;

    static constexpr QLatin1String TextFieldType{"text"};
    static constexpr QLatin1String ParagraphType{"textarea"};
    static constexpr QLatin1String CheckboxType{"checkbox"};
    static constexpr QLatin1String RadioType{"radio"};
    static constexpr QLatin1String SubmitType{"submit"};
    static constexpr QLatin1String LabelType{"textLabel"};
    // The option tag of items without options.
    static constexpr int NoOptions = -99;
    // The option tags of the bot-check question and the e-mail field, whose
    // labels are never linked to a field.
    static constexpr int BotCheckerOptionTag = -22;
    static constexpr int EmailOptionTag = -11;

    static myTextViewPointer createNewTextField(int x, int y, int width, int height);
    static myTextViewPointer createNewParagraph(int x, int y, int width, int height);
    static myTextViewPointer createCheckbox(int x, int y);
    static myTextViewPointer createRadioButton(int x, int y);
    // buttonText: the form's submit button text; empty leaves the button
    // without text.
    static myTextViewPointer createSubmitButton(int x, int y, int formTag, int groupNumber,
                                                const QString &buttonText);
    static myTextViewPointer createNewTextLabel(int x, int y);
    static myTextViewPointer createNewBotCheckerTextLabel(int x, int y);

    // One above the highest option tag among the records of the form tag; 1
    // when no record has that form tag, so the first option is 1.
    static int findLastOptionTag(const QList<myTextViewPointer> &records, int formTag);
    // Links every option label among the records with its button (see
    // updateFormOption2).
    static void syncAllOptionForms(const QList<myTextViewPointer> &records);
    // For an option label (option tag above 0): every record with the same
    // form and option tags that is no label takes the label's text, and the
    // label names it as its field. Anything else changes nothing.
    static void updateFormOption2(const QList<myTextViewPointer> &records, const myTextViewPointer &label);
};
