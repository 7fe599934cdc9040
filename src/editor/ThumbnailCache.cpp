#include "ThumbnailCache.h"

#include "model/datacentre/DataCentre.h"

#include <QFileInfo>
#include <QImageReader>

QImage ThumbnailCache::image(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        entries_.remove(path);
        return QImage();
    }
    const auto found = entries_.constFind(path);
    if (found != entries_.cend() && found->modified == file.lastModified() && found->bytes == file.size())
        return found->image;

    QImage picture = QImageReader(path).read();
    if (!picture.isNull()) {
        const QSize fitted = DataCentre::returnNewSizeWithWidth(picture.size(), ListImageSide).toSize();
        picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    entries_.insert(path, {file.lastModified(), file.size(), picture});
    return picture;
}

void ThumbnailCache::retainOnly(const QSet<QString> &paths)
{
    entries_.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
}
