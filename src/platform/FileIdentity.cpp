/*
 * Reads a file's status by path or by descriptor and reduces both to the same identity, so that
 * the two can be compared.
 */
#include "FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace {

std::optional<FileIdentity> identityOf(const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    struct stat status {};
    // lstat describes a link itself, which the regular-file test then turns away.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? identityOf(status) : std::nullopt;
}

std::optional<FileIdentity> FileIdentity::ofOpenFile(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? identityOf(status) : std::nullopt;
}
