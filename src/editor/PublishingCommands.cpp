/*
 * Turns the window's publish and e-mail commands into calls on its publisher and mailer.
 * Publishing a single page goes straight through; a whole-site run first stops if a job is in
 * progress, regenerates the pages if the window asks for it, and then hands the publisher a
 * function that yields the page list. Links to uploaded files come back here and are placed on the
 * canvas as text boxes. Publisher and mailer may be null, and the commands that use them then do
 * nothing.
 */
#include "PublishingCommands.h"

#include "SKTWindowController.h"
#include "SiteListCommands.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/factories/TextBoxFactory.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "platform/DialogService.h"
#include "platform/UndoManager.h"
#include "publish/PageMailer.h"
#include "publish/PagePublisher.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "PublishingCommands";
constexpr char kRecommendPublishAllMessage[] = "Recommend Publish All";
constexpr char kRecommendPublishAllText[] =
    "Changes have been detected in images used in the website, to ensure all images load properly, it's "
    "recommended you choose Publish All at this time";
constexpr char kPublishAllButton[] = "Publish All";
constexpr char kQuickRefreshButton[] = "Quick Refresh";
constexpr char kCancelButton[] = QT_TRANSLATE_NOOP("PublishingCommands", "Cancel");

QString translated(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace

PublishingCommands::PublishingCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void PublishingCommands::readMenuState(MenuItemValidation::Window &state) const
{
    // Without a publisher the state reports that nothing is being published.
    const PagePublisher *publisher = window_.publisher();
    state.publishing = publisher && publisher->isPublishing();
}

void PublishingCommands::publishSinglePageWithImages()
{
    if (PagePublisher *publisher = window_.publisher())
        publisher->prepforUpload(true);
}

void PublishingCommands::showSendMailWindow()
{
    if (PageMailer *mailer = window_.mailer())
        mailer->showRecipientSettings();
}

void PublishingCommands::sendHTMLEmail() { showSendMailWindow(); }

void PublishingCommands::publishSinglePageNoImages()
{
    if (PagePublisher *publisher = window_.publisher())
        publisher->prepforUpload(false);
}

void PublishingCommands::publishWebsiteWithImages()
{
    const PagePublisher *publisher = window_.publisher();
    // This test also covers publishAllPages, which uses the publisher without checking it. It
    // comes first so that the pages aren't regenerated under a running job.
    if (!publisher || publisher->isPublishing())
        return;
    if (window_.needToForceRefresh())
        window_.siteList().forceRefreshWebsite();
    publishAllPages(true);
}

void PublishingCommands::publishWebsiteNoImages()
{
    const PagePublisher *publisher = window_.publisher();
    if (!publisher || publisher->isPublishing())
        return;
    bool withImages = false;
    // When no forced refresh is due, the user is asked nothing and the site goes out without
    // images.
    if (window_.needToForceRefresh()) {
        window_.siteList().forceRefreshWebsite();
        // The regeneration stays, whatever the answer.
        const std::optional<int> answer = DialogService::current().runAlert(
            {translated(kRecommendPublishAllMessage),
             translated(kRecommendPublishAllText),
             {translated(kPublishAllButton), translated(kQuickRefreshButton), translated(kCancelButton)},
             AlertRequest::Style::Warning});
        // The answer is the index of the button: 0 publishes with images, 1 without. Cancel is 2,
        // and an empty optional also differs from both, so either one sends nothing.
        if (answer != 0 && answer != 1)
            return;
        withImages = answer == 0;
    }
    publishAllPages(withImages);
}

void PublishingCommands::publishAllPages(bool withImages)
{
    // The publisher gets a function, not a finished list: calling it loops through the pages first
    // and only then reads the site, so the list reflects that pass.
    window_.publisher()->publishAllPages(withImages, [this] {
        window_.siteList().loopThroughPages(false);
        return publishedSite();
    });
}

SitePublishList::Site PublishingCommands::publishedSite() const
{
    SitePublishList::Site site;
    for (const SitePage &page : window_.sitePages().siteIconArray())
        site.pages.append({page.pagePublishFileName, page.documentName, page.pageLocalFileName});
    const SKTDocument *document = window_.document();
    // The document's own temporary save path is used only if the responsive mode is on and there
    // is a document; otherwise the window's temporary site folder is used.
    site.pagesFolder = gResponsiveLayoutMode && document ? document->location().tempSavePathLocal
                                                         : window_.openWebsiteFolderTempPath();
    site.siteFolder = window_.openWebsiteFolderPath();
    return site;
}

void PublishingCommands::selectDocumentsToUpload()
{
    if (PagePublisher *publisher = window_.publisher())
        publisher->selectDocumentsToUpload();
}

void PublishingCommands::generateLinksToUploadedDocuments(const QList<UploadedFilesAlert::Link> &links)
{
    SKTDocument *document = window_.document();
    // Returning here for an empty list keeps an empty group off the undo stack.
    if (!document || links.isEmpty())
        return;
    const UndoGroup group(document->undoManager());
    for (const UploadedFilesAlert::Link &link : links)
        addGraphicViewTextBox(link.text, link.address, link.frame, SKTGraphic::NoMembership);
}

SKTText *PublishingCommands::addGraphicViewTextBox(const QString &text, const QString &link, const QRectF &frame,
                                                   int groupNumber)
{
    TextBoxArguments box = TextBoxFactory::plainTextBox();
    box.text = text;
    box.link = link;
    box.frame = frame;
    box.groupNumber = groupNumber;
    SKTGraphicView &canvas = *window_._graphicView();
    // The result is null when the canvas shows no document.
    return canvas.boundDocument() ? TextBoxFactory(canvas).addTextBox(box) : nullptr;
}
