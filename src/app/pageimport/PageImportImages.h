#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Fetches a published page's pictures back into its media folder: for each
// image element's style rule in the page's head, <name>.<type> and then
// <name>@2x.<type> from the page's image folder, the later one winning,
// sized as the rule says and written as the element's original
// <name>o.<type>; and the page background as background.PNG. Pictures of
// 1 x 1 or smaller and those that fail are skipped without a word, and so
// are rules whose name is unsafe, whose type is not JPG or PNG, or whose
// size is not positive or exceeds the largest image size. Each picture is
// fetched once however many rules name it, and a page takes at most
// MostPictures pictures and MostBytesWritten bytes of them: the rest are
// left out and named. The work of an import is bounded before any picture
// is decoded: each picture counts the pixels its header gives and the
// pixels its rule sizes it to (the background its own size twice, read and
// written), and one that would take the import past MostPixels is neither
// decoded nor scaled but left out and named as well.
class PageImportImages {
public:
    PageImportImages() = delete;

    static constexpr long PictureTimeoutSeconds = 10;
    static constexpr qsizetype PictureLimit = qsizetype(20) << 20;

    // The image rule of a style line, as page generation writes it.
    struct ImageRule {
        QString name;
        QString type;
        int width = 0;
        int height = 0;
    };

    static constexpr int MostPictures = 100;
    static constexpr qint64 MostBytesWritten = qint64(100) << 20;
    static constexpr qint64 MostPixels = 100'000'000;

    // Answers the files left out ("<name>.<type>", "background.PNG"), in
    // page order. Stops, leaving the rest, as soon as stop is set.
    static QStringList grabImages(const QString &pageText, const QString &imageFolderAddress,
                                  const QString &mediaFolder, int maxImageSize, const std::atomic<bool> &stop);
};
