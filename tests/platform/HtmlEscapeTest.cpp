#include "platform/HtmlEscape.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The page pass as a writer makes it while it assembles a page: plain runs
// copied, each replaced character written as its replacement.
QString passedAsCopied(QStringView text)
{
    constexpr qsizetype longestReplacement = 8;
    QString out(text.size() * longestReplacement, u'\0');
    QChar *cursor = out.data();
    while (!text.isEmpty()) {
        const qsizetype plain = HtmlEscape::unreplacedLength(text);
        cursor = std::copy(text.begin(), text.begin() + plain, cursor);
        if (plain == text.size())
            break;
        const QStringView replacement = HtmlEscape::replacementOf(text[plain]);
        cursor = std::copy(replacement.begin(), replacement.end(), cursor);
        text = text.sliced(plain + 1);
    }
    out.resize(cursor - out.constData());
    return out;
}

TEST(HtmlEscape, PagePassReplacesItsTwelveCharactersOnly)
{
    const struct {
        const char16_t *text;
        const char16_t *written;
    } cases[] = {
        {u"\u00A9 2024 \u201CAnna\u2019s Shop\u201D", u"&copy; 2024 \"Anna's Shop\""},
        {u"\u00AE\u2018x\u2019\u2014y", u"&reg;'x'-y"},
        {u"\u00A3\u00A2\u00A5\u20AC\u00BF", u"&pound;&cent;&yen;&euro;&iquest;"},
        // Untouched: inverted exclamation mark, "&", "<", accents, en dash.
        {u"\u00A1Ol\u00E9! a & b < c \u2013 d", u"\u00A1Ol\u00E9! a & b < c \u2013 d"},
        {u"", u""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(text), QString::fromUtf16(c.written)) << text.toStdString();
    }
}

TEST(HtmlEscape, PagePassFindsCharactersAnywhereInLongPages)
{
    // Long runs of plain text are passed over in blocks: a character to
    // replace at any place of a block, or in the tail after the last whole
    // block, is still found.
    const QString plain(40, u'a');
    for (qsizetype place = 0; place <= plain.size(); ++place) {
        QString text = plain;
        text.insert(place, u'\u20AC');
        QString written = plain;
        written.insert(place, QStringLiteral("&euro;"));
        EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(text), written) << place;
        EXPECT_EQ(passedAsCopied(text), written) << place;
    }
    EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(plain + u'\u00E9'), plain + u'\u00E9');
    EXPECT_EQ(passedAsCopied(plain + u'\u00E9' + plain), plain + u'\u00E9' + plain);
}

TEST(HtmlEscape, PagePassAnswersAsOneCharacterAtATime)
{
    // Seeded random texts of plain runs, characters to replace and other
    // non-ASCII ones, against the pass over each character alone; the
    // whole-text pass and the pass a writer makes as it copies.
    const QString special =
        QString::fromUtf16(u"\u00A9\u00AE\u2019\u2014\u2018\u201C\u201D\u00A3\u00A2\u00A5\u20AC\u00BF");
    const QString other = QString::fromUtf16(u"\u00E9\u00A1\u2013\u0416\u00A0");
    QRandomGenerator random(56);
    for (int round = 0; round < 300; ++round) {
        QString text;
        QString expected;
        const int pieces = random.bounded(12);
        for (int p = 0; p < pieces; ++p) {
            switch (random.bounded(3)) {
            case 0: {
                const QString plain(random.bounded(40), QChar(u'a' + random.bounded(26)));
                text += plain;
                expected += plain;
                break;
            }
            case 1: {
                const QChar c = special.at(random.bounded(int(special.size())));
                text += c;
                expected += HtmlEscape::replaceSpecialCharacters(QString(c));
                break;
            }
            default: {
                const QChar c = other.at(random.bounded(int(other.size())));
                text += c;
                expected += c;
                break;
            }
            }
        }
        const QString kept = text;
        EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(text), expected) << round;
        EXPECT_EQ(passedAsCopied(text), expected) << round;
        EXPECT_EQ(text, kept) << round;
        // A page handed over is rewritten where it lies, with or without
        // room to grow.
        QString handed = text;
        handed.reserve(random.bounded(2) ? text.size() + 200 : 0);
        EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(std::move(handed)), expected) << round;
    }
}

