/*
 * Checks how FormPairing finds the partners of form texts on a page from their form and option
 * tags alone. One page holds a radio question, a labelled text field and a lone checkbox, and the
 * lookups run against it.
 */
#include "document/FormPairing.h"
#include "document/SKTDocument.h"

#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<SKTText> formText(const char *formType, int formTag, int optionTag)
{
    auto text = std::make_shared<SKTText>();
    text->setFormType(QString::fromLatin1(formType));
    text->setFormTag(formTag);
    text->setFormOptionTag(optionTag);
    return text;
}

TEST(FormPairing, OptionsLabelsAndQuestionsAreFoundFromTheirNumbers)
{
    SKTDocument page;
    auto question = formText("textLabel", 1, -99);
    auto option = formText("radio", 1, 1);
    auto optionLabel = formText("textLabel", 1, 1);
    auto secondQuestion = formText("textLabel", 1, -99);
    auto fieldLabel = formText("textLabel", 2, -99);
    auto field = formText("text", 2, -99);
    auto box = formText("checkbox", 3, 1);
    // Carries the same numbers as the option and lies in front of it, so a search that took any
    // element would find it first.
    auto shape = std::make_shared<SKTRectangle>();
    shape->setFormTag(1);
    shape->setFormOptionTag(1);
    // Front-most first.
    page.insertGraphics({shape, question, option, optionLabel, secondQuestion, fieldLabel, field, box},
                        {0, 1, 2, 3, 4, 5, 6, 7});
    const FormPairing form(page);

    EXPECT_EQ(form.findMatchingOption(*optionLabel), option.get()) << "only texts pair, the shape does not";
    EXPECT_EQ(form.findMatchingOption(*option), optionLabel.get());
    // A text is never its own partner: the other question with 1 and -99 is found.
    EXPECT_EQ(form.findMatchingOption(*question), secondQuestion.get());
    EXPECT_EQ(form.findMatchingOption(*box), nullptr);

    EXPECT_EQ(form.grabRadioLabel(*option), question.get()) << "the first question in the page's order";
    EXPECT_EQ(form.grabRadioLabel(*box), nullptr);

    EXPECT_TRUE(form.IsThisMultipleChoiceLabel(*question));
    EXPECT_TRUE(form.IsThisMultipleChoiceLabel(*box));
    // Form tag 2 holds a text field and no radio button or checkbox.
    EXPECT_FALSE(form.IsThisMultipleChoiceLabel(*fieldLabel));

    // The search covers the page's elements only, so even a radio button finds nothing on an empty
    // page.
    SKTDocument empty;
    EXPECT_EQ(FormPairing(empty).findMatchingOption(*option), nullptr);
    EXPECT_FALSE(FormPairing(empty).IsThisMultipleChoiceLabel(*option));
}

} // namespace
