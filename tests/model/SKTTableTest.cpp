/*
 * These tests cover how a table is built from a dictionary, what it writes back into one, and how
 * it finds cells and pictures. Building with initWithProperties takes over the cell and picture
 * records as they are and then reads the table's style from the first cell. Writing goes the other
 * way with much less: the kind, the size and the bounds survive, but not the cells, so a rebuilt
 * or copied table starts empty. Lookups work on spots, meaning a row and a column, and a point is
 * first turned into a spot through the cell sizes. Sections also call on the window services for a
 * group number and a handle bar.
 */
#include "model/kinds/SKTTable.h"

#include "TableSamples.h"
#include "editions/EditionSettings.h"
#include "platform/Seam.h"
#include "support/ElementKey.h"

#include <gtest/gtest.h>

namespace {

// One test below switches the section group setting, which is global, so it is put back after
// every test.
class TableTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
};

// --- Construction ------------------------------------------------------------------

TEST_F(TableTest, TheGridTypeIsTableUnlessTheDictionaryNamesOne)
{
    // An empty dictionary is enough to get the kind "table". The default comes from
    // initWithProperties and not from the constructor, as the last check shows with a table whose
    // kind is unset.
    EXPECT_EQ(SKTTable::initWithProperties({})->gridType(), QLatin1String("table"));
    auto navbar = SKTTable::initWithProperties({{key("gridType"), key("navbar")}});
    EXPECT_EQ(navbar->gridType(), QLatin1String("navbar"));
    // Kinds other than the two section ones, such as navbar, report None.
    EXPECT_EQ(navbar->sectionKind(), SKTGraphic::SectionKind::None);
    EXPECT_EQ(SKTTable::initWithProperties({{key("gridType"), key("section")}})->sectionKind(),
              SKTGraphic::SectionKind::Section);
    EXPECT_EQ(SKTTable::initWithProperties({{key("gridType"), key("sectionTemplate")}})->sectionKind(),
              SKTGraphic::SectionKind::SectionTemplate);
    EXPECT_FALSE(SKTTable().gridType());
}

TEST_F(TableTest, TheTableTakesItsStyleFromItsFirstCell)
{
    // The numbers and colours mostly differ from one another, so a value read into the wrong field
    // would show.
    auto first = tableCell(0, 0);
    first->setBackgroundHexColorString(QStringLiteral("FF0000"));
    first->setBackgroundOpacity(0.5f);
    first->setAlphaValue(0.75);
    first->setTextColorString(QStringLiteral("00FF00"));
    first->setFamilyName(QStringLiteral("Anton"));
    first->setFontSize(17);
    first->setShadowFlag(true);
    first->setHoverColorString(QStringLiteral("111111"));
    first->setHoverTextColorString(QStringLiteral("222222"));
    first->setCornerRadius(4);
    first->textView().setBorderLine(QStringLiteral("dotted"));
    first->setBorderWidth(3);
    first->setBorderHexColorString(QStringLiteral("0000FF"));
    first->setLineSpacing(1.5f);
    first->setVerticalAlignment(2);
    first->setSectionNumber(7);
    first->setSectionRowSpot(1);
    first->setSectionColumnSpot(2);
    first->setResponsiveResizeFlag(1);
    // The second cell has another family to prove that the first cell in the list decides.
    auto second = tableCell(0, 1);
    second->setFamilyName(QStringLiteral("Other"));

    // The dictionary's own style keys give way to the cell's.
    auto table = SKTTable::initWithProperties(tableDictionary(
        1, 2, {first, second}, {{key("fontFamily"), key("Helvetica Neue")}, {key("borderStyle"), key("dashed")}}));
    EXPECT_EQ(table->fillColor(), QColor(Qt::red));
    EXPECT_EQ(table->backgroundHexColorString(), QLatin1String("FF0000"));
    EXPECT_EQ(table->backgroundOpacity(), 0.5);
    EXPECT_EQ(table->opacity(), 0.75);
    EXPECT_EQ(table->fontColor(), QColor(Qt::green));
    EXPECT_EQ(table->textHexColorString(), QLatin1String("00FF00"));
    EXPECT_EQ(table->fontFamily(), QLatin1String("Anton"));
    EXPECT_EQ(table->fontSize(), 17);
    EXPECT_EQ(table->shadowFlag(), 1);
    EXPECT_EQ(table->hoverColorString(), QLatin1String("111111"));
    EXPECT_EQ(table->hoverTextColorString(), QLatin1String("222222"));
    EXPECT_EQ(table->cornerRadius(), 4);
    // The border style comes from the text view's borderLine, unlike the border width and colour,
    // which are set on the cell itself.
    EXPECT_EQ(table->borderStyle(), QLatin1String("dotted"));
    EXPECT_EQ(table->borderWidth(), 3);
    EXPECT_EQ(table->borderHexColorString(), QLatin1String("0000FF"));
    // The border colour is derived from the hex text 0000FF, so the two fields agree after
    // loading.
    EXPECT_EQ(table->borderColor(), QColor(Qt::blue));
    EXPECT_EQ(table->lineSpacing(), 1.5f);
    EXPECT_EQ(table->verticalAlignment(), 2);
    EXPECT_EQ(table->sectionNumber(), 7);
    EXPECT_EQ(table->sectionRowSpot(), 1);
    EXPECT_EQ(table->sectionColumnSpot(), 2);
    EXPECT_EQ(table->responsiveResizeFlag(), 1);
}

