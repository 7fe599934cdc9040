/*
 * Checks the records an SKTDocument builds for form fields and the numbers that tie them together.
 * A builder such as createSubmitButton returns a finished myTextView that the document does not
 * hold, so the tests add elements or records themselves where numbering needs them. Form tags are
 * counted from the text elements put in with addInGraphics, option tags from the records in
 * textViewArray. The last test fills that array with labels and fields, then runs
 * syncAllOptionForms, which links an option label to its button and hands the button the label's
 * text.
 */
#include "document/FormFieldRecords.h"
#include "document/SKTDocument.h"

#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a builder's record carries, as the text element made from it keeps
// it.
struct Expected {
    QRectF frame;
    std::optional<QString> formType;
    // Text fields and paragraphs start with -99, the other builders with 0.
    int formOptionTag;
    std::optional<QString> font;
    double fontSize;
    QColor textViewBackground;
    QColor textColor;
    QString borderLine;
    double cornerRadius;
    Qt::Alignment alignment;
    // text, text hex, border hex, fill
    QString textColorString;
    // Unset differs from empty here: only the plain text field starts with a value, the other
    // builders leave it unset.
    std::optional<QString> textHexColorString;
    QString borderHexColorString;
    QString colorString;
};

TEST(FormFieldRecordsTest, EachBuilderStartsItsFieldWithItsFrameKindAndLook)
{
    const QColor grey(85, 85, 85);
    const QColor white(Qt::white);
    const QColor clear(Qt::transparent);
    const QString field("4f4c4c");
    SKTDocument document;
    // The expected values are matched to Expected by position, so moving or inserting a member
    // there shifts every row. The builders capture the document by reference and run on this one
    // document in turn.
    const std::pair<std::function<myTextViewPointer()>, Expected> cases[] = {
        {[&] { return document.createNewTextField(10, 20, 200, 30); },
         {{10, 20, 200, 30}, "text", -99, "Actor", 14, white, grey, "solid", 0, {}, field, field, field, "FFFFFF"}},
        {[&] { return document.createNewParagraph(1, 2, 300, 90); },
         {{1, 2, 300, 90}, "textarea", -99, std::nullopt, 0, white, grey, "solid", 0, {}, field, std::nullopt, field,
          "FFFFFF"}},
        {[&] { return document.createCheckbox(5, 6); },
         {{5, 6, 15, 15}, "checkbox", 0, "Actor", 1, white, grey, "solid", 0, {}, field, std::nullopt, field,
          "FFFFFF"}},
        {[&] { return document.createRadioButton(7, 8); },
         {{7, 8, 15, 15}, "radio", 0, "Actor", 1, white, grey, "solid", 7, {}, field, std::nullopt, field,
          "FFFFFF"}},
        {[&] { return document.createSubmitButton(9, 10); },
         {{9, 10, 120, 45}, "submit", 0, "Anton", 18, white, QColor(0x80, 0x80, 0x80), "solid", 0, Qt::AlignHCenter,
          "808080", std::nullopt, "808080", "FFFFFF"}},
        {[&] { return document.createNewTextLabel(11, 12); },
         {{11, 12, 300, 40}, std::nullopt, 0, "Actor", 14, clear, grey, "none", 0, {}, field, std::nullopt, field,
          ""}},
        {[&] { return document.createNewBotCheckerTextLabel(13, 14); },
         {{13, 14, 110, 40}, std::nullopt, 0, "Actor", 14, clear, grey, "none", 0, Qt::AlignRight, field,
          std::nullopt, field, ""}},
    };
    for (const auto &[build, e] : cases) {
        const myTextViewPointer record = build();
        // Labels have no form type, so the trace falls back to "label"; the x value, 11 or 13,
        // tells the two label rows apart.
        const QString what = e.formType.value_or("label") + " at " + QString::number(e.frame.x());
        SCOPED_TRACE(what.toStdString());
        EXPECT_EQ(record.use_count(), 1) << "nothing else holds it";
        EXPECT_EQ(record->frame(), e.frame);
        // The record and the text view inside it each keep a frame, and a builder has to set both
        // alike.
        EXPECT_EQ(record->textView().frame(), e.frame);
        EXPECT_EQ(record->formType(), e.formType);
        EXPECT_EQ(record->formOptionTag(), e.formOptionTag);
        EXPECT_EQ(record->textType(), QString("Text"));
        EXPECT_EQ(record->textView().fontName(), e.font);
        EXPECT_EQ(record->textView().fontSize(), e.fontSize);
        EXPECT_EQ(record->textView().backgroundColor(), e.textViewBackground);
        EXPECT_EQ(record->textView().textColor(), e.textColor);
        EXPECT_EQ(record->textView().borderLine(), e.borderLine);
        EXPECT_EQ(record->cornerRadius(), e.cornerRadius);
        EXPECT_EQ(record->textView().alignment(), e.alignment);
        EXPECT_EQ(record->textColorString(), e.textColorString);
        EXPECT_EQ(record->textHexColorString(), e.textHexColorString);
        EXPECT_EQ(record->borderHexColorString(), e.borderHexColorString);
        EXPECT_EQ(record->colorString(), e.colorString);
        EXPECT_EQ(record->shadowRadius(), 0);
    }
}

// Makes a text element that belongs to no document yet. The text type matters for numbering:
// "Text" counts towards the next form tag, "HTMLSnippet" does not.
std::shared_ptr<SKTText> formText(int formTag, const QString &textType = "Text")
{
    auto text = std::make_shared<SKTText>();
    text->setTextType(textType);
    text->setFormTag(formTag);
    return text;
}