TEST(HtmlEscape, ReaderDecodesThePagePassEntitiesAndNothingElse)
{
    const QString signs = QString::fromUtf16(u"\u00A9\u00AE\u00A3\u00A2\u00A5\u20AC\u00BF");
    EXPECT_EQ(HtmlEscape::decodeSpecialCharacters(HtmlEscape::replaceSpecialCharacters(signs)), signs);
    EXPECT_EQ(HtmlEscape::decodeSpecialCharacters("Price: 5&euro; &amp; &lt;b&gt; &euro &EURO;"),
              QString::fromUtf16(u"Price: 5\u20AC &amp; &lt;b&gt; &euro &EURO;"));
}

TEST(HtmlEscape, AttributeValuesSurviveThePagePassAndReadBack)
{
    const struct {
        const char16_t *value;
        const char16_t *written;
        const char16_t *readBack;
    } cases[] = {
        {u"Sunset over the bay", u"Sunset over the bay", u"Sunset over the bay"},
        {u"say \"hi\" & <wave>", u"say &quot;hi&quot; &amp; &lt;wave&gt;", u"say \"hi\" & <wave>"},
        // Curly double quotes become straight ones, but never end the value.
        {u"the \u201Cbest\u201D", u"the &quot;best&quot;", u"the \"best\""},
        {u"Anna\u2019s \u00A9", u"Anna's &copy;", u"Anna's \u00A9"},
        {u"&lt; typed", u"&amp;lt; typed", u"&lt; typed"},
    };
    for (const auto &c : cases) {
        const QString value = QString::fromUtf16(c.value);
        const QString written = HtmlEscape::replaceSpecialCharacters(HtmlEscape::escapeAttribute(value));
        EXPECT_EQ(written, QString::fromUtf16(c.written)) << value.toStdString();
        EXPECT_FALSE(written.contains('"')) << value.toStdString();
        EXPECT_EQ(HtmlEscape::decodeAttribute(written), QString::fromUtf16(c.readBack)) << value.toStdString();
    }
}

TEST(HtmlEscape, UnquotedLinksPercentEncodeQuotesAndBrackets)
{
    const struct {
        const char16_t *link;
        const char16_t *written;
        const char16_t *readBack;
    } cases[] = {
        {u"http://example.com/a%20b?x=1&y=2", u"http://example.com/a%20b?x=1&y=2",
         u"http://example.com/a%20b?x=1&y=2"},
        {u"page.html\"><script>", u"page.html%22%3E%3Cscript%3E", u"page.html\"><script>"},
        {u"it's", u"it%27s", u"it's"},
        {u"\u201Cq\u201D\u2018s\u2019", u"%E2%80%9Cq%E2%80%9D%E2%80%98s%E2%80%99", u"\u201Cq\u201D\u2018s\u2019"},
        {u"shop/\u20AC", u"shop/&euro;", u"shop/\u20AC"},
        // Nothing splits the value; a browser reads the encoded link alike.
        {u"a b\tc\rd\ne\ff`g", u"a%20b%09c%0Dd%0Ae%0Cf%60g", u"a%20b%09c%0Dd%0Ae%0Cf%60g"},
        {u"x.html target=_top", u"x.html%20target=_top", u"x.html%20target=_top"},
        {u"a\u0001b\u000Bc\u001Fd\u007Fe\u0085f", u"a%01b%0Bc%1Fd%7Fe%C2%85f", u"a%01b%0Bc%1Fd%7Fe%C2%85f"},
    };
    for (const auto &c : cases) {
        const QString link = QString::fromUtf16(c.link);
        const QString written = HtmlEscape::replaceSpecialCharacters(HtmlEscape::escapeUnquotedHref(link));
        EXPECT_EQ(written, QString::fromUtf16(c.written)) << link.toStdString();
        EXPECT_EQ(HtmlEscape::decodeUnquotedHref(written), QString::fromUtf16(c.readBack)) << link.toStdString();
    }
    EXPECT_EQ(HtmlEscape::decodeUnquotedHref("a%3cb%3Ec"), "a<b>c");
}

