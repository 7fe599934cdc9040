/*
 * Packs a page into a package, handing the archiver the page's path without extension.
 */
#include "DataCentre.h"

#include "editions/EditionSettings.h"
#include "platform/PackageArchive.h"

#include <QFileInfo>

OperationResult DataCentre::zipDoc(const QString &packagePath, const QString &pageFilePath)
{
    const QString suffix = QFileInfo(pageFilePath).suffix();
    // The extra one is the dot: "site/a.html" becomes "site/a". Without a suffix there is no dot
    // to cut.
    const QString pageBasePath = suffix.isEmpty() ? pageFilePath : pageFilePath.chopped(suffix.size() + 1);
    return gResponsiveLayoutMode ? PackageArchive::zipDocument_mailchimp(pageBasePath, packagePath)
                                 : PackageArchive::zipDocument(pageBasePath, packagePath);
}

OperationResult DataCentre::packageDocument(const QString &pageBasePath, const QString &packagePath)
{
    return PackageArchive::zipDocument(pageBasePath, packagePath);
}
