/*
 * Makes a new page package by unpacking an existing one into a work copy, changing the copy and
 * zipping it to the target. Both public methods share the unpacking step, which hands back a page
 * file or an empty path with the reason. Changes go to the work copy first, so a failed marker or
 * title returns before the target is written. The global layout mode decides whether the work copy
 * is renamed and which file receives the title.
 */
#include "NewSitePage.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kContext[] = "NewSitePage";
constexpr char kNoPageFile[] = QT_TRANSLATE_NOOP("NewSitePage", "“%1” holds no page to copy.");
constexpr char kMarkersNotWritten[] = QT_TRANSLATE_NOOP("NewSitePage", "The new page “%1” could not be prepared.");
constexpr char kPageExists[] = QT_TRANSLATE_NOOP("NewSitePage", "A page named “%1” is already in the site.");

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

// The design file a responsive page keeps in its asset folder.
QString responsiveDesignFile(const QString &pageFilePath)
{
    // For a page file "work/about.html" this gives "work/about/about.html". It only builds the
    // path; callers test whether the file exists.
    const QFileInfo page(pageFilePath);
    return QDir(page.absoluteDir().filePath(page.completeBaseName())).filePath(page.fileName());
}

} // namespace

QString NewSitePage::unpackFor(const QString &packagePath, const QString &pageFileKind, const QString &targetPath,
                               QString *error)
{
    // An empty path stands for failure in both steps, so the rename is skipped when unpacking has
    // failed and one test covers the two. The error pointer must not be null, since it is written
    // to below.
    QString pageFile = DataCentre::prepTempDocPath(packagePath, pageFileKind, error);
    if (!pageFile.isEmpty() && gResponsiveLayoutMode)
        pageFile = DataCentre::prepAndRenameDoc(pageFile, fileName(targetPath), error);
    if (pageFile.isEmpty())
        return QString();
    // A path that is not empty may still name no regular file, so this is tested before a caller
    // edits the page.
    if (!QFileInfo(pageFile).isFile()) {
        *error = text(kNoPageFile).arg(fileName(packagePath));
        return QString();
    }
    return pageFile;
}

OperationResult NewSitePage::buildFromTemplate(const QString &templatePath, const QString &pageFileKind,
                                               const QString &targetPath, Markers markers, const QString &title)
{
    QString error;
    const QString pageFile = unpackFor(templatePath, pageFileKind, targetPath, &error);
    if (pageFile.isEmpty())
        return OperationResult::failure(error);
    // The chain stops at the first marker that cannot be written; the later ones and the title are
    // then not attempted.
    bool written = DataCentre::applyBaseTemplate(pageFile, markers.useBaseTemplate)
                && DataCentre::applyInheritCustomHeaderCode(pageFile, markers.inheritCustomHeaderCode)
                && DataCentre::applyInheritMetadata(pageFile, markers.inheritMetadata);
    // The title goes into the page file in the absolute layout, but into the design file in the
    // responsive one. A responsive page without a design file gets no title here, and that does
    // not count as a failure.
    if (!gResponsiveLayoutMode)
        written = written && DataCentre::applyPageTitle(pageFile, title);
    else if (const QString design = responsiveDesignFile(pageFile); QFileInfo::exists(design))
        written = written && DataCentre::applyPageTitle(design, title);
    if (!written)
        return OperationResult::failure(text(kMarkersNotWritten).arg(fileName(targetPath)));
    return DataCentre::zipDoc(targetPath, pageFile);
}

OperationResult NewSitePage::duplicate(const QString &sourcePath, const QString &pageFileKind, const QString &targetPath,
                                       bool duplicatedBaseTemplate)
{
    // Tested before either way of copying, because the zipping step is also used by
    // buildFromTemplate to replace a package.
    if (QFileInfo::exists(targetPath))
        return OperationResult::failure(text(kPageExists).arg(fileName(targetPath)));
    // Nothing inside the package has to change in this case, so the file is copied without
    // unpacking.
    if (!gResponsiveLayoutMode && !duplicatedBaseTemplate) {
        return FileCopy::copy(sourcePath, targetPath);
    }
    QString error;
    const QString pageFile = unpackFor(sourcePath, pageFileKind, targetPath, &error);
    if (pageFile.isEmpty())
        return OperationResult::failure(error);
    if (duplicatedBaseTemplate) {
        const QString design = responsiveDesignFile(pageFile);
        // The page file is marked in both layouts. The design file is marked too in the responsive
        // layout, if there is one; its absence leaves the result true.
        const bool marked = DataCentre::applyDuplicateBaseTemplateFlag(pageFile, 1)
                         && (!gResponsiveLayoutMode || !QFileInfo::exists(design)
                             || DataCentre::applyDuplicateBaseTemplateFlag(design, 1));
        if (!marked)
            return OperationResult::failure(text(kMarkersNotWritten).arg(fileName(targetPath)));
    }
    return DataCentre::zipDoc(targetPath, pageFile);
}
