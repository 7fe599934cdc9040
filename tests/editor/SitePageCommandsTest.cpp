/*
 * Runs the commands that add, insert, delete, duplicate, link, rename and reorder the pages of a
 * site, and checks the window and the files on disk side by side. A fixture lays out blank
 * templates in a temporary resources folder and reads the kept order and the pages' markers back
 * from disk; a second fixture adds four pages and hand-made drag events. Pages are added before
 * openSite(), and answers to questions are queued before the command that asks. Commands on an
 * existing page mostly act on the tile right-clicked last. Questions and saves are recorded in
 * dialogs.alerts and document.saved.
 */
#include "SiteWindowFixture.h"

#include "support/QtPrinters.h"

#include "document/PageOrderFile.h"
#include "editor/AddNewPageViewController.h"
#include "editor/EditorWindowLayout.h"
#include "editor/ListingIconView.h"
#include "editor/PageList.h"
#include "editor/PageListingClipView.h"
#include "editor/PageListingScrollview.h"
#include "editor/PageNumberWindowController.h"
#include "editor/SiteListCommands.h"
#include "editor/SitePageCommands.h"
#include "editor/controls/SegmentedControl.h"
#include "editions/PrintServices.h"
#include "model/io/DragPasteboard.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"

#include "support/EditionLaunch.h"
#include "support/PagePackage.h"
#include "support/GeneratedPages.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace {

// Goes into the blank page template, so a page made from it can inherit from a base template. The
// texts have to match those that markersOnDisk() looks for.
constexpr char kAllMarkers[] = "<!--USE BASE TEMPLATE-->\n<!--INHERIT CUSTOM HEADER-->\n<!--INHERIT METADATA-->\n";

// A file that cannot be opened reads as "<missing>" and not as empty, so comparing it with a real
// file fails visibly. Two unreadable files would compare equal, so one side has to be known to
// exist.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The add-page sheet by itself: how the file name follows the title and
// the two boxes.
TEST(AddNewPageSheet, TheFileNameFollowsTheTitleUntilItIsTypedOrPreset)
{
    // Declared before the sheet, which is its child: the sheet is then destroyed first and leaves
    // its parent. The other way round the parent would try to delete an object on the stack.
    QWidget window;
    AddNewPageViewController sheet(&window);
    sheet.basicSetup();
    EXPECT_FALSE(sheet.pageFileNameTextField()->isEnabled()) << "segment 0: the name follows the title";

    // Typed as key events, so the field reports edits as it would for a user. The blanks are
    // dropped: "My Page 2" gives "MyPage2".
    QTest::keyClicks(sheet.pageTitleTextField(), "My Page 2");
    EXPECT_EQ(sheet.pageFileNameTextField()->text(), "MyPage2");

    // The segment is changed in code, so the test emits the control's edited signal itself to let
    // the sheet react.
    sheet.fileNameGenerationSegmentedControl()->setSelectedSegment(AddNewPageViewController::TypedNameSegment);
    emit sheet.fileNameGenerationSegmentedControl()->editSignals()->edited();
    EXPECT_TRUE(sheet.pageFileNameTextField()->isEnabled());
    QTest::keyClicks(sheet.pageTitleTextField(), " more");
    EXPECT_EQ(sheet.pageFileNameTextField()->text(), "MyPage2") << "segment 1 stops following";

    // Sets up the opposite of what the next click must produce: the name follows the title and the
    // base template box is ticked. Unlike click(), setChecked() emits no clicked signal.
    sheet.fileNameGenerationSegmentedControl()->setSelectedSegment(AddNewPageViewController::FollowTitleSegment);
    sheet.baseTemplateCheckbox()->setChecked(true);
    sheet.mainLaunchpageCheckbox()->click();
    EXPECT_EQ(sheet.pageFileNameTextField()->text(), "index");
    EXPECT_EQ(sheet.fileNameGenerationSegmentedControl()->selectedSegment(), AddNewPageViewController::TypedNameSegment);
    EXPECT_TRUE(sheet.pageFileNameTextField()->isEnabled());
    EXPECT_FALSE(sheet.baseTemplateCheckbox()->isChecked());

    // The other direction of the same rule: ticking one box clears the other and swaps the fixed
    // name, from "index" to "basetemplate".
    sheet.baseTemplateCheckbox()->click();
    EXPECT_EQ(sheet.pageFileNameTextField()->text(), "basetemplate");
    EXPECT_FALSE(sheet.mainLaunchpageCheckbox()->isChecked());

    sheet.pageFileNameTextField()->clear();
    sheet.setDirectlySelectFileName("page9");
    EXPECT_EQ(sheet.chosenFileName(), "page9") << "an empty field takes the preset name";
}

// A site of the web-site designer whose application resources hold the
// blank templates of pages and form pages.
class SitePageCommandsTest : public SiteWindowTest {
protected:
    void SetUp() override
    {
        SiteWindowTest::SetUp();
        // For an unset variable qgetenv() gives a null array, which TearDown() uses to tell unset
        // from empty.
        previousResources_ = qgetenv("QUIB_RESOURCES");
        // Points the application at the test's own folder, so templates can be replaced or removed
        // without touching real resources.
        qputenv("QUIB_RESOURCES", resources.path().toUtf8());
        // The page template carries the three inheritance markers and the form template none, so
        // the markers of a new page show what the command kept or took out.
        makeTemplate("blank", "Blank.vorezevu", SiteFixture::pageText("Blank template", 0, "blank", kAllMarkers));
        makeTemplate("forms", "Blank.calvent", SiteFixture::pageText("Form template", 0, "form"));
    }
    void TearDown() override
    {
        // A variable that was not set before is removed again; setting it to an empty value would
        // leave a different environment for later tests.
        if (previousResources_.isNull())
            qunsetenv("QUIB_RESOURCES");
        else
            qputenv("QUIB_RESOURCES", previousResources_);
        // The link test stores this address in the standard defaults. Removing it here clears it
        // even when that test stops halfway.
        UserDefaults::standard().removeObjectForKey(QStringLiteral("baseurl"));
        SiteWindowTest::TearDown();
    }

