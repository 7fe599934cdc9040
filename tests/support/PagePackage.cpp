/*
 * Writes a page's files into a folder, stamps them when a time is given, and zips them with the
 * program's own packer. The stamping has to come between writing and packing, so that the package
 * takes up the wanted times.
 */
#include "PagePackage.h"

#include "FileTree.h"

#include "platform/PackageArchive.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QString PagePackage::make(const QString &root, const QString &packageName, const QString &pageName,
                          const QMap<QString, QByteArray> &files, bool responsive,
                          const std::optional<QDateTime> &written)
{
    const QDir folder(QDir(root).filePath(QStringLiteral("unpacked-") + packageName));
    FileTree::write(folder.path(), files);
    // Without a time the condition is false at once and the files keep the time they were written.
    for (auto it = files.cbegin(); written && it != files.cend(); ++it) {
        QFile file(folder.filePath(it.key()));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(*written, QFileDevice::FileModificationTime))
            << it.key().toStdString();
    }
    const QString packagePath = QDir(root).filePath(packageName);
    const QString base = folder.filePath(pageName);
    const OperationResult packed = responsive ? PackageArchive::zipDocument_mailchimp(base, packagePath)
                                              : PackageArchive::zipDocument(base, packagePath);
    EXPECT_TRUE(packed) << packed.errorText().toStdString();
    return packagePath;
}
