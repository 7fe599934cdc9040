/*
 * Runs the gallery editions from the welcome window to the finished HTML pages, with a scripted
 * dialog service answering the panels and alerts. A typical test fills the input folder, creates a
 * site, queues the answers, clicks the folder button and waits for a number of recorded alerts
 * before it reads the output. Answers and hooks must be set before the click, since the run may
 * ask for them at once. The cases cover paging and order, closing the settings midway, unwritable
 * pages, repeated copies and empty input, as well as the file catalogue, the photo timeline and
 * the sample viewer.
 */
#include "LaunchedAppTest.h"

#include "app/DocumentController.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editor/controls/SegmentedControl.h"
#include "features/FileCatalogSettingsWindowController.h"
#include "features/GalleryMaker.h"
#include "features/PhotoCatalogSettingsWindowController.h"
#include "platform/DialogService.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class GalleryEditionsTest : public LaunchedAppTest {
protected:
    // Closes the application while the scripted dialogs and their seam still exist, as the
    // fixture's members are destroyed only after this has run.
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    // The welcome window's New with the site folder chosen in the save panel.
    void newSite(const QString &edition, const QString &siteFolder)
    {
        launch(edition);
        // The click below may delete the welcome window. The guarded pointer then turns null, and
        // the last check takes either a deleted or a hidden window.
        QPointer<WelcomeWindowController> welcome = delegate->welcomeWindowController();
        ASSERT_TRUE(TestWait::exposed(welcome));
        dialogs.saveAnswers = {siteFolder};
        QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);
        EXPECT_TRUE(!welcome || !welcome->isVisible()) << "the welcome window goes";
    }

    // Finds the button by its visible text. If no button matches, nothing is clicked and the
    // caller's wait for alerts runs out.
    static void clickSelectFolder(QWidget *window)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Select Folder..."))
                QTest::mouseClick(button, Qt::LeftButton);
    }

    // Waits for the job's last alert.
    bool waitForAlerts(int count) const
    {
        // Counts the alerts recorded since the list was last cleared, so a test that runs twice
        // has to clear it in between. Gives false after a minute.
        return TestWait::until([&] { return dialogs.alerts.size() >= count; }, 60'000);
    }

    // A file that cannot be opened reads as empty text, so the checks for its content fail instead
    // of crashing.
    static QString pageText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Must stay above the seam, which takes its address: members are built in this order and
    // destroyed in reverse.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam{&dialogs};
    QTemporaryDir input;
    QTemporaryDir sites;
};

// Photos named so that their names sort against their dates.
void writePhotos(const QString &folder, int count)
{
    // With a count of 25, the first pass writes 025.png dated January 1 and the last writes
    // 001.png dated January 25. Sorting by name would therefore give the reverse of sorting by
    // date.
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1.png").arg(count - i, 3, 10, QLatin1Char('0')));
        QImage(4, 3, QImage::Format_RGB32).save(path);
        // The time is set after the picture is saved, because writing the file would replace it
        // with the current time. Qt needs the file open to set it.
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addDays(i), QFileDevice::FileModificationTime);
    }
}

TEST_F(GalleryEditionsTest, ANewPhotoGridSiteBecomesLinkedPagesOldestFirst)
{
    writePhotos(input.path(), 25);
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Holiday Grid"));
    newSite(QStringLiteral("Fennet"), site);
    PhotoCatalogSettingsWindowController *settings = delegate->galleryMaker().photoCatalogSettingsWindowController();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(TestWait::exposed(settings));
    EXPECT_EQ(settings->openWebsiteFolderPathLabel()->text(), site);
    EXPECT_TRUE(QDir(site).exists());
    EXPECT_TRUE(settings->filePathCheckbox()->isHidden());

    settings->photoCatalogTitleTextField()->setText(QStringLiteral("Holiday"));
    // Segment 1 stands for 20 photos a page, so the 25 photos make one full page and one of 5.
    settings->photosPerPageSegmentedControl()->setSelectedSegment(1);
    dialogs.openAnswers = {QStringList{input.path()}};
    dialogs.alertAnswers = {0, 1}; // Next, Dismiss
    clickSelectFolder(settings);
    ASSERT_TRUE(waitForAlerts(2));

    EXPECT_EQ(dialogs.alerts[0].message, QStringLiteral("Summary"));
    // The first photo is dated January 1 and the 25th is 24 days later, on January 25.
    EXPECT_EQ(dialogs.alerts[0].informativeText,
              QStringLiteral("Total count: 25\nEarliest date: Jan 01 2025 08:00:00\nLatest date: Jan 25 2025 08:00:00"));
    const QString first = QDir(site).filePath(QStringLiteral("photo1.html"));
    EXPECT_EQ(dialogs.alerts[1].message, QStringLiteral("Done!"));
    EXPECT_EQ(dialogs.alerts[1].informativeText, QStringLiteral("Saved at selected path:\n ") + first);
    const QString page1 = pageText(first);
    const QString page2 = pageText(QDir(site).filePath(QStringLiteral("photo2.html")));
    // The two counts add up to 25, so no photo is dropped or repeated where the pages split.
    EXPECT_EQ(page1.count(QLatin1String("<li class=\"col-")), 20);
    EXPECT_EQ(page2.count(QLatin1String("<li class=\"col-")), 5);
    EXPECT_TRUE(page1.contains(QLatin1String("<title>Holiday</title>")));
    // The oldest photo (written last, named 001) comes first.
    EXPECT_LT(page1.indexOf(QLatin1String("025.png")), page1.indexOf(QLatin1String("024.png")));
    // 001.png has the latest date, so it belongs among the five on the second page.
    EXPECT_TRUE(page2.contains(QLatin1String("001.png")));
}

