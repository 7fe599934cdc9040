#include "document/FormMailPassword.h"
#include "document/PageFolderExport.h"
#include "document/SKTDocument.h"
#include "platform/MemorySecretStore.h"

#include "support/FileTree.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The page "page" in its work folder, with pictures, a video, a style
// sheet, a text fragment and a sub-folder among its assets, and the four
// script files in a templates folder.
class PageFolderExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileTree::write(work.path(), {{"page.html", "<html>page</html>"},
                                      {"page/image1.PNG", "png"},
                                      {"page/image1o.JPG", "jpg"},
                                      {"page/clip.mp4", "video"},
                                      {"page/full.css", "css"},
                                      {"page/page_header.txt", "fragment"},
                                      {"page/sub/image2.png", "nested"}});
        for (const QString &name : PageFolderExport::ScriptFiles)
            FileTree::write(scripts.path(), {{name, "script " + name.toUtf8()}});
        PageLocation &location = document.location();
        location.pageName = QStringLiteral("page");
        location.tempSavePathLocal = work.path();
        location.pagePath = work.filePath("page.html");
        location.pageFileExtension = QStringLiteral("html");
    }

    PageFolderExport exporter() const { return PageFolderExport(document, target.path(), scripts.path()); }

    Files scriptFiles(const QByteArray &prefix = "script ") const
    {
        Files files;
        for (const QString &name : PageFolderExport::ScriptFiles)
            files.insert(name, prefix + name.toUtf8());
        return files;
    }

    QTemporaryDir work;
    QTemporaryDir scripts;
    QTemporaryDir target;
    SKTDocument document;
};

// The page file under its publish extension, the media only (no style
// sheet, fragment or sub-folder) and the scripts, each once: scripts the
// folder holds already stay as they are.
TEST_F(PageFolderExportTest, CopiesThePageItsMediaAndMissingScripts)
{
    struct Case {
        const char *name;
        const char *publishExt;
        Files before;
        Files after;
    };
    Files media{{"page", "<folder>"}, {"page/clip.mp4", "video"}, {"page/image1.PNG", "png"},
                {"page/image1o.JPG", "jpg"}};
    Files html = media;
    html.insert("page.html", "<html>page</html>");
    html.insert(scriptFiles());
    Files php = media;
    php.insert("page.php", "<html>page</html>");
    php.insert(scriptFiles());
    Files mine = scriptFiles("mine ");
    mine.insert("other.txt", "other");
    Files kept = html;
    kept.insert(scriptFiles("mine "));
    kept.insert("other.txt", "other");
    const Case cases[] = {
        {"into an empty folder", "", {}, html},
        {"under the publish extension", "php", {}, php},
        {"beside the user's own scripts", "", mine, kept},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        FileTree::write(target.path(), c.before);
        document.pageSettings().publishExt = QString::fromLatin1(c.publishExt);
        EXPECT_FALSE(exporter().hasConflict());
        EXPECT_EQ(exporter().exportFiles(), QStringList());
        EXPECT_EQ(FileTree::read(target.path()), c.after);
        EXPECT_TRUE(exporter().hasConflict());
    }
}

// Replace swaps in the page file and the media folder, nothing else: the
// earlier media folder goes whole, also when the page has no media now. A
// page without a plain name changes nothing at all, least of all the
// folder.
TEST_F(PageFolderExportTest, ReplaceRemovesOnlyThePagesOwnFiles)
{
    FileTree::write(target.path(), {{"page.html", "old"}, {"page/old.png", "old"}, {"keep.txt", "keep"}});
    FileTree::write(target.path(), scriptFiles("mine "));
    EXPECT_TRUE(exporter().hasConflict());
    EXPECT_EQ(exporter().exportFiles(), QStringList());
    Files replaced = scriptFiles("mine ");
    replaced.insert(Files{{"keep.txt", "keep"}, {"page.html", "<html>page</html>"}, {"page", "<folder>"},
                          {"page/clip.mp4", "video"}, {"page/image1.PNG", "png"}, {"page/image1o.JPG", "jpg"}});
    EXPECT_EQ(FileTree::read(target.path()), replaced);

    QDir(work.filePath("page")).removeRecursively();
    EXPECT_EQ(exporter().exportFiles(), QStringList());
    replaced.removeIf([](const auto &entry) { return entry.key().startsWith("page/") || entry.key() == "page"; });
    EXPECT_EQ(FileTree::read(target.path()), replaced);

    const Files before = FileTree::read(target.path());
    for (const char *name : {"", "..", "a/b"}) {
        SCOPED_TRACE(name);
        document.location().pageName = QString::fromLatin1(name);
        EXPECT_EQ(exporter().exportFiles().size(), 1);
        EXPECT_EQ(FileTree::read(target.path()), before);
    }
}

// Whatever cannot be written is named, and then nothing in the folder
// changes, the earlier export staying whole: a script missing from the
// templates, a target that is no folder.
TEST_F(PageFolderExportTest, CollectsEveryFailure)
{
    FileTree::write(target.path(), {{"page.html", "earlier"}, {"page/image1.PNG", "earlier png"}});
    const Files earlier = FileTree::read(target.path());
    QFile::remove(QDir(scripts.path()).filePath(PageFolderExport::ScriptFiles.first()));
    const QStringList failures = exporter().exportFiles();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures.first().contains(PageFolderExport::ScriptFiles.first()));
    EXPECT_EQ(failures.last(), QString("Nothing in “%1” was changed.").arg(target.path()));
    EXPECT_EQ(FileTree::read(target.path()), earlier);

    FileTree::write(work.path(), {{"blocked", "a file"}});
    const PageFolderExport blocked(document, work.filePath("blocked"), scripts.path());
    EXPECT_EQ(blocked.exportFiles().size(), 1) << "no folder to make the files in";
    EXPECT_EQ(FileTree::read(work.path()).value("blocked"), "a file");
}

// A form page's exported copy, and only it, carries the mailer's password.
TEST_F(PageFolderExportTest, FormPagesGoOutWithTheirMailPassword)
{
    MemorySecretStore secrets;
    ScopedSeam<SecretStore> secretSeam(&secrets);
    FormSettings &form = document.formSettings();
    form.formEmailServer = QStringLiteral("smtp.example.org");
    form.formEmailUsername = QStringLiteral("mailer");
    ASSERT_TRUE(secrets.writeSecret(FormSettings::secretService, form.secretAccount(), QStringLiteral("s3cret")));
    const QByteArray page = FormMailPassword::placeholderLine.toUtf8() + "\n<html>form</html>";
    FileTree::write(work.path(), {{"page.php", page}});
    document.location().pageFileExtension = QStringLiteral("php");

    EXPECT_EQ(exporter().exportFiles(), QStringList());
    EXPECT_EQ(FileTree::read(target.path()).value("page.php"),
              "<?php defined('FORM_MAIL_PASSWORD') || define('FORM_MAIL_PASSWORD', \"s3cret\"); ?>\n<html>form</html>");
    EXPECT_EQ(FileTree::read(work.path()).value("page.php"), page);
}

} // namespace
