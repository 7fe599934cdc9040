/*
 * Drives SectionFactory against a fake canvas and checks the returned table's bounds, keys and
 * cells, and its place in the page's stacking order. In that order index 0 is the top and the last
 * index the bottom, so sections are looked for at the end and handle bars and templates at the
 * start. The fixture sets the global edition settings before a test and resets them afterwards.
 * Positions are given with fractions on purpose, because the expected bounds hold whole numbers.
 */
#include "ReadBack.h"
#include "TableFactoryTesting.h"

#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/TableBuilder.h"
#include "canvas/factories/TableFactory.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

namespace {

// Responsive pages of sections 1200 wide and 300 high.
class SectionFactoryTest : public ::testing::Test {
protected:
    // With sections 1200 wide, one twelfth of the width is 100, which is where the expected cell
    // widths below come from.
    void SetUp() override
    {
        gResponsiveLayoutMode = true;
        gSectionWidth = 1200;
        gSectionHeight = 300;
    }
    // The settings are globals that outlive the fixture. TearDown runs even when an ASSERT leaves
    // the test early, so the reset does not depend on how the test ended.
    void TearDown() override { resetEditionSettings(); }

    // Takes the count from the weights, so the two always agree; the test for columns that do not
    // fit calls the factory itself. The x of 300 has no effect on where the section lands, which
    // is the left edge.
    SKTTable *section(double y, const QStringList &weights = {"12"})
    {
        return SectionFactory(canvas).addSection(weights, int(weights.size()), {300, y});
    }
    // Puts a text into the first cell of a section. It belongs there by its section number, row
    // and column, not by its position, so the caller picks a y inside the section. The returned
    // plain pointer relies on the page keeping the shared one.
    SKTText *member(const SKTTable *section, double y)
    {
        auto text = std::make_shared<SKTText>();
        text->setBounds(QRectF(63, y, 200, 40));
        text->setSectionNumber(section->sectionNumber());
        text->setSectionRowSpot(0);
        text->setSectionColumnSpot(0);
        // Outside any group, so when the text moves with its section, the section number is what
        // ties them.
        text->setGroupNumber(SKTGraphic::NoMembership);
        // Index 0 puts it on top, above the sections.
        canvas.page.insertGraphic(text, 0);
        return text.get();
    }
    SKTGraphic *last() const { return canvas.page.graphicAt(canvas.page.graphicsCount() - 1); }

    // New for each test, so the page starts empty and section numbers start at 1.
    SectionedCanvasFake canvas;
};

// The values expected of one section cell, laid over those of a plain cell. The span goes into
// three of the four places of "spans", because arg() replaces every %1: a span of 4 gives
// "12/4/4/4". The width is passed in, since it depends on the section width as well as on the
// span.
QVariantMap columnGolden(int column, int span, int width, int sectionNumber)
{
    return with(plainCellGolden(), {{"columnSpot", column},
                                    {"innerFont", "Actor 14"},
                                    {"familyName", "Helvetica Neue"},
                                    {"fontSize", 15},
                                    {"textColorString", "4f4c4c"},
                                    {"textHexColorString", "4f4c4c"},
                                    {"colorString", "CLEAR0"},
                                    {"borderLine", "none"},
                                    {"borderWidth", 0},
                                    {"borderHexColorString", "228B22"},
                                    {"spans", QStringLiteral("12/%1/%1/%1").arg(span)},
                                    {"shifts", "0/0/0/0 None/None/None/None"},
                                    {"width", width},
                                    {"height", 300},
                                    {"sectionNumber", sectionNumber}});
}

// A section starts at the page's left edge whatever the point's x, spans
// the section width, and lies behind every element.
TEST_F(SectionFactoryTest, ASectionSpansTheSectionWidthAtThePointsHeight)
{
    struct Case {
        QStringList weights;
        double y;
        QList<int> spans;
    };
    // Both sets of weights add up to 12, so each weight is also the column's span: 4 and 8 give
    // cells 400 and 800 wide, twelve ones give twelve cells of 100.
    const Case cases[] = {
        {{"4", "8"}, 650.7, {4, 8}},
        {{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 2000, QList<int>(12, 1)},
    };
    // Counts on across the cases, because both sections go onto the same canvas.
    int number = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.weights.join(',').toStdString());
        SKTTable *added = SectionFactory(canvas).addSection(c.weights, int(c.weights.size()), {500.5, c.y});
        // An ASSERT, since the lines below dereference the pointer.
        ASSERT_EQ(added, last());
        // The height is cut, not rounded: 650.7 becomes 650. The x of 500.5 plays no part.
        EXPECT_EQ(added->bounds(), QRectF(0, int(c.y), 1200, 300));
        // The values are written as text while some attributes are numbers; expectReadsBack turns
        // the text into a number for those, so "5" matches 5.
        expectReadsBack(*added, {{"numOfColumns", QString::number(c.weights.size())},
                                 {"numOfRows", "1"},
                                 {"padding", "0"},
                                 {"gridType", "section"},
                                 {"sectionNumber", QString::number(number)},
                                 {"leftPadding", "5"},
                                 {"rightPadding", "5"},
                                 {"leftPaddingType", "%"},
                                 {"rightPaddingType", "%"},
                                 {"topPadding", "30"},
                                 {"bottomPadding", "30"},
                                 {"topPaddingType", "pixel"},
                                 {"bottomPaddingType", "pixel"},
                                 {"topPaddingLevelString", "Medium"},
                                 {"bottomPaddingLevelString", "Medium"},
                                 {"leftPaddingLevelString", "Small"},
                                 {"rightPaddingLevelString", "Small"},
                                 {"topMarginLevelString", "None"},
                                 {"bottomMarginLevelString", "None"},
                                 {"leftMarginLevelString", "None"},
                                 {"rightMarginLevelString", "None"},
                                 {"borderStyle", "none"},
                                 {"borderWidth", "0"}});
        // Checked first so that the loop cannot index past the last cell.
        ASSERT_EQ(added->cellHelperArray().size(), c.spans.size());
        for (int column = 0; column < c.spans.size(); ++column)
            expectCell(*added->cellHelperArray()[column],
                       columnGolden(column, c.spans[column], c.spans[column] * 100, number));
        ++number;
    }