    // Packs the text as a page document in a scratch site, then moves the file into the category's
    // folder. An ASSERT that fails in here ends this helper but not the test that called it.
    void makeTemplate(const QString &category, const QString &fileName, const QString &pageText)
    {
        SiteFixture templates(templateSources.path());
        const QString packed = templates.addPage(fileName, pageText);
        const QString folder = resources.filePath("templates/" + category);
        ASSERT_TRUE(QDir().mkpath(folder));
        // QFile::rename() does not replace an existing file, so an earlier template of that name
        // has to go first. The label test relies on this when it makes Blank.vorezevu a second
        // time.
        QFile::remove(QDir(folder).filePath(fileName));
        ASSERT_TRUE(QFile::rename(packed, QDir(folder).filePath(fileName)));
    }

    // A right click on the page's tile, as the list's menu is asked for.
    void clickTile(const QString &documentName) const
    {
        // The button's parent is taken as the tile. Its geometry is given in the coordinates of
        // the widget around it, so its centre serves as a point on the clip view.
        PageListingClipView *clipView = window->pageList().clipView();
        const QPoint point = button(documentName)->parentWidget()->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, clipView->mapToGlobal(point));
        QApplication::sendEvent(clipView, &event);
        // The menu is closed unused: the click is wanted for the page it marks, which the commands
        // called next act on. The list has to open the menu without waiting for it, or this line
        // would not be reached.
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }
    // The point clickTile() uses, for tests that drop something on a tile.
    QPoint tileCenter(const QString &documentName) const
    {
        return button(documentName)->parentWidget()->geometry().center();
    }
    // The pages in the order in which the window holds their buttons, to be compared with
    // orderOnDisk().
    QStringList listed() const
    {
        QStringList names;
        for (const QuibNSButton *b : window->pageList().siteIconArray())
            names << b->documentName();
        return names;
    }
    QStringList orderOnDisk() const
    {
        QStringList names;
        // Without a readable order file the result is an empty list, so a missing file and an
        // empty one look the same here.
        for (const PageOrderFile::Entry &entry : PageOrderFile::read(fixture.sitePath()).value_or(QList<PageOrderFile::Entry>()))
            names << entry.documentName;
        return names;
    }
    // Unpacks the page document into a scratch folder and searches its one html or php file.
    // Markers are returned in the order of the list in the loop, not in their order on the page,
    // so expectations have to follow that order. With no such file, or with several, the text is
    // empty and the answer looks like that of a page without markers.
    QStringList markersOnDisk(const QString &documentName) const
    {
        QTemporaryDir unpacked;
        EXPECT_TRUE(PackageArchive::unzipDocument(fixture.pagePath(documentName), unpacked.path()));
        const QStringList pageFiles = QDir(unpacked.path()).entryList({"*.html", "*.php"}, QDir::Files);
        const QString text = pageFiles.size() == 1
            ? PageTextCodec::readFile(QDir(unpacked.path()).filePath(pageFiles.first())).value_or(QString())
            : QString();
        QStringList markers;
        for (const char *marker :
             {"USE BASE TEMPLATE", "INHERIT CUSTOM HEADER", "INHERIT METADATA", "BASE TEMPLATE DUPLICATED"})
            if (text.contains(QStringLiteral("<!--%1-->").arg(marker)))
                markers << marker;
        return markers;
    }
    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : dialogs.alerts)
            messages << alert.message;
        return messages;
    }
    // Assigns the title straight to the page settings and marks the document edited by hand, which
    // leaves the page with an unsaved change for a command to keep.
    void editShownPage(const QString &title)
    {
        document.pageSettings().pageOfficialName = title;
        document.setDocumentEdited(true);
    }

    // Commands read templates from the first folder; the second is where template pages are packed
    // before they are moved there.
    QTemporaryDir resources;
    QTemporaryDir templateSources;

private:
    QByteArray previousResources_;
};

