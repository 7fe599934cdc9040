/*
 * Copies a page's folder into a new stamped folder among the temporary files and prunes older
 * copies. makeCopy checks the source and the working folder first, then lets a QTemporaryDir own
 * the new folder while copyFolder fills it, so a failure half way takes the partial copy with it.
 * Pruning comes last, so a failed preview costs no earlier copy.
 */
#include "PreviewCopies.h"

#include "model/datacentre/WorkFolders.h"
#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr char kTextContext[] = "PreviewCopies";
constexpr char kNoWorkingFolder[] = QT_TRANSLATE_NOOP("PreviewCopies", "There is no working folder for this run.");
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("PreviewCopies", "The folder “%1” could not be made.");
constexpr char kNoSource[] = QT_TRANSLATE_NOOP("PreviewCopies", "The folder “%1” is not there.");
// Calendar year first, so that names sort by time.
constexpr char kStamp[] = "yyyyMMddHHmmsszzz";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Lets a caller store the reason and leave in one statement; a null pointer drops the reason.
std::nullopt_t fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

bool copyFolder(const QString &from, const QString &to, const QString &skipped, QString &error)
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        // A link could lead back up the tree, and a copies' folder inside the source would be
        // copied into itself. The path to skip must be absolute, since it is compared as text.
        if (entry.isSymLink() || entry.absoluteFilePath() == skipped)
            continue;
        if (entry.isDir()) {
            if (!QDir(to).mkdir(entry.fileName())) {
                error = text(kFolderNotMade).arg(target);
                return false;
            }
            if (!copyFolder(entry.filePath(), target, skipped, error))
                return false;
        } else if (entry.isFile()) {
            // A scratch copy in a new folder of its own: nothing there to
            // wait for until it is on the disk.
            if (OperationResult copied = FileCopy::copy(entry.filePath(), target, AtomicFile::Durability::WorkFile);
                !copied) {
                error = copied.errorText();
                return false;
            }
        }
    }
    return true;
}

// Keeps the new copy and the newest others up to Kept in all.
void removeOlderCopies(const QString &copies, const QString &newest)
{
    QFileInfoList older = QDir(copies).entryInfoList({PreviewCopies::Prefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                     QDir::Name | QDir::Reversed);
    // Taken out by path, not by position: if the clock was set back, the new copy need not sort
    // first.
    older.removeIf([&](const QFileInfo &entry) { return entry.absoluteFilePath() == newest; });
    // Starts one below Kept because the new copy is already off the list: with Kept at 3 and five
    // others, indexes 2 to 4 go.
    for (qsizetype at = PreviewCopies::Kept - 1; at < older.size(); ++at)
        QDir(older.at(at).absoluteFilePath()).removeRecursively();
}

} // namespace

std::optional<QString> PreviewCopies::copiesFolder() { return WorkFolders::path(WorkFolders::kTempFilesName); }

std::optional<QString> PreviewCopies::makeCopy(const QString &sourceFolder, QString *error)
{
    if (!QFileInfo(sourceFolder).isDir())
        return fail(error, text(kNoSource).arg(sourceFolder));
    const std::optional<QString> copies = copiesFolder();
    if (!copies)
        return fail(error, text(kNoWorkingFolder));
    if (!WorkFolders::makePrivateFolder(*copies))
        return fail(error, text(kFolderNotMade).arg(*copies));
    const QString stamp = QDateTime::currentDateTime().toString(QLatin1String(kStamp));
    // The X's become random characters, which keeps two copies made in the same millisecond apart.
    QTemporaryDir folder(QDir(*copies).filePath(Prefix + stamp + QStringLiteral("-XXXXXX")));
    if (!folder.isValid())
        return fail(error, text(kFolderNotMade).arg(*copies));
    const QString path = QFileInfo(folder.path()).absoluteFilePath();
    QString reason;
    if (!copyFolder(sourceFolder, path, QFileInfo(*copies).absoluteFilePath(), reason))
        return fail(error, reason);
    // Must wait until the copy is complete: from here on the folder outlives this function.
    folder.setAutoRemove(false);
    removeOlderCopies(*copies, path);
    return path;
}
