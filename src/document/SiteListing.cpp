#include "SiteListing.h"

#include "SiteTemporaryFolders.h"

#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageMarkers.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/PackageArchive.h"
#include "platform/TextForms.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString kHtmlExtension = QStringLiteral("html");
const QString kPhpExtension = QStringLiteral("php");
const QString kThumbnailSuffix = QStringLiteral(".png");
const QString kDoubleThumbnailSuffix = QStringLiteral("@2x.png");
const QString kDoubleSizeMark = QStringLiteral("@2x");
constexpr char kNothingUnzipped[] = "could not find any files unzipped";

bool moveReplacing(const QString &from, const QString &to)
{
    SiteTemporaryFolders::removePath(to);
    return QFile::rename(from, to);
}

// The first regular file of the folder, by name, with the extension.
QString firstFileWithExtension(const QString &folder, const QString &extension)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && entry.suffix() == extension)
            return entry.filePath();
    }
    return QString();
}

QString withoutExtension(const QString &fileName) { return QFileInfo(fileName).completeBaseName(); }

int holds(const QString &text, QLatin1String marker) { return text.contains(marker) ? 1 : 0; }

} // namespace

SitePage SiteListing::listPage(const QString &siteFolderPath, const QString &temporaryFolderPath,
                               const QString &documentName)
{
    SitePage page;
    page.pageName = documentName;
    page.documentName = documentName;
    const QString packagePath = QDir(siteFolderPath).filePath(documentName);
    page.fileTime = QLocale().toString(QFileInfo(packagePath).lastModified(), kFileTimeFormat);
    page.imagePath = migratePage(packagePath, temporaryFolderPath);

    const QString extension = pageFileExtension(documentName);
    QString publishExtension;
    if (!page.imagePath.isEmpty()) {
        QString base = QFileInfo(page.imagePath).path() + u'/' + withoutExtension(page.imagePath);
        if (base.endsWith(kDoubleSizeMark))
            base.chop(kDoubleSizeMark.size());
        const QString pageText = PageTextCodec::readFile(base + u'.' + extension).value_or(QString());
        page.pageTitle = DataCentre::grabPageTitle(pageText);
        page.pageWidth = grabPageWidth(pageText);
        page.useBaseTemplateFlag = holds(pageText, PageMarkers::UseBaseTemplate);
        page.inheritMetadataFlag = holds(pageText, PageMarkers::InheritMetadata);
        page.inheritCustomHeaderCodeFlag = holds(pageText, PageMarkers::InheritCustomHeader);
        publishExtension = DataCentre::grabMiddleString(PageMarkers::PublishExtStart, PageMarkers::PublishExtEnd, pageText);
    }
    if (publishExtension.isEmpty())
        publishExtension = extension;
    const QString name = withoutExtension(documentName);
    page.pagePublishFileName = name + u'.' + publishExtension;
    page.pageLocalFileName = name + u'.' + extension;
    return page;
}

QString SiteListing::migratePage(const QString &packagePath, const QString &temporaryFolderPath)
{
    const QString name = withoutExtension(packagePath);
    if (temporaryFolderPath.isEmpty() || !DataCentre::isPlainFileName(name))
        return QString();
    const QDir temporary(temporaryFolderPath);
    const QString unpacked = temporary.filePath(name);
    SiteTemporaryFolders::removePath(unpacked);
    if (!PackageArchive::unzipDocument(packagePath, unpacked))
        return QString();

    const QString extension = pageFileExtension(QFileInfo(packagePath).fileName());
    const QString pageFile = extension.isEmpty() ? QString() : firstFileWithExtension(unpacked, extension);
    if (pageFile.isEmpty()) {
        qWarning() << kNothingUnzipped;
        return QString();
    }
    const QString unpackedBase = QDir(unpacked).filePath(withoutExtension(pageFile));
    moveReplacing(pageFile, temporary.filePath(name + u'.' + extension));
    for (const QString &suffix : {kThumbnailSuffix, kDoubleThumbnailSuffix}) {
        if (QFileInfo(unpackedBase + suffix).isFile())
            moveReplacing(unpackedBase + suffix, temporary.filePath(name + suffix));
    }
    const QString doubleThumbnail = temporary.filePath(name + kDoubleThumbnailSuffix);
    return QFileInfo::exists(doubleThumbnail) ? doubleThumbnail : temporary.filePath(name + kThumbnailSuffix);
}

QString SiteListing::pageFileExtension(const QString &documentName)
{
    const QString extension = QFileInfo(documentName).suffix();
    if (extension == QLatin1String(PackageArchive::formPageExtension))
        return kPhpExtension;
    if (!extension.isEmpty() && extension == gDocumentExtension)
        return kHtmlExtension;
    return QString();
}

QString SiteListing::grabPageWidth(const QString &pageText)
{
    const std::optional<QString> width = PageMarkers::lastLineValue(
        PageMarkers::scannedLines(pageText), PageMarkers::ViewportMarker, PageMarkers::ViewportClosingLength);
    return width ? QString::number(TextForms::intValue(*width)) : QString();
}
