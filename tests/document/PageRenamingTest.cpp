#include "document/CodeGenerationServices.h"
#include "document/PageOrderFile.h"
#include "document/PageRenaming.h"
#include "document/SKTDocument.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTLine.h"
#include "platform/PackageArchive.h"

#include "support/EditionLaunch.h"
#include "support/FileTree.h"
#include "support/ScriptedDialogService.h"
#include "support/WorkFolderFakes.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Files = QMap<QString, QByteArray>;
using Outcome = PageRenaming::Outcome;

class DesignTextGenerator : public CodeGenerationServices {
public:
    GeneratedPage generate(const SKTDocument &document, const GenerationOptions &) override
    {
        GeneratedPage page;
        page.pageText = QStringLiteral("<html>%1</html>\n").arg(document.location().pageName);
        return page;
    }
};

// The web-site designer's page opened from the site folder's
// <name>.vorezevu, unpacked in its work folder with a picture, beside
// another page "other.vorezevu".
class PageRenamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        launchEditionInWorkFolder(QStringLiteral("HTML Quib Pro"), working.path());
        gTempSaveFolderPath = working.filePath(DataCentre::kReceivedPagesFolderName + "/tempSave000000");
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    void openPage(const QString &name)
    {
        FileTree::write(work.path(), {{name + ".html", "<html>old</html>\n"},
                                      {name + ".png", "thumbnail"},
                                      {name + "@2x.png", "thumbnail 2x"},
                                      {name + "/image1.png", "picture"}});
        ASSERT_TRUE(PackageArchive::zipDocument(QDir(work.path()).filePath(name), package(name)));
        FileTree::write(work.path(), {{"other.html", "<html>other</html>\n"}, {"other/image1.png", "other's"}});
        ASSERT_TRUE(PackageArchive::zipDocument(QDir(work.path()).filePath("other"), package("other")));
        document.setFileURL(package(name));
        PageLocation &location = document.location();
        location.pageName = name;
        location.tempSavePathLocal = work.path();
        location.pagePath = QDir(work.path()).filePath(name + ".html");
        location.pageFileExtension = QStringLiteral("html");
        location.pageFileType = gDocumentExtension;
    }

    QString package(const QString &name) const { return site.filePath(name + "." + gDocumentExtension); }
    Files contents(const QString &packagePath) const
    {
        QTemporaryDir unpacked;
        EXPECT_TRUE(PackageArchive::unzipDocument(packagePath, unpacked.filePath("page")));
        return FileTree::read(unpacked.filePath("page"));
    }
    QStringList sitePackages() const { return QDir(site.path()).entryList(QDir::Files, QDir::Name); }

    TestWorkingFolder working;
    QTemporaryDir work;
    QTemporaryDir site;
    DesignTextGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    SKTDocument document;
};

// The new package is written whole under the cleaned name, with the page's
// pictures, before the old one goes; the document follows it.
TEST_F(PageRenamingTest, TheRenamedPageMovesToItsNewPackage)
{
    openPage("index");

    EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QStringLiteral("About Us")), Outcome::Renamed);

    const QString name = DataCentre::generateNewFileName(QStringLiteral("About Us"));
    EXPECT_EQ(document.location().pageName, name);
    EXPECT_EQ(document.fileURL(), package(name));
    EXPECT_EQ(sitePackages(), (QStringList{name + ".vorezevu", "other.vorezevu"}));
    const Files saved = contents(package(name));
    EXPECT_EQ(saved.value(name + ".html"), "<html>" + name.toLatin1() + "</html>\n");
    EXPECT_EQ(saved.value("image1.png"), "picture");
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Names the page cannot take leave its name and every package as they were;
// only a name that is another file's says so.
TEST_F(PageRenamingTest, RefusedNamesChangeNothing)
{
    struct Case {
        const char *page;
        const char *newName;
        Outcome expected;
        bool conflictShown;
    };
    const Case cases[] = {
        {"index", "other", Outcome::Conflict, true},
        // Letter case alone makes another file on this volume.
        {"Other", "other", Outcome::Conflict, true},
        {"index", "index", Outcome::Unchanged, false},
        {"index", "", Outcome::Refused, false},
        {"index", "  ", Outcome::Refused, false},
        {"index", "/..", Outcome::Refused, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + " -> " + c.newName);
        QDir(site.path()).removeRecursively();
        QDir().mkpath(site.path());
        dialogs.alerts.clear();
        openPage(c.page);
        const QStringList before = sitePackages();
        const QByteArray other = bytesOf(package("other"));

        EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QString::fromUtf8(c.newName)), c.expected);

        EXPECT_EQ(document.location().pageName, c.page);
        EXPECT_EQ(document.fileURL(), package(c.page));
        EXPECT_EQ(sitePackages(), before);
        EXPECT_EQ(bytesOf(package("other")), other);
        ASSERT_EQ(dialogs.alerts.size(), c.conflictShown ? 1 : 0);
        if (c.conflictShown) {
            EXPECT_EQ(dialogs.alerts.first().message, "File Conflict");
            EXPECT_EQ(dialogs.alerts.first().informativeText,
                      "Sorry a file with the new file name already exists at this location.  File name has not "
                      "been changed.");
        }
    }
}

// A change of letter case alone renames the page when no other file has the
// name; where the new name reaches the page's own package (a volume that
// ignores case, here a second link), that package is written, never removed.
TEST_F(PageRenamingTest, LetterCaseAloneRenamesThePage)
{
    openPage("index");
    EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QStringLiteral("Index")), Outcome::Renamed);
    EXPECT_EQ(sitePackages(), (QStringList{"Index.vorezevu", "other.vorezevu"}));
    EXPECT_EQ(contents(package("Index")).value("Index.html"), "<html>Index</html>\n");

    ASSERT_EQ(::link(QFile::encodeName(package("Index")).constData(), QFile::encodeName(package("INDEX")).constData()),
              0);
    EXPECT_TRUE(PageRenaming::isSameFile(package("Index"), package("INDEX")));
    EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QStringLiteral("INDEX")), Outcome::Renamed);
    EXPECT_EQ(contents(package("INDEX")).value("INDEX.html"), "<html>INDEX</html>\n");
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The base template's elements carry its name as their template name: they
// take the new one.
TEST_F(PageRenamingTest, RenamingTheBaseTemplateRetargetsItsElements)
{
    openPage("basetemplate");
    auto line = std::make_shared<SKTLine>();
    line->setTemplateName(QStringLiteral("basetemplate"));
    document.insertGraphic(line, 0);

    EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QStringLiteral("shared")), Outcome::Renamed);
    EXPECT_EQ(line->templateName().value_or(QString()), "shared");
}

// A site that keeps its page order keeps the renamed page in its place; a
// site without the order file gets none.
TEST_F(PageRenamingTest, TheRenamedPageKeepsItsPlaceInThePageOrder)
{
    openPage("index");
    ASSERT_TRUE(PageRenaming(document, dialogs).renameFileName(QStringLiteral("first")) == Outcome::Renamed);
    EXPECT_FALSE(PageOrderFile::read(site.path()));

    ASSERT_TRUE(PageOrderFile::write(site.path(), {"other.vorezevu", "first.vorezevu", "gone.vorezevu"}));
    EXPECT_EQ(PageRenaming(document, dialogs).renameFileName(QStringLiteral("second")), Outcome::Renamed);
    EXPECT_EQ(bytesOf(QDir(site.path()).filePath("order.index")),
              "other.vorezevu,0\nsecond.vorezevu,1\ngone.vorezevu,2\n");
}

} // namespace