// The progress window is not modal: the settings window can be closed while
// the files are copied, and the run goes on with the settings it started with.
TEST_F(GalleryEditionsTest, ClosingTheSettingsDuringTheCopyFinishesTheRun)
{
    writePhotos(input.path(), 3);
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Copied"));
    newSite(QStringLiteral("Fennet"), site);
    // Turns null once the window is deleted, which the test checks after the run.
    QPointer<PhotoCatalogSettingsWindowController> settings =
        delegate->galleryMaker().photoCatalogSettingsWindowController();
    ASSERT_TRUE(settings);
    settings->photoCatalogTitleTextField()->setText(QStringLiteral("Kept"));
    // Segment 1 makes the run copy the pictures into the site, so the page links to
    // photo/photo0.png instead of the input folder.
    settings->duplicateOptionSegmentedControl()->setSelectedSegment(1);
    dialogs.openAnswers = {QStringList{input.path()}};
    dialogs.alertAnswers = {0, 1}; // Next, Dismiss
    // Called while an alert is up. Closing at the summary puts the close after the folder was read
    // and before the run's result. The pointer is tested because the window may already be gone.
    dialogs.whileAlerting = [&](const AlertRequest &alert) {
        if (alert.message == QLatin1String("Summary") && settings)
            settings->close();
    };
    clickSelectFolder(settings);
    ASSERT_TRUE(waitForAlerts(2));
    EXPECT_FALSE(settings) << "the window went while the copy ran";
    EXPECT_EQ(dialogs.alerts[1].message, QStringLiteral("Done!"));
    const QString page = pageText(QDir(site).filePath(QStringLiteral("photo1.html")));
    // The title was typed into the window that has since closed, so the run must have kept it for
    // itself.
    EXPECT_TRUE(page.contains(QLatin1String("<title>Kept</title>")));
    EXPECT_TRUE(page.contains(QLatin1String("src=\"photo/photo0.png\"")));
}

// A page that cannot be written (its folder removed while the summary was
// up, or something in the way of its name) stops the run with an alert that
// names it, not with "Done!".
TEST_F(GalleryEditionsTest, AnUnwrittenPageStopsTheRunAndIsNamed)
{
    writePhotos(input.path(), 2);
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Gone"));
    newSite(QStringLiteral("Fennet"), site);
    PhotoCatalogSettingsWindowController *settings = delegate->galleryMaker().photoCatalogSettingsWindowController();
    ASSERT_TRUE(settings);
    const QString page = QDir(site).filePath(QStringLiteral("photo1.html"));
    // The order matters little to the second case: making a folder at the page's path also makes
    // the site folder again, which the first case removed.
    const struct {
        const char *what;
        std::function<void()> spoil;
    } cases[] = {
        {"removed folder", [&] { QDir(site).removeRecursively(); }},
        {"a folder in the page's place", [&] { QDir().mkpath(page); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the first case's two alerts would satisfy the wait below at once.
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{input.path()}};
        dialogs.alertAnswers = {0, 0}; // Next, OK
        // Spoils the site at the summary, when the photos have been found but the page is still to
        // be written. Each pass replaces the hook, which refers to that pass's case.
        dialogs.whileAlerting = [&](const AlertRequest &alert) {
            if (alert.message == QLatin1String("Summary"))
                c.spoil();
        };
        clickSelectFolder(settings);
        ASSERT_TRUE(waitForAlerts(2));
        EXPECT_EQ(dialogs.alerts[1].message, QStringLiteral("The gallery could not be saved"));
        EXPECT_TRUE(dialogs.alerts[1].informativeText.startsWith(page + QStringLiteral(" could not be written")))
            << qPrintable(dialogs.alerts[1].informativeText);
        // Exactly two alerts: the failure ends the run and no "Done!" follows it.
        EXPECT_EQ(dialogs.alerts.size(), 2);
    }
}

// A second run with copies writes this run's pictures under the same names.
TEST_F(GalleryEditionsTest, ASecondCopyRunReplacesTheCopies)
{
    const QString photo = QDir(input.path()).filePath(QStringLiteral("one.png"));
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Again"));
    newSite(QStringLiteral("Fennet"), site);
    PhotoCatalogSettingsWindowController *settings = delegate->galleryMaker().photoCatalogSettingsWindowController();
    ASSERT_TRUE(settings);
    settings->duplicateOptionSegmentedControl()->setSelectedSegment(1);
    // Both passes save over the same input file and differ only in colour, so the copy's colour
    // tells which run wrote it.
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(photo));
        dialogs.alerts.clear();
        dialogs.openAnswers = {QStringList{input.path()}};
        dialogs.alertAnswers = {0, 1}; // Next, Dismiss
        clickSelectFolder(settings);
        ASSERT_TRUE(waitForAlerts(2));
        EXPECT_EQ(dialogs.alerts[1].message, QStringLiteral("Done!"));
        // PNG keeps colours exactly, so one pixel is enough. A copy left over from the first run
        // would still be red in the second pass.
        EXPECT_EQ(QImage(QDir(site).filePath(QStringLiteral("photo/photo0.png"))).pixelColor(0, 0), colour);
    }
}

