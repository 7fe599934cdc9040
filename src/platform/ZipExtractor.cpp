/*
 * Unpacks a zip archive into a destination folder in stages. Extraction::run opens the archive,
 * plan checks its directory and lists the entries, prepareStaging creates a temporary folder
 * beside the destination, unpackEntry fills it, and placeStaging renames or merges the result into
 * place. Each stage relies on the ones before it, and the first failure ends the run with its
 * message. Until placeStaging nothing inside the destination is touched, and the destructor
 * removes a staging folder that was not renamed as a whole.
 */
#include "ZipExtractor.h"

#include "ZipHandles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr char kTextContext[] = "ZipExtractor";
constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” could not be opened: %2");
constexpr char kTooManyEntries[] = QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” holds more than %2 files.");
constexpr char kTooLarge[] = QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” would unpack to more than %2.");
constexpr char kUnsafeName[] =
    QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” holds a file that would land outside its folder: “%2”.");
constexpr char kSpecialEntry[] = QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” holds a link or a special file: “%2”.");
constexpr char kDamagedEntry[] = QT_TRANSLATE_NOOP("ZipExtractor", "The file “%2” of the package “%1” is damaged: %3");
constexpr char kLongerThanDeclared[] = QT_TRANSLATE_NOOP("ZipExtractor", "it holds more bytes than it declares.");
constexpr char kShorterThanDeclared[] = QT_TRANSLATE_NOOP("ZipExtractor", "it holds fewer bytes than it declares.");
constexpr char kCannotUnpack[] = QT_TRANSLATE_NOOP("ZipExtractor", "The package “%1” could not be unpacked into “%2”: %3");
constexpr char kNotAFolder[] = QT_TRANSLATE_NOOP("ZipExtractor", "that is no folder.");
constexpr char kInTheWay[] = QT_TRANSLATE_NOOP("ZipExtractor", "“%1” is in the way.");

constexpr qsizetype kReadChunk = 64 * 1024;

