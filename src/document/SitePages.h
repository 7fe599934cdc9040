#pragma once

#include "SitePage.h"
#include "SiteTemporaryFolders.h"

class SiteListing;

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The pages of the site one editor window edits, in display order, listed
// afresh at every refresh into a new temporary folder; the look-ups the page
// list asks of them; the page order kept in "order.index"; and which pages
// a regeneration run opens. A window without a site folder edits a single
// page and has no pages.
class SitePages {
public:
    static inline const QString kSortByFileName = QStringLiteral("fileName");
    static inline const QString kSortByModDate = QStringLiteral("modDate");
    static inline const QString kBaseTemplateBaseName = QStringLiteral("basetemplate.");

    // --- The site and its temporary folder ------------------------------------
    QString openWebsiteFolderPath() const { return siteFolderPath_; }
    void setOpenWebsiteFolderPath(const QString &path) { siteFolderPath_ = path; }
    // The current temporary folder's name and path.
    QString openWebsiteFolder() const { return temporaryFolders_.currentName(); }
    QString openWebsiteFolderTempPath() const { return temporaryFolders_.currentPath(); }
    // Makes a new temporary folder for the next listing; answers the site
    // folder.
    QString resetAndGrabCurrentWebsiteFolderPath();
    // Removes the earlier temporary folders once the page is read from the
    // one given (the current one, or an earlier one a failed read kept).
    void removeEarlierTemporaryFolders(const QString &inUse) { temporaryFolders_.removeEarlier(inUse); }

    // --- Listing ------------------------------------------------------------------
    // "fileName" (by name as people sort them), "modDate" (the newest page
    // document first) or anything else (by name as stored).
    QString sortListingBy() const { return sortListingBy_; }
    void setSortListingBy(const QString &sort) { sortListingBy_ = sort; }
    // Lists the site folder's page documents into the current temporary
    // folder: the page order of "order.index" where the edition keeps one,
    // then the shared header and footer first.
    void pickUpFileList(const QString &siteFolderPath);
    // After a run that placed the pages named in the current temporary
    // folder and packed each from its placed files: lists the site folder's
    // page documents as pickUpFileList does, into that same folder, those
    // pages read from what is placed and every other page unpacked again.
    void relistPlaced(const QString &siteFolderPath, const QSet<QString> &placed);
    // The page documents' names in the listing's sort order.
    const QStringList &pageNameArray() const { return pageNameArray_; }
    const QList<SitePage> &siteIconArray() const { return siteIconArray_; }
    QList<SitePage> &siteIconArray() { return siteIconArray_; }

    // --- Page order -----------------------------------------------------------------
    // Numbers the pages from "order.index" (without the file, by their
    // places), sorts them by number and puts the base template first.
    void grabPageOrderIndexFile();
    bool writePageOrderIndexFile() const;

    // --- Look-ups -------------------------------------------------------------------
    bool existInSiteIconArray(const QString &fileName) const;
    // The index of the page of that document name, the last when several
    // have it.
    std::optional<qsizetype> grabQuibButtonWithPageName(const QString &documentName) const;
    // The index of the page of that name, else the first page's.
    std::optional<qsizetype> findCurrentlySelectedQuibButton(const QString &fileName) const;
    bool baseTemplateExists() const;
    // Whether some page's file in the temporary folder does not use the
    // responsive framework.
    bool needToForceRefresh() const;
    // Whether a regeneration run opens the page: always when forced or in
    // editions that regenerate every page, else when the page uses the base
    // template and the base template's page document is as new as its own
    // or newer.
    bool isDueForRegeneration(const SitePage &page, bool force) const;

    // Whether the text's integer value is not 0, or the text is "0".
    static bool isInteger(const QString &text);

private:
    void listPages(const QString &siteFolderPath, const std::function<SitePage(SiteListing &, const QString &)> &listPage);
    QStringList sortedNames(const QString &siteFolderPath) const;
    void moveToFront(const QString &documentName);

    QString siteFolderPath_;
    QString sortListingBy_;
    SiteTemporaryFolders temporaryFolders_;
    QStringList pageNameArray_;
    QList<SitePage> siteIconArray_;
};
