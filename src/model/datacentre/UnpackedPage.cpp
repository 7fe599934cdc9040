/*
 * Picks the page file out of an unpacked folder, finds a name that is free, and moves the page
 * with its companions into a page folder as one set of moves. A separate helper chooses which of
 * two thumbnails is enough for a given size.
 */
#include "UnpackedPage.h"

#include "FileMoves.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

std::optional<QString> UnpackedPage::findPageFile(const QString &folder, const QStringList &extensions)
{
    // Sorting by name makes the choice repeatable when several files match. Extensions are
    // compared without the dot and with regard to case.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (extensions.contains(entry.suffix()))
            return entry.filePath();
    return std::nullopt;
}

QString UnpackedPage::freeName(const QString &base, const std::function<bool(const QString &name)> &taken)
{
    // Numbering starts at 4, as it always has for pages of the same name.
    constexpr int firstNumber = 4;
    // With "Page" and "Page4" taken, the result is "Page5". The loop ends only when taken says no.
    QString name = base;
    for (int number = firstNumber; taken(name); ++number)
        name = base + QString::number(number);
    return name;
}

OperationResult UnpackedPage::place(const QString &unpackedFolder, const QString &pageFile, const QString &pageFolder,
                                    const QString &name)
{
    const QFileInfo page(pageFile);
    const QDir from(page.absolutePath());
    const QDir to(pageFolder);
    // Cuts at the last dot only: "a.b.html" gives "a.b", so its thumbnail is looked for as
    // "a.b.png".
    const QString packedName = page.completeBaseName();
    // The files lie in the unpacked folder, so they move out before the folder does; afterwards
    // their source paths would no longer exist.
    QList<FileMoves::Move> moves{
        {pageFile, to.filePath(name + QLatin1Char('.') + page.suffix())},
        {from.filePath(packedName + kThumbnailSuffix), to.filePath(name + kThumbnailSuffix), false},
        {from.filePath(packedName + kDoubleThumbnailSuffix), to.filePath(name + kDoubleThumbnailSuffix), false},
    };
    const QString assetFolder = to.filePath(name);
    // A folder already standing at its destination is left out, as it would be moved onto itself.
    if (QFileInfo(unpackedFolder).absoluteFilePath() != QFileInfo(assetFolder).absoluteFilePath())
        moves.append({unpackedFolder, assetFolder});
    return FileMoves::current().moveAll(moves);
}

QString UnpackedPage::smallestThumbnailCovering(const QString &thumbnail, const QSizeF &size)
{
    if (!thumbnail.endsWith(kDoubleThumbnailSuffix))
        return thumbnail;
    const QString single = thumbnail.chopped(kDoubleThumbnailSuffix.size()) + kThumbnailSuffix;
    // A missing or unreadable file has no size, and covers nothing.
    const QSize pixels = QImageReader(single).size();
    // One side is enough: a single of 100 by 80 pixels serves a size of 120 by 80, since the
    // height is reached.
    return pixels.width() >= size.width() || pixels.height() >= size.height() ? single : thumbnail;
}