TEST_F(TableTest, FirstCellBackgroundAndAlignmentCases)
{
    // The CLEAR0 token, empty text and an unset background all give a transparent fill. A
    // background opacity of 0 is read as 1, so a loaded cell with a colour does not vanish. An
    // alignment name that isn't known, here "middle", gives 0, the same as left.
    const struct {
        const char *name;
        OptionalText background;
        float backgroundOpacity;
        const char *alignment;
        QColor fill;
        float tableOpacity;
        int fontAlignment;
    } cases[] = {
        {"clear token", QStringLiteral("CLEAR0"), 0.4f, "center", Qt::transparent, 0.4f, 1},
        {"empty text", QStringLiteral(""), 0.4f, "right", Qt::transparent, 0.4f, 2},
        {"unset", std::nullopt, 0.4f, "justify", Qt::transparent, 0.4f, 3},
        {"opacity 0 becomes 1", QStringLiteral("0000FF"), 0, "left", Qt::blue, 1.0f, 0},
        {"unknown alignment", QStringLiteral("0000FF"), 1, "middle", Qt::blue, 1.0f, 0},
    };
    for (const auto &c : cases) {
        auto cell = tableCell(0, 0);
        cell->setBackgroundHexColorString(c.background);
        cell->setBackgroundOpacity(c.backgroundOpacity);
        cell->setTextAlignment(QString::fromLatin1(c.alignment));
        auto table = SKTTable::initWithProperties(tableDictionary(1, 1, {cell}));
        EXPECT_EQ(table->fillColor(), c.fill) << c.name;
        // The text itself is kept as it came, so unset, empty and CLEAR0 remain distinct even
        // though they fill alike.
        EXPECT_EQ(table->backgroundHexColorString(), c.background) << c.name;
        // The expected value is a float, so the table's double is narrowed before the comparison;
        // 0.4f widened to double is not the double 0.4.
        EXPECT_FLOAT_EQ(float(table->backgroundOpacity()), c.tableOpacity) << c.name;
        // Building the table changes the cell it was given: the cell set to opacity 0 reads 1
        // afterwards.
        EXPECT_FLOAT_EQ(cell->backgroundOpacity(), c.tableOpacity) << c.name;
        EXPECT_EQ(table->fontAlignment(), c.fontAlignment) << c.name;
    }
}

