/*
 * Builds the form settings window and carries values between a FormSettings record and its
 * widgets. The constructor creates and lays out the fields, then windowDidLoad adds the tool tips.
 * showSettings fills the widgets from a record and the secret store; editedSettings copies the
 * widgets back over a record the caller supplies, and editedPassword hands out the password
 * separately. Nothing is stored here: the caller connects the Save button and writes the results.
 * A caller should fill the window before reading it, or blank fields replace the record's texts.
 */
#include "FormSettingsWindowController.h"

#include "platform/SecretStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These texts are only marked for translation here; windowDidLoad looks them up with tr, so the
// context string has to stay the class name.
constexpr const char *kPrimaryEmailTip = QT_TRANSLATE_NOOP(
    "FormSettingsWindowController", "Primary Response Email receives the form results after submission.");
constexpr const char *kSecondaryEmailTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "Secondary Response Email is an optional field, if completed, a copy of the form response "
                      "will be delivered to this email.");
constexpr const char *kBothEmailsTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "Completing both the Primary and Secondary response emails allows you to receive two copies "
                      "of the form response and provides a backup in case one email is not working.");
constexpr const char *kSubmissionTip = QT_TRANSLATE_NOOP(
    "FormSettingsWindowController", "Form Submission Response is the message returned after the form is submitted.");
constexpr const char *kMissingFieldTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "Missing Field Response is the message returned if a required field is left blank.");
constexpr const char *kMandatoryTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "To specify a form field as mandatory, right click on it and choose 'Completion Required'.");
constexpr const char *kRedirectTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "Post Submit Redirect URL is the web address the user is sent to after the form is submitted.");
constexpr const char *kRedirectBlankTip = QT_TRANSLATE_NOOP(
    "FormSettingsWindowController", "If left blank, the user will be sent back to the form after submission.");
constexpr const char *kVerificationTip =
    QT_TRANSLATE_NOOP("FormSettingsWindowController",
                      "Email Verification Alert is the message returned if an invalid email address is entered.");
constexpr const char *kBotCheckerTip = QT_TRANSLATE_NOOP(
    "FormSettingsWindowController", "Bot Checker Message is the message returned when the bot answer is incorrect.");

// Makes a line edit owned by the parent, with the member's name as object name so that it can be
// found by findChild or a style sheet.
QLineEdit *field(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Makes a caption that is kept as a member, because windowDidLoad hangs tool tips on most of them;
// the text arrives already translated.
QLabel *caption(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Two paragraphs of a tool tip, an empty line between.
QString paragraphs(const QString &first, const QString &second) { return first + QLatin1String("\n\n") + second; }

} // namespace

FormSettingsWindowController::FormSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), primaryResponseEmail_(field("primaryResponseEmail", this)),
      secondaryResponseEmail_(field("secondaryResponseEmail", this)),
      emailServerTextField_(field("emailServerTextField", this)),
      emailUsernameTextField_(field("emailUsernameTextField", this)),
      emailPasswordTextField_(field("emailPasswordTextField", this)),
      formSubmissionResponse_(field("formSubmissionResponse", this)),
      missingFieldResponse_(field("missingFieldResponse", this)), submitButtonValue_(field("submitButtonValue", this)),
      postSubmitURL_(field("postSubmitURL", this)), emailVerificationMsg_(field("emailVerificationMsg", this)),
      botCheckerMsg_(field("botCheckerMsg", this)),
      formSubmitterIPCheckbox_(new QCheckBox(tr("Include the submitter's IP address"), this)),
      emailDisplayOptionMatrix_(new QButtonGroup(this)), saveButton_(new QPushButton(tr("Save"), this)),
      primaryResponseEmailLabel_(caption(tr("Primary Response Email:"), "primaryResponseEmailLabel", this)),
      secondaryResponseEmailLabel_(caption(tr("Secondary Response Email:"), "secondaryResponseEmailLabel", this)),
      formSubmissionResponseLabel_(caption(tr("Form Submission Response:"), "formSubmissionResponseLabel", this)),
      missingFieldResponseLabel_(caption(tr("Missing Field Response:"), "missingFieldResponseLabel", this)),
      submitButtonValueLabel_(caption(tr("Submit Button Value:"), "submitButtonValueLabel", this)),
      postSubmitURLLabel_(caption(tr("Post Submit Redirect URL:"), "postSubmitURLLabel", this)),
      emailVerificationMsgLabel_(caption(tr("Email Verification Alert:"), "emailVerificationMsgLabel", this)),
      botCheckerMsgLabel_(caption(tr("Bot Checker Message:"), "botCheckerMsgLabel", this))
{
    setWindowTitle(tr("Preferences"));
    // Masks the display alone: text() still returns what was typed, which editedPassword relies
    // on.
    emailPasswordTextField_->setEchoMode(QLineEdit::Password);
    // Shown for information: editedSettings does not read this field back, so typing here would be
    // lost.
    submitButtonValue_->setReadOnly(true);
    saveButton_->setDefault(true);
    formSubmitterIPCheckbox_->setObjectName(QStringLiteral("formSubmitterIPCheckbox"));

    auto *byPosition = new QRadioButton(tr("By position on the page"), this);
    auto *inFormOrder = new QRadioButton(tr("In the form's order"), this);
    // The button ids are the enum values, and they are also what formOrderLayoutOption holds:
    // showSettings finds the button by id and editedSettings stores checkedId. Renumbering the
    // enum would change the meaning of settings already stored.
    emailDisplayOptionMatrix_->addButton(byPosition, ByPositionOnPage);
    emailDisplayOptionMatrix_->addButton(inFormOrder, InFormOrder);
    // One option is checked from the start, so checkedId gives a real id and not -1, even before
    // showSettings has run.
    byPosition->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(byPosition);
    options->addWidget(inFormOrder);

    auto *fields = new QFormLayout;
    fields->addRow(primaryResponseEmailLabel_, primaryResponseEmail_);
    fields->addRow(secondaryResponseEmailLabel_, secondaryResponseEmail_);
    fields->addRow(tr("Mail Server:"), emailServerTextField_);
    fields->addRow(tr("User Name:"), emailUsernameTextField_);
    fields->addRow(tr("Password:"), emailPasswordTextField_);
    fields->addRow(formSubmissionResponseLabel_, formSubmissionResponse_);
    fields->addRow(missingFieldResponseLabel_, missingFieldResponse_);
    fields->addRow(submitButtonValueLabel_, submitButtonValue_);
    fields->addRow(postSubmitURLLabel_, postSubmitURL_);
    fields->addRow(emailVerificationMsgLabel_, emailVerificationMsg_);
    fields->addRow(botCheckerMsgLabel_, botCheckerMsg_);
    // The empty caption keeps the check box in the column of the fields, as its own text serves as
    // label.
    fields->addRow(QString(), formSubmitterIPCheckbox_);
    fields->addRow(tr("Mailed Form Layout:"), options);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);
    // Runs last, since it needs the captions to exist.
    windowDidLoad();
}

