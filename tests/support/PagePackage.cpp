#include "PagePackage.h"

#include "FileTree.h"

#include "platform/PackageArchive.h"

#include <QDir>

#include <gtest/gtest.h>

QString PagePackage::make(const QString &root, const QString &packageName, const QString &pageName,
                          const QMap<QString, QByteArray> &files, bool responsive)
{
    const QDir folder(QDir(root).filePath(QStringLiteral("unpacked-") + packageName));
    FileTree::write(folder.path(), files);
    const QString packagePath = QDir(root).filePath(packageName);
    const QString base = folder.filePath(pageName);
    const OperationResult packed = responsive ? PackageArchive::zipDocument_mailchimp(base, packagePath)
                                              : PackageArchive::zipDocument(base, packagePath);
    EXPECT_TRUE(packed) << packed.errorText().toStdString();
    return packagePath;
}
