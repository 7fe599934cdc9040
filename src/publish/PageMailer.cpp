/*
 * Takes an HTML mail from the recipient sheet to the finished send. sendHTMLEmail() checks the
 * account, writes the page and opens the review, whose button leads to sendMessageFile(), which
 * starts a thread. That thread posts finishSend() back to the main thread, where the result is
 * stored and shown. The recipients and sender address fixed for the review serve the later steps
 * too, and a non-null worker_ marks a send in progress. In the classic layout, signals replace the
 * writing and sending done here.
 */
#include "PageMailer.h"

#include "ConnectionLogWindowController.h"
#include "MailAccount.h"
#include "MailRecipientWindowController.h"
#include "ImageHost.h"
#include "PageExporter.h"
#include "ReviewMailDataWindowController.h"
#include "UploadFTPS.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

PageMailer::PageMailer(SKTDocument &document, QWidget *window, QObject *parent)
    : QObject(parent), document_(document), window_(window)
{
}

PageMailer::~PageMailer()
{
    // The thread uses this object and the uploader it owns, so both must stay until it ends. Qt
    // drops the finishSend() call it posted along with the object, so no result alert follows.
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
    delete reviewMailDataWindowController_;
    delete connectionLogController_;
}

void PageMailer::showRecipientSettings()
{
    // The sheet is built once and reused; connecting on every call would make one click start
    // several sends.
    if (!recipientController_) {
        recipientController_ = new MailRecipientWindowController(window_);
        recipientController_->setWindowFlag(Qt::Sheet);
        recipientController_->setWindowModality(Qt::WindowModal);
        connect(recipientController_->sendButton(), &QPushButton::clicked, this, [this] { getReadyToSendEmail(); });
        connect(recipientController_->cancelButton(), &QPushButton::clicked, recipientController_, &QWidget::hide);
    }
    recipientController_->contactsButton()->setVisible(contactsImportable_);
    recipientController_->showStorageOption(ImageHost::uploadOption());
    // A stored default replaces what the field held from the last opening; without one the earlier
    // text stays.
    if (const std::optional<QString> subject = MailingLists::defaultText(MailingListKeys::mailSubject))
        recipientController_->subjectField()->setText(*subject);
    refreshRecipientList();
    recipientController_->show();
    recipientController_->raise();
}

void PageMailer::refreshRecipientList()
{
    if (recipientController_)
        recipientController_->refreshRecipientList();
}

void PageMailer::getReadyToSendEmail()
{
    MailSettings &settings = document_.mailSettings();
    settings.mailHeader = recipientController_->headerField()->toPlainText();
    settings.mailFooter = recipientController_->footerField()->toPlainText();
    settings.mailTooltipText = recipientController_->tooltipField()->toPlainText();
    if (gResponsiveLayoutMode)
        sendHTMLEmail();
    else
        emit uploadPNGRequested();
}

bool PageMailer::sendHTMLEmail()
{
    if (!recipientController_)
        return false;
    recipientController_->hide();
    const MailAccount account = MailAccount::current();
    MailSettings &settings = document_.mailSettings();
    // An empty string means the account is complete; any other text says what is lacking and feeds
    // the alert.
    settings.sendMailInCompleteString =
        HtmlEmailChecks::grabSendMailSettings(account.mailAddress, account.mailSMTPServer, account.lacksPassword());
    if (!settings.sendMailInCompleteString.isEmpty()) {
        const std::optional<int> answer = DialogService::current().runAlert(
            {incompleteMessage, HtmlEmailChecks::incompleteSettingsText(settings.sendMailInCompleteString),
             {checkSettingsButton, tr("Dismiss")},
             AlertRequest::Style::Warning});
        // Button 0 is the settings button; an empty optional does not equal 0, so no answer counts
        // as Dismiss.
        if (answer == 0)
            emit checkSmtpSettingsRequested();
        return false;
    }
    // The classic layout sends the image-map page, not the page's own files.
    if (gResponsiveLayoutMode) {
        if (document_.fileURL().isEmpty()) {
            // A page never saved has no work folder for its message file:
            // once saved, the send goes on.
            const std::optional<int> answer = DialogService::current().runAlert(
                {PageExporter::NotSavedMessage, PageExporter::NotSavedText, {tr("Save"), tr("Cancel")}});
            // After a successful save sendHTMLEmail() runs again from the top, account check
            // included. This call still returns false, even if the second one reaches the review.
            // The QPointer covers a mailer destroyed before the save ends.
            if (answer == 0)
                document_.saveDocumentAs([mailer = QPointer<PageMailer>(this)](bool didSave) {
                    if (didSave && mailer)
                        mailer->sendHTMLEmail();
                });
            return false;
        }
        if (!writePage())
            return false;
    }
    // Kept as a member so that the send goes to the lists the review shows, without parsing the
    // fields again.
    recipients_ = {HtmlEmailChecks::prepMailingList(recipientController_->toField()->toPlainText()),
                   HtmlEmailChecks::prepMailingList(recipientController_->ccField()->toPlainText()),
                   HtmlEmailChecks::prepMailingList(recipientController_->bccField()->toPlainText())};
    senderAddress_ = account.mailAddress;
    const QString summary = HtmlEmailChecks::prepSendMailAlertMsg(
        account.mailName, account.mailAddress, recipientController_->subjectField()->text(), recipients_);
    if (!reviewMailDataWindowController_) {
        reviewMailDataWindowController_ = new ReviewMailDataWindowController;
        connect(reviewMailDataWindowController_->cancelButton(), &QPushButton::clicked, reviewMailDataWindowController_,
                &QWidget::hide);
        connect(reviewMailDataWindowController_->sendButton(), &QPushButton::clicked, this, [this] {
            if (gResponsiveLayoutMode)
                prepToSendHTMLEmailNow();
            else
                emit sendEmailNowRequested();
        });
        // move() takes the top left corner: with the window's centre at (600, 400) and a 400 by
        // 300 review, whose own centre is (199, 149), the review goes to (401, 251). This is done
        // at creation, so later openings do not move it again.
        if (window_)
            reviewMailDataWindowController_->move(window_->frameGeometry().center() -
                                                  reviewMailDataWindowController_->rect().center());
    }
    reviewMailDataWindowController_->textView()->setPlainText(summary);
    reviewMailDataWindowController_->show();
    reviewMailDataWindowController_->raise();
    return true;
}

