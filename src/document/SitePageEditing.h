#pragma once

#include "SitePageEdit.h"

#include <QHash>
#include <QString>
#include <QStringList>

class DialogService;

// Carries the website settings' rows into the site, one row at a time: the
// changed marks into the page file of the site's working copy, then the page
// packed again into its page document, under its new name when it got one.
// A new name is cleaned into the edition's file-name form; one that is empty
// then, or names another page (whatever the letter case) or a page an
// earlier row took, is refused with "File Conflict" and the page keeps its
// name. The new package is written before the old one goes. A copy becomes
// a page document of its own, then is edited like the others.
class SitePageEditing {
public:
    struct Outcome {
        // The page's document name now; empty when a copy was not made.
        QString documentName;
        // Its page document was written again.
        bool changed = false;
        bool renamed = false;
    };

    static inline const QString FileConflictMessage = QStringLiteral("File Conflict");

    SitePageEditing(const QString &siteFolderPath, const QString &workFolderPath, DialogService &dialogs)
        : siteFolderPath_(siteFolderPath), workFolderPath_(workFolderPath), dialogs_(dialogs)
    {
    }

    Outcome apply(const SitePageEdit &edit);

private:
    // The document name the row asks for, the listed one when it is refused.
    QString targetName(const SitePageEdit &edit, const QString &listedName);
    // Whether the row's marks differ from the page's; writes them.
    bool writeMarks(const SitePageEdit &edit, const SitePage &page, bool &failed) const;
    void refuse(const QString &reason) const;
    void report(const QString &reason) const;

    QString siteFolderPath_;
    QString workFolderPath_;
    DialogService &dialogs_;
    // The document names rows of this save have taken.
    QStringList taken_;
    QHash<QString, QString> renamedTo_;
};
