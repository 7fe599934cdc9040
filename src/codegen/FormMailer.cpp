/*
 * Generates the code of a form page: a PHP block that captures, checks and mails the fields, a
 * validation script for the browser, and markers that hold the form's settings. generateFormCode
 * walks the run's fields once for the checks, gathers capture lines and message text from the
 * run's blocks or entries, then fills the templates. SMTP is used when server and user name are
 * both set, else mail(), and that choice also decides how the message text is quoted. A setting
 * may be written several times, each time escaped for its place.
 */
#include "FormMailer.h"

#include "FormMailerTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "codegen/core/PageGenerationRun.h"
#include "platform/PhpLiteral.h"
#include "document/FormFieldRecords.h"
#include "document/FormMailPassword.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/PageMarkers.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/HtmlEscape.h"

#include <QRegularExpression>

#include <algorithm>
#include <variant>

namespace M = FormMailerTemplates;
using Form = FormFieldRecords;

namespace {

constexpr int replyToFlag = 1;
constexpr int requiredFlag = 1;
constexpr int pageOrderOption = 1;
constexpr int grabIPOn = 1;
constexpr QStringView removedFromMessages = u"{})(;><";

// The page name inside a single-quoted string of the validation script.
QString scriptLiteral(const QString &text)
{
    // Backslashes are doubled first, otherwise the ones added for apostrophes would be doubled too
    // and the apostrophe would end the string. The less-than sign becomes \x3C, so the name cannot
    // close the script element.
    QString literal = text;
    literal.replace(u'\\', QStringLiteral("\\\\"));
    literal.replace(u'\'', QStringLiteral("\\'"));
    literal.replace(u'<', QStringLiteral("\\x3C"));
    return literal;
}

// What the walk over the page's fields gathers for the checks.
struct FieldChecks {
    QString requiredScript = M::requiredStart;
    QString emailScript = M::emailStart;
    QString botScript = M::botStart;
    QStringList missingTests;
    QStringList badEmailTests;
    std::optional<int> replyToTag;
};

FieldChecks walkFields(const PageGenerationRun &run)
{
    FieldChecks checks;
    const QString page = scriptLiteral(run.pageName);
    for (const TextEntry &entry : run.textViewArray) {
        std::visit(
            [&](const auto *field) {
                const int tag = field->formTag();
                const int option = field->formOptionTag();
                // With several email fields marked for reply, the last one in textViewArray wins.
                if (option == Form::EmailOptionTag && field->markAsReplyToEmailFlag() == replyToFlag)
                    checks.replyToTag = tag;
                if (field->formRequiredFlag() == requiredFlag) {
                    CodeFormat::appendFormat(checks.requiredScript, M::requiredCheck, {page, tag});
                    // The script check is the same for each required field, but the PHP test has a
                    // variant of its own for checkboxes.
                    const bool choices = field->formType() == Form::CheckboxType;
                    checks.missingTests << CodeFormat::format(choices ? M::missingChoicesTest : M::missingTest, {tag});
                }
                // Runs whether or not the field is required, so a required email field is listed
                // in both missingTests and badEmailTests.
                if (option == Form::EmailOptionTag) {
                    CodeFormat::appendFormat(checks.emailScript, M::emailCheck, {page, tag});
                    checks.badEmailTests << CodeFormat::format(M::badEmailTest, {tag});
                }
                if (option == Form::BotCheckerOptionTag && field->formType() == Form::TextFieldType)
                    CodeFormat::appendFormat(checks.botScript, M::botCheck, {page, tag});
            },
            entry);
    }
    return checks;
}

// With no tests the join would leave an empty condition in the PHP block, so M::noField takes its
// place.
QString anyOf(const QStringList &tests) { return tests.isEmpty() ? M::noField : tests.join(M::either); }

// A field reference of the single-quoted mail text ("'.$form3.'") as the
// double-quoted SMTP body needs it ("$form3").
QString withPlainReferences(const QString &message)
{
    static const QRegularExpression quotedReference(QStringLiteral("'\\.(\\$form\\d+)\\.'"));
    QString plain = message;
    return plain.replace(quotedReference, QStringLiteral("\\1"));
}

// A plain field reference ("$form4", as a password field gives it) as the
// single-quoted mail() text needs it ("'.$form4.'"). Labels carry no "$".
QString withQuotedReferences(const QString &message)
{
    // The lookbehind skips a reference that is already quoted, so mixed text is converted without
    // doubling: '.$form3.' stays and $form4 becomes '.$form4.'.
    static const QRegularExpression plainReference(QStringLiteral("(?<!'\\.)(\\$form\\d+)(?!\\.')"));
    QString quoted = message;
    return quoted.replace(plainReference, QStringLiteral("'.\\1.'"));
}

struct FieldParts {
    QString captureLines;
    QString message;
};

// Responsive pages hold one message text per block, which is requoted for the chosen mailer at the
// end. Other pages hold both quotings in each entry, so the right one is picked.
FieldParts collectFieldParts(const PageGenerationRun &run, bool smtp)
{
    FieldParts parts;
    if (gResponsiveLayoutMode) {
        for (const CodeWidgetHelper &block : run.topLevelBlocks) {
            parts.captureLines += block.formResponseBody;
            parts.message += block.formMessageBody;
        }
        parts.message = smtp ? withPlainReferences(parts.message) : withQuotedReferences(parts.message);
        return parts;
    }
    parts.captureLines = run.captureLines;
    QList<FormSortHelper> entries = run.formEntries;
    // Sorts a copy by rising formYPosition, leaving the run as it is; the stable sort keeps fields
    // of equal position in entry order. With positions 40, 10, 40 the second entry comes first and
    // the other two keep their order.
    if (run.document.formSettings().formOrderLayoutOption != pageOrderOption)
        std::stable_sort(entries.begin(), entries.end(), [](const FormSortHelper &a, const FormSortHelper &b) {
            return a.formYPosition < b.formYPosition;
        });
    for (const FormSortHelper &entry : std::as_const(entries))
        parts.message += smtp ? entry.formMessageBody : entry.formMessageBody_quote;
    return parts;
}

// A header text that is not plain ASCII goes as a UTF-8 encoded word, which
// both mailers pass on as it stands.
QString mailHeaderText(const QString &text)
{
    // Control characters count as not plain too, so a stray line break ends up inside the Base64.
    // Café becomes =?UTF-8?B?Q2Fmw6k=?=, while empty text passes unchanged.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (plain)
        return text;
    return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(text.toUtf8().toBase64()) + QStringLiteral("?=");
}

// A header value inside a double-quoted PHP string.
QString headerLiteral(const QString &value) { return PhpLiteral::doubleQuoted(PhpLiteral::headerValue(value)); }

// Stored back and cleaned again by every run, so cleaning twice changes
// nothing: an apostrophe escaped already stays as it is.
QString submitValueCleaned(const QString &value)
{
    static const QRegularExpression unescapedApostrophe(QStringLiteral("(?<!\\\\)'"));
    QString cleaned = value;
    cleaned.replace(unescapedApostrophe, QStringLiteral("\\'"));
    for (const QChar removed : removedFromMessages)
        cleaned.remove(removed);
    cleaned.remove(u'"');
    return cleaned;
}

QString commentMarker(const QString &value) { return PageMarkers::encodeCommentValue(value); }

bool usesSmtp(const FormSettings &settings)
{
    return !settings.formEmailServer.isEmpty() && !settings.formEmailUsername.isEmpty();
}

// Without a reply-to field both the reply line and the reply part of the header stay empty; an
// empty copy address drops the copy part.
QString headerBlock(const FormSettings &settings, std::optional<int> replyToTag)
{
    const QString replyLine = replyToTag ? CodeFormat::format(M::replyToLine, {*replyToTag, *replyToTag}) : QString();
    const QString copyPart = settings.siteCCFeedbackEmail.isEmpty()
                                 ? QString()
                                 : CodeFormat::format(M::copyPart, {headerLiteral(settings.siteCCFeedbackEmail)});
    const QString headerLine = CodeFormat::format(
        M::headerLine, {headerLiteral(settings.siteFeedbackEmail), copyPart, replyToTag ? M::replyPart : QString()});
    return CodeFormat::format(M::headerBlock, {replyLine, headerLine});
}

// The message is inserted as it stands, because its $form references must stay live for PHP; the
// settings and the subject are plain data and are escaped for a PHP string.
QString smtpMailer(const FormSettings &settings, const QString &subject, const QString &message, bool replyTo)
{
    const QString feedback = headerLiteral(settings.siteFeedbackEmail);
    return CodeFormat::format(
        M::smtpMailer,
        {feedback, feedback, headerLiteral(settings.siteCCFeedbackEmail), PhpLiteral::doubleQuoted(subject), message,
         PhpLiteral::doubleQuoted(settings.formEmailServer), PhpLiteral::doubleQuoted(settings.formEmailUsername),
         replyTo ? M::smtpReplyPart : QString()});
}

QString phpMailer(const FormSettings &settings, const QString &subject, const QString &message)
{
    return CodeFormat::format(M::phpMailer,
                              {PhpLiteral::singleQuoted(PhpLiteral::headerValue(settings.siteFeedbackEmail)),
                               PhpLiteral::singleQuoted(subject), message});
}

// What the visitor gets once the mail has gone: the sent message, or the
// redirect.
QString afterSending(const FormSettings &settings)
{
    if (settings.formRedirectURL.isEmpty())
        return CodeFormat::format(M::sentAlert, {PhpLiteral::singleQuoted(settings.formSentResponse)});
    // Two layers of escaping, innermost first: the URL becomes an HTML attribute value, then that
    // text goes into a PHP string, which PHP undoes before the markup reaches the browser.
    QString attribute = HtmlEscape::escapeAttribute(settings.formRedirectURL);
    attribute.replace(u'\'', QStringLiteral("&#39;"));
    return CodeFormat::format(M::redirect, {PhpLiteral::doubleQuoted(attribute)});
}

} // namespace