// Style values and address parts: ordinary ones pass as they are; any
// character that could end the value, its rule, the style block or an
// attribute is escaped, and nothing the page pass would change is left.
TEST(HtmlEscape, StyleValuesAndAddressPartsCannotEndWhereTheyStand)
{
    const struct {
        const char *value;
        const char *identifier;
        const char *declaration;
        const char *segment;
    } cases[] = {
        {"image3", "image3", "image3", "image3"},
        {"(null)", "(null)", "(null)", "(null)"},
        {"Helvetica Neue", "Helvetica\\000020Neue", "Helvetica Neue", "Helvetica%20Neue"},
        {"</style>", "\\00003c\\00002fstyle\\00003e", "/style", "%3C%2Fstyle%3E"},
        {"a\";}", "a\\000022\\00003b\\00007d", "a", "a%22%3B%7D"},
        {"x' \\", "x\\000027\\000020\\00005c", "x ", "x%27%20%5C"},
        {"\u201Cq\u201D\u00A9", "\\00201cq\\00201d\\0000a9", "q", "%E2%80%9Cq%E2%80%9D%C2%A9"},
        {"\u65E5\U0001F600", "\u65E5\\01f600", "\u65E5\U0001F600", "%E6%97%A5%F0%9F%98%80"},
        {"a\nb", "a\\00000ab", "ab", "a%0Ab"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(HtmlEscape::escapeCssIdentifier(value), QString::fromUtf8(c.identifier));
        EXPECT_EQ(HtmlEscape::declarationValue(value), QString::fromUtf8(c.declaration));
        EXPECT_EQ(HtmlEscape::escapeUrlSegment(value), QString::fromUtf8(c.segment));
        for (const QString &escaped : {HtmlEscape::escapeCssIdentifier(value), HtmlEscape::declarationValue(value)})
            EXPECT_EQ(HtmlEscape::replaceSpecialCharacters(escaped), escaped);
    }
    EXPECT_EQ(HtmlEscape::escapeCssIdentifier(std::optional<QString>()), std::nullopt);
    EXPECT_EQ(HtmlEscape::escapeUrlSegment(std::optional<QString>(QStringLiteral("a b"))), QStringLiteral("a%20b"));
}

// A declaration's value keeps what cannot end it: an ordinary value stands
// as it is; one that would end the declaration or the rule, open a comment
// or leave a bracket open over what follows loses what does.
TEST(HtmlEscape, DeclarationValuesCannotEndTheirDeclarationOrRule)
{
    const struct {
        const char16_t *value;
        const char16_t *written;
    } cases[] = {
        {u"Panel_2.a-b (x) [y] 50% !*/", u"Panel_2.a-b (x) [y] 50% !*/"},
        {u"a;}body{background:url(http://example.invalid/x)}.q{", u"abodybackgroundurl(http//example.invalid/x).q"},
        {u"b;}*{display:none}.q{", u"b*displaynone.q"},
        {u"c=d#e", u"cde"},
        {u"&quot;&semi;", u"quotsemi"},
        {u"n(o", u"no"},
        {u"p)q(", u"pq"},
        {u"[r", u"r"},
        {u"s/*t", u"s/t"},
        {u"u/**/v", u"u//v"},
        {u"w\u2028x\u0001y\tz", u"wxyz"},
        {u"\u00A9\u20AC1", u"1"},
    };
    for (const auto &c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(HtmlEscape::declarationValue(value), QString::fromUtf16(c.written));
        EXPECT_EQ(HtmlEscape::isDeclarationValue(value), value == QString::fromUtf16(c.written));
    }
}

// Every character, wherever it stands in a value (first, after plain
// letters, after a letter beyond ASCII), is kept or dropped by the same
// rule: the characters that end a value, a declaration, a rule or an
// attribute, and a bracket left open or closing nothing.
TEST(HtmlEscape, EveryCharacterIsJudgedAlikeWhereverItStands)
{
    const QString ending = QString::fromUtf16(u";{}:=\"#<>\\'&\u2018\u2019\u201C\u201D\u00A9\u00AE\u00A3\u00A2\u00A5\u20AC\u00BF()[]");
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const QChar c{char16_t(code)};
        const QChar::Category category = c.category();
        const bool ends = ending.contains(c) || category == QChar::Other_Control || category == QChar::Separator_Line
                          || category == QChar::Separator_Paragraph;
        const QString alone(c);
        for (const QString &value : {alone + u'z', QStringLiteral("Helvetica") + alone + QStringLiteral("Neue"),
                                     QStringLiteral("\u00E9t") + alone}) {
            ASSERT_EQ(HtmlEscape::isDeclarationValue(value), !ends) << "U+" << QString::number(code, 16).toStdString();
            if (ends)
                ASSERT_EQ(HtmlEscape::declarationValue(value), QString(value).remove(c));
        }
    }
}

} // namespace
