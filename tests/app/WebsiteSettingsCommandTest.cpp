/*
 * Drives a whole site window through its website settings sheet and compares the files on disk,
 * the page list and the reopened site with what was typed. A test launches an edition, packs a
 * small site in a folder, opens it, edits rows in the sheet and presses Save. Edits count as done
 * once they show in the folder or in the window's page list. Sheet rows are found by document
 * name, because duplicating or moving pages shifts the indexes, and bytes captured before the
 * edits show which pages stayed untouched.
 */
#include "SiteAppTest.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"
#include "editor/WebsitePreferences.h"
#include "editor/WebsiteSettingsWindowController.h"

#include "support/ArchiveEntry.h"
#include "support/SiteFixture.h"
#include "support/FileBytes.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The three marks a page carries while it takes its template, metadata and custom header from the
// base. The first test packs them into one page, then expects each to be gone once the inheritance
// box is cleared.
constexpr char kInheritEverything[] =
    "<!--USE BASE TEMPLATE-->\n<!--INHERIT METADATA-->\n<!--INHERIT CUSTOM HEADER-->\n";

// The page file packed in a page document.
QByteArray pageFileOf(const QString &package)
{
    // The first entry ending in .html wins, whatever its place in the archive.
    for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
        if (entry.name.endsWith(".html"))
            return entry.data;
    // An archive without such an entry gives an empty array, not a failure, so a caller that
    // depends on the content has to check for it.
    return {};
}

// A site opened as the user opens it, its website settings reached from
// the Settings menu.
class WebsiteSettingsCommandTest : public SiteAppTest {
protected:
    PageGenerator generator;
    // Declared after the generator it points to: members are destroyed in reverse order, so the
    // seam goes first and never outlives its target.
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};

    // Returns null when the window has no sheet. The expectations here record a failure but do not
    // stop the test, so each caller asserts on the pointer before using it.
    WebsiteSettingsWindowController *openSheet(SKTWindowController *window)
    {
        EXPECT_TRUE(choose(window, {"Settings", "Website Settings..."}));
        WebsiteSettingsWindowController *sheet = window->websitePreferences()->websiteSettingsWindowController();
        // The null check comes first, so the wait never polls through a null pointer.
        EXPECT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        return sheet;
    }

    // The page list's menu button, the way in where the edition has no
    // Settings menu.
    WebsiteSettingsWindowController *openSheetFromPageList(SKTWindowController *window)
    {
        auto *button = window->findChild<QToolButton *>(QStringLiteral("pageListingMenuButton"));
        EXPECT_TRUE(button && button->isVisible());
        // The failed expectation above does not leave the function, so the missing button is
        // caught again here before it is clicked.
        if (!button)
            return nullptr;
        button->click();
        WebsiteSettingsWindowController *sheet = window->websitePreferences()->websiteSettingsWindowController();
        EXPECT_TRUE(sheet && TestWait::until([sheet] { return sheet->isVisible(); }));
        return sheet;
    }

    // Finds the row of an original page; rows flagged as copies are skipped, so a name shared with
    // a fresh duplicate still leads to the original. Look the row up again after duplicating: with
    // alpha, beta and gamma, a copy of alpha moves gamma from row 2 to row 3. An unknown name
    // records a failure and yields row 0, and the test carries on with that row.
    static int rowOf(WebsiteSettingsWindowController *sheet, const QString &documentName)
    {
        const QList<SitePageEdit> &rows = sheet->siteIconArray();
        for (int row = 0; row < int(rows.size()); ++row)
            if (rows.at(row).page.documentName == documentName && !rows.at(row).copy)
                return row;
        ADD_FAILURE() << "no row for " << documentName.toStdString();
        return 0;
    }

    // The document names in the order the window's page list holds them, so comparing with it
    // checks the order as well as the set of pages.
    static QStringList listed(SKTWindowController *window)
    {
        QStringList names;
        for (const SitePage &page : window->sitePages().siteIconArray())
            names << page.documentName;
        return names;
    }

};

