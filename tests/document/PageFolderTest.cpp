/*
 * Pins down where a page keeps its media: beside its file when it has a path, otherwise in a
 * folder of its own under the global work folder. That global outlives a test, so the fixture
 * resets the runtime state after each one.
 */
#include "document/SKTDocument.h"

#include "editions/RuntimeState.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PageFolderTest : public ::testing::Test {
protected:
    void TearDown() override { resetRuntimeState(); }
    QTemporaryDir work;
};

TEST_F(PageFolderTest, APageOnDiskKeepsItsMediaInTheFolderNamedAfterItsFile)
{
    // Only the last suffix goes. Cut at the first dot, v1.2.html and v1.3.html would both give
    // /site/v1 and share one folder.
    const std::pair<const char *, const char *> cases[] = {
        {"/site/index.html", "/site/index"},
        {"/site/v1.2.html", "/site/v1.2"},
        {"/site/v1.3.html", "/site/v1.3"},
        {"/site/contact.php", "/site/contact"},
    };
    for (const auto &[pagePath, folder] : cases) {
        SKTDocument page;
        page.location().pagePath = pagePath;
        EXPECT_EQ(page.pageFolderPath(), QString(folder)) << pagePath;
    }
}

TEST_F(PageFolderTest, APageNotOnDiskGetsAPrivateFolderInTheWorkFolderForItsLifetime)
{
    // Must come before the work folder is set below: with neither a page path nor a work folder
    // there is no folder to give.
    SKTDocument unsavedWithoutWorkFolder;
    EXPECT_EQ(unsavedWithoutWorkFolder.pageFolderPath(), std::nullopt);

    gWorkingFolderPath = work.path();
    QString folder;
    {
        // The inner scope ends both pages' lives while the folder string lives on for the check
        // after it.
        SKTDocument page;
        SKTDocument other;
        folder = page.pageFolderPath().value_or(QString());
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir());
        EXPECT_EQ(info.absolutePath(), QFileInfo(work.path()).absoluteFilePath());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        EXPECT_EQ(page.pageFolderPath(), folder) << "the same folder every time";
        EXPECT_NE(other.pageFolderPath(), folder) << "pages keep apart";
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "removed with the page";
}

} // namespace
