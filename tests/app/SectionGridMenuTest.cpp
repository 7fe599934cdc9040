/*
 * Drives the Format menu's section grid row in a launched edition, from the menu item through the
 * column editor to the section and its undo history. Each test opens a page and finds the row
 * through a freshly validated Format menu; those that use the editor add sections through the
 * canvas factory and select them by index first. The editor works on tiles of its own, so the
 * tests compare three states: the section's cells before, the tiles while editing, and the cells
 * after Save, undo or a plain close. Selection has to precede the menu lookup, because validation
 * reads it.
 */
#include "LaunchedAppTest.h"

#include "app/DocumentController.h"
#include "app/SKTAppDelegate.h"
#include "app/WelcomeWindowController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionCommands.h"
#include "canvas/SectionEditorWindowController.h"
#include "canvas/SectionView.h"
#include "canvas/factories/SectionFactory.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"
#include "platform/ui/CustomSplitView.h"
#include "support/TestWait.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

constexpr char kRowTitle[] = "Configure Section Grid...";

// Format > Configure Section Grid... in the responsive editions, on a page
// of the editor window.
class SectionGridMenuTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    // Launching comes first, since the delegate used next belongs to the launched edition. The
    // exposure check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    SKTWindowController *openPage(const QString &edition)
    {
        launch(edition);
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(TestWait::exposed(window));
        return window;
    }

    SKTTable *addSection(SKTWindowController *window, const QStringList &weights, double y)
    {
        // The group stays open until the return, so whatever the factory records while building
        // the section falls inside it.
        const UndoGroup group(window->document()->undoManager());
        return SectionFactory(*window->_graphicView()).addSection(weights, int(weights.size()), {500, y});
    }

    // The row as the Format menu shows it once validated by opening it.
    static QAction *formatRow(SKTWindowController *window)
    {
        // Nothing is popped up: emitting aboutToShow by hand runs the validation an opening menu
        // would trigger. The enabled state is only as fresh as the last call, so call this again
        // after changing the selection. The result is null when there is no Format menu or no such
        // row in it.
        for (QAction *bar : window->menuBar()->actions()) {
            if (bar->text() != QLatin1String("Format") || !bar->menu())
                continue;
            QMenu *format = bar->menu();
            emit format->aboutToShow();
            for (QAction *item : format->actions())
                if (item->text() == QLatin1String(kRowTitle))
                    return item;
        }
        return nullptr;
    }

    static void select(SKTWindowController *window, const QList<SKTGraphic *> &graphics)
    {
        // Sorting lets callers name graphics in any order. Each one must be on the page, because a
        // graphic that is not there has a negative index.
        QList<int> indexes;
        for (SKTGraphic *graphic : graphics)
            indexes << window->document()->indexOfGraphic(graphic);
        std::sort(indexes.begin(), indexes.end());
        window->graphicsController()->setSelectionIndexes(indexes);
    }

    static QList<int> cellWidths(const SKTTable &section)
    {
        // Reads row 0 only, left to right.
        QList<int> widths;
        for (int column = 0; column < section.numOfColumns(); ++column)
            widths << section.grabSelectedTableCellHelper(0, column)->width();
        return widths;
    }
    static QList<int> spans(const myTextView &cell)
    {
        // Same order as shownSpans, extra small to large, so a cell and the editor's pop-ups can
        // be checked against the same lists.
        return {cell.xsGridColumns(), cell.smallGridColumns(), cell.mediumGridColumns(), cell.largeGridColumns()};
    }
    static QList<int> shownSpans(const SectionEditorWindowController &editor)
    {
        // The pop-ups count from span 1 at index 0, so a span of 12 is index 11.
        return {editor.xsPopUpButton()->currentIndex() + 1, editor.smallPopUpButton()->currentIndex() + 1,
                editor.mediumPopUpButton()->currentIndex() + 1, editor.largePopUpButton()->currentIndex() + 1};
    }
};