// Follows the sheet three times: for a normal page, for one without the base template, and for a
// base template the site already has.
TEST_F(SitePageCommandsTest, TheAddPageSheetMakesThePageAfterKeepingTheShownOne)
{
    addPage("a", "Alpha", 10);
    addPage("basetemplate", "Base", 5);
    openSite("a.vorezevu");
    // Leaves an unsaved title on the shown page, so the save that comes before the sheet can be
    // found on disk later.
    editShownPage("Alpha edited");

    window->pageCommands().showAddNewPageWindow();
    EXPECT_EQ(document.saved, QStringList{"a.vorezevu"}) << "the shown page is saved first";
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    // The name offered is the number of listed pages plus one: two pages give page3.
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "page3");
    EXPECT_FALSE(sheet->applyBaseTemplateCheckbox()->isHidden()) << "the site has a base template";
    EXPECT_TRUE(sheet->applyBaseTemplateCheckbox()->isChecked());
    EXPECT_EQ(sheet->addNewPageButton()->text(), "Add");
    EXPECT_TRUE(sheet->chooseTemplateButton()->isHidden());

    QTest::keyClicks(sheet->pageTitleTextField(), "About Us");
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertMessages().join(", ").toStdString();
    // The title typed as "About Us" loses its blank in the file name but keeps it as the page's
    // title.
    EXPECT_EQ(shownPage(), "AboutUs.vorezevu");
    EXPECT_EQ(document.pageSettings().pageOfficialName, "About Us");
    // The template's own title is "Blank template", so this shows that the typed title was written
    // into the new file and not just into the open document.
    EXPECT_EQ(titleOnDisk("AboutUs.vorezevu"), "About Us");
    EXPECT_EQ(markersOnDisk("AboutUs.vorezevu"),
              QStringList({"USE BASE TEMPLATE", "INHERIT CUSTOM HEADER", "INHERIT METADATA"}));
    EXPECT_EQ(titleOnDisk("a.vorezevu"), "Alpha edited") << "the page left is on disk";
    EXPECT_TRUE(listed().contains("AboutUs.vorezevu"));

    // Without the apply box the page carries none of the template's markers.
    window->pageCommands().showAddNewPageWindow();
    // Fetched again after each opening, so the test does not depend on whether the sheet is reused
    // or made anew.
    sheet = window->pageCommands().addNewPageViewController();
    sheet->applyBaseTemplateCheckbox()->setChecked(false);
    QTest::keyClicks(sheet->pageTitleTextField(), "Plain");
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(), "Plain.vorezevu");
    EXPECT_EQ(markersOnDisk("Plain.vorezevu"), QStringList());

    window->pageCommands().showAddBaseTemplateWindow();
    sheet = window->pageCommands().addNewPageViewController();
    // Title and file name are both given, so the Add button can be pressed without typing. The
    // site already holds basetemplate.vorezevu, which leads to the one alert below and leaves the
    // page shown as it was.
    EXPECT_EQ(sheet->pageTitleTextField()->text(), "Base Template");
    EXPECT_FALSE(sheet->pageTitleTextField()->isEnabled());
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "basetemplate");
    EXPECT_EQ(sheet->addNewPageButton()->text(), "Add Blank");
    EXPECT_TRUE(sheet->applyBaseTemplateCheckbox()->isHidden());
    EXPECT_TRUE(sheet->mainLaunchpageCheckbox()->isHidden());
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "File Name Conflict");
    EXPECT_EQ(dialogs.alerts.first().informativeText, "Sorry a file named \"basetemplate\" already exists at this location.");
    EXPECT_EQ(shownPage(), "Plain.vorezevu");
}

// Makes a form page first, then goes through the ways in which making a page is refused: a taken
// name, a name that is a path, and a missing template.
TEST_F(SitePageCommandsTest, AFormPageAndAPageThatCannotBeMade)
{
    addPage("a", "Alpha", 10);
    openSite("a.vorezevu");
    window->pageCommands().showAddNewFormWindow();
    AddNewPageViewController *sheet = window->pageCommands().addNewPageViewController();
    EXPECT_EQ(sheet->addNewPageButton()->text(), "Add Form");
    EXPECT_EQ(sheet->selectedTemplateCategoryFolder(), "forms");
    EXPECT_TRUE(sheet->applyBaseTemplateCheckbox()->isHidden()) << "no base template in the site";
    QTest::keyClicks(sheet->pageTitleTextField(), "Contact");
    QTest::mouseClick(sheet->addNewPageButton(), Qt::LeftButton);
    // The blank form ends in .calvent, and the new page takes that ending along with the contents.
    EXPECT_EQ(shownPage(), "Contact.calvent");
    EXPECT_TRUE(document.isFormPage());

    // The blank template copied in as it is, and nothing else.
    const QString blankTemplate = resources.filePath("templates/blank/Blank.vorezevu");
    // Taken before the plain copy, which must change the folder alone: neither the list nor the
    // page shown may move.
    const QStringList shown = listed();
    EXPECT_TRUE(window->pageCommands().addABlankPage("spare.vorezevu"));
    EXPECT_EQ(fileBytes(fixture.pagePath("spare.vorezevu")), fileBytes(blankTemplate));
    EXPECT_EQ(listed(), shown) << "the site is not listed again";
    EXPECT_EQ(shownPage(), "Contact.calvent");
    EXPECT_FALSE(window->pageCommands().addABlankPage("spare.vorezevu")) << "a page is never replaced";
    // A name is accepted as a bare file name; this one would place the page beside the site folder
    // and not in it.
    EXPECT_FALSE(window->pageCommands().addABlankPage("../spare.vorezevu"));

    // Without its template no page is made: one alert, the page stays.
    ASSERT_TRUE(QFile::remove(blankTemplate));
    // Compared again after the failed command, to show that no half-made page stays in the folder.
    const QStringList before = QDir(fixture.sitePath()).entryList(QDir::Files);
    window->pageCommands().directlyAddBlankPage();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    // The number counts listed pages, a.vorezevu and Contact.calvent, so page3 comes next. The
    // unlisted spare.vorezevu on disk does not raise it.
    EXPECT_EQ(dialogs.alerts.first().message, "The page “page3.vorezevu” could not be made");
    EXPECT_EQ(shownPage(), "Contact.calvent");
    EXPECT_EQ(QDir(fixture.sitePath()).entryList(QDir::Files), before);
}

