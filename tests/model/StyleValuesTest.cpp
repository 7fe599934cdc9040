/*
 * Pins how style values from element data are checked before they are kept. The first test calls
 * the StyleValues readers directly with a table of inputs and expected results. The other two go
 * through graphicsWithPropertiesPasted, which shows that the same care is taken when a whole
 * element is read: border widths are held within a range, and colour texts are either kept or left
 * unset. A new reader or colour key needs its own row in the matching table.
 */
#include "model/core/BoxModel.h"
#include "model/core/StyleValues.h"
#include "model/kinds/SKTText.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// An unset value is not the same as a set but empty one, and the readers under test must keep the
// two apart.
OptionalText none() { return std::nullopt; }
// Decoded as UTF-8, which the family name in Japanese characters needs to survive.
OptionalText text(const char *value) { return QString::fromUtf8(value); }

// Plain values pass as they are; a value that cannot be what it names is
// refused (unset) or made into one that can.
TEST(StyleValues, ValuesThatCannotBeWhatTheyNameAreRefusedOrNormalised)
{
    // The readers answer bad input in three ways. Some refuse it and give an unset value, as for
    // colours, link types and units. Some fall back to a fixed word: "none" for a border style,
    // "PNG" for a picture type. The font family and free text drop the offending characters and
    // keep the rest, so quotes, semicolons, braces and angle brackets vanish while the letters
    // between them stay and run together.
    const struct {
        const char *what;
        // Holds the reader for the row, so one loop can call functions with different names but
        // the same signature.
        std::function<OptionalText(const OptionalText &)> read;
        OptionalText value;
        // An unset input is expected to stay unset even where the reader has a fallback word, as
        // the picture type row shows.
        OptionalText expected;
    } cases[] = {
        {"family", StyleValues::fontFamily, text("Helvetica Neue"), text("Helvetica Neue")},
        {"family of another script", StyleValues::fontFamily, text("Noto Sans \u65E5\u672C"),
         text("Noto Sans \u65E5\u672C")},
        {"family with markup", StyleValues::fontFamily, text("A\";}</style><script>"), text("A/stylescript")},
        {"family of line breaks", StyleValues::fontFamily, text(" \n\r "), none()},
        {"family of quotes only", StyleValues::fontFamily, text("\"\""), none()},
        {"unset family", StyleValues::fontFamily, none(), none()},
        {"colour", StyleValues::colour, text("00FF00"), text("00FF00")},
        {"colour with its hash", StyleValues::colour, text("#00ff00"), text("00ff00")},
        {"clear colour", StyleValues::colour, text("CLEAR0"), text("CLEAR0")},
        {"no colour", StyleValues::colour, text(""), text("")},
        {"colour with markup", StyleValues::colour, text("FF0000;}</style>"), none()},
        {"colour too long", StyleValues::colour, text("00000000000000000"), none()},
        {"border style", StyleValues::borderStyle, text("dashed"), text("dashed")},
        {"unset border style as written", StyleValues::borderStyle, text("(null)"), text("(null)")},
        {"border style with markup", StyleValues::borderStyle, text("solid</style>"), text("none")},
        {"capital border style", StyleValues::borderStyle, text("Solid"), text("none")},
        {"picture name", StyleValues::pictureName, text("image12"), text("image12")},
        {"picture name with a path", StyleValues::pictureName, text("../image1"), none()},
        {"picture name ending an address", StyleValues::pictureName, text("image1\" onerror=\"x()"), none()},
        {"empty picture name", StyleValues::pictureName, text(""), none()},
        {"picture type", StyleValues::pictureType, text("JPG"), text("JPG")},
        {"picture type in small letters", StyleValues::pictureType, text("jpg"), text("JPG")},
        {"picture type of four letters", StyleValues::pictureType, text("JPEG"), text("JPG")},
        {"picture type of four mixed letters", StyleValues::pictureType, text("jPeg"), text("JPG")},
        {"picture type as PNG in small letters", StyleValues::pictureType, text("png"), text("PNG")},
        {"picture type no picture is written as", StyleValues::pictureType, text("GIF"), text("PNG")},
        {"picture type with markup", StyleValues::pictureType, text("PNG><script>"), text("PNG")},
        {"picture type too long", StyleValues::pictureType, text("PNGPNGPNG"), text("PNG")},
        {"empty picture type", StyleValues::pictureType, text(""), text("PNG")},
        {"unset picture type", StyleValues::pictureType, none(), none()},
        {"link type", StyleValues::linkType, text("shape"), text("shape")},
        {"link type ending its rule", StyleValues::linkType, text("shape;}body{x:y}"), none()},
        {"unit", StyleValues::boxUnit, text("pixel"), text("pixel")},
        {"unit as written unset", StyleValues::boxUnit, text("(null)"), text("(null)")},
        {"unit ending its rule", StyleValues::boxUnit, text("%;}*{display:none}"), none()},
        {"form type", StyleValues::formType, text("textarea"), text("textarea")},
        {"unknown form type", StyleValues::formType, text("text\""), none()},
        {"bubble shape", StyleValues::bubbleShape, text("circle"), text("circle")},
        {"named bubble shape", StyleValues::bubbleShape, text("star"), text("star")},
        {"unknown bubble shape", StyleValues::bubbleShape, text("star;}body{x:y}"), none()},
        {"flag", StyleValues::yesNoFlag, text("Yes"), text("Yes")},
        {"flag ending its rule", StyleValues::yesNoFlag, text("Yes;}"), none()},
        {"scroll effect", StyleValues::scrollEffect, text("Scroll"), text("Scroll")},
        {"unknown scroll effect", StyleValues::scrollEffect, text("Fixed"), none()},
        {"free text", StyleValues::declarationText, text("panel-2 (a)"), text("panel-2 (a)")},
        {"free text ending its rule", StyleValues::declarationText,
         text("a;}body{background:url(http://example.invalid/x)}.q{"),
         text("abodybackgroundurl(http//example.invalid/x).q")},
        {"unset free text", StyleValues::declarationText, none(), none()},
    };
    for (const auto &c : cases) {
        // Adds the row's description to a failure message, since all rows fail at the same line.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(c.value), c.expected);
    }
}

