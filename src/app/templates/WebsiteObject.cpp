/*
 * Builds a record for each entry of a store folder: the title and description parsed from its site
 * file, and a thumbnail for each page that yields one. readAll walks the entries by name and hands
 * each to openTemplateSite, which reads the texts first and the pages after. All entries share one
 * scratch folder that is emptied between them, so each image is loaded into memory before the next
 * entry is opened.
 */
#include "WebsiteObject.h"

#include "document/SiteDescriptionFile.h"
#include "document/SiteFolder.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/DrawablePixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tuple>

std::pair<QString, QString> SiteTemplateStore::titleAndDescription(const QByteArray &siteFile)
{
    const SiteDescriptionFile::Contents contents = SiteDescriptionFile::parse(siteFile);
    return {contents.title, contents.description};
}

QList<WebsiteObject> SiteTemplateStore::readAll(const QString &storeFolder, const QString &scratchFolder)
{
    QList<WebsiteObject> sites;
    for (const QFileInfo &entry : QDir(storeFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        WebsiteObject site = openTemplateSite(entry.filePath(), scratchFolder);
        // Set here and not in openTemplateSite, so a site opened directly has an empty
        // websiteFolder.
        site.websiteFolder = entry.fileName();
        sites.append(site);
    }
    return sites;
}

WebsiteObject SiteTemplateStore::openTemplateSite(const QString &folder, const QString &scratchFolder)
{
    WebsiteObject site;
    QFile siteFile(QDir(folder).filePath(WorkFolders::kSiteFileName));
    // A site file that cannot be opened leaves both texts empty; the entry is still listed.
    if (siteFile.open(QIODevice::ReadOnly))
        std::tie(site.websiteTitle, site.websiteDescription) = titleAndDescription(siteFile.readAll());
    // Without a scratch folder the pages are not unpacked anywhere.
    if (!QFileInfo(folder).isDir() || scratchFolder.isEmpty())
        return site;
    // Deletes the whole folder with its contents, so it must hold nothing else worth keeping;
    // mkpath then makes it again along with the entry's subfolder.
    QDir(scratchFolder).removeRecursively();
    const QDir scratch(QDir(scratchFolder).filePath(QFileInfo(folder).fileName()));
    QDir().mkpath(scratch.path());
    for (const QString &name : SiteFolder::pageDocumentNames(folder)) {
        const QString thumbnail = DataCentre::migrateWebsitePage(QDir(folder).filePath(name),
                                                                 scratch.filePath(QFileInfo(name).completeBaseName()));
        // Scaled for its tile, as read: a double-size thumbnail at its pixel
        // ratio of 2.
        const QImage image = thumbnail.isEmpty() ? QImage() : DrawablePixels::of(QImage(thumbnail));
        // A page without a readable thumbnail is skipped, so positions in pageIconArray need not
        // match the page names.
        if (!image.isNull())
            site.pageIconArray.append(image);
    }
    return site;
}
