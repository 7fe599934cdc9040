#include "ThumbnailCache.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/UnpackedPage.h"
#include "platform/ParallelFor.h"

#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace {

QImage read(const QString &path)
{
    const QSizeF square(ThumbnailCache::ListImageSide, ThumbnailCache::ListImageSide);
    QImage picture = QImageReader(UnpackedPage::smallestThumbnailCovering(path, square)).read();
    if (picture.isNull())
        return picture;
    const QSize fitted = DataCentre::returnNewSizeWithWidth(picture.size(), ThumbnailCache::ListImageSide).toSize();
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage ThumbnailCache::image(const QString &path) { return images({path}).constFirst(); }

QList<QImage> ThumbnailCache::images(const QStringList &paths)
{
    // Each file is looked at once; the pictures missing or out of date are
    // read together, a whole picture per core.
    QList<QFileInfo> wanted;
    QSet<QString> seen;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile()) {
            entries_.remove(path);
            continue;
        }
        const auto found = entries_.constFind(path);
        const bool current =
            found != entries_.cend() && found->modified == file.lastModified() && found->bytes == file.size();
        if (!current && !seen.contains(path)) {
            seen.insert(path);
            wanted << file;
        }
    }
    std::vector<QImage> pictures(wanted.size());
    parallelFor(wanted.size(), [&](qsizetype i) { pictures[i] = read(wanted.at(i).filePath()); });
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const QFileInfo &file = wanted.at(i);
        entries_.insert(file.filePath(), {file.lastModified(), file.size(), pictures[i]});
    }

    QList<QImage> answered;
    for (qsizetype i = 0; i < paths.size(); ++i)
        answered << entries_.value(paths.at(i)).image;
    return answered;
}

void ThumbnailCache::retainOnly(const QSet<QString> &paths)
{
    entries_.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
}
