/*
 * Reads a whole zip archive into memory through libzip, entry by entry. Any failure drops what was
 * read so far, so callers never get a partial list, but an archive without entries looks the same
 * as an unreadable one.
 */
#include "ArchiveEntry.h"

#include "platform/ZipHandles.h"

#include <QFile>

QList<ArchiveEntry> ArchiveEntry::readAll(const QString &archivePath)
{
    int code = 0;
    // ZIP_CHECKCONS makes opening fail when the archive's headers are inconsistent.
    ZipArchiveHandle archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return {};
    QList<ArchiveEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0)
            return {};
        // The buffer gets its full uncompressed size here because zip_fread() writes straight into
        // it.
        ArchiveEntry entry{QString::fromUtf8(stat.name), stat.comp_method, QByteArray(qsizetype(stat.size), '\0')};
        ZipFileHandle file(zip_fopen_index(archive.get(), index, 0));
        if (!file || zip_fread(file.get(), entry.data.data(), stat.size) != zip_int64_t(stat.size))
            return {};
        entries.append(entry);
    }
    return entries;
}

QStringList ArchiveEntry::namesIn(const QString &archivePath)
{
    QStringList names;
    for (const ArchiveEntry &entry : readAll(archivePath))
        names.append(entry.name);
    return names;
}
