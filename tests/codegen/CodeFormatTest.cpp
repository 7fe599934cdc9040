/*
 * Checks CodeFormat by comparing what it writes with three kinds of expected text: a fixed table
 * of templates, the same page formatted first and passed through HtmlEscape afterwards, and
 * numbers converted by std::to_chars. The tests on the fixture run with both the C and the Qt
 * default locale set to German, so a conversion that followed either would show decimal commas.
 * The random tests seed their generators with constants, so a failing round comes back on the next
 * run.
 */
#include "codegen/core/CodeFormat.h"
#include "platform/HtmlEscape.h"

#include <QLocale>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// Numbers in generated code never follow the user's locale: the table runs
// in one that writes decimal commas and groups thousands.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With a null locale, setlocale only reports the current one. The text it points to may be
        // overwritten by the next call, so it is copied into a string here.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        // Both old locales are saved before the assertion below can end SetUp early, because
        // googletest still runs TearDown then and restores from these fields.
        previousQt_ = QLocale();
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/setup generates this locale";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, previousC_.c_str());
        QLocale::setDefault(previousQt_);
    }

private:
    std::string previousC_;
    QLocale previousQt_;
};

TEST_F(CommaDecimalLocale, FillsTemplatesAsThePageFormatWrites)
{
    // An optional without a value is written as "(null)", while one that holds a null QString
    // writes nothing; the first two rows keep the two apart.
    const std::optional<QString> unset;
    const std::optional<QString> empty = QString();
    // The product stays a float: 0.3f * 100 rounds to about 30.0000019 and prints as 30.000002,
    // whereas the double 0.3 * 100 in the next row prints as 30.000000.
    const float opacity = 0.3f;
    // Integers are cut towards zero without a stray sign (-0.5 gives 0, -12.9 gives -12), clamped
    // to int (1e12 gives 2147483647), and NaN gives 0. A percent sign that begins no known
    // directive stays as it is. An initializer_list only points at its arguments; their arrays
    // live as long as this braced table, so a row must not be copied out of it.
    const struct {
        const char16_t *codeTemplate;
        std::initializer_list<CodeArg> args;
        const char16_t *expected;
    } cases[] = {
        {u"<title>%@</title>", {unset}, u"<title>(null)</title>"},
        {u"[%@]", {empty}, u"[]"},
        {u"alt=\"%@\"", {u"Sea"}, u"alt=\"Sea\""},
        {u"left:%dpx;top:%dpx;", {-0.5, 12.9}, u"left:0px;top:12px;"},
        {u"%d %d", {-12.9, 1e12}, u"-12 2147483647"},
        {u"%d", {std::numeric_limits<double>::quiet_NaN()}, u"0"},
        {u"opacity:%f;", {opacity * 100}, u"opacity:30.000002;"},
        {u"opacity:%f;", {0.3 * 100}, u"opacity:30.000000;"},
        {u"lineAlpha:%f;", {1234567.5f}, u"lineAlpha:1234567.500000;"},
        {u"%0.2f|%.02f", {1.005, 2.0}, u"1.00|2.00"},
        {u"filter:alpha(opacity=%0.2f)", {100 * 0.55f}, u"filter:alpha(opacity=55.00)"},
        {u"width:100%%;", {}, u"width:100%;"},
        {u"width:100%;", {}, u"width:100%;"},
        {u"50% off, %d% more %", {7}, u"50% off, 7% more %"},
        {u"%@%@|", {u"Lato:300", u""}, u"Lato:300|"},
    };
    for (const auto &c : cases) {
        const QString codeTemplate = QString::fromUtf16(c.codeTemplate);
        EXPECT_EQ(CodeFormat::format(codeTemplate, c.args), QString::fromUtf16(c.expected))
            << codeTemplate.toStdString();
    }
}

TEST_F(CommaDecimalLocale, AppendsToWhatIsThere)
{
    QString out = QStringLiteral("a");
    CodeFormat::appendFormat(out, u"%d-%@", {3, u"b"});
    CodeFormat::appendFormat(out, u"%f", {2.5});
    EXPECT_EQ(out, "a3-b2.500000");
}

// A page passed as it is assembled equals the page assembled, then passed:
// seeded templates and texts of plain runs, characters the pass replaces
// (some at the edges of the pieces it scans) and other non-ASCII ones,
// appended to texts with and without room.
TEST(CodeFormat, PassedPagesAnswerAsPagesPassedAfterwards)
{
    const QString special =
        QString::fromUtf16(u"\u00A9\u00AE\u2019\u2014\u2018\u201C\u201D\u00A3\u00A2\u00A5\u20AC\u00BF");
    const QString other = QString::fromUtf16(u"\u00E9\u2013\u0416\u00A0");
    QRandomGenerator random(5656);
    // Gives a run of one repeated letter, 0 to longest characters long, with up to five of them
    // overwritten; two out of three replacements come from the special set.
    const auto randomText = [&](int longest) {
        QString text(random.bounded(longest + 1), QChar(u'a' + random.bounded(26)));
        for (int k = random.bounded(6); k > 0 && !text.isEmpty(); --k) {
            const QString &from = random.bounded(3) ? special : other;
            text[random.bounded(int(text.size()))] = from.at(random.bounded(int(from.size())));
        }
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        const QString codeTemplate = randomText(30) + QStringLiteral("%@") + randomText(10) + QStringLiteral("%d%@%f")
                                     + randomText(30);
        // Three rounds out of four allow a text of up to 10000 characters, enough to reach the
        // edges below; the fourth keeps it to 100 or fewer.
        QString large = randomText(round % 4 ? 10000 : 100);
        // The indexes lie on both sides of multiples of 4096, so a special character may be the
        // last of one piece or the first of the next. An edge is skipped unless it lies inside the
        // text.
        for (const qsizetype edge : {4095, 4096, 8191, 8192})
            if (large.size() > edge && random.bounded(2))
                large[edge] = special.at(random.bounded(int(special.size())));
        const QString small = randomText(50);
        const double real = random.bounded(100000) / 7.0;

        QString out = randomText(20);
        // About half of the rounds reserve the room beforehand. The 500 extra characters exceed
        // the template's literal text, the short text and the two numbers together, which come to
        // fewer than 150.
        if (random.bounded(2))
            out.reserve(out.size() + large.size() + 500);
        // The text already there may hold special characters too. It is expected back unchanged,
        // as only the appended part goes through the replacement.
        const QString before = out;
        CodeFormat::appendPassedFormat(out, codeTemplate, {large, round, small, real});
        EXPECT_EQ(out, before + HtmlEscape::replaceSpecialCharacters(
                                    CodeFormat::format(codeTemplate, {large, round, small, real})))
            << round;
    }
}

