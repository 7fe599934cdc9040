/*
 * Runs the connection settings sheet: opens it, corrects and stores its values, saves them as a
 * profile and tests them with a real upload. Save and Test both go through runValueVerifications
 * first. A test runs from testFTPServer to an UploadJob, returns through UploadUpdate to the main
 * thread, and after a successful upload fetches the uploaded file in the background before the
 * final alert. testFTPFlag_ decides whether upload reports are heeded, and connectionLog_ keeps
 * the details of the latest one for the log window.
 */
#include "ConnectionSettingsController.h"

#include "ConnectionLogWindowController.h"
#include "ConnectionProfiles.h"
#include "ConnectionSettings.h"
#include "ConnectionValueChecks.h"
#include "PreferenceWindowController.h"
#include "UploadJob.h"

#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/HttpFetch.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr char webAccessFailedFormat[] =
    "This means the App is able to connect successfully and it was able to successfully upload a test file named "
    "\"app_ftp_test.html\" \n\nThe reason it returned failed status for Web Access is because the App was not able "
    "to access the uploaded file at URL:\n\"%1\" \n\n Common causes:\n\n 1. Incomplete or incorrect Website Base "
    "URL. This is your domain name, and you should enter it starting with the http:// prefix. \n\n 2. Incorrect "
    "Server Remote Path. This setting may not be required if your FTP account logs you directly into the folder for "
    "publishing files to the web.\n\nIf your account logs into a parent folder, you will need to enter in the remote "
    "path in order to point this App to the web publishing folder.  The most common web publishing folder name is "
    "\"public_html\", this may vary depending on your web server settings, you should contact your web host provider "
    "to verify the exact path.";

// Callers compare the answer with a position in the button list, counted from 0, so reordering the
// buttons means changing those comparisons too.
std::optional<int> alert(const QString &message, const QString &text, const QStringList &buttons,
                         AlertRequest::Style style = AlertRequest::Style::Warning)
{
    return DialogService::current().runAlert({message, text, buttons, style});
}

} // namespace

QString ConnectionSettingsController::webAccessFailedText(const QString &url)
{
    return QString::fromLatin1(webAccessFailedFormat).arg(url);
}

ConnectionSettingsController::ConnectionSettingsController(QWidget *window)
    : CommandFamily(*window), window_(window)
{
}

ConnectionSettingsController::~ConnectionSettingsController() = default;

void ConnectionSettingsController::showPreferencesPanel()
{
    // The sheet is built once and then reused. Connecting its buttons inside this branch keeps one
    // connection per button; doing it on each opening would run a save or a test several times per
    // click.
    if (!ftpSettingsPanelController_) {
        ftpSettingsPanelController_ = new PreferenceWindowController(window_);
        connect(ftpSettingsPanelController_->saveAndCloseButton(), &QPushButton::clicked, this,
                &ConnectionSettingsController::saveFTPSettings);
        connect(ftpSettingsPanelController_->testButton(), &QPushButton::clicked, this,
                &ConnectionSettingsController::askToTest);
        connect(ftpSettingsPanelController_->cancelButton(), &QPushButton::clicked, this,
                &ConnectionSettingsController::cancelPreferencesModalSheet);
    }
    ftpSettingsPanelController_->refreshSettings();
    ftpSettingsPanelController_->open();
}

void ConnectionSettingsController::cancelPreferencesModalSheet()
{
    // saveSettings closes the sheet through here as well, so the result 1 does not tell Save from
    // Cancel.
    if (ftpSettingsPanelController_)
        ftpSettingsPanelController_->done(1);
}

void ConnectionSettingsController::hidePreferencesPanel()
{
    if (!ftpSettingsPanelController_)
        return;
    // Focus is taken away before hiding, so the field being edited finishes its edit while the
    // sheet is still shown.
    if (QWidget *focus = ftpSettingsPanelController_->focusWidget())
        focus->clearFocus();
    ftpSettingsPanelController_->hide();
}

// Corrects the fields first and stores them afterwards, so the sheet shows exactly what was
// stored. Nothing is refused here; empty values are stored too. The connection mode and type are
// not among the values written.
void ConnectionSettingsController::runValueVerifications()
{
    PreferenceWindowController *sheet = ftpSettingsPanelController_;
    if (!sheet)
        return;
    // Leaving the field commits a half-typed value through its binding.
    if (QWidget *focus = sheet->focusWidget())
        focus->clearFocus();
    sheet->FTPServerPortNumber()->setText(ConnectionValueChecks::portDigits(sheet->FTPServerPortNumber()->text()));
    sheet->FTPRemotePath()->setText(ConnectionValueChecks::pathChecks(sheet->FTPRemotePath()->text()));
    for (QLineEdit *field : {sheet->FTPServer(), sheet->FTPWebsiteBaseURL()})
        field->setText(ConnectionValueChecks::addressChecks(field->text()));
    // The base URL passes two checks in turn: URLCheck works on the text that addressChecks has
    // already corrected.
    sheet->FTPWebsiteBaseURL()->setText(ConnectionValueChecks::URLCheck(sheet->FTPWebsiteBaseURL()->text()));

    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(QLatin1String(ConnectionKeys::server), sheet->FTPServer()->text());
    defaults.setObject(QLatin1String(ConnectionKeys::remotepath), sheet->FTPRemotePath()->text());
    defaults.setObject(QLatin1String(ConnectionKeys::username), sheet->FTPUsername()->text());
    defaults.setObject(QLatin1String(ConnectionKeys::baseurl), sheet->FTPWebsiteBaseURL()->text());
    defaults.setObject(QLatin1String(ConnectionKeys::portnumber), sheet->FTPServerPortNumber()->text());
    // What the field shows is the password, an empty one too: publishing
    // then logs in with it rather than taking it for lost.
    ConnectionSettings::setCurrentPassword(sheet->FTPPassword()->text());
}

