/*
 * Drives the profile sheets, the update command and the profile popover through a whole running
 * edition, then checks the results both in the open window and in the package on disk. A test
 * launches an edition, builds a site folder from key and value maps, opens it, works the menu and
 * the sheet's fields, and unpacks the saved page to read its blocks and thumbnail. The launch has
 * to come first, because the document extension and the key lists depend on the edition. Photos
 * are red and the logo is blue, so one pixel of a thumbnail tells which of them was used. Site
 * paths are fixed, so a test that runs several editions closes the application and removes the
 * folders between rounds.
 */
#include "SiteAppTest.h"

#include "codegen/PageGenerator.h"
#include "document/ProfileRecord.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/ProfileRecords.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "features/AddNewHumanPatientViewController.h"
#include "features/AddNewPatientViewController.h"
#include "features/PhotoWell.h"
#include "features/ProfileViewController.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using R = ProfileRecord;

// A profile folder of an edition opened as the user opens it, the
// edition's blank profile template among the test's resources.
class ProfileRecordsTest : public SiteAppTest {
protected:
    // Declared before the seam that takes its address: members are destroyed in reverse order, so
    // the generator outlives the seam.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};

    void launchProfileEdition(const QString &edition)
    {
        // Must run before the names below are built, since gDocumentExtension follows the edition:
        // "vrelprofile" in "Wenlock Vet Edition 2", "profile" in "Ashvane 2".
        launch(edition);
        SiteFixture fixture(folders.filePath("template-fixture"));
        const QString blank = fixture.addPage("Blank." + gDocumentExtension, SiteFixture::pageText("Blank"));
        const QString target =
            QDir(resources.path()).filePath(gTemplatesFolderName + "/blank/Blank." + gDocumentExtension);
        // QFile::copy makes no missing folders, so the template's folder has to exist before the
        // copy.
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(blank, target));
        // Blue stands for the logo throughout; tests that choose a photo use red, so the two
        // cannot be confused in a thumbnail.
        gAppLogoImage = solidImage(Qt::blue);
    }

    // One colour all over, so the centre keeps its colour when the picture is scaled to a
    // thumbnail.
    static QImage solidImage(Qt::GlobalColor color)
    {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    // Profile pages of the site, each with the blocks of the values.
    QString makeSite(const QMap<QString, R::Values> &pages)
    {
        SiteFixture fixture(folders.filePath("site-fixture"));
        // The blocks are written from the animal key list whatever edition is running, so a person
        // edition can be given a file that holds animal blocks. The map is walked in key order, so
        // "ann" is added before "basetemplate" however the test lists them.
        for (auto page = pages.cbegin(); page != pages.cend(); ++page)
            fixture.addPage(page.key() + "." + gDocumentExtension,
                            SiteFixture::pageText(page.key(), 0, page.key(),
                                                  R::blocks(page.value(), R::keys(R::Kind::Animal))));
        const QString path = folders.filePath("site");
        // The result is the same "site" path on each call. A filled folder already there would
        // make the rename fail, which is why the tests that loop over editions remove it before
        // the next round.
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), path));
        return path;
    }

    // A page without a tile gives false instead of passing a null button on to switchToPage, and
    // any outcome other than Switched counts as a failure too.
    bool openPage(SKTWindowController *window, const QString &documentName)
    {
        QuibNSButton *button = window->grabQuibButtonWithPageName(documentName);
        return button && window->switchToPage(button) == SKTWindowController::PageSwitch::Switched;
    }

    // The package's page file and thumbnail, unpacked.
    struct Unpacked {
        QString pageText;
        QImage thumbnail;
    };
    Unpacked unpack(const QString &packagePath)
    {
        // The counter gives each call a new folder, so unpacking one package twice, or again after
        // a save, cannot pick up files left from the earlier call.
        const QString destination = folders.filePath("unpacked-" + QString::number(++unpackings_));
        EXPECT_TRUE(PackageArchive::unzipDocument(packagePath, destination));
        // The page and its thumbnail are looked up by the package's own name: "rexy.vrelprofile"
        // gives "rexy", hence "rexy.html" and "rexy.png". A renamed package whose inner files kept
        // the old name would therefore come back with empty text and a null image.
        const QString name = QFileInfo(packagePath).completeBaseName();
        Unpacked unpacked;
        for (QDirIterator it(destination, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (it.fileName() == name + ".html")
                unpacked.pageText = PageTextCodec::readFile(path).value_or(QString());
            else if (it.fileName() == name + ".png")
                unpacked.thumbnail = QImage(path);
        }
        return unpacked;
    }

    // Works on the text of the file, not on the settings the window holds, so a test can tell what
    // was stored from what is merely in memory.
    static QString blockValue(const QString &pageText, const QString &key)
    {
        return DataCentre::grabMiddleString(DataCentre::generateStartString(key), DataCentre::generateEndString(key),
                                            pageText);
    }

    // A null image gives an invalid QColor, which equals neither red nor blue, so a missing
    // thumbnail fails the comparison instead of reading a pixel that is not there. For a 40 by 30
    // image the pixel read is (20, 15).
    static QColor centreColour(const QImage &image)
    {
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Counts the posts of the notification by the window's document.
    int countPosts(const char *name, const std::function<void()> &action)
    {
        QObject owner;
        int posts = 0;
        // The callback holds a reference to the local counter, so the observer has to be removed
        // before this function returns. As a result, posts made later from the event loop are not
        // counted, only those made while the action runs.
        NotificationCenter::defaultCenter().addObserver(&owner, QString::fromLatin1(name),
                                                        [&posts](const Notification &) { ++posts; });
        action();
        NotificationCenter::defaultCenter().removeObserver(&owner);
        return posts;
    }

    // The Notes hold what is awkward inside an HTML comment block: a double hyphen, quotes, a line
    // break and a tag. The birth date is given although its status is "1", which ticks the "not
    // available" box, so the tests can see that the date is kept even when it is marked unknown.
    static R::Values rexValues()
    {
        return {{R::OwnerFirstName, "Ann"},         {R::OwnerLastName, "Lee"},      {R::PetName, "Rex"},
                {R::PetBreed, "Collie"},            {R::PetChartNumber, "C-7"},     {R::PetSex, "1"},
                {R::PetNeuterStatus, "1"},          {R::BirthDateStatus, "1"},      {R::PetBirthDate, "Mar 05 2019"},
                {R::Notes, "Shy -- with \"visitors\"\nLikes <b>cheese</b>"}};
    }

private:
    // Number of the last folder used by unpack(); it is raised before use, so the first folder is
    // "unpacked-1".
    int unpackings_ = 0;
};

// Add New Profile... in the vet edition: the popover proposes the file name
// from the animal's name, and Save makes the page under the checked name
// with the typed blocks, marked for the base template and with the photo
// as its thumbnail; it is open at once and all of it is there again when
// the folder is reopened. Without a photo the page takes the logo.
TEST_F(ProfileRecordsTest, AVetProfileIsMadeFromTheSheetAndSurvivesReopening)
{
    launchProfileEdition("Wenlock Vet Edition 2");
    const QString site = makeSite({{"first", {{R::PetName, "First"}}}});
    // The number passed to openSite matches the pages in the folder: one here, three when the site
    // is opened again after the two saves below.
    SKTWindowController *window = openSite(site, 1);
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(choose(window, {"Add New", "Add New Profile..."}));
    AddNewPatientViewController *sheet = window->profileRecords().addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    // The popover may appear after the menu command has returned, so the sheet is waited for
    // before keys are sent to it.
    ASSERT_TRUE(TestWait::until([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->width(), AddNewPatientViewController::InterfaceWidth) << "this edition keeps the sheet's width";
    EXPECT_EQ(window->sharedPopover().quibPopOver()->contentView(), sheet);
    EXPECT_FALSE(sheet->pageFileNameTextField()->text().isEmpty()) << "a default name";
    EXPECT_FALSE(sheet->pageFileNameTextField()->isEnabled());

    QTest::keyClicks(sheet->petNameTextField(), "Rex Junior");
    // The expected name comes from the same function the application has, so this checks that
    // typing reaches the proposal, not how a name is made up.
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), DataCentre::generateNewFileName("Rex Junior"));
    QTest::keyClicks(sheet->firstNameTextField(), "Ann");
    QTest::keyClicks(sheet->lastNameTextField(), "Lee");
    QTest::keyClicks(sheet->petChartNumberTextField(), "C-7");
    sheet->petNotesTextView()->setPlainText("Shy\nLikes cheese");
    // The selected segment's index is what gets stored: 1 becomes the block "1" below, while the
    // neuter control, left alone, is expected as "0".
    sheet->petSexSegmentedControl()->setSelectedSegment(1);
    // The box starts unticked, so one click ticks it, turns the picker off and later stores the
    // status "1".
    sheet->birthdateNotAvailableCheckbox()->click();
    EXPECT_FALSE(sheet->petBirthdateDatePicker()->isEnabled());
    sheet->photoImageView()->setImage(solidImage(Qt::red));
    sheet->saveButton()->click();

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    const QString fileName = DataCentre::generateNewFileName("Rex Junior") + ".vrelprofile";
    const QString package = QDir(site).filePath(fileName);
    ASSERT_TRUE(QFileInfo::exists(package));
    EXPECT_TRUE(TestWait::until([window] {
        // A popover that has been deleted and one that is merely hidden both count as closed.
        const QuibPopover *popover = window->sharedPopover().quibPopOver();
        return !popover || !popover->isShown();
    })) << "the popover closes on success";
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), fileName) << "the new page is open";
    const Unpacked made = unpack(package);
    // The breed was never typed and is expected to be empty; the neuter status was never touched
    // and is expected to have its default, "0".
    const struct {
        const QString &key;
        const char *value;
    } blocks[] = {{R::OwnerFirstName, "Ann"}, {R::PetName, "Rex Junior"}, {R::PetBreed, ""},
                  {R::PetChartNumber, "C-7"}, {R::Notes, "Shy\nLikes cheese"}, {R::PetSex, "1"},
                  {R::PetNeuterStatus, "0"},  {R::BirthDateStatus, "1"}};
    // Each value is checked twice, in the saved package and in the open document, so a save that
    // updated just one of them is caught.
    for (const auto &block : blocks) {
        EXPECT_EQ(blockValue(made.pageText, block.key), block.value) << block.key.toStdString();
        EXPECT_EQ(window->document()->pageSettings().profileDictionary.value(block.key), block.value);
    }
    EXPECT_TRUE(made.pageText.contains("<!--USE BASE TEMPLATE-->"));
    // The title joins first name, last name, animal name and breed with spaces. With no breed, the
    // space after "Rex Junior" stays at the end, and the expected text has to include it.
    EXPECT_EQ(window->document()->pageSettings().pageOfficialName, "Ann Lee Rex Junior ") << "an empty breed";
    EXPECT_EQ(centreColour(made.thumbnail), QColor(Qt::red)) << "the photo";

    // A second profile without a photo shows the logo.
    ASSERT_TRUE(choose(window, {"Add New", "Add New Profile..."}));
    // The controller is asked for again after each menu command instead of relying on the pointer
    // from the previous sheet.
    sheet = window->profileRecords().addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClicks(sheet->petNameTextField(), "Bella");
    sheet->saveButton()->click();
    const QString bella = QDir(site).filePath(DataCentre::generateNewFileName("Bella") + ".vrelprofile");
    ASSERT_TRUE(QFileInfo::exists(bella));
    EXPECT_EQ(centreColour(unpack(bella).thumbnail), QColor(Qt::blue)) << "the logo";
    closeSite(window);

    // Three pages now: "first", Rex Junior and Bella. The window was closed before this, so what
    // follows is read from the files.
    window = openSite(site, 3);
    ASSERT_TRUE(openPage(window, fileName));
    // A reference into the open page's settings, to be used only while this window and page stay
    // open.
    const QMap<QString, QString> &reread = window->document()->pageSettings().profileDictionary;
    EXPECT_EQ(reread.value(R::PetName), "Rex Junior");
    EXPECT_EQ(reread.value(R::Notes), "Shy\nLikes cheese");
    EXPECT_EQ(reread.value(R::BirthDateStatus), "1");
    EXPECT_EQ(window->grabQuibButtonWithPageName(fileName)->page().pageTitle, "Ann Lee Rex Junior ");
    EXPECT_EQ(centreColour(window->grabQuibButtonWithPageName(fileName)->image()), QColor(Qt::red));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

