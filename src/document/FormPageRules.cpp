/*
 * Turns the saved text of a form page back into field records and form settings. A field's rule is
 * first read into a scratch record; its form type then picks the document's builder, and copy
 * helpers carry over the share that kind keeps. Settings come from marked texts in the page's
 * head, except that a mail password found there goes to the secret store and not into the
 * settings. finishFormPage belongs after both steps, since it links labels with buttons that must
 * already exist and fills only the messages that are still empty.
 */
#include "FormPageRules.h"

#include "DeclarationRows.h"
#include "FlattenedRule.h"
#include "FormFieldRecords.h"
#include "SKTDocument.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/kinds/SKTText.h"
#include "platform/DialogService.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QSet>

namespace {

using Kind = RuleValue::Kind;
using M = myTextView;

// Markers whose value is the text between the first start marker and the
// first end marker after it.
struct OwnMarker {
    QLatin1String start;
    QLatin1String end;
};
// These texts have to match what saved pages hold: with a changed marker, the setting is no longer
// found in them. In several pairs the start marker is also the beginning of the end marker, which
// ownSearch has to allow for.
constexpr OwnMarker kRedirect{QLatin1String("FORMREDIRECTURL"), QLatin1String("FORMREDIRECTURLEND")};
constexpr OwnMarker kFeedbackEmail{QLatin1String("FORMRESPONSEEMAILSTART=="), QLatin1String("==FORMRESPONSEEMAILEND")};
constexpr OwnMarker kCCFeedbackEmail{QLatin1String("//FORMRESPONSEEMAILCCSTART=="),
                                     QLatin1String("==FORMRESPONSEEMAILCCEND")};
constexpr OwnMarker kSubmit{QLatin1String("FORMSUBMIT"), QLatin1String("FORMSUBMITEND")};
constexpr OwnMarker kSentMessage{QLatin1String("FORMRESPONSEMSG"), QLatin1String("FORMRESPONSEMSGEND")};
constexpr OwnMarker kVerificationMessage{QLatin1String("FORMEMAILVERIFICATION"),
                                         QLatin1String("FORMEMAILVERIFICATIONEND")};
constexpr OwnMarker kBotCheckerMessage{QLatin1String("FORMBOTCHECKERMSG"), QLatin1String("FORMBOTCHECKERMSGEND")};
constexpr OwnMarker kRequiredMessage{QLatin1String("FORMMISSINGMSG"), QLatin1String("FORMMISSINGMSGEND")};
// Markers read like every page marker (an empty text when missing).
constexpr OwnMarker kEmailServer{QLatin1String("//====SMTP_EMAIL_SERVER_START=="),
                                 QLatin1String("==SMTP_EMAIL_SERVER_END")};
constexpr OwnMarker kEmailUsername{QLatin1String("//====SMTP_EMAIL_USERNAME_START=="),
                                   QLatin1String("==SMTP_EMAIL_USERNAME_END")};
constexpr OwnMarker kEmailPassword{QLatin1String("//====SMTP_EMAIL_PASSWORD_START=="),
                                   QLatin1String("==SMTP_EMAIL_PASSWORD_END")};
constexpr OwnMarker kResponseIP{QLatin1String("FORMRESPONSEIPSTART=="), QLatin1String("==FORMRESPONSEIPEND")};
constexpr OwnMarker kDisplayOption{QLatin1String("FORMDISPLAYOPTIONSTART=="), QLatin1String("==FORMDISPLAYOPTIONEND")};

// Stands in only when the page has no submit marker at all, unlike the four messages below, which
// finishFormPage also puts in place of an empty text.
const QString kDefaultSubmitValue = QStringLiteral("Submit");
const QString kDefaultSentResponse = QStringLiteral("Thank you for submitting this form.");
const QString kDefaultRequiredResponse = QStringLiteral("Missing required form fields, please complete and submit again.");
const QString kDefaultVerificationMessage =
    QStringLiteral("Email address entered is invalid, please check and submit again.");
const QString kDefaultBotCheckerResponse = QStringLiteral("Bot checker answer incorrect, please try again.");

const QString kTextFieldPlaceholder = QStringLiteral("Text Field Placeholder");
// The answer of the bot check's question, "1+2=".
const QString kBotCheckAnswer = QStringLiteral("3");
constexpr QLatin1String kCentred{"center"};
// The size of a submit button whose rule yields a width or height of 0. It is smaller than the 120
// by 45 that FormFieldRecords gives a new button.
constexpr int kDefaultSubmitWidth = 70;
constexpr int kDefaultSubmitHeight = 25;
constexpr FlattenedRule::Name kBackgroundColor{u"background-color"};
constexpr FlattenedRule::Name kFontFamily{u"font-family"};

std::optional<QString> ownSearch(const QString &head, const OwnMarker &marker)
{
    const qsizetype start = PageMarkers::indexOf(head, QString(marker.start));
    const qsizetype end = PageMarkers::indexOf(head, QString(marker.end));
    // Also catches an end marker found in place of its start. With only FORMSUBMITEND at 40, both
    // searches give 40, and 40 is less than 40 + 10, so there is no value. A negative end fails
    // the same test.
    if (start < 0 || end < start + marker.start.size())
        return std::nullopt;
    // With FORMSUBMIT at 20 and its end marker at 34, the value is the 4 characters from 30.
    // Markers with nothing between them give an empty text, which callers can tell from a missing
    // marker.
    const qsizetype from = start + marker.start.size();
    return PageMarkers::decodeCommentValue(head.sliced(from, end - from));
}

QString middleString(const QString &head, const OwnMarker &marker)
{
    return PageMarkers::decodeCommentValue(DataCentre::grabMiddleString(marker.start, marker.end, head));
}

// 1 moves the field with nothing: it is locked.
void setLockedWhenOne(M &record, const RuleValue &value) { record.setMoveLock(value.integer == 1); }

void setBorderLine(M &record, const RuleValue &value) { record.textView().setBorderLine(value.text); }

// What a form field's rule says before its kind is known; each kind takes
// its share into the record its builder made.
const std::vector<RuleDeclaration<M>> &fieldDeclarations()
{
    // Built on the first call and shared by all later ones. The formType row gives no fallback
    // text, so a rule without it leaves the kind open and generateAFormField makes no field from
    // it.
    static const std::vector<RuleDeclaration<M>> rows = DeclarationRows::joined<M>({
        DeclarationRows::sectionMembership<M>(),
        DeclarationRows::boxModel<M>("%"),
        {
            // The writer says "fixed" for a field fixed to the window.
            {u"position", Kind::Text, "absolute", DeclarationRows::setScrollFlag<M>},
            {u"z-index", Kind::Int, "", set<&M::setTag>},
            {u"font-size", Kind::Int, "0", set<&M::setFontSize>},
            {u"color", Kind::Text, "000000", set<&M::setTextColorString>},
            {u"hoverColor", Kind::Text, "", set<&M::setHoverColorString>},
            {u"hoverTextColor", Kind::Text, "", set<&M::setHoverTextColorString>},
            {u"fixed", Kind::TruncatedFloat, "0", setLockedWhenOne},
            {u"formType", Kind::Text, nullptr, set<&M::setFormType>},
            {u"formTag", Kind::Int, "-99", set<&M::setFormTag>},
            {u"formOptionTag", Kind::Int, "-99", set<&M::setFormOptionTag>},
            {u"formRequiredFlag", Kind::Int, "0", set<&M::setFormRequiredFlag>},
            {u"groupNumber", Kind::TruncatedFloat, "-99", set<&M::setGroupNumber>},
            {u"responsiveResizeFlag", Kind::Int, "0", set<&M::setResponsiveResizeFlag>},
            {u"responsiveAlignmentFlag", Kind::Int, "0", set<&M::setResponsiveAlignment>},
            {u"markAsReplyFlag", Kind::Int, "0", set<&M::setMarkAsReplyToEmailFlag>},
            {u"lineSpacingMultiple", Kind::Float, "0", set<&M::setLineSpacing>},
        },
    });
    return rows;
}

// The border of submit buttons, text areas and text fields, as written.
const std::vector<RuleDeclaration<M>> &borderDeclarations()
{
    // Kept apart from the field rows because these go straight into the finished field, not
    // through the scratch record. Check boxes and radio buttons never read them and so keep their
    // builder's border.
    static const std::vector<RuleDeclaration<M>> rows = {
        {u"border-style", Kind::Text, "none", setBorderLine},
        {u"border-width", Kind::Int, "0", checked<&M::setBorderWidth, StyleValues::borderWidth>},
        {u"border-color", Kind::Text, "000000", set<&M::setBorderHexColorString>},
        {u"border-radius", Kind::TruncatedFloat, "0", set<&M::setCornerRadius>},
    };
    return rows;
}

// Turns one entry of the box model list into a copy: a getter named width with the setter name
// Width becomes to.setWidth(from.width()). It works only where the two records are called from and
// to; the type and the initial value are not used.
#define COPY_RECORD_FIELD(type, getter, Setter, initial) to.set##Setter(from.getter());

void copyPlacement(const M &from, M &to)
{
    // The tag copied below is the number the rule gave as z-index.
    to.setScrollFlag(from.scrollFlag());
    to.setTag(from.tag());
    to.setGroupNumber(from.groupNumber());
    to.setSectionColumnSpot(from.sectionColumnSpot());
    to.setSectionRowSpot(from.sectionRowSpot());
    to.setSectionNumber(from.sectionNumber());
    to.setResponsiveResizeFlag(from.responsiveResizeFlag());
    to.setResponsiveAlignment(from.responsiveAlignment());
}

// Copies whatever the list names, so an entry added to the list is carried over without a change
// here.
void copyBoxModel(const M &from, M &to) { QUIB_BOX_MODEL_FIELDS(COPY_RECORD_FIELD) }

// Every save writes it; a page without it keeps the new field's spacing.
void copyLineSpacing(const M &from, M &to)
{
    if (from.lineSpacing() > 0)
        to.setLineSpacing(from.lineSpacing());
}

void copyFontAndColour(const M &from, M &to)
{
    // The family name has to be on the scratch record by now; generateAFormField sets it
    // separately, after the rows are read. The colour goes into the view as a colour and into the
    // record as text, and the two must stay in step.
    to.textView().setFontName(from.familyName());
    to.textView().setFontSize(from.fontSize());
    to.textView().setTextColor(DataCentre::colorWithHexString(from.textColorString()));
    to.setTextColorString(from.textColorString());
}

// The fill only when a component is exactly "background-color"; otherwise
// the builder's white stays.
void readBackground(const FlattenedRule &rule, M &field)
{
    if (!rule.hasComponent(kBackgroundColor))
        return;
    // A component without a value gives an empty text. The view's colour and both colour texts are
    // all set from this one string, so they cannot disagree.
    const QString hex = rule.value(kBackgroundColor).value_or(QStringView()).toString();
    field.textView().setBackgroundColor(DataCentre::colorWithHexString(hex));
    field.setColorString(hex);
    field.setBackgroundHexColorString(hex);
}

void readLockBackgroundAndBorder(const FlattenedRule &rule, const M &read, M &field)
{
    readBackground(rule, field);
    field.setMoveLock(read.moveLock());
    // Reads into the field itself, so what the rule says about the border replaces what the
    // builder set.
    RuleDeclaration<M>::readAll(rule, borderDeclarations(), field);
}

// Takes only the corner from the rule's box; width and height stay those of the builder. The
// corner is cut to whole numbers, so 12.7 becomes 12.
myTextViewPointer optionButton(const M &read, bool radio, const SKTDocument &document)
{
    const int left = int(read.frame().x());
    const int top = int(read.frame().y());
    myTextViewPointer field = radio ? document.createRadioButton(left, top) : document.createCheckbox(left, top);
    field->setTableNumber(SKTGraphic::NoMembership);
    field->setFormType(read.formType());
    field->setFormTag(read.formTag());
    // Together with the form tag, this is what later pairs the button with its label, so without
    // it the label would find no field.
    field->setFormOptionTag(read.formOptionTag());
    // Their rule names no family: the default, as a new button has.
    field->setFamilyName(read.familyName());
    copyPlacement(read, *field);
    return field;
}

// The one kind that takes hover colours and centred text from here. Its size is also settled
// separately, because a rule's box may come without one.
myTextViewPointer submitButton(const FlattenedRule &rule, const M &read, const SKTDocument &document)
{
    const QRectF box = read.frame();
    myTextViewPointer field = document.createSubmitButton(int(box.x()), int(box.y()));
    copyBoxModel(read, *field);
    copyLineSpacing(read, *field);
    field->setTableNumber(SKTGraphic::NoMembership);
    field->setFormTag(read.formTag());
    field->setFormOptionTag(read.formOptionTag());
    field->setTextAlignment(QString(kCentred));
    copyFontAndColour(read, *field);
    field->setHoverColorString(read.hoverColorString());
    field->setHoverTextColorString(read.hoverTextColorString());
    copyPlacement(read, *field);
    readBackground(rule, *field);
    // Keeps the corner the field has and sets only the size. Width and height fall back
    // independently: 0 by 40 becomes 70 by 40, and 200 by 0 becomes 200 by 25.
    field->setFrame(QRectF(field->frame().topLeft(),
                           QSizeF(box.width() == 0 ? kDefaultSubmitWidth : box.width(),
                                  box.height() == 0 ? kDefaultSubmitHeight : box.height())));
    field->setMoveLock(read.moveLock());
    RuleDeclaration<M>::readAll(rule, borderDeclarations(), *field);
    return field;
}

myTextViewPointer textArea(const FlattenedRule &rule, const M &read, const SKTDocument &document)
{
    const QRectF box = read.frame();
    myTextViewPointer field =
        document.createNewParagraph(int(box.x()), int(box.y()), int(box.width()), int(box.height()));
    copyBoxModel(read, *field);
    field->setTableNumber(SKTGraphic::NoMembership);
    // The text is a fixed placeholder and is not taken from the rule. The rule's option tag is not
    // carried over either, so the builder's stays.
    field->textView().setString(QString(FormPageRules::ParagraphPlaceholder));
    field->setFormTag(read.formTag());
    field->setFormRequiredFlag(read.formRequiredFlag());
    copyFontAndColour(read, *field);
    copyLineSpacing(read, *field);
    readLockBackgroundAndBorder(rule, read, *field);
    copyPlacement(read, *field);
    return field;
}

} // namespace