TEST(FormFieldRecordsTest, TheSubmitButtonTakesTheNextTagGroupAndTheFormsButtonText)
{
    SKTDocument document;
    // The button is numbered one past what the document holds: tag 3 gives 4, group 6 gives 7.
    auto grouped = formText(3);
    grouped->setGroupNumber(6);
    document.addInGraphics(grouped);

    const myTextViewPointer plain = document.createSubmitButton(0, 0);
    EXPECT_EQ(plain->formTag(), 4);
    EXPECT_EQ(plain->groupNumber(), 7);
    EXPECT_EQ(plain->textView().string(), QString());

    // The caption is taken when the button is built, so the setting has to be in place before the
    // builder runs.
    document.formSettings().formSubmitButtonValue = "Send it";
    EXPECT_EQ(document.createSubmitButton(0, 0)->textView().string(), QString("Send it"));
}

TEST(FormFieldRecordsTest, TheNextFormTagFollowsTheHighestTagOfPlainTexts)
{
    struct Case {
        const char *what;
        QList<int> tags;
        QList<int> snippetTags;
        int expected;
    };
    // The next tag is the highest plain tag plus one and starts at 1: tags 1, 4 and 2 give 4 + 1 =
    // 5, while -5 and -99 give 1 and not -4. A snippet tagged 40 leaves 2 + 1 = 3.
    const Case cases[] = {
        {"no texts", {}, {}, 1},
        {"negative tags only", {-5, -99}, {}, 1},
        {"tags 1, 4 and 2", {1, 4, 2}, {}, 5},
        {"snippets play no part", {2}, {40}, 3},
    };
    // A new document for each case, since tags left from an earlier one would raise the result.
    for (const Case &c : cases) {
        SKTDocument document;
        for (int tag : c.tags)
            document.addInGraphics(formText(tag));
        for (int tag : c.snippetTags)
            document.addInGraphics(formText(tag, "HTMLSnippet"));
        EXPECT_EQ(document.findNextFormTag(), c.expected) << c.what;
    }
}

// Makes a record for textViewArray, unlike formText above, which makes an element for the
// document's graphics.
myTextViewPointer formRecord(const QString &formType, int formTag, int optionTag, const QString &text = {})
{
    auto record = std::make_shared<myTextView>();
    record->setFormType(formType);
    record->setFormTag(formTag);
    record->setFormOptionTag(optionTag);
    record->textView().setString(text);
    return record;
}

TEST(FormFieldRecordsTest, OptionTagsCountOnFromTheHighestOfTheFormTag)
{
    SKTDocument document;
    // The result is one past the highest option tag, not the highest itself: form tag 3 holds 2
    // and 1 and gives 3, form tag 5 holds 9 and gives 10. The 9 does not affect form tag 3.
    document.textViewArray() = {formRecord("radio", 3, 2), formRecord("textLabel", 3, 1), formRecord("radio", 5, 9)};
    EXPECT_EQ(document.findLastOptionTag(3), 3);
    EXPECT_EQ(document.findLastOptionTag(5), 10);
    EXPECT_EQ(document.findLastOptionTag(4), 1) << "no record of the tag: the first option";
}

TEST(FormFieldRecordsTest, OptionLabelsAreLinkedToTheirButtonsOnly)
{
    SKTDocument document;
    // A label and a button pair when both the form tag and the option tag agree, here 2 and 1. The
    // other button shares only the form tag, so it stays without text.
    const myTextViewPointer label = formRecord("textLabel", 2, 1, "Yes");
    const myTextViewPointer button = formRecord("radio", 2, 1);
    const myTextViewPointer otherButton = formRecord("radio", 2, 2);
    // No button has option tag 3, so this label's link stays null.
    const myTextViewPointer unmatched = formRecord("textLabel", 2, 3, "Maybe");
    // The next three pairs agree in both numbers too, yet their option tags -22, -11 and 0 do not
    // stand for options, so they must stay unlinked.
    const myTextViewPointer botCheck = formRecord("textLabel", 4, -22, "1+2=");
    const myTextViewPointer botField = formRecord("text", 4, -22);
    const myTextViewPointer email = formRecord("textLabel", 6, -11, "Mail");
    const myTextViewPointer emailField = formRecord("text", 6, -11);
    const myTextViewPointer question = formRecord("textLabel", 8, 0, "Question");
    const myTextViewPointer questionField = formRecord("text", 8, 0);
    document.textViewArray() = {label,    button,     otherButton, unmatched,     botCheck,
                                botField, email,      emailField,  question,      questionField};

    // Works on the records present at the time of the call, so the array has to be filled first.
    document.syncAllOptionForms();

    EXPECT_EQ(label->optionTextView(), button);
    EXPECT_EQ(button->textView().string(), QString("Yes"));
    EXPECT_EQ(otherButton->textView().string(), QString());
    EXPECT_EQ(unmatched->optionTextView(), nullptr);
    for (const myTextViewPointer &unlinked : {botCheck, email, question})
        EXPECT_EQ(unlinked->optionTextView(), nullptr) << unlinked->textView().string().toStdString();
    // Without a link no text is handed over either: "1+2=", "Mail" and "Question" must not turn up
    // in the fields.
    for (const myTextViewPointer &field : {botField, emailField, questionField})
        EXPECT_EQ(field->textView().string(), QString());
}

} // namespace
