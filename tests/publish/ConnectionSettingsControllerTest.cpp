/*
 * Drives the connection settings sheet through its widgets and checks what reaches the stored
 * defaults, the password, the profile list and the alerts. Edits are stored as they are made; Save
 * leaves cleaned values, asks about missing ones and adds a profile. Test uploads a small file to
 * a local server and looks for it through the base URL, and a failed upload can open the log
 * window. Alerts go to a scripted service, so answers must be queued before the click that raises
 * them.
 */
#include "support/PublishTestSupport.h"

#include "publish/ConnectionLogWindowController.h"
#include "publish/ConnectionProfiles.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/PreferenceWindowController.h"
#include "publish/SavedMailingListViewController.h"
#include "publish/TrustedServerView.h"
#include "support/ScriptedDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Upper limit in milliseconds for one connection test; the wait ends as soon as testFinished
// arrives, so a high value costs time only on failure.
constexpr int testMs = 30000;
using Controller = ConnectionSettingsController;

class ConnectionSettingsControllerTest : public PublishTest {
protected:
    void SetUp() override
    {
        PublishTest::SetUp();
        controller_ = new Controller(&window_);
        window_.show();
        controller_->showPreferencesPanel();
        sheet_ = controller_->ftpSettingsPanelController();
    }

    static void type(QLineEdit *field, const QString &text)
    {
        // setText alone does not emit editingFinished, so the signal that ends a real edit has to
        // be sent by hand.
        field->setText(text);
        emit field->editingFinished();
    }

    void fillIn(const QString &server, const QString &user, const QString &password, const QString &baseUrl)
    {
        type(sheet_->FTPServer(), server);
        type(sheet_->FTPUsername(), user);
        type(sheet_->FTPPassword(), password);
        type(sheet_->FTPWebsiteBaseURL(), baseUrl);
    }

    // Test, answering Yes, up to the result alert.
    AlertRequest runTest()
    {
        // The single answer, 0, takes the first button of the question whether to test; the result
        // alert gets no scripted answer.
        dialogs_.alertAnswers = {0};
        QSignalSpy finished(controller_, &Controller::testFinished);
        sheet_->testButton()->click();
        EXPECT_TRUE(finished.wait(testMs));
        // The first alert is this run's question only if the list was empty before, so a test that
        // runs this more than once clears the alerts in between.
        EXPECT_EQ(dialogs_.alerts.first().message, Controller::askToTestMessage);
        return dialogs_.alerts.last();
    }

    // Order matters: the seam takes the address of dialogs_, and members are destroyed in reverse,
    // so the window and then the seam go before the service.
    ScriptedDialogService dialogs_;
    ScopedSeam<DialogService> dialogSeam_{&dialogs_};
    QWidget window_;
    Controller *controller_ = nullptr;
    PreferenceWindowController *sheet_ = nullptr;
};

} // namespace

TEST_F(ConnectionSettingsControllerTest, TheSheetShowsAndStoresEachSettingAsItChanges)
{
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_EQ(sheet_->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet_->selectedSegment(), PreferenceWindowController::segmentFTP);
    EXPECT_TRUE(sheet_->FTPPassiveModeCheckbox()->isChecked());

    // No Save is needed: clicking a segment or the checkbox writes its default at once, and
    // unchecking passive mode stores Active.
    sheet_->FTPTypeSegmentedControl()->button(PreferenceWindowController::segmentFTPS)->click();
    EXPECT_EQ(UserDefaults::standard().stringForKey(ConnectionKeys::connectiontype), "FTPS");
    sheet_->FTPPassiveModeCheckbox()->click();
    EXPECT_EQ(UserDefaults::standard().stringForKey(ConnectionKeys::connectionmode), "Active");
    fillIn("ftp.example.com", "ann", "s3cret", "example.com");
    EXPECT_EQ(UserDefaults::standard().stringForKey(ConnectionKeys::server), "ftp.example.com");
    EXPECT_EQ(ConnectionSettings::currentPassword(), "s3cret");
    EXPECT_FALSE(UserDefaults::standard().hasValue(ConnectionKeys::password));

    // Settings changed elsewhere show when the sheet opens again.
    controller_->cancelPreferencesModalSheet();
    EXPECT_FALSE(sheet_->isVisible());
    setDefault(ConnectionKeys::connectiontype, "SFTP");
    setDefault(ConnectionKeys::connectionmode, "Passive");
    controller_->showPreferencesPanel();
    EXPECT_EQ(sheet_->selectedSegment(), PreferenceWindowController::segmentSFTP);
    EXPECT_TRUE(sheet_->FTPPassiveModeCheckbox()->isChecked());
    // Cancel closed the sheet without undoing earlier edits, so the password typed before it is
    // still there.
    EXPECT_EQ(sheet_->FTPPassword()->text(), "s3cret");

    sheet_->showPasswordCheckbox()->click();
    EXPECT_EQ(sheet_->FTPPassword()->echoMode(), QLineEdit::Normal);
}