// Chooses by option tag: -22 gives the bot check's answer, -11 the sample address, and any other
// tag, such as -99 for a plain text field, the general placeholder.
QString FormPageRules::textFieldPlaceholder(int formOptionTag)
{
    if (formOptionTag == FormFieldRecords::BotCheckerOptionTag)
        return kBotCheckAnswer;
    if (formOptionTag == FormFieldRecords::EmailOptionTag)
        return QString(FormPageRules::SampleEmailAddress);
    return kTextFieldPlaceholder;
}

namespace {

myTextViewPointer textField(const FlattenedRule &rule, const M &read, const SKTDocument &document)
{
    const QRectF box = read.frame();
    myTextViewPointer field =
        document.createNewTextField(int(box.x()), int(box.y()), int(box.width()), int(box.height()));
    copyBoxModel(read, *field);
    // Of the four kinds, only the text field carries this flag over.
    field->setMarkAsReplyToEmailFlag(read.markAsReplyToEmailFlag());
    field->setTableNumber(SKTGraphic::NoMembership);
    field->setFormTag(read.formTag());
    field->setFormOptionTag(read.formOptionTag());
    // The tag kept on the line above also decides the text, so both must come from the same
    // scratch record.
    field->textView().setString(FormPageRules::textFieldPlaceholder(read.formOptionTag()));
    field->setFormRequiredFlag(read.formRequiredFlag());
    copyFontAndColour(read, *field);
    copyLineSpacing(read, *field);
    readLockBackgroundAndBorder(rule, read, *field);
    copyPlacement(read, *field);
    return field;
}

constexpr char kKeptStoredPassword[] = QT_TRANSLATE_NOOP(
    "FormPageRules", "The form page holds an old mail password for %1; the password stored for that account was kept.");
constexpr char kKeptStoredPasswordInfo[] =
    QT_TRANSLATE_NOOP("FormPageRules", "To use the page’s password, enter it again in the form settings.");

// An old page's password is stored only where its account has none: one the
// user stored since is kept, and the user is told so once per account in a
// run.
void keepOldPassword(const QString &account, const QString &password)
{
    SecretStore &secrets = SecretStore::current();
    const std::optional<QString> stored = secrets.readSecret(FormSettings::secretService, account);
    // Tests for a stored value, not for a filled one: an empty password that was stored counts as
    // present and is not overwritten. Once the old password is written, later reads of the same
    // page find it equal and end without a message.
    if (!stored) {
        secrets.writeSecret(FormSettings::secretService, account, password);
        return;
    }
    // Lives as long as the program runs and is shared by all pages, so two pages with the same
    // account cause one message.
    static QSet<QString> told;
    if (*stored == password || told.contains(account))
        return;
    // Noted before the alert runs, so that another read for this account while it is open would
    // not raise a second one.
    told.insert(account);
    DialogService::current().runAlert({QCoreApplication::translate("FormPageRules", kKeptStoredPassword).arg(account),
                                       QCoreApplication::translate("FormPageRules", kKeptStoredPasswordInfo),
                                       {},
                                       AlertRequest::Style::Informational});
}

void setDefault(QString &message, const QString &fallback)
{
    if (message.isEmpty())
        message = fallback;
}

} // namespace