// The student sheet checks before it closes: a name the folder has, or a
// value that would break the page file, keeps it open with what was typed.
TEST_F(ProfileRecordsTest, ARefusedStudentProfileKeepsTheSheetAndItsInput)
{
    launchProfileEdition("Ashvane 2");
    const QString site = makeSite({{"taken", {{R::OwnerFirstName, "Tom"}}}});
    SKTWindowController *window = openSite(site, 1);
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(choose(window, {"Add New", "Add New Student"}));
    AddNewHumanPatientViewController *sheet = window->profileRecords().addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(TestWait::until([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->width(), AddNewHumanPatientViewController::InterfaceWidth);
    ProfileForm &form = sheet->form();
    EXPECT_EQ(form.petNameTextField(), nullptr) << "no animal fields";
    QTest::keyClicks(form.firstNameTextField(), "Ann");
    QTest::keyClicks(form.lastNameTextField(), "Lee");
    QTest::keyClicks(form.petChartNumberTextField(), "42");
    // The person sheet proposes first name, last name and chart number run together: "Ann", "Lee"
    // and "42" give "AnnLee42".
    EXPECT_EQ(form.pageFileNameTextField()->text(), DataCentre::generateNewFileName("AnnLee42"));

    // Clicks the second segment's real button, so the control's own signal has to switch the form
    // to a typed name and enable the field. Other tests set the segment in code and call
    // setFileNameGenerationType() themselves.
    QTest::mouseClick(form.fileNameGenerationSegmentedControl()->findChildren<QToolButton *>().value(1),
                      Qt::LeftButton);
    ASSERT_EQ(form.fileNameGenerationSegmentedControl()->selectedSegment(), 1);
    EXPECT_TRUE(form.pageFileNameTextField()->isEnabled());
    // The folder already holds "taken.profile", so this save has to be refused for its name.
    form.pageFileNameTextField()->setText("taken");
    form.saveButton()->click();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(form.firstNameTextField()->text(), "Ann");

    // The name is free now, so the next refusal can come only from the Notes. The marker typed
    // there ends a different key's block, the owner's address, which shows that the check looks
    // beyond the field's own marker.
    form.pageFileNameTextField()->setText("ann");
    form.petNotesTextView()->setPlainText("Ends early " + DataCentre::generateEndString(R::OwnerAddress));
    form.saveButton()->click();
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts.last().message, ProfileRecords::UnreadableValueMessage);
    EXPECT_TRUE(dialogs.alerts.last().informativeText.contains("“Notes”")) << alertTexts().toStdString();
    EXPECT_TRUE(sheet->isVisible());
    // The refusal comes before anything is written: no package is left under the new name.
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath("ann.profile")));

    form.petNotesTextView()->setPlainText("Top of the class");
    form.saveButton()->click();
    // The list of alerts grows over the whole test, so a count that is still 2 means this save
    // raised none.
    EXPECT_EQ(dialogs.alerts.size(), 2) << alertTexts().toStdString();
    EXPECT_TRUE(TestWait::until([sheet] { return !sheet->isVisible(); }));
    const Unpacked made = unpack(QDir(site).filePath("ann.profile"));
    EXPECT_EQ(blockValue(made.pageText, R::OwnerFirstName), "Ann");
    EXPECT_EQ(blockValue(made.pageText, R::Notes), "Top of the class");
    EXPECT_FALSE(made.pageText.contains(DataCentre::generateStartString(R::PetName)));
}

