/*
 * Turns a site into the ordered list of its uploads. items and build both walk the pages through
 * appendPage and end with appendFavicon; build also makes the copies that are sent in place of the
 * page files. It takes two passes: the first gathers the items and the form passwords, the second
 * checks a page's media, writes its copy and points its item at that copy. The passes are tied
 * together by position, so site.pages, pageFiles and passwords must keep the same order.
 */
#include "SitePublishList.h"

#include "document/OutgoingPageCopy.h"
#include "document/PageReferences.h"
#include "model/datacentre/DataCentre.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFavicon = QStringLiteral("favicon.ico");

// In the responsive layout a page's media folder sends its pictures and
// films only.
bool isResponsiveMedia(const QString &name)
{
    static const QStringList extensions{"PNG", "JPG", "mov", "mp4", "MOV", "MP4"};
    // The comparison is case-sensitive, which is why "mov" and "MOV" are both listed: "photo.PNG"
    // passes, "photo.png" does not.
    return extensions.contains(QFileInfo(name).suffix());
}

QStringList regularFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
}

} // namespace

QList<UploadItem> SitePublishList::items(const Site &site)
{
    QList<UploadItem> items;
    for (const Page &page : site.pages)
        appendPage(items, site, page);
    appendFavicon(items, site);
    return items;
}

PagePublishList::Result SitePublishList::build(const Site &site, SecretStore &secrets, const QString &copiesFolder)
{
    PagePublishList::Result result;
    // Positions instead of references, because appending a later page's items may move the list's
    // storage.
    QList<qsizetype> pageFiles;
    QList<FormMailPassword> passwords;
    for (const Page &page : site.pages) {
        pageFiles << appendPage(result.items, site, page);
        passwords << OutgoingPageCopy::passwordOf(result.items[pageFiles.last()].localPath, secrets);
        if (passwords.last().isMissing())
            result.lackingFormPasswords << page.pageFileName;
    }
    if (!result.lackingFormPasswords.isEmpty()) {
        result.items.clear();
        return result;
    }
    for (qsizetype i = 0; i < site.pages.size(); ++i) {
        const Page &page = site.pages[i];
        UploadItem &pageFile = result.items[pageFiles[i]];
        const QString pageName = QFileInfo(page.pageFileName).completeBaseName();
        // The check reads the page file in the pages' folder, so it has to come before localPath
        // is turned to the copy.
        if (const QStringList missing = PageReferences::missingMediaFiles(pageFile.localPath, pageName);
            !missing.isEmpty()) {
            result.failure = PagePublishList::missingFilesText(missing);
            return result;
        }
        const QString copy = QDir(copiesFolder).filePath(QFileInfo(pageFile.localPath).fileName());
        const bool php = OutgoingPageCopy::runsAsPhp(QFileInfo(pageFile.localPath).suffix(),
                                                     QFileInfo(page.pagePublishFileName).suffix());
        if (OperationResult written = OutgoingPageCopy::write(pageFile.localPath, passwords[i], php, copy); !written) {
            result.failure = written.errorText();
            return result;
        }
        pageFile.localPath = copy;
        // Copies written before a later page fails stay listed here, so the caller still learns of
        // them.
        result.temporaryFiles << copy;
    }
    appendFavicon(result.items, site);
    return result;
}

qsizetype SitePublishList::appendPage(QList<UploadItem> &items, const Site &site, const Page &page)
{
    const QDir pages(site.pagesFolder);
    const QString base = QFileInfo(page.pageFileName).completeBaseName();
    // With the page file "about.html" and the publish name "index.php", "about.php" is looked for
    // first, and pageLocalFileName is the fallback. The remote name is "index.php" either way.
    QString local = pages.filePath(base + QLatin1Char('.') + QFileInfo(page.pagePublishFileName).suffix());
    if (!QFileInfo::exists(local) && !page.pageLocalFileName.isEmpty())
        local = pages.filePath(page.pageLocalFileName);
    const qsizetype index = items.size();
    items.append(UploadItem::file(local, QString(), page.pagePublishFileName));
    if (!site.withImages)
        return index;
    const QString media = pages.filePath(base);
    // A missing media folder lists as empty, so such a page sends its file alone. The base name is
    // also the remote folder: "about/a.JPG" goes to "about".
    for (const QString &name : regularFiles(media)) {
        const QString path = QDir(media).filePath(name);
        if (site.responsive ? isResponsiveMedia(name) : DataCentre::shouldUploadThisImage(path))
            items.append(UploadItem::file(path, base, name));
    }
    return index;
}

void SitePublishList::appendFavicon(QList<UploadItem> &items, const Site &site)
{
    const QString favicon = QDir(site.siteFolder).filePath(kFavicon);
    if (QFileInfo(favicon).isFile())
        items.append(UploadItem::file(favicon, QString(), kFavicon));
}
