#include "SiteAppTest.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/PagePreferences.h"
#include "editor/PageSettingsWindowController.h"
#include "editor/QuibNSButton.h"
#include "editor/ResponsivePageSettingsWindowController.h"
#include "editor/SKTWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "platform/UserDefaults.h"

#include "support/ArchiveEntry.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

// A site of the web-site designer opened as the user opens it, its page
// settings sheet reached from the Settings menu.
class PageSettingsCommandTest : public SiteAppTest {
protected:
    void TearDown() override
    {
        for (const QString &key : {QStringLiteral("backgroundQualityPercentage"), DataCentre::kRetinaFlagKey,
                                   DataCentre::kSetRetinaFlagKey})
            UserDefaults::standard().removeObjectForKey(key);
        SiteAppTest::TearDown();
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};

    QString makeSite(const QStringList &pages)
    {
        QList<Page> made;
        for (const QString &page : pages)
            made.append({page + ".vorezevu", page.toUpper(), {}});
        return SiteAppTest::makeSite(made);
    }

    PageSettingsWindowController *openSheet(SKTWindowController *window)
    {
        EXPECT_TRUE(choose(window, {"Settings", "Page Settings..."}));
        PageSettingsWindowController *sheet = window->pagePreferences()->sheet();
        EXPECT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        return sheet;
    }

    // The site opened again, switched to the page and File > Save chosen.
    bool openedAndSavedAgain(const QString &site, const QString &page)
    {
        SKTWindowController *window = openSite(site, 2);
        if (window->switchToPage(window->grabQuibButtonWithPageName(page)) != SKTWindowController::PageSwitch::Switched)
            return false;
        // Counted changes make Save write the page whatever it compares to.
        window->document()->savingState().documentChangedCounter = 1;
        return choose(window, {"File", "Save"});
    }

    // The package's text files by name.
    static QMap<QString, QByteArray> textFilesIn(const QString &package)
    {
        QMap<QString, QByteArray> files;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            if (entry.name.endsWith(QLatin1String(".html")) || entry.name.endsWith(QLatin1String(".css")))
                files.insert(entry.name, entry.data);
        return files;
    }

    QString pngFile(QSize size)
    {
        const QString path = folders.filePath("background.png");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(SiteFixture::pngOfSize(size)) > 0);
        return path;
    }
};

// Page Settings renames the page, retitles it and gives it a background;
// the page list follows at once, and all of it is there when the site is
// opened again.
TEST_F(PageSettingsCommandTest, RenameTitleAndBackgroundSurviveReopening)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({"alpha", "beta"});
    SKTWindowController *window = openSite(site, 2);
    ASSERT_EQ(QFileInfo(window->document()->fileURL()).fileName(), "alpha.vorezevu");

    PageSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "alpha");
    EXPECT_FALSE(sheet->pageFileNameTextField()->isReadOnly());
    dialogs.openAnswers = {QStringList{pngFile(QSize(40, 30))}};
    sheet->applyImageButton()->click();
    ASSERT_TRUE(TestWait::until([sheet] { return sheet->isVisible(); }));
    sheet->pageTitleTextField()->setText("Our Story");
    sheet->pageFileNameTextField()->setText("story");
    sheet->saveButton()->click();

    const QString renamed = QDir(site).filePath("story.vorezevu");
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath("alpha.vorezevu")));
    EXPECT_TRUE(TestWait::until([window] {
        QuibNSButton *button = window->grabQuibButtonWithPageName("story.vorezevu");
        return button && button->page().pageTitle == "Our Story";
    }));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    closeSite(window);

    window = openSite(site, 2);
    QuibNSButton *story = window->grabQuibButtonWithPageName("story.vorezevu");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->page().pageTitle, "Our Story");
    ASSERT_EQ(window->switchToPage(story), SKTWindowController::PageSwitch::Switched);
    const PageSettings &settings = window->document()->pageSettings();
    EXPECT_EQ(settings.pageOfficialName, "Our Story");
    EXPECT_EQ(settings.backgroundImageFlag, 2);
    EXPECT_EQ(settings.backgroundImage.size(), QSize(40, 30));
}

// Renaming onto another page is refused with "File Conflict": both pages
// stay, while the sheet's other values are still stored.
TEST_F(PageSettingsCommandTest, RenamingOntoAnotherPageIsRefused)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({"alpha", "beta"});
    SKTWindowController *window = openSite(site, 2);
    const QByteArray beta = [&] {
        QFile file(QDir(site).filePath("beta.vorezevu"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    PageSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->pageTitleTextField()->setText("Still Alpha");
    sheet->pageFileNameTextField()->setText("beta");
    sheet->saveButton()->click();

    ASSERT_EQ(dialogs.alerts.size(), 1) << alertTexts().toStdString();
    EXPECT_EQ(dialogs.alerts.first().message, "File Conflict");
    QFile file(QDir(site).filePath("beta.vorezevu"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), beta);
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), "alpha.vorezevu");
    EXPECT_EQ(window->document()->pageSettings().pageOfficialName, "Still Alpha");
    EXPECT_EQ(window->grabQuibButtonWithPageName("alpha.vorezevu")->page().pageTitle, "Still Alpha");
}

