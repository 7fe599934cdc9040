/*
 * Copies a regular file piece by piece into a QSaveFile, which gathers the data in a temporary
 * file. The target changes only at commit, so a copy that fails midway leaves an earlier file
 * there intact.
 */
#include "FileCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char kNotCopied[] = QT_TRANSLATE_NOOP("FileCopy", "The file “%1” could not be copied to “%2”: %3");
constexpr char kNoFile[] = QT_TRANSLATE_NOOP("FileCopy", "it is no regular file");
// Large videos are copied in pieces, never held whole.
constexpr qint64 kChunk = 1 << 20;

OperationResult failure(const QString &from, const QString &to, const QString &reason)
{
    return OperationResult::failure(QCoreApplication::translate("FileCopy", kNotCopied).arg(from, to, reason));
}

} // namespace

OperationResult FileCopy::copy(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    // isFile() follows links, so a link to a file has to be refused by its own test.
    if (source.isSymLink() || !source.isFile())
        return failure(from, to, QCoreApplication::translate("FileCopy", kNoFile));
    QFile input(from);
    if (!input.open(QIODevice::ReadOnly))
        return failure(from, to, input.errorString());
    QSaveFile output(to);
    if (!output.open(QIODevice::WriteOnly))
        return failure(from, to, output.errorString());
    while (!input.atEnd()) {
        const QByteArray piece = input.read(kChunk);
        // An empty piece alone is no failure, since only the error state tells a failed read from
        // the end of the data.
        if (piece.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            return failure(from, to, input.errorString());
        }
        if (output.write(piece) != piece.size()) {
            // Taken before cancelling, so the message names the failed write.
            const QString reason = output.errorString();
            output.cancelWriting();
            return failure(from, to, reason);
        }
    }
    if (!output.commit())
        return failure(from, to, output.errorString());
    return OperationResult::success();
}
