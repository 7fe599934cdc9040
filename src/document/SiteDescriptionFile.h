#pragma once

#include "platform/OperationResult.h"

#include <QByteArray>
#include <QString>

// The site's title and description, kept between markers in "site.quibs" in
// the site folder. A text of plain ASCII is written as such, as it always
// was; a title or description beyond ASCII is written as UTF-8, and a file
// that is not UTF-8 is read as Latin-1, so older files read as before.
class SiteDescriptionFile {
public:
    struct Contents {
        QString title;
        QString description;
        friend bool operator==(const Contents &, const Contents &) = default;
    };

    SiteDescriptionFile() = delete;

    // The texts between the first start marker and the first end marker
    // after it; empty when either is missing.
    static Contents parse(const QByteArray &bytes);
    static QByteArray text(const Contents &contents);

    // Empty texts when the site folder has no such file.
    static Contents read(const QString &siteFolderPath);
    // Replaces the file whole or not at all.
    static OperationResult write(const QString &siteFolderPath, const Contents &contents);
};
