/*
 * Loads a product's pictures from its folder and saves a new set by swapping whole folders. Saving
 * fills a sibling folder ending in ".new", moves the current folder aside as ".old", then renames
 * the new one into place. An error before the swap leaves the current folder untouched.
 */
#include "ProductPhotos.h"

#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DrawablePixels.h"

#include <QDir>
#include <QFileInfo>

QList<QImage> ProductPhotos::load(const QString &folder)
{
    QList<QImage> photos;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        if (photos.size() == kWellCount)
            break;
        // The comparison is case-sensitive: "image1.PNG" is read, "image1.png" is not.
        if (file.suffix() != QLatin1String("JPG") && file.suffix() != QLatin1String("PNG"))
            continue;
        // A file that gives no image takes no place in the list, and gaps close: image1.PNG and
        // image3.PNG come back at indexes 0 and 1.
        const QImage image = DrawablePixels::of(QImage(file.filePath()));
        if (!image.isNull())
            photos.append(image);
    }
    return photos;
}

OperationResult ProductPhotos::save(const QString &folder, const QList<QImage> &wells)
{
    const QString fresh = folder + QStringLiteral(".new");
    const QString previous = folder + QStringLiteral(".old");
    // A leftover ".new" would mix its pictures into this set, and a leftover ".old" would block
    // the rename below.
    QDir(fresh).removeRecursively();
    QDir(previous).removeRecursively();
    const auto failed = [&fresh](const QString &why) {
        QDir(fresh).removeRecursively();
        return OperationResult::failure(why);
    };
    if (!QDir().mkpath(fresh))
        return failed(QStringLiteral("The photo folder %1 could not be made.").arg(fresh));
    for (int i = 0; i < wells.size() && i < kWellCount; ++i) {
        if (wells.at(i).isNull())
            continue;
        const std::optional<QByteArray> png = DataCentre::PNGRepresentationOfImage(wells.at(i));
        const QString path = QDir(fresh).filePath(fileName(i + 1));
        if (!png)
            return failed(QStringLiteral("The photo %1 could not be written.").arg(path));
        if (OperationResult written = AtomicFile::write(path, *png); !written)
            return failed(written.errorText());
    }
    const bool hadFolder = QFileInfo::exists(folder);
    if (hadFolder && !QDir().rename(folder, previous))
        return failed(QStringLiteral("The photo folder %1 could not be replaced.").arg(folder));
    if (!QDir().rename(fresh, folder)) {
        // Puts the previous photos back under their own name.
        if (hadFolder)
            QDir().rename(previous, folder);
        return failed(QStringLiteral("The photo folder %1 could not be replaced.").arg(folder));
    }
    QDir(previous).removeRecursively();
    return OperationResult::success();
}