// Overwrites the settings with what the head holds, apart from the four messages, which keep their
// earlier text when their marker is missing. It can also write to the secret store and show an
// alert, so it is more than a plain parse, including when FormMailPassword calls it.
void FormPageRules::readFormSettings(const QString &head, FormSettings &settings)
{
    settings.formRedirectURL = ownSearch(head, kRedirect).value_or(QString());
    settings.formEmailServer = middleString(head, kEmailServer);
    settings.formEmailUsername = middleString(head, kEmailUsername);
    // Old pages kept the mailer's password in the page file.
    const QString password = middleString(head, kEmailPassword);
    // Server and user name must be set before this point, because the account is made from them;
    // asked for earlier, it would file the password under the wrong name.
    if (!password.isEmpty())
        keepOldPassword(settings.secretAccount(), password);
    settings.grabIPFlag = TextForms::intValue(middleString(head, kResponseIP));
    settings.formOrderLayoutOption = TextForms::intValue(middleString(head, kDisplayOption));
    settings.siteFeedbackEmail = ownSearch(head, kFeedbackEmail).value_or(QString());
    settings.siteCCFeedbackEmail = ownSearch(head, kCCFeedbackEmail).value_or(QString());
    // An empty text between the markers stays empty; only missing markers give the default.
    settings.formSubmitButtonValue = ownSearch(head, kSubmit).value_or(kDefaultSubmitValue);
    // Pairs each marker with the address of its message, so the loop writes straight into the
    // settings.
    for (const auto &[marker, message] : {std::pair{kSentMessage, &settings.formSentResponse},
                                          std::pair{kVerificationMessage, &settings.formEmailVerificationMsg},
                                          std::pair{kBotCheckerMessage, &settings.formBotCheckerResponse},
                                          std::pair{kRequiredMessage, &settings.formRequiredResponse}}) {
        if (std::optional<QString> value = ownSearch(head, marker))
            *message = *value;
    }
}

