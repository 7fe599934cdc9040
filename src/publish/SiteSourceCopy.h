#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The copying of a site's source export, for a worker thread: the site's
// work folder copied into the export folder, the text fragments and design
// forms of each page folder left out (the files directly inside a folder
// of the top level whose extension is "txt" or "html"), and each page file
// written in the encoding its head declares, as the upload writes it (the
// work folder keeps page files in ASCII or UTF-16), then given its publish
// name. It reads only what it is handed, never the page list or the window.
//
// Links are never followed: a link is named as not copied. A file that
// cannot be copied or renamed does not stop the others; each failure is
// collected for the one report at the end.
class SiteSourceCopy {
public:
    // A page's file in the work folder and the name it is published under.
    struct PageNames {
        QString localFileName;
        QString publishFileName;
    };
    struct Job {
        QString workFolder;
        QString exportFolder;
        // Something is in the export folder's place and is removed first.
        bool replaceExisting = false;
        QList<PageNames> pages;
    };

    SiteSourceCopy() = delete;

    // moveFilesToExportedLocation: the failures, empty when everything was
    // written.
    static QStringList moveFilesToExportedLocation(const Job &job);

private:
    static void copyFolder(const QString &from, const QString &to, int depth, QStringList &failures);
    // A page file its encoding cannot hold is left out and named.
    static void encodePageFiles(const Job &job, QStringList &failures);
    static void givePublishNames(const Job &job, QStringList &failures);
};
