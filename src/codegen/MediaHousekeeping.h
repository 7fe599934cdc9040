#pragma once

#include "document/PageImage.h"

#include <QList>
#include <QString>

class SKTDocument;

// The last step of every generation: the page's work folder loses the files
// the page no longer uses (pictures of deleted elements, leftover copies,
// videos no section shows). It keeps the pictures and background in use, the
// section videos, the page file, "full.css" and the page's fragment files.
//
// Only regular files go, never folders or links; nothing goes when the page
// has no plain name, its folder does not lie inside the work folder, or the
// page was read from a page file cut short.
class MediaHousekeeping {
public:
    MediaHousekeeping() = delete;

    // The folder named after the page inside the site's work folder while a
    // site page is being opened, else inside the page's own work folder;
    // empty when there is none to clean.
    static QString pageFolder(const SKTDocument &document);
    // Removes what the page does not use; the run's pictures count as used.
    // Removals that fail are passed over.
    static void removeUnusedMedia(const SKTDocument &document, const QList<PageImage> &runImages);
};