TEST_F(GalleryEditionsTest, AFolderWithoutPhotosEndsAtTheSummary)
{
    // The temporary file object creates an empty file and closes it at the end of the statement.
    QFile(QDir(input.path()).filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Empty"));
    newSite(QStringLiteral("Fennet"), site);
    dialogs.openAnswers = {QStringList{input.path()}};
    clickSelectFolder(delegate->galleryMaker().photoCatalogSettingsWindowController());
    ASSERT_TRUE(waitForAlerts(1));
    EXPECT_EQ(dialogs.alerts[0].informativeText, QStringLiteral("Did not find any supported files in this folder"));
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList{QStringLiteral("Cancel")});
    // The site folder itself exists from the start, but a run without photos writes nothing into
    // it.
    EXPECT_TRUE(QDir(site).isEmpty());

    delegate->galleryMaker().photoCatalogSettingsWindowController()->close();
    // The controller is asked for again on each poll, since it may be null until the window
    // returns.
    EXPECT_TRUE(TestWait::until([&] {
        return delegate->welcomeWindowController() && delegate->welcomeWindowController()->isVisible();
    })) << "the welcome window comes back";
}

TEST_F(GalleryEditionsTest, ANewCatalogueSiteListsTheFoldersAboveTheChosenSize)
{
    const QDir root(input.path());
    // One folder holds 3000 bytes and the other 100, so an order by size can be told from the
    // page.
    for (const auto &[name, bytes] : {std::pair{"large", 3000}, std::pair{"small", 100}}) {
        root.mkdir(QLatin1String(name));
        QFile file(root.filePath(QLatin1String(name) + QStringLiteral("/data.bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    const QString site = QDir(sites.path()).filePath(QStringLiteral("Sizes"));
    newSite(QStringLiteral("Brevisk"), site);
    FileCatalogSettingsWindowController *settings = delegate->galleryMaker().fileCatalogSettingsWindowController();
    ASSERT_TRUE(settings);
    // This edition opens the file catalogue's settings and not the photo ones.
    EXPECT_FALSE(delegate->galleryMaker().photoCatalogSettingsWindowController());
    settings->skipSegmentedControl()->setSelectedSegment(4); // none skipped
    dialogs.openAnswers = {QStringList{input.path()}};
    dialogs.alertAnswers = {0, 1};
    clickSelectFolder(settings);
    ASSERT_TRUE(waitForAlerts(2));

    const QString page = pageText(QDir(site).filePath(QStringLiteral("catalog1.html")));
    const qsizetype large = page.indexOf(root.filePath(QStringLiteral("large")));
    const qsizetype small = page.indexOf(root.filePath(QStringLiteral("small")));
    // A missing name gives -1. This check catches a missing large folder, and a missing small one
    // fails the next comparison, as no position is below -1.
    ASSERT_GT(large, 0);
    EXPECT_LT(large, small) << "largest first";
    EXPECT_TRUE(page.contains(QStringLiteral("<li>Path: %1<li>Total: 2 folders<li>Indexed: 2 folders").arg(input.path())));
}

TEST_F(GalleryEditionsTest, ThePhotoTimelinesNextAsksForTheAddPhotoSettings)
{
    writePhotos(input.path(), 2);
    launch(QStringLiteral("Lindquay"));
    bool asked = false;
    // Connected before the folder is chosen, so that a signal sent during that call is not missed.
    QObject::connect(&delegate->galleryMaker(), &GalleryMaker::addPhotosRequested, [&] { asked = true; });
    dialogs.openAnswers = {QStringList{input.path()}};
    dialogs.alertAnswers = {0};
    delegate->selectInputPhotoFolder();
    ASSERT_TRUE(waitForAlerts(1));
    EXPECT_TRUE(asked);
}

} // namespace

namespace {

// The viewer's View Sample opens a copy of the sample that asks where to go
// when saved.
TEST_F(GalleryEditionsTest, ViewSampleOpensAnUntitledCopy)
{
    launch(QStringLiteral("Vorezevu Web Design Document Viewer"));
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_TRUE(TestWait::exposed(welcome));
    QTest::mouseClick(welcome->openNewWebsiteButton(), Qt::LeftButton);
    SKTWindowController *window = delegate->documentController().mainWindowController();
    ASSERT_TRUE(window);
    // The empty file path is what marks the copy as untitled, although the page keeps the sample's
    // name.
    EXPECT_TRUE(window->document()->fileURL().isEmpty());
    EXPECT_EQ(window->document()->location().pageName, QStringLiteral("SamplePage"));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

} // namespace
