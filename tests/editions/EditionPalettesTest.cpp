/*
 * Pins the contents of the colour palettes and of the text palette lists that editions start with.
 * The colour tests ask EditionPalettes for a palette directly and need no edition launched. The
 * text palette tests relaunch a row first and then read the gTextPalette globals, which hold the
 * lists of the row launched last.
 */
#include "EditionTestSupport.h"

#include "editions/EditionPalettes.h"

#include <set>

namespace {

using Colour = EditionPalettes::Colour;

TEST(EditionPalettes, ColourPalettesHaveTheirLengthsAndBeginClear)
{
    const struct {
        Colour palette;
        qsizetype length;
        const char *last;
    } cases[] = {{Colour::C140, 140, "CC0000"}, {Colour::C544, 544, "505050"}, {Colour::C551, 551, "303030"}};
    for (const auto &c : cases) {
        const QStringList &colors = EditionPalettes::colorPalette(c.palette);
        EXPECT_EQ(colors.size(), c.length);
        EXPECT_EQ(colors.first(), QStringLiteral("CLEAR0"));
        EXPECT_EQ(colors.last(), QString::fromLatin1(c.last));
    }
}

TEST(EditionPalettes, LargePaletteKeepsItsFixedEntriesAndHasNoRepeats)
{
    const QStringList &colors = EditionPalettes::colorPalette(Colour::C544);
    const QStringList opening{"CLEAR0", "B0171F", "DC143C", "FFB6C1", "FFAEB9", "EEA2AD", "CD8C95",
                              "8B5F65", "FFC0CB", "FFB5C5", "EEA9B8", "CD919E", "8B636C", "DB7093"};
    EXPECT_EQ(colors.mid(0, opening.size()), opening);
    // This check and the next three join up without a gap: 421, then 422 to 429, 430 to 448, and
    // 449. An entry inserted or lost before them shifts them all.
    EXPECT_EQ(colors[421], QStringLiteral("8B0000"));
    EXPECT_EQ(colors.mid(422, 8),
              (QStringList{"8E388E", "7171C6", "7D9EC0", "388E8E", "71C671", "8E8E38", "C5C1AA", "C67171"}));
    EXPECT_EQ(colors.mid(430, 19),
              (QStringList{"000000", "555555", "515151", "5B5B5B", "848484", "8E8E8E", "AAAAAA", "B7B7B7",
                           "C1C1C1", "EAEAEA", "F4F4F4", "FFFFFF", "F5F5F5", "DCDCDC", "D3D3D3", "C0C0C0",
                           "A9A9A9", "808080", "696969"}));
    EXPECT_EQ(colors[449], QStringLiteral("FCFCFC"));
    // The last entry but one, as the positions run from 0 to 543.
    EXPECT_EQ(colors[542], QStringLiteral("0A0A0A"));
    // A set drops repeats, so it reaches 544 only if all entries differ. The comparison is by
    // text, so the same colour in another letter case would count as different.
    EXPECT_EQ(std::set<QString>(colors.begin(), colors.end()).size(), size_t(544));
}

// The 551-colour palette is the 544 with seven repeats at fixed positions.
TEST(EditionPalettes, LongestPaletteRepeatsSevenColoursAtTheirPositions)
{
    const QStringList &longest = EditionPalettes::colorPalette(Colour::C551);
    const QStringList &large = EditionPalettes::colorPalette(Colour::C544);
    // Positions must stay in ascending order, because the loop below relies on walking them from
    // highest to lowest.
    const struct {
        int position;
        const char *color;
    } repeats[] = {{225, "800000"}, {259, "808000"}, {424, "800000"}, {455, "F5F5F5"},
                   {510, "696969"}, {548, "808080"}, {550, "303030"}};
    // A copy to remove from; the palette itself stays whole for the position checks.
    QStringList withoutRepeats = longest;
    // Goes from the back because each removal moves the later entries down by one. Taking out 225
    // first would shift the repeat at 259 to 258.
    for (auto it = std::rbegin(repeats); it != std::rend(repeats); ++it) {
        EXPECT_EQ(longest[it->position], QString::fromLatin1(it->color)) << it->position;
        EXPECT_TRUE(large.contains(QString::fromLatin1(it->color))) << it->color;
        withoutRepeats.removeAt(it->position);
    }
    // 551 less the seven repeats leaves 544, and the order has to match as well as the colours.
    EXPECT_EQ(withoutRepeats, large);
}

using EditionTextPalettesTest = EditionTest;

// The start-up builds one text box per font from the same position of the
// other three lists, so none of them may be shorter.
TEST_F(EditionTextPalettesTest, EveryEditionsTextPaletteListsHaveEqualLengths)
{
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row) {
        relaunchRow(row);
        SCOPED_TRACE(row);
        if (row == 32) { // the viewer: sample texts only, no text boxes
            EXPECT_EQ(gTextPaletteSampleTexts.size(), 10);
            EXPECT_TRUE(gTextPaletteFonts.isEmpty());
            continue;
        }
        // Rows 37 and 41 have no text palette, so all four lists must be empty there; the other
        // rows checked here have ten entries in each.
        const qsizetype expected = (row == 37 || row == 41) ? 0 : 10;
        EXPECT_EQ(gTextPaletteFonts.size(), expected);
        EXPECT_EQ(gTextPaletteSampleTexts.size(), expected);
        EXPECT_EQ(gTextPaletteTextColors.size(), expected);
        EXPECT_EQ(gTextPaletteFillColors.size(), expected);
    }
}

TEST_F(EditionTextPalettesTest, ProfileEditionsCarryTheirCategoriesAndColours)
{
    const struct {
        int row;
        const char *firstSample;
        const char *font;
        const char *lastFill;
    } cases[] = {{30, "Visit Notes", "Helvetica Neue", "228B22"},
                 {33, "Booster Shots", "Heiti TC", "000000"},
                 {36, "Attendance", "Heiti TC", "000000"}};
    for (const auto &c : cases) {
        relaunchRow(c.row);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(gTextPaletteSampleTexts.first(), QString::fromLatin1(c.firstSample));
        // mid(6) runs to the end of the list, so matching four equal texts also fixes its length
        // at ten.
        EXPECT_EQ(gTextPaletteSampleTexts.mid(6), QStringList(4, QStringLiteral("Note Category")));
        EXPECT_EQ(gTextPaletteFonts, QStringList(10, QString::fromLatin1(c.font)));
        EXPECT_EQ(gTextPaletteFillColors.last(), QString::fromLatin1(c.lastFill));
    }
}

} // namespace
