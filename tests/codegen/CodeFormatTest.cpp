#include "codegen/core/CodeFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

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
        previousC_ = std::setlocale(LC_ALL, nullptr);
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
    const std::optional<QString> unset;
    const std::optional<QString> empty = QString();
    const float opacity = 0.3f;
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

// Whole reals take a shorter way than the others; both must write what the
// plain conversion writes, at six decimals and at two.
TEST_F(CommaDecimalLocale, WritesWholeRealsAsTheConversionDoes)
{
    std::mt19937_64 random(56);
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 100.0, 1e15 - 1, -(1e15 - 1), 1e15, 1e16, 0.5, -0.5,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, double(random() % 18));
        const double whole = std::trunc(double(random() % 2000001) - 1000000.0) * magnitude / 1e6;
        values.push_back(std::trunc(whole));
        values.push_back(whole + double(random() % 1000) / 1000.0);
        values.push_back(double(float(whole)));
    }
    for (const double value : values) {
        for (const int decimals : {6, 2}) {
            char digits[400];
            const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
            const QString expected = QString::fromLatin1(digits, end - digits);
            EXPECT_EQ(CodeFormat::format(decimals == 6 ? u"%f" : u"%0.2f", {value}), expected) << expected.toStdString();
        }
    }
}

} // namespace
