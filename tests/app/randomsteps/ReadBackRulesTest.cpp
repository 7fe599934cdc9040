/*
 * Checks that two saves of a form page compare alike once the declarations given by rule are
 * stripped. Each table row names an input type and two rule bodies; formPage wraps both,
 * withoutUnread strips them, and the results are compared. The second test looks at the stripped
 * text itself.
 */
#include "ReadBackRules.h"

#include <gtest/gtest.h>

namespace {

// A form page with one input of the kind, whose rule is given, beside the
// rule of a text whose name begins alike.
QString formPage(const char *kind, const char *rule)
{
    // The two-argument arg fills both places in one pass, so percent signs inside the given rule
    // are not taken for place markers.
    return QStringLiteral(".Page_text5{font-size:1px;%1}\n.Page_text50{padding-top:3%;line-height:1.250000; "
                          "!important;}\n<input class=Page_text5 type=\"%2\" value=\"One\" name=form1>\n")
        .arg(QLatin1String(rule), QLatin1String(kind));
}

struct ReadingCase {
    const char *what;
    const char *kind;
    const char *written;
    const char *read;
    // The false rows guard against stripping too much: a colour, a size in pixels or a text
    // field's box must still tell the pages apart.
    bool alike;
};

const ReadingCase kReadings[] = {
    {"a radio button's box and line height", "radio",
     "text-indent:0px;;line-height:1.250000; !important;padding-top:0%;padding-bottom:0%;padding-left:0%;"
     "padding-right:0%;margin-top:0%;margin-bottom:0%;margin-left:0%;margin-right:0%;width:100%;",
     "text-indent:0px;;padding-top:0px;padding-bottom:0px;padding-left:0px;padding-right:0px;margin-top:0px;"
     "margin-bottom:0px;margin-left:0px;margin-right:0px;",
     true},
    {"a checkbox's border width", "checkbox", "border-style:solid;border-width:4px;border-color:#4f4c4c;",
     "border-style:solid;border-width:1px;border-color:#4f4c4c;", true},
    {"a checkbox's border colour", "checkbox", "border-width:4px;border-color:#4f4c4c;",
     "border-width:1px;border-color:#000000;", false},
    {"a radio button's size", "radio", "width:40px;height:40px;max-width:100%;", "width:15px;height:15px;max-width:100%;",
     false},
    {"a text field's box", "text", "padding-top:5%;line-height:1.250000; !important;", "padding-top:0px;", false},
};

TEST(ReadBackRulesTest, TakesOutOfOptionButtonRulesOnlyWhatReadingGivesByRule)
{
    for (const ReadingCase &reading : kReadings) {
        const QString written = ReadBackRules::withoutUnread(formPage(reading.kind, reading.written));
        const QString read = ReadBackRules::withoutUnread(formPage(reading.kind, reading.read));
        EXPECT_EQ(written == read, reading.alike) << reading.what << "\n" << written.toStdString() << "\n"
                                                   << read.toStdString();
    }
}

TEST(ReadBackRulesTest, LeavesTheRuleOfAnotherElementWhoseNameBeginsAlike)
{
    const QString kept =
        ReadBackRules::withoutUnread(formPage("radio", "padding-top:3%;line-height:1.250000; !important;"));
    // The font size stays because it is not among the stripped declarations; the padding and the
    // whole line height, its !important included, are gone.
    EXPECT_TRUE(kept.contains(QLatin1String(".Page_text5{font-size:1px;}")));
    // The rule pattern wants the brace right after the name, so Page_text5 does not match this
    // rule.
    EXPECT_TRUE(kept.contains(QLatin1String(".Page_text50{padding-top:3%;line-height:1.250000; !important;}")));
}

} // namespace
