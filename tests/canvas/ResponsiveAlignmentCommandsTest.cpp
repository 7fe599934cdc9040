/*
 * Checks how alignment settings move elements inside the cells of a responsive section, how they
 * pad pictures, and how a section's grid settings reach its cells. The fixture supplies a two-cell
 * section, and each test adds members to it before running a command. Placing a whole section uses
 * each member's own alignment, while the alignment control applies one given value to the
 * selection. Edits that should be undoable run inside a RecordedEdit, whose scope makes one undo
 * step.
 */
#include "SectionPageFixture.h"

#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/factories/RecordedEdit.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "platform/UndoManager.h"

namespace {

// A section of two 300-point cells at y 100 without border: the cells'
// insides run from x 1 to 299 and from 301 to 599.
class ResponsiveAlignmentCommandsTest : public SectionPageFixture {
protected:
    void SetUp() override
    {
        SectionPageFixture::SetUp();
        // Section number 1 is what the tests pass to member() to tie an element to this section.
        target = section(1, {0, 100}, 2);
    }
    // The base fixture is constructed before this member, so its canvas already exists here.
    ResponsiveAlignmentCommands commands{canvas};
    SKTTable *target = nullptr;
};

TEST_F(ResponsiveAlignmentCommandsTest, ASectionsMembersArePlacedByTheirOwnAlignment)
{
    // Each text belongs to section 1, row 0, column 1. The result is returned as the base type so
    // that texts, pictures, lines and the bar fit into one table of cases.
    auto text = [&](const QRectF &bounds, int alignment, int formTag, int optionTag) {
        SKTText *t = member(1, bounds, 0, 1);
        t->setResponsiveAlignment(alignment);
        t->setFormTag(formTag);
        t->setFormOptionTag(optionTag);
        return static_cast<SKTGraphic *>(t);
    };
    // NoMembership marks an unset tag. It is not the same as 0: form tag 0 still counts as no
    // form, while option tag 2 makes the text a form option that stays put.
    const int none = SKTGraphic::NoMembership;
    struct Case {
        const char *what;
        SKTGraphic *graphic;
        double x;
    };
    SKTImage *image = member<SKTImage>(1, {350, 160, 100, 30}, 0, 1);
    image->setResponsiveAlignment(3);
    std::shared_ptr<SKTTable> bar = gridTable(1, 2, {{"gridType", "navbar"}}, 50, 30);
    // The qualified call runs the base class's setBounds() and not an override in the table class.
    // The bar then spans x 20 to 120, inside the first cell, and aligning it right gives 299 - 100
    // = 199.
    bar->SKTGraphic::setBounds(QRectF(20, 250, 100, 30));
    bar->setSectionNumber(1);
    bar->setResponsiveAlignment(3);
    place(bar, 0);
    SKTLine *line = member<SKTLine>(1, {350, 170, 100, 30}, 0, 1);
    // The line asks for right alignment too, so its staying at 350 is due to its kind and not to a
    // missing setting.
    line->setResponsiveAlignment(3);
    SKTGraphic *elsewhere = text({700, 150, 100, 30}, 3, none, none);
    // It lies over the target's second cell but belongs to section 2, so position alone must not
    // get it moved.
    SKTText *otherSection = member(2, {350, 150, 100, 30}, 0, 1);
    otherSection->setResponsiveAlignment(3);
    // Aligning to the cell 301 to 599 puts the left edge at 301, and right alignment of a 100 wide
    // element at 599 - 100 = 499.
    const Case cases[] = {
        {"auto", text({350, 150, 100, 30}, 0, none, none), 350},
        {"left", text({350, 150, 100, 30}, 1, none, none), 301},
        {"centre", text({350.5, 150, 101, 30}, 2, none, none), 400.5},
        {"right", text({350, 150, 100, 30}, 3, none, none), 499},
        {"a text box's form tag 0 is no form", text({350, 150, 100, 30}, 3, 0, none), 499},
        {"a form field stays", text({350, 150, 100, 30}, 3, 3, none), 350},
        {"a form option stays", text({350, 150, 100, 30}, 3, none, 2), 350},
        {"a picture", image, 499},
        {"a navigation bar in the section", bar.get(), 199},
        {"a line stays", line, 350},
        {"no cell under the element", elsewhere, 700},
        {"a member of another section", otherSection, 350},
    };

    // One call places all members, so the cases share a single run and are only compared
    // afterwards.
    commands.refocusResponsiveAlignment(target);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.graphic->bounds().x(), c.x);
    }
    EXPECT_EQ(canvas.selectedTable(), target) << "the cell lookup chose the section";

    // Neither a null pointer nor a graphic that is not a section may move anything.
    commands.refocusResponsiveAlignment(nullptr);
    commands.refocusResponsiveAlignment(otherSection);
    EXPECT_EQ(otherSection->bounds().x(), 350) << "no section, nothing placed";
}

