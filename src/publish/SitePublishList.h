#pragma once

#include "UploadItem.h"

#include <QList>
#include <QString>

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
};
