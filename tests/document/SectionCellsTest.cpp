/*
 * Checks that a point on a page finds the section cell under it. The first test asks SectionCells
 * directly, and the second holds a SectionCellMap built from the page to the same answers. The
 * global gResponsiveLayoutMode changes the rectangles handed back, so each test sets it before
 * building its page.
 */
#include "document/SKTDocument.h"
#include "document/SectionCellMap.h"
#include "document/SectionCells.h"
#include "editions/EditionSettings.h"
#include "model/TableSamples.h"
#include "support/ElementKey.h"

#include <gtest/gtest.h>

namespace {

// The page question itself, without a canvas: the first section with a cell
// under the point answers; plain tables are no sections.
TEST(SectionCells, TheFirstSectionWithACellUnderThePointAnswers)
{
    gResponsiveLayoutMode = true;
    SKTDocument page;
    std::shared_ptr<SKTTable> section(gridTable(1, 2, {{key("gridType"), key("section")}}, 100, 50));
    std::shared_ptr<SKTTable> table(gridTable(1, 2, {}, 100, 50));
    page.insertGraphic(section, 0);
    // Apart from the missing gridType this table is built with the section's own arguments, so
    // only that attribute can tell the two apart.
    page.insertGraphic(table, 0);

    const QRectF second = section->grabSelectedCellRect(0, 1);
    const std::optional<SectionCells::Hit> hit =
        SectionCells::sectionCellUnder(page, second.center() + QPointF(0.7, 0.2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->section, section.get());
    EXPECT_EQ(hit->row, 0);
    EXPECT_EQ(hit->column, 1);
    // Each edge moves inward by 1, so width and height both shrink by 2.
    EXPECT_EQ(SectionCells::grabOverLappingSectionCell(page, second.center()), second.adjusted(1, 1, -1, -1))
        << "a section without border gives its cells' inside";

    EXPECT_FALSE(SectionCells::sectionCellUnder(page, QPointF(-5, -5)));
    EXPECT_TRUE(SectionCells::grabOverLappingSectionCell(page, QPointF(5000, 5000)).isNull());
    gResponsiveLayoutMode = false;
    // With the mode off the same call returns the whole cell, so the flag is read at each call.
    EXPECT_EQ(SectionCells::grabOverLappingSectionCell(page, second.center()), second);
}

// The cells laid out once answer every point as the page question does:
// the first section in page order, points cut to whole numbers.
TEST(SectionCells, ACellMapAnswersAsThePageDoes)
{
    gResponsiveLayoutMode = true;
    SKTDocument page;
    std::shared_ptr<SKTTable> lower(gridTable(1, 2, {{key("gridType"), key("section")}}, 100, 50));
    // The qualified call runs SKTGraphic's own setBounds, even where SKTTable overrides it.
    lower->SKTGraphic::setBounds(QRectF(QPointF(0, 30), lower->bounds().size()));
    std::shared_ptr<SKTTable> upper(gridTable(1, 3, {{key("gridType"), key("sectionTemplate")}}, 60, 40));
    std::shared_ptr<SKTTable> table(gridTable(1, 2, {}, 100, 50));
    page.insertGraphic(lower, 0);
    page.insertGraphic(upper, 0);
    page.insertGraphic(table, 0);

    const SectionCellMap map(page);
    // Fractions test the cut to whole numbers: 199.9, 79.9 counts as 199, 79.
    for (const QPointF point : {QPointF(5, 5), QPointF(150.9, 35.2), QPointF(70, 60), QPointF(199.9, 79.9),
                                QPointF(-1, 10), QPointF(500, 500), QPointF(130, 5)}) {
        SCOPED_TRACE(QString("%1, %2").arg(point.x()).arg(point.y()).toStdString());
        const std::optional<SectionCells::Hit> expected = SectionCells::sectionCellUnder(page, point);
        const std::optional<SectionCells::Hit> hit = map.sectionCellUnder(point);
        // Once both sides agree on having a value, a hit also makes expected valid to dereference.
        ASSERT_EQ(hit.has_value(), expected.has_value());
        if (hit) {
            EXPECT_EQ(hit->section, expected->section);
            EXPECT_EQ(hit->row, expected->row);
            EXPECT_EQ(hit->column, expected->column);
        }
    }
}

} // namespace
