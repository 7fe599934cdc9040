#include "ZipWriter.h"

#include "ZipHandles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>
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

// The archive's bytes on their way into the new file, gathered into large
// writes: left to itself, libzip writes a package of photos four kilobytes
// at a time, thousands of calls that take longer than the bytes. The file is
// the one the archive replaces the old one from; libzip sees a new, empty
// archive there.
class ArchiveOutput {
public:
    explicit ArchiveOutput(const QByteArray &path) : fd_(::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC))
    {
        zip_error_init(&error_);
        if (fd_ < 0)
            openError_ = errno;
        pending_.reserve(kChunk);
    }
    ~ArchiveOutput()
    {
        if (fd_ >= 0)
            ::close(fd_);
        zip_error_fini(&error_);
    }
    ArchiveOutput(const ArchiveOutput &) = delete;
    ArchiveOutput &operator=(const ArchiveOutput &) = delete;

    // Why the file could not be opened; 0 when it was.
    int openError() const { return openError_; }

    static zip_int64_t callback(void *output, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<ArchiveOutput *>(output)->answer(data, length, command);
    }

    // Every byte written and the file closed, else why not.
    OperationResult close()
    {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            return OperationResult::failure(systemErrorText(errno));
        return OperationResult::success();
    }

private:
    static constexpr size_t kChunk = size_t(1) << 20;

    zip_int64_t answer(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
                ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT:
            // No archive to read: the new one starts empty.
            zip_error_set(&error_, ZIP_ER_READ, ENOENT);
            return -1;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_READ:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_SEEK:
        case ZIP_SOURCE_TELL:
        case ZIP_SOURCE_FREE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
            return 0;
        case ZIP_SOURCE_BEGIN_WRITE:
        case ZIP_SOURCE_REMOVE:
            pending_.clear();
            written_ = 0;
            return ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0 ? 0 : failed(ZIP_ER_WRITE);
        case ZIP_SOURCE_WRITE:
            return append(static_cast<const char *>(data), length);
        case ZIP_SOURCE_TELL_WRITE:
            return written_ + zip_int64_t(pending_.size());
        case ZIP_SOURCE_SEEK_WRITE:
            return seek(data, length);
        case ZIP_SOURCE_COMMIT_WRITE:
            return flush() ? 0 : -1;
        default:
            zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    zip_int64_t failed(int zipError)
    {
        zip_error_set(&error_, zipError, errno);
        return -1;
    }

    zip_int64_t append(const char *data, zip_uint64_t length)
    {
        if (pending_.size() + length > kChunk && !flush())
            return -1;
        pending_.insert(pending_.end(), data, data + length);
        if (pending_.size() >= kChunk && !flush())
            return -1;
        return zip_int64_t(length);
    }

    bool flush()
    {
        const char *from = pending_.data();
        size_t left = pending_.size();
        while (left > 0) {
            const ssize_t done = ::write(fd_, from, left);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                failed(ZIP_ER_WRITE);
                return false;
            }
            from += done;
            left -= size_t(done);
            written_ += done;
        }
        pending_.clear();
        return true;
    }

    zip_int64_t seek(void *data, zip_uint64_t length)
    {
        const auto *to = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &error_);
        if (!to || !flush())
            return -1;
        const off_t at = ::lseek(fd_, off_t(to->offset), to->whence);
        if (at < 0)
            return failed(ZIP_ER_SEEK);
        written_ = at;
        return 0;
    }

    int fd_;
    int openError_ = 0;
    zip_error_t error_;
    std::vector<char> pending_;
    // Where the pending bytes go in the file.
    zip_int64_t written_ = 0;
};

OperationResult writeEntries(const QList<ZipWriter::Entry> &entries, const QByteArray &path)
{
    ArchiveOutput output(path);
    if (output.openError() != 0)
        return OperationResult::failure(systemErrorText(output.openError()));
    zip_error_t error;
    zip_error_init(&error);
    ZipSourceHandle target(zip_source_function_create(&ArchiveOutput::callback, &output, &error));
    ZipArchiveHandle archive(target ? zip_open_from_source(target.get(), ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr);
    if (!archive) {
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return OperationResult::failure(reason);
    }
    zip_error_fini(&error);
    target.release(); // the archive owns it now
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
    return output.close();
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