TEST_F(SitePageCommandsTest, BlankPagesGoLastOrBeforeTheClickedPageInTheKeptOrder)
{
    // Switched on before the site opens, so the order file is in use from the start.
    gKeepPageOrderFile = true;
    addPage("a", "Alpha", 10);
    addPage("b", "Beta", 20);
    addPage("c", "Gamma", 30);
    openSite("a.vorezevu");
    editShownPage("Alpha edited");

    window->pageCommands().directlyAddBlankPage();
    EXPECT_EQ(shownPage(), "page4.vorezevu");
    EXPECT_EQ(titleOnDisk("a.vorezevu"), "Alpha edited");
    EXPECT_EQ(orderOnDisk(), QStringList({"a.vorezevu", "b.vorezevu", "c.vorezevu", "page4.vorezevu"}));
    EXPECT_EQ(listed(), orderOnDisk());
    // The template holds three markers. A page added directly keeps the base template marker
    // alone, and its title is empty in place of the template's own.
    EXPECT_EQ(markersOnDisk("page4.vorezevu"), QStringList{"USE BASE TEMPLATE"});
    EXPECT_EQ(titleOnDisk("page4.vorezevu"), "");

    // Insertion takes its place from the tile clicked last: the fifth page goes before b.vorezevu,
    // which moves b, c and page4 one place on.
    clickTile("b.vorezevu");
    window->pageCommands().insertBlankPage();
    EXPECT_EQ(shownPage(), "page5.vorezevu");
    EXPECT_EQ(orderOnDisk(),
              QStringList({"a.vorezevu", "page5.vorezevu", "b.vorezevu", "c.vorezevu", "page4.vorezevu"}));
    EXPECT_EQ(listed(), orderOnDisk());
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertMessages().join(", ").toStdString();
}