// Update Profile... shows the stored profile (the birth date unknown: the
// box ticked, the picker off) and proposes no names; saving without a new
// name tells the site nothing, a rename posts "websiteUpdated".
TEST_F(ProfileRecordsTest, AnUpdateShowsTheStoredProfileAndRenamesOnlyWhenAsked)
{
    launchProfileEdition("Wenlock Vet Edition 2");
    const QString site = makeSite({{"rex", rexValues()}});
    SKTWindowController *window = openSite(site, 1);
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(choose(window, {"Settings", "Update Profile..."}));
    AddNewPatientViewController *sheet = window->profileRecords().addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    // An update starts from the page's present file name, without its extension.
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "rex");
    EXPECT_EQ(sheet->petBreedTextField()->text(), "Collie");
    EXPECT_EQ(sheet->petNotesTextView()->toPlainText(), rexValues().value(R::Notes));
    EXPECT_EQ(sheet->petSexSegmentedControl()->selectedSegment(), 1);
    EXPECT_EQ(sheet->petNeuterSegmentedControl()->selectedSegment(), 1);
    // The stored "Mar 05 2019" is still shown in the picker, although the ticked box turns the
    // picker off.
    EXPECT_EQ(sheet->petBirthdateDatePicker()->date(), QDate(2019, 3, 5));
    EXPECT_TRUE(sheet->birthdateNotAvailableCheckbox()->isChecked());
    EXPECT_FALSE(sheet->petBirthdateDatePicker()->isEnabled());
    // The key is added to the stored "Rex", so the name becomes "Rexy". The file name must not
    // follow it, and the changed name is looked for in the package at the end of this test.
    QTest::keyClicks(sheet->petNameTextField(), "y");
    EXPECT_EQ(sheet->pageFileNameTextField()->text(), "rex") << "updates propose no names";

    sheet->petBreedTextField()->setText("Border Collie");
    EXPECT_EQ(countPosts(NotificationNames::websiteUpdated, [sheet] { sheet->saveButton()->click(); }), 0);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_EQ(blockValue(unpack(QDir(site).filePath("rex.vrelprofile")).pageText, R::PetBreed), "Border Collie");
    // The second label shows the breed in this edition, so the popover has to be refreshed by the
    // save, and again by the undo below.
    EXPECT_EQ(window->profileRecords().profileViewController()->labelTextField2()->text(), "Border Collie");
    // The update is one undo step: Undo gives the page its profile back.
    ASSERT_TRUE(undo(window));
    EXPECT_EQ(window->document()->pageSettings().profileDictionary.value(R::PetBreed), "Collie");
    EXPECT_EQ(window->profileRecords().profileViewController()->labelTextField2()->text(), "Collie");
    // The file on disk still says "Border Collie" while the page is back at "Collie", so the
    // document has to count as edited.
    EXPECT_TRUE(window->document()->isDocumentEdited());
    // Puts the first update back, "Rexy" included, so that the second one starts from it.
    ASSERT_TRUE(redo(window));
    EXPECT_EQ(window->document()->pageSettings().profileDictionary.value(R::PetBreed), "Border Collie");

    ASSERT_TRUE(choose(window, {"Settings", "Update Profile..."}));
    sheet = window->profileRecords().addNewPatientViewController();
    ASSERT_NE(sheet, nullptr);
    sheet->fileNameGenerationSegmentedControl()->setSelectedSegment(1);
    // Called directly because the segment was set in code; it makes the form take up the choice of
    // a typed name.
    sheet->setFileNameGenerationType();
    sheet->pageFileNameTextField()->setText("rexy");
    sheet->photoImageView()->setImage(solidImage(Qt::red));
    // At least one post is asked for, with no upper limit; what matters is the contrast with the
    // zero of the update that kept its name.
    EXPECT_GE(countPosts(NotificationNames::websiteUpdated, [sheet] { sheet->saveButton()->click(); }), 1);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    const QString renamed = QDir(site).filePath("rexy.vrelprofile");
    ASSERT_TRUE(QFileInfo::exists(renamed));
    // The page was moved, not copied: the package under the old name has to be gone.
    EXPECT_FALSE(QFileInfo::exists(QDir(site).filePath("rex.vrelprofile")));
    EXPECT_EQ(blockValue(unpack(renamed).pageText, R::PetName), "Rexy");
    EXPECT_EQ(centreColour(unpack(renamed).thumbnail), QColor(Qt::red)) << "the photo";
    const QuibNSButton *tile = window->grabQuibButtonWithPageName("rexy.vrelprofile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(centreColour(tile->image()), QColor(Qt::red)) << "the renamed page's tile keeps its thumbnail";
}