// The site's title, description and icon, a page's new title, another's new
// file name and a third's inheritance switched off are written on Save,
// change only those pages and survive closing and reopening the site.
TEST_F(WebsiteSettingsCommandTest, SettingsSurviveReopeningTheSite)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({{"alpha.vorezevu", "Alpha", kInheritEverything},
                                   {"beta.vorezevu", "Beta", {}},
                                   {"gamma.vorezevu", "Gamma", {}},
                                   {"omega.vorezevu", "Omega", {}}});
    SKTWindowController *window = openSite(site, 4);
    // Taken before the sheet opens; this page is not edited, so Save has to leave it identical
    // byte for byte.
    const QByteArray omega = bytesOf(QDir(site).filePath("omega.vorezevu"));

    WebsiteSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "Website Preferences");
    EXPECT_EQ(sheet->websiteTitleTextField()->text(), "");
    sheet->websiteTitleTextField()->setText("Café Site");
    sheet->websiteDescriptionTextField()->setText("Everything we do");
    const QString icon = folders.filePath("icon.png");
    QFile iconFile(icon);
    ASSERT_TRUE(iconFile.open(QIODevice::WriteOnly) && iconFile.write(SiteFixture::pngOfSize(QSize(64, 48))) > 0);
    // Closing flushes the buffered image to disk, so it is complete before the sheet reads it by
    // path.
    iconFile.close();
    // The answer is queued before the click, since the click is what asks for a file.
    dialogs.openAnswers = {QStringList{icon}};
    sheet->favIconImageView()->click();

    const int alpha = rowOf(sheet, "alpha.vorezevu");
    EXPECT_TRUE(sheet->inheritBaseTemplateCheckbox(alpha)->isChecked());
    // The box starts checked because the page was packed with the inherit marks; one click clears
    // it.
    sheet->inheritBaseTemplateCheckbox(alpha)->click();
    sheet->pageTitleTextField(rowOf(sheet, "beta.vorezevu"))->setText("Beta Two");
    // Typed without an extension; Save adds the page's own, giving delta.vorezevu.
    sheet->pageFileNameTextField(rowOf(sheet, "gamma.vorezevu"))->setText("delta");
    sheet->saveButton()->click();

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_FALSE(sheet->isVisible());
    const QDir folder(site);
    // An exact comparison: a line break between the two entries and none after the last.
    EXPECT_EQ(bytesOf(folder.filePath("site.quibs")),
              "##WEBSITE_TITLE_START##Café Site##WEBSITE_TITLE_END##\n"
              "##WEBSITE_DESCRIPTION_START##Everything we do##WEBSITE_DESCRIPTION_END##");
    // The chosen image is kept at 64 by 48, while the site's icon becomes a 32 by 32 square. An
    // image that cannot be loaded has size 0 by 0, so these checks also prove that both files
    // exist.
    EXPECT_EQ(QImage(folder.filePath("favicon_original.ico")).size(), QSize(64, 48));
    EXPECT_EQ(QImage(folder.filePath("favicon.ico")).size(), QSize(32, 32));
    EXPECT_EQ(bytesOf(folder.filePath("omega.vorezevu")), omega);
    EXPECT_FALSE(folder.exists("gamma.vorezevu"));
    const QByteArray alphaPage = pageFileOf(folder.filePath("alpha.vorezevu"));
    for (const char *mark : {"USE BASE TEMPLATE", "INHERIT METADATA", "INHERIT CUSTOM HEADER"})
        EXPECT_FALSE(alphaPage.contains(mark)) << mark;
    EXPECT_TRUE(pageFileOf(folder.filePath("beta.vorezevu")).contains("PAGETITLESTART==Beta Two==PAGETITLEEND"));
    // Saving changes to the other pages must not move the window off the page it was showing.
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), "alpha.vorezevu");
    closeSite(window);

    window = openSite(site, 4);
    EXPECT_EQ(listed(window), (QStringList{"alpha.vorezevu", "beta.vorezevu", "delta.vorezevu", "omega.vorezevu"}));
    EXPECT_EQ(window->grabQuibButtonWithPageName("beta.vorezevu")->page().pageTitle, "Beta Two");
    // Only the file was renamed, so the page keeps its title under the new name.
    EXPECT_EQ(window->grabQuibButtonWithPageName("delta.vorezevu")->page().pageTitle, "Gamma");
    EXPECT_EQ(window->grabQuibButtonWithPageName("alpha.vorezevu")->page().useBaseTemplateFlag, 0);
    sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->websiteTitleTextField()->text(), "Café Site");
    // 64 by 48 shows that the sheet loads the kept original, not the 32 by 32 icon.
    EXPECT_EQ(sheet->favIcon().size(), QSize(64, 48));
    sheet->cancelButton()->click();
    EXPECT_FALSE(sheet->isVisible());
}