// Presses on the page's tile, moves with the button held and releases it
// there: from within the drag's own loop when a drag starts, else after the
// move. Answers the drag the tile started, if any.
QDrag *dragTile(QuibNSButton *tile)
{
    // The pointer travels 55 pixels in both directions, well past Qt's default start distance for
    // a drag, so a tile that can be dragged has to start one.
    const QPointF from(5, 5);
    const QPointF to(60, 60);
    QMouseEvent press(QEvent::MouseButtonPress, from, tile->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(tile, &press);
    // One release for both roads: run by the timer while a drag is going on, or called directly
    // after the move.
    const auto release = [tile, to] {
        QMouseEvent event(QEvent::MouseButtonRelease, to, tile->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(tile, &event);
    };
    // QDrag::exec() runs an event loop of its own and waits in it for the release, so a release
    // sent after the move would come too late. A zero timer started beforehand fires inside that
    // loop. When no drag starts, no loop runs and the timer is still waiting once the move has
    // been handled.
    QTimer releaseInDrag;
    releaseInDrag.setSingleShot(true);
    QObject::connect(&releaseInDrag, &QTimer::timeout, tile, release);
    releaseInDrag.start(0);
    QMouseEvent move(QEvent::MouseMove, to, tile->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(tile, &move);
    // A timer still active means that the move started no drag. It is stopped before the release
    // is sent by hand, so the tile does not get a second one later.
    if (releaseInDrag.isActive()) {
        releaseInDrag.stop();
        release();
    }
    // Looks for the drag among the children of the tile's parent and gives null when there is
    // none. It has to be read at once: Qt owns a finished drag and may delete it when control is
    // back in the event loop.
    return tile->parentWidget()->findChild<QDrag *>();
}

TEST_F(SitePageCommandsTest, TilesAreDraggedOnlyInSideBarEditions)
{
    addPage("a", "Alpha", 10);
    addPage("b", "Beta", 20);
    gSidebarPaletteMode = true;
    openSite("a.vorezevu");
    QDrag *drag = dragTile(button("b.vorezevu"));
    ASSERT_TRUE(drag);
    // A tile's drag carries the page's name behind a prefix and not a file path, which lets the
    // list tell its own tiles from outside documents.
    EXPECT_EQ(DragPasteboard::fileNamesFromMimeData(*drag->mimeData()), QStringList{"DragAndDrop/b.vorezevu"});
    EXPECT_EQ(shownPage(), "a.vorezevu") << "a drag is no click";

    // The refresh after the change builds the list again without the side bar, and the button is
    // looked up afresh because the earlier one may be gone.
    gSidebarPaletteMode = false;
    window->siteList().refreshWebsite();
    EXPECT_FALSE(dragTile(button("b.vorezevu")));
    EXPECT_EQ(shownPage(), "b.vorezevu") << "without a side bar the press stays a click";
}

// A label-sheet catalogue of one sheet that notes which sheets the print
// canvas was reset to.
class OneSheetCatalogue : public PrintServices {
public:
    // Looks a sheet up by its description and answers null for a description it does not hold.
    const LabelHelper *grabLabelHelper(const QString &description) override
    {
        return description == sheet.printDescription ? &sheet : nullptr;
    }
    // Notes the sheet and hands the rotation back unchanged, so the page takes no new rotation
    // from here.
    int resetPrintCanvas(const LabelHelper &helper, int canvasRotation) override
    {
        resets << helper.printDescription;
        return canvasRotation;
    }

    // Filled in by a function called on the spot, so the sheet is complete as soon as the
    // catalogue exists.
    LabelHelper sheet = [] {
        LabelHelper helper;
        helper.printDescription = QStringLiteral("Avery 5160");
        return helper;
    }();
    QStringList resets;
};

TEST_F(SitePageCommandsTest, ALabelPageKeepsItsSheetAndAnEmptyOneGetsTheAddressPlaceholder)
{
    // The placeholder is meant for pages without elements, so the blank template is generated from
    // an empty document and replaces the one SetUp() made.
    SKTDocument empty;
    empty.location().pageName = "Blank";
    empty.location().pageFileExtension = "html";
    PageGenerator generator;
    makeTemplate("blank", "Blank.vorezevu", generatePage(generator, empty, "Blank"));
    addPage("a", "Alpha", 10);
    openSite("a.vorezevu");
    // The label settings come after the site is open, so they first matter when the page is added.
    gAppDisplayName = QStringLiteral("Kestrane Label Maker");
    gPagesCarryLabelTemplate = true;
    OneSheetCatalogue catalogue;
    ScopedSeam<PrintServices> catalogueSeam(&catalogue);
    const LabelTemplatePointer sheet = makeLabelTemplate("Avery", "5160", "Avery 5160", "Letter");
    // This description equals that of the catalogue's one sheet. With another text the lookup
    // would answer null and the list of resets would have nothing to show.
    document.pageSettings().labelTemplateHelper = sheet;

    window->pageCommands().directlyAddBlankPage();
    EXPECT_EQ(shownPage(), "page2.vorezevu");
    EXPECT_EQ(catalogue.resets, QStringList{"Avery 5160"}) << "the print canvas takes the sheet of the page left";
    const QList<SKTText *> texts = document.graphicsOfKind<SKTText>();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first()->contents().string().startsWith("[TITLE] [FIRST_NAME]"));
    EXPECT_EQ(texts.first()->bounds().topLeft(), QPointF(10, 10));
    // The last entry counts: the page left may be saved earlier, and the new page has to be saved
    // once its text box is in place.
    EXPECT_EQ(document.saved.last(), "page2.vorezevu") << "the placeholder is saved with the page";
}

// The site holds a single page, the base template, so the question carries the extra warning and a
// confirmed deletion empties the folder.
TEST_F(SitePageCommandsTest, DeletingAsksAndNeverLeavesTheSiteWithoutPages)
{
    gKeepPageOrderFile = true;
    addPage("basetemplate", "Base", 5);
    openSite("basetemplate.vorezevu");

    clickTile("basetemplate.vorezevu");
    // Answers are button positions, used up in the order of the questions: with "Delete" and
    // "Cancel", 0 deletes and 1 cancels.
    dialogs.alertAnswers = {1};
    window->pageCommands().deletePage();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    const QString path = fixture.pagePath("basetemplate.vorezevu");
    EXPECT_EQ(dialogs.alerts.first().message, "Confirm File Deletion");
    EXPECT_EQ(dialogs.alerts.first().informativeText,
              "Are you sure you want to delete selected?\n" + path +
                  "\n\nThis is the base template, deleting this file will also impact any documents that are "
                  "inheriting content from the base template.");
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Delete", "Cancel"}));
    EXPECT_TRUE(QFileInfo::exists(path)) << "Cancel deletes nothing";
    // The page shown is saved although the deletion was cancelled, so that save does not hang on
    // the answer.
    EXPECT_EQ(document.saved, QStringList{"basetemplate.vorezevu"});

    dialogs.alerts.clear();
    // Two answers, because two messages follow: the first confirms the deletion, the second closes
    // the note about the starter page.
    dialogs.alertAnswers = {0, 0};
    window->pageCommands().deletePage();
    EXPECT_EQ(alertMessages(), QStringList({"Confirm File Deletion", "Active project needs at least one file"}));
    EXPECT_EQ(dialogs.alerts.last().informativeText,
              "You have deleted all the files in this folder.\n\nAn active project needs to have at least one file, "
              "a default starter document has been added.");
    EXPECT_FALSE(QFileInfo::exists(path));
    // The starter is numbered after the one page that was listed when the command began, hence
    // page2. The folder, the order file and the list have to agree on it.
    EXPECT_EQ(QDir(fixture.sitePath()).entryList({"*.vorezevu"}, QDir::Files), QStringList{"page2.vorezevu"});
    EXPECT_EQ(orderOnDisk(), QStringList{"page2.vorezevu"});
    EXPECT_EQ(listed(), QStringList{"page2.vorezevu"});
    EXPECT_EQ(shownPage(), "page2.vorezevu");
}

TEST_F(SitePageCommandsTest, DeletingASetOfPagesAsksNothingAndKeepsOnePage)
{
    addPage("a", "Alpha", 10);
    addPage("b", "Beta", 20);
    addPage("c", "Gamma", 30);
    openSite("b.vorezevu");
    // A set is deleted without a question, so the names have to be checked with care. The second
    // one leads out of the site folder and must be passed over, and a.vorezevu inside the site
    // stays.
    window->pageCommands().deletePageArray({"b.vorezevu", "../a.vorezevu"});
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(listed(), QStringList({"a.vorezevu", "c.vorezevu"})) << "a name that is a path is skipped";
    EXPECT_EQ(shownPage(), "a.vorezevu") << "the first page opens in place of the one deleted";

    dialogs.alertAnswers = {0};
    // Takes the last two pages, which brings up the note about the starter page but still no
    // question. Two pages were listed, so the starter is page3.
    window->pageCommands().deletePageArray({"a.vorezevu", "c.vorezevu"});
    EXPECT_EQ(alertMessages(), QStringList{"Active project needs at least one file"});
    EXPECT_EQ(listed(), QStringList{"page3.vorezevu"});
    EXPECT_EQ(shownPage(), "page3.vorezevu");
}

TEST_F(SitePageCommandsTest, DuplicatingAFormPageOpensItsCopy)
{
    addPage("a", "Alpha", 10);
    addPage("b", "Beta", 20);
    addPage("c", "Gamma", 30);
    // The last argument gives the page its form ending, which the copy has to keep.
    addPage("contact", "Contact", 40, {}, "calvent");
    openSite("a.vorezevu");
    clickTile("contact.calvent");

    dialogs.alertAnswers = {1};
    window->pageCommands().duplicatePage();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Confirm File Duplication");
    EXPECT_EQ(dialogs.alerts.first().informativeText,
              "Are you sure you wish to duplicate \"contact.calvent\"?\n\nThis file is located at\n" +
                  fixture.pagePath("contact.calvent"));
    // Four pages are listed, so page5 is the name a copy would get; after Cancel it must not
    // exist.
    EXPECT_FALSE(QFileInfo::exists(fixture.pagePath("page5.calvent")));

    dialogs.alertAnswers = {0};
    window->pageCommands().duplicatePage();
    EXPECT_EQ(shownPage(), "page5.calvent");
    // The copy is the same byte for byte, so it opens under the title "Contact" as well.
    EXPECT_EQ(fileBytes(fixture.pagePath("page5.calvent")), fileBytes(fixture.pagePath("contact.calvent")));
    EXPECT_EQ(document.pageSettings().pageOfficialName, "Contact");
    EXPECT_EQ(document.saved.first(), "a.vorezevu") << "the page shown is saved before anything";
}

TEST_F(SitePageCommandsTest, ACopyOfTheBaseTemplateKeepsItsElementsAndNoOtherPageIsMarked)
{
    // This page inherits from the base template and is the one shown when the copy is made, so a
    // marker written to the wrong page would turn up here.
    addPage("a", "Alpha", 10, "<!--USE BASE TEMPLATE-->\n");
    addPage("basetemplate", "Base", 5);
    openSite("a.vorezevu");
    clickTile("basetemplate.vorezevu");
    dialogs.alertAnswers = {0};
    window->pageCommands().duplicatePage();
    EXPECT_EQ(shownPage(), "page3.vorezevu");
    // The copy carries a marker of its own kind and not that of an inheriting page.
    EXPECT_EQ(markersOnDisk("page3.vorezevu"), QStringList{"BASE TEMPLATE DUPLICATED"});
    ASSERT_EQ(document.graphicsOfKind<SKTLine>().size(), 1) << "the base template's line is the copy's own";
    // The 5 is the number addPage() gave the base template above; addPage() gave 10 to the other
    // page, so the line can be told apart by where it begins.
    EXPECT_EQ(document.graphicsOfKind<SKTLine>().first()->beginPoint().x(), 5);

    // Saves once more with the copy shown. By then the duplication flag has to be down, or a later
    // save could mark a page that is no copy.
    window->saveCurrentPage();
    EXPECT_EQ(markersOnDisk("a.vorezevu"), QStringList{"USE BASE TEMPLATE"}) << "the page shown before still inherits";
    EXPECT_EQ(markersOnDisk("basetemplate.vorezevu"), QStringList());
    EXPECT_FALSE(document.savingState().duplicateBasetemplateFlag);
}

TEST_F(SitePageCommandsTest, APageLinkIsTheBaseAddressAndThePublishedName)
{
    addPage("about", "About", 10);
    addPage("order", "Order", 20, {}, "calvent");
    openSite("about.vorezevu");
    // Called before a tile was clicked, so there is no page to link to and the command has to end
    // without an alert.
    window->pageCommands().grabPageLink();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "no page clicked: nothing";

    // Stored without a closing slash, so the command has to add one. The page's ending changes
    // with its kind: .vorezevu becomes .html and .calvent becomes .php.
    UserDefaults::standard().setObject(QStringLiteral("baseurl"), QStringLiteral("https://example.test/site"));
    const struct {
        const char *page;
        const char *link;
    } cases[] = {{"about.vorezevu", "https://example.test/site/about.html"},
                 {"order.calvent", "https://example.test/site/order.php"}};
    for (const auto &c : cases) {
        // Cleared in each round, so the count below belongs to this page alone.
        dialogs.alerts.clear();
        clickTile(c.page);
        window->pageCommands().grabPageLink();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.link);
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts.first().message, "Copied to Clipboard");
        EXPECT_EQ(dialogs.alerts.first().informativeText, c.link);
    }
}

