/*
 * Builds a zip file entry by entry through libzip, passing names and modes on as given. Nothing is
 * written to the path until zip_close().
 */
#include "RawArchive.h"

#include "platform/ZipHandles.h"

#include <QFile>

#include <gtest/gtest.h>

void RawArchive::write(const QString &path, const QList<Entry> &entries)
{
    int code = 0;
    ZipArchiveHandle archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    ASSERT_TRUE(archive) << zipErrorText(code).toStdString();
    for (const Entry &entry : entries) {
        ZipSourceHandle source(zip_source_buffer(archive.get(), entry.data.constData(), zip_uint64_t(entry.data.size()), 0));
        ASSERT_TRUE(source);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.constData(), source.get(), 0);
        ASSERT_GE(index, 0) << zipErrorText(archive.get()).toStdString();
        // The archive owns the source once it is added, so the handle must not free it too.
        source.release();
        // Unix modes stand in the upper 16 bits: S_IFREG | 0644 is 0x81A4 and becomes 0x81A40000.
        ASSERT_EQ(zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                   zip_uint32_t(entry.unixMode) << 16), 0);
    }
    ASSERT_EQ(zip_close(archive.get()), 0) << zipErrorText(archive.get()).toStdString();
    // A successful close has freed the archive already.
    archive.release();
}