TEST_F(ConnectionSettingsControllerTest, SaveCleansTheValuesAndAddsAProfileOnce)
{
    // After Save the server name has lost its outer slashes and space, the port keeps only its
    // digits (21 a2 becomes 212), the path drops its outer slashes but not its inner space, and
    // the base URL has gained a scheme and lost its closing slash.
    fillIn("/ftp.example.com /", "ann", "pw", "example.com/");
    type(sheet_->FTPServerPortNumber(), "21 a2");
    type(sheet_->FTPRemotePath(), "/public html/");
    QSignalSpy listUpdated(sheet_->tableView()->model(), &QAbstractItemModel::rowsInserted);
    sheet_->saveAndCloseButton()->click();

    EXPECT_TRUE(dialogs_.alerts.isEmpty());
    EXPECT_FALSE(sheet_->isVisible());
    const ConnectionSettings stored = ConnectionSettings::current();
    EXPECT_EQ(stored.server, "ftp.example.com");
    EXPECT_EQ(stored.portnumber, "212");
    EXPECT_EQ(stored.remotepath, "public html");
    EXPECT_EQ(stored.baseurl, "http://example.com");
    ASSERT_EQ(sheet_->tableView()->rowCount(), 1);
    EXPECT_EQ(sheet_->tableView()->item(0, 0)->text(), "FTP ann ftp.example.com\nhttp://example.com\npublic html\n");

    // A changed password does not make a new profile: the second Save leaves one entry, and that
    // entry keeps its first password, pw.
    controller_->showPreferencesPanel();
    type(sheet_->FTPPassword(), "another");
    sheet_->saveAndCloseButton()->click();
    const QVariantList profiles = ConnectionProfiles::savedMailingListArray();
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(ConnectionProfiles::passwordOf(profiles[0].toMap()), "pw");
}

TEST_F(ConnectionSettingsControllerTest, IncompleteValuesAskFirstAndMaySaveAnyway)
{
    fillIn("ftp.example.com", "ann", "", "example.com");
    sheet_->saveAndCloseButton()->click(); // the script answers none: check again
    ASSERT_EQ(dialogs_.alerts.size(), 1);
    EXPECT_EQ(dialogs_.alerts[0].message, Controller::requiredValuesMessage);
    EXPECT_EQ(dialogs_.alerts[0].informativeText, Controller::requiredValuesText);
    EXPECT_EQ(dialogs_.alerts[0].buttons, QStringList({Controller::checkSettingsAgainButton, Controller::saveAnywaysButton}));
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_TRUE(ConnectionProfiles::savedMailingListArray().isEmpty());
    // Going back to check the settings keeps the sheet open and adds no profile, yet the typed
    // values are already stored, with a scheme put before the base URL.
    EXPECT_EQ(UserDefaults::standard().stringForKey(ConnectionKeys::baseurl), "http://example.com");

    // 1 is the index of the second button listed above, the one that saves anyway.
    dialogs_.alertAnswers = {1};
    sheet_->saveAndCloseButton()->click();
    EXPECT_FALSE(sheet_->isVisible());
    EXPECT_EQ(ConnectionProfiles::savedMailingListArray().size(), 1);
}

