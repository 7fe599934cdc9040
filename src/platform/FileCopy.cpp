/*
 * Copies one regular file through AtomicFile, so the destination changes only when the whole copy
 * has succeeded. copyOrWhy() does the work and returns the bare reason for a failure, or nothing
 * on success; copy() wraps that reason in a message with both paths.
 */
#include "FileCopy.h"

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kNotCopied[] = QT_TRANSLATE_NOOP("FileCopy", "The file “%1” could not be copied to “%2”: %3");
constexpr char kNoFile[] = QT_TRANSLATE_NOOP("FileCopy", "it is no regular file");
// Large videos are copied in pieces, never held whole.
constexpr qint64 kChunk = 1 << 20;

} // namespace

OperationResult FileCopy::copy(const QString &from, const QString &to, AtomicFile::Durability durability)
{
    if (const std::optional<QString> why = copyOrWhy(from, to, durability))
        return OperationResult::failure(QCoreApplication::translate("FileCopy", kNotCopied).arg(from, to, *why));
    return OperationResult::success();
}

std::optional<QString> FileCopy::copyOrWhy(const QString &from, const QString &to, AtomicFile::Durability durability)
{
    const QFileInfo source(from);
    // isFile() follows links and would accept a link to a file, so links are refused by a test of
    // their own.
    if (source.isSymLink() || !source.isFile())
        return QCoreApplication::translate("FileCopy", kNoFile);
    QFile input(from);
    if (!input.open(QIODevice::ReadOnly))
        return input.errorString();
    // Each early return below drops this object uncommitted, which removes the partial copy.
    AtomicFile output(to, durability);
    while (!input.atEnd()) {
        const QByteArray piece = input.read(kChunk);
        // An empty piece alone is no failure, as the file may have ended meanwhile; only a
        // recorded error stops the copy.
        if (piece.isEmpty() && input.error() != QFileDevice::NoError)
            return input.errorString();
        if (!output.append(piece))
            return output.reason();
    }
    if (!output.commit())
        return output.reason();
    return std::nullopt;
}
