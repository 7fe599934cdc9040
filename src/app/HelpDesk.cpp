/*
 * Carries out the Help commands mostly by handing URLs to the desktop: a local file for the guide,
 * web addresses for the tutorials and the website, and messages built by SupportMail for the two
 * mails. Names and addresses come from the edition's global settings when a command runs. The
 * feedback sheet is the only state kept between calls.
 */
#include "HelpDesk.h"

#include "ActionRouter.h"
#include "FeedbackWindowController.h"
#include "SKTConvenience.h"
#include "SupportMail.h"

#include "editions/EditionSettings.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

HelpDesk::HelpDesk(ActionRouter &router, QObject *parent) : QObject(parent), router_(router) {}

// The sheet is made without a parent, so it is deleted here. The pointer is null if the sheet was
// never made or is already destroyed, and deleting null does nothing.
HelpDesk::~HelpDesk() { delete feedbackWindowController_; }

void HelpDesk::launchUserGuide()
{
    const QString path = gUserGuideFileName.isEmpty() ? QString() : BundleInfo::pathForResource(gUserGuideFileName);
    // An edition with no guide name ends in the same alert as a missing file or a path that is a
    // folder.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        DialogService::current().runAlert({tr("User Guide Not Installed"),
                                           tr("The user guide of %1 is not installed.").arg(gAppDisplayName),
                                           {tr("OK")},
                                           AlertRequest::Style::Informational});
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HelpDesk::launchVideoTutorials() { QDesktopServices::openUrl(QUrl(gVideoTutorialsUrl)); }

void HelpDesk::showHelpAlert()
{
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("Need help with this App?"),
         tr("Have questions with a feature?  Have suggestions for this App? We would love to hear from you!"),
         {tr("Support Website"), tr("Email"), tr("Cancel")},
         AlertRequest::Style::Informational});
    // The answer is the button's index in the list above: 0 is the website, 1 the mail. Cancel is
    // 2, and an answer without a value equals neither, so both do nothing.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl(gProductWebsiteUrl));
    else if (answer == 1)
        QDesktopServices::openUrl(SupportMail::helpMessage(gSupportEmailAddress, gAppDisplayName, gAppVersion));
}

void HelpDesk::launchFeedbackModalSheet(QWidget *window)
{
    // Binding inside this branch happens once per sheet; if the sheet was destroyed, the next call
    // makes and binds a new one.
    if (!feedbackWindowController_) {
        feedbackWindowController_ = new FeedbackWindowController;
        router_.bind(feedbackWindowController_->cancelButton(), QStringLiteral("cancelFeedbackModalSheet"));
        router_.bind(feedbackWindowController_->sendEmailButton(), QStringLiteral("sendFeedback"));
    }
    feedbackWindowController_->feedbackTextView()->setPlainText(tr(FeedbackWindowController::kDefaultFeedback));
    SKTConvenience::beginSheet(feedbackWindowController_, window);
}

FeedbackWindowController *HelpDesk::feedbackWindowController() const { return feedbackWindowController_; }

void HelpDesk::cancelFeedbackModalSheet()
{
    if (feedbackWindowController_)
        feedbackWindowController_->hide();
}

void HelpDesk::sendFeedback()
{
    if (!feedbackWindowController_)
        return;
    // Hiding keeps the widgets alive, so the rating and the text can still be read below.
    cancelFeedbackModalSheet();
    const QString address =
        UserDefaults::standard().objectForKey(kFeedbackAddressKey).toString().trimmed();
    // An address setting of nothing but spaces is empty after trimming, so the default recipient
    // is used.
    QDesktopServices::openUrl(SupportMail::feedbackMessage(address.isEmpty() ? kDefaultFeedbackAddress : address,
                                                           gAppDisplayName, gAppVersion,
                                                           feedbackWindowController_->experience(),
                                                           feedbackWindowController_->feedback()));
}
