#include "PictureFileRecord.h"

#include <QFile>

#include <optional>

#include <sys/stat.h>

bool PictureFileRecord::isCurrent(const QString &path, const QByteArray &madeFrom) const
{
    const auto found = made_.constFind(path);
    if (found == made_.cend() || found->madeFrom != madeFrom)
        return false;
    const std::optional<FileState> now = stateOf(path);
    return now && *now == found->file;
}

void PictureFileRecord::noteMade(const QString &path, const QByteArray &madeFrom)
{
    if (const std::optional<FileState> file = stateOf(path))
        made_.insert(path, Made{madeFrom, *file});
    else
        made_.remove(path);
}

std::optional<PictureFileRecord::FileState> PictureFileRecord::stateOf(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return std::nullopt;
    return FileState{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}
