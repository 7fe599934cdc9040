/*
 * Keeps one entry per path, holding the file's time, length, fitted size and, once read, its
 * scaled picture. Every lookup but readSoFar() goes through current(), which starts a new entry
 * when the file changed and drops it when the file is gone. images() then fills in the missing
 * pictures in parallel, touching the hash only from the calling thread.
 */
#include "ThumbnailCache.h"

#include "model/datacentre/DataCentre.h"
#include "model/datacentre/UnpackedPage.h"
#include "platform/DrawablePixels.h"
#include "platform/ParallelFor.h"

#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace {

const QSizeF kSquare(ThumbnailCache::ListImageSide, ThumbnailCache::ListImageSide);

QSize fitted(const QSize &picture)
{
    return DataCentre::returnNewSizeWithWidth(picture, ThumbnailCache::ListImageSide).toSize();
}

QImage read(const QString &path)
{
    // A double-size thumbnail comes at a pixel ratio of 2 from its name, and
    // thumbnails an optimiser wrote hold a colour table: scaled as read, such
    // a picture ends the application.
    const QImage picture =
        DrawablePixels::of(QImageReader(UnpackedPage::smallestThumbnailCovering(path, kSquare)).read());
    if (picture.isNull())
        return picture;
    return picture.scaled(fitted(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The pointer leads into the hash and holds only until an entry is next added or removed, so
// callers use it before they call this again.
ThumbnailCache::Entry *ThumbnailCache::current(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        entries_.remove(path);
        return nullptr;
    }
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->modified == file.lastModified() && found->bytes == file.size())
        return &*found;
    // Only the header is read here. A header without a valid size leaves the fitted size invalid,
    // which keeps images() from trying to read the file.
    const QSize header = QImageReader(UnpackedPage::smallestThumbnailCovering(path, kSquare)).size();
    return &*entries_.insert(path, {file.lastModified(), file.size(), header.isValid() ? fitted(header) : QSize(), {}});
}

QSize ThumbnailCache::fittedSize(const QString &path)
{
    const Entry *entry = current(path);
    return entry ? entry->fitted : QSize();
}

// Does not look at the disk: a changed file's old picture goes only when current() next meets that
// path.
QImage ThumbnailCache::readSoFar(const QString &path) const { return entries_.value(path).image; }

QImage ThumbnailCache::image(const QString &path) { return images({path}).constFirst(); }

QList<QImage> ThumbnailCache::images(const QStringList &paths)
{
    // Each file is looked at once; the pictures missing or out of date are
    // read together, a whole picture per core.
    QStringList wanted;
    // A path listed twice is read once, yet answered at both places.
    QSet<QString> seen;
    for (const QString &path : paths) {
        const Entry *entry = current(path);
        if (entry && entry->image.isNull() && entry->fitted.isValid() && !seen.contains(path)) {
            seen.insert(path);
            wanted << path;
        }
    }
    std::vector<QImage> pictures(wanted.size());
    // Each task writes its own slot of the vector, so no lock is needed; the hash is filled
    // afterwards, one entry at a time. A picture that failed to read stays null and is tried again
    // at the next call.
    parallelFor(wanted.size(), [&](qsizetype i) { pictures[i] = read(wanted.at(i)); });
    for (qsizetype i = 0; i < wanted.size(); ++i)
        entries_[wanted.at(i)].image = pictures[i];

    QList<QImage> answered;
    for (qsizetype i = 0; i < paths.size(); ++i)
        answered << entries_.value(paths.at(i)).image;
    return answered;
}

void ThumbnailCache::retainOnly(const QSet<QString> &paths)
{
    entries_.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
}
