/*
 * Checks the folder, the file name, the target and the source in that order, and copies only when
 * all four pass. A refusal goes through one helper that logs the reason, hands it to the caller if
 * wanted and yields the empty result.
 */
#include "BackgroundVideoStore.h"

#include "platform/FileCopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::nullopt_t fail(QString *error, const QString &reason)
{
    qWarning().noquote() << reason;
    if (error)
        *error = reason;
    return std::nullopt;
}

} // namespace

bool BackgroundVideoStore::isPlainFileName(const QString &fileName)
{
    // The dot names are compared whole, so a name such as "a..b.mp4" passes. The backslash is
    // refused on all platforms, as it separates folders on Windows.
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
           !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.contains(QChar(u'\0'));
}

std::optional<QString> BackgroundVideoStore::saveOriginalBackgroundVideo(const QString &videoPath,
                                                                         const QString &fileName,
                                                                         QString *error) const
{
    if (folder_.isEmpty())
        return fail(error, QStringLiteral("The page has no folder for the background video."));
    if (!isPlainFileName(fileName))
        return fail(error, QStringLiteral("\"%1\" is no plain file name for a background video.").arg(fileName));
    const QString target = QDir(folder_).filePath(fileName);
    const QFileInfo existing(target);
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // as well. A target that does not exist yet passes.
    if ((existing.exists() || existing.isSymLink()) && (existing.isSymLink() || !existing.isFile()))
        return fail(error, QStringLiteral("%1 is no regular file: it is not replaced.").arg(target));

    QFile source(videoPath);
    // Opening the source first gives a missing or unreadable video its own error text, before the
    // copy starts.
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(videoPath, source.errorString()));
    // A video picked through a link is copied from the file the link names.
    if (OperationResult copied = FileCopy::copy(QFileInfo(videoPath).canonicalFilePath(), target); !copied)
        return fail(error, copied.errorText());
    return target;
}
