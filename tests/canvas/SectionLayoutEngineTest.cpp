/*
 * Checks how a responsive page reacts when elements are placed, moved or looked up: which cell a
 * point hits, how an insertion makes room, and where members and neighbouring sections end up.
 * Each test builds a small page by hand, calls the engine of the fixture's canvas and reads the
 * result back from the bounds and the section, row and column stamps of the same elements. Page,
 * selection and layout flags persist within a test, so cases either reset them or build on the
 * call before.
 */
#include "SectionPageFixture.h"

#include "canvas/SectionCommands.h"
#include "canvas/SectionLayoutEngine.h"
#include "canvas/factories/FormBuilder.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"

#include "../model/TableSamples.h"

namespace {

class SectionLayoutEngineTest : public SectionPageFixture {
protected:
    SectionLayoutEngine &engine() { return canvas.sections(); }
};

// Looking up a point does two things: it returns the cell's inner rectangle and selects the table
// holding the cell. A miss gives an empty rectangle and leaves no table selected.
TEST_F(SectionLayoutEngineTest, TheCellUnderAPointIsInsetByTheSectionsBorderAndBoxModel)
{
    SKTTable *plain = section(1, {0, 0}, 2);
    // Top margin 6 and padding 4 make the 10 by which the cell's top is expected to move; bottom
    // padding 3 and margin 2 make the 5 taken off its height.
    SKTTable *framed = section(2, {0, 300}, 2,
                               {{"topMargin", "6"}, {"topMarginType", "pixel"}, {"topPadding", "4"},
                                {"topPaddingType", "pixel"}, {"bottomPadding", "3"}, {"bottomPaddingType", "pixel"},
                                {"bottomMargin", "2"}, {"bottomMarginType", "pixel"}});
    // A table takes its border from its first cell when built.
    framed->setBorderWidth(1);
    plain->drawingBounds();
    framed->drawingBounds();
    const QRectF plainCell = plain->grabSelectedCellRect(0, 1);
    const QRectF framedCell = framed->grabSelectedCellRect(0, 0);
    ASSERT_EQ(plainCell, QRectF(300, 0, 300, 200));

    struct Case {
        const char *what;
        bool responsive;
        QPointF point;
        QRectF cell;
        SKTTable *selected;
    };
    const Case cases[] = {
        {"absolute layout: the cell itself", false, {450.9, 10.5}, plainCell, plain},
        {"no border: 1 in on every side", true, {450, 10}, plainCell.adjusted(1, 1, -1, -1), plain},
        {"border: top moved by margin and padding, height less the bottom ones", true,
         framedCell.topLeft() + QPointF(5, 5),
         QRectF(framedCell.x(), framedCell.y() + 10, framedCell.width(), framedCell.height() - 5), framed},
        {"outside every cell", true, {700, 10}, QRectF(), nullptr},
    };
    for (const Case &c : cases) {
        gResponsiveLayoutMode = c.responsive;
        // Cleared before each lookup, since the first two cases expect the same table and one left
        // selected by the first could pass for the second's result.
        canvas.assignNewSelectedTable(nullptr, {});
        EXPECT_EQ(canvas.sections().grabOverLappingSectionCell(c.point), c.cell) << c.what;
        EXPECT_EQ(canvas.selectedTable(), c.selected) << c.what;
    }
}

// grabSectionRect fits a proposed rectangle into the cell under the point: x and width come from
// the cell, the top from the point, the height from the proposal. applySection then stamps an
// element with the section and cell found there.
TEST_F(SectionLayoutEngineTest, NewElementsAreInsetFromTheirCellAndStartBelowThePoint)
{
    SKTTable *plain = section(1, {0, 0});
    SKTTable *framed = section(2, {0, 300});
    framed->setBorderWidth(1);
    SKTTable *margined = section(3, {0, 600}, 1, {{"topMargin", "20"}, {"topMarginType", "pixel"}});
    framed->drawingBounds();
    margined->drawingBounds();
    const QRectF framedCell = framed->grabSelectedCellRect(0, 0);
    // The fraction shows where rounding happens: in a cell 40.7 becomes 40 and loses 4, giving 36,
    // while a point outside the cells returns the rectangle with its 40.7 untouched.
    const QRectF proposed(50, 0, 100, 40.7);

    struct Case {
        const char *what;
        QPointF point;
        QRectF placed;
    };
    const Case cases[] = {
        {"no border: 3 in from each side, the top below the point's whole pixel", {50, 20.5}, {3, 22, 294, 36}},
        {"border: 2 in", framedCell.topLeft() + QPointF(20, 20),
         {framedCell.x() + 2, framedCell.y() + 22, framedCell.width() - 4, 36}},
        {"in the margin: the proposed rectangle", {50, 610}, proposed},
        {"outside every section", {50, 1000}, proposed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(engine().grabSectionRect(c.point, proposed), c.placed) << c.what;

    SKTText *inMargin = member(SKTGraphic::NoMembership, {50, 610, 10, 10}, 5, 5);
    EXPECT_EQ(engine().applySection({50, 610}, inMargin), inMargin);
    EXPECT_EQ(std::tuple(inMargin->sectionNumber(), inMargin->sectionRowSpot(), inMargin->sectionColumnSpot()),
              std::tuple(3, 0, 0))
        << "a margin stamps the section and cell (0, 0)";

    SKTText *outside = member(SKTGraphic::NoMembership, {50, 1000, 10, 10}, 5, 5);
    EXPECT_EQ(engine().applySection({50, 1000}, outside), nullptr);
    EXPECT_EQ(outside->sectionRowSpot(), 5) << "left as it was";
    Q_UNUSED(plain);
}

// In these cases one distance serves the whole cell: the new element's bottom, 160, less the top
// of the highest member starting at or below the point. Nothing moves if that member already
// starts below 160, and members above the point stay.
TEST_F(SectionLayoutEngineTest, ACrowdedCellMakesRoomBelowTheNewElement)
{
    struct Case {
        const char *what;
        double upperY;
        double lowerY;
        double upperAfter;
        double lowerAfter;
    };
    // With the upper member at 121 the shift is 160 - 121 = 39, taking the lower one from 250 to
    // 289; at 118 it is 42, giving 292.
    const Case cases[] = {
        {"the upper one starts inside the new element", 150, 250, 160, 260},
        {"an upper one just below the new top", 121, 250, 160, 289},
        {"every member starts below the new element", 170, 250, 170, 250},
        {"members above the new element stay", 100, 110, 100, 110},
        {"the upper one starts at the new element's top", 120, 250, 160, 290},
        {"the upper one starts at the point, above the new top", 118, 250, 160, 292},
    };
    for (const Case &c : cases) {
        document.clearAllGraphics();
        section(1, {0, 0}, 1, {}, 400);
        SKTText *upper = member(1, {3, c.upperY, 294, 20});
        SKTText *lower = member(1, {3, c.lowerY, 294, 20});
        // Stands at 150, within the new element's span, but is stamped with column 1. It must
        // stay, so the stamp and not the position decides who moves.
        SKTText *otherCell = member(1, {3, 150, 294, 20}, 0, 1);
        engine().shiftObjectsInSection({50, 118}, QRectF(3, 120, 294, 40));
        EXPECT_EQ(top(upper), c.upperAfter) << c.what;
        EXPECT_EQ(top(lower), c.lowerAfter) << c.what;
        EXPECT_EQ(top(otherCell), 150) << c.what;
    }

    // An element placed again (a pasted one, on the page already) makes
    // room for itself and is no member that moves.
    document.clearAllGraphics();
    section(1, {0, 0}, 1, {}, 400);
    SKTText *placed = member(1, {3, 120, 294, 40});
    SKTText *there = member(1, {3, 120, 294, 20});
    // The third argument names the element to leave out. Both start at 120, and only the other one
    // moves, to the placed one's bottom at 160.
    engine().shiftObjectsInSection({50, 118}, placed->bounds(), placed);
    EXPECT_EQ(top(placed), 120);
    EXPECT_EQ(top(there), 160);
}

// Overfilling a cell sets off a chain: members shift, the section grows by the overflow, its
// handle bar takes the new height, and a section now too near is pushed together with its members
// and bar.
TEST_F(SectionLayoutEngineTest, AnOverflowingSectionGrowsAndPushesTheSectionsWithinReach)
{
    struct Case {
        const char *what;
        double nextY;
        double nextAfter;
    };
    // The crowding member ends at 160 + 50 = 210, so the section grows from 200 to 210. A touching
    // neighbour then goes to 210 + 50 = 260, a push of 60; one at 300 is still 90 away and does
    // not move.
    const Case cases[] = {
        {"a touching next section ends 50 below the grown one", 200, 260},
        {"one 100 below stays", 300, 300},
    };
    for (const Case &c : cases) {
        document.clearAllGraphics();
        SKTTable *grown = section(1, {0, 0});
        SKTTable *next = section(2, {0, c.nextY});
        SKTTable *last = section(3, {0, c.nextY + 300});
        SKTText *crowding = member(1, {3, 150, 294, 50});
        SKTText *nextMember = member(2, {3, c.nextY + 10, 294, 50});
        SKTText *lastMember = member(3, {3, c.nextY + 310, 294, 50});
        // The two bars cover both ways of belonging: this one shares only the group number of its
        // section, the next one carries the section number as well.
        SKTText *grownBar = handleBar(grown, false);
        SKTText *nextBar = handleBar(next, true);

        engine().shiftObjectsInSection({50, 118}, QRectF(3, 120, 294, 40));

        EXPECT_EQ(top(crowding), 160) << c.what;
        EXPECT_EQ(grown->bounds(), QRectF(0, 0, 300, 210)) << c.what << ": grows by the 10 it overflows";
        EXPECT_EQ(grownBar->bounds(), QRectF(-40, 0, 30, 210)) << c.what << ": its handle bar follows";
        const double pushed = c.nextAfter - c.nextY;
        EXPECT_EQ(top(next), c.nextAfter) << c.what;
        EXPECT_EQ(top(nextMember), c.nextY + 10 + pushed) << c.what;
        EXPECT_EQ(top(nextBar), c.nextAfter) << c.what;
        EXPECT_EQ(top(last), c.nextY + 300 + pushed) << c.what << ": everything below keeps its spacing";
        EXPECT_EQ(top(lastMember), c.nextY + 310 + pushed) << c.what;
    }
}

TEST_F(SectionLayoutEngineTest, AFieldInsertedIntoAFullCellPushesItsLowerMembersAndTheSectionsBelow)
{
    SKTTable *full = section(1, {0, 0});
    SKTTable *next = section(2, {0, 200});
    SKTText *lower = member(1, {3, 120, 294, 80});
    SKTText *nextMember = member(2, {3, 210, 294, 40});
    {
        // The inner scope ends the undo group before the checks, so the insertion and all the
        // moves it causes are one step for the undo further down.
        const UndoGroup command(undo());
        FormBuilder(canvas).addTextField({50, 100});
    }
    ASSERT_EQ(document.graphicsCount(), 6);
    SKTText *field = qobject_cast<SKTText *>(document.graphicAt(0));
    SKTText *label = qobject_cast<SKTText *>(document.graphicAt(1));
    EXPECT_EQ(label->bounds(), QRectF(3, 102, 294, 36));
    EXPECT_EQ(field->bounds(), QRectF(3, 142, 294, 36));
    for (const SKTText *added : {label, field})
        EXPECT_EQ(std::tuple(added->sectionNumber(), added->sectionRowSpot(), added->sectionColumnSpot()),
                  std::tuple(1, 0, 0));
    // The lower member moves by 58 and ends at 178 + 80 = 258, the section's new height. The next
    // section goes to 258 + 50 = 308, and its member moves by the same 108, from 210 to 318.
    EXPECT_EQ(top(lower), 178) << "starts at the group's bottom";
    EXPECT_EQ(full->bounds().height(), 258) << "grown by what sticks out";
    EXPECT_EQ(top(next), 308) << "50 below the grown section";
    EXPECT_EQ(top(nextMember), 318);
    EXPECT_EQ(canvas.selectedTable(), full);

    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 4);
    EXPECT_EQ(top(lower), 120);
    EXPECT_EQ(full->bounds().height(), 200);
    EXPECT_EQ(top(next), 200);
    EXPECT_EQ(top(nextMember), 210);
}

// An element can qualify for a push in two ways, by lying below the band and by belonging to a
// section in it, yet the distance must be added just once.
TEST_F(SectionLayoutEngineTest, PushesMoveEveryElementOnce)
{
    gSectionGroups = true;
    SKTTable *first = section(1, {0, 0});
    SKTTable *sectionTemplate = section(2, {0, 200}, 1, {{"gridType", "sectionTemplate"}});
    // Another section template below the band, placed in the first one; its
    // handle bar does not carry a section number, but is levelled with it
    // when groups are kept.
    SKTTable *inner = section(3, {0, 400}, 1, {{"gridType", "sectionTemplate"}});
    inner->setSectionNumber(2);
    SKTText *bar = handleBar(inner, false);
    SKTText *templateMember = member(2, {3, 210, 294, 50});

    // The band runs from 200 to 260, so everything pushed moves by 60. The inner template goes
    // from 400 to 460; counted twice, it would land at 520.
    engine().identifyAndPushSectionsDownward(QRectF(0, 200, 300, 60));
    EXPECT_EQ(top(first), 0) << "above the band";
    EXPECT_EQ(top(sectionTemplate), 260) << "the topmost section in the band starts at its bottom";
    EXPECT_EQ(top(templateMember), 270);
    EXPECT_EQ(top(inner), 460) << "moved once, though below the band and a member of the template";
    EXPECT_EQ(top(bar), 460);

    // These calls build on each other: the template now stands at 260, so a band at 270 moves it
    // by 10 and its member from 270 to 280.
    engine().identifyAndPushSectionsDownwardByOnePixel(QRectF(0, 270, 300, 1));
    EXPECT_EQ(top(sectionTemplate), 270) << "by one pixel: the section starts at the band's top";
    EXPECT_EQ(top(first), 0);

    engine().pushSectionObjectsDown(2, 5);
    EXPECT_EQ(top(sectionTemplate), 275) << "section templates move with their number";
    EXPECT_EQ(top(templateMember), 285);
    EXPECT_EQ(top(first), 0);
}

// Re-alignment treats a member by its kind: plain texts take the cell's width, pictures are inset,
// option labels are indented, shapes are only moved inside, and option buttons and handle bars
// stay put.
TEST_F(SectionLayoutEngineTest, ReAlignmentSnapsMembersIntoTheirCells)
{
    SKTTable *target = section(1, {0, 100}, 2);
    const QRectF cell(300, 100, 300, 200);
    SKTImage *image = member<SKTImage>(1, {350, 120, 100, 50}, 0, 1);
    SKTText *stickingOut = member(1, {310, 80, 100, 60}, 0, 1);
    SKTText *keepsSize = member(1, {350, 150, 100, 30}, 0, 1);
    // With this flag the width stays 100. Alignment 3 then puts the element at the right edge, 600
    // - 100 = 500, less 1 in a borderless section, so 499.
    keepsSize->setResponsiveResizeFlag(1);
    keepsSize->setResponsiveAlignment(3);
    SKTText *optionLabel = member(1, {350, 200, 100, 30}, 0, 1);
    optionLabel->setFormType(QString("textLabel"));
    optionLabel->setFormOptionTag(2);
    SKTText *submit = member(1, {350, 240, 100, 30}, 0, 1);
    submit->setFormType(QString("submit"));
    submit->setFormOptionTag(0);
    SKTText *radio = member(1, {350, 260, 15, 15}, 0, 1);
    radio->setFormType(QString("radio"));
    SKTText *otherCell = member(1, {10, 150, 100, 30}, 0, 0);
    // With the section's number and column 1 the bar matches the cell by its stamps, so they
    // cannot be what keeps it from being snapped.
    SKTText *bar = handleBar(target, true);
    bar->setSectionColumnSpot(1);
    SKTText *circle = member(1, {560, 150, 140, 140}, 0, 1);
    circle->updateTextString(QStringLiteral(" "));
    circle->setCornerRadius(70);
    SKTText *shapeAbove = member(1, {250, 60, 100, 100}, 0, 1);
    shapeAbove->updateTextString(QString());

    engine().reAlignSectionObjects(target);
    EXPECT_EQ(image->bounds(), QRectF(cell.x() + 2, 120, cell.width() - 4, 50)) << "pictures 2 in";
    EXPECT_EQ(stickingOut->bounds(), QRectF(300, 100, 300, 40)) << "cut at the cell's top, bottom kept";
    EXPECT_EQ(keepsSize->bounds(), QRectF(499, 150, 100, 30))
        << "own size, then placed by the window at the right edge, inside a borderless section";
    EXPECT_EQ(optionLabel->bounds(), QRectF(330, 200, 270, 30)) << "option rows indented 30";
    EXPECT_EQ(submit->bounds(), QRectF(300, 240, 300, 30)) << "the submit button is no option row";
    EXPECT_EQ(radio->bounds(), QRectF(350, 260, 15, 15)) << "option buttons follow their labels instead";
    EXPECT_EQ(otherCell->bounds(), QRectF(0, 150, 300, 30));
    EXPECT_EQ(bar->bounds(), QRectF(-40, 100, 30, 200)) << "handle bars are no members to snap";
    EXPECT_EQ(circle->bounds(), QRectF(460, 150, 140, 140)) << "a shape keeps its size, moved into the cell";
    EXPECT_EQ(shapeAbove->bounds(), QRectF(300, 100, 100, 100)) << "and is moved down to its top, not cut";
}

// A button finds its label by form tag and option tag together and is placed from the label's top
// left corner, so its own earlier position does not count.
TEST_F(SectionLayoutEngineTest, OptionButtonsGoBesideTheirLabels)
{
    gRealignFormOptions = true;
    SKTText *label = text({200, 100, 300, 40});
    label->setFormType(QString("textLabel"));
    label->setFormTag(4);
    label->setFormOptionTag(1);
    SKTText *radio = text({0, 0, 15, 15});
    radio->setFormType(QString("radio"));
    radio->setFormTag(4);
    radio->setFormOptionTag(1);
    SKTText *field = text({0, 300, 300, 40});
    field->setFormType(QString("text"));
    field->setFormTag(5);
    field->setFormOptionTag(SKTGraphic::NoMembership);
    SKTText *fieldLabel = text({0, 260, 300, 40});
    fieldLabel->setFormType(QString("textLabel"));
    fieldLabel->setFormTag(5);
    fieldLabel->setFormOptionTag(SKTGraphic::NoMembership);

    struct Case {
        bool noOverlap;
        QPointF place;
    };
    // From the label at (200, 100) the button goes 30 left and 8 down, or 20 left and level in the
    // no-overlap layout. It is not reset in between, which shows that the offsets do not add up.
    for (const Case &c : {Case{false, {170, 108}}, Case{true, {180, 100}}}) {
        gNoOverlapLayout = c.noOverlap;
        engine().reAlignFormOptions();
        EXPECT_EQ(radio->bounds(), QRectF(c.place, QSizeF(15, 15))) << c.noOverlap;
        EXPECT_EQ(field->bounds(), QRectF(0, 300, 300, 40)) << "fields are never moved";
    }
    // The button goes back to the origin before the call, because at its aligned place a repeated
    // alignment would go unnoticed.
    gRealignFormOptions = false;
    radio->setBounds({0, 0, 15, 15});
    engine().reAlignFormOptions();
    EXPECT_EQ(radio->bounds(), QRectF(0, 0, 15, 15)) << "only in editions that re-align";
}

// Only a change of section renews the stamps. The point picks the new section and cell, and the
// section entered is then re-aligned as a whole.
TEST_F(SectionLayoutEngineTest, AnElementEnteringAnotherSectionIsRestampedAndSnapped)
{
    section(1, {0, 0}, 2);
    section(2, {0, 200}, 2);
    SKTText *moved = member(1, {320, 250, 100, 30}, 0, 0);
    SKTText *sideways = member(2, {20, 210, 100, 30}, 0, 0);

    // Has to come before the call for the other element, which re-aligns section 2 and snaps this
    // one too. The point is in column 1 of its own section.
    EXPECT_EQ(engine().isObjectStillInSameSectionGrid({330, 260}, sideways), sideways);
    EXPECT_EQ(sideways->sectionColumnSpot(), 0) << "another cell of its own section keeps the stamp";
    EXPECT_EQ(sideways->bounds(), QRectF(20, 210, 100, 30));

    EXPECT_EQ(engine().isObjectStillInSameSectionGrid({330, 260}, moved), moved);
    EXPECT_EQ(std::tuple(moved->sectionNumber(), moved->sectionRowSpot(), moved->sectionColumnSpot()),
              std::tuple(2, 0, 1));
    EXPECT_EQ(moved->bounds(), QRectF(300, 250, 300, 30)) << "its new section was re-aligned";
    EXPECT_EQ(sideways->bounds(), QRectF(0, 210, 300, 30)) << "with everything in it";
}

TEST_F(SectionLayoutEngineTest, SectionQueries)
{
    SKTTable *lower = section(4, {0, 300});
    SKTTable *upper = section(2, {0, 0}, 1, {}, 300);
    SKTTable *sectionTemplate = section(6, {0, 600}, 1, {{"gridType", "sectionTemplate"}});
    SKTText *first = member(2, {3, 50, 10, 100});
    SKTText *deepest = member(2, {3, 120, 10, 150});
    SKTText *bar = handleBar(upper, true);
    // Stretched to run from -10 to 390, the bar would be both topmost and bottommost if it counted
    // as a member.
    bar->setBounds({-40, -10, 30, 400});

    EXPECT_EQ(engine().grabOverLappingSection({0, 250, 10, 100}), upper) << "the one starting highest";
    EXPECT_EQ(engine().grabOverLappingSection({0, 300, 10, 0}), nullptr) << "an empty rectangle meets nothing";
    EXPECT_EQ(engine().grabOverLappingSection({0, 900, 10, 10}), nullptr);
    EXPECT_EQ(engine().grabMySection(4), lower);
    EXPECT_EQ(engine().grabMySection(6), nullptr) << "section templates are not found by number";
    EXPECT_EQ(engine().grabTopMostObjectInSection(upper), first) << "the handle bar is left out";
    EXPECT_EQ(engine().grabBottomMostObjectInSection(upper), deepest);
    EXPECT_EQ(engine().grabTopMostObjectInSection(lower), nullptr);
    // The next number is the highest in use plus one, 6 + 1 here. The template counts for this
    // although the lookup by number passes over it, and an empty page starts at 1.
    EXPECT_EQ(engine().findNextSectionNumber(), 7);

    auto line = std::make_shared<SKTLine>();
    line->setSectionNumber(9);
    place(line, 0);
    EXPECT_EQ(engine().findNextSectionNumber(), 10) << "whatever kind carries the highest number";
    document.clearAllGraphics();
    EXPECT_EQ(engine().findNextSectionNumber(), 1);
    Q_UNUSED(sectionTemplate);
}

// What is in the way depends on who asks: a section is tested against other sections, an element
// against other elements, and neither against itself.
TEST_F(SectionLayoutEngineTest, OverlapIsAskedByFamily)
{
    SKTTable *first = section(1, {0, 0});
    SKTTable *second = section(2, {0, 200});
    SKTText *box = member(1, {10, 10, 100, 50});
    SKTText *other = member(1, {200, 10, 50, 50});
    SKTText *outside = member(SKTGraphic::NoMembership, {400, 10, 50, 50});

    struct Case {
        const char *what;
        bool answer;
        bool expected;
    };
    // The answers are computed while this table is built; the loop only compares them. The box
    // covers x 10 to 110, so a rectangle starting at 110 touches it without meeting it.
    const Case cases[] = {
        {"a section counts with sections", engine().isThereGraphicAtRect_includingSection({150, 100, 10, 10}), true},
        {"not without", engine().isThereGraphicAtRect({150, 100, 10, 10}), false},
        {"touching is no meeting", engine().isThereGraphicAtRect({110, 10, 5, 5}), false},
        {"an empty rectangle meets nothing", engine().isThereGraphicAtRect_includingSection({20, 20, 0, 0}), false},
        {"the right edge is out", engine().isThereGraphicAtPoint({110, 30}), false},
        {"the top left corner is in", engine().isThereGraphicAtPoint({10, 10}), true},
        {"an element meets an element", engine().isThereGraphicAtNewLocation(box, {180, 20, 30, 10}), true},
        {"an element does not meet sections", engine().isThereGraphicAtNewLocation(box, {10, 100, 30, 10}), false},
        {"nor itself", engine().isThereGraphicAtNewLocation(box, {10, 10, 30, 10}), false},
        {"a section meets a section", engine().isThereGraphicAtNewLocation(first, {0, 190, 300, 20}), true},
        {"not elements", engine().isThereGraphicAtNewLocation(second, {390, 20, 30, 10}), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
    EXPECT_EQ(engine().grabOverlappingGraphic({20, 20}), box);
    EXPECT_EQ(engine().grabOverlappingGraphic({150, 100}), nullptr) << "sections are never the target";
    Q_UNUSED(other);
    Q_UNUSED(outside);
}

// Selecting a member leaves no table selected, while selecting the section makes it the selected
// table; the editor flag is false both times.
TEST_F(SectionLayoutEngineTest, TheSectionEditorIsNeverOfferedButItsSectionIsSelected)
{
    SKTTable *target = section(1, {0, 0});
    SKTText *box = member(1, {10, 10, 100, 50});
    canvas.changeSelectionIndexes({document.indexOfGraphic(box)});
    EXPECT_FALSE(canvas.sectionCommands().showSectionEditorFlag());
    EXPECT_EQ(canvas.selectedTable(), nullptr);
    canvas.changeSelectionIndexes({document.indexOfGraphic(target)});
    EXPECT_FALSE(canvas.sectionCommands().showSectionEditorFlag());
    EXPECT_EQ(canvas.selectedTable(), target);
}

} // namespace
