#pragma once

#include <QString>

#include <optional>

// The names a new page of a site may take: the default name of the next
// page, and whether a chosen name may be created in the site folder.
class NewPageNames {
public:
    // Why a name may not be created: the alert's message and text.
    struct Refusal {
        QString message;
        QString informativeText;
        friend bool operator==(const Refusal &, const Refusal &) = default;
    };

    NewPageNames() = delete;

    // The user's "devicePrefix" (none when absent), the edition's base word
    // and the page count plus one; while a page document or form page of
    // that name is in the site folder, the count itself, then upwards.
    static QString generateDefaultPageName(const QString &siteFolderPath, int pageCount);
    // None when a page of that file name (with its extension) may be made in
    // the site folder, else the first check it fails: empty, the exact name
    // taken, the name taken as a page document or as a form page, or a name
    // that automatic naming would change. Without a site folder only the
    // name itself is checked.
    static std::optional<Refusal> newFileCreationRefusal(const QString &siteFolderPath, const QString &candidate);
};
