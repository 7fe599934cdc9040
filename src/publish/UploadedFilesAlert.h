#pragma once

#include "UploadItem.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

// The success of an upload of files the user chose: no share panel, but an
// alert with the address of the first file (responsive layout, which offers
// to copy it) or with the folder they went to (which offers to put links to
// them on the page).
class UploadedFilesAlert {
public:
    static inline const QString folderText = QStringLiteral("Uploaded to the following folder:\n\n%1");
    static inline const QString copyLinkButton = QStringLiteral("Copy Link to Uploaded File");
    static inline const QString generateLinksButton = QStringLiteral("Generate Links to Uploaded Files");
    static inline const QString cancelButton = QStringLiteral("Cancel");

    // A linked text box for one uploaded file.
    struct Link {
        QString text;
        QString address;
        QRectF frame;

        bool operator==(const Link &) const = default;
    };

    UploadedFilesAlert() = delete;

    // A remote file's address below the folder's: "%1/%2" with every blank
    // as "%20".
    static QString fileAddress(const QString &folderAddress, const QString &remoteFileName);
    // One text box per file, named after it and linking its address, stacked
    // 50 points apart from (100, 100).
    static QList<Link> links(const QString &folderAddress, const QList<UploadItem> &items);
    // folderAddress is the base URL and the folder, as built (blanks kept in
    // the folder text). generateLinks adds the links to the page.
    static void show(const QString &folderAddress, const QList<UploadItem> &items,
                     const std::function<void()> &generateLinks);
};