QString text(const char *source)
{
    return QCoreApplication::translate(kTextContext, source);
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Uses lstat, so a link is described itself and not what it points to; the checks on the
// destination depend on this. Callers take an empty result to mean that nothing is there.
std::optional<struct stat> linkStatus(const QString &path)
{
    struct stat info {};
    if (::lstat(encoded(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

struct PlannedEntry {
    zip_uint64_t index;
    QString name;
    bool isFolder;
    quint64 size;
    std::optional<time_t> modified;
};

// Absolute names and backslash separators ("/abs", "a\..\b") show up as
// empty, "." or ".." parts once both separators count.
bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name.contains(QChar(u'\0')))
        return false;
    // Refuses a drive prefix: C:x has no separator that the split below would stumble over.
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter() && name.at(0).unicode() < 0x80)
        return false;
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.endsWith(u'/'))
        path.chop(1);
    const QStringList parts = path.split(u'/');
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

bool isLinkOrSpecial(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a special file, so that doubt leads to refusal.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    if (system != ZIP_OPSYS_UNIX && system != ZIP_OPSYS_OS_X)
        return false;
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives octal 120777, whose type bits say
    // symbolic link. A type of 0 means that none was recorded, and such an entry passes.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

class Extraction {
public:
    // Cleaning the path removes a trailing slash, so that prepareStaging can split /a/b/ into the
    // parent /a and the name b. An empty destination stays empty and is refused there.
    Extraction(const QString &archivePath, const QString &destinationPath)
        : packageName_(QFileInfo(archivePath).fileName()), archivePath_(archivePath),
          destination_(destinationPath.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(destinationPath).absoluteFilePath()))
    {
    }
    ~Extraction()
    {
        // staging_ is empty until the folder exists and after it was renamed into place. The test
        // matters because QDir takes an empty path for the working directory, which would then be
        // deleted.
        if (!staging_.isEmpty())
            QDir(staging_).removeRecursively();
    }
    Extraction(const Extraction &) = delete;
    Extraction &operator=(const Extraction &) = delete;

    OperationResult run()
    {
        int code = 0;
        ZipArchiveHandle archive(zip_open(encoded(archivePath_).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        if (!archive)
            return failure(kCannotOpen, zipErrorText(code));
        QList<PlannedEntry> entries;
        if (const OperationResult checked = plan(archive.get(), entries); !checked)
            return checked;
        if (const OperationResult prepared = prepareStaging(); !prepared)
            return prepared;
        for (const PlannedEntry &entry : entries) {
            if (const OperationResult unpacked = unpackEntry(archive.get(), entry); !unpacked)
                return unpacked;
        }
        return placeStaging();
    }

private:
    OperationResult failure(const char *message, const QString &detail) const
    {
        return OperationResult::failure(text(message).arg(packageName_, detail));
    }
    OperationResult unpackFailure(const QString &reason) const
    {
        return OperationResult::failure(text(kCannotUnpack).arg(packageName_, destination_, reason));
    }
    OperationResult damaged(const QString &entryName, const QString &reason) const
    {
        return OperationResult::failure(text(kDamagedEntry).arg(packageName_, entryName, reason));
    }

    // Everything that can be told from the archive's directory is checked
    // before anything is written.
    OperationResult plan(zip_t *archive, QList<PlannedEntry> &entries) const
    {
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        if (count > ZipExtractor::maxEntries)
            return failure(kTooManyEntries, QLocale().toString(ZipExtractor::maxEntries));
        quint64 total = 0;
        for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
            zip_stat_t stat;
            if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
                return failure(kCannotOpen, zipErrorText(archive));
            const QString name = QString::fromUtf8(stat.name);
            if (!isSafeName(name))
                return failure(kUnsafeName, name);
            if (isLinkOrSpecial(archive, index))
                return failure(kSpecialEntry, name);
            total += stat.size;
            // Each size is also tested alone because the sum can wrap around: with a total of 10,
            // a size of 2^64 - 1 makes the total 9, which would pass the second test.
            if (stat.size > quint64(ZipExtractor::maxUnpackedBytes) || total > quint64(ZipExtractor::maxUnpackedBytes))
                return failure(kTooLarge, QLocale().formattedDataSize(ZipExtractor::maxUnpackedBytes, 0));
            entries.append({index, name, name.endsWith(u'/'), stat.size,
                            (stat.valid & ZIP_STAT_MTIME) ? std::optional<time_t>(stat.mtime) : std::nullopt});
        }
        return OperationResult::success();
    }

    // A new private folder beside the destination, so that the finished
    // unpacking moves into place by renaming.
    OperationResult prepareStaging()
    {
        // A link to a folder is refused too, since linkStatus reports the link itself. A
        // destination that does not exist yet is accepted.
        const auto existing = linkStatus(destination_);
        if (destination_.isEmpty() || (existing && !S_ISDIR(existing->st_mode)))
            return unpackFailure(text(kNotAFolder));
        const QFileInfo destination(destination_);
        if (!QDir().mkpath(destination.absolutePath()))
            return unpackFailure(systemErrorText(errno));
        // mkdtemp replaces the X's in place with a unique ending and creates the folder open to
        // its owner only; for /a/b the pattern is /a/.b.unpack-XXXXXX.
        QByteArray pattern = encoded(destination.absolutePath() + QLatin1String("/.") + destination.fileName() + QLatin1String(".unpack-XXXXXX"));
        if (!::mkdtemp(pattern.data()))
            return unpackFailure(systemErrorText(errno));
        staging_ = QFile::decodeName(pattern);
        return OperationResult::success();
    }

    OperationResult unpackEntry(zip_t *archive, const PlannedEntry &entry) const
    {
        const QString path = staging_ + QLatin1Char('/') + entry.name;
        if (entry.isFolder)
            return QDir().mkpath(path) ? OperationResult::success() : unpackFailure(text(kInTheWay).arg(entry.name));
        // Archives need not list a file's folders, so they are made here. This fails where an
        // earlier entry put a file in a folder's place.
        if (!QDir().mkpath(QFileInfo(path).path()))
            return unpackFailure(text(kInTheWay).arg(entry.name));
        QFile out(path);
        // NewOnly makes opening fail if the file exists, so a name that comes twice in the archive
        // ends the unpacking instead of replacing the first file.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return unpackFailure(out.errorString());
        ZipFileHandle in(zip_fopen_index(archive, entry.index, 0));
        if (!in)
            return damaged(entry.name, zipErrorText(archive));
        QByteArray buffer(kReadChunk, Qt::Uninitialized);
        quint64 total = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (read < 0)
                return damaged(entry.name, QString::fromLocal8Bit(zip_file_strerror(in.get())));
            if (read == 0)
                break;
            total += quint64(read);
            // Tested before writing, so no more than the declared size is written out. The limit
            // in plan counts declared sizes and holds only because of this.
            if (total > entry.size)
                return damaged(entry.name, text(kLongerThanDeclared));
            if (out.write(buffer.constData(), read) != read)
                return unpackFailure(out.errorString());
        }
        if (total != entry.size)
            return damaged(entry.name, text(kShorterThanDeclared));
        // Flushed before the time is set, as writing buffered data later would set the
        // modification time anew. A time that cannot be set is not treated as a failure.
        if (!out.flush())
            return unpackFailure(out.errorString());
        // A file keeps the time it was packed with: what was written after
        // what is told by these times, however the files are unpacked.
        if (entry.modified)
            out.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(*entry.modified)), QFileDevice::FileModificationTime);
        return OperationResult::success();
    }

    OperationResult placeStaging()
    {
        // With nothing at the destination, one rename puts the whole result in place at once.
        // Clearing staging_ tells the destructor that there is nothing left to remove.
        if (!linkStatus(destination_)) {
            if (::rename(encoded(staging_).constData(), encoded(destination_).constData()) != 0)
                return unpackFailure(systemErrorText(errno));
            staging_.clear();
            return OperationResult::success();
        }
        // Conflicts are looked for before the first move, so a package found not to fit changes
        // nothing in the destination.
        if (const std::optional<QString> conflict = firstConflict())
            return unpackFailure(text(kInTheWay).arg(*conflict));
        // staging_ stays set here: merge leaves behind the folders it merged, emptied, and the
        // destructor removes them.
        const OperationResult merged = merge(staging_, destination_);
        return merged ? merged : unpackFailure(merged.errorText());
    }

    // The first unpacked path that cannot take the place of its counterpart
    // in the existing destination: a folder where anything but a folder is
    // (a link included, so merging never writes through one), or a file where
    // a folder is. A file takes the place of a link itself.
    std::optional<QString> firstConflict() const
    {
        QDirIterator it(staging_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = it.next().mid(staging_.size() + 1);
            const auto target = linkStatus(destination_ + QLatin1Char('/') + relative);
            // A path missing from the destination is no conflict. A folder over a file or link
            // gives true against false and is reported; a file over a link gives false twice and
            // passes.
            if (target && it.fileInfo().isDir() != S_ISDIR(target->st_mode))
                return relative;
        }
        return std::nullopt;
    }

    // Moves the children of one folder into the other. A folder that exists on both sides is
    // merged by recursion, so files of the destination that the package lacks stay; everything
    // else moves by one rename, a new folder with all it holds, a file replacing its counterpart.
    // Relies on firstConflict having found no folder that meets a file.
    static OperationResult merge(const QString &from, const QString &into)
    {
        const QFileInfoList children =
            QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &child : children) {
            const QString target = into + QLatin1Char('/') + child.fileName();
            if (child.isDir() && linkStatus(target)) {
                if (const OperationResult merged = merge(child.filePath(), target); !merged)
                    return merged;
            } else if (::rename(encoded(child.filePath()).constData(), encoded(target).constData()) != 0) {
                return OperationResult::failure(systemErrorText(errno));
            }
        }
        return OperationResult::success();
    }

    QString packageName_;
    QString archivePath_;
    QString destination_;
    QString staging_; // removed with whatever it holds unless renamed into place
};

} // namespace

OperationResult ZipExtractor::extract(const QString &archivePath, const QString &destinationPath)
{
    return Extraction(archivePath, destinationPath).run();
}
