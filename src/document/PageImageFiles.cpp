/*
 * Maps picture names and types to files in a page's folder, and reads, finds or copies those
 * files. filePath() is the gate through which the candidates, the mask and the copies for a new
 * name get their paths; holdsFilesOf() checks the name itself, and the background uses fixed
 * names. Pixels are read by way of pictureCandidates() and retrievePicture(), which
 * retrieveImageFile() wraps. The folder is the only state, so each answer reflects the disk at the
 * time of the call.
 */
#include "PageImageFiles.h"

#include "model/core/ImageArchive.h"
#include "model/datacentre/DataCentre.h"
#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr QLatin1String kParentStep{".."};
constexpr QLatin1String kBackgroundName{"background"};
constexpr QLatin1String kImageTypes[] = {PageImageFiles::PngType, PageImageFiles::JpgType, PageImageFiles::JpegType};

// The category test adds the control characters U+0080 to U+009F, which the two comparisons do not
// cover.
bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control; }

} // namespace

bool PageImageFiles::isSafeImageName(const QString &name)
{
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    return DataCentre::isPlainFileName(name) && !name.startsWith(u'.') && !name.contains(kParentStep)
        && std::none_of(name.begin(), name.end(), isControl);
}

bool PageImageFiles::isSafeImageType(const QString &type)
{
    // The whole type must match: "png" and "Jpeg" pass, "PNG2" and an empty type do not. The
    // caller's spelling is kept in the path, which matters on case-sensitive file systems.
    return std::any_of(std::begin(kImageTypes), std::end(kImageTypes),
                       [&type](QLatin1String known) { return type.compare(known, Qt::CaseInsensitive) == 0; });
}

std::optional<QString> PageImageFiles::filePath(const QString &name, QLatin1String suffix, const QString &type) const
{
    // The suffix is not checked, so pass only the constants of this class.
    if (folder_.isEmpty() || !isSafeImageName(name) || !isSafeImageType(type))
        return std::nullopt;
    return QDir(folder_).filePath(name + suffix + u'.' + type);
}

QStringList PageImageFiles::pictureCandidates(const QString &name, const QString &type) const
{
    // The originals' own types are fixed; a refused type reads none of them.
    if (!isSafeImageType(type))
        return {};
    QStringList candidates;
    for (const auto &[suffix, candidateType] : {std::pair{OriginalSuffix, QString(PngType)},
                                                 std::pair{OriginalSuffix, QString(JpgType)},
                                                 std::pair{OriginalSuffix, type},
                                                 std::pair{RetinaSuffix, type},
                                                 std::pair{QLatin1String(), type}}) {
        const std::optional<QString> path = filePath(name, suffix, candidateType);
        // For "image1" and "JPEG" the list has five paths, from image1o.PNG to image1.JPEG. For
        // "PNG" the third repeats the first and is dropped, which leaves four.
        if (path && !candidates.contains(*path))
            candidates << *path;
    }
    return candidates;
}

std::optional<QImage> PageImageFiles::retrieveImageFile(const QString &name, const QString &type) const
{
    std::optional<Retrieved> retrieved = retrievePicture(name, type);
    return retrieved ? std::optional<QImage>(std::move(retrieved->image)) : std::nullopt;
}

std::optional<PageImageFiles::Retrieved> PageImageFiles::retrievePicture(const QString &name,
                                                                         const QString &type) const
{
    const QStringList candidates = pictureCandidates(name, type);
    // Needed before the search below, because std::prev() on the end of an empty list is
    // undefined.
    if (candidates.isEmpty())
        return std::nullopt;
    // The search stops short of the last candidate, so finding nothing yields the iterator to that
    // last one, which can be dereferenced. The choice is final: if the chosen file does not
    // decode, no other is tried.
    const auto preferred = std::find_if(candidates.begin(), std::prev(candidates.end()),
                                        [](const QString &path) { return DataCentre::grabFileSize(path) > 0; });
    QFile file(*preferred);
    if (!QFileInfo(*preferred).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    std::optional<QImage> image = ImageArchive::readFileData(bytes);
    if (!image)
        return std::nullopt;
    // completeBaseName() removes only the last extension, so "image1o.PNG" gives "image1o", the
    // name plus "o". Bytes of any other file are not returned.
    const bool original = QFileInfo(*preferred).completeBaseName() == name + OriginalSuffix;
    return Retrieved{std::move(*image), original ? bytes : QByteArray()};
}

std::optional<QImage> PageImageFiles::retrieveMaskImage(const QString &name, const QString &type) const
{
    // The type serves only as a gate here; the path is built with MaskType.
    if (!isSafeImageType(type))
        return std::nullopt;
    const std::optional<QString> mask = filePath(name, MaskSuffix, QString(MaskType));
    return mask ? ImageArchive::readFile(*mask) : std::nullopt;
}

bool PageImageFiles::holdsFilesOf(const QString &name) const
{
    if (folder_.isEmpty() || !isSafeImageName(name))
        return false;
    QStringList patterns;
    // "image1.*" does not match "image10.PNG", because the dot must follow the suffix directly.
    // Without QDir::CaseSensitive the patterns match in any case.
    for (QLatin1String suffix : {QLatin1String(), RetinaSuffix, OriginalSuffix, MaskSuffix})
        patterns << name + suffix + QStringLiteral(".*");
    // Hidden and System widen the listing, on Unix to broken links too, so that such entries also
    // count as holding the name.
    return !QDir(folder_).entryList(patterns, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

void PageImageFiles::transferImageFilesForNewName(const QString &oldName, const QString &newName,
                                                  const QString &type) const
{
    for (QLatin1String suffix : {QLatin1String(), RetinaSuffix, OriginalSuffix}) {
        // isFile() follows links, so the separate isSymLink() test below is what keeps linked
        // files from being copied.
        const std::optional<QString> from = filePath(oldName, suffix, type);
        const std::optional<QString> to = filePath(newName, suffix, type);
        // A file the new name has already stays; one that cannot be copied
        // is written at the next save from the picture's own pixels, as any
        // missing one is.
        if (from && to && QFileInfo(*from).isFile() && !QFileInfo(*from).isSymLink() && !QFileInfo::exists(*to))
            static_cast<void>(FileCopy::copy(*from, *to, AtomicFile::Durability::WorkFile));
    }
}

std::optional<PageImageFiles::Background> PageImageFiles::retrieveBackgroundImage() const
{
    if (folder_.isEmpty())
        return std::nullopt;
    const QDir folder(folder_);
    std::optional<Background> found;
    // The loop does not stop at the first success: JPG comes second and overwrites a PNG found
    // before it, while a JPG that cannot be read leaves the PNG in place.
    for (QLatin1String type : {PngType, JpgType}) {
        const QString original = folder.filePath(kBackgroundName + OriginalSuffix + u'.' + type);
        // The original is chosen by existence alone; if it does not read, the placed file of that
        // type is not tried.
        const QString candidate =
            QFileInfo::exists(original) ? original : folder.filePath(kBackgroundName + u'.' + type);
        if (std::optional<QImage> image = ImageArchive::readFile(candidate)) {
            // With a ratio of 2, an image 2000 pixels wide would count as 1000 wide in layout; a
            // ratio of 1 makes both sizes equal.
            image->setDevicePixelRatio(1);
            found = Background{*image, QString(type)};
        }
    }
    return found;
}
