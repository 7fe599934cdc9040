/*
 * Checks the text forms of rectangles, points, sizes and numbers, and the reading of such texts
 * back into values. Tables of fixed cases pin the accepted syntax, and seeded random values
 * compare the results with strtod and Qt's \"%f\". The later tests share one set of reals and
 * check two shortcuts, realFormValue() and rectFormIsExact(), against an actual trip through the
 * text.
 */
#include "platform/TextForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(TextForms, WritesRectsInShortestForm)
{
    EXPECT_EQ(TextForms::stringFromRect({10, 20, 100, 50.5}), "{{10, 20}, {100, 50.5}}");
    // Negative zero loses its sign here, a small number takes a two-digit exponent, and
    // 123456789.25 keeps all its digits.
    EXPECT_EQ(TextForms::stringFromRect({-0.0, 0.1, 1e-7, 123456789.25}), "{{0, 0.1}, {1e-07, 123456789.25}}");
    EXPECT_EQ(TextForms::stringFromPoint({3, -4.75}), "{3, -4.75}");
    EXPECT_EQ(TextForms::stringFromSize({640, 480}), "{640, 480}");
}

TEST(TextForms, ReadsRectsBackAndMissingNumbersAsZero)
{
    // Numbers fill x, y, width and height in the order they appear, so \"{{7}}\" sets x to 7 and
    // leaves the other three at zero.
    const struct {
        const char *text;
        QRectF rect;
    } cases[] = {
        {"{{10, 20}, {100, 50.5}}", {10, 20, 100, 50.5}},
        {"{{-1.5, 2e2}, {3, 4}}", {-1.5, 200, 3, 4}},
        {"{{10, 20}, {100}}", {10, 20, 100, 0}},
        {"{{7}}", {7, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"garbage", {0, 0, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextForms::rectFromString(QString::fromLatin1(c.text)), c.rect) << c.text;

    const QRectF odd(0.1, 1.0 / 3, 1e300, -2.5);
    // QRectF compares approximately with ==, so this alone does not prove equal bits; the test of
    // exact rect forms below does that.
    EXPECT_EQ(TextForms::rectFromString(TextForms::stringFromRect(odd)), odd);
    EXPECT_EQ(TextForms::pointFromString("{1, 2}"), QPointF(1, 2));
    EXPECT_EQ(TextForms::sizeFromString("{5}"), QSizeF(5, 0));
}

TEST(TextForms, ReadsLeadingIntegersAndDecimals)
{
    // Reading skips leading spaces and stops at the first character that does not continue the
    // number. An exponent counts only with digits after it, and only for the double: \"2e3\" is 2
    // as an int and 2000 as a double, while \"2e\" is 2 for both. Integers out of range stop at
    // the int limits. \"nan\" and \"0x1F\" give 0, where strtod would accept both.
    const struct {
        const char *text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"42", 42, 42},
        {"  -17abc", -17, -17},
        {"+8", 8, 8},
        {"3.9", 3, 3.9},
        {"1.250000", 1, 1.25},
        {"-.5", 0, -0.5},
        {"2e3", 2, 2000},
        {"2e", 2, 2},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"99999999999", std::numeric_limits<int>::max(), 99999999999.0},
        {"-99999999999", std::numeric_limits<int>::min(), -99999999999.0},
        {"nan", 0, 0},
        {"0x1F", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextForms::intValue(QString::fromLatin1(c.text)), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(TextForms::doubleValue(QString::fromLatin1(c.text)), c.asDouble) << c.text;
    }
}

// Seeded random decimal texts, short and longer than any small buffer, read
// exactly as strtod reads the whole text.
TEST(TextForms, ReadsDecimalTextsAsStrtodDoes)
{
    std::mt19937 random(29);
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + int(random() % 10));
        return text;
    };
    // Odd rounds have up to 120 digits before the point and even ones up to 12. Where an exponent
    // is added, every fifth round draws it from -400 to 399 and the others from -20 to 19, so
    // ordinary sizes and both ends of the range are met.
    for (int round = 0; round < 5000; ++round) {
        const char *signs[] = {"", "-", "+"};
        QString text = QLatin1String(signs[random() % 3]);
        text += digits(1 + int(random() % (round % 2 ? 120 : 12)));
        // The count may be 0, which leaves a bare point at the end of the digits, a form strtod
        // accepts too.
        if (random() % 2)
            text += u'.' + digits(int(random() % 80));
        // Exponents beyond a double's range overflow, or underflow to
        // subnormals and zero.
        if (random() % 3 == 0)
            text += QStringLiteral("e%1").arg(round % 5 ? int(random() % 40) - 20 : int(random() % 800) - 400);
        // strtod takes its decimal point from the C locale, so the expected value holds where that
        // is a full stop.
        const double expected = std::strtod(text.toLatin1().constData(), nullptr);
        EXPECT_EQ(TextForms::doubleValue(text), expected) << text.toStdString();
    }
}

