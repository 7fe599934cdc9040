/*
 * Passes menu actions, given by name, to MenuItemValidation::validateMenuItem and compares the
 * item it returns with the expected one. The main test walks a table: a row adjusts a default
 * Window, and its actions all start from one item and must all end in another. The other two tests
 * build their Window from the edition's global switches, so they check the step from edition to
 * Window, and the last one follows it through to the item. Those globals outlive a test, which is
 * why both of these tests end with resetEditionSettings.
 */
#include "editions/EditionSettings.h"
#include "editor/MenuItemValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// GoogleTest picks this up when an EXPECT_EQ on two items fails, so the message shows the four
// fields instead of the raw bytes of the struct.
static void PrintTo(const MenuItemValidation::Item &item, std::ostream *out)
{
    *out << "{enabled " << item.enabled << ", hidden " << item.hidden << ", checked " << item.checked
         << ", title \"" << item.title.toStdString() << "\"}";
}

namespace {

using Item = MenuItemValidation::Item;
using Window = MenuItemValidation::Window;

// The values stand for enabled, hidden, checked and title, in that order.
const Item kShown{true, false, false, "Item"};
// Still enabled although hidden, so a rule that only hides an item can be told from one that also
// disables it.
const Item kHidden{true, true, false, "Item"};

// One row of the table. A row may name several actions only if they share a rule, because they
// have the same starting item and the same expected result.
struct Case {
    const char *what;
    QStringList actions;
    // Changes only the fields it names in a default Window; an empty function therefore tests the
    // defaults.
    std::function<void(Window &)> state;
    Item before;
    Item after;
};

// The starting item matters. On a clicked tile duplicatePage turns a hidden item into a shown one,
// so its rule clears the hidden flag, whereas exportAllFileTo with pages leaves a hidden item
// hidden. Hiding also comes in two forms: hideDuplicatePageCommand gives an item that is hidden
// but enabled, a site without pages one that is hidden and disabled. For the grid items gridUsable
// decides only about enabling; the tick follows gridConstraining or gridAlwaysShown even while the
// item is disabled.
const Case kCases[] = {
    {"a further window names the page", {"newDocumentWindow"}, [](Window &w) { w.documentDisplayName = "About Us"; },
     kShown, {true, false, false, "New window for 'About Us'"}},
    {"snapping ticked when the grid snaps", {"toggleGridConstraining"},
     [](Window &w) { w.gridUsable = w.gridConstraining = true; }, kShown, {true, false, true, "Item"}},
    {"showing ticked when the grid is shown", {"toggleGridShowing"},
     [](Window &w) { w.gridUsable = w.gridAlwaysShown = true; }, kShown, {true, false, true, "Item"}},
    {"grid commands need a usable grid", {"toggleGridConstraining", "toggleGridShowing"},
     [](Window &w) { w.gridConstraining = w.gridAlwaysShown = true; }, kShown, {false, false, true, "Item"}},
    {"commands of no rule stay as they are",
     {"toggleInspector", "toggleSidebarDrawer", "setMobileCanvasSize", "addTable", "showTextViewPopOver",
      "selectAll"},
     [](Window &) {}, kHidden, kHidden},
    {"the profile popover needs the edition's profiles", {"showProfilePopOver"}, [](Window &) {}, kShown,
     {false, false, false, "Item"}},
    {"site commands without pages are hidden",
     {"showAddNewPageWindow", "showAddNewFormWindow", "showAddNewFromTemplateWindow", "showAddBaseTemplateWindow",
      "showAddNewPatientWindow", "showAddNewHumanPatientWindow", "refreshWebsite", "exportAllFileTo",
      "showWebsitePreferences", "publishWebsiteWithImages", "publishWebsiteNoImages"},
     [](Window &) {}, kShown, {false, true, false, "Item"}},
    {"site commands with pages are offered",
     {"showAddNewPageWindow", "refreshWebsite", "showWebsitePreferences", "publishWebsiteWithImages",
      "publishWebsiteNoImages"},
     [](Window &w) { w.siteHasPages = true; }, kShown, kShown},
    {"a hidden site command stays hidden for good", {"exportAllFileTo", "showAddNewPatientWindow"},
     [](Window &w) { w.siteHasPages = true; }, kHidden, {true, true, false, "Item"}},
    {"page commands without a clicked tile are disabled, not hidden", {"duplicatePage", "deletePage"},
     [](Window &) {}, kShown, {false, false, false, "Item"}},
    {"page commands on a clicked tile", {"duplicatePage", "deletePage"},
     [](Window &w) { w.pageTileClicked = true; }, kHidden, kShown},
    {"the edition hides duplicating", {"duplicatePage"},
     [](Window &w) { w.pageTileClicked = w.hideDuplicatePageCommand = true; }, kShown, kHidden},
    {"the edition hides deleting, and only that", {"deletePage"},
     [](Window &w) { w.pageTileClicked = w.hideDeletePageCommand = true; }, kShown, kHidden},
    {"form commands while the form objects show", {"addFormObjects", "showFormPreferences"},
     [](Window &w) { w.showsAddFormObjects = true; }, kHidden, kShown},
    {"form commands otherwise", {"addFormObjects", "showFormPreferences"}, [](Window &) {}, kShown,
     {false, true, false, "Item"}},
    {"the full refresh, unless logos are page icons", {"totalRefreshWebsite"}, [](Window &) {}, kHidden, kShown},
    {"no full refresh with logos as page icons", {"totalRefreshWebsite"},
     [](Window &w) { w.logoAsPageIcon = true; }, kShown, {false, true, false, "Item"}},
    {"the page link, unless the edition hides it", {"grabPageLink"},
     [](Window &w) { w.hidePageLinkCommand = true; }, kShown, {false, true, false, "Item"}},
    {"inserting a blank page where the edition shows it", {"insertBlankPage"},
     [](Window &w) { w.showInsertPageCommand = true; }, kHidden, kShown},
    {"no blank page otherwise", {"insertBlankPage"}, [](Window &) {}, kShown, {false, true, false, "Item"}},
    {"removing a table's pattern needs one", {"removeTableBackgroundPattern"}, [](Window &) {}, kShown,
     {false, true, false, "Item"}},
    {"a table with a pattern", {"removeTableBackgroundPattern"},
     [](Window &w) { w.selectedTableHasBackgroundPattern = true; }, kHidden, kShown},
    {"the mask item ticked while a selected picture has a mask", {"adjustMaskFilter"},
     [](Window &w) { w.selectionMasked = true; }, kShown, {true, false, true, "Item"}},
    {"the mask item unticked otherwise", {"adjustMaskFilter"}, [](Window &) {}, {true, false, true, "Item"},
     kShown},
    {"publishing while no job runs",
     {"publishSinglePageWithImages", "publishSinglePageNoImages", "selectDocumentsToUpload"}, [](Window &) {},
     {false, false, false, "Item"}, kShown},
    {"no second job while one runs",
     {"publishSinglePageWithImages", "publishSinglePageNoImages", "selectDocumentsToUpload",
      "publishWebsiteWithImages", "publishWebsiteNoImages"},
     [](Window &w) { w.publishing = w.siteHasPages = true; }, kShown, {false, false, false, "Item"}},
    {"Save As for a single page", {"saveDocumentAs"}, [](Window &) {}, kHidden, kShown},
    {"no Save As for a site's pages, though enabled", {"saveDocumentAs"}, [](Window &w) { w.siteHasPages = true; },
     kShown, kHidden},
    {"no Save As in the viewer", {"saveDocumentAs"}, [](Window &w) { w.viewerEdition = true; }, kShown, kHidden},
};

TEST(MenuItemValidation, EachActionByItsRule)
{
    for (const Case &c : kCases) {
        // A new Window for each row keeps the flags of one row from reaching the next.
        Window window;
        c.state(window);
        for (const QString &action : c.actions)
            EXPECT_EQ(MenuItemValidation::validateMenuItem(action, c.before, window), c.after)
                << c.what << ": " << action.toStdString();
    }
}

TEST(MenuItemValidation, TheEditionsSwitchesComeFromTheEdition)
{
    gProfilePopover = true;
    gHideDeletePageCommand = true;
    gLogoAsPageIcon = true;
    gShowInsertPageCommand = true;
    // Built after the four assignments, since it must pick up the values the globals have now. The
    // two switches not set above have to come out false, which shows that no switch is copied into
    // a neighbour's field.
    const Window window = Window::withEditionSwitches();
    EXPECT_TRUE(window.profilePopover);
    EXPECT_TRUE(window.hideDeletePageCommand);
    EXPECT_FALSE(window.hideDuplicatePageCommand);
    EXPECT_TRUE(window.logoAsPageIcon);
    EXPECT_FALSE(window.hidePageLinkCommand);
    EXPECT_TRUE(window.showInsertPageCommand);
    // Whether the site has pages is a matter of the open window, not of the edition, so it keeps
    // its default here.
    EXPECT_FALSE(window.siteHasPages);
    EXPECT_FALSE(window.viewerEdition);
    gAppDisplayName = "Wenlock Viewer";
    // Whether this is the viewer is derived from the application's name, so a second Window is
    // built after the name has changed.
    EXPECT_TRUE(Window::withEditionSwitches().viewerEdition);
    // The checks above use EXPECT, which does not leave the test, so this line is reached even
    // when one of them fails.
    resetEditionSettings();
}

// The editions whose toolbar row leaves out the page link (group P) hide
// the page list's Copy Page Link too.
TEST(MenuItemValidation, ThePageLinkGoesWithTheEditionsToolbarRow)
{
    // Only the name is set in this test; hiding the link has to follow from it without a switch
    // being assigned.
    const std::pair<const char *, bool> cases[] = {
        {"Corvale eCard Templates", true}, {"Zantic Mails Pro 2", true}, {"HTML Quib Pro", false}, {"Wenlock", false}};
    for (const auto &[edition, hidden] : cases) {
        gAppDisplayName = edition;
        const MenuItemValidation::Item shown =
            MenuItemValidation::validateMenuItem("grabPageLink", {}, Window::withEditionSwitches());
        // The rule hides and disables together, so the two flags must be opposite for both kinds
        // of edition.
        EXPECT_EQ(shown.hidden, hidden) << edition;
        EXPECT_EQ(shown.enabled, !hidden) << edition;
    }
    resetEditionSettings();
}

} // namespace
