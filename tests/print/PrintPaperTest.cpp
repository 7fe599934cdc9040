/*
 * Checks PrintPaper against fixed tables: a paper name to its page size, a template's name and the
 * paper control's index to the name to use, and a card's description to its orientation. Input
 * that names nothing known falls back to US Letter for paper and to portrait for a card.
 */
#include "print/PrintPaper.h"

#include <QSizeF>

#include <gtest/gtest.h>

namespace {

TEST(PrintPaperTest, PaperNamesBecomePageSizes)
{
    const struct {
        const char *name;
        QSizeF points;
    } cases[] = {
        {"na-letter", {612, 792}},
        {"na-legal", {612, 1008}},
        {"A3", {842, 1191}},
        {"A4", {595, 842}},
        {"A5", {420, 595}},
        {"B5", {499, 709}},
        {"Tabloid", {792, 1224}},
        {"Tabloid Oversize", {864, 1296}},
        {"Tabloid-Oversize", {864, 1296}},
        {"4 x 6", {288, 432}},
        {"5.5x8.5", {396, 612}},
        {"iso-designated-long-envelope", {312, 624}},
        {"monarch-envelope", {279, 540}},
        {"na-number-10-envelope", {297, 684}},
        {"na-number-9-envelope", {279, 639}},
        {"", {612, 792}},
        {"no such paper", {612, 792}},
        {"0 x 6", {612, 792}},
    };
    // A name made of two numbers is read as inches at 72 points each, so 4 x 6 gives 288 by 432; a
    // zero side falls back to Letter. The tolerance of one point covers metric sizes, as A4's 210
    // mm is 595.28 points.
    for (const auto &paper : cases) {
        SCOPED_TRACE(paper.name);
        const QSizeF size = PrintPaper::pageSize(QString::fromLatin1(paper.name)).size(QPageSize::Point);
        EXPECT_NEAR(size.width(), paper.points.width(), 1.0);
        EXPECT_NEAR(size.height(), paper.points.height(), 1.0);
    }
}

TEST(PrintPaperTest, TheTemplatesPaperComesBeforeThePaperControl)
{
    // A template's name wins whatever the index. Without one, index 1 gives A4, and -1 gives
    // Letter just as 0 does.
    EXPECT_EQ(PrintPaper::paperName("A5", 0), "A5");
    EXPECT_EQ(PrintPaper::paperName("A5", 1), "A5");
    EXPECT_EQ(PrintPaper::paperName("", 1), "A4");
    EXPECT_EQ(PrintPaper::paperName("", 0), "na-letter");
    EXPECT_EQ(PrintPaper::paperName("", -1), "na-letter");
}

TEST(PrintPaperTest, AFoldingCardLiesAcrossThePaperForOneFoldOfTwoKinds)
{
    const struct {
        const char *description;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {"Card - Vertical Half Fold", QPageLayout::Landscape},
        {"Card - Horizontal Quarter Fold", QPageLayout::Landscape},
        {"Card - Vertical Quarter Fold", QPageLayout::Portrait},
        {"Card - Horizontal Half Fold", QPageLayout::Portrait},
        {"", QPageLayout::Portrait},
    };
    // Neither the direction nor the kind of fold decides alone: a vertical half fold lies across,
    // a vertical quarter fold upright.
    for (const auto &card : cases)
        EXPECT_EQ(PrintPaper::cardOrientation(QString::fromLatin1(card.description)), card.orientation)
            << card.description;
}

} // namespace