// The row is the responsive editions' only, and it wants exactly one
// section or section template selected.
TEST_F(SectionGridMenuTest, TheFormatRowIsEnabledForOneSelectedSectionOnly)
{
    SKTWindowController *window = openPage("Tarnel");
    SKTTable *first = addSection(window, {"6", "6"}, 0);
    SKTTable *second = addSection(window, {"12"}, 400);
    // The section's handle bar is a text box.
    auto *box = qobject_cast<SKTText *>(window->_graphicView()->queries().grabHandleBarForSection(first));
    ASSERT_TRUE(first && second && box);

    QAction *row = formatRow(window);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    EXPECT_FALSE(row->isEnabled()) << "nothing selected";

    const struct {
        const char *what;
        QList<SKTGraphic *> selected;
        bool enabled;
    } cases[] = {{"one section", {first}, true},
                 {"a text box", {box}, false},
                 {"two sections", {first, second}, false}};
    for (const auto &c : cases) {
        select(window, c.selected);
        // The row is looked up again for each case, since the earlier pointer would still show the
        // state validated for the previous selection.
        EXPECT_EQ(formatRow(window)->isEnabled(), c.enabled) << c.what;
    }
}

TEST_F(SectionGridMenuTest, TheFixedLayoutEditionsHaveNoSuchRow)
{
    SKTWindowController *window = openPage("HTML Quib Pro");
    // A missing row and a hidden one both pass.
    QAction *row = formatRow(window);
    EXPECT_TRUE(!row || !row->isVisible());
}

// A fourth column saved through the editor takes twice its tile's width,
// laid out in the section, and the default spans, in one undo step that
// brings the three back.
TEST_F(SectionGridMenuTest, SavingTheEditorIsOneUndoStepOnTheSection)
{
    SKTWindowController *window = openPage("Tarnel");
    SKTTable *section = addSection(window, {"4", "4", "4"}, 0);
    ASSERT_NE(section, nullptr);
    // The section's width kept, so the section lays its cells out as they
    // stand.
    section->refreshLayout();
    const QList<int> fresh = cellWidths(*section);
    // The three widths add up to the old total: 400 + (total - 801) + 401. With a total of 1200
    // the middle column gets 399.
    const int widths[] = {400, fresh[0] + fresh[1] + fresh[2] - 801, 401};
    for (int column = 0; column < 3; ++column) {
        myTextView &cell = *section->grabSelectedTableCellHelper(0, column);
        cell.setWidth(widths[column]);
        cell.setXsGridColumns(12);
        // Spans of 6, 7 and 8 tell the columns apart, so a mix-up between cells would show in the
        // later checks.
        cell.setSmallGridColumns(6 + column);
        cell.setMediumGridColumns(4);
        cell.setLargeGridColumns(4);
    }
    section->refreshLayout();
    const QList<int> widthsBefore = cellWidths(*section);
    ASSERT_EQ(widthsBefore, (QList<int>{widths[0], widths[1], widths[2]}));
    const QRectF boundsBefore = section->bounds();
    UndoManager &undo = window->document()->undoManager();
    // Counted after the setup above, so only steps recorded from here on show up as a difference.
    const int steps = undo.count();

    select(window, {section});
    QAction *row = formatRow(window);
    ASSERT_TRUE(row && row->isEnabled());
    row->trigger();
    SectionEditorWindowController *editor = window->_graphicView()->sectionCommands().sectionEditorWindowController();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(TestWait::exposed(editor));
    EXPECT_EQ(editor->windowTitle(), "Configure Section Grid");
    EXPECT_EQ(window->_graphicView()->selectedTable(), section);

    const QList<SectionView *> &tiles = editor->splitViewMutableArray();
    // There are twelve tiles whatever the column count; the split view's own count tells how many
    // are in use.
    ASSERT_EQ(tiles.size(), 12);
    // Half sizes (401 halves to 200), stretched to fill the split view.
    EXPECT_EQ(tiles[0]->width(), tiles[2]->width());
    EXPECT_GT(tiles[0]->width(), tiles[1]->width());
    // The index is one less than the number of columns, here 3 - 1.
    EXPECT_EQ(editor->numOfColumnsPopupButton()->currentIndex(), 2);
    EXPECT_EQ(editor->columnGridLabel()->text(), "Grid options for column 1");
    EXPECT_EQ(shownSpans(*editor), (QList<int>{12, 6, 4, 4}));
    EXPECT_EQ(editor->columnSplitView()->count(), 3);

    // Four columns, chosen with the keyboard as a user does.
    editor->numOfColumnsPopupButton()->setFocus();
    // A key press makes the combo box emit activated as well as currentIndexChanged;
    // setCurrentIndex would emit only the latter.
    QTest::keyClick(editor->numOfColumnsPopupButton(), Qt::Key_Down);
    ASSERT_EQ(editor->numOfColumnsPopupButton()->currentIndex(), 3);
    ASSERT_EQ(editor->columnSplitView()->count(), 4);
    QTest::mouseClick(tiles[3]->button(), Qt::LeftButton);
    EXPECT_EQ(editor->columnGridLabel()->text(), "Grid options for column 4");
    // Four columns share twelve grid units, 12 / 4 = 3 each, while the extra small span stays at
    // the full 12.
    EXPECT_EQ(shownSpans(*editor), (QList<int>{12, 3, 3, 3})) << "a new column shares the row";
    // Copied before Save, to be compared with the cell widths Save produces.
    const QList<int> laidOut = [&] {
        QList<int> w;
        for (int i = 0; i < 4; ++i)
            w << tiles[i]->width();
        return w;
    }();
    EXPECT_EQ(undo.count(), steps) << "nothing reaches the section before Save";

    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(section->numOfColumns(), 4);
    // Twice each tile's width, the section's width spread evenly over the
    // columns as the section re-lays itself.
    const QList<int> saved = cellWidths(*section);
    // If a tile of 150 became a cell of 310, the spread would be 10, and the other columns must
    // then show exactly 10 too.
    const int spread = saved[0] - 2 * laidOut[0];
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(saved[i] - 2 * laidOut[i], spread) << "column " << i;
    EXPECT_EQ(section->bounds().width(), boundsBefore.width()) << "a section keeps the section width";
    EXPECT_EQ(spans(*section->grabSelectedTableCellHelper(0, 3)), (QList<int>{12, 3, 3, 3}));
    // The second column keeps its own small span, 6 + 1 = 7, although a column was added.
    EXPECT_EQ(spans(*section->grabSelectedTableCellHelper(0, 1)), (QList<int>{12, 7, 4, 4}));
    EXPECT_EQ(undo.count(), steps + 1);

    undo.undo();
    EXPECT_EQ(section->numOfColumns(), 3);
    // The cell list is checked beside the column count, so a fourth cell left behind by undo would
    // be noticed.
    EXPECT_EQ(section->cellHelperArray().size(), 3);
    EXPECT_EQ(cellWidths(*section), widthsBefore);
    EXPECT_EQ(spans(*section->grabSelectedTableCellHelper(0, 1)), (QList<int>{12, 7, 4, 4}));
    EXPECT_EQ(section->bounds(), boundsBefore);

    undo.redo();
    EXPECT_EQ(section->numOfColumns(), 4);
    // Redo has to bring back the saved widths as well as the column count.
    EXPECT_EQ(cellWidths(*section), saved);
}

