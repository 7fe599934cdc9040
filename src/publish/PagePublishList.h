#pragma once

#include "PagePublishSnapshot.h"
#include "UploadItem.h"

#include "document/FormSettings.h"
#include "platform/OperationResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class SecretStore;

// The files that publishing one page sends, in order: its pictures in the
// forms the published page uses, its background, the site's shared header
// and footer pictures, its tables' videos, and last the page file itself,
// re-encoded in the encoding it names. A page that names a file of its media
// folder that is missing is not sent at all; other files missing locally are
// left out.
class PagePublishList {
public:
    static inline const QString baseTemplateName = QStringLiteral("basetemplate");
    static inline const QString sharedHeaderFolder = QStringLiteral("website_shared_header");
    static inline const QString sharedFooterFolder = QStringLiteral("website_shared_footer");

    // The items, or the reason nothing may be sent (for the user's alert).
    struct Result {
        QList<UploadItem> items;
        // The re-encoded copies made for the job, to remove when it ends.
        QStringList temporaryFiles;
        QString failure;
        bool ok() const { return failure.isEmpty(); }
    };

    PagePublishList() = delete;

    // Every item but the page file.
    static QList<UploadItem> mediaItems(const PagePublishSnapshot &page);
    // Re-encodes the page file into the folder (a form page's copy with its
    // mailer password) and appends it. The publish extension, when empty,
    // is the page file's; it must be 1 to 8 letters or digits.
    static Result build(const PagePublishSnapshot &page, const FormSettings &form, SecretStore &secrets,
                        const QString &copiesFolder);

    // Writes the page file at source to copy, re-encoded in the encoding it
    // names, a form page's with its mailer's password; without settings given
    // the form settings are read from the page's own head.
    static OperationResult writeEncodedCopy(const QString &source, const std::optional<FormSettings> &form,
                                            SecretStore &secrets, const QString &copy);

    static bool isPublishExtension(const QString &extension);
    // Why a page that names missing files of its media folder is not sent.
    static QString missingFilesText(const QStringList &names);
    // The page text in the encoding named in it: "windows-1251" and
    // "Win-1251" give code page 1251, "UTF-16" UTF-16 behind a byte-order
    // mark, any other UTF-8. None when the text holds a character the
    // encoding lacks.
    static std::optional<QByteArray> encodePage(const QString &text, const QString &encodingName);
    // The text of a page file written in the encoding it names.
    static QString decodePage(const QByteArray &bytes, const QString &encodingName);
};