TEST_F(ResponsiveAlignmentCommandsTest, TheSectionEngineHasTheWindowPlaceMembersAfterEveryReLayout)
{
    SKTText *text = member(1, {350, 150, 100, 30}, 0, 1);
    // With the resize flag set, the layout first snaps the text to the cell's left edge and only
    // then is it centred: 301 + (298 - 100) / 2 = 400.
    text->setResponsiveResizeFlag(1);
    text->setResponsiveAlignment(2);
    canvas.sections().reAlignAllSectionObjects();
    EXPECT_EQ(window.refocusCount, 1);
    EXPECT_EQ(text->bounds(), QRectF(400, 150, 100, 30)) << "snapped to 300, then centred in 301 .. 599";
}

TEST_F(ResponsiveAlignmentCommandsTest, TheAlignmentControlPlacesTheSelectionFormFieldsIncluded)
{
    SKTText *field = member(1, {350, 150, 100, 30}, 0, 1);
    // This form field would stay put when its section is placed, but the control moves it because
    // it was selected explicitly.
    field->setFormTag(3);
    field->setResponsiveAlignment(0);
    SKTImage *image = member<SKTImage>(1, {320, 160, 100, 30}, 0, 1);
    SKTLine *line = member<SKTLine>(1, {350, 170, 100, 30}, 0, 1);
    SKTText *unselected = member(1, {350, 180, 100, 30}, 0, 1);
    select({field, image, line});

    // Each as the control's edit runs it: one undo step.
    const auto edit = [&](int alignment) {
        // The recorder lives until the end of the lambda, so it covers the whole command and
        // closes the step before the checks run.
        const RecordedEdit recorded(document);
        commands.updateSectionPadding(alignment);
    };
    edit(1);
    EXPECT_EQ(field->bounds().x(), 301);
    EXPECT_EQ(image->bounds().x(), 301);
    // The line is selected as well, yet it does not move; the unselected text stays although it
    // shares the cell.
    EXPECT_EQ(line->bounds().x(), 350);
    EXPECT_EQ(unselected->bounds().x(), 350);
    EXPECT_EQ(field->responsiveAlignment(), 0) << "the control's binding keeps the element's own";

    edit(3);
    EXPECT_EQ(field->bounds().x(), 499);
    // Alignment 0 moves nothing and leaves no undo step, which is why three edits give a count of
    // 2.
    edit(0);
    EXPECT_EQ(field->bounds().x(), 499);
    ASSERT_EQ(undo().count(), 2);

    // The first undo takes back the right alignment, returning to 301, and the second the left
    // one, returning to the starting positions.
    undo().undo();
    EXPECT_EQ(field->bounds().x(), 301);
    undo().undo();
    EXPECT_EQ(field->bounds().x(), 350);
    EXPECT_EQ(image->bounds().x(), 320);
}

