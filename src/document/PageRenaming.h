#pragma once

#include "platform/OperationResult.h"

#include <QString>

class DialogService;
class SKTDocument;

// Gives an open page a new file name: its page document in the site folder
// and the page file, thumbnails and asset folder packed in it take the name.
// The new package is written before the old one goes, and a name that is
// already another file's (whatever the letter case) is refused, so no page
// is ever lost or overwritten by a rename.
class PageRenaming {
public:
    enum class Outcome {
        Renamed,
        // The name is the page's own: nothing to do.
        Unchanged,
        // Another file has the name; the user was told ("File Conflict").
        Conflict,
        // Nothing is left of the name once it is cleaned, or it is no plain
        // file name.
        Refused,
        // The page could not be written under the new name; the user was
        // told and the page keeps its old name and package.
        Failed,
    };

    static inline const QString FileConflictMessage = QStringLiteral("File Conflict");
    static inline const QString FileConflictText =
        QStringLiteral("Sorry a file with the new file name already exists at this location.  "
                       "File name has not been changed.");

    PageRenaming(SKTDocument &document, DialogService &dialogs) : document_(document), dialogs_(dialogs) {}

    // The name is cleaned into the edition's file-name form first. A page
    // without a package only takes the name. Renaming the base template
    // gives its elements the new template name. A renamed page is saved
    // (its other settings with it) and "websiteUpdated" is posted once the
    // old package is gone, so an open site lists the page by its new name.
    Outcome renameFileName(const QString &newName);

    // Whether the two paths name the same file (on a volume that ignores
    // letter case, "Page.x" and "page.x" do); false when either is missing.
    static bool isSameFile(const QString &first, const QString &second);

private:
    OperationResult copyAssetFolder(const QString &oldName, const QString &newName) const;

    SKTDocument &document_;
    DialogService &dialogs_;
};