TEST_F(SitePageCommandsTest, ThePageTitleSheetSavesOnlyAChangedTitle)
{
    addPage("a", "Alpha", 10);
    openSite("a.vorezevu");
    window->pageCommands().showAdjustPageNumberSheet();
    PageNumberWindowController *sheet = window->pageCommands().pageNumberWindowController();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->pageTitleTextField()->text(), "Alpha");
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "a");
    // Saved with the title as it was: the sheet closes, but the document is not written.
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(document.saved.isEmpty());

    window->pageCommands().showAdjustPageNumberSheet();
    sheet = window->pageCommands().pageNumberWindowController();
    // The same new title is used for Cancel and then for Save, so the difference in the outcome
    // comes from the button alone.
    sheet->pageTitleTextField()->setText("Alpha renamed");
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(document.saved.isEmpty());
    EXPECT_EQ(document.pageSettings().pageOfficialName, "Alpha");

    window->pageCommands().showAdjustPageNumberSheet();
    sheet = window->pageCommands().pageNumberWindowController();
    sheet->pageTitleTextField()->setText("Alpha renamed");
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    // The list holds one entry over the three rounds: the save with the changed title.
    EXPECT_EQ(document.saved, QStringList{"a.vorezevu"});
    EXPECT_EQ(titleOnDisk("a.vorezevu"), "Alpha renamed");
}

