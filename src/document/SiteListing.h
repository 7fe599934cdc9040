#pragma once

#include "SitePage.h"

#include <QString>

// Reads one page document of a site folder into its SitePage: unpacks it
// into the site's temporary folder and reads its page file there. Nothing
// is reported: what cannot be unpacked or read leaves its fields empty.
class SiteListing {
public:
    // "MMM dd yyyy h:mm" and the AM or PM mark.
    static inline const QString kFileTimeFormat = QStringLiteral("MMM dd yyyy h:mm AP");

    SiteListing() = delete;

    static SitePage listPage(const QString &siteFolderPath, const QString &temporaryFolderPath,
                             const QString &documentName);

    // Absolute layout: unpacks the package and places it in the temporary
    // folder as the page N (its name less extension): N.<page file
    // extension>, N.png, N@2x.png and the asset folder N. Answers the
    // double-size thumbnail when it is there, else the other; "" when the
    // package does not unpack, holds no page file, or a page of that name
    // is there already (which stays as it was).
    static QString migratePage(const QString &packagePath, const QString &temporaryFolderPath);

    // "php" for a form page, "html" for a page of the edition's document
    // extension, else "".
    static QString pageFileExtension(const QString &documentName);

    // The width of the last viewport line of a page text as a whole number;
    // "" when there is none.
    static QString grabPageWidth(const QString &pageText);
};