// A duplicated row becomes a page of its own beside the original, also
// when the original takes a new name in the same Save; a file name another
// page has is refused with "File Conflict" and both pages
// stay as they were; Delete removes a page on Save only.
TEST_F(WebsiteSettingsCommandTest, DuplicatesConflictsAndDeletions)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({{"alpha.vorezevu", "Alpha", {}},
                                   {"beta.vorezevu", "Beta", {}},
                                   {"gamma.vorezevu", "Gamma", {}}});
    SKTWindowController *window = openSite(site, 3);
    const QDir folder(site);
    const QByteArray beta = bytesOf(folder.filePath("beta.vorezevu"));

    WebsiteSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->selectCheckbox(rowOf(sheet, "alpha.vorezevu"))->setChecked(true);
    sheet->duplicateButton()->click();
    // The copy sits directly below its original, hence the + 1; searching by name would skip it.
    sheet->pageTitleTextField(rowOf(sheet, "alpha.vorezevu") + 1)->setText("Alpha Again");
    // The copy's file name comes from the original's old name: the result is alphaCopy, not
    // firstCopy.
    sheet->pageFileNameTextField(rowOf(sheet, "alpha.vorezevu"))->setText("first");
    // Asks for a name that beta.vorezevu already holds, which sets up the single refusal expected
    // below.
    sheet->pageFileNameTextField(rowOf(sheet, "gamma.vorezevu"))->setText("beta");
    sheet->selectCheckbox(rowOf(sheet, "gamma.vorezevu"))->setChecked(false);
    sheet->saveButton()->click();

    // Asserted, because the next line reads the first alert and needs it to exist.
    ASSERT_EQ(dialogs.alerts.size(), 1) << alertTexts().toStdString();
    EXPECT_EQ(dialogs.alerts.first().message, "File Conflict");
    EXPECT_EQ(bytesOf(folder.filePath("beta.vorezevu")), beta);
    EXPECT_TRUE(folder.exists("gamma.vorezevu"));
    // The refusal stops one rename and not the whole Save: the copy and the renamed original are
    // both there, while gamma keeps its name.
    EXPECT_EQ(listed(window),
              (QStringList{"alphaCopy.vorezevu", "beta.vorezevu", "first.vorezevu", "gamma.vorezevu"}));
    EXPECT_EQ(window->grabQuibButtonWithPageName("first.vorezevu")->page().pageTitle, "Alpha");
    EXPECT_EQ(window->grabQuibButtonWithPageName("alphaCopy.vorezevu")->page().pageTitle, "Alpha Again");

    sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->selectCheckbox(rowOf(sheet, "beta.vorezevu"))->setChecked(true);
    sheet->deleteButton()->click();
    // Delete by itself leaves the file in the folder; it goes with the Save that follows.
    EXPECT_TRUE(folder.exists("beta.vorezevu"));
    sheet->saveButton()->click();
    EXPECT_FALSE(folder.exists("beta.vorezevu"));
    EXPECT_EQ(listed(window), (QStringList{"alphaCopy.vorezevu", "first.vorezevu", "gamma.vorezevu"}));
}

