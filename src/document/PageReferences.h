#pragma once

#include <QString>
#include <QStringList>

// The files of a page's own media folder that its text names: in
// attributes, style rules and scripts, wherever a quote, "(", "=" or ","
// leads into "pageName/…".
class PageReferences {
public:
    PageReferences() = delete;

    // The names ("pageName/file", by name, each once) that do not exist as
    // files below the folder that holds the page file and its media folder.
    static QStringList missingMediaFiles(const QString &pageText, const QString &pageName, const QString &pageFolder);
    // The same for a page file, read in the encoding it names; empty when it
    // cannot be read (the send or the copy names that failure itself).
    static QStringList missingMediaFiles(const QString &pageFile, const QString &pageName);
    // Of those, the picture files (PNG, JPG, JPEG) whose picture the page
    // reader cannot read either: it takes a picture's original, retina or
    // plain copy in place of another, so only a picture without any of
    // them has no bytes left.
    static QStringList missingPictures(const QString &pageFile, const QString &pageName);
};
