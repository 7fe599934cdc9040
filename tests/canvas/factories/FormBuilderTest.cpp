/*
 * Checks the elements that the form builder adds for each kind of field group: their text, tags,
 * bounds, style and group. Expected elements are written as a table of records in the order of
 * adding, and the fixture compares the page with them one by one. The later tests cover numbering,
 * placement in a section cell, new options, and the reply-to and required flags. Responsive layout
 * is a global setting that two of the tests switch on, so the fixture resets the edition settings
 * after each test.
 */
#include "FactoryCanvasFake.h"

#include "canvas/factories/FormBuilder.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a form element is, as the table of field groups describes it.
struct Field {
    QString text;
    QString formType;
    int formTag;
    // A choice button and the label beside it share a number, 1 to 4 in the tables; the other
    // elements have 0 or a negative value here.
    int optionTag;
    QRectF bounds;
    // The tables fill records by position and leave out trailing members that keep these defaults,
    // so the order of the members must not change.
    int fontSize = 14;
    QString background;
    QString border = "none";
    int alignment = 0;
    QString textColor = "4f4c4c";
};

Field label(const QString &text, int formTag, int optionTag, const QRectF &bounds)
{
    return {text, "textLabel", formTag, optionTag, bounds, 14, ""};
}

// The point is the button's top left corner. Its size stays 15 x 15, also in a section cell, where
// other fields are stretched.
Field button(const QString &formType, const QString &text, int optionTag, const QPointF &at)
{
    return {text, formType, 1, optionTag, QRectF(at, QSizeF(15, 15)), 1, "FFFFFF", "solid"};
}

// Expects the group's label first, then button and label for each option, all under form tag 1
// because they make up one question.
QList<Field> choiceGroup(const QString &groupLabel, const QString &formType, const QString &option)
{
    QList<Field> fields{label(groupLabel, 1, -99, {200, 100, 300, 40})};
    for (int i = 1; i <= 4; ++i) {
        // Rows are 45 apart, starting 55 below the group's top: the first button is at 100 + 10 +
        // 45 = 155 and its label 8 higher at 147, the fourth at 290 and 282.
        const double row = 100 + 10 + i * 45;
        fields << button(formType, option.arg(i), i, {170, row}) << label(option.arg(i), 1, i, {200, row - 8, 300, 40});
    }
    return fields;
}

class FormBuilderTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }

    // The page's elements in the order they were added.
    QList<SKTText *> added() const
    {
        // The page lists its texts from the top down, and new elements go on top, so reversing the
        // list gives the order of adding.
        QList<SKTText *> texts = canvas.page.textAreas();
        std::reverse(texts.begin(), texts.end());
        return texts;
    }
    void expectFields(const QList<Field> &fields, const char *what)
    {
        const QList<SKTText *> texts = added();
        // Stops before the loop would index past the shorter list. It leaves only this helper, so
        // the caller goes on with its next group.
        ASSERT_EQ(texts.size(), fields.size()) << what;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(testing::Message() << what << ", element " << i);
            SKTText &t = *texts[i];
            const Field &f = fields[i];
            EXPECT_EQ(t.contents().string(), f.text);
            EXPECT_EQ(t.formType(), f.formType);
            EXPECT_EQ(t.formTag(), f.formTag);
            EXPECT_EQ(t.formOptionTag(), f.optionTag);
            // Holds only for a page that was empty before the group was built; callers have to
            // clear it first.
            EXPECT_EQ(t.groupNumber(), 1);
            EXPECT_EQ(t.bounds(), f.bounds);
            EXPECT_EQ(t.fontSize(), f.fontSize);
            EXPECT_EQ(t.fontFamily(), QString("Helvetica Neue"));
            EXPECT_EQ(t.textHexColorString(), f.textColor);
            EXPECT_EQ(t.backgroundHexColorString(), f.background);
            EXPECT_EQ(t.borderStyle(), f.border);
            EXPECT_EQ(t.fontAlignment(), f.alignment);
            // No group sets these flags by itself; the e-mail field too becomes the reply-to field
            // only by a later command.
            EXPECT_EQ(t.formRequiredFlag(), 0);
            EXPECT_EQ(t.markAsReplyToEmailFlag(), 0);
        }
    }

    FactoryCanvasFake canvas;
};

