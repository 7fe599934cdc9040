#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A site folder: a folder of page documents (the edition's document
// extension, or the form pages' "calvent"), with the site's files beside
// them. Listings are sorted by name, so every reader sees the same order.
class SiteFolder {
public:
    static inline const QString kPageOrderFileName = QStringLiteral("order.index");
    static inline const QString kSharedHeaderName = QStringLiteral("website_shared_header.zvp");
    static inline const QString kSharedFooterName = QStringLiteral("website_shared_footer.zvp");

    SiteFolder() = delete;

    // Whether a file of that name is a page document.
    static bool isPageDocumentName(const QString &fileName);
    // The file names of the folder's page documents, by name; empty when
    // the folder cannot be read.
    static QStringList pageDocumentNames(const QString &folderPath);
    // Whether file A was modified at the same time as file B or later;
    // false when either has no modification time (is not there).
    static bool isFirstFileNewer(const QString &pathA, const QString &pathB);
};

// The path of the folder's first page document by name; none when it holds
// none or cannot be read.
std::optional<QString> grabPathOfFirstFile(const QString &folderPath);
