/*
 * Runs the arrange commands against a small page and checks what they leave on its elements: group
 * numbers, locks, scroll flags and bounds. A test adds elements, selects them by index, calls a
 * command and reads the result straight from the model. Indexes follow the order of adding, so the
 * page has to be built before the selection is set. Whether a menu command is offered is asked of
 * GroupArrangement's static functions, which take the selection itself.
 */
#include "CanvasInteraction.h"

#include "canvas/ArrangeCommands.h"
#include "canvas/arrange/GroupArrangement.h"
#include "model/kinds/SKTLine.h"

namespace {

class GroupArrangementTest : public CanvasInteraction {
protected:
    // Lists the group numbers in document order, so entry i belongs to the element that selection
    // index i picks.
    QList<int> groups() const
    {
        QList<int> numbers;
        for (const SKTDocument::GraphicPtr &g : document.graphics())
            numbers << g->groupNumber();
        return numbers;
    }
};

constexpr int None = SKTGraphic::NoMembership;

TEST_F(GroupArrangementTest, GroupingTakesTheNextNumberAndLeavesTheUnselectedMembers)
{
    text({0, 0, 10, 10}, 3);
    text({20, 0, 10, 10}, 3);
    text({40, 0, 10, 10}, 5);
    text({60, 0, 10, 10}, 5);
    text({80, 0, 10, 10});
    box({100, 0, 10, 10});
    canvas.changeSelectionIndexes({0, 2, 4, 5});

    canvas.arrangeCommands().groupObjects();
    // The highest number in use is 5, so the new group is 6. Indexes 1 and 3 were not selected and
    // keep 3 and 5, although their former partners have left.
    EXPECT_EQ(groups(), (QList<int>{6, 3, 6, 5, 6, None})) << "shapes never join a group";

    canvas.changeSelectionIndexes({0});
    canvas.arrangeCommands().unGroupObjects();
    EXPECT_EQ(groups(), (QList<int>{None, 3, 6, 5, 6, None})) << "only the selected member leaves";
    // Group numbers are no undo keys, yet each command is one undo step.
    undo().undo();
    // The first undo() fetches the undo manager and the second takes one step back, so only the
    // ungrouping is reverted here.
    EXPECT_EQ(groups(), (QList<int>{6, 3, 6, 5, 6, None}));
    undo().undo();
    EXPECT_EQ(groups(), (QList<int>{3, 3, 5, 5, None, None}));
}

TEST_F(GroupArrangementTest, TheFirstGroupOfAPageIsMinus98)
{
    text({0, 0, 10, 10});
    text({20, 0, 10, 10});
    canvas.changeSelectionIndexes({0, 1});

    canvas.arrangeCommands().groupObjects();

    EXPECT_EQ(groups(), (QList<int>{-98, -98}));
}

// A lock reaches the whole group: a nudge then moves none of it, while an
// alignment still does.
TEST_F(GroupArrangementTest, ALockSpreadsToTheGroupAndStopsNudgesNotAlignment)
{
    SKTText *first = text({0, 0, 10, 10}, 4);
    SKTText *second = text({50, 20, 10, 10}, 4);
    canvas.changeSelectionIndexes({0});

    canvas.arrangeCommands().lockObjects();
    // Only index 0 was selected; the second element is reached through group 4.
    EXPECT_EQ(second->moveLock(), 1);

    // Both are selected, so neither can stay put merely for being left out of the nudge.
    canvas.changeSelectionIndexes({0, 1});
    canvas.moveSelectedGraphicsByX(5, 0);
    EXPECT_EQ(first->bounds().x(), 0);
    EXPECT_EQ(second->bounds().x(), 50);

    // The point lies inside the first element, whose left edge at 0 is where the second one ends
    // up.
    canvas.setLastTouchPoint({1, 1});
    canvas.arrangeCommands().alignLeftEdges();
    EXPECT_EQ(second->bounds().x(), 0);

    // Unlocking starts from the other member, which shows that it spreads through the group as
    // locking does.
    canvas.changeSelectionIndexes({1});
    canvas.arrangeCommands().unLockObjects();
    EXPECT_EQ(first->moveLock(), 0);
}

TEST_F(GroupArrangementTest, AScrollLockPassesOverLines)
{
    SKTText *words = text({0, 0, 10, 10}, 2);
    // The line shares group 2 with the text, so its flag staying 0 comes from its kind and not
    // from its membership.
    SKTLine *line = append(std::make_shared<SKTLine>(), {0, 50, 100, 1}, 2);
    canvas.changeSelectionIndexes({0});

    canvas.arrangeCommands().scrollLockObjects();

    EXPECT_EQ(words->scrollFlag(), 1);
    EXPECT_EQ(line->scrollFlag(), 0);
    const QList<SKTGraphic *> selection{words};
    EXPECT_TRUE(GroupArrangement::unScrollShown(selection));
    EXPECT_FALSE(GroupArrangement::scrollShown(selection, {}));
    EXPECT_FALSE(GroupArrangement::unScrollShown({line}));
}

TEST_F(GroupArrangementTest, GroupAndUngroupAreOfferedByTheSelectionsGroups)
{
    SKTText *loose = text({0, 0, 10, 10});
    SKTText *loose2 = text({0, 0, 10, 10});
    SKTText *inThree = text({0, 0, 10, 10}, 3);
    SKTText *inThree2 = text({0, 0, 10, 10}, 3);
    SKTText *inFive = text({0, 0, 10, 10}, 5);
    struct Case {
        const char *what;
        QList<SKTGraphic *> selection;
        bool hidden;
        bool group;
        bool ungroup;
    };
    // In these rows grouping needs two elements that are not already together in one group, while
    // ungrouping needs just one grouped element. The last row repeats the selection above it, so
    // only the switch can turn both answers to false.
    const Case cases[] = {
        {"nothing", {}, false, false, false},
        {"one loose element", {loose}, false, false, false},
        {"two loose elements", {loose, loose2}, false, true, false},
        {"one group whole", {inThree, inThree2}, false, false, true},
        {"one member", {inThree}, false, false, true},
        {"two groups", {inThree, inFive}, false, true, true},
        {"a group and a loose one", {loose, inThree}, false, true, true},
        {"hidden by the edition", {loose, inThree}, true, false, false},
    };
    for (const Case &c : cases) {
        GroupArrangement::Switches switches;
        switches.hideGroupCommands = c.hidden;
        EXPECT_EQ(GroupArrangement::groupShown(c.selection, switches), c.group) << c.what;
        EXPECT_EQ(GroupArrangement::ungroupShown(c.selection, switches), c.ungroup) << c.what;
    }
}

TEST_F(GroupArrangementTest, CentringMovesByWholePointsAsOneUndoStep)
{
    gCanvasDefaultWidth = 1000;
    SKTText *left = text({100, 10, 101, 20});
    SKTText *right = text({250, 40, 51, 20});
    canvas.changeSelectionIndexes({0, 1});

    canvas.arrangeCommands().centerOnCanvas();
    // The pair spans 100 to 301, with its middle at 200.5. Reaching 500 would take 299.5; both
    // move by a whole 300, which keeps their distance, and y is untouched.
    EXPECT_EQ(left->bounds(), QRectF(400, 10, 101, 20));
    EXPECT_EQ(right->bounds(), QRectF(550, 40, 51, 20));
    undo().undo();
    EXPECT_EQ(left->bounds(), QRectF(100, 10, 101, 20));
    EXPECT_EQ(right->bounds(), QRectF(250, 40, 51, 20));

    // Within a group of one nothing else counts: it only comes to whole points.
    SKTText *alone = text({10.7, 20.3, 50.9, 10.2}, 7);
    canvas.changeSelectionIndexes({2});
    canvas.arrangeCommands().centerWithinGroup();
    // Fractions are dropped, not rounded: 10.7 becomes 10 and 50.9 becomes 50.
    EXPECT_EQ(alone->bounds(), QRectF(10, 20, 50, 10));
}

TEST_F(GroupArrangementTest, CentringWithinTheGroupUsesTheRestsSpan)
{
    SKTText *member = text({0, 0, 20, 10}, 3);
    text({100, 50, 200, 10}, 3);
    canvas.changeSelectionIndexes({0});

    canvas.arrangeCommands().centerWithinGroup();

    // The other member spans 100 to 300, with its middle at 200, so a width of 20 starts at 190.
    // Counting the moved member too would give a span from 0 and an x of 140.
    EXPECT_EQ(member->bounds(), QRectF(190, 0, 20, 10));
}

} // namespace
