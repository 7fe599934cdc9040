#pragma once

#include "SKTDocument.h"

#include "platform/OperationResult.h"

#include <QString>

#include <optional>
#include <vector>

// One reading of a page document from its package (refreshDocument). The
// package is first found or unpacked into the work folders and its page
// file read; only when that has worked does the document change: its
// elements, settings and place on disk are replaced by the page's, with
// nothing left to undo. So a package that cannot be read leaves the
// document as it was.
class PageOpening {
public:
    // siteFolder: the work folder of the site whose first page this is, for
    // a page that has no window yet; a page in a window takes its window's.
    explicit PageOpening(SKTDocument &document, const QString &siteFolder = {});

    OperationResult run();

    // The name reading gives the page of a package: the package's name
    // without its extension and trailing white space.
    static QString pageNameOf(const QString &packagePath);

    // The elements of a page text as the page reader records them, each
    // carrying the template name; the reader's records stay on the document.
    static std::vector<SKTDocument::GraphicPtr> readElements(SKTDocument &document, const QString &pageText,
                                                             const QString &pageName, const QString &siteFolderPath,
                                                             const QString &pagePath, const QString &templateName);
    // Inserts the elements in front of the page's own, recording no undo.
    static void insertInFront(SKTDocument &document, const std::vector<SKTDocument::GraphicPtr> &graphics);
    // In the profile editions, a page file that carries the old profile
    // block gets the profile in the new form instead, and the answer is the
    // title the old block gives; none for every other page.
    static std::optional<QString> convertOldProfile(const QString &pagePath, const QString &pageText);

    // A new private folder for a page by itself in the received site folder
    // of the present time, named after the page (followed by 4, 5, ... when
    // that is taken): the page's work folder. None, with the reason, when it
    // cannot be made.
    struct ReceivedPageFolder {
        QString path;
        QString pageName;
    };
    static std::optional<ReceivedPageFolder> makeReceivedPageFolder(const QString &baseName, QString &error);

private:
    // Where the page is found and what it is called.
    struct Page {
        QString pagePath;
        QString pageName;
        QString pageFileName;
        QString pageFileType;
        QString pageFileExtension;
        QString tempSavePathLocal;
        QString siteFolderPath;
        // The folder a page opened by itself was placed in; removed again
        // when the opening fails after placing it.
        QString placedFolder;
    };

    std::optional<Page> locate(QString &error) const;
    bool locateSinglePage(Page &page, const QString &baseName, QString &error) const;
    std::optional<QString> readPageText(const Page &page, QString &error) const;
    void apply(const Page &page, const QString &pageText);
    void readPageFlags(const Page &page);
    void readProfile(const Page &page, const QString &pageText);
    void announce();

    SKTDocument &document_;
    const QString siteFolder_;
};
