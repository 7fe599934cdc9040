#pragma once

#include "PagePublishSnapshot.h"
#include "UploadItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class FormMailPassword;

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
        // The pages (their documents' file names) whose form mail password
        // is missing: no copy was written.
        QStringList lackingFormPasswords = {};
        bool ok() const { return failure.isEmpty() && lackingFormPasswords.isEmpty(); }
    };

    PagePublishList() = delete;

    // Every item but the page file.
    static QList<UploadItem> mediaItems(const PagePublishSnapshot &page);
    // Writes the page file's outgoing copy into the folder (a form page's
    // with its mailer's password) and appends it. The publish extension,
    // when empty, is the page file's; it must be 1 to 8 letters or digits.
    static Result build(const PagePublishSnapshot &page, const FormMailPassword &password,
                        const QString &copiesFolder);

    static bool isPublishExtension(const QString &extension);
    // Why a page that names missing files of its media folder is not sent.
    static QString missingFilesText(const QStringList &names);
};