myTextViewPointer FormPageRules::generateAFormField(const FlattenedRule &rule, const TextRules::Context &context,
                                                    const SKTDocument &document)
{
    // A scratch record that only serves as the source of the copies below. The kind is not known
    // until the rule is read, and each builder makes its own record.
    M read;
    RuleDeclaration<M>::readAll(rule, fieldDeclarations(), read);
    // Set after the rows, so this frame replaces any they may have left. The helpers below take
    // the position from it and, except for option buttons, the size.
    read.setFrame(TextRules::readBox(rule, context).frame);
    const std::optional<QStringView> written = rule.value(kFontFamily);
    const QString family = written ? written->toString() : QString(SKTText::DefaultFontFamily);
    // The default family is noted as well, as a field without a written family still uses it.
    TextRules::noteFamily(family, context);
    read.setFamilyName(family);

    const QString formType = read.formType().value_or(QString());
    if (formType == FormFieldRecords::RadioType || formType == FormFieldRecords::CheckboxType)
        return optionButton(read, formType == FormFieldRecords::RadioType, document);
    if (formType == FormFieldRecords::SubmitType)
        return submitButton(rule, read, document);
    if (formType == FormFieldRecords::ParagraphType)
        return textArea(rule, read, document);
    if (formType == FormFieldRecords::TextFieldType)
        return textField(rule, read, document);
    // Reached by a rule without a form type and by one of any other type, such as a label's
    // textLabel. The caller has to expect null here.
    return nullptr;
}

// Looks at the rule alone, without building a record. It must name the same types as the option
// button case in generateAFormField, so a new kind of option button has to be added to both.
bool FormPageRules::isOptionButtonRule(const FlattenedRule &rule)
{
    const std::optional<QStringView> type = rule.value(u"formType");
    return type && (*type == FormFieldRecords::RadioType || *type == FormFieldRecords::CheckboxType);
}

void FormPageRules::finishFormPage(SKTDocument &document)
{
    // Needs the labels and buttons of the page in place, since a button added afterwards would
    // stay without its label's text until the next sync.
    document.syncAllOptionForms();
    FormSettings &settings = document.formSettings();
    // Only empty messages are filled, so a text read from the page stays and a second call changes
    // none of them.
    setDefault(settings.formSentResponse, kDefaultSentResponse);
    setDefault(settings.formRequiredResponse, kDefaultRequiredResponse);
    setDefault(settings.formEmailVerificationMsg, kDefaultVerificationMessage);
    setDefault(settings.formBotCheckerResponse, kDefaultBotCheckerResponse);
}