// Puts the tool tips on the captions, not on the fields beside them. Captions with two tips join
// them through paragraphs; the tip about both addresses is shared by the primary and secondary
// captions. The submit button caption gets none.
void FormSettingsWindowController::windowDidLoad()
{
    emailVerificationMsgLabel_->setToolTip(tr(kVerificationTip));
    postSubmitURLLabel_->setToolTip(paragraphs(tr(kRedirectTip), tr(kRedirectBlankTip)));
    missingFieldResponseLabel_->setToolTip(paragraphs(tr(kMissingFieldTip), tr(kMandatoryTip)));
    formSubmissionResponseLabel_->setToolTip(tr(kSubmissionTip));
    secondaryResponseEmailLabel_->setToolTip(paragraphs(tr(kSecondaryEmailTip), tr(kBothEmailsTip)));
    primaryResponseEmailLabel_->setToolTip(paragraphs(tr(kPrimaryEmailTip), tr(kBothEmailsTip)));
    botCheckerMsgLabel_->setToolTip(tr(kBotCheckerTip));
}

// Overwrites whatever the widgets hold, unsaved typing included. The record passed here should be
// the one later given to editedSettings, so that values without an editable field come back
// unchanged.
void FormSettingsWindowController::showSettings(const FormSettings &settings, SecretStore &secrets)
{
    primaryResponseEmail_->setText(settings.siteFeedbackEmail);
    secondaryResponseEmail_->setText(settings.siteCCFeedbackEmail);
    emailServerTextField_->setText(settings.formEmailServer);
    emailUsernameTextField_->setText(settings.formEmailUsername);
    // The password is looked up by the account the settings describe. When the store has none the
    // field is simply empty, which looks the same as a stored empty password.
    emailPasswordTextField_->setText(
        secrets.readSecret(FormSettings::secretService, settings.secretAccount()).value_or(QString()));
    formSubmissionResponse_->setText(settings.formSentResponse);
    missingFieldResponse_->setText(settings.formRequiredResponse);
    submitButtonValue_->setText(settings.formSubmitButtonValue);
    postSubmitURL_->setText(settings.formRedirectURL);
    emailVerificationMsg_->setText(settings.formEmailVerificationMsg);
    botCheckerMsg_->setText(settings.formBotCheckerResponse);
    // Any non-zero flag checks the box, and editedSettings writes back 1 or 0: a flag of 2 would
    // return as 1.
    formSubmitterIPCheckbox_->setChecked(settings.grabIPFlag != 0);
    // button() gives null for an id outside the group, so an unknown layout falls back to the
    // position option: a stored 7 shows as that option and is read back as 0.
    QAbstractButton *option = emailDisplayOptionMatrix_->button(settings.formOrderLayoutOption);
    (option ? option : emailDisplayOptionMatrix_->button(ByPositionOnPage))->setChecked(true);
}

// Starts from a copy of the given record and replaces the fields this window edits. Texts are
// taken as typed, with no trimming or checking, and a cleared field becomes an empty string. A
// setting added to the window needs a line both here and in showSettings, or its edits are
// dropped.
FormSettings FormSettingsWindowController::editedSettings(const FormSettings &shownFrom) const
{
    FormSettings edited = shownFrom;
    edited.siteFeedbackEmail = primaryResponseEmail_->text();
    edited.siteCCFeedbackEmail = secondaryResponseEmail_->text();
    edited.formEmailServer = emailServerTextField_->text();
    edited.formEmailUsername = emailUsernameTextField_->text();
    edited.formSentResponse = formSubmissionResponse_->text();
    edited.formRequiredResponse = missingFieldResponse_->text();
    edited.formRedirectURL = postSubmitURL_->text();
    edited.formEmailVerificationMsg = emailVerificationMsg_->text();
    edited.formBotCheckerResponse = botCheckerMsg_->text();
    edited.grabIPFlag = formSubmitterIPCheckbox_->isChecked() ? 1 : 0;
    edited.formOrderLayoutOption = emailDisplayOptionMatrix_->checkedId();
    return edited;
}

// Kept apart from editedSettings so that the password does not enter the record. The caller stores
// it under the account of the edited settings, so a changed account takes the password typed here
// with it.
QString FormSettingsWindowController::editedPassword() const { return emailPasswordTextField_->text(); }