TEST_F(FormBuilderTest, EachGroupIsBuiltFromTheDocumentsRecords)
{
    using Build = void (FormBuilder::*)(const QPointF &);
    const Field submit{"Submit", "submit", 1, 0, {200, 100, 120, 45}, 18, "FFFFFF", "solid", 1, "808080"};
    struct Case {
        const char *what;
        Build build;
        QList<Field> fields;
    };
    // Second fields start where the 40 high label ends, at 140. The bot check differs: its heading
    // and its sum have form tag 0 and only the answer field takes tag 1, and the answer starts at
    // 310, where the 110 wide sum ends.
    const Case cases[] = {
        {"text field", &FormBuilder::addTextField,
         {label("Text Field Label", 1, -99, {200, 100, 300, 40}),
          {"Text Field Placeholder", "text", 1, -99, {200, 140, 300, 40}, 14, "FFFFFF", "solid"}}},
        {"e-mail field", &FormBuilder::addEmailTextField,
         {label("Email Address Text Field Label", 1, -99, {200, 100, 300, 40}),
          {"name@example.com", "text", 1, -11, {200, 140, 300, 40}, 14, "FFFFFF", "solid"}}},
        {"paragraph", &FormBuilder::addParagraph,
         {label("Paragraph Label", 1, -99, {200, 100, 300, 40}),
          {"Paragraph Placeholder", "textarea", 1, -99, {200, 140, 300, 150}, 12, "FFFFFF", "solid"}}},
        {"multiple choice", &FormBuilder::addMultipleChoice,
         choiceGroup("Multiple Choice Label", "radio", "Multiple Choice Option %1")},
        {"checkboxes", &FormBuilder::addCheckboxes, choiceGroup("Checkboxes Label", "checkbox", "Checkbox Option %1")},
        {"submit button", &FormBuilder::addSubmitButton, {submit}},
        {"bot check", &FormBuilder::addBotCheckerTextField,
         {{"Bot check to make sure you're a human :)", "", 0, -99, {200, 100, 300, 40}, 15, ""},
          {"1+2=", "textLabel", 0, -22, {200, 130, 110, 40}, 25, "", "none", 2},
          {"3", "text", 1, -22, {310, 130, 100, 40}, 14, "FFFFFF", "solid"}}},
    };
    for (const Case &c : cases) {
        // Clearing brings the next form tag and group number back to 1, which the expected records
        // count on.
        canvas.page.clearAllGraphics();
        (FormBuilder(canvas).*c.build)({200.9, 100.6});
        expectFields(c.fields, c.what);
    }
}

TEST_F(FormBuilderTest, GroupsTakeFreshFormTagsAndGroupNumbers)
{
    // The builder stays the same after the page is cleared, so the numbers must come from what is
    // on the page and not from a counter it keeps.
    FormBuilder forms(canvas);
    forms.addTextField({0, 0});
    EXPECT_EQ(std::pair(added().first()->formTag(), added().first()->groupNumber()), std::pair(1, 1))
        << "an empty page starts at 1";
    forms.addMultipleChoice({0, 100});
    EXPECT_EQ(std::pair(added().last()->formTag(), added().last()->groupNumber()), std::pair(2, 2));

    // Tag and group are numbered apart: a plain text with form tag 0 and group 4 leads to form tag
    // 1 but group 5.
    canvas.page.clearAllGraphics();
    auto plain = std::make_shared<SKTText>();
    plain->setTextType(QString("Text"));
    plain->setFormTag(0);
    plain->setGroupNumber(4);
    canvas.page.insertGraphic(plain, 0);
    forms.addTextField({0, 0});
    EXPECT_EQ(std::pair(added().last()->formTag(), added().last()->groupNumber()), std::pair(1, 5))
        << "texts of form tag 0 count as none";
}

TEST_F(FormBuilderTest, InASectionCellFieldsSpanTheCellAndMakeRoomForTheirGroup)
{
    gResponsiveLayoutMode = true;
    SectionsFake &sections = canvas.sectionsFake;
    sections.cell = QRectF(0, 0, 1000, 1000);
    // The fake answers with this one rectangle for each point in the cell, however far down the
    // point lies. That is why the option rows below all share the top 102 instead of being 45
    // apart.
    sections.placement = QRectF(3, 102, 594, 36);
    struct Case {
        const char *what;
        std::function<void(FormBuilder &)> build;
        QList<QRectF> bounds;
        QList<QRectF> madeRoomFor;
    };
    // In the text field the second part starts 40 below the first, so room is asked for from 102
    // to 142 + 36 = 178, a height of 76. Choice labels start 30 further right to clear the button
    // and lose the same 30 in width: 594 - 30 = 564.
    const Case cases[] = {
        {"text field", [](FormBuilder &f) { f.addTextField({200, 100}); },
         {{3, 102, 594, 36}, {3, 142, 594, 36}}, {{3, 102, 594, 76}}},
        {"choice group: buttons keep their size, labels beside them",
         [](FormBuilder &f) { f.addCheckboxes({200, 100}); },
         {{3, 102, 594, 36}, {3, 102, 15, 15}, {33, 102, 564, 36}, {3, 102, 15, 15}, {33, 102, 564, 36},
          {3, 102, 15, 15}, {33, 102, 564, 36}, {3, 102, 15, 15}, {33, 102, 564, 36}},
         {{3, 102, 594, 36}}},
        {"submit button", [](FormBuilder &f) { f.addSubmitButton({200, 100}); }, {{3, 102, 594, 36}},
         {{3, 102, 594, 36}}},
        {"bot check: only stamped", [](FormBuilder &f) { f.addBotCheckerTextField({200, 100}); },
         {{200, 100, 300, 40}, {200, 130, 110, 40}, {310, 130, 100, 40}}, {}},
    };
    for (const Case &c : cases) {
        canvas.page.clearAllGraphics();
        // The fake keeps adding to this list, so requests of the case before would otherwise be
        // compared too.
        sections.shiftedRects.clear();
        FormBuilder forms(canvas);
        c.build(forms);
        QList<QRectF> bounds;
        for (const SKTText *text : added()) {
            bounds << text->bounds();
            // The number comes from the fake's stamp, which it sets only for a point inside the
            // cell, so this shows that the bot check's parts are stamped although they are not
            // moved.
            EXPECT_EQ(text->sectionNumber(), 7) << c.what;
        }
        EXPECT_EQ(bounds, c.bounds) << c.what;
        EXPECT_EQ(sections.shiftedRects, c.madeRoomFor) << c.what;
    }
}

