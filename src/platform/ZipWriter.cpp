#include "ZipWriter.h"

#include "FileIdentity.h"
#include "ZipHandles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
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

qint64 nowNanoseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The archives this process wrote, each with the files its entries were
// made from. A save writes the whole package again although most of its
// bytes, its photos above all, are the files the last write packed: their
// entries are copied from the old archive as they stand, neither read again
// from their files nor checksummed. Only an archive still as written is
// copied from, and only entries whose files are still the ones packed. Each
// archive is known by the file written, not by a second look at its path,
// where another program may have put another file meanwhile.
class WrittenArchives {
public:
    struct Packed {
        QString filePath;
        FileIdentity file;
        bool operator==(const Packed &) const = default;
    };
    struct Archive {
        FileIdentity package;
        QHash<QString, Packed> entries;
    };

    static WrittenArchives &shared()
    {
        static WrittenArchives archives;
        return archives;
    }

    // What was last written at the path; whether the file there is still
    // that archive is for its reader to tell.
    std::optional<Archive> lastWritten(const QString &archivePath)
    {
        const QMutexLocker lock(&mutex_);
        const auto found = archives_.constFind(archivePath);
        return found == archives_.cend() ? std::nullopt : std::optional<Archive>(*found);
    }

    void note(const QString &archivePath, Archive archive)
    {
        const QMutexLocker lock(&mutex_);
        // A long run of pages saved keeps the record small.
        if (archives_.size() >= kMostArchives && !archives_.contains(archivePath))
            archives_.clear();
        archives_.insert(archivePath, std::move(archive));
    }

    void forget(const QString &archivePath)
    {
        const QMutexLocker lock(&mutex_);
        archives_.remove(archivePath);
    }

private:
    static constexpr qsizetype kMostArchives = 256;
    QMutex mutex_;
    QHash<QString, Archive> archives_;
};

// Whether a file packed when the packing started may be copied next time on
// its identity alone. A file changed shortly before may change again without
// its time moving on: file times advance by the clock's tick, and a file
// system that keeps whole seconds only (two on FAT) gives every change
// within them one time.
bool settledBefore(const FileIdentity &file, qint64 packingStarted)
{
    constexpr qint64 tick = 100'000'000;
    constexpr qint64 coarsestStep = 2'000'000'000;
    const bool wholeSeconds = file.modifiedNanoseconds % 1'000'000'000 == 0;
    return file.modifiedNanoseconds + (wholeSeconds ? coarsestStep : 0) <= packingStarted - tick;
}

// The archive's bytes on their way into the new file, gathered into large
// writes: left to itself, libzip writes a package of photos four kilobytes
// at a time, thousands of calls that take longer than the bytes. The file is
// the one the archive replaces the old one from. libzip sees a new, empty
// archive there, or, given one that is still the file written, the old
// archive to copy unchanged entries from.
class ArchiveOutput {
public:
    ArchiveOutput(const QByteArray &path, const QString &oldArchive, const std::optional<FileIdentity> &written)
        : fd_(::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC))
    {
        zip_error_init(&error_);
        if (fd_ < 0)
            openError_ = errno;
        pending_.reserve(kChunk);
        if (written)
            openOld(oldArchive, *written);
    }
    ~ArchiveOutput()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (old_ >= 0)
            ::close(old_);
        zip_error_fini(&error_);
    }
    // Whether there is an old archive to copy from.
    bool readsOld() const { return old_ >= 0; }
    // Whether libzip wrote anything: it writes nothing when no entry changed.
    bool wrote() const { return began_; }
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
            return stat(data, length);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_OPEN:
            readAt_ = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return read(data, length);
        case ZIP_SOURCE_SEEK: {
            const zip_int64_t at = zip_source_seek_compute_offset(readAt_, oldSize_, data, length, &error_);
            if (at < 0)
                return -1;
            readAt_ = zip_uint64_t(at);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return zip_int64_t(readAt_);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
            return 0;
        case ZIP_SOURCE_BEGIN_WRITE:
            began_ = true;
            [[fallthrough]];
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

    // Told by the file opened, which is the one read from then on.
    void openOld(const QString &path, const FileIdentity &written)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        if (const std::optional<FileIdentity> opened = FileIdentity::ofOpenFile(fd);
            opened && *opened == written && opened->size > 0) {
            old_ = fd;
            oldSize_ = zip_uint64_t(opened->size);
        } else {
            ::close(fd);
        }
    }

    zip_int64_t stat(void *data, zip_uint64_t length)
    {
        if (old_ < 0) {
            // No archive to read: the new one starts empty.
            zip_error_set(&error_, ZIP_ER_READ, ENOENT);
            return -1;
        }
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->size = oldSize_;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }

    zip_int64_t read(void *data, zip_uint64_t length)
    {
        const zip_uint64_t left = readAt_ < oldSize_ ? oldSize_ - readAt_ : 0;
        const size_t count = size_t(std::min(left, length));
        ssize_t done = 0;
        do
            done = ::pread(old_, data, count, off_t(readAt_));
        while (done < 0 && errno == EINTR);
        if (done < 0)
            return failed(ZIP_ER_READ);
        readAt_ += zip_uint64_t(done);
        return done;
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
    bool began_ = false;
    int old_ = -1;
    zip_uint64_t oldSize_ = 0;
    zip_uint64_t readAt_ = 0;
    zip_error_t error_;
    std::vector<char> pending_;
    // Where the pending bytes go in the file.
    zip_int64_t written_ = 0;
};

// The entries to write, each name once: a later entry of a name replaces an
// earlier one.
QList<ZipWriter::Entry> lastOfEachName(const QList<ZipWriter::Entry> &entries)
{
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < entries.size(); ++i)
        last.insert(entries.at(i).name, i);
    QList<ZipWriter::Entry> unique;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (last.value(entries.at(i).name) == i)
            unique.append(entries.at(i));
    return unique;
}

