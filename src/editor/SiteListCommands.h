#pragma once

#include "WindowCommandFamily.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// The editor window's commands on its site's page list: a page tile's
// click, the list's columns, the tiles following the page shown, sorting
// the list, and listing the site again, with or without regenerating the
// pages that are due.
class SiteListCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit SiteListCommands(SKTWindowController &window);

    // The action of the page buttons: the window switches to the clicked
    // page (SKTWindowController::switchToPage).
    Q_INVOKABLE void launchSelected(QObject *sender);
    Q_INVOKABLE void view1Column();
    Q_INVOKABLE void view2Column();
    Q_INVOKABLE void view3Column();
    // The tile of the page being edited shows it as saved.
    Q_INVOKABLE void updateCurrentlySelectedQuibButton();
    // The page list's button of the page shown (by its package's file name)
    // and the site's listing take the page's title; nothing else changes.
    Q_INVOKABLE void updateCurrentPageTitle();

    // Lists the site again into a new temporary folder and reads the page
    // being edited from there, or the site's first page when its page
    // document went; the earlier temporary folders go once nothing reads
    // from them. Edits not saved are not kept: callers that must keep them
    // save first. Does nothing in a window of a single page.
    Q_INVOKABLE void refreshWebsite();
    // After a run that placed the pages named in the current temporary
    // folder and packed each from its placed files: lists the site again as
    // refreshWebsite does but in that folder, those pages read from what is
    // placed rather than unpacked again.
    void refreshWebsiteKeepingPlaced(const QSet<QString> &placed);
    // Save, refresh, regenerate the pages whose base template changed (or
    // every page) and show the list again.
    Q_INVOKABLE void totalRefreshWebsite();
    Q_INVOKABLE void forceRefreshWebsite();
    // Opens every page that is due (PageSwitch) behind the progress window,
    // the window itself hidden meanwhile, so that each is saved again when
    // the next one opens; the last one is saved at the end. A page that
    // cannot be saved ends the run there.
    void loopThroughPages(bool force);
    // The responsive editions' run: the published pages that the shared
    // header's or footer's last save left behind are rebuilt from their
    // fragment files (ResponsiveSiteAssembly), none of them opened. The
    // page shown when the site was last listed is weighed against the
    // shared pages whatever its file's time: it was saved from the shared
    // pages the listing before left, often after a save of theirs that this
    // listing brought in.
    void loopThroughPagesResponsive();
    // The list ordered by name or by modification time, the page shown
    // saved first.
    Q_INVOKABLE void sortByFileName();
    Q_INVOKABLE void sortByDate();
    // Whether the site held a base template when it was listed last.
    bool baseTemplateExistFlag() const { return baseTemplateExistFlag_; }

private:
    // The page shown, by its package's file name, with its title; none when
    // the window shows no page.
    struct ShownPage {
        QString fileName;
        QString title;
    };
    std::optional<ShownPage> shownPage() const;
    // The site's listing entry at `index`, when there is one, takes `title`:
    // the sitemaps read the site's titles from the listing, not the tiles.
    void retitleListing(std::optional<qsizetype> index, const QString &title) const;
    void sortAndRefresh(const QString &sort);
    // The window shows the site as listed last (SitePages), reading its
    // page again.
    void showListedSite(const QString &siteFolderPath);

    bool baseTemplateExistFlag_ = false;
    // The page document shown across the last listing of the site, by its
    // file name; empty when the listing showed another page.
    QString shownAcrossListing_;
};