// A profile renamed by its update keeps a thumbnail on its tile, at once.
TEST_F(ProfileRecordsTest, ARenamedProfileKeepsItsTilesThumbnail)
{
    launchProfileEdition("Wenlock 2");
    const QString site = makeSite({{"ann", {{R::OwnerFirstName, "Ann"}}}});
    SKTWindowController *window = openSite(site, 1);
    ASSERT_NE(window, nullptr);
    const QString before = QStringLiteral("ann.") + gDocumentExtension;
    ASSERT_NE(window->grabQuibButtonWithPageName(before), nullptr);
    // Makes sure the tile has a picture before the rename, so that there is something to keep.
    EXPECT_FALSE(window->grabQuibButtonWithPageName(before)->image().isNull());

    ASSERT_TRUE(choose(window, {"Settings", "Update Profile..."}));
    AddNewHumanPatientViewController *sheet = window->profileRecords().addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    ProfileForm &form = sheet->form();
    form.fileNameGenerationSegmentedControl()->setSelectedSegment(1);
    form.setFileNameGenerationType();
    form.pageFileNameTextField()->setText("annie");
    form.photoImageView()->setImage(solidImage(Qt::red));
    form.saveButton()->click();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    // Handling one event can queue another, so several rounds are run. An update of the tiles that
    // arrives late and clears the picture would then show in the checks below.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QuibNSButton *tile = window->grabQuibButtonWithPageName(QStringLiteral("annie.") + gDocumentExtension);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->image().isNull()) << "the renamed page's tile keeps a thumbnail";
    EXPECT_EQ(centreColour(tile->image()), QColor(Qt::red));
    EXPECT_FALSE(unpack(QDir(site).filePath(QStringLiteral("annie.") + gDocumentExtension)).thumbnail.isNull());
}