    // Lands inside the first section, which covers 650 to 950, and must still go to the top while
    // a section stays at the bottom.
    SKTTable *table = TableFactory(canvas).addTable_drag({10, 660});
    EXPECT_EQ(canvas.page.graphicAt(0), table) << "what comes later lies above the sections";
    EXPECT_TRUE(last()->isSection());
}

// The section the new one would cover, and every section starting below
// the new one's top, move down with their elements until the covered one
// starts at the new one's bottom.
TEST_F(SectionFactoryTest, TheSectionsItWouldCoverMoveDown)
{
    // Before the new one arrives, the sections cover 0 to 300, 300 to 600 and 1000 to 1300. The
    // second starts exactly where the first ends, which does not count as covering.
    SKTTable *top = section(0);
    SKTTable *covered = section(300);
    SKTTable *lower = section(1000);
    SKTText *inCovered = member(covered, 350);
    SKTText *inTop = member(top, 100);

    // Cut to 400, it covers 400 to 700 and so overlaps the second section. That one must start at
    // 700, which makes the shift 700 - 300 = 400.
    SKTTable *added = section(400.5);
    EXPECT_EQ(added->bounds(), QRectF(0, 400, 1200, 300));
    EXPECT_EQ(top->bounds().y(), 0);
    EXPECT_EQ(inTop->bounds().y(), 100);
    EXPECT_EQ(covered->bounds().y(), 700);
    // Moves by the same 400 and keeps its distance of 50 from the top of its section.
    EXPECT_EQ(inCovered->bounds().y(), 750);
    // Was not overlapped, as 1000 lies below 700, but moves by 400 too, so its distance to the
    // section above it stays the same.
    EXPECT_EQ(lower->bounds().y(), 1400);
    EXPECT_EQ(added, last());
    // Numbers follow the order of making, not the place on the page: this is the fourth made but
    // the second from the top.
    EXPECT_EQ(added->sectionNumber(), 4);
}

