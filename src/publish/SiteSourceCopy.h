#pragma once

#include "document/FormMailPassword.h"

#include <QList>
#include <QString>
#include <QStringList>

class SecretStore;
class StagedEntries;

// The copying of a site's source export, for a worker thread: the site's
// work folder copied into the export folder, the text fragments and design
// forms of each page folder left out (the files directly inside a folder
// of the top level whose extension is "txt" or "html"), and each page file
// replaced by its outgoing copy, as the upload writes it (OutgoingPageCopy:
// in the encoding its head declares, a form page's with its mail
// password), then given its publish name. It reads only what it is handed,
// never the page list, the window or the keyring: the passwords are looked
// up on the main thread before it starts.
//
// The whole export folder is made aside first and takes its place, the
// earlier one's included, only once it is whole (StagedEntries): anything
// that cannot be copied, encoded or renamed leaves the chosen folder as it
// was, and every such failure is collected for the one report. Links are
// never followed: a link is named as not copied.
class SiteSourceCopy {
public:
    // A page's file in the work folder and the name it is published under.
    struct PageNames {
        QString localFileName;
        QString publishFileName;
        // Its form's mail password (lookUpFormPasswords).
        FormMailPassword password = {};
    };
    struct Job {
        QString workFolder;
        QString exportFolder;
        // Something is in the export folder's place, and the user agreed to
        // its replacement.
        bool replaceExisting = false;
        QList<PageNames> pages;
    };

    SiteSourceCopy() = delete;

    // On the main thread: each page's form mail password, by the form
    // settings of its page file in the work folder; the pages whose password
    // is missing, which must not be exported.
    static QList<qsizetype> lookUpFormPasswords(Job &job, SecretStore &secrets);
    // moveFilesToExportedLocation: the failures, empty when everything was
    // written.
    static QStringList moveFilesToExportedLocation(const Job &job);

private:
    static void copyFolder(const StagedEntries &staged, const QString &from, const QString &to, int depth,
                           QStringList &failures);
    // The page files of the copy in the folder: a page file that cannot be
    // written so (its encoding cannot hold it) is named.
    static void encodePageFiles(const QString &folder, const QList<PageNames> &pages, QStringList &failures);
    static void givePublishNames(const QString &folder, const QList<PageNames> &pages, QStringList &failures);
};
