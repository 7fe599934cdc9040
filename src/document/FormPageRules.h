#pragma once

#include "TextRules.h"

#include "model/records/myTextView.h"

#include <QLatin1String>
#include <QString>

class FlattenedRule;
class SKTDocument;
struct FormSettings;

// What a form page (one published as a script that mails its responses)
// holds beyond an ordinary page: the mailer's settings as markers in the
// head, and text rules whose form type makes them form fields, made by the
// document's form builders.
class FormPageRules {
public:
    FormPageRules() = delete;

    // "<!--Calvent Custom Header Code:%d-->", the form's own header code.
    static constexpr QLatin1String HeaderCodePrefix{"<!--Calvent Custom Header Code:"};
    // What an e-mail address field shows until the page is published.
    static constexpr QLatin1String SampleEmailAddress{"name@example.com"};
    // What a paragraph field shows until the page is published.
    static constexpr QLatin1String ParagraphPlaceholder{"Paragraph Placeholder"};

    // Reads the mailer's settings from the head. The four messages change
    // only when both their markers stand in order. A password found in an
    // old page goes into the SecretStore under the mail server and user
    // read here, unless a password is stored for that account already (the
    // user is told once); the settings never hold it.
    static void readFormSettings(const QString &head, FormSettings &settings);

    // The record of a form field (radio button, check box, submit button,
    // text area, text field), or none when the rule's form type is none of
    // them.
    static myTextViewPointer generateAFormField(const FlattenedRule &rule, const TextRules::Context &context,
                                                const SKTDocument &document);
    // Whether the rule is the short one of a radio button or check box,
    // which names its place and form but not its box.
    static bool isOptionButtonRule(const FlattenedRule &rule);

    // What a text field shows until the page is published: the bot check's
    // answer, the sample address of an e-mail address field, else the
    // placeholder text.
    static QString textFieldPlaceholder(int formOptionTag);

    // After the page is read: option labels link their buttons, and empty
    // messages take their defaults.
    static void finishFormPage(SKTDocument &document);
};