// A border width at the top of the int range once made the box's
// rectangles wrap around (twice the width overflowed): widths are clamped
// where element data is read.
TEST(StyleValues, AHugeBorderWidthIsClampedWhereElementDataIsRead)
{
    // The two ends of the 32-bit range, and a number far beyond any integer type.
    for (const char *width : {"2147483647", "-2147483648", "1e300"}) {
        SCOPED_TRACE(width);
        const QVariantMap element{{QStringLiteral("className"), QStringLiteral("SKTText")},
                                  {QStringLiteral("bounds"), QStringLiteral("{{10, 10}, {200, 40}}")},
                                  {QStringLiteral("borderStyle"), QStringLiteral("solid")},
                                  {QStringLiteral("borderWidth"), QString::fromLatin1(width)}};
        auto graphics = SKTGraphic::graphicsWithPropertiesPasted({element});
        // Must hold before front() is called, which is undefined on an empty vector.
        ASSERT_EQ(graphics.size(), 1u);
        // Refers into graphics, so it is valid only as long as that vector lives. Inside this loop
        // the name also hides the helper text().
        const SKTGraphic &text = *graphics.front();
        EXPECT_GE(text.borderWidth(), 0);
        EXPECT_LE(text.borderWidth(), 10000);
        const BoxModel box = BoxModel::of(text);
        // Twice 2147483647 wraps to -2 in 32 bits, and taking that from the width of 200 would
        // give 202. A box wider than its element is thus the sign of an overflow.
        EXPECT_LE(box.noMarginNoBorderRect.width(), text.bounds().width());
        EXPECT_LE(box.contentRect.height(), text.bounds().height());
    }
}

// Every colour an element keeps as text is read as a colour: a value that
// would end its rule in the written page is refused, a plain one is kept.
TEST(StyleValues, EveryColourTextIsReadAsAColour)
{
    // Pairs the key under which a colour is stored with the getter that returns it, so that a key
    // read into the wrong field is noticed too.
    const struct {
        const char *key;
        const OptionalText &(SKTGraphic::*kept)() const;
    } colours[] = {
        {"textHexColorString", &SKTGraphic::textHexColorString},
        {"backgroundHexColorString", &SKTGraphic::backgroundHexColorString},
        {"borderHexColorString", &SKTGraphic::borderHexColorString},
        {"hoverColorString", &SKTGraphic::hoverColorString},
        {"hoverTextColorString", &SKTGraphic::hoverTextColorString},
        {"carouselArrowColor", &SKTGraphic::carouselArrowColor},
        {"carouselIndicatorColor", &SKTGraphic::carouselIndicatorColor},
    };
    for (const auto &colour : colours) {
        // "CLEAR0" is not a hex number but has to pass unchanged. The second text starts like a
        // colour and must be refused as a whole, not shortened to "000". Both inputs are set, so
        // they can be dereferenced below.
        for (const auto &[value, expected] : {std::pair{text("CLEAR0"), text("CLEAR0")},
                                              std::pair{text("000;}body{background:red"), none()}}) {
            // Names both key and value, because the nested loops reach the same check with
            // fourteen combinations.
            SCOPED_TRACE(std::string(colour.key) + " " + value->toStdString());
            const QVariantMap element{{QStringLiteral("className"), QStringLiteral("SKTText")},
                                      {QStringLiteral("bounds"), QStringLiteral("{{10, 10}, {200, 40}}")},
                                      {QString::fromLatin1(colour.key), *value}};
            auto graphics = SKTGraphic::graphicsWithPropertiesPasted({element});
            ASSERT_EQ(graphics.size(), 1u);
            // The brackets around the member access are needed, since a call binds more tightly
            // than the ->* operator.
            EXPECT_EQ((graphics.front().get()->*colour.kept)(), expected);
        }
    }
}

} // namespace