// Whole reals take a shorter way than the others; both must write what the
// plain conversion writes, at six decimals and at two.
TEST_F(CommaDecimalLocale, WritesWholeRealsAsTheConversionDoes)
{
    std::mt19937_64 random(56);
    // The values around 1e15 test both sides of a large power of ten. Negative zero must keep its
    // sign, and infinity and NaN must read as to_chars spells them, unlike under %d, where NaN
    // gives 0.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 100.0, 1e15 - 1, -(1e15 - 1), 1e15, 1e16, 0.5, -0.5,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, double(random() % 18));
        // Scales an integer of up to a million either way to sizes up to 1e17. Small magnitudes
        // leave a fraction, for example 123456 * 1e3 / 1e6 = 123.456, which is why the next line
        // truncates again.
        const double whole = std::trunc(double(random() % 2000001) - 1000000.0) * magnitude / 1e6;
        values.push_back(std::trunc(whole));
        values.push_back(whole + double(random() % 1000) / 1000.0);
        values.push_back(double(float(whole)));
    }
    for (const double value : values) {
        for (const int decimals : {6, 2}) {
            // The longest finite double has 309 digits before the point, so with sign, point and
            // six decimals it fits, and the error code of to_chars need not be looked at.
            char digits[400];
            const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
            const QString expected = QString::fromLatin1(digits, end - digits);
            EXPECT_EQ(CodeFormat::format(decimals == 6 ? u"%f" : u"%0.2f", {value}), expected) << expected.toStdString();
        }
    }
}

// Integers and the commonest reals (short binary fractions, floats, values
// near halfway between two written ones) are written without the general
// conversion; each must read as the conversion writes it.
TEST_F(CommaDecimalLocale, WritesNumbersAsTheConversionDoes)
{
    std::mt19937_64 random(5656);
    std::vector<qint64> integers = {0,  1,  -1, 9, 10, -10, 99, 100, std::numeric_limits<int>::max(),
                                    std::numeric_limits<int>::min(), qint64(std::numeric_limits<int>::max()) + 1,
                                    std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    // The random shift of 0 to 63 bits spreads the values from a few digits to the full width and
    // keeps their sign.
    for (int i = 0; i < 20000; ++i)
        integers.push_back(qint64(random()) >> (random() % 64));
    for (const qint64 value : integers) {
        // %d holds an int, so a wider value is expected at the nearest limit: 2147483648 reads as
        // 2147483647.
        const int saturated =
            int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, saturated).ptr;
        EXPECT_EQ(CodeFormat::format(u"%d", {value}), QString::fromLatin1(digits, end - digits)) << value;
    }

    // Some of these are exact ties: 0.0078125 lies halfway between two numbers of six decimals,
    // 0.125 between two of two. Others only look like ties, such as 1.005, whose double is
    // slightly smaller and so gives 1.00.
    std::vector<double> reals = {-0.0, 0.0078125, -0.0078125, 0.125, 0.005, 1.005, 2.675, -1e-9, 1e-7, 0.0000005,
                                 1099511.5, 1099511.627776, 1e12 + 0.5, 0.1f, 1.2f, 0.3f * 100};
    for (int i = 0; i < 40000; ++i) {
        const double whole = double(qint64(random() % 2000001) - 1000000);
        const double binaryFraction = std::ldexp(double(random() % 4096), -int(random() % 13));
        reals.push_back(whole / 64 + binaryFraction);
        reals.push_back(double(float(whole / 1000 + double(random() % 1000) / 997)));
        // Near halfway at six and at two decimals.
        reals.push_back((whole + 0.5) / 1e6 + double(qint64(random() % 21) - 10) * 1e-17);
        // For example, whole = 100 gives 1.005, moved by at most 1e-12 to either side, so rounding
        // has to notice very small differences.
        reals.push_back((whole + 0.5) / 100 + double(qint64(random() % 21) - 10) * 1e-13);
        // Divides a random 64-bit number by a power of two up to 2^119, from values near 1.8e19
        // down to ones that round to zero.
        reals.push_back(std::ldexp(double(random()), -int(random() % 120)) * (random() % 2 ? 1 : -1));
    }
    for (const double value : reals) {
        for (const int decimals : {6, 2, 0}) {
            char digits[400];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
            const QString expected = QString::fromLatin1(digits, end - digits);
            const char16_t *codeTemplate = decimals == 6 ? u"%f" : decimals == 2 ? u"%0.2f" : u"%.0f";
            EXPECT_EQ(CodeFormat::format(codeTemplate, {value}), expected) << expected.toStdString();
        }
    }
}

} // namespace