// Closing without Save drops the edits: the next opening starts from the
// section again.
TEST_F(SectionGridMenuTest, ClosingWithoutSaveChangesNothing)
{
    SKTWindowController *window = openPage("Tarnel");
    SKTTable *section = addSection(window, {"6", "6"}, 0);
    ASSERT_NE(section, nullptr);
    const QList<int> widths = cellWidths(*section);
    const int steps = window->document()->undoManager().count();
    select(window, {section});
    formatRow(window)->trigger();
    SectionEditorWindowController *editor = window->_graphicView()->sectionCommands().sectionEditorWindowController();
    ASSERT_NE(editor, nullptr);
    editor->numOfColumnsPopupButton()->setFocus();
    // Moves from two columns to three, an edit that exists only in the editor when it closes.
    QTest::keyClick(editor->numOfColumnsPopupButton(), Qt::Key_Down);
    editor->close();

    EXPECT_EQ(section->numOfColumns(), 2);
    EXPECT_EQ(cellWidths(*section), widths);
    EXPECT_EQ(window->document()->undoManager().count(), steps);
    formatRow(window)->trigger();
    EXPECT_EQ(window->_graphicView()->sectionCommands().sectionEditorWindowController(), editor) << "made once per canvas";
    // Index 1 means two columns again: the same window is reused, but its content is reloaded from
    // the section, or it would still show index 2.
    EXPECT_EQ(editor->numOfColumnsPopupButton()->currentIndex(), 1);
}

} // namespace