TEST_F(ConnectionSettingsControllerTest, ChoosingAProfileInEitherListShowsItAtOnce)
{
    const QVariantMap stored{{"server", "//sftp.example.com//"}, {"username", "bob"},    {"remotepath", "www"},
                             {"baseurl", "http://b.example"},     {"portnumber", "2222"}, {"connectionmode", "Active"},
                             {"connectiontype", "SFTP"}};
    ASSERT_TRUE(ConnectionProfiles::addProfile(stored, "bobs"));
    // The profile was added without going through the sheet, so the table is reloaded before row 0
    // can be selected.
    sheet_->refreshTableViewAfterDelete();

    sheet_->chooseRecordButton()->click(); // no row selected: nothing
    EXPECT_EQ(sheet_->FTPServer()->text(), "");
    sheet_->tableView()->selectRow(0);
    sheet_->chooseRecordButton()->click();
    // Choosing shows the server name as stored, slashes included; the cleaning seen after Save is
    // not applied here.
    EXPECT_EQ(sheet_->FTPServer()->text(), "//sftp.example.com//");
    EXPECT_EQ(sheet_->FTPPassword()->text(), "bobs");
    EXPECT_EQ(sheet_->selectedSegment(), PreferenceWindowController::segmentSFTP);
    EXPECT_FALSE(sheet_->FTPPassiveModeCheckbox()->isChecked());
    EXPECT_TRUE(sheet_->isVisible());

    // The side panel holds the same profiles; its Delete removes one.
    setDefault(ConnectionKeys::server, "");
    sheet_->FTPBookmarkButton()->click();
    SavedMailingListViewController *drawer = sheet_->savedMailingListViewController();
    ASSERT_TRUE(drawer);
    EXPECT_TRUE(sheet_->saveMailingListDrawer()->isVisible());
    EXPECT_EQ(sheet_->saveMailingListDrawer()->size(), PreferenceWindowController::drawerSize);
    drawer->tableView()->selectRow(0);
    drawer->chooseRecordButton()->click();
    EXPECT_EQ(sheet_->FTPServer()->text(), "//sftp.example.com//");
    drawer->deleteRecordButton()->click();
    EXPECT_EQ(drawer->tableView()->rowCount(), 0);
    EXPECT_TRUE(ConnectionProfiles::savedMailingListArray().isEmpty());
    sheet_->FTPBookmarkButton()->click();
    EXPECT_FALSE(sheet_->saveMailingListDrawer()->isVisible());
}

TEST_F(ConnectionSettingsControllerTest, ATestUploadsTheFileAndChecksItOnTheWeb)
{
    // The first web server serves the FTP server's own folder, so an uploaded file can be fetched
    // over HTTP at once. The second serves an empty folder, so the same file is not found there.
    const auto ftp = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(ftp);
    TestServer::Options web;
    web.servedFolder = ftp->root();
    const auto http = TestServer::start(TestServer::Kind::Http, web);
    ASSERT_TRUE(http);
    QTemporaryDir elsewhere;
    web.servedFolder = elsewhere.path();
    const auto wrongSite = TestServer::start(TestServer::Kind::Http, web);
    ASSERT_TRUE(wrongSite);

    // The base URL is typed without a scheme and with a closing slash; the address that is tested
    // must still have a scheme and a single slash before the file name, as url spells out.
    fillIn("127.0.0.1", ftp->userName(), ftp->password(), QStringLiteral("127.0.0.1:%1/").arg(http->port()));
    type(sheet_->FTPServerPortNumber(), QString::number(ftp->port()));
    const QString url = QStringLiteral("http://127.0.0.1:%1/app_ftp_test.html").arg(http->port());
    AlertRequest result = runTest();
    EXPECT_TRUE(controller_->testFTPFlag());
    EXPECT_EQ(ftp->fileContents("app_ftp_test.html"), "Test file");
    EXPECT_TRUE(QFileInfo(ftp->filePath("Test")).isDir());
    EXPECT_EQ(result.message, url);
    EXPECT_EQ(result.informativeText, Controller::bothSucceededText);

    // The server answers with its error page.
    dialogs_.alerts.clear();
    // Only the base URL changes, so the upload still succeeds and the failure comes from the web
    // check alone.
    type(sheet_->FTPWebsiteBaseURL(), QStringLiteral("http://127.0.0.1:%1").arg(wrongSite->port()));
    result = runTest();
    EXPECT_EQ(result.message, Controller::webAccessFailedMessage);
    EXPECT_EQ(result.informativeText,
              Controller::webAccessFailedText(QStringLiteral("http://127.0.0.1:%1/app_ftp_test.html").arg(wrongSite->port())));

    // Nothing answers at the base URL.
    dialogs_.alerts.clear();
    type(sheet_->FTPWebsiteBaseURL(), QStringLiteral("http://127.0.0.1:1"));
    result = runTest();
    EXPECT_EQ(result.message, Controller::webAccessFailedMessage);
}

