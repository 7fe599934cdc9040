#pragma once

#include "UploadItem.h"

#include <QList>
#include <QObject>
#include <QString>

class SKTDocument;

// Where the picture of an image-map e-mail goes online before the mail is
// sent: the publishing server or the linked cloud storage. A host reports
// once per request: every picture is online, or the failure, which it has
// already shown to the user.
class ImageHost : public QObject {
    Q_OBJECT

public:
    static inline const QString uploadOptionKey = QStringLiteral("uploadOption");
    static inline const QString ftpOption = QStringLiteral("ftp");
    static inline const QString dropboxOption = QStringLiteral("dropbox");
    static inline const QString attachmentOption = QStringLiteral("attachment");

    using QObject::QObject;

    // The stored choice; anything but FTP and cloud storage is an attachment.
    static QString uploadOption();
    // How the image-map page names its picture under the stored choice: the
    // cloud link, the server's address of the first item, or the bare file
    // name of the attached picture.
    static QString pictureSource(const SKTDocument &document, const QList<UploadItem> &items);

    // Starts putting the items online; false when nothing was started (the
    // reason has been shown).
    virtual bool host(const QList<UploadItem> &items) = 0;

signals:
    void hosted();
    void failed();
};
