/*
 * Sends the insert and refresh commands to the canvas by name, through ActionInvocation, and
 * checks where the new elements land, how many undo steps they leave and what happens to the
 * selection. The canvas sits in a scroll area because the insertion point depends on the part of
 * the page in view; tests that need another part move the scroll bar first. New elements are
 * looked up from index 0, the top of the page. Undo, dragging and the window's counters come from
 * the CanvasInteraction base.
 */
#include "canvas/CanvasInteraction.h"

#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/TableFactory.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/ActionInvocation.h"

#include "support/SiteFixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// The menu commands that add elements, run on a canvas in a scroll area as
// the editor window runs them.
class InsertCommands : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        ASSERT_TRUE(work.isValid());
        gWorkingFolderPath = work.path();
        gDefaultFontSize = 10;
        // Much taller than the 300 of the scroll area, so that the vertical bar has a range. A
        // scroll bar clamps its value, and on a short canvas setValue(400) would not arrive at
        // 400.
        canvas.setFrameSize(QSizeF(600, 2000));
        scrollArea.resize(400, 300);
        scrollArea.setWidget(&canvas);
        scrollArea.show();
    }
    void TearDown() override
    {
        // A scroll area owns its widget and deletes it. The canvas belongs to the base fixture,
        // which is destroyed after scrollArea, so it has to be taken back first or it would be
        // destroyed twice.
        scrollArea.takeWidget();
        resetRuntimeState();
        CanvasInteraction::TearDown();
    }
    // ASSERT_TRUE leaves only this helper, not the calling test, so a test goes on after a command
    // that was not handled and its own checks have to cope with that.
    void command(const char *name) { ASSERT_TRUE(ActionInvocation::sendAction(&canvas, name)) << name; }
    // Answers null when the top element is of another kind, which the undo test uses to tell that
    // the top element is no text.
    SKTText *topText() const { return qobject_cast<SKTText *>(document.graphicAt(0)); }

    QTemporaryDir work;
    QScrollArea scrollArea;
};

TEST_F(InsertCommands, TagCommandsPutTheirTagIntoThePartOfThePageInView)
{
    scrollArea.verticalScrollBar()->setValue(400);
    const std::pair<const char *, QLatin1String> cases[] = {
        {"addPerson_FirstName", MailMergeTags::FirstName},
        {"addPerson_LastName", MailMergeTags::LastName},
        {"addPerson_CompanyName", MailMergeTags::CompanyName},
        {"addPerson_Title", MailMergeTags::Title},
        {"addPerson_JobTitle", MailMergeTags::JobTitle},
        {"addPerson_Email", MailMergeTags::Email},
        {"addPerson_Phone", MailMergeTags::Phone},
        {"addPerson_Address_Street", MailMergeTags::Street},
        {"addPerson_Address_Country", MailMergeTags::Country},
        {"addPerson_Address_City", MailMergeTags::City},
        {"addPerson_Address_Zipcode", MailMergeTags::Zipcode},
        {"addPerson_Address_State", MailMergeTags::State},
    };
    // Group numbers start at 1 on the fresh page and rise by one with each command. The texts land
    // on top of one another at the same rectangle, so each pass looks only at the topmost one.
    int group = 1;
    for (const auto &[name, tag] : cases) {
        command(name);
        ASSERT_NE(topText(), nullptr) << name;
        EXPECT_EQ(topText()->contents().string(), QString(tag)) << name;
        EXPECT_EQ(topText()->bounds(), QRectF(155, 510, 100, 30)) << name;
        EXPECT_EQ(topText()->groupNumber(), group++) << name;
    }
    // The full address gets a larger box, 10 below the top of the view scrolled to 400, while the
    // single tags sit 110 below it.
    command("addPerson_FullAddress");
    EXPECT_EQ(topText()->bounds(), QRectF(10, 410, 200, 70));
}

