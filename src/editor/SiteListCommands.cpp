/*
 * Runs the page-list commands: switching pages, changing columns, retitling, sorting and
 * rebuilding the site. Refreshing lists the folder again and hands over to showListedSite, which
 * settles the page to show. The two rebuild commands save, refresh and then call loopThroughPages,
 * which steps the window through the pages due or, in responsive layout mode, rebuilds them
 * through ResponsiveSiteAssembly. shownAcrossListing_ carries the page kept open from the listing
 * to that responsive pass, so the refresh has to come first.
 */
#include "SiteListCommands.h"

#include "EditorToolbar.h"
#include "HiddenWindow.h"
#include "PageList.h"
#include "QuibNSButton.h"
#include "SKTWindowController.h"

#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"

#include <QFileInfo>
#include <QLabel>

SiteListCommands::SiteListCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void SiteListCommands::launchSelected(QObject *sender) { window_.switchToPage(qobject_cast<QuibNSButton *>(sender)); }

void SiteListCommands::view1Column() { window_.pageList().adjustViewColumn(1); }

void SiteListCommands::view2Column() { window_.pageList().adjustViewColumn(2); }

void SiteListCommands::view3Column() { window_.pageList().adjustViewColumn(3); }

std::optional<SiteListCommands::ShownPage> SiteListCommands::shownPage() const
{
    const SKTDocument *document = window_.document();
    if (!document)
        return std::nullopt;
    return ShownPage{QFileInfo(document->fileURL()).fileName(), document->pageSettings().pageOfficialName};
}

void SiteListCommands::retitleListing(std::optional<qsizetype> index, const QString &title) const
{
    if (index)
        window_.sitePages().siteIconArray()[*index].pageTitle = title;
}

void SiteListCommands::updateCurrentlySelectedQuibButton()
{
    const std::optional<ShownPage> page = shownPage();
    if (!page)
        return;
    retitleListing(window_.sitePages().findCurrentlySelectedQuibButton(page->fileName), page->title);
    if (QuibNSButton *button = window_.findCurrentlySelectedQuibButton(page->fileName))
        window_.pageList().updatePageButton(button, page->title);
}

void SiteListCommands::updateCurrentPageTitle()
{
    const std::optional<ShownPage> page = shownPage();
    if (!page)
        return;
    retitleListing(window_.sitePages().grabQuibButtonWithPageName(page->fileName), page->title);
    if (QuibNSButton *button = window_.grabQuibButtonWithPageName(page->fileName)) {
        button->page().pageTitle = page->title;
        if (button->pageTitleLabel())
            button->pageTitleLabel()->setText(page->title);
        button->update();
    }
}

void SiteListCommands::refreshWebsite()
{
    if (window_.openWebsiteFolderPath().isEmpty())
        return;
    SitePages &sitePages = window_.sitePages();
    const QString site = sitePages.resetAndGrabCurrentWebsiteFolderPath();
    window_.setOpenWebsiteFolder(sitePages.openWebsiteFolder());
    sitePages.pickUpFileList(site);
    showListedSite(site);
}

void SiteListCommands::refreshWebsiteKeepingPlaced(const QSet<QString> &placed)
{
    if (window_.openWebsiteFolderPath().isEmpty())
        return;
    const QString site = window_.openWebsiteFolderPath();
    window_.sitePages().relistPlaced(site, placed);
    showListedSite(site);
}

void SiteListCommands::showListedSite(const QString &site)
{
    window_.refreshPageListingDisplay();
    // Cleared first, so a name from an earlier listing can't reach the responsive pass when the
    // page shown is no longer listed.
    shownAcrossListing_.clear();
    if (SKTDocument *document = window_.document()) {
        // A page still listed is reloaded in place. Otherwise the document is pointed at the
        // site's first file before the reload; with no such file it is left as it is.
        if (const QString shown = QFileInfo(document->fileURL()).fileName(); window_.existInSiteIconArray(shown)) {
            shownAcrossListing_ = shown;
            window_.reloadDocument();
        } else if (const std::optional<QString> first = grabPathOfFirstFile(site)) {
            document->setFileURL(*first);
            window_.reloadDocument();
        }
    }
    window_.setFormButtons();
    baseTemplateExistFlag_ = window_.sitePages().baseTemplateExists();
    // The site's commands follow its pages.
    if (EditorToolbar *toolbar = window_.toolbar())
        toolbar->validateItems();
}

