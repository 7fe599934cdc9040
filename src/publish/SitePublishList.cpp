#include "SitePublishList.h"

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
    const QDir pages(site.pagesFolder);
    for (const Page &page : site.pages) {
        const QString base = QFileInfo(page.pageFileName).completeBaseName();
        const QString localName = base + QLatin1Char('.') + QFileInfo(page.pagePublishFileName).suffix();
        items.append(UploadItem::file(pages.filePath(localName), QString(), page.pagePublishFileName));
        if (!site.withImages)
            continue;
        const QString media = pages.filePath(base);
        for (const QString &name : regularFiles(media)) {
            const QString path = QDir(media).filePath(name);
            if (site.responsive ? isResponsiveMedia(name) : DataCentre::shouldUploadThisImage(path))
                items.append(UploadItem::file(path, base, name));
        }
    }
    const QString favicon = QDir(site.siteFolder).filePath(kFavicon);
    if (QFileInfo(favicon).isFile())
        items.append(UploadItem::file(favicon, QString(), kFavicon));
    return items;
}