TEST_F(FormBuilderTest, ANewOptionGoesBelowTheSelectedLabelInItsGroup)
{
    FormBuilder forms(canvas);
    forms.addMultipleChoice({200, 100});
    // The page owns the label, so the pointer stays usable while options are added. Its bottom
    // edge is at 140, from which the positions below are measured.
    SKTText *groupLabel = added().first();
    groupLabel->setFontFamily(QString("Anton"));
    groupLabel->setTextHexColorString(QString("123456"));

    forms.addNewOption(*groupLabel, FormBuilder::Choice::Radio, 5);
    const QList<SKTText *> texts = added();
    // The button is added before its label, so it is the last but one.
    SKTText &option = *texts[texts.size() - 2];
    SKTText &optionLabel = *texts.last();
    EXPECT_EQ(option.bounds(), QRectF(170, 158, 15, 15)) << "18 below the label, 30 left";
    EXPECT_EQ(option.formType(), QString("radio"));
    EXPECT_EQ(optionLabel.bounds(), QRectF(200, 150, 300, 40)) << "10 below the label";
    for (SKTText *made : {&option, &optionLabel}) {
        EXPECT_EQ(made->contents().string(), QString("New Multiple Choice Option"));
        EXPECT_EQ(std::tuple(made->formTag(), made->formOptionTag(), made->groupNumber()), std::tuple(1, 5, 1));
    }
    EXPECT_EQ(optionLabel.formType(), QString("textLabel"));
    EXPECT_EQ(optionLabel.fontFamily(), QString("Anton")) << "the selected label's font";
    EXPECT_EQ(optionLabel.textHexColorString(), QString("123456"));

    // The fake's cell was left empty, so no section takes part here and the width comes from the
    // label alone.
    gResponsiveLayoutMode = true;
    groupLabel->setBounds({200, 100, 250, 40});
    // The button's kind follows the argument, not the group: a checkbox is added to a radio group.
    // It lands at 150 again, as the option already there is not taken into account.
    forms.addNewOption(*groupLabel, FormBuilder::Choice::Checkbox, 6);
    EXPECT_EQ(added().last()->bounds(), QRectF(200, 150, 250, 40)) << "responsive: the selected label's width";
    EXPECT_EQ(added()[added().size() - 2]->formType(), QString("checkbox"));
    EXPECT_EQ(added().last()->contents().string(), QString("New Checkbox Option"));
}

TEST_F(FormBuilderTest, OneFieldAtATimeIsTheReplyToFieldAndFieldsBecomeMandatoryOrOptional)
{
    FormBuilder forms(canvas);
    forms.addEmailTextField({0, 0});
    forms.addEmailTextField({0, 100});
    // Each e-mail group adds a label and then its field, so the fields are at 1 and 3.
    SKTText *first = added()[1];
    SKTText *second = added()[3];
    auto picture = std::make_shared<SKTImage>();
    canvas.page.insertGraphic(picture, 0);

    forms.markAsReplyTo({first});
    EXPECT_EQ(first->markAsReplyToEmailFlag(), 1);
    // The picture stands first in the selection to show that it is passed over and the text after
    // it still marked.
    forms.markAsReplyTo({picture.get(), second});
    EXPECT_EQ(first->markAsReplyToEmailFlag(), 0) << "a second reply-to field clears the first";
    EXPECT_EQ(second->markAsReplyToEmailFlag(), 1);

    forms.setFormRequired({first, second, picture.get()}, true);
    EXPECT_EQ(first->formRequiredFlag(), 1);
    EXPECT_EQ(second->formRequiredFlag(), 1);
    EXPECT_EQ(picture->formRequiredFlag(), 0) << "only texts";
    // Only the elements in the list change, so the first field stays required.
    forms.setFormRequired({second}, false);
    EXPECT_EQ(second->formRequiredFlag(), 0);
    EXPECT_EQ(first->formRequiredFlag(), 1);
}

} // namespace
