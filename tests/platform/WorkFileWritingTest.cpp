#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray atomicFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A work file is replaced whole, as the plain write replaces a file: the old
// file's permissions kept, a new one readable by all but written by its
// owner only, and no temporary file left beside it, whether it was written
// or not.
TEST(AtomicFile, WorkFilesAreReplacedWholeWithTheirPermissions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath("kept.html");
    const QString fresh = folder.filePath("fresh.html");
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old text") > 0);
    old.close();
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(kept, ownerOnly));

    for (const auto &[path, permissions] :
         {std::pair{kept, ownerOnly}, std::pair{fresh, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                        | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther}}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(AtomicFile::writeWorkFile(path, "new text"));
        EXPECT_EQ(atomicFileBytes(path), "new text");
        EXPECT_EQ(QFile::permissions(path), permissions);
    }
    const OperationResult missing = AtomicFile::writeWorkFile(folder.filePath("no folder/page.html"), "text");
    EXPECT_FALSE(missing);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"fresh.html", "kept.html"}));
}
