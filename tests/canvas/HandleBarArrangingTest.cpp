#include "SectionPageFixture.h"

#include "canvas/ArrangeCommands.h"
#include "canvas/SKTGrid.h"

namespace {

using HandleBarArranging = SectionPageFixture;

// A section's handle bar is placed by its section alone, where reading the
// page puts it again, and finds its section by their shared group number:
// the commands that align, size, centre, group or widen the selection to
// the screen leave it where it stands, in its section's group and as wide
// as it was, chosen by itself (as the layer list chooses it) or with the
// rest of the page (as Select All does). The page is written as wide as
// before.
TEST_F(HandleBarArranging, TheCommandsOnTheSelectionLeaveAHandleBarWithItsSection)
{
    SKTGrid grid;
    grid.setSpacing(9);
    canvas.setGrid(&grid);
    SKTTable *target = section(1, {0, 100});
    SKTText *bar = handleBar(target, false);
    SKTText *text = member(1, {13, 140, 100, 30});
    const QRectF barBounds(1204, 100, 50, 200);
    const QRectF textBounds = text->bounds();
    bar->setBounds(barBounds);
    const int pageWidth = document.findMaxScreenWidth();

    // The ungroup and screen-width commands are not offered for a bar
    // alone.
    select({bar});
    EXPECT_EQ(canvas.arrangeCommands().answers(CommandPredicate::ungroupShown), false);
    EXPECT_EQ(canvas.arrangeCommands().answers(CommandPredicate::matchScreenWidthShown), false);

    using Command = void (ArrangeCommands::*)();
    const struct {
        const char *what;
        Command command;
    } commands[] = {
        {"Align with Grid", &ArrangeCommands::alignWithGrid},
        {"Align Left Edges", &ArrangeCommands::alignLeftEdges},
        {"Align Right Edges", &ArrangeCommands::alignRightEdges},
        {"Align Horizontal Centers", &ArrangeCommands::alignHorizontalCenters},
        {"Make Same Width", &ArrangeCommands::makeSameWidth},
        {"Make Same Size", &ArrangeCommands::makeSameSize},
        {"Center on Canvas", &ArrangeCommands::centerOnCanvas},
        {"Center Group", &ArrangeCommands::centerGroup},
        {"Group", &ArrangeCommands::groupObjects},
        {"Ungroup", &ArrangeCommands::unGroupObjects},
        {"Match Screen Width", &ArrangeCommands::matchScreenWidth},
    };
    const struct {
        const char *what;
        QList<SKTGraphic *> chosen;
    } selections[] = {
        {"the bar by itself", {bar}},
        {"the bar with an element", {bar, text}},
        {"the whole page", {bar, text, target}},
    };
    for (const auto &command : commands)
        for (const auto &selection : selections) {
            SCOPED_TRACE(std::string(command.what) + " on " + selection.what);
            bar->setBounds(barBounds);
            bar->setGroupNumber(101);
            bar->setMatchScreenFlag(false);
            text->setBounds(textBounds);
            text->setGroupNumber(SKTGraphic::NoMembership);
            target->setGroupNumber(101);
            select(selection.chosen);
            (canvas.arrangeCommands().*command.command)();
            EXPECT_EQ(bar->bounds(), barBounds);
            EXPECT_EQ(bar->groupNumber(), 101);
            EXPECT_FALSE(bar->matchScreenFlag());
            EXPECT_EQ(document.findMaxScreenWidth(), pageWidth);
        }

    // The rest of the selection is placed all the same.
    text->setBounds(textBounds);
    select({bar, text});
    canvas.arrangeCommands().alignWithGrid();
    EXPECT_EQ(text->bounds(), QRectF(9, 144, 108, 27));
}

} // namespace