// Duplicate, then Delete while the original is still selected: on Save the
// copy is made before the original goes, so the page lives on as its copy;
// the site opened again lists it.
TEST_F(WebsiteSettingsCommandTest, ACopyIsMadeBeforeItsOriginalIsDeleted)
{
    launch("HTML Quib Pro");
    const QString site = makeSite({{"alpha.vorezevu", "Alpha", {}}, {"beta.vorezevu", "Beta", {}}});
    SKTWindowController *window = openSite(site, 2);
    const QDir folder(site);
    const QByteArray alphaPage = pageFileOf(folder.filePath("alpha.vorezevu"));
    // Confirms that the page file can be read from the package before anything is changed.
    ASSERT_FALSE(alphaPage.isEmpty());

    WebsiteSettingsWindowController *sheet = openSheet(window);
    ASSERT_NE(sheet, nullptr);
    sheet->selectCheckbox(rowOf(sheet, "alpha.vorezevu"))->setChecked(true);
    sheet->duplicateButton()->click();
    // Duplicating leaves the original selected and the copy unselected, so this removes alpha and
    // spares its copy.
    sheet->deleteButton()->click();
    sheet->saveButton()->click();

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    EXPECT_FALSE(folder.exists("alpha.vorezevu"));
    ASSERT_TRUE(folder.exists("alphaCopy.vorezevu")) << "the copy was made";
    EXPECT_TRUE(pageFileOf(folder.filePath("alphaCopy.vorezevu")).contains("Alpha"));
    EXPECT_EQ(listed(window), (QStringList{"alphaCopy.vorezevu", "beta.vorezevu"}));
}

// Where the edition keeps a page order, the page list's menu button opens
// the sheet, Move Up changes the order, the table shows "Page 0", "Page 1"…
// and Save writes the order file, which the reopened site lists by.
TEST_F(WebsiteSettingsCommandTest, MovedPagesKeepTheirOrder)
{
    launch("Kestrane PDF Author");
    // The order file is written under this setting; without it the rest of the test would have
    // nothing to check.
    ASSERT_TRUE(gKeepPageOrderFile);
    const QString site = makeSite({{"1.xua", "One", {}}, {"2.xua", "Two", {}}, {"3.xua", "Three", {}}});
    SKTWindowController *window = openSite(site, 3);
    // The starting order, which is also the order by name, so the later change can be put down to
    // Move Up.
    ASSERT_EQ(listed(window), (QStringList{"1.xua", "2.xua", "3.xua"}));

    WebsiteSettingsWindowController *sheet = openSheetFromPageList(window);
    ASSERT_NE(sheet, nullptr);
    // Checked before use, because the button can be null.
    ASSERT_NE(sheet->moveUpButton(), nullptr);
    EXPECT_EQ(sheet->pageOrderLabel(2)->text(), "Page 2");
    // Row 2 is 3.xua. One step up swaps it with 2.xua, giving 1, 3, 2, and row 0 is still 1.xua
    // when its title is edited.
    sheet->selectCheckbox(2)->setChecked(true);
    sheet->moveUpButton()->click();
    sheet->pageTitleTextField(0)->setText("First");
    sheet->saveButton()->click();

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().toStdString();
    // One line per page, with its name and its position counted from 0, in list order and not in
    // name order.
    EXPECT_EQ(bytesOf(QDir(site).filePath("order.index")), "1.xua,0\n3.xua,1\n2.xua,2\n");
    closeSite(window);

    window = openSite(site, 3);
    // Sorting by name would give 1, 2, 3, so this order can only come from the saved file.
    EXPECT_EQ(listed(window), (QStringList{"1.xua", "3.xua", "2.xua"}));
    EXPECT_EQ(window->grabQuibButtonWithPageName("1.xua")->page().pageTitle, "First");
}

} // namespace