void ConnectionSettingsController::saveFTPSettings()
{
    runValueVerifications();
    const PreferenceWindowController *sheet = ftpSettingsPanelController_;
    // The remote path and the port may be empty without a question being asked.
    const bool complete = !sheet->FTPWebsiteBaseURL()->text().isEmpty() && !sheet->FTPServer()->text().isEmpty() &&
                          !sheet->FTPUsername()->text().isEmpty() && !sheet->FTPPassword()->text().isEmpty();
    // Answer 1 is the save anyway button. With 0 or no answer the sheet stays open and no profile
    // is added, but the corrected values are already in the defaults from the step above.
    if (complete ||
        alert(QLatin1String(requiredValuesMessage), QLatin1String(requiredValuesText),
              {QLatin1String(checkSettingsAgainButton), QLatin1String(saveAnywaysButton)}) == 1)
        saveSettings();
}

void ConnectionSettingsController::saveSettings()
{
    // This ends the sheet's modal run; its fields are still read below to build the profile.
    cancelPreferencesModalSheet();
    const PreferenceWindowController *sheet = ftpSettingsPanelController_;
    const QVariantMap profile{
        {QLatin1String(ConnectionKeys::server), sheet->FTPServer()->text()},
        {QLatin1String(ConnectionKeys::remotepath), sheet->FTPRemotePath()->text()},
        {QLatin1String(ConnectionKeys::username), sheet->FTPUsername()->text()},
        {QLatin1String(ConnectionKeys::baseurl), sheet->FTPWebsiteBaseURL()->text()},
        {QLatin1String(ConnectionKeys::portnumber), sheet->FTPServerPortNumber()->text()},
        {QLatin1String(ConnectionKeys::connectionmode),
         QLatin1String(sheet->FTPPassiveModeCheckbox()->isChecked() ? ConnectionKeys::modePassive
                                                                    : ConnectionKeys::modeActive)},
        {QLatin1String(ConnectionKeys::connectiontype), PreferenceWindowController::connectionType(sheet->selectedSegment())},
    };
    // The sheet's fields and the profile list are written with it.
    const bool added = ConnectionProfiles::addProfile(profile, sheet->FTPPassword()->text());
    SettingsAlert::saveNow();
    // A profile that was already stored leaves the list unchanged, so listeners are told only when
    // one was added.
    if (added)
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::savedFTPListUpdated), this);
}

void ConnectionSettingsController::askToTest()
{
    if (alert(QLatin1String(askToTestMessage), QLatin1String(askToTestText),
              {QLatin1String(yesButton), QLatin1String(cancelButton)}) != 0)
        return;
    // Must be set before the upload starts, because UploadUpdate ignores reports while it is
    // false.
    testFTPFlag_ = true;
    // The values have to be stored before the test: UploadUpdate later reads the base URL from the
    // defaults, not from the sheet.
    runValueVerifications();
    DataCentre::showProgressIndicator();
    testFTPServer();
}

// With no global working folder set, privateWorkingFolder_ must already exist, as it is
// dereferenced unchecked; testFTPServer creates it before calling this.
QString ConnectionSettingsController::workingFolder() const
{
    return gWorkingFolderPath.isEmpty() ? privateWorkingFolder_->path() : gWorkingFolderPath;
}

void ConnectionSettingsController::testFTPServer()
{
    // Held in a member because the upload reads the file after this method has returned, and a
    // QTemporaryDir deletes its folder when destroyed. Later tests use the same folder again.
    if (gWorkingFolderPath.isEmpty() && !privateWorkingFolder_)
        privateWorkingFolder_ = std::make_unique<QTemporaryDir>();
    const QString path = QDir(workingFolder()).filePath(QLatin1String(testFileName));
    // The file is small; writing it here keeps the job to the upload itself.
    if (!savePage(QByteArray(testFileContents), path)) {
        DataCentre::dismissProgressIndicator();
        // Reported like a failed upload, so the user gets the same alert and finds this text in
        // the connection log.
        UploadUpdate(nullptr, false, tr("The test file could not be written to %1.").arg(path), 0);
        return;
    }
    auto *job = new UploadJob({UploadItem::file(path, QString(), QLatin1String(testFileName))}, this,
                              QLatin1String(testFolderName), this);
    // Both connections are made before start(), so even a very quick finish is noticed.
    // deleteLater waits for the event loop, as the job is still emitting its signal at this point.
    connect(job, &UploadJob::finished, job, &QObject::deleteLater);
    connect(job, &UploadJob::finished, this, [] { DataCentre::dismissProgressIndicator(); });
    job->start();
}

