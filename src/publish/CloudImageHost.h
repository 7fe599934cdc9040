#pragma once

#include "ImageHost.h"

#include <QPointer>

class SKTDocument;

// Hosts the pictures in the linked cloud storage, one at a time: each is
// stored, then its shared link, made a direct download, is kept in its item
// and in the page's mail settings. A failed step is logged and shown; the
// send stops there.
class CloudImageHost : public ImageHost {
    Q_OBJECT

public:
    static inline const QString failureMessage = QStringLiteral("Image Upload Failed");
    static inline const QString failureText = QStringLiteral("Please check Settings and re-link your Dropbox account.");

    // The document must outlive the host.
    explicit CloudImageHost(SKTDocument &document, QObject *parent = nullptr);

    bool host(const QList<UploadItem> &items) override;
    const QList<UploadItem> &items() const { return items_; }

    // A shared link made to download the file itself: every "?dl=0" out and
    // "?dl=1" at the end.
    static QString directLink(QString link);

private:
    void uploadFileDB(const UploadItem &item);
    void uploadedFile(const QString &path);
    void loadedSharableLink(const QString &link);
    void showDropboxError(const char *step, const QString &error);

    SKTDocument &document_;
    QList<UploadItem> items_;
    int uploadCounter_ = 0;
};
