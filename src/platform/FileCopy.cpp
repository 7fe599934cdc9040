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

OperationResult failure(const QString &from, const QString &to, const QString &reason)
{
    return OperationResult::failure(QCoreApplication::translate("FileCopy", kNotCopied).arg(from, to, reason));
}

} // namespace

OperationResult FileCopy::copy(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    if (source.isSymLink() || !source.isFile())
        return failure(from, to, QCoreApplication::translate("FileCopy", kNoFile));
    QFile input(from);
    if (!input.open(QIODevice::ReadOnly))
        return failure(from, to, input.errorString());
    AtomicFile output(to);
    while (!input.atEnd()) {
        const QByteArray piece = input.read(kChunk);
        if (piece.isEmpty() && input.error() != QFileDevice::NoError)
            return failure(from, to, input.errorString());
        if (!output.append(piece))
            return failure(from, to, output.reason());
    }
    if (!output.commit())
        return failure(from, to, output.reason());
    return OperationResult::success();
}
