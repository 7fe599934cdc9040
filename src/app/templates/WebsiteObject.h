#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One site template of the site-level chooser: what its site file says of
// it, the thumbnails of its pages, and the name of its folder in the store.
struct WebsiteObject {
    QString websiteTitle;
    QString websiteDescription;
    QList<QImage> pageIconArray;
    QString websiteFolder;
};

// The site templates of the store, without windows.
class SiteTemplateStore {
public:
    SiteTemplateStore() = delete;

    // The title and description of a site file's text; a text whose start
    // or end marker is missing is empty.
    static std::pair<QString, QString> titleAndDescription(const QByteArray &siteFile);

    // Every entry of the store, by name: the entry's name as its folder,
    // its site file's texts and its pages' thumbnails, unpacked through the
    // scratch folder, which is made afresh for each entry (no pages are
    // unpacked without one).
    static QList<WebsiteObject> readAll(const QString &storeFolder, const QString &scratchFolder);
    static WebsiteObject openTemplateSite(const QString &folder, const QString &scratchFolder);
};
