/*
 * Creates two dialogs on demand, binds their buttons to named router actions and carries out the
 * image-storage choices made there. Closing a sheet merely hides it, so the next launch shows the
 * same object again. Both storage choices go through storeUploadOption, which writes and saves the
 * default before it calls setupButtons on the sheet. Linking may afterwards put the former option
 * back.
 */
#include "DelegateSheets.h"

#include "ActionRouter.h"
#include "ContactViewController.h"
#include "ImageSettingsWindowController.h"
#include "SKTConvenience.h"

#include "model/datacentre/CloudStorageSession.h"
#include "platform/DialogService.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QPushButton>

DelegateSheets::DelegateSheets(ActionRouter &router, QObject *parent) : QObject(parent), router_(router) {}

DelegateSheets::~DelegateSheets()
{
    // The sheets are created without a parent, so they are deleted here. The QPointers read null
    // if a sheet has already been destroyed, and deleting null does nothing.
    delete contactViewController_;
    delete imageSettingsWindowController_;
}

void DelegateSheets::launchContactList(QWidget *window)
{
    // Creation and binding belong together, so a kept sheet is bound just once. If the sheet was
    // destroyed in the meantime, the QPointer is null and both steps run again for the new one.
    if (!contactViewController_) {
        contactViewController_ = new ContactViewController;
        router_.bind(contactViewController_->cancelButton(), QStringLiteral("cancelModalSheet"));
    }
    SKTConvenience::beginSheet(contactViewController_, window);
}

void DelegateSheets::cancelModalSheet()
{
    if (contactViewController_)
        contactViewController_->hide();
}

ContactViewController *DelegateSheets::contactViewController() const { return contactViewController_; }

void DelegateSheets::launchImageSettingsModalSheet(QWidget *window)
{
    if (!imageSettingsWindowController_) {
        imageSettingsWindowController_ = new ImageSettingsWindowController;
        router_.bind(imageSettingsWindowController_->dropboxButton(), QStringLiteral("linkDropbox"));
        router_.bind(imageSettingsWindowController_->ftpButton(), QStringLiteral("selectedImageStorageFTPOption"));
        router_.bind(imageSettingsWindowController_->cancelButton(), QStringLiteral("cancelImageSettingsModalSheet"));
    }
    SKTConvenience::beginSheet(imageSettingsWindowController_, window);
    // Needed at every launch, not only the first, because the stored option may have changed since
    // the kept sheet was last shown.
    imageSettingsWindowController_->setupButtons();
}

void DelegateSheets::cancelImageSettingsModalSheet()
{
    if (imageSettingsWindowController_)
        imageSettingsWindowController_->hide();
}

ImageSettingsWindowController *DelegateSheets::imageSettingsWindowController() const
{
    return imageSettingsWindowController_;
}

void DelegateSheets::selectedImageStorageFTPOption(QObject *mainWindowController)
{
    // Stored before the question is asked, so FTP stays chosen whatever the answer.
    storeUploadOption(ImageSettingsWindowController::kFtpOption);
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("FTP Selected"), tr("Image option updated to FTP"), {tr("Configure FTP Settings"), tr("OK")},
         AlertRequest::Style::Informational});
    // 0 is the first button, "Configure FTP Settings". With OK or no answer the sheet stays open.
    if (answer != 0)
        return;
    cancelImageSettingsModalSheet();
    ActionRouter::sendActionTo(mainWindowController, QStringLiteral("showPreferencesPanel"), this);
}

// Dropbox is stored only once an account is linked or a sign-in has started:
// an option that can never send would stop every later send.
void DelegateSheets::linkDropbox()
{
    // Read before the option is overwritten, as it is what a failed authenticate puts back: a
    // stored FTP option becomes Dropbox and then FTP again.
    const QString before = UserDefaults::standard().stringForKey(ImageSettingsWindowController::kUploadOptionKey);
    storeUploadOption(ImageSettingsWindowController::kDropboxOption);
    CloudStorageSession &session = CloudStorageSession::current();
    if (session.isLinked()) {
        const std::optional<int> answer = DialogService::current().runAlert(
            {tr("Dropbox Linked"), tr("Image option updated to Dropbox"), {tr("Re-Link Dropbox Account"), tr("OK")},
             AlertRequest::Style::Informational});
        // Keeps the existing link, with Dropbox as the stored option.
        if (answer != 0)
            return;
        cancelImageSettingsModalSheet();
        // Re-linking drops the present links and then continues to the same authenticate call that
        // an unlinked session reaches directly.
        session.unlinkAll();
    }
    if (!authenticate())
        storeUploadOption(before);
}

void DelegateSheets::storeUploadOption(const QString &option)
{
    UserDefaults::standard().setObject(ImageSettingsWindowController::kUploadOptionKey, option);
    SettingsAlert::saveNow();
    // An option can be stored before the sheet has ever been launched, and then there is nothing
    // to update.
    if (imageSettingsWindowController_)
        imageSettingsWindowController_->setupButtons();
}

bool DelegateSheets::authenticate()
{
    // False makes linkDropbox restore the former option, which the alert's text relies on when it
    // says the option stays as it was.
    if (CloudStorageSession::current().authenticate())
        return true;
    DialogService::current().runAlert(
        {tr("Dropbox Linking Not Available"),
         tr("This version cannot link a Dropbox account: no cloud storage service is built in. The image option "
            "stays as it was; choose FTP or Attachment to send images with your e-mails."),
         {tr("OK")},
         AlertRequest::Style::Informational});
    return false;
}
