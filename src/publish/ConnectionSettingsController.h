#pragma once

#include "UploadFTPSViewDelegate.h"

#include "platform/CommandFamily.h"

#include <QPointer>
#include <QTemporaryDir>

#include <memory>

class ConnectionLogWindowController;
class PreferenceWindowController;
class QWidget;

// What the editor window does with the publishing connection sheet: opens
// it, runs Save and Close (value checks, required values, a new profile) and
// Test (an upload of a small file, then a web check of it), shows the result
// alerts and the connection log. It is a command family of the window that
// owns it, which keeps it for its life; the sheet and the log window are
// made at their first showing.
class ConnectionSettingsController : public CommandFamily, public UploadFTPSViewDelegate {
    Q_OBJECT

public:
    static constexpr char testFileName[] = "app_ftp_test.html";
    static constexpr char testFileContents[] = "Test file";
    static constexpr char testFolderName[] = "Test";

    static constexpr char requiredValuesMessage[] = "Required Values Incomplete";
    static constexpr char requiredValuesText[] = "Some of the required FTP settings appears to be incomplete.  We "
                                                 "recommend double checking to make sure all fields are completed as "
                                                 "required by your web host.";
    static constexpr char checkSettingsAgainButton[] = "Check Settings Again";
    static constexpr char saveAnywaysButton[] = "Save Anyways";
    static constexpr char askToTestMessage[] = "Would you like to test connection?";
    static constexpr char askToTestText[] =
        "This App will try to upload a test file named app_ftp_test.html to the FTP server to test connection";
    static constexpr char yesButton[] = "Yes";
    static constexpr char cancelButton[] = "Cancel";
    static constexpr char okButton[] = "OK";
    static constexpr char bothSucceededText[] = "File Upload Test:  Success \nWeb Access Test: Success";
    static constexpr char webAccessFailedMessage[] = "File Upload Test:  Success \nWeb Access Test: Failed";
    static constexpr char uploadFailedMessage[] = "Upload Failed - Please Check Settings";
    static constexpr char viewConnectionLogButton[] = "View Connection Log";
    static constexpr char copiedMessage[] = "Copied to Clipboard";
    static QString webAccessFailedText(const QString &url);

    // window: where the sheet opens, what the log window belongs to, and
    // the responder whose family it is.
    explicit ConnectionSettingsController(QWidget *window);
    ~ConnectionSettingsController() override;

    PreferenceWindowController *ftpSettingsPanelController() const { return ftpSettingsPanelController_; }
    ConnectionLogWindowController *connectionLogController() const { return connectionLogController_; }
    const QString &connectionLog() const { return connectionLog_; }
    bool testFTPFlag() const { return testFTPFlag_; }

    // Publish > FTP Settings... and the toolbar's "FTP".
    Q_INVOKABLE void showPreferencesPanel();
    void cancelPreferencesModalSheet();
    void hidePreferencesPanel();
    void saveFTPSettings();
    // Cleans the fields and stores them: server, remote path, user name, base
    // URL, port.
    void runValueVerifications();
    void saveSettings();
    void askToTest();
    void testFTPServer();
    // Writes data as the file at path, replacing one there; false on failure.
    static bool savePage(const QByteArray &data, const QString &path);
    void UploadUpdate(UploadFTPS *sender, bool uploadResult, const QString &uploadDetails, qint32 fileCounter) override;
    void checkUploadedTestFile(const QString &url);
    void showFTPConnectionAlerts(bool webAccessSucceeded, const QString &url);
    void showFailedUploadAlert();
    void showConnectionLog();
    void showConnectionLog(const QString &text);
    void grabConnectionLog();

signals:
    // A test has ended and its result alert was shown.
    void testFinished();

private:
    void makeConnectionLogController();
    QString workingFolder() const;

    QPointer<QWidget> window_;
    PreferenceWindowController *ftpSettingsPanelController_ = nullptr;
    ConnectionLogWindowController *connectionLogController_ = nullptr;
    QString connectionLog_;
    bool testFTPFlag_ = false;
    std::unique_ptr<QTemporaryDir> privateWorkingFolder_;
};
