/*
 * Keeps a fixed table of printable sheets, measured in inches, and turns it into a list of
 * LabelHelper records that can be searched by description or by paper and label count. Each table
 * row passes through sheetOf, which copies the inch measures, gives a shared margin to both
 * opposite edges and works out the canvas in whole points. The caller owns the list that sheets()
 * returns and hands it to the two searches, which keep no state and answer with pointers into that
 * same list. The order of the table matters, because both searches stop at the first match.
 */
#include "LabelSheetCatalogue.h"

namespace {

// The kind is written out for each row because the description does not reliably give it: folded
// sheets are described as "Card - ..." but have the kind "Cards", and a flyer such as "A4 -
// Portrait" does not mention its kind. The text goes unchanged into printObjectType, so a new
// spelling here reaches whatever compares that field.
constexpr const char *kPostCard = "Post Card";
constexpr const char *kBusinessCard = "Business Card";
constexpr const char *kLabel = "Label";
constexpr const char *kCards = "Cards";
constexpr const char *kFlyer = "Flyer";
constexpr const char *kEnvelope = "Envelope";

// One sheet as written: inches, and the canvas points per inch that both
// size its canvas and give its rulers their inch.
struct Row {
    // The table fills these fields by position, so their order must stay the order of the values
    // in each row. Swapping two of the float fields would still compile and would quietly exchange
    // two measures.
    const char *kind;
    // This is the key that find compares, so it has to stay unique: a second row with the same
    // text would never be reached by that search.
    const char *description;
    // Columns come before rows here, while LabelHelper declares them the other way round. The
    // order shows on uneven sheets: "Label - 20 Per A4 Sheet" has 10 columns and 2 rows of tall,
    // narrow labels, not 2 columns of 10.
    int columns;
    int rows;
    // Width runs across the columns, whichever side the description names first. "Post Card - 4\"
    // x 6\"" is stored as 6.0 wide and 4.0 high, which gives a landscape canvas of 1800 by 1200
    // points.
    float labelWidth;
    float labelHeight;
    // The gap between neighbouring labels only, so two columns have one gap. For the ten business
    // cards with a center margin, 2 x 3.5 + 0.5 + 2 x 0.5 makes 8.5 inches, the full width of a
    // Letter sheet.
    float columnSpacing;
    float rowSpacing;
    // One value stands for both the top and the bottom edge, so only sheets with equal margins can
    // be written. For ten business cards on Letter, 5 x 2.0 + 2 x 0.5 makes the full 11 inches of
    // height.
    float topBottomMargin;
    float leftRightMargin;
    // Matched as exact text by findBasedOnSelection, so a new row must reuse the spelling of the
    // existing ones ("na-letter", "A4") to be found together with them.
    const char *paper;
    // Changes the canvas but not the printed size: an 11 by 8.5 inch flyer gets 1650 by 1275
    // points at 150 and 792 by 612 at 72, with the same inch measures in both.
    float pixelFactor;
    // Only recorded, never applied to the other numbers: a portrait business card row still has
    // its label 3.5 wide and 2.0 high, exactly like its landscape twin.
    int rotateDegree;
};

// clang-format off
constexpr Row kRows[] = {
    {kPostCard, "Post Card - 4\" x 6\"", 1, 1, 6.0f, 4.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 300.0f, 0},  // 1
    {kPostCard, "Post Card - 5\" x 7\"", 1, 1, 7.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 300.0f, 0},  // 2
    {kPostCard, "Post Card - 6\" x 9\"", 1, 1, 9.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 3
    {kPostCard, "Post Card - 6\" x 11\"", 1, 1, 11.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 4
    {kBusinessCard, "Business Card - 10 Per Letter Sheet", 2, 5, 3.5f, 2.0f, 0.0f, 0.0f, 0.5f, 0.75f, "na-letter", 300.0f, 0},  // 5
    {kBusinessCard, "Business Card - 10 Per Letter Sheet With Center Margin", 2, 5, 3.5f, 2.0f, 0.5f, 0.0f, 0.5f, 0.5f, "na-letter", 300.0f, 0},  // 6
    {kBusinessCard, "Business Card - 10 Portrait Per Letter Sheet", 2, 5, 3.5f, 2.0f, 0.0f, 0.0f, 0.5f, 0.75f, "na-letter", 300.0f, 90},  // 7
    {kBusinessCard, "Business Card - 10 Portrait Per Letter Sheet With Center Margin", 2, 5, 3.5f, 2.0f, 0.5f, 0.0f, 0.5f, 0.5f, "na-letter", 300.0f, 90},  // 8
    {kBusinessCard, "Business Card - 8 Per Letter Sheet", 2, 4, 3.5f, 2.0f, 0.5f, 0.5f, 0.75f, 0.5f, "na-letter", 300.0f, 0},  // 9
    {kBusinessCard, "Business Card - 8 Portrait Per Letter Sheet", 2, 4, 3.5f, 2.0f, 0.5f, 0.5f, 0.75f, 0.5f, "na-letter", 300.0f, 90},  // 10
    {kBusinessCard, "Business Card - 10 Per A4 Sheet", 2, 5, 3.34646f, 2.12598f, 0.393701f, 0.0f, 0.5314961f, 0.590551f, "A4", 300.0f, 0},  // 11
    {kBusinessCard, "Business Card - 10 Portrait Per A4 Sheet", 2, 5, 3.34646f, 2.12598f, 0.393701f, 0.0f, 0.5314961f, 0.590551f, "A4", 300.0f, 90},  // 12
    {kBusinessCard, "Business Card - 8 Per A4 Sheet", 2, 4, 3.34646f, 2.12598f, 0.23622f, 0.23622f, 1.240157f, 0.669291f, "A4", 300.0f, 0},  // 13
    {kBusinessCard, "Business Card - 8 Portrait Per A4 Sheet", 2, 4, 3.34646f, 2.12598f, 0.23622f, 0.23622f, 1.240157f, 0.669291f, "A4", 300.0f, 90},  // 14
    {kLabel, "Label - 30 Per Letter Sheet", 3, 10, 2.625f, 1.0f, 0.122047f, 0.0f, 0.5f, 0.1889764f, "na-letter", 600.0f, 0},  // 15
    {kLabel, "Label - 30 Per Letter Sheet Foil", 3, 10, 2.25f, 0.75f, 0.5f, 0.25f, 0.625f, 0.375f, "na-letter", 600.0f, 0},  // 16
    {kLabel, "Label - 30 Filing Label Per Letter Sheet", 2, 15, 3.4375f, 0.667f, 0.55f, 0.0f, 0.4975f, 0.5375f, "na-letter", 300.0f, 0},  // 17
    {kLabel, "Label - 32 Per Letter Sheet", 4, 8, 1.75f, 1.25f, 0.16666666f, 0.0f, 0.5f, 0.468f, "na-letter", 300.0f, 0},  // 18
    {kLabel, "Label - 6 Per Letter Sheet", 2, 3, 4.0f, 3.3333333f, 0.19685f, 0.0f, 0.5f, 0.156f, "na-letter", 300.0f, 0},  // 19
    {kLabel, "Label - 12 Lip Balm Labels Per Letter Sheet", 3, 4, 2.0625f, 2.15f, 0.5f, 0.25f, 0.8125f, 0.666f, "na-letter", 300.0f, 0},  // 20
    {kLabel, "Label - 14 Per Letter Sheet", 2, 7, 4.0f, 1.3333334f, 0.1875f, 0.0f, 0.8333333f, 0.15625f, "na-letter", 300.0f, 0},  // 21
    {kLabel, "Label - 80 Per Letter Sheet", 4, 20, 1.75f, 0.5f, 0.3125f, 0.0f, 0.5f, 0.28125f, "na-letter", 300.0f, 0},  // 22
    {kLabel, "Label - 10 Per Letter Sheet", 2, 5, 4.0f, 2.0f, 0.1875f, 0.0f, 0.5f, 0.1625f, "na-letter", 300.0f, 0},  // 23
    {kLabel, "Label - 33 Per Letter Sheet", 3, 11, 2.8f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 300.0f, 0},  // 24
    {kLabel, "Label - 2 Per Letter Sheet", 1, 2, 8.5f, 5.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 300.0f, 0},  // 25
    {kLabel, "Label - 4 Per Letter Sheet", 2, 2, 3.5f, 5.0f, 0.5f, 0.0f, 0.5f, 0.5f, "na-letter", 300.0f, 0},  // 26
    {kLabel, "Label - 20 Per Letter Sheet", 2, 10, 4.0f, 1.0f, 0.1876f, 0.0f, 0.5f, 0.1562f, "na-letter", 300.0f, 0},  // 27
    {kLabel, "Label - 12 Per Letter Sheet", 2, 6, 4.0f, 1.5f, 0.166f, 0.0f, 1.0f, 0.167f, "na-letter", 300.0f, 0},  // 28
    {kLabel, "Label - 12 Square Per Letter Sheet", 3, 4, 2.0f, 2.0f, 0.6f, 0.6f, 0.6f, 0.65f, "na-letter", 300.0f, 0},  // 29
    {kLabel, "Label - 24 Per Letter Sheet", 4, 6, 1.5f, 1.5f, 0.3333f, 0.2f, 0.5f, 0.75f, "na-letter", 300.0f, 0},  // 30
    {kLabel, "Label - 60 Per Letter Sheet", 4, 15, 1.75f, 0.6666f, 0.295f, 0.0f, 0.505f, 0.3075f, "na-letter", 300.0f, 0},  // 31
    {kLabel, "Label - 65 Per A4 Sheet", 5, 13, 1.5f, 0.8346457f, 0.0787402f, 0.0f, 0.4212598f, 0.226378f, "A4", 300.0f, 0},  // 32
    {kLabel, "Label - 1 Per Letter Sheet", 1, 1, 8.0f, 11.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 300.0f, 0},  // 33
    {kLabel, "Label - 1 Per A4 Sheet", 1, 1, 7.858268f, 11.38189f, 0.0f, 0.0f, 0.15748f, 0.19685f, "A4", 300.0f, 0},  // 34
    {kLabel, "Label - 4 Parcel Labels Per A4 Sheet", 2, 2, 3.901575f, 5.472441f, 0.1023622f, 0.0f, 0.4015748f, 0.1850394f, "A4", 300.0f, 0},  // 35
    {kLabel, "Label - 8 Per A4 Sheet", 2, 4, 3.901575f, 2.665354f, 0.0984252f, 0.0f, 0.515748f, 0.177165f, "A4", 300.0f, 0},  // 36
    {kLabel, "Label - 10 Per A4 Sheet", 2, 5, 3.901575f, 2.255906f, 0.0787402f, 0.0f, 0.2066929f, 0.192913f, "A4", 300.0f, 0},  // 37
    {kLabel, "Label - 10 Diskette Labels Per A4 Sheet", 2, 5, 2.75591f, 2.04724f, 0.9094488f, 0.0f, 0.7559055f, 0.9173228f, "A4", 300.0f, 0},  // 38
    {kLabel, "Label - 4 Per A4 Sheet", 1, 4, 7.87402f, 2.3622f, 0.0f, 0.0f, 1.122047f, 0.19685f, "A4", 300.0f, 0},  // 39
    {kLabel, "Label - 6 Per A4 Sheet", 2, 3, 3.901575f, 3.665354f, 0.01023622f, 0.0f, 0.03740157f, 0.0185039f, "A4", 300.0f, 0},  // 40
    {kLabel, "Label - 21 Per A4 Sheet", 3, 7, 2.5f, 1.5f, 0.0984252f, 0.0f, 0.6259843f, 0.2834646f, "A4", 300.0f, 0},  // 41
    {kLabel, "Label - 21 Edgeless Per A4 Sheet", 3, 7, 2.75591f, 1.665354f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 42
    {kLabel, "Label - 21 Wide Edgeless Per A4 Sheet", 3, 7, 2.75591f, 1.61417f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 43
    {kLabel, "Label - 20 Per A4 Sheet", 10, 2, 0.669291f, 4.72441f, 0.0f, 0.0f, 1.06299f, 0.787402f, "A4", 300.0f, 0},  // 44
    {kLabel, "Label - 14 Per A4 Sheet", 2, 7, 3.89764f, 1.5f, 0.1023622f, 0.0f, 0.6259843f, 0.1850394f, "A4", 300.0f, 0},  // 45
    {kLabel, "Label - 14 Wide Per A4 Sheet", 2, 7, 4.13386f, 1.665354f, 0.0f, 0.0f, 0.019685f, 0.0f, "A4", 300.0f, 0},  // 46
    {kLabel, "Label - 16 Per A4 Sheet", 2, 8, 3.901575f, 1.334646f, 0.0787402f, 0.0f, 0.5362205f, 0.192913f, "A4", 300.0f, 0},  // 47
    {kLabel, "Label - 16 Wide Per A4 Sheet", 2, 8, 4.13386f, 1.3759843f, 0.0f, 0.0f, 0.34252f, 0.0f, "A4", 300.0f, 0},  // 48
    {kLabel, "Label - 18 Per A4 Sheet", 3, 6, 2.5f, 1.834646f, 0.1f, 0.0f, 0.374016f, 0.283465f, "A4", 300.0f, 0},  // 49
    {kLabel, "Label - 24 Per A4 Sheet", 3, 8, 2.5f, 1.334646f, 0.0f, 0.0f, 0.519685f, 0.275591f, "A4", 300.0f, 0},  // 50
    {kLabel, "Label - 24 Large Labels Per A4 Sheet", 3, 8, 2.75591f, 1.41732f, 0.0f, 0.0f, 0.177165f, 0.0f, "A4", 300.0f, 0},  // 51
    {kLabel, "Label - 24 Edgeless Per A4 Sheet", 3, 8, 2.756f, 1.457f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 52
    {kLabel, "Label - 24 File Label Per A4 Sheet", 1, 24, 5.27559f, 0.433071f, 0.0f, 0.0f, 0.6496063f, 1.49606f, "A4", 300.0f, 0},  // 53
    {kLabel, "Label - 12 Per A4 Sheet", 3, 4, 2.75591f, 2.661417f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 54
    {kLabel, "Label - 12 Envelope Labels Per A4 Sheet", 2, 6, 3.8189f, 1.665354f, 0.0f, 0.0f, 0.8503937f, 0.314961f, "A4", 300.0f, 0},  // 55
    {kLabel, "Label - 33 Per A4 Sheet", 3, 11, 2.52f, 0.957f, 0.098f, 0.0f, 0.551f, 0.236f, "A4", 300.0f, 0},  // 56
    {kLabel, "Label - 64 Per A4 Sheet", 4, 16, 1.909449f, 0.6653543f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 57
    {kLabel, "Label - 40 Per A4 Sheet", 4, 10, 1.8f, 1.0f, 0.1047244f, 0.0f, 0.8464567f, 0.38189f, "A4", 300.0f, 0},  // 58
    {kLabel, "Label - 80 Per A4 Sheet", 5, 16, 1.401575f, 0.6653543f, 0.0984252f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 59
    {kLabel, "Label - 189 Per A4 Sheet", 7, 27, 1.0f, 0.393701f, 0.0984252f, 0.0f, 0.5314961f, 0.338583f, "A4", 300.0f, 0},  // 60
    {kLabel, "Label - 7 Per A4 Sheet", 1, 7, 7.55906f, 1.49606f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 61
    {kLabel, "Label - 4 Per A4 Sheet Binder", 1, 4, 7.55906f, 2.40157f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 300.0f, 0},  // 62
    {kLabel, "Label - 8 Per Letter Sheet", 2, 4, 3.375f, 2.3125f, 0.375f, 0.1875f, 0.594f, 0.688f, "na-letter", 300.0f, 0},  // 63
    {kCards, "Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")", 1, 2, 8.5f, 5.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 64
    {kCards, "Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")", 2, 1, 5.5f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 65
    {kCards, "Card - Letter Sheet Horizontal Quarter Fold (5.5\" x 4.25\")", 2, 2, 5.5f, 4.25f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 66
    {kCards, "Card - Letter Sheet Vertical Quarter Fold (4.25\" x 5.5\")", 2, 2, 4.25f, 5.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 67
    {kCards, "Card - A4 Sheet Horizontal Half Fold (8.3\" x 5.85\")", 1, 2, 8.3f, 5.85f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 68
    {kCards, "Card - A4 Sheet Vertical Half Fold (5.85\" x 8.3\")", 2, 1, 5.85f, 8.3f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 69
    {kCards, "Card - A4 Sheet Horizontal Quarter Fold (5.85\" x 4.15\")", 2, 2, 5.85f, 4.15f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 70
    {kCards, "Card - A4 Sheet Vertical Quarter Fold (4.15\" x 5.85\")", 2, 2, 4.15f, 5.85f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 71
    {kCards, "Card - A5 Sheet Horizontal Half Fold (8.3\" x 2.9\")", 1, 2, 8.3f, 2.9f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 72
    {kCards, "Card - A5 Sheet Vertical Half Fold (4.15\" x 5.8\")", 2, 1, 4.15f, 5.8f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 73
    {kCards, "Card - A5 Sheet Horizontal Quarter Fold (4.15\" x 2.9\")", 2, 2, 4.15f, 2.9f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 74
    {kCards, "Card - A5 Sheet Vertical Quarter Fold (2.9\" x 4.15\")", 2, 2, 2.9f, 4.15f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 75
    {kFlyer, "US Letter - Landscape", 1, 1, 11.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 76
    {kFlyer, "US Letter - Portrait", 1, 1, 8.5f, 11.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 77
    {kFlyer, "US Legal - Landscape", 1, 1, 14.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 150.0f, 0},  // 78
    {kFlyer, "US Legal - Portrait", 1, 1, 8.5f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 150.0f, 0},  // 79
    {kFlyer, "Tabloid - Landscape", 1, 1, 17.0f, 11.0f, 0.0f, 0.0f, 0.0f, 0.0f, "Tabloid", 150.0f, 0},  // 80
    {kFlyer, "Tabloid - Portrait", 1, 1, 11.0f, 17.0f, 0.0f, 0.0f, 0.0f, 0.0f, "Tabloid", 150.0f, 0},  // 81
    {kFlyer, "Tabloid Oversize - Landscape", 1, 1, 18.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, "Tabloid Oversize", 150.0f, 0},  // 82
    {kFlyer, "Tabloid Oversize - Portrait", 1, 1, 12.0f, 18.0f, 0.0f, 0.0f, 0.0f, 0.0f, "Tabloid Oversize", 150.0f, 0},  // 83
    {kFlyer, "A3 - Landscape", 1, 1, 16.5f, 11.7f, 0.0f, 0.0f, 0.0f, 0.0f, "A3", 150.0f, 0},  // 84
    {kFlyer, "A3 - Portrait", 1, 1, 11.7f, 16.5f, 0.0f, 0.0f, 0.0f, 0.0f, "A3", 150.0f, 0},  // 85
    {kFlyer, "A4 - Landscape", 1, 1, 11.7f, 8.3f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 86
    {kFlyer, "A4 - Portrait", 1, 1, 8.3f, 11.7f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 87
    {kFlyer, "A5 - Landscape", 1, 1, 8.3f, 5.8f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 88
    {kFlyer, "A5 - Portrait", 1, 1, 5.8f, 8.3f, 0.0f, 0.0f, 0.0f, 0.0f, "A5", 150.0f, 0},  // 89
    {kFlyer, "B5 - Landscape", 1, 1, 9.8f, 6.9f, 0.0f, 0.0f, 0.0f, 0.0f, "B5", 150.0f, 0},  // 90
    {kFlyer, "B5 - Portrait", 1, 1, 6.9f, 9.8f, 0.0f, 0.0f, 0.0f, 0.0f, "B5", 150.0f, 0},  // 91
    {kFlyer, "US Letter - Landscape HD", 1, 1, 11.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 92
    {kFlyer, "US Letter - Portrait HD", 1, 1, 8.5f, 11.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 93
    {kFlyer, "US Legal - Landscape HD", 1, 1, 14.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 150.0f, 0},  // 94
    {kFlyer, "US Legal - Portrait HD", 1, 1, 8.5f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 150.0f, 0},  // 95
    {kFlyer, "A4 - Landscape HD", 1, 1, 11.7f, 8.3f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 96
    {kFlyer, "A4 - Portrait HD", 1, 1, 8.3f, 11.7f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 97
    {kFlyer, "3.5\" x 4.3\" HD", 1, 1, 3.5f, 4.3f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 98
    {kFlyer, "4.3\" x 3.5\" HD", 1, 1, 4.3f, 3.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 99
    {kFlyer, "4.25\" x 5.5\" HD", 1, 1, 4.25f, 5.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 100
    {kFlyer, "5.5\" x 4.25\" HD", 1, 1, 5.5f, 4.25f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 101
    {kFlyer, "4.15\" x 5.85\" HD", 1, 1, 4.15f, 5.85f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 102
    {kFlyer, "5.85\" x 4.15\" HD", 1, 1, 5.85f, 4.15f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 150.0f, 0},  // 103
    {kFlyer, "5.5\" x 8.5\" HD", 1, 1, 5.5f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 104
    {kFlyer, "8.5\" x 5.5\" HD", 1, 1, 8.5f, 5.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 105
    {kFlyer, "4.75\" x 4.75\" HD", 1, 1, 4.75f, 4.75f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 106
    {kFlyer, "5\" x 7\" HD", 1, 1, 5.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 107
    {kFlyer, "7\" x 5\" HD", 1, 1, 7.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 108
    {kFlyer, "6\" x 11\" HD", 1, 1, 6.0f, 11.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 109
    {kFlyer, "11\" x 6\" HD", 1, 1, 11.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 110
    {kFlyer, "6\" x 6\" HD", 1, 1, 6.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 111
    {kFlyer, "7\" x 7\" HD", 1, 1, 7.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 112
    {kFlyer, "8\" x 8\" HD", 1, 1, 8.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 113
    {kFlyer, "12\" x 12\" HD", 1, 1, 12.0f, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 150.0f, 0},  // 114
    {kFlyer, "US Letter - Landscape - 72 DPI", 1, 1, 11.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 72.0f, 0},  // 115
    {kFlyer, "US Letter - Portrait - 72 DPI", 1, 1, 8.5f, 11.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-letter", 72.0f, 0},  // 116
    {kFlyer, "US Legal - Portrait - 72 DPI", 1, 1, 8.5f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 72.0f, 0},  // 117
    {kFlyer, "US Legal - Landscape - 72 DPI", 1, 1, 14.0f, 8.5f, 0.0f, 0.0f, 0.0f, 0.0f, "na-legal", 72.0f, 0},  // 118
    {kFlyer, "A4 - Landscape - 72 DPI", 1, 1, 11.7f, 8.3f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 72.0f, 0},  // 119
    {kFlyer, "A4 - Portrait - 72 DPI", 1, 1, 8.3f, 11.7f, 0.0f, 0.0f, 0.0f, 0.0f, "A4", 72.0f, 0},  // 120
    {kEnvelope, "Envelope #10 4.125\" x 9.5\"", 1, 1, 9.5f, 4.125f, 0.0f, 0.0f, 0.0f, 0.0f, "na-number-10-envelope", 72.0f, 0},  // 121
    {kEnvelope, "Envelope DL 4.4\" x 8.8\"", 1, 1, 8.8f, 4.4f, 0.0f, 0.0f, 0.0f, 0.0f, "iso-designated-long-envelope", 72.0f, 0},  // 122
    {kEnvelope, "Monarch 3.875\" x 7.5\"", 1, 1, 7.5f, 3.875f, 0.0f, 0.0f, 0.0f, 0.0f, "monarch-envelope", 72.0f, 0},  // 123
    {kEnvelope, "Envelope #9 3.875\" x 8.875\"", 1, 1, 8.875f, 3.875f, 0.0f, 0.0f, 0.0f, 0.0f, "na-number-9-envelope", 72.0f, 0},  // 124
};
// clang-format on

LabelHelper sheetOf(const Row &row)
{
    // Every field of the record is assigned below. A field added to LabelHelper keeps its default
    // for the whole catalogue until it is also set here.
    LabelHelper sheet;
    sheet.printObjectType = QString::fromUtf8(row.kind);
    sheet.printDescription = QString::fromUtf8(row.description);
    // Assigned by name, which is what keeps the differing column and row order of the two structs
    // from mattering.
    sheet.printNumOfColumnsPerSheet = row.columns;
    sheet.printNumOfRowsPerSheet = row.rows;
    sheet.printSingleLabelWidthInch = row.labelWidth;
    sheet.printSingleLabelHeightInch = row.labelHeight;
    sheet.printLabelColumnSpacingInch = row.columnSpacing;
    sheet.printLabelRowSpacingInch = row.rowSpacing;
    // The shared margins are split here into the four separate edges that LabelHelper has, so top
    // always equals bottom and left always equals right in this catalogue.
    sheet.printSheetTopMarginInch = row.topBottomMargin;
    sheet.printSheetBottomMarginInch = row.topBottomMargin;
    sheet.printSheetLeftMarginInch = row.leftRightMargin;
    sheet.printSheetRightMarginInch = row.leftRightMargin;
    // Formed in single precision, then truncated: 3.34646 inches at 300
    // points make 1003, not 1004.
    const float width = row.labelWidth * row.pixelFactor;
    // Storing the product in a float matters as much as the truncation. A height of 3.3333333
    // inches at 300 points rounds to exactly 1000 as a float, whereas a double product stays just
    // below it and would be cut to 999.
    const float height = row.labelHeight * row.pixelFactor;
    // The cast drops the fraction and does not round, so a canvas is never larger than the
    // computed size: 2.12598 inches at 300 points are 637.794 and become 637.
    sheet.canvasWidth = int(width);
    sheet.canvasHeight = int(height);
    sheet.paperSize = QString::fromUtf8(row.paper);
    // Kept beside the canvas because the exact scale cannot be recovered from the truncated size:
    // 1003 points divided by 3.34646 inches gives about 299.7, not 300.
    sheet.canvasPixelFactor = row.pixelFactor;
    // The canvas size above is not swapped for a sheet turned by 90 degrees: the portrait business
    // card keeps 1050 by 600 points, and code that uses the sheet has to apply the turn itself.
    sheet.rotateDegree = row.rotateDegree;
    return sheet;
}

} // namespace

// Builds a new list on each call by converting the table row by row, so a caller that needs
// pointers from the searches should build the list once and keep it. The record of the table row
// numbered n sits at index n - 1.
QList<LabelHelper> LabelSheetCatalogue::sheets()
{
    QList<LabelHelper> catalogue;
    // The size is taken from the table itself, so rows can be added or removed without a count to
    // update, and the list does not have to grow while it is filled.
    catalogue.reserve(std::size(kRows));
    // Table order is carried over unchanged. Sorting or regrouping here would change which sheet
    // findBasedOnSelection picks when several fit.
    for (const Row &row : kRows)
        catalogue.append(sheetOf(row));
    return catalogue;
}

// Scans the list in order and returns the address of the element itself, not a copy. The pointer
// belongs to the caller's list and holds only while that list exists and is not changed; a list
// passed as a temporary, as in find(sheets(), text), leaves it dangling once the statement ends.
const LabelHelper *LabelSheetCatalogue::find(const QList<LabelHelper> &catalogue, const QString &description)
{
    // The loop variable must stay a reference. With a copy, the address returned below would be
    // that of a local that is gone when the method returns.
    for (const LabelHelper &sheet : catalogue)
        if (sheet.printDescription == description)
            return &sheet;
    // Reached for an unknown description and also for an empty list, so callers have to test for
    // null before they read the sheet.
    return nullptr;
}

// Picks by paper and labels per sheet alone; kind, label size and rotation play no part, so
// earlier rows win. A count of 10 on "na-letter" gives the first business card sheet, not "Label -
// 10 Per Letter Sheet", and a count of 1 on "A4" gives the 6 by 9 inch post card. The pointer has
// the same lifetime as the one from find.
const LabelHelper *LabelSheetCatalogue::findBasedOnSelection(const QList<LabelHelper> &catalogue, int count,
                                                             const QString &paper)
{
    // Only the product is compared, so different grids can compete: for 12 on "na-letter", the 3
    // by 4 lip balm sheet comes before the 2 by 6 sheet and is the one returned.
    for (const LabelHelper &sheet : catalogue)
        if (sheet.paperSize == paper && sheet.printNumOfColumnsPerSheet * sheet.printNumOfRowsPerSheet == count)
            return &sheet;
    // Null means that no sheet fits, for instance 7 labels on "na-letter". A count of zero or less
    // also ends here with the built-in catalogue, as its sheets have at least one column and one
    // row.
    return nullptr;
}