// The base template is no profile: Update Profile... says so and changes
// nothing, and its popover is closed.
TEST_F(ProfileRecordsTest, TheBaseTemplateIsNoProfile)
{
    launchProfileEdition("Ashvane 2");
    const QString site = makeSite({{"basetemplate", {}}, {"ann", {{R::OwnerFirstName, "Ann"}}}});
    SKTWindowController *window = openSite(site, 2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openPage(window, "basetemplate.profile"));
    // The popover may not exist at all or may exist unshown; both are right for a page that is no
    // profile.
    EXPECT_FALSE(window->profileRecords().profilePopover() && window->profileRecords().profilePopover()->isShown());
    // The whole package is kept as bytes, so any rewrite that alters them shows in the comparison
    // at the end. The lambda closes the file again before the command runs.
    const QByteArray before = [&] {
        QFile file(QDir(site).filePath("basetemplate.profile"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    ASSERT_TRUE(choose(window, {"Settings", "Update Profile..."}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "This is the base template");
    EXPECT_EQ(dialogs.alerts.first().informativeText, ProfileRecords::BaseTemplateText);
    EXPECT_FALSE(window->profileRecords().addNewHumanPatientViewController());
    QFile file(QDir(site).filePath("basetemplate.profile"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The popover names the open page's animal in the vet editions and its
// owner in the others; a long name is set smaller than a short one.
TEST_F(ProfileRecordsTest, ThePopoverNamesTheAnimalOrTheOwner)
{
    // The same stored values serve both rows, so the labels differ by edition alone: animal, breed
    // and chart number, or first name, last name and chart number.
    const struct {
        const char *edition;
        QStringList labels;
    } cases[] = {
        {"Wenlock Vet Edition 2", {"Rex", "Collie", "C-7"}},
        {"Ashvane 2", {"Ann", "Lee", "C-7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        launchProfileEdition(c.edition);
        const QString site = makeSite({{"rex", rexValues()}});
        SKTWindowController *window = openSite(site, 1);
        ASSERT_NE(window, nullptr);
        // No command is chosen first: opening a site on a profile page is enough to show the
        // popover.
        ASSERT_TRUE(window->profileRecords().profilePopover() && window->profileRecords().profilePopover()->isShown());
        ProfileViewController *view = window->profileRecords().profileViewController();
        EXPECT_EQ((QStringList{view->labelTextField()->text(), view->labelTextField2()->text(),
                               view->labelTextField3()->text()}),
                  c.labels);
        // Measured with the short name still set ("Rex" or "Ann"), as the yardstick for the long
        // name that replaces it.
        const int shortSize = view->labelTextField()->font().pointSize();
        view->setTexts("Maximilian Bartholomew the Third", c.labels.at(1), c.labels.at(2));
        EXPECT_LT(view->labelTextField()->font().pointSize(), shortSize);
        EXPECT_EQ(view->labelTextField()->font().family(), ProfileViewController::FontName);
        view->closeButton()->click();
        EXPECT_FALSE(window->profileRecords().profilePopover() && window->profileRecords().profilePopover()->isShown());
        closeSite(window);
        // The order matters: the window is closed, then the application, and only then is the
        // delegate replaced, ready for the next launch. The folders go last, since the next round
        // builds its site and template under the same paths.
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        QDir(folders.filePath("site")).removeRecursively();
        QDir(folders.filePath("site-fixture")).removeRecursively();
        QDir(folders.filePath("template-fixture")).removeRecursively();
    }
}

// Each edition reads and writes its own keys: a page saved in a person
// edition keeps no "Pet Name" block though its file held one, and every
// value comes back as stored.
TEST_F(ProfileRecordsTest, BlocksRoundTripPerEditionKeyList)
{
    const struct {
        const char *edition;
        bool keepsPetName;
        bool keepsBirthDateStatus;
    } cases[] = {
        {"Wenlock Vet Edition 2", true, true},
        {"Ashvane 2", false, true},
        {"Wenlock Viewer", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        launchProfileEdition(c.edition);
        const QString site = makeSite({{"rex", rexValues()}});
        SKTWindowController *window = openSite(site, 1);
        ASSERT_NE(window, nullptr);
        SKTDocument *document = window->document();
        // QMap::keys() comes in ascending order, so a sorted copy of the edition's list is needed
        // for the comparison; the global list keeps its own order.
        QStringList editionKeys = gProfileFieldNames;
        editionKeys.sort();
        EXPECT_EQ(document->pageSettings().profileDictionary.keys(), editionKeys);
        // The viewer reads profiles and writes none.
        if (!gSuppressEditedState) {
            // Nothing has been edited here, so a change is counted by hand to give the save
            // something to write.
            ++document->savingState().documentChangedCounter;
            ASSERT_TRUE(document->saveThisPage(document->fileURL(), false));
        }
        // After a save this is the rewritten package; in the viewer it is still the package that
        // makeSite made.
        const QString saved = unpack(QDir(site).filePath("rex." + gDocumentExtension)).pageText;
        for (const QString &key : gProfileFieldNames)
            EXPECT_EQ(blockValue(saved, key), rexValues().value(key)) << key.toStdString();
        if (!gSuppressEditedState) {
            // The file began with the animal's blocks in each edition, so a missing "Pet Name"
            // block shows that the page was written anew from the edition's own keys.
            EXPECT_EQ(saved.contains(DataCentre::generateStartString(R::PetName)), c.keepsPetName);
            EXPECT_EQ(saved.contains(DataCentre::generateStartString(R::BirthDateStatus)), c.keepsBirthDateStatus);
        }
        closeSite(window);
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        for (const char *folder : {"site", "site-fixture", "template-fixture"})
            QDir(folders.filePath(folder)).removeRecursively();
    }
}

// Marker lines typed into a profile's Notes, copied as the page file writes
// them, are the Notes and nothing more. A page updated with them opens again
// with its own flags, rotation and canvas; a new profile page made with them
// opens with its base template (its marker follows the blocks), its title
// and the edition's canvas. The Notes read back as typed.
TEST_F(ProfileRecordsTest, MarkerLinesInTheNotesLeaveThePageItsOwnSettings)
{
    // Apart from the first, these lines look like the page file's own setting markers, with values
    // that would stand out if they were taken for the page's: rotation 90, extension "php", title
    // "Someone Else", canvas 1234 by 567.
    const QString notes = QStringList{"Seen in May",
                                      "<!--ROTATE CANVAS:90-->",
                                      "<!--USE BASE TEMPLATE-->",
                                      "<!--INHERIT CUSTOM HEADER-->",
                                      "<!--INHERIT METADATA-->",
                                      "<!--PUBLISHEXTSTART==php==PUBLISHEXTEND-->",
                                      "<!--PAGETITLESTART==Someone Else==PAGETITLEEND-->",
                                      "<!--FIXEDCANVASSTART==1==FIXEDCANVASEND-->",
                                      "<!--DOCSPECIFIC_WIDTH==1234==DOCSPECIFIC_WIDTH_END-->",
                                      "<!--DOCSPECIFIC_HEIGHT==567==DOCSPECIFIC_HEIGHT_END-->",
                                      "<!--CANVAS_SIZE_TYPE==Standard==CANVAS_SIZE_TYPE_END-->"}
                              .join(u'\n');
    launchProfileEdition("Wenlock");
    const QString site = makeSite({{"basetemplate", {}}, {"ann", {{R::OwnerFirstName, "Ann"}}}});
    SKTWindowController *window = openSite(site, 2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openPage(window, "ann.vrelprofile"));
    // Holds copies, not references, so the settings taken before the site is closed can still be
    // compared after it is opened again.
    struct Settings {
        int baseTemplate, inheritMetadata, inheritHeader, rotation, fixedCanvas;
        QSizeF canvas;
        QString title, extension;
        // Named, so that a difference shows which.
        QStringList shown() const
        {
            return {QStringLiteral("base template %1").arg(baseTemplate),
                    QStringLiteral("inherit metadata %1").arg(inheritMetadata),
                    QStringLiteral("inherit header %1").arg(inheritHeader),
                    QStringLiteral("rotation %1").arg(rotation),
                    QStringLiteral("fixed canvas %1").arg(fixedCanvas),
                    QStringLiteral("canvas %1 x %2").arg(canvas.width()).arg(canvas.height()),
                    "title " + title,
                    "extension " + extension};
        }
    };
    // The window is captured by reference, so the same lambda reads the new window once the
    // variable is assigned again, and whichever page is open at the time.
    const auto settings = [&window] {
        const SKTDocument &page = *window->document();
        const PageSettings &s = page.pageSettings();
        return Settings{s.useBaseTemplateFlag, s.inheritMetadataFlag, s.inheritCustomHeaderCodeFlag,
                        s.canvasRotation,      s.docSpecificFixedCanvasFlag, page.canvasSize(),
                        s.pageOfficialName,    s.publishExt};
    };
    const Settings ann = settings();
    // The flag has to start at 0; otherwise the marker in the Notes could switch it on without any
    // difference to see.
    ASSERT_EQ(ann.baseTemplate, 0);

    ASSERT_TRUE(choose(window, {"Settings", "Update Profile..."}));
    AddNewHumanPatientViewController *sheet = window->profileRecords().addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    // The Notes alone change and the file name stays, so the page's other settings have to come
    // through this save untouched.
    sheet->form().petNotesTextView()->setPlainText(notes);
    sheet->form().saveButton()->click();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();

    ASSERT_TRUE(choose(window, {"Add New", "Add New Profile..."}));
    sheet = window->profileRecords().addNewHumanPatientViewController();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClicks(sheet->form().firstNameTextField(), "Bo");
    QTest::keyClicks(sheet->form().lastNameTextField(), "Kim");
    sheet->form().petNotesTextView()->setPlainText(notes);
    sheet->form().saveButton()->click();
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    // The name is taken from the open document instead of being worked out, and it is needed again
    // after the site is reopened.
    const QString made = QFileInfo(window->document()->fileURL()).fileName();
    ASSERT_NE(made, "ann.vrelprofile") << "the new page is open";
    closeSite(window);

    // Three pages: the base template, ann and the new one. The settings now come from the saved
    // files, not from memory.
    window = openSite(site, 3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(openPage(window, "ann.vrelprofile"));
    EXPECT_EQ(settings().shown(), ann.shown());
    EXPECT_EQ(window->document()->pageSettings().profileDictionary.value(R::Notes), notes);
    // The tile keeps its own record of the page, so the flag is checked there as well as in the
    // open document.
    EXPECT_EQ(window->grabQuibButtonWithPageName("ann.vrelprofile")->page().useBaseTemplateFlag, 0);

    ASSERT_TRUE(openPage(window, made));
    // The new page is expected to match ann in all but two values, the base template flag and the
    // title, so the extension, rotation and canvas must be the ones ann had.
    Settings expected = ann;
    expected.baseTemplate = 1;
    // The edition titles a profile by first name, last name and chart number.
    expected.title = "Bo Kim ";
    EXPECT_EQ(settings().shown(), expected.shown());
    EXPECT_EQ(window->document()->pageSettings().profileDictionary.value(R::Notes), notes);
    EXPECT_EQ(window->grabQuibButtonWithPageName(made)->page().useBaseTemplateFlag, 1);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
}

} // namespace