QString FormMailer::cleanedMessage(const QString &message)
{
    QString cleaned = HtmlEscape::replaceSpecialCharacters(message);
    // The backslash step has to precede the steps that add backslashes. Line breaks, U+2028 and
    // U+2029 become escapes because raw ones can end a JavaScript string. From here on, It's (now)
    // due becomes It\'s now due.
    cleaned.replace(u'\\', QStringLiteral("\\\\"));
    cleaned.replace(u'\'', QStringLiteral("\\'"));
    for (const QChar removed : removedFromMessages)
        cleaned.remove(removed);
    cleaned.replace(u'\r', QStringLiteral("\\r"));
    cleaned.replace(u'\n', QStringLiteral("\\n"));
    cleaned.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    cleaned.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return cleaned;
}

QString FormMailer::passwordLine(const SKTDocument &document)
{
    if (!document.isFormPage() || !usesSmtp(document.formSettings()))
        return {};
    return FormMailPassword::placeholderLine + u'\n';
}

void FormMailer::prepare(SKTDocument &document)
{
    if (!document.isFormPage())
        return;
    FormSettings &settings = document.formSettings();
    settings.formSubmitButtonValue = submitValueCleaned(settings.formSubmitButtonValue);
}

QString FormMailer::generateFormCode(PageGenerationRun &run)
{
    if (!run.document.isFormPage())
        return {};
    // The cleaned text the preparation stored; cleaned here too, so a page
    // not prepared writes the same.
    FormSettings settings = run.document.formSettings();
    // settings is a copy, so the document is not changed. A button text carried by the run takes
    // precedence over the stored one.
    settings.formSubmitButtonValue = submitValueCleaned(run.submitButtonValue.value_or(settings.formSubmitButtonValue));
    const bool smtp = usesSmtp(settings);
    const FieldChecks checks = walkFields(run);

    FieldParts parts = collectFieldParts(run, smtp);
    // The templates wrap what was gathered so far, so this has to follow collectFieldParts and
    // come before the mailer is built.
    if (settings.grabIPFlag == grabIPOn) {
        parts.message = CodeFormat::format(smtp ? M::smtpIPLine : M::mailIPLine, {parts.message});
        parts.captureLines = CodeFormat::format(M::ipCapture, {parts.captureLines});
    }
    // The apostrophe has to go before mailHeaderText, which may turn the subject into Base64 where
    // it could no longer be found. The mailer that takes the subject escapes it for PHP.
    QString title = PhpLiteral::headerValue(run.document.pageSettings().pageOfficialName);
    title.remove(u'\'');
    const QString subject = mailHeaderText(CodeFormat::format(M::subject, {title}));
    const QString mailer = smtp ? smtpMailer(settings, subject, parts.message, checks.replyToTag.has_value())
                                : phpMailer(settings, subject, parts.message);

    // Each anyOf condition comes with the message for its failure: missing fields with
    // formRequiredResponse, malformed addresses with formEmailVerificationMsg.
    const QString phpBlock = CodeFormat::format(
        M::phpBlock,
        {M::questionCode, M::fieldFunctions, PhpLiteral::singleQuoted(M::failureMessage), parts.captureLines, headerBlock(settings, checks.replyToTag),
         anyOf(checks.missingTests), PhpLiteral::singleQuoted(settings.formRequiredResponse),
         anyOf(checks.badEmailTests), PhpLiteral::singleQuoted(settings.formEmailVerificationMsg), mailer,
         afterSending(settings), PhpLiteral::singleQuoted(M::failureMessage)});
    // The required, email and bot messages appear twice: cleaned for the script's own use, and
    // encoded in markers that keep the characters cleaning removes.
    const QString script = CodeFormat::format(
        M::validationScript,
        {M::validateEmailFunction, commentMarker(settings.formRedirectURL), commentMarker(settings.formSubmitButtonValue),
         commentMarker(settings.formEmailVerificationMsg), commentMarker(settings.formBotCheckerResponse), checks.requiredScript,
         checks.emailScript, checks.botScript, cleanedMessage(settings.formRequiredResponse),
         commentMarker(settings.formRequiredResponse), cleanedMessage(settings.formEmailVerificationMsg),
         cleanedMessage(settings.formBotCheckerResponse), commentMarker(settings.formSentResponse)});
    // Written only for SMTP, so a page that uses mail() gets no markers for server and user name.
    const QString smtpMarkers =
        smtp ? CodeFormat::format(M::smtpMarkers,
                                  {commentMarker(settings.formEmailServer), commentMarker(settings.formEmailUsername), QString()})
             : QString();
    const QString markers =
        CodeFormat::format(M::markersBlock, {smtpMarkers, settings.grabIPFlag, settings.formOrderLayoutOption,
                                             commentMarker(settings.siteFeedbackEmail), commentMarker(settings.siteCCFeedbackEmail)});
    return CodeFormat::format(M::formCode, {phpBlock, script, markers});
}
