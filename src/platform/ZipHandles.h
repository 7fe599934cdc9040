#pragma once

#include <QString>

#include <zip.h>

#include <memory>

// Owning handles for libzip objects. An archive handle that is dropped
// without a successful zip_close() is discarded, so nothing half-written
// reaches the disk; call release() after zip_close() succeeds.
struct ZipArchiveDiscard {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
struct ZipSourceFree {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

using ZipArchiveHandle = std::unique_ptr<zip_t, ZipArchiveDiscard>;
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileClose>;
using ZipSourceHandle = std::unique_ptr<zip_source_t, ZipSourceFree>;

// libzip's description of one of its error codes.
inline QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The description of the archive's last error.
inline QString zipErrorText(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}
