/*
 * Renames an open page by saving it a second time under the new name and deleting the old package
 * last. The asset folder is copied first, then the page's location and its elements' template
 * names are switched, since the save builds its paths and code from them. If the copy or the save
 * fails, the location, names and package address are put back. The old package, the page order
 * entry and the site listing are touched after the save has succeeded.
 */
#include "PageRenaming.h"

#include "PageFiles.h"
#include "PageOrderFile.h"
#include "PageSaving.h"
#include "SKTDocument.h"

#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/FileCopy.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below, or the lookup finds no
// translation and shows the source text.
constexpr char kTextContext[] = "PageRenaming";
constexpr char kNotCopied[] = QT_TRANSLATE_NOOP("PageRenaming", "The folder “%1” could not be copied to “%2”.");
constexpr char kNotRenamed[] = QT_TRANSLATE_NOOP("PageRenaming", "The page could not be renamed.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

OperationResult copyFolder(const QString &from, const QString &to)
{
    const OperationResult notCopied = OperationResult::failure(text(kNotCopied).arg(from, to));
    if (!QDir().mkpath(to))
        return notCopied;
    // Hidden entries have to be asked for by name, since AllEntries leaves them out. Links are
    // skipped and so are missing from the copy.
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // The part below the source is kept: with from "/w/home" and to "/w/about",
        // "/w/home/img/a.png" goes to "/w/about/img/a.png".
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(entry.filePath()));
        if (entry.isDir()) {
            if (!QDir().mkpath(target))
                return notCopied;
        } else if (OperationResult copied = FileCopy::copy(entry.filePath(), target, AtomicFile::Durability::WorkFile);
                   !copied) {
            // The first failure ends the copy; what was copied by then stays in the target.
            return copied;
        }
    }
    return OperationResult::success();
}

} // namespace

bool PageRenaming::isSameFile(const QString &first, const QString &second)
{
    struct stat a {};
    struct stat b {};
    // stat follows links, so a link counts as the file it points to.
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    // Inode numbers are unique within one device, so both values have to agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

PageRenaming::Outcome PageRenaming::renameFileName(const QString &newName)
{
    const QString name = DataCentre::generateNewFileName(newName.trimmed());
    if (name.isEmpty() || !PageFiles::checkPageName(name))
        return Outcome::Refused;
    // A reference: assigning to it changes the document at once.
    PageLocation &location = document_.location();
    const QString oldName = location.pageName;
    if (name == oldName)
        return Outcome::Unchanged;
    const QString oldPackage = document_.fileURL();
    if (oldPackage.isEmpty()) {
        location.pageName = name;
        return Outcome::Renamed;
    }

    const QFileInfo oldInfo(oldPackage);
    const QString suffix = location.pageFileType.isEmpty() ? oldInfo.suffix() : location.pageFileType;
    // The new package stays in the old one's folder: "/site/home.x" renamed to "about" gives
    // "/site/about.x".
    const QString newPackage = oldInfo.dir().filePath(name + QLatin1Char('.') + suffix);
    // Only the page's own package may stand under the new name: the same
    // file reached in other letter case on a volume that ignores case.
    const bool samePackage = isSameFile(newPackage, oldPackage);
    if (QFileInfo::exists(newPackage) && !samePackage) {
        dialogs_.runAlert({FileConflictMessage, FileConflictText, {QStringLiteral("OK")}, AlertRequest::Style::Warning});
        return Outcome::Conflict;
    }

    // A copy, unlike the reference above, so the failure branch can put back all its fields in one
    // assignment.
    const PageLocation previous = location;
    OperationResult result = copyAssetFolder(oldName, name);
    if (result) {
        location.pageName = name;
        // Set after the name, because PageFiles builds the path from the location it is given.
        location.pagePath = PageFiles(location).pageFile();
        if (oldName == SKTGraphic::BaseTemplateName)
            document_.resetTemplateName(name);
        else
            PageSaving::renameTemplates(document_, oldName, name);
        // A count above zero makes the save's first generation run with its images marked as
        // changed.
        ++document_.savingState().documentChangedCounter;
        result = document_.saveThisPage(newPackage, false);
    }
    if (!result) {
        if (oldName == SKTGraphic::BaseTemplateName)
            document_.resetTemplateName(oldName);
        else
            PageSaving::renameTemplates(document_, name, oldName);
        location = previous;
        document_.setFileURL(oldPackage);
        dialogs_.runAlert({text(kNotRenamed), result.errorText(), {}, AlertRequest::Style::Warning});
        return Outcome::Failed;
    }
    // After a change of letter case both paths name the package just saved, so removing the old
    // one would delete the page.
    if (!samePackage)
        QFile::remove(oldPackage);
    PageOrderFile::renameEntry(oldInfo.path(), oldInfo.fileName(), QFileInfo(newPackage).fileName());
    // The site's listing is made again without the old package.
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), &document_);
    return Outcome::Renamed;
}

// The page's media are copied, not moved, so that a failed save leaves the
// old name whole.
OperationResult PageRenaming::copyAssetFolder(const QString &oldName, const QString &newName) const
{
    const PageLocation &location = document_.location();
    // An empty old name would make the source the work folder itself.
    if (location.tempSavePathLocal.isEmpty() || oldName.isEmpty())
        return OperationResult::success();
    const QDir work(location.tempSavePathLocal);
    const QString from = work.filePath(oldName);
    const QString to = work.filePath(newName);
    // This has to come before the removal below: if both names reach one folder, clearing the
    // target would delete the source.
    if (!QFileInfo(from).isDir() || isSameFile(from, to))
        return OperationResult::success();
    // Files left from an earlier page of that name would otherwise mix with the copied ones.
    if (QFileInfo::exists(to))
        QDir(to).removeRecursively();
    return copyFolder(from, to);
}
