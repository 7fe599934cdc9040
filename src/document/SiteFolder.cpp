/*
 * Recognises page documents by extension, lists them by name and compares file times; the first
 * listed name also serves as the folder's first page.
 */
#include "SiteFolder.h"

#include "editions/EditionSettings.h"
#include "platform/PackageArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

bool SiteFolder::isPageDocumentName(const QString &fileName)
{
    // The suffix is what follows the last dot, and the comparison below is case-sensitive.
    const QString extension = QFileInfo(fileName).suffix();
    // Refused early so that a name without extension cannot match an empty gDocumentExtension.
    if (extension.isEmpty())
        return false;
    return extension == gDocumentExtension || extension == QLatin1String(PackageArchive::formPageExtension);
}

QStringList SiteFolder::pageDocumentNames(const QString &folderPath)
{
    // QDir takes an empty path for the current directory, which would be listed instead.
    if (folderPath.isEmpty())
        return {};
    QStringList names = QDir(folderPath).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    names.removeIf([](const QString &name) { return !isPageDocumentName(name); });
    return names;
}

bool SiteFolder::isFirstFileNewer(const QString &pathA, const QString &pathB)
{
    const QFileInfo a(pathA);
    const QFileInfo b(pathB);
    if (!a.exists() || !b.exists())
        return false;
    return a.lastModified() >= b.lastModified();
}

std::optional<QString> grabPathOfFirstFile(const QString &folderPath)
{
    const QStringList names = SiteFolder::pageDocumentNames(folderPath);
    if (names.isEmpty())
        return std::nullopt;
    return QDir(folderPath).filePath(names.first());
}
