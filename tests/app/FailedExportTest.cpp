#include "SiteAppTest.h"
#include "TextBoxTyping.h"

#include "codegen/PageGenerator.h"
#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "model/text/TextStorage.h"

#include "support/FileTree.h"
#include "support/OpenedAddresses.h"

#include <QDesktopServices>
#include <QPushButton>

namespace {

using Files = QMap<QString, QByteArray>;

// The entries that are not the same in both, by name.
QStringList changed(const Files &before, const Files &after)
{
    QStringList names;
    for (const QString &name : before.keys() + after.keys())
        if (before.value(name) != after.value(name) || before.contains(name) != after.contains(name))
            names << name;
    names.removeDuplicates();
    return names;
}

// A page of the web-site designer under "Win-1251" with a picture, exported
// with Export This Page and Export All Pages as the user does; then a word
// code page 1251 cannot hold is typed into it and it is exported into the
// same folders again, the user answering "Replace".
class FailedExportTest : public SiteAppTest {
protected:
    void SetUp() override
    {
        SiteAppTest::SetUp();
        useBundledFrameworks();
        QDesktopServices::setUrlHandler("file", &opened, "openUrl");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        SiteAppTest::TearDown();
    }

    // The command run into the folder, answering its alerts from the list;
    // the alerts' messages.
    QStringList exportInto(SKTWindowController *window, const char *command, const QString &folder,
                           QList<std::optional<int>> answers)
    {
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{folder}};
        dialogs.alertAnswers = answers;
        const qsizetype asked = answers.size();
        EXPECT_TRUE(choose(window, {"Export", "Export Source Files", command}));
        EXPECT_TRUE(TestWait::until([this, asked] { return dialogs.alerts.size() >= asked; }));
        QStringList messages;
        for (const AlertRequest &alert : dialogs.alerts)
            messages << alert.message;
        return messages;
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    OpenedAddresses opened;
};

} // namespace

// Every new file is made before anything in the folder is removed or
// replaced: the export that cannot encode the page leaves the earlier export
// there byte for byte, page file, pictures and script files alike, and says
// why.
TEST_F(FailedExportTest, AFailedExportLeavesTheEarlierExportAsItWas)
{
    launch("HTML Quib Pro");
    SiteFixture fixture(folders.filePath("fixture"));
    fixture.addPage("alpha.vorezevu", SiteFixture::pageText("ALPHA", 0, QStringLiteral("Привет")));
    const QString site = folders.filePath("My Site");
    ASSERT_TRUE(QDir().rename(fixture.sitePath(), site));
    SKTWindowController *window = openSite(site, 1);
    ASSERT_TRUE(window);

    const QString picture = FileTree::writeFile(folders.path(), "photo.png", SiteFixture::pngOfSize(QSize(120, 80)));
    dialogs.openAnswers = {QStringList{picture}};
    ASSERT_TRUE(delegate->router().sendAction("addNewImage"));
    ASSERT_TRUE(choose(window, {"Settings", "Page Settings..."}));
    PageSettingsWindowController *sheet = window->pagePreferences()->sheet();
    ASSERT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
    sheet->encodingControl()->setSelectedSegment(2); // Win-1251
    sheet->saveButton()->click();

    const struct {
        const char *command;
        const char *folder;
        // What the earlier export wrote there, at least.
        QStringList written;
    } commands[] = {
        {"Export This Page", "this", {"alpha.html", "alpha/image0@2x.PNG", "popup-image-scaling.js"}},
        {"Export All Pages", "all", {"My Site_SourceFiles/alpha.html", "My Site_SourceFiles/alpha/image0@2x.PNG"}},
    };
    QList<Files> earlier;
    for (const auto &command : commands) {
        SCOPED_TRACE(command.command);
        const QString folder = folders.filePath(command.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        FileTree::write(folder, {{"mine.txt", "the user's own"}});
        ASSERT_EQ(exportInto(window, command.command, folder, {1}), QStringList{"Export Complete"}) << alertTexts().toStdString();
        earlier << FileTree::read(folder);
        for (const QString &name : command.written)
            EXPECT_TRUE(earlier.last().contains(name)) << name.toStdString();
    }

    const QList<SKTText *> texts = window->document()->textAreas();
    ASSERT_EQ(texts.size(), 1);
    ASSERT_TRUE(typeAtTheEndOf(window, texts.first(), QStringLiteral(" café")));
    ASSERT_TRUE(texts.first()->contents().string().endsWith(QStringLiteral("Привет café")));
    for (qsizetype i = 0; i < std::size(commands); ++i) {
        SCOPED_TRACE(commands[i].command);
        const QString folder = folders.filePath(commands[i].folder);
        EXPECT_EQ(exportInto(window, commands[i].command, folder, {0, 1}),
                  (QStringList{"File Name Conflict", "The Export Is Incomplete"}));
        const QString &reason = dialogs.alerts.last().informativeText;
        EXPECT_TRUE(reason.contains("alpha.html")) << reason.toStdString();
        EXPECT_TRUE(reason.contains(folder)) << "the folder is named as left as it was: " << reason.toStdString();
        EXPECT_EQ(changed(earlier[i], FileTree::read(folder)), QStringList());
    }
}
