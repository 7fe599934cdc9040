#pragma once

#include "PagePublishList.h"
#include "UploadItem.h"

#include <QList>
#include <QString>

class SecretStore;

// The files that publishing a whole site sends, before the page files are
// re-encoded: page by page in the page list's order, the page's publish file
// then the files of its media folder, and last the site's "favicon.ico".
// Only regular files are taken, hidden ones left out, each folder sorted by
// name, so the same site always gives the same list.
class SitePublishList {
public:
    struct Page {
        // The remote name, whose extension the local file takes.
        QString pagePublishFileName;
        // The page's file name in the page list.
        QString pageFileName;
        // The page file's name in the pages' folder, sent when no file of
        // the publish name's extension lies there.
        QString pageLocalFileName;
    };

    struct Site {
        QList<Page> pages;
        // Where the pages' files and media folders lie.
        QString pagesFolder;
        // Where "favicon.ico" may lie.
        QString siteFolder;
        bool withImages = false;
        bool responsive = false;
    };

    static QList<UploadItem> items(const Site &site);
    // The items with every page file's outgoing copy written into
    // copiesFolder, each form page's with its own mailer's password. The
    // passwords are looked up first: when one is missing, nothing is written
    // and the result names those pages.
    static PagePublishList::Result build(const Site &site, SecretStore &secrets, const QString &copiesFolder);

private:
    // Appends the page's file, then its media; the index of its file.
    static qsizetype appendPage(QList<UploadItem> &items, const Site &site, const Page &page);
    static void appendFavicon(QList<UploadItem> &items, const Site &site);
};
