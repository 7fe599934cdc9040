#pragma once

#include "editions/QuibFileHelper.h"

#include <QList>
#include <QString>

#include <functional>

// One written gallery page: its file name in the output folder and text.
struct GalleryPage {
    QString fileName;
    QString text;

    bool operator==(const GalleryPage &) const = default;
};

// The grid settings a photo or video gallery is generated with, read from
// the settings window on the main thread before the job starts.
struct GalleryGridSettings {
    enum class Kind { Photos, Videos };
    Kind kind = Kind::Photos;
    QString baseName; // the edition's page base word
    QString title;
    int perPageSegment = 0; // 10 × segment + 10 items a page
    int theme = 0;
    bool centredTitle = false;
    bool useCopies = false; // pages point at the copies in the output folder
    bool fileNameCaption = false;
    bool timestampCaption = false;
    bool filePathButton = false; // videos only
};

// The photo and video grid pages of a gallery: items a page as the
// settings say, linked by a page navigation when there are two pages or
// more. Paths reach the pages percent-encoded in links and escaped in
// texts, so any file name resolves. Pure, so it runs on any thread.
class GalleryGridPages {
public:
    using Progress = std::function<void(int done, int total, const QString &text)>;

    static int itemsPerPage(int perPageSegment);
    static QList<GalleryPage> build(const QList<QuibFileHelper> &files, const GalleryGridSettings &settings,
                                    const Progress &progress = {});
};