bool ConnectionSettingsController::savePage(const QByteArray &data, const QString &path)
{
    return AtomicFile::write(path, data).succeeded();
}

// Takes the upload's report and hands it to the main thread. The details are captured by value,
// since the referenced text may be gone when the queued function runs.
void ConnectionSettingsController::UploadUpdate(UploadFTPS *, bool uploadResult, const QString &uploadDetails,
                                                qint32)
{
    // On the job's thread: everything that follows happens on the main thread.
    QPointer<ConnectionSettingsController> self(this);
    // Queued even when the caller is already on the main thread, as when the test file could not
    // be written; the alert then comes after testFTPServer has returned.
    QMetaObject::invokeMethod(
        this,
        [self, uploadResult, uploadDetails] {
            // Both tests run on the main thread: the controller may have been deleted since the
            // report was queued, or no test may have been asked for.
            if (!self || !self->testFTPFlag_)
                return;
            DataCentre::dismissProgressIndicator();
            self->connectionLog_ = uploadDetails;
            // A failed upload ends the test here. After a successful one testFinished waits for
            // the web check, so each path emits it once.
            if (!uploadResult) {
                self->showFailedUploadAlert();
                emit self->testFinished();
                return;
            }
            // The address is the base URL, a slash and the file name. The remote path is not
            // included, so the base URL has to lead to the place where the upload landed.
            const QString base = UserDefaults::standard().stringForKey(QLatin1String(ConnectionKeys::baseurl));
            self->checkUploadedTestFile(QStringLiteral("%1/%2").arg(base, QLatin1String(testFileName)));
        },
        Qt::QueuedConnection);
}

void ConnectionSettingsController::checkUploadedTestFile(const QString &url)
{
    QPointer<ConnectionSettingsController> self(this);
    // The background function captures only the address and so touches no controller state from
    // another thread. The second function checks the guarded pointer before it uses the
    // controller.
    BackgroundJob::run<bool>(
        [url] {
            const HttpFetch::Response response = HttpFetch::get(url);
            // The body must match the uploaded contents exactly, so an error or login page sent
            // with a success status still counts as a failure.
            return response.succeeded() && response.body == testFileContents;
        },
        [self, url](const bool &succeeded) {
            if (!self)
                return;
            self->showFTPConnectionAlerts(succeeded, url);
            emit self->testFinished();
        });
}

// Reached only after the upload itself worked, so both alerts differ just in whether the file
// could be fetched. On success the address serves as the headline.
void ConnectionSettingsController::showFTPConnectionAlerts(bool webAccessSucceeded, const QString &url)
{
    if (webAccessSucceeded)
        alert(url, QLatin1String(bothSucceededText), {QLatin1String(okButton)});
    else
        alert(QLatin1String(webAccessFailedMessage), webAccessFailedText(url), {QLatin1String(okButton)});
}

void ConnectionSettingsController::showFailedUploadAlert()
{
    if (alert(QLatin1String(uploadFailedMessage), QString(),
              {QLatin1String(viewConnectionLogButton), QLatin1String(okButton)},
              AlertRequest::Style::Informational) == 0)
        showConnectionLog();
}

// Makes the log window on first use. The copy button is connected to this class's
// grabConnectionLog, not the window's own, so that a click copies once and shows one alert.
void ConnectionSettingsController::makeConnectionLogController()
{
    if (connectionLogController_)
        return;
    connectionLogController_ = new ConnectionLogWindowController(window_);
    connect(connectionLogController_->button(), &QPushButton::clicked, this,
            &ConnectionSettingsController::grabConnectionLog);
}

// Shows the details kept from the latest test report, and an empty text when there has been none.
void ConnectionSettingsController::showConnectionLog()
{
    makeConnectionLogController();
    connectionLogController_->showLog(QLatin1String(ConnectionLogWindowController::connectionLogTitle), connectionLog_);
}

// Uses the same window as the test log, replacing its title and text, but leaves connectionLog_ as
// it was.
void ConnectionSettingsController::showConnectionLog(const QString &text)
{
    makeConnectionLogController();
    connectionLogController_->showLog(QLatin1String(ConnectionLogWindowController::errorLogTitle), text);
}

void ConnectionSettingsController::grabConnectionLog()
{
    if (!connectionLogController_)
        return;
    // Copies what the window displays rather than connectionLog_, so it is right for a test log
    // and an error log alike.
    QApplication::clipboard()->setText(connectionLogController_->textView()->toPlainText());
    alert(QLatin1String(copiedMessage), QString(), {QLatin1String(okButton)});
}
