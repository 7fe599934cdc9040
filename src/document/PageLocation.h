#pragma once

#include <QString>

// Where the page lies: its name, its page folder and the work folders it
// was unpacked into.
struct PageLocation {
    QString pageName;
    QString pagePath;
    QString tempSavePathLocal;
    QString openWebsiteFolderTempPath;
    QString mainTemplateName;
    QString pageFileType;
    QString pageFileExtension;
};
