/*
 * Loads rows of pages into the website settings sheet, clicks its buttons and boxes as a user
 * would, and reads the outcome back from the sheet's row list and from the widgets of each row.
 * The edition globals decide which buttons, columns and fields a sheet has, so a test sets them
 * before it constructs its sheet. The fixture gives every test the same starting edition and
 * resets the settings afterwards, so one test's edition does not reach the next.
 */
#include "editor/WebsiteSettingsWindowController.h"

#include "editions/EditionSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The names carry their extensions here, while the sheet lists its rows without them: "b.vorezevu"
// is read back as "b".
SitePage page(const QString &name)
{
    SitePage page;
    page.documentName = page.pageName = name + ".vorezevu";
    page.pageLocalFileName = name + ".html";
    page.pagePublishFileName = name + ".html";
    page.pageTitle = name.toUpper();
    // All three flags start at 1, so the first click on a base-template box clears it and the
    // second sets it again.
    page.useBaseTemplateFlag = page.inheritMetadataFlag = page.inheritCustomHeaderCodeFlag = 1;
    return page;
}

class WebsiteSettingsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gShowSiteDescriptionField = true;
        gHtmlPageTitles = true;
        // Equals the documentName that page("basetemplate") builds, which is how a test gets the
        // base template's own row.
        gBaseTemplateFileName = "basetemplate.vorezevu";
    }
    void TearDown() override { resetEditionSettings(); }

    static QList<SitePage> pages(const QStringList &names)
    {
        QList<SitePage> list;
        for (const QString &name : names)
            list.append(page(name));
        return list;
    }
    static QStringList names(const WebsiteSettingsWindowController &sheet)
    {
        QStringList list;
        for (const SitePageEdit &row : sheet.siteIconArray())
            list.append(row.fileName);
        return list;
    }
    // Sets the box of every row, not just the chosen ones, so ticks left from an earlier call are
    // cleared. Rows are matched by their whole file name: choosing "b" leaves "bCopy" unticked.
    static void select(WebsiteSettingsWindowController &sheet, const QStringList &chosen)
    {
        for (int row = 0; row < int(sheet.siteIconArray().size()); ++row)
            sheet.selectCheckbox(row)->setChecked(chosen.contains(sheet.siteIconArray().at(row).fileName));
    }
};

// Move Up and Move Down move each selected row by one place: a block keeps
// its order, the first row never moves up, the last never down, and a
// selected row that cannot move lets its selected neighbour pass.
TEST_F(WebsiteSettingsSheetTest, MoveUpAndDownMoveTheSelectedRowsByOnePlace)
{
    // Has to be set before the sheet is constructed: without it the sheet has no move buttons at
    // all.
    gKeepPageOrderFile = true;
    struct Case {
        QStringList selected;
        bool up;
        QStringList expected;
    };
    // In the last case a is already first and stays, c passes b, and e passes d, which gives a, c,
    // b, e, d. With a and b moved up, a cannot move, so b passes it.
    const Case cases[] = {
        {{"b", "c"}, true, {"b", "c", "a", "d", "e"}},
        {{"b", "c"}, false, {"a", "d", "b", "c", "e"}},
        {{"a", "b"}, true, {"b", "a", "c", "d", "e"}},
        {{"a"}, true, {"a", "b", "c", "d", "e"}},
        {{"e"}, false, {"a", "b", "c", "d", "e"}},
        {{"d", "e"}, false, {"a", "b", "c", "e", "d"}},
        {{"a", "c", "e"}, true, {"a", "c", "b", "e", "d"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.selected.join(",") + (c.up ? " up" : " down")).toStdString());
        // A new sheet for each case, so the order left by one case is not the start of the next.
        WebsiteSettingsWindowController sheet(nullptr);
        ASSERT_NE(sheet.moveUpButton(), nullptr);
        sheet.load({}, {}, {}, pages({"a", "b", "c", "d", "e"}));
        select(sheet, c.selected);
        (c.up ? sheet.moveUpButton() : sheet.moveDownButton())->click();
        EXPECT_EQ(names(sheet), c.expected);
        // The labels count places from 0 and not pages: whatever moved, they still read "Page 0"
        // to "Page 4" from top to bottom.
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(sheet.pageOrderLabel(row)->text(), QStringLiteral("Page %1").arg(row));
        // An edition that keeps the page order has no file name field in its rows.
        EXPECT_EQ(sheet.pageFileNameTextField(0), nullptr);
    }
}

