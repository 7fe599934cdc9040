/*
 * Builds a site's export in a staging place beside the destination and swaps it in at the end.
 * lookUpFormPasswords runs first and stores the passwords in the job; moveFilesToExportedLocation
 * then copies the tree, rewrites the page files in the copy and renames them. The steps share one
 * list of failures: a failed entry does not stop the others, but one failure is enough to skip the
 * swap.
 */
#include "SiteSourceCopy.h"

#include "document/OutgoingPageCopy.h"
#include "document/StagedEntries.h"
#include "model/datacentre/DataCentre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Has to match the context named in the QT_TRANSLATE_NOOP markers below, or the lookup in text
// finds no translation.
constexpr char kTextContext[] = "SiteSourceCopy";
constexpr char kNotMade[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "The folder “%1” could not be made.");
constexpr char kLink[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "“%1” is a link and was not followed.");
constexpr char kNotRenamed[] = QT_TRANSLATE_NOOP("SiteSourceCopy", "“%1” could not be renamed to “%2”.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Left out of each page folder: the page's text fragments and its design
// form.
const QStringList kLeftOutOfPageFolders{QStringLiteral("txt"), QStringLiteral("html")};

} // namespace

QList<qsizetype> SiteSourceCopy::lookUpFormPasswords(Job &job, SecretStore &secrets)
{
    // Positions in job.pages, so that the caller can match them with lists of its own kept in the
    // same order.
    QList<qsizetype> lacking;
    for (qsizetype i = 0; i < job.pages.size(); ++i) {
        PageNames &page = job.pages[i];
        // The name is joined to the work folder's path, so only a plain file name is looked up; a
        // page skipped here keeps its default password.
        if (!DataCentre::isPlainFileName(page.localFileName))
            continue;
        page.password = OutgoingPageCopy::passwordOf(QDir(job.workFolder).filePath(page.localFileName), secrets);
        if (page.password.isMissing())
            lacking << i;
    }
    return lacking;
}

QStringList SiteSourceCopy::moveFilesToExportedLocation(const Job &job)
{
    const QFileInfo target(job.exportFolder);
    // Staged in the destination's parent folder: for "/out/Shop_SourceFiles" that is "/out".
    StagedEntries staged(target.path());
    if (OperationResult ready = staged.ready(); !ready)
        return {ready.errorText()};
    const QString made = staged.path(target.fileName());
    if (!QDir().mkdir(made))
        return staged.report({text(kNotMade).arg(made)});
    QStringList failures;
    if (QFileInfo(job.workFolder).isDir())
        copyFolder(staged, job.workFolder, made, 0, failures);
    // Encoding comes before renaming because encodePageFiles finds the pages by their local names.
    encodePageFiles(made, job.pages, failures);
    givePublishNames(made, job.pages, failures);
    if (failures.isEmpty())
        if (OperationResult swapped =
                staged.swapIn(job.replaceExisting ? QStringList{target.fileName()} : QStringList());
            !swapped)
            failures << swapped.errorText();
    return staged.report(failures);
}

void SiteSourceCopy::copyFolder(const StagedEntries &staged, const QString &from, const QString &to, int depth,
                                QStringList &failures)
{
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        // Tested before isDir, which follows links and would take a link to a folder for the
        // folder itself.
        if (entry.isSymLink()) {
            failures << text(kLink).arg(target);
        } else if (entry.isDir()) {
            // mkdir also returns false for a folder that is already there, so the second test
            // tells that case from a real failure.
            if (QDir(to).mkdir(entry.fileName()) || QFileInfo(target).isDir())
                copyFolder(staged, entry.filePath(), target, depth + 1, failures);
            else
                failures << text(kNotMade).arg(target);
        } else if (depth != 1 || !kLeftOutOfPageFolders.contains(entry.suffix())) {
            if (const OperationResult copied = staged.copyIn(entry.filePath(), target); !copied)
                failures << copied.errorText();
        }
    }
}

void SiteSourceCopy::encodePageFiles(const QString &folderPath, const QList<PageNames> &pages, QStringList &failures)
{
    const QDir folder(folderPath);
    for (const PageNames &page : pages) {
        if (!DataCentre::isPlainFileName(page.localFileName))
            continue;
        const QString path = folder.filePath(page.localFileName);
        const QFileInfo copied(path);
        // isFile is also true for a link to a file, hence the second test. A page with no file in
        // the copy is passed over without a failure.
        if (!copied.isFile() || copied.isSymLink())
            continue;
        const bool php =
            OutgoingPageCopy::runsAsPhp(copied.suffix(), QFileInfo(page.publishFileName).suffix());
        // Source and destination are the same path: the copied page file is rewritten in place,
        // and the work folder's own file stays untouched.
        if (const OperationResult written = OutgoingPageCopy::write(path, page.password, php, path); !written)
            failures << written.errorText();
    }
}

void SiteSourceCopy::givePublishNames(const QString &folderPath, const QList<PageNames> &pages, QStringList &failures)
{
    const QDir folder(folderPath);
    for (const PageNames &page : pages) {
        if (page.localFileName == page.publishFileName || !DataCentre::isPlainFileName(page.localFileName)
            || !DataCentre::isPlainFileName(page.publishFileName))
            continue;
        const QString local = folder.filePath(page.localFileName);
        if (!QFileInfo::exists(local))
            continue;
        // QFile::rename does not overwrite, so two pages with the same publish name end in a
        // failure instead of one silently replacing the other.
        if (!QFile::rename(local, folder.filePath(page.publishFileName)))
            failures << text(kNotRenamed).arg(local, page.publishFileName);
    }
}
