/*
 * Checks what a canvas can tell about the elements on its page: which ones share a group, a
 * section, a cell, a form field or a handle bar, and what lies under a point. Tests add elements,
 * put numbers on them and compare the answers by pointer. Added elements go behind the earlier
 * ones, so creation order gives both the indexes that changeSelectionIndexes takes and the order
 * in which found elements are listed. Membership follows the numbers set on the elements, not
 * their position. TableCellMarks is tested on the same canvas for the cells of tables.
 */
#include "CanvasInteraction.h"

#include "canvas/PageQueries.h"
#include "canvas/TableCellMarks.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"

#include "../model/TableSamples.h"

namespace {

class PageQueriesTest : public CanvasInteraction {
protected:
    SKTTable *table(const QRectF &bounds, QLatin1String gridType, int sectionNumber = SKTGraphic::NoMembership)
    {
        auto grid = std::make_shared<SKTTable>();
        grid->setGridType(gridType.toString());
        SKTTable *added = append(grid, bounds);
        added->setSectionNumber(sectionNumber);
        return added;
    }
    // These texts all lie on the same rectangle, so only section number, row and column can tell
    // them apart.
    SKTText *inSection(int sectionNumber, int row, int column)
    {
        SKTText *placed = text({0, 0, 10, 10});
        placed->setSectionNumber(sectionNumber);
        placed->setSectionRowSpot(row);
        placed->setSectionColumnSpot(column);
        return placed;
    }
};

TEST_F(PageQueriesTest, GroupsGatherTheGroupableKindsAndExpandASelectionOnce)
{
    SKTText *first = text({0, 0, 10, 10}, 5);
    SKTImage *second = append(std::make_shared<SKTImage>(), {20, 0, 10, 10}, 5);
    SKTRectangle *shape = append(std::make_shared<SKTRectangle>(), {40, 0, 10, 10}, 5);
    SKTLine *third = append(std::make_shared<SKTLine>(), {60, 0, 10, 10}, 5);
    SKTText *loner = text({80, 0, 10, 10});
    SKTText *otherLoner = text({100, 0, 10, 10});
    const PageQueries page = canvas.queries();

    // The element asked about is left out of its own answer, and the shape with number 5 does not
    // appear although it shares the number.
    EXPECT_EQ(page.findMatchingGroupObjects(second), QList<SKTGraphic *>({first, third}))
        << "shapes are no group members";
    EXPECT_EQ(page.findMatchingGroupObjects(loner), QList<SKTGraphic *>{otherLoner})
        << "ungrouped elements are a group of their own to this question";

    struct Case {
        const char *what;
        QList<SKTGraphic *> selection;
        QList<SKTGraphic *> expanded;
    };
    // The selection keeps its own order and comes first; missing members follow in page order.
    // Selecting third and first therefore yields third, first, second. The last case shows that
    // the shape, though no member itself, still brings the three elements that carry its number.
    const Case cases[] = {
        {"one member brings the others", {second}, {second, first, third}},
        {"two members, no repeats", {third, first}, {third, first, second}},
        {"ungrouped ones are not expanded", {loner, otherLoner}, {loner, otherLoner}},
        {"a shape in a group's number brings nobody", {shape}, {shape, first, second, third}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page.graphicsWithGroupMembers(c.selection), c.expanded) << c.what;
}

TEST_F(PageQueriesTest, NumbersAreFoundInListsOfNumbersAndTexts)
{
    struct Case {
        int value;
        QVariantList list;
        bool found;
    };
    // Entries are compared as whole numbers. 4.7 has to count as 4, cut off rather than rounded to
    // 5, since the 2 beside it cannot match. A text that is no number counts as 0, so "zero" holds
    // 0, while an empty list does not hold even 0.
    const Case cases[] = {
        {-99, {"3", "-99"}, true},
        {5, {"3", "-99"}, false},
        {4, {4.7, 2}, true},
        {0, {}, false},
        {0, {"zero"}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageQueries::existInArray(c.value, c.list), c.found) << c.value << " in " << c.list.size();
}

TEST_F(PageQueriesTest, SectionMembersAreMarkedToMoveUnlessSelected)
{
    QList<SKTGraphic *> members;
    for (int i = 0; i < 5; ++i)
        members << inSection(8, 0, i);
    SKTTable *other = table({0, 0, 100, 10}, SKTTable::SectionGridType, 8);
    SKTTable *section = table({0, 0, 1200, 300}, SKTTable::SectionGridType, 8);
    SKTTable *plain = table({0, 400, 100, 100}, SKTTable::TableGridType, 8);
    members << plain;
    SKTGraphic *gallery = append(std::make_shared<SKTGalleryGrid>(), {0, 600, 50, 50});
    gallery->setSectionNumber(8);
    members << gallery;
    // The five texts were added first, so indexes 1 and 3 are members[1] and members[3]. These two
    // must stay unmarked in the loop below, while the other five members are marked.
    canvas.changeSelectionIndexes({1, 3});

    // This question has a side effect: besides listing the members it sets movingAsPartOfSection
    // on those that are not selected. membersOfSection, asked at the end, gives the same list
    // without it.
    const QList<SKTGraphic *> found = canvas.queries().findObjectsInSection(section);
    EXPECT_EQ(found, members) << "every kind but sections, in stacking order";
    EXPECT_FALSE(found.contains(other));
    for (int i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i]->movingAsPartOfSection(), i != 1 && i != 3) << i;

    // The flag is cleared first because the call on the real section set it. Otherwise the check
    // on members[0] after the loop would see that old mark instead of one wrongly set here.
    for (SKTGraphic *notASection : QList<SKTGraphic *>{plain, members[0], gallery}) {
        notASection->setMovingAsPartOfSection(false);
        EXPECT_TRUE(canvas.queries().findObjectsInSection(notASection).isEmpty());
    }
    EXPECT_FALSE(members[0]->movingAsPartOfSection()) << "no flag set for something that is no section";

    // A section template with number 8 finds the same seven members: neither it nor the two
    // sections that carry the number count.
    SKTTable *sectionTemplate = table({0, 900, 1200, 100}, SKTTable::SectionTemplateGridType, 8);
    EXPECT_EQ(canvas.queries().findObjectsInSection(sectionTemplate).size(), members.size());

    // Marks left by the earlier calls, such as those on members[2] and members[4], must go first,
    // or the last check could not tell whether membersOfSection sets any.
    for (SKTGraphic *member : std::as_const(members))
        member->setMovingAsPartOfSection(false);
    EXPECT_EQ(canvas.queries().membersOfSection(section), members);
    EXPECT_FALSE(std::any_of(members.begin(), members.end(), [](SKTGraphic *g) { return g->movingAsPartOfSection(); }))
        << "the plain question marks none";
}

TEST_F(PageQueriesTest, ACellHoldsOnlyTheElementsPlacedInIt)
{
    // Each of the three texts between the wanted ones differs in just one number: column 0,
    // section 3 or row 1. A lookup that ignores any of the three numbers would return one of them.
    SKTText *wanted = inSection(2, 0, 1);
    inSection(2, 0, 0);
    inSection(3, 0, 1);
    inSection(2, 1, 1);
    SKTText *alsoWanted = inSection(2, 0, 1);
    // The section table matches the cell in all three numbers and still must not be listed, as
    // sections are not contents of a cell.
    SKTTable *section = table({0, 0, 1200, 300}, SKTTable::SectionGridType, 2);
    section->setSectionRowSpot(0);
    section->setSectionColumnSpot(1);

    myTextView cell;
    cell.setSectionNumber(2);
    cell.setRowSpot(0);
    cell.setColumnSpot(1);
    EXPECT_EQ(canvas.queries().findObjectsInSectionCell(&cell), QList<SKTGraphic *>({wanted, alsoWanted}));
    EXPECT_TRUE(canvas.queries().findObjectsInSectionCell(nullptr).isEmpty());
}

TEST_F(PageQueriesTest, FormFieldsPairByTheirNumbersAlone)
{
    const auto field = [this](const char *formType, int formTag, int optionTag) {
        SKTText *made = text({0, 0, 10, 10});
        made->setFormType(QString(formType));
        made->setFormTag(formTag);
        made->setFormOptionTag(optionTag);
        return made;
    };
    // A form tag ties the texts of one field together and the option tag tells its parts apart.
    // The labels expected from grabRadioLabel are those with option tag -99; form tag 3 has none,
    // so its answer is null.
    SKTText *emailLabel = field("textLabel", 1, -99);
    SKTText *email = field("text", 1, -11);
    SKTText *groupLabel = field("textLabel", 2, -99);
    SKTText *radio = field("radio", 2, 1);
    SKTText *radioLabel = field("textLabel", 2, 1);
    SKTText *checkboxLabel = field("textLabel", 3, 4);
    // The pointer is not kept because only the presence of this text matters: the label beside it
    // has the form type "textLabel", so form tag 3 is known as a checkbox only through this field.
    field("checkbox", 3, 4);
    SKTImage *picture = append(std::make_shared<SKTImage>(), {0, 0, 10, 10});
    picture->setFormTag(2);
    picture->setFormOptionTag(7);
    const PageQueries page = canvas.queries();

    // Partners share both form tag and option tag, here 2 and 1, and are found from either side.
    // The e-mail field has -11 and its label -99, so that pair does not match.
    EXPECT_EQ(page.findMatchingOption(radioLabel), radio);
    EXPECT_EQ(page.findMatchingOption(radio), radioLabel);
    EXPECT_EQ(page.findMatchingOption(email), nullptr);
    EXPECT_EQ(page.grabRadioLabel(radio), groupLabel);
    EXPECT_EQ(page.grabRadioLabel(email), emailLabel) << "a field's label is its group label too";
    EXPECT_EQ(page.grabRadioLabel(checkboxLabel), nullptr);

    struct Case {
        SKTText *text;
        bool choice;
        bool radio;
        bool checkbox;
    };
    for (const Case &c : {Case{groupLabel, true, true, false}, Case{radioLabel, true, true, false},
                          Case{checkboxLabel, true, false, true}, Case{emailLabel, false, false, false}}) {
        EXPECT_EQ(page.IsThisMultipleChoiceLabel(c.text), c.choice) << c.text->formTag();
        EXPECT_EQ(page.isOriginalTextViewRadio(c.text), c.radio) << c.text->formTag();
        EXPECT_EQ(page.isOriginalTextViewCheckbox(c.text), c.checkbox) << c.text->formTag();
    }
    // The answer is one past the option tag in use: 1 gives 2 for form tag 2, and 4 gives 5 for
    // form tag 3. Counting the picture's 7 would give 8.
    EXPECT_EQ(page.findLastOptionTag(2), 2) << "texts only: the picture's 7 does not count";
    EXPECT_EQ(page.findLastOptionTag(3), 5);
}

TEST_F(PageQueriesTest, HandleBarsAndTheirSectionsShareAGroupNumber)
{
    SKTText *bar = text({1204, 0, 50, 100}, 21);
    bar->setTextType(SKTGraphic::HandleBarTextType.toString());
    SKTText *groupedText = text({10, 10, 50, 20}, 21);
    // Both sections keep the default of no section number, so the group number alone can link a
    // bar to its section.
    SKTTable *section = table({0, 0, 1200, 100}, SKTTable::SectionGridType);
    section->setGroupNumber(21);
    SKTTable *lone = table({0, 100, 1200, 100}, SKTTable::SectionGridType);
    lone->setGroupNumber(22);

    const PageQueries page = canvas.queries();
    EXPECT_EQ(page.grabHandleBarForSection(section), bar);
    EXPECT_EQ(page.grabHandleBarForSection(lone), nullptr);
    EXPECT_EQ(page.grabHandleBarSection(bar), section);
    // The way back to the section does not ask for the handle bar text type; an ordinary text with
    // group number 21 finds it too.
    EXPECT_EQ(page.grabHandleBarSection(groupedText), section);
    EXPECT_EQ(page.grabHandleBarSection(text({0, 0, 1, 1}, 99)), nullptr);
}

TEST_F(PageQueriesTest, HandlesOfSelectedElementsWinOnlyWhereNothingAboveClaimsThePoint)
{
    // The ring's bounds run from 95 to 155, with the centre at 125 and a radius of 30. The point
    // (100, 100) lies inside these bounds but about 35 from the centre, so outside the circle. The
    // ring in front does not claim it, and the handle of the selected box can win.
    auto *ring = append(std::make_shared<SKTCircle>(), {95, 95, 60, 60}); // index 0, in front
    SKTGraphic *below = box({50, 50, 50, 50});
    canvas.changeSelectionIndexes({1});
    const PageQueries page = canvas.queries();

    const auto handle = page.graphicUnderPoint({100, 100}); // lower right handle of the box, in the ring's corner
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->graphic, below);
    EXPECT_EQ(handle->handle, 8);
    EXPECT_TRUE(handle->isSelected);

    const auto inRing = page.graphicUnderPoint({125, 125});
    ASSERT_TRUE(inRing);
    EXPECT_EQ(inRing->graphic, ring);
    EXPECT_FALSE(inRing->isSelected);

    // A hit on the body of an element reports handle 0, in contrast to the 8 of the corner above.
    const auto body = page.graphicUnderPoint({60, 60});
    ASSERT_TRUE(body);
    EXPECT_EQ(body->handle, 0);
    EXPECT_FALSE(page.graphicUnderPoint({300, 300}));
}

TEST_F(PageQueriesTest, TheSelectedTableAndItsCellMarks)
{
    std::shared_ptr<SKTTable> first = gridTable(2, 2);
    std::shared_ptr<SKTTable> second = gridTable(1, 2, {{QStringLiteral("gridType"), QStringLiteral("section")}});
    place(first, 0);
    place(second, 1);
    // One cell is marked in each table before any selection change. The mark in the first table
    // has to last through the three changes below, as the check after
    // deselectAllSelectedTableCellsExcept still finds it.
    first->cellHelperArray()[0]->setSelected(true);
    second->cellHelperArray()[1]->setSelected(true);

    TableCellMarks marks(canvas);
    canvas.changeSelectionIndexes({1});
    EXPECT_FALSE(marks.allowCellCheckmark()) << "no check marks in sections";
    EXPECT_EQ(canvas.selectedTable(), second.get()) << "yet it is the table commands work on";
    EXPECT_TRUE(marks.determineIfSectionHasAlreadyBeenSelected());
    canvas.changeSelectionIndexes({0});
    EXPECT_TRUE(marks.allowCellCheckmark());
    EXPECT_EQ(canvas.selectedTable(), first.get());
    EXPECT_FALSE(marks.determineIfSectionHasAlreadyBeenSelected());
    // With two tables selected no check mark is allowed, even though the first one alone allowed
    // it.
    canvas.changeSelectionIndexes({0, 1});
    EXPECT_FALSE(marks.allowCellCheckmark());

    marks.deselectAllSelectedTableCellsExcept(first.get());
    EXPECT_TRUE(first->cellHelperArray()[0]->selected());
    EXPECT_FALSE(second->cellHelperArray()[1]->selected());
    marks.deselectAllSelectedTableCells();
    EXPECT_FALSE(first->cellHelperArray()[0]->selected());
}

} // namespace
