#pragma once

#include "platform/OperationResult.h"

#include <QString>

// The page document package: a zip archive of one unpacked page. In its work
// folder F a page n is its page file F/n.html (a form page: F/n.php), its
// thumbnails F/n.png and F/n@2x.png and its asset folder F/n/.
//
// Packing writes a new archive beside the package and renames it over the
// package, so a failed pack leaves the old package as it was. Only regular
// files are packed; links are neither packed nor followed. Page files and
// thumbnails that are missing are left out. A page with more files or bytes
// than unpacking accepts is not packed. Unpacking refuses packages whose
// entries would land outside the destination (see ZipExtractor).
class PackageArchive {
public:
    static constexpr char formPageExtension[] = "calvent";

    PackageArchive() = delete;

    // Absolute layout, page base path P = F/n: every file below F/n under its
    // path relative to that folder (the assets sit at the archive's root),
    // then n.php when the package's extension is "calvent", else n.html, then
    // n.png and n@2x.png. Fails when F/n is no folder.
    static OperationResult zipDocument(const QString &pageBasePath, const QString &packagePath);
    // Responsive layout, page folder path P = F/n: every file below F/n under
    // "n/", then n.html and n.php (each when it is there), n.png and n@2x.png.
    // Fails when F/n is no folder.
    static OperationResult zipDocument_mailchimp(const QString &pageFolderPath, const QString &packagePath);
    // Recreates the package's entries below the destination folder.
    static OperationResult unzipDocument(const QString &packagePath, const QString &destinationPath);
};
