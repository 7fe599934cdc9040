#include "document/SKTDocument.h"
#include "document/SectionCells.h"
#include "editions/EditionSettings.h"
#include "model/TableSamples.h"

#include <gtest/gtest.h>

namespace {

QString key(const char *text) { return QString::fromLatin1(text); }

// The page question itself, without a canvas: the first section with a cell
// under the point answers; plain tables are no sections.
TEST(SectionCells, TheFirstSectionWithACellUnderThePointAnswers)
{
    gResponsiveLayoutMode = true;
    SKTDocument page;
    std::shared_ptr<SKTTable> section(gridTable(1, 2, {{key("gridType"), key("section")}}, 100, 50));
    std::shared_ptr<SKTTable> table(gridTable(1, 2, {}, 100, 50));
    page.insertGraphic(section, 0);
    page.insertGraphic(table, 0);

    const QRectF second = section->grabSelectedCellRect(0, 1);
    const std::optional<SectionCells::Hit> hit =
        SectionCells::sectionCellUnder(page, second.center() + QPointF(0.7, 0.2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->section, section.get());
    EXPECT_EQ(hit->row, 0);
    EXPECT_EQ(hit->column, 1);
    EXPECT_EQ(SectionCells::grabOverLappingSectionCell(page, second.center()), second.adjusted(1, 1, -1, -1))
        << "a section without border gives its cells' inside";

    EXPECT_FALSE(SectionCells::sectionCellUnder(page, QPointF(-5, -5)));
    EXPECT_TRUE(SectionCells::grabOverLappingSectionCell(page, QPointF(5000, 5000)).isNull());
    gResponsiveLayoutMode = false;
    EXPECT_EQ(SectionCells::grabOverLappingSectionCell(page, second.center()), second);
}

} // namespace
