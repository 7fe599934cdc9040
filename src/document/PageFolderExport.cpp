#include "PageFolderExport.h"

#include "EntryRemoval.h"
#include "FileCopy.h"
#include "OutgoingPageCopy.h"
#include "PageFiles.h"
#include "SKTDocument.h"

#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kTextContext[] = "PageFolderExport";
constexpr char kNotRemoved[] = QT_TRANSLATE_NOOP("PageFolderExport", "“%1” could not be removed.");
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("PageFolderExport", "The folder “%1” could not be made.");
constexpr char kNoScript[] = QT_TRANSLATE_NOOP("PageFolderExport", "The script file “%1” is missing from “%2”.");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

} // namespace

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
    const PageLocation &location = document_.location();
    const QString &publishExt = document_.pageSettings().publishExt;
    return location.pageName + QLatin1Char('.') + (publishExt.isEmpty() ? location.pageFileExtension : publishExt);
}

QString PageFolderExport::target(const QString &name) const { return QDir(folder_).filePath(name); }

bool PageFolderExport::hasConflict() const
{
    const QFileInfo page(target(exportedPageFileName()));
    const QFileInfo media(target(document_.location().pageName));
    return page.exists() || page.isSymLink() || media.exists() || media.isSymLink();
}

QStringList PageFolderExport::replaceExisting() const
{
    const QString &pageName = document_.location().pageName;
    if (OperationResult named = PageFiles::checkPageName(pageName); !named)
        return {named.errorText()};
    QStringList failures;
    for (const QString &path : {target(exportedPageFileName()), target(pageName)})
        if (!EntryRemoval::remove(path))
            failures << text(kNotRemoved).arg(path);
    return failures;
}

QStringList PageFolderExport::exportFiles() const
{
    if (OperationResult named = PageFiles::checkPageName(document_.location().pageName); !named)
        return {named.errorText()};
    QStringList failures;
    if (OperationResult page = exportPageFile(); !page)
        failures << page.errorText();
    failures << exportMedia() << exportScripts();
    return failures;
}

OperationResult PageFolderExport::exportPageFile() const
{
    const PageLocation &location = document_.location();
    return OutgoingPageCopy::write(
        PageFiles(location).pageFile(), password_,
        OutgoingPageCopy::runsAsPhp(location.pageFileExtension, document_.pageSettings().publishExt),
        target(exportedPageFileName()));
}

QStringList PageFolderExport::exportMedia() const
{
    const QString assets = PageFiles(document_.location()).assetFolder();
    if (!QFileInfo(assets).isDir())
        return {};
    const QString &pageName = document_.location().pageName;
    const QString media = target(pageName);
    if (!QFileInfo(media).isDir() && !QDir(folder_).mkdir(pageName))
        return {text(kFolderNotMade).arg(media)};
    QStringList failures;
    const QFileInfoList files = QDir(assets).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files)
        if (MediaExtensions.contains(file.suffix()))
            if (OperationResult copied = FileCopy::copy(file.filePath(), QDir(media).filePath(file.fileName()));
                !copied)
                failures << copied.errorText();
    return failures;
}

QStringList PageFolderExport::exportScripts() const
{
    QStringList failures;
    for (const QString &name : ScriptFiles) {
        const QString to = target(name);
        if (QFileInfo::exists(to))
            continue;
        const QString from = QDir(scriptsFolder_).filePath(name);
        if (!QFileInfo(from).isFile()) {
            failures << text(kNoScript).arg(name, scriptsFolder_);
            continue;
        }
        if (OperationResult copied = FileCopy::copy(from, to); !copied)
            failures << copied.errorText();
    }
    return failures;
}
