/*
 * Decides whether a made file can be kept, by comparing the source bytes and file identity noted
 * when it was made with those of now.
 */
#include "PictureFileRecord.h"

#include <optional>

bool PictureFileRecord::isCurrent(const QString &path, const QByteArray &madeFrom) const
{
    const auto found = made_.constFind(path);
    if (found == made_.cend() || found->madeFrom != madeFrom)
        return false;
    const std::optional<FileIdentity> now = stateOf(path);
    return now && *now == found->file;
}

void PictureFileRecord::noteMade(const QString &path, const QByteArray &madeFrom)
{
    if (const std::optional<FileIdentity> file = stateOf(path))
        made_.insert(path, Made{madeFrom, *file});
    else
        made_.remove(path);
}

std::optional<FileIdentity> PictureFileRecord::stateOf(const QString &path)
{
    // An empty file counts as no file, so a copy left without bytes is made again.
    std::optional<FileIdentity> file = FileIdentity::of(path);
    if (file && file->size <= 0)
        return std::nullopt;
    return file;
}
