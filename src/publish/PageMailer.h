#pragma once

#include "ConnectionLogWindowController.h"
#include "HtmlEmailChecks.h"
#include "MailRecipientWindowController.h"
#include "ReviewMailDataWindowController.h"
#include "UploadFTPSViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QThread;
class QWidget;
class SKTDocument;
class UploadFTPS;

// Sends a page as an HTML e-mail: the recipient sheet on the editor window,
// the check of the sender settings, the review, and the send of the page
// written in publishable form, with its images embedded, on a worker thread.
// The page is written and the account read on the main thread before the
// worker starts; one send at a time.
class PageMailer : public QObject, public UploadFTPSViewDelegate {
    Q_OBJECT

public:
    static inline const QString incompleteMessage = QStringLiteral("Sender SMTP Settings Incomplete");
    static inline const QString checkSettingsButton = QStringLiteral("Check SMTP Settings");

    // Both must outlive the mailer.
    PageMailer(SKTDocument &document, QWidget *window, QObject *parent = nullptr);
    // A running send is waited for.
    ~PageMailer() override;

    // Opens the recipient sheet with the image-hosting choice, the default
    // subject and recipients.
    void showRecipientSettings();
    // Whether the edition has a command that imports contacts; without one
    // the sheet offers no contacts picker, which would stay empty.
    void setContactsImportable(bool importable) { contactsImportable_ = importable; }
    // The stored default recipients into the open sheet.
    void refreshRecipientList();
    // The sheet's Send.
    void getReadyToSendEmail();
    // Closes the sheet, checks, writes the page and shows the review; false
    // when the check or the writing stopped it.
    bool sendHTMLEmail();
    // The review's Send: false when a send is already running.
    bool prepToSendHTMLEmailNow();
    // Sends the message file on the worker, its images embedded.
    bool sendMessageFile(const QString &file);
    bool isSending() const { return worker_ != nullptr; }

    MailRecipientWindowController *recipientController() const { return recipientController_; }
    ReviewMailDataWindowController *reviewMailDataWindowController() const { return reviewMailDataWindowController_; }
    ConnectionLogWindowController *connectionLogController() const { return connectionLogController_; }
    const HtmlEmailChecks::Recipients &recipients() const { return recipients_; }

    void UploadUpdate(UploadFTPS *, bool, const QString &, qint32) override {}
    // On the worker: only keeps the details.
    void sendMailUpdate(UploadFTPS *sender, bool sendResult, const QString &sendDetails) override;

signals:
    // "Check SMTP Settings" of a failed sender check, or "Sender Settings..."
    // of a failed send: the account sheet is the application's.
    void checkSmtpSettingsRequested();
    // The classic layout sends a picture of the page: the sheet's Send asks
    // for it, the review's Send for its message.
    void uploadPNGRequested();
    void sendEmailNowRequested();
    void sendFinished(bool sent);

private:
    // The page in publishable form into its work folder, the message file;
    // a failure is told.
    bool writePage();
    void finishSend(bool sent);
    void mailSentSuccessfully();
    void mailSentFailed();

    SKTDocument &document_;
    QPointer<QWidget> window_;
    QPointer<MailRecipientWindowController> recipientController_;
    QPointer<ReviewMailDataWindowController> reviewMailDataWindowController_;
    QPointer<ConnectionLogWindowController> connectionLogController_;
    std::unique_ptr<UploadFTPS> uploadFTPS_;
    HtmlEmailChecks::Recipients recipients_;
    QString senderAddress_;
    QString sendDetails_;
    QThread *worker_ = nullptr;
    bool contactsImportable_ = false;
};
