#pragma once

#include "GalleryGridPages.h"

#include <QDateTime>
#include <QStringList>

// What the folder-size catalogue is generated with, read on the main thread.
struct FolderCatalogSettings {
    QString baseName;     // the edition's page base word
    QString displayName;  // the page title
    QString inputFolder;  // named in the header
    int skipSegment = 0;  // folders at or below its size are skipped
    QDateTime generatedAt;
};

// The folder-size catalogue: one page listing the scanned folders above the
// chosen size, largest first, numbered without gaps. Pure, so it runs on
// any thread.
class FolderCatalogPage {
public:
    // The skip control's segments, in order.
    static const QStringList &skipLabels();
    static quint64 skipThreshold(int segment);

    static GalleryPage build(const QList<QuibFileHelper> &folders, const FolderCatalogSettings &settings,
                             const GalleryGridPages::Progress &progress = {});
};
