#pragma once

#include "ConnectionLogWindowController.h"
#include "MailSettingWindowController.h"
#include "UploadFTPSViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

// Runs the mail account sheet for the application: made on first use and
// kept, filled from the stored account each time it is shown; the
// connection type is stored at once, the fields by Save and Close and by the
// test message, which goes out on the main thread with the sheet up.
class MailSettingsController : public QObject, public UploadFTPSViewDelegate {
    Q_OBJECT

public:
    static constexpr char passwordMissingMessage[] = QT_TR_NOOP("Mail Password Missing");

    explicit MailSettingsController(QObject *parent = nullptr);
    ~MailSettingsController() override;

    void showMailSettings(QWidget *window);
    void cancelMailSettingSheet();
    void hideMailSettingsPanel();
    void updatedConnection();
    // Fills server, port and user name for the provider of that title.
    void autoconfigureMyMailServers(const QString &title);
    void saveMailSettings();
    // Asks, then sends the test message. A password the keyring lost since
    // it was entered (not one left empty on purpose) is asked for first:
    // nothing is sent or stored until it is in its field.
    void testEmail();
    bool sendEmailNow();

    MailSettingWindowController *mailSettingsWindowController() const { return window_; }
    ConnectionLogWindowController *connectionLogController() const { return connectionLogController_; }
    const QString &sendMailResults() const { return sendMailResults_; }
    // The page the test message sends.
    static QString testEmailPath();

    void UploadUpdate(UploadFTPS *, bool, const QString &, qint32) override {}
    void sendMailUpdate(UploadFTPS *sender, bool sendResult, const QString &sendDetails) override;

private:
    void mailSentSuccessfully();
    void mailSentFailed();

    QPointer<MailSettingWindowController> window_;
    QPointer<ConnectionLogWindowController> connectionLogController_;
    std::unique_ptr<UploadFTPS> uploadFTPS_;
    QString sendMailResults_;
    // The keyring kept no password when the sheet was filled.
    bool passwordLost_ = false;
};