TEST_F(TableTest, TheListsHoldTheDictionarysOwnRecords)
{
    const QList<myTextViewPointer> cells = gridCells(2, 2);
    const QList<TransformViewPointer> pictures{tablePicture(0, 1), tablePicture(1, 1)};
    // Background pictures belong to no spot, hence -99 for both row and column.
    const QList<TransformViewPointer> backgrounds{tablePicture(-99, -99), tablePicture(-99, -99)};
    QVariantList cellList = recordList(cells);
    // An entry that is not a cell record is dropped, and no null is left in its place: the list
    // below equals the four real cells.
    cellList.append(QStringLiteral("not a cell"));
    auto table = SKTTable::initWithProperties(tableDictionary(
        2, 2, {},
        {{key("cellArray"), cellList},
         {key("imageArray"), recordList(pictures)},
         {key("tableBackgroundArray"), recordList(backgrounds)},
         {key("padding"), key("5")}}));

    EXPECT_EQ(table->cellHelperArray(), cells);
    EXPECT_EQ(table->imageArray(), pictures);
    EXPECT_EQ(table->tableBackgroundArray(), backgrounds);
    // With several backgrounds, the first in the list serves as the table's background image.
    EXPECT_EQ(table->tableBackgroundImage(), backgrounds.first());
    EXPECT_EQ(table->padding(), 5);
    // The table holds the caller's own cells. gridCells runs row by row, so index 3 in a grid of 2
    // by 2 is spot (1, 1), and the new width is visible through the table.
    cells[3]->setWidth(77);
    EXPECT_EQ(table->grabSelectedTableCellHelper(1, 1)->width(), 77);
}

TEST_F(TableTest, MissingListsMakeATableWithoutCellsOrPictures)
{
    // The background list is present but empty, a case apart from a missing one: the table must
    // not try to take its first entry.
    auto table = SKTTable::initWithProperties({{key("numOfRows"), key("2")}, {key("numOfColumns"), key("3")},
                                               {key("tableBackgroundArray"), QVariantList()},
                                               {key("bounds"), key("{{1, 2}, {300, 200}}")}});
    EXPECT_TRUE(table->cellHelperArray().isEmpty());
    EXPECT_TRUE(table->imageArray().isEmpty());
    EXPECT_FALSE(table->tableBackgroundImage());
    EXPECT_EQ(table->bounds(), QRectF(1, 2, 300, 200));
    // The counts of 2 rows and 3 columns create no cells. Lookups must cope with that and answer
    // null, a width or height of 0, or NoSpot.
    EXPECT_FALSE(table->grabSelectedTableCellHelper(0, 0));
    EXPECT_EQ(table->grabColumnWidth(0), 0);
    EXPECT_EQ(table->grabRowHeight(0), 0);
    EXPECT_EQ(table->grabRowSpot(10, 10), SKTTable::NoSpot);
    EXPECT_FALSE(table->isThereACellCurrentlySelected());
}

TEST_F(TableTest, RowAndColumnCountsReadFromADictionaryStayWithinBounds)
{
    // Negative counts and text that is not a number become 0, 1000 passes unchanged, and 5000 is
    // cut down to MaxGridCount. Without the limit, a dictionary could ask for a grid of any size.
    for (const auto &[text, count] :
         {std::pair{"-5", 0}, {"3", 3}, {"1000", 1000}, {"5000", SKTTable::MaxGridCount}, {"lots", 0}}) {
        auto table = SKTTable::initWithProperties({{key("numOfRows"), key(text)}, {key("numOfColumns"), key(text)}});
        EXPECT_EQ(table->numOfRows(), count) << text;
        EXPECT_EQ(table->numOfColumns(), count) << text;
    }
}

