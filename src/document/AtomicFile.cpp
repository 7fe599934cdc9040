#include "AtomicFile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("AtomicFile", "The file “%1” could not be written: %2");

OperationResult failure(const QString &path, const QString &reason)
{
    return OperationResult::failure(QCoreApplication::translate("AtomicFile", kNotWritten).arg(path, reason));
}

} // namespace

OperationResult AtomicFile::write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return OperationResult::success();
}
