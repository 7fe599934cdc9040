/*
 * Writes a map of relative paths and contents as files below a root, and reads a folder back into
 * such a map for comparison.
 */
#include "FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// A failed assertion leaves only this function, so writeFile() still returns its path and the test
// runs on, marked as failed.
void FileTree::write(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(it.value()), it.value().size()) << path.toStdString();
    }
}

QString FileTree::writeFile(const QString &root, const QString &relative, const QByteArray &bytes)
{
    write(root, {{relative, bytes}});
    return root + QLatin1Char('/') + relative;
}

QMap<QString, QByteArray> FileTree::read(const QString &root)
{
    QMap<QString, QByteArray> tree;
    // Hidden and System bring in dot files, broken links and special files.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Cuts the root and one slash, so the root must come without a trailing slash.
        QByteArray &entry = tree[path.mid(root.size() + 1)];
        // Checked first, because isDir() and isFile() follow links.
        if (info.isSymLink()) {
            entry = "<link to " + info.symLinkTarget().toUtf8() + '>';
        } else if (info.isDir()) {
            entry = "<folder>";
        } else if (info.isFile()) {
            QFile file(path);
            entry = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        } else {
            entry = "<special>";
        }
    }
    return tree;
}
