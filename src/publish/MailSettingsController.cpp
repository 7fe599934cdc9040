/*
 * Fills one reusable mail account sheet from the stored account and carries its edits back to the
 * store. Save and Close and the test message both store the fields through saveMailSettings, while
 * a click on a connection type is stored right away by updatedConnection. A test goes from
 * testEmail, which may stop at a lost password or a Cancel, to sendEmailNow, where the uploader
 * reports its details back through sendMailUpdate. Unsaved edits live only in the sheet's fields,
 * so saving, testing and autoconfiguring return early when there is no sheet.
 */
#include "MailSettingsController.h"

#include "ConnectionLogWindowController.h"
#include "MailAccount.h"
#include "MailSettingWindowController.h"
#include "UploadFTPS.h"

#include "editions/EditionSettings.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/SettingsAlert.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Ids of the connection buttons. 0 has no constant: it is the STARTTLS button, the fallback of the
// mappings in both directions.
constexpr int segmentSSL = 1;
constexpr int segmentNone = 2;

// Any id other than 1 or 2 gives STARTTLS. showMailSettings holds the reverse mapping; the two
// must change together, or a stored type would come back as another segment.
QString segmentType(int segment)
{
    return QLatin1String(segment == segmentSSL    ? MailKeys::typeSSL
                         : segment == segmentNone ? MailKeys::typeNone
                                                  : MailKeys::typeSTARTTLS);
}

} // namespace

MailSettingsController::MailSettingsController(QObject *parent) : QObject(parent) {}

MailSettingsController::~MailSettingsController()
{
    // A window that became the sheet's parent deletes it as its child. The QPointer is null then,
    // and deleting null does nothing, so the sheet is not freed twice.
    delete window_;
    delete connectionLogController_;
}

QString MailSettingsController::testEmailPath()
{
    return QDir(BundleInfo::pathForResource(gTemplatesFolderName)).filePath(QStringLiteral("test/testemail.html"));
}

void MailSettingsController::showMailSettings(QWidget *window)
{
    // Also true after a parent window took the sheet down with it; sheet and connections are then
    // built anew. Connecting inside this block keeps repeated shows from running a handler several
    // times per click.
    if (!window_) {
        window_ = new MailSettingWindowController;
        connect(window_->saveAndCloseButton(), &QPushButton::clicked, this, [this] { hideMailSettingsPanel(); });
        connect(window_->cancelButton(), &QPushButton::clicked, this, [this] { cancelMailSettingSheet(); });
        connect(window_->testButton(), &QPushButton::clicked, this, [this] { testEmail(); });
        connect(window_->connectionSegmentedControl(), &QButtonGroup::idClicked, this, [this] { updatedConnection(); });
        connect(window_->autoConfigureMatrix(), &QButtonGroup::idClicked, this, [this](int row) {
            autoconfigureMyMailServers(QString::fromUtf8(MailSettingWindowController::providers().value(row).title));
        });
    }
    // Refilling on each show drops the edits a Cancel left behind, since cancelling only hides the
    // sheet.
    const MailAccount account = MailAccount::current();
    window_->mailName()->setText(account.mailName);
    window_->mailAddress()->setText(account.mailAddress);
    window_->mailServer()->setText(account.mailSMTPServer);
    window_->mailUsername()->setText(account.mailSMTPUsername);
    window_->mailPassword()->setText(account.mailPassword.value_or(QString()));
    // The field looks equally empty for a lost password and for one left empty on purpose. This
    // flag, set only here, lets testEmail tell them apart.
    passwordLost_ = account.lacksPassword();
    window_->mailPassword()->setPlaceholderText(passwordLost_ ? tr("No password stored") : QString());
    window_->mailServerPortNumber()->setText(account.mailPortnumber);
    const QString type = MailAccount::connectionType();
    window_->setSelectedSegment(type == QLatin1String(MailKeys::typeSSL)    ? segmentSSL
                                : type == QLatin1String(MailKeys::typeNone) ? segmentNone
                                                                            : 0);
    // setParent hides the widget and replaces its window flags, so it has to come before show. It
    // is skipped when the sheet already belongs to that window.
    if (window && window_->parentWidget() != window)
        window_->setParent(window, Qt::Sheet);
    // A change of modality takes effect only when the window is next shown, hence before show.
    window_->setWindowModality(Qt::WindowModal);
    window_->show();
    window_->raise();
}

void MailSettingsController::cancelMailSettingSheet()
{
    if (window_)
        window_->hide();
}

// Saves as well as hides. The hidden sheet keeps its texts, so saveMailSettings can still read
// them afterwards.
void MailSettingsController::hideMailSettingsPanel()
{
    cancelMailSettingSheet();
    saveMailSettings();
}

