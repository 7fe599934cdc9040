#pragma once

#include "SitePage.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// One listing of a site folder into a temporary folder: reads each page
// document into its SitePage, unpacking it there and reading its page file.
// Nothing is reported: what cannot be unpacked or read leaves its fields
// empty.
class SiteListing {
public:
    // "MMM dd yyyy h:mm" and the AM or PM mark.
    static inline const QString kFileTimeFormat = QStringLiteral("MMM dd yyyy h:mm AP");

    SiteListing(const QString &siteFolderPath, const QString &temporaryFolderPath);

    SitePage listPage(const QString &documentName);
    // Lists the page again from its package: what an earlier listing placed
    // for it in the temporary folder goes first.
    SitePage relistPage(const QString &documentName);
    // Absolute layout: places in the temporary folder, under the name of
    // the copy's document, what copying the listed source's package and
    // listing the copy would place there (the source's page file, both
    // thumbnails and its asset folder, taken from where its own listing
    // placed them), and lists the copy. The copy's package is not written.
    // What an earlier listing placed for the copy goes first; nothing is
    // listed when a file cannot be copied.
    std::optional<SitePage> listCopy(const QString &sourceDocumentName, const QString &documentName);

    // Absolute layout: unpacks the package and places it in the temporary
    // folder as the page N (its name less extension): N.<page file
    // extension>, N.png, N@2x.png and the asset folder N. Answers the
    // double-size thumbnail when it is there, else the other; "" when the
    // package does not unpack, holds no page file, or a page of that name
    // is there already (which stays as it was).
    QString migratePage(const QString &packagePath);

    // "php" for a form page, "html" for a page of the edition's document
    // extension, else "".
    static QString pageFileExtension(const QString &documentName);

    // The width of the last viewport line of a page text as a whole number;
    // "" when there is none.
    static QString grabPageWidth(const QString &pageText);

private:
    // The page's listing from its files placed in the temporary folder,
    // the thumbnail given.
    SitePage describe(const QString &documentName, const QString &imagePath) const;
    // Removes what a listing placed for the page of that name.
    void removePlaced(const QString &name) const;

    QString siteFolderPath_;
    QString temporaryFolderPath_;
    // Where packages are unpacked before their pages are placed; one for
    // the listing, made when first needed.
    std::unique_ptr<QTemporaryDir> scratch_;
};
