/*
 * Checks the two directions between colours and six-digit hex texts in DataCentre. Reading a text
 * is lenient and falls back to opaque black, while writing first looks for a match in the global
 * gColorPalette and otherwise cuts each component down to a byte. Several tests therefore run the
 * same colour with and without a palette.
 */
#include "model/datacentre/DataCentre.h"

#include "editions/EditionSettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ColourTest : public ::testing::Test {
protected:
    // The palette is a global that some tests leave filled, so the settings are reset after each
    // test to keep it from changing the next one's results.
    void TearDown() override { resetEditionSettings(); }
};

struct HexCase {
    const char *text;
    int r, g, b;
};

TEST_F(ColourTest, ReadsHexTextsLeniently)
{
    // "CLEAR0" splits into CL, EA and R0: C is 12 and L ends the pair, EA is 234, and R ends the
    // last pair at 0.
    const HexCase cases[] = {
        {"ff8000", 255, 128, 0},
        {" FF8000\n", 255, 128, 0},
        {"0xff8000", 255, 128, 0},
        {"0XFF8000", 255, 128, 0},
        {"0XFF80", 0, 0, 0},     // six characters with the prefix: too short after it
        {"#FF8000", 0, 0, 0},    // a number sign is not removed
        {"", 0, 0, 0},
        {"CLEAR0", 12, 234, 0},  // not the clear colour: callers test for the token first
        {"12345", 0, 0, 0},
        {"1234567", 0, 0, 0},
        {"1G2H3I", 1, 2, 3},     // a pair is read up to its first non-hex digit
        {"GG0000", 0, 0, 0},
    };
    for (const HexCase &c : cases) {
        const QColor color = DataCentre::colorWithHexString(QString::fromLatin1(c.text));
        EXPECT_EQ(color.red(), c.r) << c.text;
        EXPECT_EQ(color.green(), c.g) << c.text;
        EXPECT_EQ(color.blue(), c.b) << c.text;
        EXPECT_EQ(color.alpha(), 255) << c.text;
    }
}

TEST_F(ColourTest, EveryHexTextComesBackUnchanged)
{
    for (int k = 0; k < 256; ++k) {
        // For k = 5 the text is "05FA23". As 7 is odd, the third pair also passes through all 256
        // values.
        const QString text = QString::asprintf("%02X%02X%02X", k, 255 - k, (k * 7) % 256);
        EXPECT_EQ(DataCentre::asHexString(DataCentre::colorWithHexString(text)), text);
        gColorPalette = {QStringLiteral("CLEAR0"), text};
        EXPECT_EQ(DataCentre::asHexString(DataCentre::colorWithHexString(text.toLower())), text);
        gColorPalette.clear();
    }
}

TEST_F(ColourTest, PaletteMatchUsesTheBucketScalingOtherwiseTruncation)
{
    // 0.5 × 255 is 127.5, cut to 127 or 7F. Bucket scaling gives 128 or 80, and is used only when
    // the palette holds the result.
    const QColor half = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(DataCentre::asHexString(half), QStringLiteral("7F7F7F"));

    gColorPalette = {QStringLiteral("CLEAR0"), QStringLiteral("808080")};
    EXPECT_EQ(DataCentre::asHexString(half), QStringLiteral("808080"));

    // Comparison with the palette is exact and case-sensitive.
    gColorPalette = {QStringLiteral("CLEAR0"), QStringLiteral("ffffff")};
    // The lower-case entry does not match, so the upper-case text comes from truncation.
    EXPECT_EQ(DataCentre::asHexString(QColor(Qt::white)), QStringLiteral("FFFFFF"));
    gColorPalette = {QStringLiteral("CLEAR0"), QStringLiteral("FFFFFF")};
    EXPECT_EQ(DataCentre::asHexString(QColor(Qt::white)), QStringLiteral("FFFFFF"));
}

TEST_F(ColourTest, NonRgbColoursAreConvertedAndInvalidOnesHaveNoText)
{
    EXPECT_EQ(DataCentre::asHexString(QColor::fromCmykF(0, 0, 0, 0)), QStringLiteral("FFFFFF"));
    EXPECT_EQ(DataCentre::asHexString(QColor::fromHsv(0, 255, 255)), QStringLiteral("FF0000"));
    EXPECT_EQ(DataCentre::asHexString(QColor()), std::nullopt);
}

TEST_F(ColourTest, ExtendedComponentsGiveSixDigits)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        QColor color;
        const char *hex;
    } cases[] = {
        {QColor::fromRgbF(2.0f, -0.5f, 0.5f), "FF007F"},
        {QColor::fromRgbF(1e30f, 0.25f, -1e30f), "000000"}, // past a half float: clear
        {QColor::fromRgbF(infinity, 0.5f, 0.5f), "000000"},
        {QColor::fromRgbF(0.5f, -infinity, 0.5f), "000000"},
        {QColor::fromRgbF(1.0f, 1.5f, 0.0f).toExtendedRgb(), "FFFF00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DataCentre::asHexString(c.color), QString::fromLatin1(c.hex)) << c.hex;
        // Having the result in the palette must not change it. The first colour scales to FF0080,
        // which is not the entry FF007F, and truncation then gives FF007F again.
        gColorPalette = {QStringLiteral("CLEAR0"), QString::fromLatin1(c.hex)};
        EXPECT_EQ(DataCentre::asHexString(c.color), QString::fromLatin1(c.hex)) << c.hex << " in the palette";
        gColorPalette.clear();
    }
}

} // namespace
