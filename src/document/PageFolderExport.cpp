/*
 * Stages a page's file, media and scripts for a chosen folder, then swaps them in together.
 * exportFiles() passes one StagedEntries through the three steps and gathers their error texts in
 * a list; only an empty list lets swapIn() run, and report() makes the final answer from it. The
 * document is held by reference and read again at each call, so it must outlive the object.
 */
#include "PageFolderExport.h"

#include "OutgoingPageCopy.h"
#include "PageFiles.h"
#include "SKTDocument.h"
#include "StagedEntries.h"

#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP lines, since translate() finds an entry
// by context and source text together.
constexpr char kTextContext[] = "PageFolderExport";
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("PageFolderExport", "The folder “%1” could not be made.");
constexpr char kNoScript[] = QT_TRANSLATE_NOOP("PageFolderExport", "The script file “%1” is missing from “%2”.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

// Both spellings are listed because exportMedia() compares case-sensitively; a suffix such as
// "Png" matches none of them.
const QStringList PageFolderExport::MediaExtensions{
    QStringLiteral("mov"), QStringLiteral("MOV"),  QStringLiteral("mp4"), QStringLiteral("MP4"),
    QStringLiteral("PNG"), QStringLiteral("JPG"),  QStringLiteral("JPEG"), QStringLiteral("png"),
    QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("GIF"), QStringLiteral("gif")};

const QStringList PageFolderExport::ScriptFiles{
    QStringLiteral("jquery-1.7.2.min.js"), QStringLiteral("jquery.mobile-1.4.2.min.js"),
    QStringLiteral("jquery.mobile-1.4.2.min.css"), QStringLiteral("popup-image-scaling.js")};

PageFolderExport::PageFolderExport(const SKTDocument &document, const QString &folder, const QString &scriptsFolder)
    : document_(document), folder_(folder), scriptsFolder_(scriptsFolder),
      password_(FormMailPassword::lookUp(document.formSettings(), SecretStore::current()))
{
}

QString PageFolderExport::exportedPageFileName() const
{
    // For the page "index" with the file extension "html", an empty publishExt gives "index.html"
    // and "php" gives "index.php". The dot is added here, so the extensions must not bring their
    // own.
    const PageLocation &location = document_.location();
    const QString &publishExt = document_.pageSettings().publishExt;
    return location.pageName + QLatin1Char('.') + (publishExt.isEmpty() ? location.pageFileExtension : publishExt);
}

QString PageFolderExport::target(const QString &name) const { return QDir(folder_).filePath(name); }

bool PageFolderExport::hasConflict() const
{
    // exists() follows links and is false for a broken one, so isSymLink() is asked too: a broken
    // link also occupies the name.
    const QFileInfo page(target(exportedPageFileName()));
    const QFileInfo media(target(document_.location().pageName));
    return page.exists() || page.isSymLink() || media.exists() || media.isSymLink();
}

QStringList PageFolderExport::exportFiles() const
{
    const QString &pageName = document_.location().pageName;
    if (OperationResult named = PageFiles::checkPageName(pageName); !named)
        return {named.errorText()};
    StagedEntries staged(folder_);
    if (OperationResult ready = staged.ready(); !ready)
        return {ready.errorText()};
    QStringList failures;
    // A failure here does not end the export: media and scripts are still tried, so that one
    // report names every problem.
    if (OperationResult page = exportPageFile(staged); !page)
        failures << page.errorText();
    failures << exportMedia(staged) << exportScripts(staged);
    // Scripts are not in the list, because they are staged only where the folder has no file of
    // that name.
    if (failures.isEmpty())
        if (OperationResult swapped = staged.swapIn({exportedPageFileName(), pageName}); !swapped)
            failures << swapped.errorText();
    return staged.report(failures);
}

OperationResult PageFolderExport::exportPageFile(const StagedEntries &staged) const
{
    const PageLocation &location = document_.location();
    return OutgoingPageCopy::write(
        PageFiles(location).pageFile(), password_,
        OutgoingPageCopy::runsAsPhp(location.pageFileExtension, document_.pageSettings().publishExt),
        staged.path(exportedPageFileName()));
}

QStringList PageFolderExport::exportMedia(const StagedEntries &staged) const
{
    const QString assets = PageFiles(document_.location()).assetFolder();
    // A page without an asset folder simply has no media, which is no failure.
    if (!QFileInfo(assets).isDir())
        return {};
    const QString media = staged.path(document_.location().pageName);
    // mkdir() also fails when the folder exists already. Without the folder no copy could succeed,
    // so one message stands for all of them.
    if (!QDir().mkdir(media))
        return {text(kFolderNotMade).arg(media)};
    QStringList failures;
    const QFileInfoList files = QDir(assets).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files)
        if (MediaExtensions.contains(file.suffix()))
            if (OperationResult copied = staged.copyIn(file.filePath(), QDir(media).filePath(file.fileName())); !copied)
                failures << copied.errorText();
    return failures;
}

QStringList PageFolderExport::exportScripts(const StagedEntries &staged) const
{
    QStringList failures;
    for (const QString &name : ScriptFiles) {
        // Looks in the chosen folder, not among the staged files. Coming first, it also means that
        // a script missing from the scripts folder is no failure when the target has one.
        if (QFileInfo::exists(target(name)))
            continue;
        const QString from = QDir(scriptsFolder_).filePath(name);
        if (!QFileInfo(from).isFile()) {
            failures << text(kNoScript).arg(name, scriptsFolder_);
            continue;
        }
        if (OperationResult copied = staged.copyIn(from, staged.path(name)); !copied)
            failures << copied.errorText();
    }
    return failures;
}
