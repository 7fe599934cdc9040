#include "ZipWriter.h"

#include "ZipHandles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTextContext[] = "ZipWriter";
constexpr char kCannotWrite[] = QT_TRANSLATE_NOOP("ZipWriter", "The package “%1” could not be written: %2");

// An archive without entries is its end record alone; libzip writes no file
// for it.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};
constexpr int kTemporaryNameAttempts = 100;
constexpr mode_t kEntryMode = S_IFREG | 0644;

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isPicture(const QString &entryName)
{
    const QString suffix = QFileInfo(entryName).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// A new empty file beside the archive, removed again unless it was renamed
// into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString &archivePath)
    {
        const QFileInfo archive(archivePath);
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            const QString candidate = archive.absolutePath() + QLatin1String("/.") + archive.fileName() + QLatin1Char('.')
                + QString::number(QRandomGenerator::global()->generate(), 36) + QLatin1String(".tmp");
            const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                errorText_ = systemErrorText(errno);
                if (errno == EEXIST)
                    continue;
                return;
            }
            struct stat info {};
            ::fstat(fd, &info);
            newFileMode_ = info.st_mode & 07777;
            ::close(fd);
            path_ = candidate;
            return;
        }
    }
    ~TemporaryFile()
    {
        if (!path_.isEmpty())
            ::unlink(encodedPath().constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    const QString &errorText() const { return errorText_; }
    QByteArray encodedPath() const { return QFile::encodeName(path_); }
    // What a new file gets under the process's umask.
    mode_t newFileMode() const { return newFileMode_; }

    OperationResult renameOver(const QString &targetPath)
    {
        if (::rename(encodedPath().constData(), QFile::encodeName(targetPath).constData()) != 0)
            return OperationResult::failure(systemErrorText(errno));
        path_.clear();
        return OperationResult::success();
    }

private:
    QString path_;
    QString errorText_;
    mode_t newFileMode_ = 0644;
};

OperationResult writeEmptyArchive(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(kEmptyArchive, sizeof kEmptyArchive) != qint64(sizeof kEmptyArchive) || !file.flush())
        return OperationResult::failure(file.errorString());
    return OperationResult::success();
}

OperationResult writeEntries(const QList<ZipWriter::Entry> &entries, const QByteArray &path)
{
    int code = 0;
    ZipArchiveHandle archive(zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return OperationResult::failure(zipErrorText(code));
    for (const ZipWriter::Entry &entry : entries) {
        ZipSourceHandle source(zip_source_file(archive.get(), QFile::encodeName(entry.filePath).constData(), 0, 0));
        if (!source)
            return OperationResult::failure(zipErrorText(archive.get()));
        const zip_int64_t index =
            zip_file_add(archive.get(), entry.name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0)
            return OperationResult::failure(zipErrorText(archive.get()));
        source.release(); // the archive owns it now
        const zip_int32_t method = isPicture(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index), method, 0) != 0
            || zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(kEntryMode) << 16) != 0)
            return OperationResult::failure(zipErrorText(archive.get()));
    }
    if (zip_close(archive.get()) != 0)
        return OperationResult::failure(zipErrorText(archive.get()));
    archive.release(); // closed
    return OperationResult::success();
}

// The bytes reach the disk before the rename makes them the archive; a disk
// that fails to take them fails the write.
OperationResult syncToDisk(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return OperationResult::failure(systemErrorText(errno));
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    return synced ? OperationResult::success() : OperationResult::failure(systemErrorText(error));
}

} // namespace

OperationResult ZipWriter::write(const QList<Entry> &entries, const QString &archivePath)
{
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    const auto failure = [&target](const QString &reason) {
        return OperationResult::failure(QCoreApplication::translate(kTextContext, kCannotWrite).arg(QFileInfo(target).fileName(), reason));
    };
    TemporaryFile temporary(target);
    if (!temporary.isValid())
        return failure(temporary.errorText());
    const QByteArray temporaryPath = temporary.encodedPath();
    const OperationResult written = entries.isEmpty() ? writeEmptyArchive(temporaryPath) : writeEntries(entries, temporaryPath);
    if (!written)
        return failure(written.errorText());

    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    ::chmod(temporaryPath.constData(), replacing ? old.st_mode & 07777 : temporary.newFileMode());
    if (const OperationResult synced = syncToDisk(temporaryPath); !synced)
        return failure(synced.errorText());
    const OperationResult renamed = temporary.renameOver(target);
    return renamed ? renamed : failure(renamed.errorText());
}