TEST_F(SitePageCommandsTest, WithoutASiteATemplateOpensAsANewUntitledPage)
{
    // A second window on the same document, for which no site has been opened; the fixture's own
    // window plays no part in this test.
    SKTWindowController single(&document);
    const QDir received(QDir(working.path()).filePath(gReceivedPagesFolderName));
    // Opening for writing creates both files empty, so the two names are taken. The copy ends up
    // as page11: a number is appended to "page1", and page10 is in use, too. Counting up from
    // page1 would have given the free name page2.
    for (const char *taken : {"page1.vorezevu", "page10.vorezevu"})
        QFile(received.filePath(taken)).open(QIODevice::WriteOnly);
    // The document that the controller hands back for the copied file. It starts with a file
    // address and the base template flag set, so that the checks can see both being cleared.
    SKTDocument opened;
    opened.setFileURL("somewhere.vorezevu");
    opened.pageSettings().useBaseTemplateFlag = 1;
    documents.opened = &opened;

    single.pageCommands().addNewDirectlyFromTemplate();
    AddNewPageViewController *controller = single.pageCommands().addNewPageViewController();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->isVisible()) << "no sheet on the direct road";
    EXPECT_EQ(controller->directlySelectFileName(), "page1");
    // Calls the step that a choice of template leads to directly, so that no chooser has to be
    // operated.
    single.pageCommands().saveNewPageAndChooseTemplate("blank", "Blank.vorezevu");
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertMessages().join(", ").toStdString();
    const QString copy = received.filePath("page11.vorezevu");
    EXPECT_EQ(documents.openedPaths, QStringList{copy});
    // The copy holds the template's exact bytes: the changes checked below are made to the opened
    // document and not to the file.
    EXPECT_EQ(fileBytes(copy), fileBytes(resources.filePath("templates/blank/Blank.vorezevu")));
    EXPECT_TRUE(opened.location().openWebsiteFolderTempPath.isEmpty()) << "a page of no site";
    EXPECT_EQ(opened.fileURL(), "") << "the page is untitled";
    EXPECT_EQ(opened.pageSettings().useBaseTemplateFlag, 0);

    dialogs.alertAnswers = {1};
    single.pageCommands().directlyAddFooter();
    EXPECT_EQ(alertMessages(), QStringList{"Currently running in single document mode"}) << "a shared page needs a site";
}

// A responsive page document: the published page beside its design form.
QString packResponsivePage(const QString &root, const QString &name, const QString &title)
{
    // The two entries share the page's name: page a becomes a.zvp with a.html at the top and
    // a/a.html in a folder. The path of the finished package is returned so that callers can move
    // it to where they need it.
    return PagePackage::make(root, name + ".zvp", name,
                             {{name + ".html", SiteFixture::pageText(title).toUtf8()},
                              {name + "/" + name + ".html", SiteFixture::pageText(title, 0, title).toUtf8()}},
                             true);
}

TEST_F(SitePageCommandsTest, AResponsiveSiteGetsItsSharedHeaderAndFooterOnce)
{
    // Launching sets the globals of the edition, so it comes before the site is opened and before
    // the values the test sets itself.
    launchEditionInWorkFolder(QStringLiteral("Tarnel"), working.path());
    // A responsive page left for another writes its published form first.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam(&generator);
    gZoomFactorList = DataCentre::zoomFactorLabels();
    gDefaultZoomFactor = 1.0f;
    gSidebarWidth = 200;
    ASSERT_TRUE(gResponsiveLayoutMode);
    // The folder's name is taken from the edition's global, since the launch may have changed it
    // from the one that makeTemplate() uses.
    const QString folder = resources.filePath(gTemplatesFolderName + "/headerAndFooters");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString name : {"website_shared_header", "website_shared_footer"})
        ASSERT_TRUE(QFile::rename(packResponsivePage(templateSources.path(), name, name),
                                  QDir(folder).filePath(name + ".zvp")));
    // The first page is packed among the templates and then moved into the site, as addPage() is
    // not used for this kind of document.
    ASSERT_TRUE(QFile::rename(packResponsivePage(templateSources.path(), "a", "Alpha"), fixture.pagePath("a.zvp")));
    openSite("a.zvp");
    ASSERT_EQ(listed(), QStringList{"a.zvp"});

    window->pageCommands().directlyAddHeader();
    EXPECT_EQ(shownPage(), "website_shared_header.zvp");
    window->pageCommands().directlyAddFooter();
    EXPECT_EQ(shownPage(), "website_shared_footer.zvp");
    // Header and footer stand ahead of the normal page although they were added later.
    EXPECT_EQ(listed(), QStringList({"website_shared_header.zvp", "website_shared_footer.zvp", "a.zvp"}));

    // Read after the header was left for the footer. Leaving a page can write it, so bytes taken
    // earlier could differ for a reason that has nothing to do with copying.
    const QByteArray header = fileBytes(fixture.pagePath("website_shared_header.zvp"));
    window->pageCommands().directlyAddHeader();
    EXPECT_EQ(shownPage(), "website_shared_header.zvp") << "the header there is opened";
    EXPECT_EQ(fileBytes(fixture.pagePath("website_shared_header.zvp")), header) << "and kept, not copied over";
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertMessages().join(", ").toStdString();
}

// An edition that keeps the page order, its pages dropped on the list.
class PageMovesTest : public SitePageCommandsTest {
protected:
    void SetUp() override
    {
        SitePageCommandsTest::SetUp();
        // Has to come before openSite(), so that the four pages are listed in a kept order that
        // drops can change.
        gKeepPageOrderFile = true;
        for (const char *name : {"a", "b", "c", "d"})
            addPage(name, name, 10);
        openSite("a.vorezevu");
    }
    // A drag entering the list, then dropped at the point: the drop reaches
    // the list only when it took the drag.
    void drop(const QMimeData &data, const QPoint &point) const
    {
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window->pageList().clipView(), &enter);
        QDropEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window->pageList().clipView(), &event);
    }
    // Sends the entering event alone and answers the action the list accepted, or IgnoreAction
    // when it refused. Nothing is dropped, so the site stays as it was.
    Qt::DropAction offered(const QMimeData &data) const
    {
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window->pageList().clipView(), &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
    // The prefix marks the name as a page of the list, which sends the drop down the road of
    // moving and not of copying.
    static std::unique_ptr<QMimeData> tileDrag(const QString &page)
    {
        return DragPasteboard::mimeDataWithFileNames({DragPasteboard::PageListItemPrefix + page});
    }
    // Carries a local file address, the form in which a file manager offers a document.
    static std::unique_ptr<QMimeData> fileDrag(const QString &path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }
};