// Delete keeps the selected rows out, Duplicate lists each selected row
// again after itself as a copy named "…Copy"; only the editions that keep a
// page order can move rows.
TEST_F(WebsiteSettingsSheetTest, DeleteAndDuplicateChangeOnlyTheRows)
{
    WebsiteSettingsWindowController sheet(nullptr);
    EXPECT_EQ(sheet.moveUpButton(), nullptr);
    EXPECT_EQ(sheet.moveDownButton(), nullptr);
    sheet.load("Site", "About", {}, pages({"a", "b", "c"}));
    EXPECT_EQ(sheet.pageFileNameTextField(1)->text(), "b");
    EXPECT_EQ(sheet.pageTitleTextField(1)->text(), "B");

    select(sheet, {"b"});
    sheet.duplicateButton()->click();
    EXPECT_EQ(names(sheet), (QStringList{"a", "b", "bCopy", "c"}));
    EXPECT_TRUE(sheet.siteIconArray().at(2).copy);
    // The copy has a new file name but still refers to the document it was made from.
    EXPECT_EQ(sheet.siteIconArray().at(2).page.documentName, "b.vorezevu");
    EXPECT_EQ(sheet.pageFileNameTextField(2)->text(), "bCopy");

    // setText() does not emit editingFinished, so the title has to reach the row without Return or
    // a change of focus, and then outlast the delete.
    sheet.pageTitleTextField(0)->setText("New A");
    select(sheet, {"b", "c"});
    sheet.deleteButton()->click();
    EXPECT_EQ(names(sheet), (QStringList{"a", "bCopy"}));
    EXPECT_EQ(sheet.siteIconArray().at(0).title, "New A");
    EXPECT_EQ(sheet.pageTitleTextField(0)->text(), "New A");
}

// The base-template box rules the other two boxes of its row; the base
// template's own row has none of the three, but can be selected.
TEST_F(WebsiteSettingsSheetTest, TheBaseTemplateBoxRulesItsRow)
{
    WebsiteSettingsWindowController sheet(nullptr);
    EXPECT_EQ(sheet.tableView()->columnCount(), 8);
    EXPECT_EQ(sheet.tableView()->horizontalHeaderItem(7)->text(), "Width");
    sheet.load({}, {}, {}, pages({"basetemplate", "a"}));
    EXPECT_EQ(sheet.inheritBaseTemplateCheckbox(0), nullptr);
    EXPECT_EQ(sheet.inheritMetadataCheckbox(0), nullptr);
    ASSERT_NE(sheet.selectCheckbox(0), nullptr);

    // The click unticks the box, since the page was made with its flag at 1. The other two boxes
    // must then be both cleared and disabled, and a second click must bring both back.
    QCheckBox *base = sheet.inheritBaseTemplateCheckbox(1);
    base->click();
    for (QCheckBox *box : {sheet.inheritMetadataCheckbox(1), sheet.inheritCustomHeaderCodeCheckbox(1)}) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }
    const SitePageEdit &row = sheet.siteIconArray().at(1);
    // The sum is 0 only if the stored flags were cleared along with the boxes.
    EXPECT_EQ(row.useBaseTemplateFlag + row.inheritMetadataFlag + row.inheritCustomHeaderCodeFlag, 0);
    base->click();
    for (QCheckBox *box : {sheet.inheritMetadataCheckbox(1), sheet.inheritCustomHeaderCodeCheckbox(1)}) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(box->isEnabled());
    }
}

// Without the site's own fields the sheet is the page table alone.
TEST_F(WebsiteSettingsSheetTest, EditionsWithoutSiteFieldsShowThePageTableOnly)
{
    // Overrides the value from SetUp() before the sheet is built; the table then has 3 columns in
    // place of 8.
    gShowSiteDescriptionField = false;
    gLockPageFileNames = true;
    WebsiteSettingsWindowController sheet(nullptr);
    sheet.load("Site", {}, {}, pages({"a"}));
    EXPECT_EQ(sheet.tableView()->columnCount(), 3);
    // The sheet is never shown, so isVisible() would be false for every child. isVisibleTo() tells
    // whether the field would appear if the sheet were shown.
    EXPECT_FALSE(sheet.websiteTitleTextField()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.favIconImageView()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.pagePublishExtTextField(0), nullptr);
    EXPECT_TRUE(sheet.pageFileNameTextField(0)->isReadOnly());
}

} // namespace