// The old archive's entries by name; those no longer wanted are taken out.
QHash<QString, zip_int64_t> keepWantedEntries(zip_t *archive, const QList<ZipWriter::Entry> &wanted)
{
    QSet<QString> names;
    for (const ZipWriter::Entry &entry : wanted)
        names.insert(entry.name);
    QHash<QString, zip_int64_t> indexes;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(archive, zip_uint64_t(i), 0);
        const QString entry = name ? QString::fromUtf8(name) : QString();
        if (names.contains(entry) && !indexes.contains(entry))
            indexes.insert(entry, i);
        else
            zip_delete(archive, zip_uint64_t(i));
    }
    return indexes;
}

// What a write packed, and whether it wrote at all: libzip writes nothing
// when every entry is copied as it stands, and the old archive is then the
// new one.
struct Packing {
    WrittenArchives::Archive packed;
    bool wrote = true;
};

// The entry made from its file, in place of the old archive's entry at the
// index, if any.
OperationResult addFromFile(zip_t *archive, const ZipWriter::Entry &entry, zip_int64_t index)
{
    ZipSourceHandle source(zip_source_file(archive, QFile::encodeName(entry.filePath).constData(), 0, 0));
    if (!source)
        return OperationResult::failure(zipErrorText(archive));
    if (index >= 0) {
        if (zip_file_replace(archive, zip_uint64_t(index), source.get(), 0) != 0)
            return OperationResult::failure(zipErrorText(archive));
    } else {
        index = zip_file_add(archive, entry.name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0)
            return OperationResult::failure(zipErrorText(archive));
    }
    source.release(); // the archive owns it now
    const zip_int32_t method = isPicture(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, zip_uint64_t(index), method, 0) != 0
        || zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(kEntryMode) << 16) != 0)
        return OperationResult::failure(zipErrorText(archive));
    return OperationResult::success();
}

// The entries written into the file at the path, those whose files are
// still the ones packed into the old archive copied from it.
OperationResult writeEntries(const QList<ZipWriter::Entry> &entries, const QByteArray &path, const QString &oldPath,
                             const std::optional<WrittenArchives::Archive> &old, Packing &packing)
{
    const qint64 started = nowNanoseconds();
    ArchiveOutput output(path, oldPath, old ? std::optional<FileIdentity>(old->package) : std::nullopt);
    if (output.openError() != 0)
        return OperationResult::failure(systemErrorText(output.openError()));
    const bool copying = output.readsOld();
    zip_error_t error;
    zip_error_init(&error);
    ZipSourceHandle target(zip_source_function_create(&ArchiveOutput::callback, &output, &error));
    ZipArchiveHandle archive(target ? zip_open_from_source(target.get(), copying ? 0 : ZIP_CREATE | ZIP_TRUNCATE, &error)
                                    : nullptr);
    if (!archive) {
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return OperationResult::failure(reason);
    }
    zip_error_fini(&error);
    target.release(); // the archive owns it now
    const QList<ZipWriter::Entry> wanted = lastOfEachName(entries);
    const QHash<QString, zip_int64_t> present = copying ? keepWantedEntries(archive.get(), wanted)
                                                        : QHash<QString, zip_int64_t>();
    for (const ZipWriter::Entry &entry : wanted) {
        // Looked at before it is read: a file changed meanwhile differs
        // from what is noted, and is read again next time.
        const std::optional<FileIdentity> file = FileIdentity::of(entry.filePath);
        const zip_int64_t index = present.value(entry.name, -1);
        const bool copied = index >= 0 && file
                            && old->entries.value(entry.name) == WrittenArchives::Packed{entry.filePath, *file};
        if (!copied)
            if (const OperationResult added = addFromFile(archive.get(), entry, index); !added)
                return added;
        if (file && (copied || settledBefore(*file, started)))
            packing.packed.entries.insert(entry.name, {entry.filePath, *file});
    }
    if (zip_close(archive.get()) != 0)
        return OperationResult::failure(zipErrorText(archive.get()));
    archive.release(); // closed
    packing.wrote = !copying || output.wrote();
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
    WrittenArchives &archives = WrittenArchives::shared();
    const std::optional<WrittenArchives::Archive> old = entries.isEmpty() ? std::nullopt : archives.lastWritten(target);
    Packing packing;
    OperationResult written = entries.isEmpty() ? writeEmptyArchive(temporaryPath)
                                                : writeEntries(entries, temporaryPath, target, old, packing);
    // An old archive that cannot be copied from is no reason to fail: the
    // files are all there.
    if (!written && old) {
        packing = Packing();
        written = writeEntries(entries, temporaryPath, target, std::nullopt, packing);
    }
    if (!written)
        return failure(written.errorText());
    if (!packing.wrote) {
        packing.packed.package = old->package;
        archives.note(target, std::move(packing.packed));
        return OperationResult::success();
    }

    struct stat previous {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &previous) == 0;
    ::chmod(temporaryPath.constData(), replacing ? previous.st_mode & 07777 : temporary.newFileMode());
    if (const OperationResult synced = syncToDisk(temporaryPath); !synced)
        return failure(synced.errorText());
    // The file renamed keeps its identity.
    const std::optional<FileIdentity> package = FileIdentity::of(QFile::decodeName(temporaryPath));
    if (const OperationResult renamed = temporary.renameOver(target); !renamed)
        return failure(renamed.errorText());
    if (package) {
        packing.packed.package = *package;
        archives.note(target, std::move(packing.packed));
    } else {
        archives.forget(target);
    }
    return OperationResult::success();
}