TEST_F(TableTest, ANewSectionTakesAGroupAndAHandleBarUnlessPastedOrAlreadyOnThePage)
{
    // This table merely stands for a section the page already has; the canvas hands out its
    // address.
    SKTTable existing;
    // A handle bar needs all of these: the kind is section, the edition has section groups, the
    // section is not pasted, and its group is not on the page yet. A new group number is taken
    // just when none was given, so a section read with group 3 keeps 3.
    const struct {
        const char *name;
        const char *gridType;
        int groupNumber;
        bool sectionGroups;
        SKTTable *onPage;
        int expectedGroup;
        bool handleBar;
    } cases[] = {
        {"new section without a group", "section", SKTGraphic::NoMembership, true, nullptr, 42, true},
        {"new section read with its group", "section", 3, true, nullptr, 3, true},
        {"pasted", "section", SKTTable::PastedSectionGroupNumber, true, nullptr, SKTTable::PastedSectionGroupNumber,
         false},
        {"group already on the page", "section", 3, true, &existing, 3, false},
        {"edition without section groups", "section", 3, false, nullptr, 3, false},
        {"section template", "sectionTemplate", 3, true, nullptr, 3, false},
        {"table", "table", 3, true, nullptr, 3, false},
    };
    for (const auto &c : cases) {
        SectionCanvas canvas;
        // No case starts with 42, so finding it on a table proves that the number came from the
        // canvas.
        canvas.nextGroupNumber = 42;
        canvas.existingSection = c.onPage;
        // The canvas and the edition setting must be in place before the table is built, because
        // the group and the handle bar are settled during initWithProperties.
        ScopedSeam<WindowControllerServices> seam(&canvas);
        gSectionGroups = c.sectionGroups;
        auto table = SKTTable::initWithProperties(
            {{key("gridType"), key(c.gridType)}, {key("groupNumber"), QString::number(c.groupNumber)}});
        EXPECT_EQ(table->groupNumber(), c.expectedGroup) << c.name;
        EXPECT_EQ(canvas.handleBars.size(), c.handleBar ? 1u : 0u) << c.name;
        // Calling front() on an empty container is undefined, so the check is made just for the
        // cases that expect a bar.
        if (c.handleBar) {
            EXPECT_EQ(canvas.handleBars.front(), table.get()) << c.name;
        }
    }
}

// --- Dictionary ---------------------------------------------------------------------

TEST_F(TableTest, PropertiesCarryTheKindAndSizeButNoCells)
{
    auto table = gridTable(2, 3, {{key("gridType"), key("navbar")}, {key("padding"), key("4")}});
    const QVariantMap written = table->properties();
    EXPECT_EQ(written.value(key("gridType")), key("navbar"));
    // Counts are written as text, the same form in which the dictionaries above supply them.
    EXPECT_EQ(written.value(key("numOfRows")), key("2"));
    EXPECT_EQ(written.value(key("numOfColumns")), key("3"));
    // The table does have cells and a padding of 4, so these keys are left out on purpose and not
    // for want of a value.
    for (const char *absent : {"padding", "cellArray", "imageArray", "tableBackgroundArray"})
        EXPECT_FALSE(written.contains(key(absent))) << absent;

    QVariantMap array = written;
    // graphicsWithProperties needs the class name to know which kind of graphic to build, so it is
    // added to the dictionary by hand.
    array.insert(SKTGraphic::ClassNameKey, key("SKTTable"));
    const auto rebuilt = SKTGraphic::graphicsWithProperties({array});
    ASSERT_EQ(rebuilt.size(), 1u);
    auto *copy = qobject_cast<SKTTable *>(rebuilt.front().get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->gridType(), QLatin1String("navbar"));
    EXPECT_EQ(copy->numOfRows(), 2);
    EXPECT_EQ(copy->numOfColumns(), 3);
    EXPECT_EQ(copy->bounds(), table->bounds());
    EXPECT_TRUE(copy->cellHelperArray().isEmpty());
    // Writing the rebuilt table again must give the same value for every key of the first
    // dictionary, so nothing written is lost or altered in a round trip.
    const QVariantMap again = copy->properties();
    for (auto it = written.begin(); it != written.end(); ++it)
        EXPECT_EQ(again.value(it.key()), it.value()) << it.key().toStdString();

    // An unset kind leaves its key out. Rebuilding from such a dictionary would then give the
    // default, "table".
    EXPECT_FALSE(SKTTable().properties().contains(key("gridType")));
}