// A page renamed through Page Settings is written, opened again through
// its site and saved again as the same page file: its elements are named
// after the page's new name, as reading the renamed page names them.
TEST_F(PageSettingsCommandTest, ARenamedPageIsSavedAgainAsTheRenameWroteIt)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({"alpha", "beta"});
    SKTWindowController *window = openSite(site, 2);
    const auto pageFile = [](const QString &package) {
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            if (!entry.name.contains(QLatin1Char('/')) && entry.name.endsWith(QLatin1String(".html")))
                return entry.data;
        return QByteArray();
    };
    // Generation names these, their slides, pictures and cells after the page.
    for (const QStringList &command : {QStringList{"Add New", "Slideshow"}, QStringList{"Add New", "Gallery"},
                                       QStringList{"Add New", "Table", "Table"}})
        ASSERT_TRUE(choose(window, command)) << command.join('/').toStdString();

    PageSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->pageFileNameTextField()->setText("story");
    sheet->saveButton()->click();
    const QString renamed = QDir(site).filePath("story.vorezevu");
    const QByteArray written = pageFile(renamed);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_FALSE(written.contains("templateName:alpha")) << written.toStdString();
    closeSite(window);

    ASSERT_TRUE(openedAndSavedAgain(site, "story.vorezevu"));
    EXPECT_EQ(pageFile(renamed).toStdString(), written.toStdString());
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

// The same in the responsive web-site designer: a page with a button and a
// carousel, renamed, opened again through its site and saved again, is
// written as the rename wrote it.
TEST_F(PageSettingsCommandTest, ARenamedResponsivePageIsSavedAgainAsTheRenameWroteIt)
{
    launch("Tarnel");
    const QString site = SiteAppTest::makeSite({{"alpha.zvp", "ALPHA", {}}, {"beta.zvp", "BETA", {}}});
    SKTWindowController *window = openSite(site, 2);
    ASSERT_TRUE(dropTile(window, "Button", {300, 200}));
    ASSERT_TRUE(dropTile(window, "Carousel", {300, 500}));
    ASSERT_TRUE(choose(window, {"File", "Save"}));

    ASSERT_TRUE(choose(window, {"Settings", "Page Settings..."}));
    ResponsivePageSettingsWindowController *settings = window->pagePreferences()->responsiveWindow();
    ASSERT_TRUE(settings && TestWait::until([settings] { return settings->isVisible(); }));
    settings->pageFileNameTextField()->setText("story");
    settings->saveButton()->click();
    const QString renamed = QDir(site).filePath("story.zvp");
    const QMap<QString, QByteArray> written = textFilesIn(renamed);
    ASSERT_TRUE(written.contains("story.html")) << written.keys().join(' ').toStdString();
    for (auto file = written.cbegin(); file != written.cend(); ++file)
        EXPECT_FALSE(file.value().contains("templateName:alpha")) << file.key().toStdString();
    closeSite(window);

    ASSERT_TRUE(openedAndSavedAgain(site, "story.zvp"));
    const QMap<QString, QByteArray> again = textFilesIn(renamed);
    EXPECT_EQ(again.keys(), written.keys());
    for (auto file = written.cbegin(); file != written.cend(); ++file)
        EXPECT_EQ(again.value(file.key()).toStdString(), file.value().toStdString()) << file.key().toStdString();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

// The image options: a stored quality no segment stands for opens on the
// first and is saved as 1.0; "Keep default" keeps the stored publish
// extension; retina off reaches the page's pictures.
TEST_F(PageSettingsCommandTest, ImageOptionsAndPublishExtension)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({"alpha"});
    SKTWindowController *window = openSite(site, 1);
    UserDefaults::standard().setObject("backgroundQualityPercentage", 0.6);
    auto picture = std::make_shared<SKTImage>();
    picture->setRetinaFlag(true);
    window->document()->insertGraphic(picture, 0);

    PageSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->backgroundQualityControl()->selectedSegment(), 0);
    EXPECT_EQ(sheet->publishExtTextField()->text(), "html");
    sheet->publishExtTextField()->setText("htm");
    sheet->retinaCheckbox()->setChecked(false);
    dialogs.alertAnswers = {0};
    sheet->saveButton()->click();

    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "File Extension Update");
    EXPECT_EQ(dialogs.alerts.first().buttons, (QStringList{"Keep default", "Change it"}));
    EXPECT_EQ(window->document()->pageSettings().publishExt, "html");
    EXPECT_EQ(UserDefaults::standard().objectForKey("backgroundQualityPercentage").toDouble(), 1.0);
    EXPECT_EQ(UserDefaults::standard().integerForKey(DataCentre::kRetinaFlagKey), 0);
    EXPECT_FALSE(picture->retinaFlag());

    // An extension that could never be published is refused before asking.
    sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->publishExtTextField()->setText("p/hp");
    sheet->saveButton()->click();
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts.last().message, "Invalid File Extension");
    EXPECT_EQ(window->document()->pageSettings().publishExt, "html");
}

// The sheet's help buttons tell how the file name and the image size work,
// and leave the sheet open.
TEST_F(PageSettingsCommandTest, HelpButtonsExplainFileNameAndImageSize)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = openSite(makeSite({"alpha"}), 1);
    PageSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->fileNameHelpButton()->click();
    sheet->imageMaxSizeHelpButton()->click();
    ASSERT_EQ(dialogs.alerts.size(), 2) << alertTexts().toStdString();
    EXPECT_EQ(dialogs.alerts.at(0).message, "How to modify the file name");
    EXPECT_TRUE(dialogs.alerts.at(0).informativeText.contains("alpha.html"));
    EXPECT_EQ(dialogs.alerts.at(1).message, "Image Generation Settings");
    EXPECT_TRUE(sheet->isVisible());
}

} // namespace
