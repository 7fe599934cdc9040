/*
 * Applies a settings row in a fixed order: settle the document name, make the copy if the row is
 * one, write the changed marks into the unpacked page file, pack that file, and only then drop the
 * old document and rename its entry in the page-order file. A failed copy, mark or packing raises
 * an alert and ends the row there. Names taken and renames made stay in the object, so one
 * instance has to serve the rows of a save in turn for later rows to see what earlier ones did.
 */
#include "SitePageEditing.h"

#include "NewSitePage.h"
#include "PageOrderFile.h"
#include "PageRenaming.h"
#include "SiteListing.h"

#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kContext[] = "SitePageEditing";
constexpr char kEmptyName[] =
    QT_TRANSLATE_NOOP("SitePageEditing", "Nothing is left of the new file name “%1” once it is made a file name.  "
                                         "File name has not been changed.");
constexpr char kNotChanged[] = QT_TRANSLATE_NOOP("SitePageEditing", "The page “%1” could not be changed");
constexpr char kBaseTemplateName[] = "basetemplate";

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

// The title marker holds one line.
QString oneLine(QString title)
{
    // Each character is replaced on its own, so a "\r\n" pair leaves two spaces.
    return title.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

SitePageEditing::Outcome SitePageEditing::apply(const SitePageEdit &edit)
{
    const QDir site(siteFolderPath_);
    SitePage page = edit.page;
    QString name;
    if (edit.copy) {
        // A copy has no listed name to fall back on, so a refused name comes back empty and
        // nothing is made.
        name = targetName(edit, QString());
        if (name.isEmpty())
            return {};
        const QString suffix = QFileInfo(name).suffix();
        // The page copied may have taken a new name in an earlier row.
        const QString source = renamedTo_.value(page.documentName, page.documentName);
        const OperationResult copied = NewSitePage::duplicate(
            site.filePath(source),
            suffix == QLatin1String(PackageArchive::formPageExtension) ? QStringLiteral("php") : QStringLiteral("html"),
            site.filePath(name), QFileInfo(page.documentName).completeBaseName() == QLatin1String(kBaseTemplateName));
        if (!copied) {
            report(copied.errorText());
            return {};
        }
        // Taken from the new document, so the marks below are compared with what the copy holds,
        // not with the row's source page.
        page = SiteListing(siteFolderPath_, workFolderPath_).listPage(name);
    } else {
        name = targetName(edit, page.documentName);
    }
    // A row that keeps its name claims it too, and the claim stays even when a later step of the
    // row fails.
    taken_.append(name);
    const bool renamed = name != page.documentName;

    bool failed = false;
    const bool marked = writeMarks(edit, page, failed);
    if (failed) {
        report(text(kNotChanged).arg(page.documentName));
        return {page.documentName, edit.copy, false};
    }
    if (!marked && !renamed && !edit.copy)
        return {page.documentName, false, false};

    // The packer is given the path without the extension: "index.html" becomes "index" in the work
    // folder.
    const QString pageBase = QDir(workFolderPath_).filePath(QFileInfo(page.pageLocalFileName).completeBaseName());
    if (const OperationResult packed = DataCentre::packageDocument(pageBase, site.filePath(name)); !packed) {
        report(packed.errorText());
        return {page.documentName, edit.copy, false};
    }
    if (renamed) {
        renamedTo_.insert(page.documentName, name);
        // Where the file system ignores letter case, "about" and "About" are one file, and
        // removing the old name would delete the package just written.
        if (!PageRenaming::isSameFile(site.filePath(name), site.filePath(page.documentName)))
            QFile::remove(site.filePath(page.documentName));
        PageOrderFile::renameEntry(siteFolderPath_, page.documentName, name);
    }
    return {name, true, renamed};
}

// An unchanged name is accepted without further checks. A refusal alerts the user and answers the
// listed name, so the rest of the row is still applied to an existing page.
QString SitePageEditing::targetName(const SitePageEdit &edit, const QString &listedName)
{
    const QString cleaned = DataCentre::generateNewFileName(edit.fileName.trimmed());
    const QString name = cleaned + QLatin1Char('.') + QFileInfo(edit.page.documentName).suffix();
    if (name == listedName)
        return listedName;
    if (cleaned.isEmpty() || !DataCentre::isPlainFileName(name)) {
        refuse(text(kEmptyName).arg(edit.fileName));
        return listedName;
    }
    const QDir site(siteFolderPath_);
    // Lets a page change only the letter case of its name, where the new path already leads to its
    // own document.
    const bool ownFile = !listedName.isEmpty() && PageRenaming::isSameFile(site.filePath(name), site.filePath(listedName));
    // The list also catches a name an earlier row claimed without its package getting written,
    // which the disk would not show.
    if ((QFileInfo::exists(site.filePath(name)) && !ownFile) || taken_.contains(name)) {
        refuse(PageRenaming::FileConflictText);
        return listedName;
    }
    return name;
}

// Answers true when something differed, even if writing it failed. The failure flag is only raised
// here, never cleared, so the caller must start it at false.
bool SitePageEditing::writeMarks(const SitePageEdit &edit, const SitePage &page, bool &failed) const
{
    const QString pageFile = QDir(workFolderPath_).filePath(page.pageLocalFileName);
    bool changed = false;
    const auto mark = [&](int wanted, int listed, bool (*write)(const QString &, int)) {
        // Only 1 counts as on: a wanted 2 against a listed 0 is no difference.
        if ((wanted == 1) == (listed == 1))
            return;
        changed = true;
        // The write stands left of the "||" so that it runs even after an earlier mark failed.
        failed = !write(pageFile, wanted == 1 ? 1 : 0) || failed;
    };
    mark(edit.useBaseTemplateFlag, page.useBaseTemplateFlag, &DataCentre::applyBaseTemplate);
    mark(edit.inheritMetadataFlag, page.inheritMetadataFlag, &DataCentre::applyInheritMetadata);
    mark(edit.inheritCustomHeaderCodeFlag, page.inheritCustomHeaderCodeFlag, &DataCentre::applyInheritCustomHeaderCode);
    if (const QString title = oneLine(edit.title); title != page.pageTitle) {
        changed = true;
        failed = !DataCentre::applyPageTitle(pageFile, title) || failed;
    }
    if (edit.publishExt != SitePageEdit::listedPublishExt(page)) {
        changed = true;
        failed = !DataCentre::applyPublishingExt(pageFile, edit.publishExt) || failed;
    }
    return changed;
}

void SitePageEditing::refuse(const QString &reason) const
{
    dialogs_.runAlert({FileConflictMessage, reason, {QStringLiteral("OK")}, AlertRequest::Style::Warning});
}

void SitePageEditing::report(const QString &reason) const
{
    dialogs_.runAlert({reason, {}, {}, AlertRequest::Style::Warning});
}
