#pragma once

#include "CodegenTestSupport.h"
#include "support/GeneratedPages.h"

#include <QList>

#include <memory>

namespace codegen_test {

// A form field or label of a form page, 300 x 30 at the height y.
inline std::shared_ptr<SKTText> formField(const char *formType, int formTag, int optionTag, const QString &text, int y)
{
    return textElement({{QStringLiteral("formType"), QString::fromLatin1(formType)},
                        {QStringLiteral("formTag"), QString::number(formTag)},
                        {QStringLiteral("formOptionTag"), QString::number(optionTag)},
                        {QStringLiteral("textString"), text},
                        {QStringLiteral("bounds"), QStringLiteral("{{10, %1}, {300, 30}}").arg(y)}});
}

// The page "index" saved as "index.php" with a contact form, top to bottom:
// a required name, a required e-mail address that is the reply-to address, a
// check-box group of two extras, a message and the submit button. The
// owner's settings send with PHP's mail().
inline void makeContactForm(SKTDocument &page, bool withSubmitButton = true)
{
    makePlainPage(page);
    page.location().pageFileExtension = QStringLiteral("php");
    page.pageSettings().pageOfficialName = QStringLiteral("Contact");
    FormSettings &form = page.formSettings();
    form.siteFeedbackEmail = QStringLiteral("owner@example.com");
    form.formSentResponse = QStringLiteral("Thank you for writing.");
    form.formRequiredResponse = QStringLiteral("Please fill in every field.");
    form.formEmailVerificationMsg = QStringLiteral("That address looks wrong.");
    form.formBotCheckerResponse = QStringLiteral("Wrong sum.");

    auto name = formField("text", 1, -99, QString(), 30);
    name->setFormRequiredFlag(1);
    auto email = formField("text", 2, -11, QString(), 90);
    email->setFormRequiredFlag(1);
    email->setMarkAsReplyToEmailFlag(1);
    const QList<std::shared_ptr<SKTText>> topToBottom = {
        formField("textLabel", 1, -99, QStringLiteral("Name"), 0),
        name,
        formField("textLabel", 2, -99, QStringLiteral("E-mail"), 60),
        email,
        formField("textLabel", 3, -99, QStringLiteral("Extras"), 120),
        formField("checkbox", 3, 1, QString(), 150),
        formField("textLabel", 3, 1, QStringLiteral("Sails"), 150),
        formField("checkbox", 3, 2, QString(), 180),
        formField("textLabel", 3, 2, QStringLiteral("Oars"), 180),
        formField("textLabel", 4, -99, QStringLiteral("Message"), 210),
        formField("textarea", 4, -99, QString(), 240),
        formField("submit", 5, -99, QStringLiteral("Send"), 300),
    };
    for (const std::shared_ptr<SKTText> &field : topToBottom)
        if (withSubmitButton || field->formType() != "submit")
            page.insertGraphic(field, 0);
}

// The page's design form, generated once.
inline QString generateOnce(SKTDocument &page)
{
    PageGenerator generator;
    return generatePage(generator, page, page.location().pageName);
}

} // namespace codegen_test