TEST_F(TableTest, GridTypeAndPaddingAreReachedByName)
{
    SKTTable table;
    table.setValueForKey(key("gridType"), key("section"));
    table.setValueForKey(key("padding"), key("6"));
    EXPECT_EQ(table.valueForKey(key("gridType")), key("section"));
    // The padding was set as the text "6" and is read back as a number.
    EXPECT_EQ(table.valueForKey(key("padding")), 6);
    EXPECT_TRUE(table.isSection());
    EXPECT_TRUE(table.keyPathsForValuesAffectingDrawingContents().contains(key("padding")));
    EXPECT_TRUE(table.keyPathsForValuesAffectingDrawingContents().contains(key("imageArray")));
    EXPECT_TRUE(table.keyPathsForValuesAffectingDrawingContents().contains(key("fillColor")));
}

TEST_F(TableTest, ACopyIsATableWithTheBoundsAndNoCells)
{
    // The original has four cells, so the empty list in the copy shows that cells are neither
    // shared nor duplicated. Code that needs them in a copy must add them itself.
    auto table = gridTable(2, 2);
    const std::unique_ptr<SKTGraphic> copy = table->copy();
    auto *tableCopy = qobject_cast<SKTTable *>(copy.get());
    ASSERT_TRUE(tableCopy);
    EXPECT_EQ(tableCopy->bounds(), table->bounds());
    EXPECT_TRUE(tableCopy->cellHelperArray().isEmpty());
}

// --- Spots --------------------------------------------------------------------------

TEST_F(TableTest, TheNextSpotRunsInReadingOrder)
{
    // Only the column count matters for the next spot. No row count is set, so (4, 2) moves on to
    // (5, 0) with nothing to stop it at the last row. A column past the end, as in (1, 7), also
    // wraps to the start of the next row.
    SKTTable table;
    table.setNumOfColumns(3);
    for (const auto &[row, column, next] : {std::tuple{0, 0, QPoint(0, 1)}, {0, 1, QPoint(0, 2)},
                                            {0, 2, QPoint(1, 0)}, {4, 2, QPoint(5, 0)}, {1, 7, QPoint(2, 0)}})
        EXPECT_EQ(table.grabNextSpot(row, column), next) << row << "," << column;
}

TEST_F(TableTest, SpotsUnderAPointAndHowManyFollowIt)
{
    // Padding 0, border 0: columns of 50 from x 0, rows of 30 from y 0.
    auto table = gridTable(2, 3);
    // A cell owns its left and top edges: x 49 is still column 0, x 50 is column 1, and x 150 is
    // outside. A miss gives -99 for both row and column, even where one of them alone would fit.
    const struct {
        int x, y;
        int row, column;
        // The number of spots from this one to the end, itself included: rows * columns - (row *
        // columns + column). For (0, 1) that is 6 - 1 = 5 and for (1, 2) it is 6 - 5 = 1. A miss
        // goes through the same sum with -99 and yields 6 + 99 + 297 = 402, so callers should
        // check the spot before using the number.
        int maxNumToAdd;
    } cases[] = {
        {0, 0, 0, 0, 6},     {49, 29, 0, 0, 6},   {50, 0, 0, 1, 5},
        {149, 59, 1, 2, 1},  {120, 40, 1, 2, 1},  {150, 0, -99, -99, 6 + 99 + 99 * 3},
        {-1, 10, -99, -99, 6 + 99 + 99 * 3},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(table->grabRowSpot(c.x, c.y), c.row) << c.x << "," << c.y;
        EXPECT_EQ(table->grabColumnSpot(c.x, c.y), c.column) << c.x << "," << c.y;
        EXPECT_EQ(table->grabMaxNumToAdd(QPointF(c.x, c.y)), c.maxNumToAdd) << c.x << "," << c.y;
    }
}