TEST_F(PageMovesTest, ADroppedTileTakesThePlaceOfTheTileUnderIt)
{
    // The moved tile ends at the index its target had before. With a dropped on c, taking a out
    // leaves b, c, d, and index 2 gives b, c, a, d. With d dropped on b, index 1 gives a, d, b, c.
    // A tile dropped on itself changes nothing.
    const struct {
        const char *moved;
        const char *onto;
        QStringList order;
    } cases[] = {
        {"a", "c", {"b", "c", "a", "d"}},
        {"d", "b", {"a", "d", "b", "c"}},
        {"b", "b", {"a", "b", "c", "d"}},
    };
    for (const auto &c : cases) {
        // The order is written anew and the list refreshed for each row, so no case builds on the
        // one before.
        ASSERT_TRUE(PageOrderFile::write(fixture.sitePath(), {"a.vorezevu", "b.vorezevu", "c.vorezevu", "d.vorezevu"}));
        window->siteList().refreshWebsite();
        // Emptied after the refresh, so the entry found below comes from the drop. It is expected
        // for the tile dropped on itself as well.
        document.saved.clear();
        const QString moved = QString::fromLatin1(c.moved) + ".vorezevu";
        drop(*tileDrag(moved), tileCenter(QString::fromLatin1(c.onto) + ".vorezevu"));
        QStringList expected;
        for (const QString &name : c.order)
            expected << name + ".vorezevu";
        EXPECT_EQ(listed(), expected) << c.moved << " onto " << c.onto;
        EXPECT_EQ(orderOnDisk(), expected) << c.moved << " onto " << c.onto;
        EXPECT_EQ(document.saved, QStringList{shownPage()}) << "the page shown is saved first";
    }
    // The scroll view takes drops as on the list, at the list's point.
    ASSERT_TRUE(PageOrderFile::write(fixture.sitePath(), {"a.vorezevu", "b.vorezevu", "c.vorezevu", "d.vorezevu"}));
    window->siteList().refreshWebsite();
    QScrollArea *scrollView = window->windowLayout()->pageListingView();
    // Even while hidden, the list keeps its tiles' geometry and can map a point to the viewport,
    // so the drop can still aim at c.
    window->pageList().clipView()->hide();
    const QPoint onC = window->pageList().clipView()->mapTo(scrollView->viewport(), tileCenter("c.vorezevu"));
    // Both events hold a plain pointer to this data, so it has to live until the drop has been
    // handled.
    const std::unique_ptr<QMimeData> dragged = tileDrag("a.vorezevu");
    QDragEnterEvent enter(onC, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(scrollView->viewport(), &enter);
    QDropEvent dropped(onC, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(scrollView->viewport(), &dropped);
    EXPECT_EQ(listed(), QStringList({"b.vorezevu", "c.vorezevu", "a.vorezevu", "d.vorezevu"}));

    document.saved.clear();
    // Lies outside the list, so there is no tile whose place the page could take, and even the
    // usual save has to stay away.
    drop(*tileDrag("a.vorezevu"), QPoint(-50, -50));
    EXPECT_TRUE(document.saved.isEmpty()) << "a drop on no tile changes nothing";
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(PageMovesTest, PageDocumentsFromOutsideAreCopiedOnlyWhenAgreedAndNeverOverAPage)
{
    QTemporaryDir outside;
    SiteFixture elsewhere(outside.path());
    const QString picture = outside.filePath("photo.png");
    // An empty file is enough, because the picture has to be refused as no page document.
    QFile(picture).open(QIODevice::WriteOnly);
    EXPECT_EQ(offered(*fileDrag(picture)), Qt::IgnoreAction);
    // A folder with the ending of a page document: a check of the name alone would let it in.
    ASSERT_TRUE(QDir(outside.path()).mkdir("bundle.vorezevu"));
    EXPECT_EQ(offered(*fileDrag(outside.filePath("bundle.vorezevu"))), Qt::IgnoreAction) << "a folder is no page";
    // The drop is sent although the list refused the drag, and must not even lead to a question.
    drop(*fileDrag(picture), tileCenter("a.vorezevu"));
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    const QString page = elsewhere.addPage("news.vorezevu", SiteFixture::pageText("News"));
    EXPECT_EQ(offered(*fileDrag(page)), Qt::CopyAction);
    // The buttons are "Proceed" and "Cancel", so 1 declines and 0 agrees.
    dialogs.alertAnswers = {1};
    drop(*fileDrag(page), tileCenter("a.vorezevu"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "Copying New Page");
    EXPECT_EQ(dialogs.alerts.first().informativeText,
              "Are you sure you wish to copy over document \"news.vorezevu\"?\n\nThis file is currently located at\n" +
                  page);
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Proceed", "Cancel"}));
    EXPECT_FALSE(QFileInfo::exists(fixture.pagePath("news.vorezevu")));

    dialogs.alertAnswers = {0};
    drop(*fileDrag(page), tileCenter("a.vorezevu"));
    // The file arrives unchanged under its own name, and the list shows it without a refresh asked
    // for by the test.
    EXPECT_EQ(fileBytes(fixture.pagePath("news.vorezevu")), fileBytes(page));
    EXPECT_TRUE(listed().contains("news.vorezevu"));

    // Has the name of a page in the site but another title, so an overwritten file would show in
    // its bytes.
    const QString sameName = elsewhere.addPage("b.vorezevu", SiteFixture::pageText("Other b"));
    const QByteArray before = fileBytes(fixture.pagePath("b.vorezevu"));
    // The answer agrees to the copy, so the page is kept by the rule itself and not because the
    // question was declined.
    dialogs.alertAnswers = {0};
    drop(*fileDrag(sameName), tileCenter("a.vorezevu"));
    EXPECT_EQ(fileBytes(fixture.pagePath("b.vorezevu")), before) << "a page of the site is never replaced";
}

} // namespace
