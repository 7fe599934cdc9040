#pragma once

#include "FormMailPassword.h"

#include "platform/OperationResult.h"

#include <QString>
#include <QStringList>

class SKTDocument;
class StagedEntries;

// A page's web files copied into a folder F the user chose, for a page P
// whose file goes out under the extension X (the publish extension, else
// the page file's): F/P.X, the page's pictures and videos in F/P (files of
// the asset folder with a media extension only, no sub-folders), and the
// script files the page may call, each only when F has none of that name.
//
// F/P.X is the page file's outgoing copy: in the encoding its head
// declares, a form page's with its mailer's password (OutgoingPageCopy).
//
// Every file is made aside before anything in F is removed or replaced
// (StagedEntries): a file that cannot be made leaves F as it was, and every
// such failure is collected for the one report. Once all are whole, they
// take their places; nothing is ever replaced but F/P.X and F/P themselves
// (F/P goes also when the page has no media now), and only for a page with
// a plain name.
class PageFolderExport {
public:
    // Extensions of the media copied into F/P.
    static const QStringList MediaExtensions;
    // The files copied from the scripts folder.
    static const QStringList ScriptFiles;

    // The page must have been written for presentation (its page file and
    // asset folder in its work folder). A form page's mail password is
    // looked up here, on the main thread.
    PageFolderExport(const SKTDocument &document, const QString &folder, const QString &scriptsFolder);

    // Nothing may be written: the form page's mail password is missing.
    bool lacksFormMailPassword() const { return password_.isMissing(); }
    // P.X
    QString exportedPageFileName() const;
    // Whether F holds P.X or P already.
    bool hasConflict() const;
    // Copies the files, replacing F/P.X and F/P; the failures, empty when
    // everything was written.
    QStringList exportFiles() const;

private:
    QString target(const QString &name) const;
    OperationResult exportPageFile(const StagedEntries &staged) const;
    QStringList exportMedia(const StagedEntries &staged) const;
    QStringList exportScripts(const StagedEntries &staged) const;

    const SKTDocument &document_;
    QString folder_;
    QString scriptsFolder_;
    FormMailPassword password_;
};