TEST_F(ConnectionSettingsControllerTest, AFailedTestOffersTheConnectionLogToViewAndCopy)
{
    const auto ftp = TestServer::start(TestServer::Kind::Ftp);
    ASSERT_TRUE(ftp);
    fillIn("127.0.0.1", ftp->userName(), "wrong password", "http://127.0.0.1:1");
    type(sheet_->FTPServerPortNumber(), QString::number(ftp->port()));

    // The two zeros answer two alerts in turn: the first starts the test, the second picks the
    // first button of the failure alert, which opens the log. runTest scripts only one answer, so
    // it is not used here.
    dialogs_.alertAnswers = {0, 0};
    QSignalSpy finished(controller_, &Controller::testFinished);
    sheet_->testButton()->click();
    ASSERT_TRUE(finished.wait(testMs));
    ASSERT_EQ(dialogs_.alerts.size(), 2);
    EXPECT_EQ(dialogs_.alerts[1].message, Controller::uploadFailedMessage);
    EXPECT_EQ(dialogs_.alerts[1].informativeText, "");
    EXPECT_EQ(dialogs_.alerts[1].buttons, QStringList({Controller::viewConnectionLogButton, Controller::okButton}));
    EXPECT_TRUE(controller_->connectionLog().startsWith("Connection Log\n\n**Not able to connect to 127.0.0.1"));
    // The log can be copied out of the application, so the password that was tried must not be in
    // it.
    EXPECT_FALSE(controller_->connectionLog().contains("wrong password"));

    ConnectionLogWindowController *log = controller_->connectionLogController();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), ConnectionLogWindowController::connectionLogTitle);
    EXPECT_EQ(log->textView()->toPlainText(), controller_->connectionLog());

    log->button()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), controller_->connectionLog());
    EXPECT_EQ(dialogs_.alerts.last().message, Controller::copiedMessage);

    // The log window already open is used again: the pointer held here shows the new text under
    // the error title.
    controller_->showConnectionLog(QStringLiteral("mail went wrong"));
    EXPECT_EQ(log->windowTitle(), ConnectionLogWindowController::errorLogTitle);
    EXPECT_EQ(log->textView()->toPlainText(), "mail went wrong");
    EXPECT_FALSE(controller_->connectionLog().contains(QLatin1String("Classic Mode")));

    // The window closes from its own button, where no window manager adds one.
    log->closeButton()->click();
    EXPECT_FALSE(log->isVisible());
}

// A server whose key changed legitimately: the settings show the key trusted
// for their server, and Forget makes the next connection ask again.
TEST_F(ConnectionSettingsControllerTest, TheTrustedHostKeyIsShownAndCanBeForgotten)
{
    const auto sftp = TestServer::start(TestServer::Kind::SftpPassword);
    ASSERT_TRUE(sftp);
    // The key is put in the trust store first, so the sheet has something to show once the fields
    // below name this server.
    trustTestServer(*sftp, FileTransfer::Protocol::Sftp);
    TrustedServerView *trusted = sheet_->trustedServerView();
    EXPECT_TRUE(trusted->isHidden()) << "nothing is trusted for an empty server";

    type(sheet_->FTPServer(), QStringLiteral("127.0.0.1"));
    type(sheet_->FTPServerPortNumber(), QString::number(sftp->port()));
    sheet_->FTPTypeSegmentedControl()->button(PreferenceWindowController::segmentSFTP)->click();
    EXPECT_FALSE(trusted->isHidden());
    EXPECT_EQ(trusted->identityLabel()->text(), "Trusted host key: " + sftp->hostKeyFingerprint());
    sheet_->FTPTypeSegmentedControl()->button(PreferenceWindowController::segmentFTP)->click();
    EXPECT_TRUE(trusted->isHidden()) << "FTP trusts no identity";
    // Back to SFTP, because the view that holds the Forget button is hidden while FTP is selected.
    sheet_->FTPTypeSegmentedControl()->button(PreferenceWindowController::segmentSFTP)->click();

    trusted->forgetButton()->click();
    EXPECT_TRUE(trusted->isHidden());
    // A newly made store and a real connection show that Forget removed the key itself, not just
    // its display.
    FileTransfer transfer(sftp->login(FileTransfer::Protocol::Sftp), PeerTrustStore());
    EXPECT_EQ(transfer.connect(), FileTransfer::ConnectResult::PeerNotTrusted);
    EXPECT_EQ(transfer.peerVerdict().state, PeerVerdict::State::Unknown) << "asked again, not refused as changed";
}
