/*
 * Lists everything below a folder first and picks the entries that suit the mode afterwards, so
 * that the total is known before the first progress report. collectEntries builds the flat list;
 * scan filters it and has recordOf turn each match into a record. Only editionMode reads the
 * edition's global switches, so a caller can fetch the mode on its own thread and hand it to a
 * scan on another.
 */
#include "MediaFolderScanner.h"

#include "DataCentre.h"
#include "editions/EditionSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Both texts are printf formats whose %d takes the number of records so far, the current one
// included.
constexpr char foundFoldersText[] = "Found %d folders";
constexpr char foundFilesText[] = "Found %d supported files";
constexpr char displayDateFormat[] = "MMM dd yyyy";
constexpr char photoDisplayDateFormat[] = "MMM dd yyyy HH:mm:ss";
// 4 March 2024 gives 20240304.
constexpr char fileNameDateFormat[] = "yyyyMMdd";

// Above this many entries progress is reported less often.
constexpr int manyEntries = 1000;
constexpr int stepForMany = 50;
constexpr int stepForFew = 10;

const QStringList &photoExtensions()
{
    // The lookup in scan heeds letter case, so only the spellings listed match: "JPG" does, "Jpg"
    // does not.
    static const QStringList extensions{QStringLiteral("jpg"), QStringLiteral("JPG"), QStringLiteral("jpeg"),
                                        QStringLiteral("JPEG"), QStringLiteral("png"), QStringLiteral("PNG"),
                                        QStringLiteral("gif"), QStringLiteral("GIF")};
    return extensions;
}

const QStringList &videoExtensions()
{
    static const QStringList extensions{QStringLiteral("mp4"), QStringLiteral("MP4"), QStringLiteral("ogg"),
                                        QStringLiteral("OGG"), QStringLiteral("webm"), QStringLiteral("WEBM"),
                                        QStringLiteral("MOV"), QStringLiteral("mov"), QStringLiteral("AVI"),
                                        QStringLiteral("avi")};
    return extensions;
}

void collectEntries(const QString &folder, QFileInfoList &entries)
{
    // Without NoDotAndDotDot the walk would enter "." and ".." and not end.
    const QFileInfoList listing = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : listing) {
        // A folder stands before its contents: a, a/x, b.
        entries.append(entry);
        // A link may point to a folder above it, and following it would go round in circles.
        if (entry.isDir() && !entry.isSymLink())
            collectEntries(entry.filePath(), entries);
    }
}

QuibFileHelper recordOf(const QFileInfo &entry, const QDateTime &date, const char *displayFormat)
{
    QuibFileHelper record;
    record.filePath = entry.absoluteFilePath();
    // For pictures and videos this can be the creation time, despite the field's name.
    record.fileModDate = date;
    record.fileModDateString = date.toString(QLatin1String(displayFormat));
    record.fileModDateString_fileNameFormat = date.toString(QLatin1String(fileNameDateFormat));
    return record;
}

QDateTime earlierOfCreationAndModification(const QFileInfo &entry)
{
    const QDateTime modified = entry.lastModified();
    const QDateTime created = entry.birthTime();
    // Some file systems give no creation time, and the modification time then stands. A file
    // copied on 10 May that kept its modification time of 3 March is dated 3 March.
    return created.isValid() && created < modified ? created : modified;
}

} // namespace

MediaFolderScanner::Mode MediaFolderScanner::editionMode()
{
    if (gFileGalleryMode)
        return Mode::Folders;
    if (gPhotoGalleryMode)
        return Mode::Photos;
    if (gVideoGalleryMode)
        return Mode::Videos;
    // With this mode scan still counts the entries but records none.
    return Mode::None;
}

int MediaFolderScanner::progressStep(int count)
{
    // 1,000 entries give a step of 10 and 1,001 a step of 50. The result is never 0, so callers
    // can divide by it.
    return count > manyEntries ? stepForMany : stepForFew;
}

MediaFolderScanner::Result MediaFolderScanner::scan(const QString &folder, Mode mode, const Progress &progress)
{
    QFileInfoList entries;
    if (!folder.isEmpty()) // an empty path would mean the current folder
        collectEntries(folder, entries);

    Result result;
    result.entries = int(entries.size());
    const int step = progressStep(result.entries);
    // n is the place among all entries, and only matches get here. With a step of 10, a match at
    // 20 is reported and one at 21 is not, unless everyTime is set, as it is for videos.
    const auto report = [&](int n, const char *text, bool everyTime) {
        if (progress && (everyTime || n % step == 0))
            progress(n, result.entries, QString::asprintf(text, int(result.files.size())));
    };

    for (int n = 1; n <= result.entries; ++n) {
        const QFileInfo &entry = entries.at(n - 1);
        // As in collectEntries, a link to a folder does not count as a folder.
        const bool directory = entry.isDir() && !entry.isSymLink();
        if (mode == Mode::Folders && directory) {
            QuibFileHelper record = recordOf(entry, entry.lastModified(), displayDateFormat);
            // Sizes are set for folders only; picture and video records keep the fields' initial
            // values.
            record.fileSizeBytes = DataCentre::sizeOfFolder(record.filePath);
            record.fileSize = DataCentre::byteCountText(record.fileSizeBytes);
            result.files.append(record);
            report(n, foundFoldersText, false);
        } else if (mode == Mode::Photos && !directory && photoExtensions().contains(entry.suffix())) {
            result.files.append(recordOf(entry, earlierOfCreationAndModification(entry), photoDisplayDateFormat));
            report(n, foundFilesText, false);
        } else if (mode == Mode::Videos && !directory && videoExtensions().contains(entry.suffix())) {
            result.files.append(recordOf(entry, earlierOfCreationAndModification(entry), displayDateFormat));
            report(n, foundFilesText, true);
        }
    }
    return result;
}
