#include "CanvasInteraction.h"

#include "canvas/SectionCommands.h"
#include "canvas/SectionEditorWindowController.h"
#include "canvas/SectionView.h"
#include "canvas/factories/SectionColumns.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "platform/ui/CustomSplitView.h"

#include "../model/TableSamples.h"

#include <QComboBox>
#include <QPushButton>
#include <QSplitterHandle>

namespace {

// The section column editor on a hand-built section of the canvas's page.
class SectionEditorWindowControllerTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        gResponsiveLayoutMode = true;
    }

    SKTTable *section(int columns, int cellWidth = 200)
    {
        std::shared_ptr<SKTTable> table = gridTable(1, columns, {{"gridType", "section"}}, cellWidth, 100);
        table->setSelectable(true);
        place(table, document.graphicsCount());
        return table.get();
    }
    SectionEditorWindowController *open(SKTTable *table)
    {
        selection.setSelectionIndexes({document.indexOfGraphic(table)});
        canvas.sectionCommands().configureSectionWindowController();
        return canvas.sectionCommands().sectionEditorWindowController();
    }
    static void chooseCount(SectionEditorWindowController &editor, int count)
    {
        editor.numOfColumnsPopupButton()->setCurrentIndex(count - 1);
        editor.columnUpdated();
    }
};

// Cells of 400, 400 and 401 open as tiles of 200 (whole halves) beside
// 1-point dividers, the count on its third item, the first tile's spans
// shown.
TEST_F(SectionEditorWindowControllerTest, TilesOpenAtHalfTheCellWidths)
{
    SKTTable *table = section(3);
    const int widths[] = {400, 400, 401};
    for (int column = 0; column < 3; ++column) {
        myTextView &cell = *table->grabSelectedTableCellHelper(0, column);
        cell.setWidth(widths[column]);
        cell.setXsGridColumns(12);
        cell.setSmallGridColumns(column + 2);
    }
    SectionEditorWindowController *editor = open(table);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(canvas.selectedTable(), table);
    ASSERT_EQ(editor->splitViewMutableArray().size(), 12);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(editor->splitViewMutableArray()[i]->width(), 200, 1) << "tile " << i;
    EXPECT_EQ(editor->numOfColumnsPopupButton()->currentIndex(), 2);
    EXPECT_EQ(editor->xsPopUpButton()->currentIndex(), 11);
    EXPECT_EQ(editor->smallPopUpButton()->currentIndex(), 1);
    EXPECT_EQ(editor->splitViewMutableArray()[5]->button()->text(), "6");
}

// Dividers move until twelve columns are shown; then none does.
TEST_F(SectionEditorWindowControllerTest, TwelveColumnsLockEveryDivider)
{
    SectionEditorWindowController *editor = open(section(3));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->dividersLocked());
    EXPECT_TRUE(editor->columnSplitView()->handle(1)->isEnabled());
    EXPECT_EQ(editor->columnSplitView()->geometry(), QRect(0, 50, 600, 80));

    chooseCount(*editor, 12);
    EXPECT_TRUE(editor->dividersLocked());
    ASSERT_EQ(editor->columnSplitView()->count(), 12);
    for (int i = 1; i < 12; ++i)
        EXPECT_FALSE(editor->columnSplitView()->handle(i)->isEnabled()) << "divider " << i;

    chooseCount(*editor, 11);
    EXPECT_TRUE(editor->columnSplitView()->handle(1)->isEnabled());
}

// A span chosen in a pop-up is the edited tile's at once; a span of 0
// shows no choice.
TEST_F(SectionEditorWindowControllerTest, ASpanChoiceIsStoredInTheEditedTileAtOnce)
{
    SectionEditorWindowController *editor = open(section(2));
    ASSERT_NE(editor, nullptr);
    SectionView *second = editor->splitViewMutableArray()[1];
    editor->sectionViewButtonClicked(second->button());
    EXPECT_EQ(editor->selectedSectionView(), second);
    EXPECT_EQ(editor->mediumPopUpButton()->currentIndex(), -1) << "the sample cells carry no spans";

    editor->mediumPopUpButton()->setFocus();
    QTest::keyClick(editor->mediumPopUpButton(), Qt::Key_Down);
    EXPECT_EQ(second->mediumGridColumns(), 1);
    EXPECT_TRUE(second->spansChosen());
    EXPECT_EQ(editor->splitViewMutableArray()[0]->mediumGridColumns(), 0);
}

// Tile widths snap to the nearest 50 plus 50, every tile but the last,
// which takes what is left of the row.
TEST_F(SectionEditorWindowControllerTest, ResizedTilesSnapToFiftyPointSteps)
{
    const struct {
        int width;
        int snapped;
    } cases[] = {{120, 150}, {176, 250}, {124, 150}, {125, 200}, {0, 50}};
    for (const auto &c : cases)
        EXPECT_EQ(SectionEditorWindowController::snappedWidth(c.width), c.snapped) << c.width;

    SectionEditorWindowController *editor = open(section(3, 240));
    ASSERT_NE(editor, nullptr);
    editor->columnSplitView()->setSizes({120, 176, 302});
    ASSERT_EQ(editor->columnSplitView()->sizes(), (QList<int>{120, 176, 302}));
    editor->splitViewResized();
    EXPECT_EQ(editor->columnSplitView()->sizes(), (QList<int>{150, 250, 198})) << "the last takes the rest";
}

// The editor is for sections: a plain table opens nothing, and a section
// that has left the page takes no Save.
TEST_F(SectionEditorWindowControllerTest, OnlyASectionOnThePageIsEdited)
{
    std::shared_ptr<SKTTable> plain = gridTable(1, 2);
    plain->setSelectable(true);
    place(plain, 0);
    EXPECT_EQ(open(plain.get()), nullptr);

    SKTTable *table = section(2);
    ASSERT_NE(open(table), nullptr);
    const std::shared_ptr<SKTGraphic> kept = document.graphics()[size_t(document.indexOfGraphic(table))];
    document.removeGraphicAtIndex(document.indexOfGraphic(table));
    const int steps = undo().count();
    SectionColumns(canvas).save(3, {});
    EXPECT_EQ(table->numOfColumns(), 2);
    EXPECT_EQ(undo().count(), steps);
}

} // namespace
