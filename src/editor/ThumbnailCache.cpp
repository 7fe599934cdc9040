#include "ThumbnailCache.h"

#include "model/datacentre/DataCentre.h"
#include "platform/ParallelFor.h"

#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace {

const QString kDoubleSizeEnding = QStringLiteral("@2x.png");

bool coversTheSquare(const QSize &size)
{
    return std::max(size.width(), size.height()) >= ThumbnailCache::ListImageSide;
}

// The page's single-size thumbnail beside a double-size one, when it is big
// enough for the list: a quarter of the pixels to decode.
QString smallestSufficient(const QString &path)
{
    if (!path.endsWith(kDoubleSizeEnding))
        return path;
    const QString single = path.chopped(kDoubleSizeEnding.size()) + QStringLiteral(".png");
    return QFileInfo(single).isFile() && coversTheSquare(QImageReader(single).size()) ? single : path;
}

QImage read(const QString &path)
{
    QImage picture = QImageReader(smallestSufficient(path)).read();
    if (picture.isNull())
        return picture;
    const QSize fitted = DataCentre::returnNewSizeWithWidth(picture.size(), ThumbnailCache::ListImageSide).toSize();
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool ThumbnailCache::isCurrent(const QString &path, const QFileInfo &file) const
{
    const auto found = entries_.constFind(path);
    return found != entries_.cend() && found->modified == file.lastModified() && found->bytes == file.size();
}

QImage ThumbnailCache::image(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        entries_.remove(path);
        return QImage();
    }
    if (isCurrent(path, file))
        return entries_.value(path).image;
    QImage picture = read(path);
    entries_.insert(path, {file.lastModified(), file.size(), picture});
    return picture;
}

void ThumbnailCache::prefetch(const QStringList &paths)
{
    QList<QFileInfo> wanted;
    QSet<QString> seen;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (!path.isEmpty() && file.isFile() && !isCurrent(path, file) && !seen.contains(path)) {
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
}

void ThumbnailCache::retainOnly(const QSet<QString> &paths)
{
    entries_.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
}