TEST(TextForms, NumericValueOfAnyStoredValue)
{
    // Fractions are cut towards zero, so -12.7 gives -12 and not -13. NaN, an invalid variant and
    // a list give 0, and 1e12 stops at the largest int.
    EXPECT_EQ(TextForms::intValue(QVariant(QStringLiteral("12.7"))), 12);
    EXPECT_EQ(TextForms::intValue(QVariant(12.7)), 12);
    EXPECT_EQ(TextForms::intValue(QVariant(-12.7)), -12);
    EXPECT_EQ(TextForms::intValue(QVariant(true)), 1);
    EXPECT_EQ(TextForms::intValue(QVariant(std::numeric_limits<double>::quiet_NaN())), 0);
    EXPECT_EQ(TextForms::intValue(QVariant(1e12)), std::numeric_limits<int>::max());
    EXPECT_EQ(TextForms::intValue(QVariant()), 0);
    EXPECT_EQ(TextForms::intValue(QVariant(QVariantList{1})), 0);
    EXPECT_DOUBLE_EQ(TextForms::doubleValue(QVariant(QStringLiteral(" 0.25 "))), 0.25);
    EXPECT_DOUBLE_EQ(TextForms::doubleValue(QVariant(qint64(7))), 7);
}

TEST(TextForms, WritesSixDecimalsAndPlainIntegers)
{
    EXPECT_EQ(TextForms::formatReal(1.25), "1.250000");
    // The sign stays even when every written decimal is zero.
    EXPECT_EQ(TextForms::formatReal(-0.0000004), "-0.000000");
    EXPECT_EQ(TextForms::formatReal(100), "100.000000");
    EXPECT_EQ(TextForms::formatInt(-99), "-99");
}

// Reals of every form: exact halves of the last decimal (odd 128ths), signs
// of zero, sizes past the short form, and seeded random values.
std::vector<double> realsOfEveryForm()
{
    std::mt19937_64 random(56);
    // 0.0078125 is 1/128, exactly representable and exactly halfway between 0.007812 and 0.007813,
    // so it shows how ties are rounded.
    std::vector<double> values{0.0, -0.0, 0.0000005, -0.0000005, 0.0000015, 2.5e-7, 0.0078125, -1.0078125,
                               62554977917692.8203125, 1e15, -1e15, 999999999999999.9,
                               1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min()};
    std::uniform_real_distribution<double> fraction(-1, 1);
    std::uniform_int_distribution<int> exponent(-9, 17);
    for (int i = 0; i < 20000; ++i) {
        // Spreads the sizes from below the sixth decimal up to about 1e17; a plain uniform range
        // would yield almost no small values.
        const double value = fraction(random) * std::pow(10.0, exponent(random));
        values.push_back(value);
        values.push_back(std::round(value));
        values.push_back(std::round(value * 2) / 2);
        // Lands next to the halfway point between two six-decimal values, where a slightly wrong
        // product would round the other way.
        values.push_back(std::round(value * 1e6) / 1e6 + 5e-7);
        // Gives multiples of 1/128; the odd ones are exact ties, such as 3/128 = 0.0234375.
        values.push_back(std::round(value * 128) / 128);
    }
    return values;
}

// Reals are written as Qt's "%f" writes them.
TEST(TextForms, WritesRealsAsPrintfDoes)
{
    for (const double value : realsOfEveryForm())
        ASSERT_EQ(TextForms::formatReal(value), QString::asprintf("%f", value)) << value;
}

// What a real's text reads back as is found without the text, bit for bit.
TEST(TextForms, TheRealFormValueIsWhatItsTextReadsBackAs)
{
    for (const double value : realsOfEveryForm()) {
        const double expected = TextForms::doubleValue(TextForms::formatReal(value));
        const double found = TextForms::realFormValue(value);
        // Comparing bytes tells 0.0 from -0.0, which == would not. For NaN the text reads back as
        // zero, so the value found must be zero too.
        ASSERT_EQ(std::memcmp(&found, &expected, sizeof found), 0) << value << ' ' << found << ' ' << expected;
    }
}

// A rectangle said to be exact reads back from its text as the same bits;
// the others do not.
TEST(TextForms, ExactRectFormsReadBackAsTheSameRectangle)
{
    // Compares the bits of the four numbers, since QRectF's own == allows small differences.
    const auto sameBits = [](const QRectF &a, const QRectF &b) {
        const double as[] = {a.x(), a.y(), a.width(), a.height()};
        const double bs[] = {b.x(), b.y(), b.width(), b.height()};
        return std::memcmp(as, bs, sizeof as) == 0;
    };
    const std::vector<double> reals = realsOfEveryForm();
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i) {
        // The draw includes infinities, NaN and negative zero. A rectangle holding -0.0 is not
        // exact, because its text says 0.
        const auto pick = [&] { return reals[random() % reals.size()]; };
        const QRectF rect(pick(), pick(), pick(), pick());
        const bool readsBack = sameBits(TextForms::rectFromString(TextForms::stringFromRect(rect)), rect);
        // Checks both directions: claiming exactness wrongly fails, and so does denying it where
        // the text would have served.
        ASSERT_EQ(TextForms::rectFormIsExact(rect), readsBack) << TextForms::stringFromRect(rect).toStdString();
    }
}

} // namespace