// Stores the type before the warning appears. The alert offers only OK and its answer is not used,
// so it informs without undoing, and a later Cancel of the sheet does not bring the old type back.
void MailSettingsController::updatedConnection()
{
    if (!window_)
        return;
    const int segment = window_->selectedSegment();
    MailAccount::setConnectionType(segmentType(segment));
    SettingsAlert::saveNow();
    if (segment == segmentNone)
        DialogService::current().runAlert(
            {tr("No Encryption Required"),
             tr("The connection is encrypted only when the server offers it. Otherwise your password and messages "
                "travel in clear."),
             {tr("OK")},
             AlertRequest::Style::Warning});
}

// Titles are compared exactly and the first match ends the search; an unknown title changes
// nothing. The filled fields stay unsaved until Save and Close or a test, but a provider with
// storesSSL has its connection type stored at once.
void MailSettingsController::autoconfigureMyMailServers(const QString &title)
{
    if (!window_)
        return;
    for (const MailSettingWindowController::Provider &provider : MailSettingWindowController::providers()) {
        if (title != QString::fromUtf8(provider.title))
            continue;
        window_->mailServer()->setText(QLatin1String(provider.host));
        window_->mailServerPortNumber()->setText(QLatin1String(provider.port));
        // Copies the address as it stands now; an address typed later does not reach the user
        // name.
        window_->mailUsername()->setText(window_->mailAddress()->text());
        if (provider.storesSSL) {
            window_->setSelectedSegment(segmentSSL);
            // idClicked answers to clicks, not to a button checked from code, so the handler is
            // called directly to store the type.
            updatedConnection();
        }
        return;
    }
}

void MailSettingsController::saveMailSettings()
{
    if (!window_)
        return;
    MailAccount account;
    account.mailName = window_->mailName()->text();
    account.mailAddress = window_->mailAddress()->text();
    account.mailSMTPServer = window_->mailServer()->text();
    account.mailSMTPUsername = window_->mailUsername()->text();
    // The optional holds a value even when the field is empty, so save receives an empty password
    // as a chosen one, not as an absent one.
    account.mailPassword = window_->mailPassword()->text();
    account.mailPortnumber = window_->mailServerPortNumber()->text();
    // The field takes the port text that save returns, which then stands in place of what was
    // typed.
    window_->mailServerPortNumber()->setText(MailAccount::save(account));
    SettingsAlert::saveNow();
}

void MailSettingsController::testEmail()
{
    if (!window_)
        return;
    // Has to come before sendEmailNow, whose save would pass on the empty field as if it were a
    // chosen password.
    if (passwordLost_ && window_->mailPassword()->text().isEmpty()) {
        DialogService::current().runAlert(
            {tr(passwordMissingMessage),
             tr("No password is stored for the sender account: the keyring did not keep it since it was entered, "
                "so no test mail was sent. Enter it in the Password field and test again; a password left empty on "
                "purpose is kept by Save and Close."),
             {tr("OK")},
             AlertRequest::Style::Warning});
        window_->mailPassword()->setFocus();
        return;
    }
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("Test Settings"),
         tr("This App will send a test email to %1 using the mail settings entered here.\nSMTP Server: %2\nUsername: %3")
             .arg(window_->mailAddress()->text(), window_->mailServer()->text(), window_->mailUsername()->text()),
         {tr("Proceed"), tr("Cancel")},
         AlertRequest::Style::Informational});
    // 0 is the index of Proceed. An alert without an answer gives an empty optional, which does
    // not equal 0, so nothing is sent.
    if (answer == 0)
        sendEmailNow();
}

bool MailSettingsController::sendEmailNow()
{
    if (!window_)
        return false;
    // Only the recipient's address is handed to the uploader below; server, user name and password
    // are not, so they are stored before it is populated.
    saveMailSettings();
    uploadFTPS_ = std::make_unique<UploadFTPS>();
    // Set before sendMail, so that details reported while sending reach sendMailUpdate and are at
    // hand for the error log.
    uploadFTPS_->setDelegate(this);
    uploadFTPS_->populateMail();
    const bool sent = uploadFTPS_->sendMail(testEmailPath(), tr("Test email from %1").arg(gAppDisplayName),
                                            {window_->mailAddress()->text()}, {}, {});
    if (sent)
        mailSentSuccessfully();
    else
        mailSentFailed();
    return sent;
}

// Keeps just the latest details text. Success or failure is decided by the return value of
// sendMail in sendEmailNow.
void MailSettingsController::sendMailUpdate(UploadFTPS *, bool, const QString &sendDetails)
{
    sendMailResults_ = sendDetails;
}

void MailSettingsController::mailSentSuccessfully()
{
    DialogService::current().runAlert(
        {tr("Mail Sent"),
         tr("The test email has been sent to %1, you should receive it within a few minutes.\n\nIf you are not able "
            "to find it in the Mail Inbox, please also check in the spam folder in case it's mis-filtered.")
             .arg(window_->mailAddress()->text()),
         {tr("OK")},
         AlertRequest::Style::Informational});
}

void MailSettingsController::mailSentFailed()
{
    ConnectionLogWindowController::offerErrorLog(connectionLogController_, sendMailResults_);
}