// With section groups a new section takes a group of its own and its
// handle bar beside it, on top of the page while the section goes beneath;
// a section being pasted keeps its mark and gets none.
TEST_F(SectionFactoryTest, ANewSectionGetsItsHandleBarInEditionsWithSectionGroups)
{
    {
        // A canvas of its own, so the section made here does not count in the second half, and it
        // is used before the setting is switched on.
        SectionedCanvasFake ungrouped;
        // The window is present in both halves, so a missing handle bar comes from the setting and
        // not from a missing window.
        HandleBarWindowFake window(ungrouped);
        SKTTable *plain = SectionFactory(ungrouped).addSection({"12"}, 1, {0, 0});
        EXPECT_EQ(plain->groupNumber(), SKTGraphic::NoMembership);
        EXPECT_EQ(ungrouped.page.graphicsCount(), 1) << "no handle bar without section groups";
    }

    gSectionGroups = true;
    HandleBarWindowFake window(canvas);
    auto grouped = std::make_shared<SKTText>();
    // A group already on the page, so the new section must take 5 + 1 = 6 and not simply the first
    // number.
    grouped->setGroupNumber(5);
    grouped->setBounds(QRectF(0, 0, 10, 10));
    canvas.page.insertGraphic(grouped, 0);

    SKTTable *added = section(650.7, {"6", "6"});
    // The grouped text, the section and its handle bar.
    ASSERT_EQ(canvas.page.graphicsCount(), 3);
    EXPECT_EQ(added, last());
    EXPECT_EQ(added->groupNumber(), 6);
    // Gives null when the topmost element is no text, hence the ASSERT before it is used.
    auto *bar = qobject_cast<SKTText *>(canvas.page.graphicAt(0));
    ASSERT_NE(bar, nullptr);
    // Starts 4 to the right of the section's edge at 1200 and takes the section's top and height.
    EXPECT_EQ(bar->bounds(), QRectF(1204, 650, 50, 300));
    EXPECT_EQ(bar->groupNumber(), 6);
    EXPECT_EQ(bar->contents().string(), " ");
    expectReadsBack(*bar, {{"textType", "handleBar"},
                           {"link", ""},
                           {"backgroundHexColorString", "FFFFFF"},
                           {"fontColor", "555555"},
                           {"fontFamily", "Helvetica Neue"},
                           {"fontSize", "20"},
                           {"cornerRadius", "10"},
                           {"opacity", "1"},
                           {"borderStyle", "solid"},
                           {"borderWidth", "0"},
                           {"borderHexColorString", "555555"}});
    // The pair must be found from the section's side as well, and it must be the same object.
    EXPECT_EQ(PageQueries(&canvas.page, {}).grabHandleBarForSection(added), bar);

    // The smallest dictionary that still counts as a section: no columns, rows or cells, only
    // bounds and the grid type.
    QVariantMap pasted = TableBuilder::tableProperties({.bounds = QRectF(0, 3000, 1200, 300),
                                                        .columns = 0,
                                                        .rows = 0,
                                                        .padding = 0,
                                                        .cells = {},
                                                        .emptyImageArray = false,
                                                        .gridType = QStringLiteral("section"),
                                                        .furtherKeys = {}});
    // Reading the dictionary gives the table the pasted mark instead of the next free group
    // number, and adds nothing to the page.
    EXPECT_EQ(SKTTable::initWithPastedProperties(pasted)->groupNumber(), SKTTable::PastedSectionGroupNumber);
    EXPECT_EQ(canvas.page.graphicsCount(), 3) << "a pasted section brings its own handle bar";
}

// The store's template: a row of items, on top, moving nothing.
TEST_F(SectionFactoryTest, TheSectionTemplateIsARowOfItemsOnTop)
{
    // Covers 100 to 400 and so overlaps the template's 50 to 350. An ordinary section placed there
    // would push it down.
    SKTTable *below = section(100);
    SKTTable *added = SectionFactory(canvas).addSectionTemplate(4, {80.5, 50.9});
    ASSERT_EQ(added, canvas.page.graphicAt(0));
    // The left edge is 0 as for a section, but the width is 1170 and not the 1200 of
    // gSectionWidth.
    EXPECT_EQ(added->bounds(), QRectF(0, 50, 1170, 300));
    EXPECT_EQ(below->bounds().y(), 100) << "a template pushes no section";
    expectReadsBack(*added, {{"numOfColumns", "4"},
                             {"numOfRows", "1"},
                             {"padding", "0"},
                             {"gridType", "sectionTemplate"},
                             {"borderStyle", "solid"},
                             {"borderWidth", "5"},
                             {"borderHexColorString", "228B22"}});
    EXPECT_EQ(cellTexts(*added), (QStringList{"Item 0", "Item 1", "Item 2", "Item 3"}));
    // Only the text and the column differ between the items; the border is the table's own, solid
    // and 5 wide, where cells of a section have none.
    for (int item = 0; item < 4; ++item)
        expectCell(*added->cellHelperArray()[item], with(plainCellGolden(), {{"text", QStringLiteral("Item %1").arg(item)},
                                                                             {"columnSpot", item},
                                                                             {"innerFont", "Actor 14"},
                                                                             {"familyName", "Helvetica Neue"},
                                                                             {"fontSize", 15},
                                                                             {"textColorString", "4f4c4c"},
                                                                             {"textHexColorString", "4f4c4c"},
                                                                             {"colorString", "CLEAR0"},
                                                                             {"borderLine", "solid"},
                                                                             {"borderWidth", 5},
                                                                             {"borderHexColorString", "228B22"},
                                                                             {"spans", "12/6/4/3"}}));
}

// A refused call returns null, writes one log line and leaves the page as it was.
TEST_F(SectionFactoryTest, ColumnsThatCannotShareTheWidthAddNothing)
{
    // One weight for two columns, a single weight of zero, and no columns at all.
    const std::pair<QStringList, int> cases[] = {{{"12"}, 2}, {{"0"}, 1}, {{}, 0}};
    for (const auto &[weights, count] : cases) {
        SCOPED_TRACE(weights.join(',').toStdString());
        // Made anew for each case, so the count of one line belongs to this call alone.
        LoggedLines log;
        EXPECT_EQ(SectionFactory(canvas).addSection(weights, count, {0, 0}), nullptr);
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.first().startsWith("addSection: nothing added")) << log.lines.first().toStdString();
    }
    LoggedLines log;
    EXPECT_EQ(SectionFactory(canvas).addSectionTemplate(0, {0, 0}), nullptr);
    EXPECT_EQ(log.lines.size(), 1);
    // Holds for all the refused calls together, the sections as well as the template.
    EXPECT_EQ(canvas.page.graphicsCount(), 0);
}

} // namespace