TEST_F(InsertCommands, EachCommandIsOneUndoStepThatLeavesTheSelectionAlone)
{
    SKTGraphic *chosen = box({300, 300, 20, 20});
    // The later check compares graphics rather than indexes, because elements inserted in front
    // change the index of the chosen one while the selection should stay with it.
    canvas.changeSelectionIndexes({0});
    const int touched = window.graphicTouchedCount;

    command("addQuibLink2");
    ASSERT_EQ(document.graphicsCount(), 3);
    EXPECT_EQ(canvas.selectedGraphics(), QList<SKTGraphic *>({chosen}));
    EXPECT_EQ(window.graphicTouchedCount, touched);
    // The command adds two elements but registers a single step, so one undo takes the page from
    // three elements back to one.
    EXPECT_EQ(undo().count(), 1);
    EXPECT_EQ(undo().undoActionName(), QString());

    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 1);
    canvas.redo();
    ASSERT_EQ(document.graphicsCount(), 3);
    EXPECT_NE(qobject_cast<SKTImage *>(document.graphicAt(0)), nullptr);
    EXPECT_EQ(topText(), nullptr);
}

TEST_F(InsertCommands, ABadgeMovesAsOne)
{
    command("addQuibLink");
    SKTGraphic *mark = document.graphicAt(0);
    SKTGraphic *line = document.graphicAt(1);
    const QPointF lineOrigin = line->bounds().topLeft();
    ASSERT_EQ(mark->bounds().topLeft(), QPointF(100, 30));

    // The drag starts inside the mark, whose corner is at (100, 30), and moves by (50, 50). The
    // line is never grabbed itself, yet it has to move by the same distance.
    drag({110, 40}, {160, 90});
    EXPECT_EQ(mark->bounds().topLeft(), QPointF(150, 80));
    EXPECT_EQ(line->bounds().topLeft(), lineOrigin + QPointF(50, 50));
}

// The table and the sitemaps go into the part of the page in view, the
// sitemaps listing the window's pages; the refreshes act on the selected
// table or on every table; each command is one undo step.
TEST_F(InsertCommands, TablesSitemapsAndRefreshesAreCommandsOfTheirOwn)
{
    scrollArea.verticalScrollBar()->setValue(400);
    window.pages = {SiteFixture::listedPage("Home", "index.html"), SiteFixture::listedPage("Contact", "contact.html")};
    const struct {
        const char *name;
        QRectF bounds;
    } commands[] = {
        {"addTable", {100, 430, 600, 100}},
        {"addTableOfSitemapHorizontal", {100, 480, 700, 40}},
        {"addTableOfSitemapVertical", {100, 480, 350, 80}},
    };
    // Incremented inside EXPECT_EQ below, which evaluates its arguments once, so it grows by
    // exactly one per command.
    int steps = 0;
    for (const auto &c : commands) {
        command(c.name);
        auto *table = qobject_cast<SKTTable *>(document.graphicAt(0));
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->bounds(), c.bounds) << c.name;
        EXPECT_EQ(undo().count(), ++steps) << c.name;
    }
    EXPECT_EQ(document.graphicsCount(), 3);

    // Index 0 holds the vertical sitemap, added last, and index 2 the plain table, added first.
    auto *sitemap = qobject_cast<SKTTable *>(document.graphicAt(0));
    auto *table = qobject_cast<SKTTable *>(document.graphicAt(2));
    // Setting the counts does not create cells; a refresh does. The table goes to 2 rows of 4
    // columns, 8 cells, once it is refreshed, while the sitemap keeps its 2 cells until
    // refreshAllTable brings it to 2 by 2.
    sitemap->setNumOfColumns(2);
    table->setNumOfRows(2);
    canvas.assignNewSelectedTable(table, {});
    command("refreshTable");
    EXPECT_EQ(table->cellHelperArray().size(), 8);
    EXPECT_EQ(sitemap->cellHelperArray().size(), 2) << "only the selected table";
    command("refreshAllTable");
    EXPECT_EQ(sitemap->cellHelperArray().size(), 4);
    // Only the two refresh commands add steps; the direct calls to the setters add none.
    EXPECT_EQ(undo().count(), steps + 2);
}

} // namespace