TEST_F(TableTest, TheFirstCellAtASpotInListOrderAnswers)
{
    QList<myTextViewPointer> cells = gridCells(1, 2);
    // A second cell at spot (0, 1), placed later in the list. The lookups must pass it over, and
    // the column width stays 50.
    cells.append(tableCell(0, 1, 99));
    auto table = SKTTable::initWithProperties(tableDictionary(1, 2, cells));
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1), cells[1]);
    EXPECT_EQ(table->grabFirstCellAtColumn(1), cells[1]);
    EXPECT_EQ(table->grabFirstCellAtRow(0), cells[0]);
    EXPECT_EQ(table->grabColumnWidth(1), 50);
}

TEST_F(TableTest, PicturesGoIntoTheirSpotsOnePerSpot)
{
    SKTTable table;
    const TransformViewPointer first = tablePicture(0, 1);
    const TransformViewPointer other = tablePicture(1, 0);
    const TransformViewPointer replacement = tablePicture(0, 1);
    table.addIntoImageArray(first);
    table.addIntoImageArray(other);
    table.addIntoImageArray(replacement);
    // Adding a picture at a taken spot removes the old one and appends the new one, so the
    // replacement comes after the other picture instead of taking the old place in the list.
    EXPECT_EQ(table.imageArray(), (QList<TransformViewPointer>{other, replacement}));
    EXPECT_EQ(table.grabSelectedImageAtSpot(0, 1), replacement);
    EXPECT_FALSE(table.grabSelectedImageAtSpot(1, 1));

    // A picture lacking either its row or its column has no place in the grid and is refused,
    // which leaves the list at two.
    table.addIntoImageArray(tablePicture(-99, 2));
    table.addIntoImageArray(tablePicture(2, -99));
    EXPECT_EQ(table.imageArray().size(), 2);
}

TEST_F(TableTest, ThePictureAndCellUnderThePoints)
{
    auto table = gridTable(2, 2);
    const TransformViewPointer picture = tablePicture(1, 1);
    table->addIntoImageArray(picture);
    // The point (60, 40) falls in row 1, column 1, where the picture is. The next two points give
    // null for different reasons: one hits a cell without a picture, the other misses the grid.
    EXPECT_EQ(table->grabImageSelected(60, 40), picture);
    EXPECT_FALSE(table->grabImageSelected(10, 10));
    EXPECT_FALSE(table->grabImageSelected(500, 500));

    SectionCanvas canvas;
    ScopedSeam<WindowControllerServices> seam(&canvas);
    // The grabCurrent methods take no point and ask the window services for the touch. Its
    // fractions make no difference here: 60.7 is still column 1 and 5.2 still row 0.
    canvas.touchPoint = QPointF(60.7, 5.2);
    EXPECT_EQ(table->grabCurrentTableCellHelper(), table->grabSelectedTableCellHelper(0, 1));
    EXPECT_EQ(table->grabCurrentTextStorage(), table->grabSelectedTableCellHelper(0, 1)->textStorage());
    // The two columns end at x 100, so no cell is found, and asking for its text storage must also
    // give null.
    canvas.touchPoint = QPointF(500, 5);
    EXPECT_FALSE(table->grabCurrentTableCellHelper());
    EXPECT_FALSE(table->grabCurrentTextStorage());
}

TEST_F(TableTest, AnyCheckedCellCounts)
{
    auto table = gridTable(2, 2);
    EXPECT_FALSE(table->isThereACellCurrentlySelected());
    // One checked cell is enough, and it is not the first in the list, so a search that stopped at
    // the first cell would fail.
    table->grabSelectedTableCellHelper(1, 0)->setSelected(true);
    EXPECT_TRUE(table->isThereACellCurrentlySelected());
}

} // namespace
