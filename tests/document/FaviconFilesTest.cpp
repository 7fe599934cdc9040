#include "document/FaviconFiles.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The original keeps its own pixels and the icon has 32 by 32, both PNG,
// whatever the picture's device pixel ratio (a picture taken on a
// high-resolution screen has 2).
TEST(FaviconFilesTest, TheOriginalKeepsItsPixelsAndTheIconHas32)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        QTemporaryDir site;
        QImage picture(QSize(96, 64), QImage::Format_ARGB32);
        picture.fill(Qt::red);
        picture.setDevicePixelRatio(ratio);

        ASSERT_TRUE(FaviconFiles::write(site.path(), picture));

        const QDir folder(site.path());
        for (const QString &name : {FaviconFiles::OriginalFileName, FaviconFiles::IconFileName})
            EXPECT_TRUE(bytesOf(folder.filePath(name)).startsWith("\x89PNG")) << name.toStdString();
        EXPECT_EQ(QImage(folder.filePath("favicon_original.ico")).size(), QSize(96, 64));
        EXPECT_EQ(QImage(folder.filePath("favicon.ico")).size(), QSize(32, 32));
        EXPECT_EQ(FaviconFiles::readOriginal(site.path()).size(), QSize(96, 64));
    }
}

// Without a picture neither file is touched.
TEST(FaviconFilesTest, NoPictureWritesNothing)
{
    QTemporaryDir site;
    const QString icon = QDir(site.path()).filePath("favicon.ico");
    QFile file(icon);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    EXPECT_TRUE(FaviconFiles::write(site.path(), QImage()));
    EXPECT_EQ(bytesOf(icon), "old");
    EXPECT_FALSE(QFile::exists(QDir(site.path()).filePath("favicon_original.ico")));
    EXPECT_TRUE(FaviconFiles::readOriginal(site.path()).isNull());
}

} // namespace
