/*
 * Finds the source root as the parent of the resource folder, once links to that folder are
 * resolved.
 */
#include "TestData.h"

#include "platform/BundleInfo.h"

#include <QDir>
#include <QFileInfo>

namespace TestData {

QString sourceRoot()
{
    static const QString root =
        QFileInfo(QFileInfo(BundleInfo::bundledResourcePath()).canonicalFilePath()).path();
    return root;
}

QString path(const QString &relative) { return QDir(sourceRoot()).filePath(relative); }

} // namespace TestData