bool PageMailer::prepToSendHTMLEmailNow()
{
    // The page may have changed while the review stood open; the worker
    // reads the files only.
    if (!writePage())
        return false;
    const PageLocation &location = document_.location();
    return sendMessageFile(QDir(location.tempSavePathLocal).filePath(location.pageName + QStringLiteral(".html")));
}

bool PageMailer::sendMessageFile(const QString &file)
{
    // worker_ stays set until finishSend() clears it, which is what keeps a second send from
    // starting.
    if (worker_ || !recipientController_)
        return false;
    if (reviewMailDataWindowController_)
        reviewMailDataWindowController_->hide();
    UserDefaults::standard().setObject(QLatin1String(MailKeys::emailOption), QLatin1String(MailKeys::emailOptionEditor));
    DataCentre::showProgressIndicator();
    const QString subject = recipientController_->subjectField()->text();
    uploadFTPS_ = std::make_unique<UploadFTPS>();
    uploadFTPS_->setDelegate(this);
    uploadFTPS_->populateMail();
    // The thread can use a plain pointer: uploadFTPS_ is not replaced while worker_ is set, and
    // the destructor waits before the members go.
    UploadFTPS *uploader = uploadFTPS_.get();
    const HtmlEmailChecks::Recipients recipients = recipients_;
    worker_ = QThread::create([this, uploader, file, subject, recipients] {
        const bool sent = uploader->sendMail(file, subject, recipients.to, recipients.cc, recipients.bcc);
        // Queued, so that finishSend() runs on the main thread; called directly it would touch
        // windows from the worker and wait for its own thread.
        QMetaObject::invokeMethod(this, [this, sent] { finishSend(sent); }, Qt::QueuedConnection);
    });
    worker_->start();
    return true;
}

bool PageMailer::writePage()
{
    const OperationResult written = document_.prepForPresentation(true);
    if (!written)
        DialogService::current().runAlert({tr("The page could not be written"), written.errorText(), {tr("OK")}});
    return bool(written);
}

// There is no lock: finishSend() reads the text after wait() has seen the thread end.
void PageMailer::sendMailUpdate(UploadFTPS *, bool, const QString &sendDetails) { sendDetails_ = sendDetails; }

void PageMailer::finishSend(bool sent)
{
    // The call was posted from inside the thread's function, so the thread may still be winding
    // down; deleting a running QThread aborts the program.
    worker_->wait();
    delete worker_;
    // Cleared before the alerts and the signal, so isSending() is already false for whoever reacts
    // to them.
    worker_ = nullptr;
    DataCentre::dismissProgressIndicator();
    document_.mailSettings().sendMailResults = sendDetails_;
    if (recipientController_)
        recipientController_->hide();
    if (sent)
        mailSentSuccessfully();
    else
        mailSentFailed();
    emit sendFinished(sent);
}

void PageMailer::mailSentSuccessfully()
{
    DialogService::current().runAlert(
        {tr("Mail Sent"), tr("This mail has been sent.\n\nA copy of this email has been sent to %1").arg(senderAddress_),
         {tr("OK")}, AlertRequest::Style::Informational});
}

void PageMailer::mailSentFailed()
{
    ConnectionLogWindowController::offerErrorLog(connectionLogController_, document_.mailSettings().sendMailResults,
                                                 [this] { emit checkSmtpSettingsRequested(); });
}
