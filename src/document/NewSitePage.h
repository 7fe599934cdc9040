#pragma once

#include "platform/OperationResult.h"

#include <QString>

// Page documents made for a site from others: a new page from a template
// page document, or a copy of a page under a new name. The new package is
// written whole or not at all; an existing page document is never replaced
// by a copy.
class NewSitePage {
public:
    // The inheritance markers a new page carries (1 on, 0 off).
    struct Markers {
        int useBaseTemplate = 0;
        int inheritCustomHeaderCode = 0;
        int inheritMetadata = 0;
    };

    NewSitePage() = delete;

    // Unpacks the template into the work folder's "baseTemplateTemp" (page
    // file of the kind, "html" or "php"), in the responsive layout renames
    // it to the target's base name, gives it exactly the markers and the
    // title, and packs it into the target package, replacing one there.
    static OperationResult buildFromTemplate(const QString &templatePath, const QString &pageFileKind,
                                             const QString &targetPath, Markers markers, const QString &title);
    // The page document copied to the target: as it is in the absolute
    // layout; unpacked, renamed to the target's base name and packed again
    // in the responsive layout (page file of the kind). A copy of the base
    // template is marked as such, so that it keeps the base template's
    // elements as its own. Fails when the target exists.
    static OperationResult duplicate(const QString &sourcePath, const QString &pageFileKind, const QString &targetPath,
                                     bool duplicatedBaseTemplate);

private:
    // The template or page unpacked, under the target's name in the
    // responsive layout; answers the page file, "" with the reason.
    static QString unpackFor(const QString &packagePath, const QString &pageFileKind, const QString &targetPath,
                             QString *error);
};
