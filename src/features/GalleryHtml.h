#pragma once

#include <QString>

// The parts the gallery and catalogue pages share: the page head with the
// fixed framework versions, and the two ways a file path enters a page.
class GalleryHtml {
public:
    GalleryHtml() = delete;

    // From the doctype to the framework scripts, each line ended; the
    // caller adds its style and "</head>".
    static QString headFrame(const QString &title);

    // A path as a link, quoted or not: the characters that would end or
    // split the attribute, start a fragment or query or read as an escape
    // are percent-encoded, everything else stays as the file system spells
    // it.
    static QString link(const QString &path);
    // A path or name as text or a quoted attribute value.
    static QString text(const QString &value);

    // Generated pages are written UTF-8, as their head declares.
    static bool write(const QString &path, const QString &text);
};
