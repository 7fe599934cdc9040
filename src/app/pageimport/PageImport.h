#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// What an import needs, read on the main thread before the work starts.
struct PageImportRequest {
    // The page's address, with its scheme.
    QString address;
    // The encoding segment of the import window.
    int encodingSegment = 0;
    // The received-pages folder, where the page is unpacked (R).
    QString receivedFolder;
    // The page document to make: in the open site, else in R.
    QString documentPath;
    // Image rules wider or higher than this are skipped.
    int maxImageSize = 0;
};

// What an import came to.
struct PageImportResult {
    // The package is written.
    bool imported = false;
    // The import was stopped; what it wrote is gone.
    bool stopped = false;
    // The pictures past an import's limits ("<name>.<type>").
    QStringList leftOut;
};

// Brings a published page back from its web address into a page document:
// the page checked for this product family's generator mark, its pictures
// and background fetched from the folder publishing put beside it, and all
// of it packed. Blocks; runs off the main thread and touches files only.
class PageImport {
public:
    PageImport() = delete;

    static constexpr long PageTimeoutSeconds = 20;
    static constexpr qsizetype PageLimit = qsizetype(10) << 20;

    // What an address's extension makes of the page.
    struct Kind {
        QString pageFileExtension;
        QString documentExtension;
        QStringList marks;
    };
    // The kind of the address's extension ("html" or "php", as written);
    // none for any other.
    static std::optional<Kind> kindOf(const QString &address);

    // "http://" in front of a typed address of at least 5 characters that
    // does not start with "http".
    static QString addressWithScheme(const QString &typed);
    // N: the file name made from the address's last path component without
    // its extension; "" when nothing is left of it.
    static QString pageName(const QString &address);
    // The address the page's pictures lie under: the page's without its
    // extension, query and fragment.
    static QString imageFolderAddress(const QString &address);
    // The package's path for the page in the folder; none for an address
    // that cannot be imported (its extension, an empty N).
    static std::optional<QString> documentPath(const QString &address, const QString &folder);

    // The text in the segment's encoding (UTF-8, UTF-16, Windows-1251,
    // GB 18030, else ASCII); none when the bytes are not valid in it.
    static std::optional<QString> decode(const QByteArray &bytes, int encodingSegment);

    // Fetches, checks, writes and packs the page. A page that fails its
    // checks writes nothing; once stop is set the import ends at its next
    // step and removes what it wrote.
    static PageImportResult syncPageAction(const PageImportRequest &request, const std::atomic<bool> &stop);
    // Removes what an import of the request wrote: the page's folder among
    // the received pages and, when it is there, the package.
    static void removeWritten(const PageImportRequest &request, bool package);
};