void SiteListCommands::totalRefreshWebsite()
{
    // A page that cannot be saved ends the command here, before refreshWebsite reloads the
    // document.
    if (!window_.saveCurrentPage())
        return;
    refreshWebsite();
    loopThroughPages(false);
    window_.refreshPageListingDisplay();
}

void SiteListCommands::forceRefreshWebsite()
{
    if (!window_.saveCurrentPage())
        return;
    refreshWebsite();
    loopThroughPages(true);
    window_.refreshPageListingDisplay();
}

// Switches the window to each page that is due, one after another; force is passed to that test
// and plays no part in responsive layout mode.
void SiteListCommands::loopThroughPages(bool force)
{
    if (gResponsiveLayoutMode) {
        loopThroughPagesResponsive();
        return;
    }
    SKTDocument *document = window_.document();
    if (!document)
        return;
    DataCentre::showProgressIndicator();
    // Lives until the function returns, so it covers the early return in the loop as well.
    const HiddenWindow hidden(&window_);
    window_.setLoopThroughFlag(!force);
    const QList<QuibNSButton *> buttons = window_.pageList().siteIconArray();
    const int count = int(buttons.size());
    for (int i = 0; i < count; ++i) {
        QuibNSButton *button = buttons.at(i);
        // A page that is not due is not switched to. One failed save abandons the pass, with the
        // flag lowered and the progress display dismissed.
        if (window_.sitePages().isDueForRegeneration(button->page(), force)
            && window_.switchToPage(button) == SKTWindowController::PageSwitch::NotSaved) {
            window_.setLoopThroughFlag(false);
            DataCentre::dismissProgressIndicator();
            return;
        }
        // Counts from 0: with five pages this reports 0 to 4 of 5, and 5 of 5 comes only after the
        // last save.
        DataCentre::updateProgressBar(i, count, button->pageName());
    }
    // Switching saves the page being left, so the last page opened still needs a save of its own,
    // with the window's flag copied to the document for its duration.
    document->savingState().loopThroughFlag = window_.loopThroughFlag();
    window_.saveCurrentPage();
    window_.setLoopThroughFlag(false);
    document->savingState().loopThroughFlag = false;
    DataCentre::updateProgressBar(count, count, QString());
    DataCentre::updateProgressBar(count, count, QString());
}

void SiteListCommands::loopThroughPagesResponsive()
{
    using Timing = ResponsiveSiteAssembly::Timing;
    const ResponsiveSiteAssembly assembly(window_.openWebsiteFolderTempPath());
    for (const QuibNSButton *button : window_.pageList().siteIconArray()) {
        const SitePage &page = button->page();
        // The empty check keeps a page without a document name from matching when no page was
        // kept.
        const bool shownAcrossListing = !shownAcrossListing_.isEmpty() && page.documentName == shownAcrossListing_;
        assembly.rebuildIfDue(page, shownAcrossListing ? Timing::PublishedBeforeListing : Timing::ByFileTimes);
    }
}

void SiteListCommands::sortByFileName() { sortAndRefresh(SitePages::kSortByFileName); }

void SiteListCommands::sortByDate() { sortAndRefresh(SitePages::kSortByModDate); }

void SiteListCommands::sortAndRefresh(const QString &sort)
{
    if (!window_.saveCurrentPage())
        return;
    // Set before the refresh, which lists the files again.
    window_.sitePages().setSortListingBy(sort);
    refreshWebsite();
}
