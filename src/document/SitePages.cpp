/*
 * Builds the page list and answers questions about it. Document names are sorted first, each page
 * is listed into the current temporary folder, and the finished list is then reordered: by page
 * number where the order file is kept, with the shared footer and header moved last so that they
 * end on top. Look-ups scan that list and hand out indexes, which hold only until the next listing
 * or reordering. The order file and the checks use the stored site folder or the temporary folder,
 * so both must be set beforehand.
 */
#include "SitePages.h"

#include "PageOrderFile.h"
#include "SiteFolder.h"
#include "SiteListing.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/TextForms.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

// Comes before a listing that needs a fresh folder, because listPages works in whichever temporary
// folder is current.
QString SitePages::resetAndGrabCurrentWebsiteFolderPath()
{
    temporaryFolders_.makeNext(siteFolderPath_);
    return siteFolderPath_;
}

void SitePages::pickUpFileList(const QString &siteFolderPath)
{
    listPages(siteFolderPath, [](SiteListing &listing, const QString &name) { return listing.listPage(name); });
}

void SitePages::relistPlaced(const QString &siteFolderPath, const QSet<QString> &placed)
{
    listPages(siteFolderPath, [&placed](SiteListing &listing, const QString &name) {
        return placed.contains(name) ? listing.listPlaced(name) : listing.relistPage(name);
    });
}

void SitePages::listPages(const QString &siteFolderPath,
                          const std::function<SitePage(SiteListing &, const QString &)> &listPage)
{
    pageNameArray_ = sortedNames(siteFolderPath);
    siteIconArray_.clear();
    SiteListing listing(siteFolderPath, openWebsiteFolderTempPath());
    for (const QString &name : std::as_const(pageNameArray_))
        siteIconArray_.append(listPage(listing, name));
    if (gKeepPageOrderFile)
        grabPageOrderIndexFile();
    // Each move goes to index 0, so the last one wins: the header ends first and the footer
    // second, ahead of a base template the page order had put in front.
    moveToFront(SiteFolder::kSharedFooterName);
    moveToFront(SiteFolder::kSharedHeaderName);
}

QStringList SitePages::sortedNames(const QString &siteFolderPath) const
{
    QStringList names = SiteFolder::pageDocumentNames(siteFolderPath);
    if (sortListingBy_ == kSortByFileName) {
        QCollator collator;
        std::stable_sort(names.begin(), names.end(),
                         [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    } else if (sortListingBy_ == kSortByModDate) {
        const QDir folder(siteFolderPath);
        // The times are read once before sorting, so a file written meanwhile cannot make the
        // comparisons contradict each other.
        QList<std::pair<QDateTime, QString>> dated;
        for (const QString &name : std::as_const(names))
            dated.append({QFileInfo(folder.filePath(name)).lastModified(), name});
        // Pages with equal times keep the order in which the folder gave them.
        std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (qsizetype i = 0; i < dated.size(); ++i)
            names[i] = dated.at(i).second;
    }
    return names;
}

void SitePages::moveToFront(const QString &documentName)
{
    // The pages that stood before it shift down by one and keep their order; a name not in the
    // list changes nothing.
    if (const std::optional<qsizetype> index = grabQuibButtonWithPageName(documentName))
        siteIconArray_.move(*index, 0);
}

void SitePages::grabPageOrderIndexFile()
{
    if (const std::optional<QList<PageOrderFile::Entry>> entries = PageOrderFile::read(siteFolderPath_)) {
        // Clears the numbers of an earlier read, so a page the file does not name has 0.
        for (SitePage &page : siteIconArray_)
            page.pageNumber = 0;
        // Entries for pages no longer listed are passed over, and when a name occurs twice the
        // later number stands.
        for (const PageOrderFile::Entry &entry : *entries) {
            if (const std::optional<qsizetype> index = grabQuibButtonWithPageName(entry.documentName))
                siteIconArray_[*index].pageNumber = entry.pageNumber;
        }
    } else {
        for (qsizetype i = 0; i < siteIconArray_.size(); ++i)
            siteIconArray_[i].pageNumber = int(i);
    }
    siteIconArray_ = DataCentre::sortArray(siteIconArray_, &SitePage::pageNumber, true);
    moveToFront(kBaseTemplateBaseName + gDocumentExtension);
}

bool SitePages::writePageOrderIndexFile() const
{
    // The present order of the list is what gets written; pageNumber is not consulted.
    QStringList names;
    for (const SitePage &page : siteIconArray_)
        names.append(page.documentName);
    return PageOrderFile::write(siteFolderPath_, names);
}

bool SitePages::existInSiteIconArray(const QString &fileName) const
{
    return std::any_of(siteIconArray_.begin(), siteIconArray_.end(),
                       [&fileName](const SitePage &page) { return page.pageName == fileName; });
}

std::optional<qsizetype> SitePages::grabQuibButtonWithPageName(const QString &documentName) const
{
    for (qsizetype i = siteIconArray_.size() - 1; i >= 0; --i) {
        if (siteIconArray_.at(i).documentName == documentName)
            return i;
    }
    return std::nullopt;
}

std::optional<qsizetype> SitePages::findCurrentlySelectedQuibButton(const QString &fileName) const
{
    for (qsizetype i = 0; i < siteIconArray_.size(); ++i) {
        if (siteIconArray_.at(i).pageName == fileName)
            return i;
    }
    // An unknown name falls back to index 0, so only an empty list gives no index.
    if (siteIconArray_.isEmpty())
        return std::nullopt;
    return 0;
}

bool SitePages::baseTemplateExists() const
{
    return !gBaseTemplateFileName.isEmpty() && existInSiteIconArray(gBaseTemplateFileName);
}

bool SitePages::needToForceRefresh() const
{
    // Reads the page files the listing placed, so it has to run while that folder is still
    // current. An empty list answers false.
    const QDir temporary(openWebsiteFolderTempPath());
    return std::any_of(siteIconArray_.begin(), siteIconArray_.end(), [&temporary](const SitePage &page) {
        return !DataCentre::isBootStrapBeingUsed(temporary.filePath(page.pageLocalFileName));
    });
}

bool SitePages::isDueForRegeneration(const SitePage &page, bool force) const
{
    if (force || gRegenerateAllPages)
        return true;
    // The base template does not depend on itself, so without force it is not due.
    if (page.useBaseTemplateFlag != 1 || page.pageName == gBaseTemplateFileName || gBaseTemplateFileName.isEmpty())
        return false;
    const QDir site(siteFolderPath_);
    return SiteFolder::isFirstFileNewer(site.filePath(gBaseTemplateFileName), site.filePath(page.pageName));
}

// A conversion result of 0 is ambiguous, so it counts only when the text is exactly "0".
bool SitePages::isInteger(const QString &text) { return TextForms::intValue(text) != 0 || text == u"0"; }