TEST_F(ResponsiveAlignmentCommandsTest, SelectedPicturesArePaddedByTheirAlignment)
{
    auto image = [&](int alignment, const QSize &picture, double width = 400) {
        SKTImage *i = member<SKTImage>(1, {0, 120, width, 200}, 0, 0);
        i->setResponsiveAlignment(alignment);
        // A default QSize is invalid, so the "no picture" case leaves the image element without a
        // bitmap.
        if (picture.isValid())
            i->setInputImage(QImage(picture, QImage::Format_ARGB32));
        // Paddings of 7 and 8 pixels are markers: a case that must be left alone still shows them
        // afterwards, with their type.
        i->setLeftPadding(7);
        i->setRightPadding(8);
        i->setLeftPaddingType(QString("pixel"));
        i->setRightPaddingType(QString("pixel"));
        return i;
    };
    struct Case {
        const char *what;
        SKTImage *image;
        int left;
        int right;
        QString type;
    };
    // A square picture fitted into the 400 by 200 box is 200 wide and leaves 50% of the width
    // free: split 25 and 25 when centred, or all on one side. A 128 by 32 picture fills the width
    // at 400 by 100, so nothing is left to share out. A box of width 0 gives no base for a
    // percentage.
    const Case cases[] = {
        {"centre", image(2, {64, 64}), 25, 25, "%"},
        {"left", image(1, {64, 64}), 0, 50, "%"},
        {"right", image(3, {64, 64}), 50, 0, "%"},
        {"a wider picture", image(2, {128, 32}), 7, 8, "pixel"},
        {"no picture", image(2, {}), 7, 8, "pixel"},
        {"a box of no width", image(2, {64, 64}, 0), 7, 8, "pixel"},
    };
    SKTText *text = member(1, {0, 120, 400, 200});
    text->setLeftPadding(7);
    QList<SKTGraphic *> selection{text};
    for (const Case &c : cases)
        selection << c.image;
    select(selection);

    commands.updateResponsiveAlignment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.image->leftPadding(), c.left);
        EXPECT_EQ(c.image->rightPadding(), c.right);
        EXPECT_EQ(c.image->leftPaddingType(), c.type);
        EXPECT_EQ(c.image->rightPaddingType(), c.type);
    }
    EXPECT_EQ(text->leftPadding(), 7) << "texts are placed at their section's next layout instead";
}

TEST_F(ResponsiveAlignmentCommandsTest, GridSettingsReachTheCheckedCellsOrAllAndUndoRestoresThem)
{
    SKTTable *grid = section(2, {0, 400}, 3);
    struct Case {
        const char *what;
        bool cellSelection;
        QList<int> checked;
        QList<int> reached;
    };
    const Case cases[] = {
        {"checked cells with cell selection on", true, {1}, {1}},
        {"no cell checked", true, {}, {0, 1, 2}},
        {"cell selection off", false, {0}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gTableCellSelection = c.cellSelection;
        // The list holds the cells themselves, so the later checks see what undo and redo do to
        // the same objects.
        const QList<myTextViewPointer> cells = grid->cellHelperArray();
        // The checked mark is rewritten for every cell, which clears marks left by the previous
        // case.
        for (int i = 0; i < cells.size(); ++i)
            cells[i]->setSelected(c.checked.contains(i));
        select({grid, target});
        // Clearing the stack lets each case expect exactly one step.
        undo().removeAllActions();
        {
            const RecordedEdit recorded(document);
            // The values are set on the table first; the command then passes them on to the cells.
            // Both belong to the same recorded edit, so one undo clears the table's value too.
            grid->setLargeGridColumns(4);
            grid->setXsGridColumns_shift(2);
            grid->setSmallGridColumns_shiftType(QString("Push"));
            commands.updateSectionGridSettings();
        }
        for (int i = 0; i < cells.size(); ++i) {
            // With cell selection off, the check mark on cell 0 is ignored and all three cells are
            // reached.
            const bool reached = c.reached.contains(i);
            EXPECT_EQ(cells[i]->largeGridColumns(), reached ? 4 : 0) << i;
            EXPECT_EQ(cells[i]->xsGridColumns_shift(), reached ? 2 : 0) << i;
            EXPECT_EQ(cells[i]->smallGridColumns_shiftType(), reached ? std::optional<QString>("Push") : std::nullopt)
                << i;
        }
        ASSERT_EQ(undo().count(), 1);
        undo().undo();
        for (const myTextViewPointer &cell : cells) {
            EXPECT_EQ(cell->largeGridColumns(), 0);
            EXPECT_EQ(cell->smallGridColumns_shiftType(), std::nullopt);
        }
        EXPECT_EQ(grid->largeGridColumns(), 0);
        undo().redo();
        EXPECT_EQ(cells[c.reached.first()]->largeGridColumns(), 4);
        // The redo is taken back again so that the next case starts with cells at 0.
        undo().undo();
    }
}

} // namespace
