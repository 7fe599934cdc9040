#include "document/FormMailPassword.h"
#include "document/OutgoingPageCopy.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"
#include "platform/PackageArchive.h"

#include "support/FileSizeLimit.h"
#include "support/FileTree.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// What a write past the file-size limit fails with, as on a full disk.
const QString kTooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

} // namespace

// Every writer of whole files, made to write past the process's file-size
// limit, leaves the earlier file byte for byte, no half-written file beside
// it, and says why. The bytes written are small enough for any buffer, where
// a failure shows only at the last flush.
TEST(WholeFileWriters, AWriteThatCannotFinishKeepsTheEarlierFileAndSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray newBytes = QByteArray("<html>") + QByteArray(3000, 'x') + QByteArray("</html>\n");
    const QString source = FileTree::writeFile(folder.path(), "source/page.html", newBytes);
    FileTree::writeFile(folder.path(), "source/page/image1.png", newBytes);
    const QString target = folder.filePath("target");
    ASSERT_TRUE(QDir().mkpath(target));

    const struct {
        const char *writer;
        const char *file;
        std::function<OperationResult(const QString &path)> write;
    } cases[] = {
        {"AtomicFile::write", "kept.html", [&](const QString &path) { return AtomicFile::write(path, newBytes); }},
        {"AtomicFile::writeWorkFile", "work.html",
         [&](const QString &path) { return AtomicFile::writeWorkFile(path, newBytes); }},
        {"AtomicFile in pieces", "pieces.html",
         [&](const QString &path) {
             AtomicFile file(path);
             for (qsizetype at = 0; at < newBytes.size(); at += 100)
                 file.append(QByteArrayView(newBytes).sliced(at, std::min<qsizetype>(100, newBytes.size() - at)));
             return file.commit();
         }},
        {"FileCopy::copy", "copy.html", [&](const QString &path) { return FileCopy::copy(source, path); }},
        {"PageTextCodec::writeFile", "codec.html",
         [&](const QString &path) { return PageTextCodec::writeFile(path, QString::fromLatin1(newBytes)); }},
        {"OutgoingPageCopy::write", "outgoing.html",
         [&](const QString &path) { return OutgoingPageCopy::write(source, FormMailPassword(), false, path); }},
        {"PackageArchive::zipDocument", "page.vorezevu",
         [&](const QString &path) { return PackageArchive::zipDocument(folder.filePath("source/page"), path); }},
    };
    const QByteArray earlier("the earlier file");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer);
        const QString path = FileTree::writeFile(target, c.file, earlier);
        OperationResult written = OperationResult::success();
        {
            const FileSizeLimit limit(1024);
            ASSERT_TRUE(limit.isSet());
            written = c.write(path);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(written.errorText().contains(kTooLarge)) << written.errorText().toStdString();
        EXPECT_TRUE(written.errorText().contains(c.file)) << written.errorText().toStdString();
        EXPECT_EQ(FileTree::read(target), (QMap<QString, QByteArray>{{c.file, earlier}}));

        // Within the limit the same write replaces the file.
        EXPECT_TRUE(c.write(path)) << c.writer;
        EXPECT_NE(FileTree::read(target).value(c.file), earlier);
        QFile::remove(path);
    }
}
