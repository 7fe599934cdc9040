#pragma once

#include "SitePage.h"

#include <QFileInfo>
#include <QString>

// One row of the website settings: a page of the site as it was listed and
// what the user made of it there. A copy stands for a page still to be made
// from the listed one.
struct SitePageEdit {
    SitePage page;
    bool selected = false;
    // The inheritance boxes (1 on, 0 off) and whether the last two may be
    // changed.
    int useBaseTemplateFlag = 0;
    int inheritMetadataFlag = 0;
    int inheritCustomHeaderCodeFlag = 0;
    bool inheritanceEnabled = true;
    QString title;
    // The page document's name without its extension.
    QString fileName;
    QString publishExt;
    bool copy = false;

    static SitePageEdit of(const SitePage &page)
    {
        SitePageEdit edit;
        edit.page = page;
        edit.useBaseTemplateFlag = page.useBaseTemplateFlag == 1 ? 1 : 0;
        edit.inheritMetadataFlag = page.inheritMetadataFlag == 1 ? 1 : 0;
        edit.inheritCustomHeaderCodeFlag = page.inheritCustomHeaderCodeFlag == 1 ? 1 : 0;
        edit.title = page.pageTitle;
        edit.fileName = QFileInfo(page.pageName).completeBaseName();
        edit.publishExt = listedPublishExt(page);
        return edit;
    }

    static QString listedPublishExt(const SitePage &page) { return QFileInfo(page.pagePublishFileName).suffix(); }
};
