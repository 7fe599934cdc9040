/*
 * Tests how the texts of a written page are read back: a style rule line is flattened into
 * components, a text record is built from them, and the body lines then fill in its text and
 * links. Ordinary texts go through generateATextView and readTextBodies, snippets through
 * generateASnippetView and grabTextContent. The records are shared pointers, so the body readers
 * fill the same objects the tests look at. FlattenedRule, SharedTexts and BodyLineIndex are also
 * compared with a plain reading of random input; the seeds are fixed, so a failure repeats on the
 * next run.
 */
#include "document/BodyLineIndex.h"
#include "document/FlattenedRule.h"
#include "document/SharedTexts.h"
#include "document/TextRules.h"
#include "model/core/SKTGraphic.h"
#include "support/QtPrinters.h"

#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace {

// Flattening turns separators into colons and drops px, #, quotes and closing braces, wherever
// they stand. It is not limited to units and colours: the family Spx Mono comes out as S Mono.
TEST(FlattenedRule, DeclarationsAreLookedUpAmongTheFlattenedComponents)
{
    const FlattenedRule rule(QStringLiteral(".text3{position:absolute;left:10px;top:20px;border-width:2px;"
                                            "color:#FF0000;font-family:\"Spx Mono\";}.text3 a:visited {color: #00FF00;"
                                            "formType:text}"));
    EXPECT_EQ(rule.text(), QStringLiteral(".text3:position:absolute:left:10:top:20:border-width:2:color:FF0000:"
                                          "font-family:S Mono:.text3 a:visited :color: 00FF00:formType:text"));
    // Being present is a looser test than having a value. width is present because border-width
    // contains it, but no component is exactly width, so it has no value. text is a component, but
    // the last one, so nothing follows that could be its value.
    const struct {
        const char *name;
        bool present;
        std::optional<QString> value;
    } cases[] = {
        {"left", true, QStringLiteral("10")},
        {"color", true, QStringLiteral("FF0000")},
        {"font-family", true, QStringLiteral("S Mono")},
        {"width", true, std::nullopt},
        {"text", true, std::nullopt},
        {"height", false, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        EXPECT_EQ(rule.isPresent(name), c.present);
        const std::optional<QStringView> value = rule.value(name);
        EXPECT_EQ(value ? std::optional<QString>(value->toString()) : std::nullopt, c.value);
    }
    EXPECT_FALSE(rule.hasComponent(u"width"));
    EXPECT_TRUE(rule.hasComponent(u"border-width"));
}

// Seeded random lines of the characters that matter: the rule answers as
// the plain reading of its description does (replace, split, first match).
TEST(FlattenedRule, AnswersAsThePlainReadingOfItsDescription)
{
    // The alphabet is dense in separators, dropped characters and the letters p and x, so that px
    // pairs and empty components turn up often.
    const QString alphabet = QStringLiteral("pxp#\";:={}ab-position:fixed");
    // These names are both mixed into the lines, about one pick in five, and asked for afterwards.
    // The empty name is a special case: any text contains it, so it is always present, but it is a
    // component only where a component is empty.
    const QStringList names{"p", "x", "a", "b", "ab", "position", "fixed", "", "pa", "b-a", "fixedfixed", "ba"};
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QString line;
        const int length = int(random() % 80);
        for (int i = 0; i < length; ++i)
            line += random() % 5 == 0 ? names.at(int(random() % names.size())) : QString(alphabet.at(int(random() % alphabet.size())));
        SCOPED_TRACE(line.toStdString());

        QString flat = line;
        // px must go before the other characters are dropped. In p#x the two letters meet only
        // once # is gone, so px stays in the result; the opposite order would remove it. The
        // removal is a single pass, so ppxx leaves px as well.
        flat.replace(QStringLiteral("px"), QString());
        for (const QChar separator : {u';', u'=', u'{'})
            flat.replace(separator, u':');
        for (const QChar dropped : {u'#', u'"', u'}'})
            flat.remove(dropped);
        const QStringList components = flat.split(u':');
        const qsizetype position = components.indexOf(QStringLiteral("position"));
        // The component right after the first position is its value and is not taken for a name.
        // In position:fixed:left:10 the word fixed is passed over; otherwise its value would be
        // read as left. A later fixed:1 is still found.
        const auto firstIndex = [&](const QString &name) -> qsizetype {
            for (qsizetype i = 0; i < components.size(); ++i)
                if (components.at(i) == name && !(position >= 0 && i == position + 1))
                    return i;
            return -1;
        };

        const FlattenedRule rule(line);
        ASSERT_EQ(rule.text(), flat);
        // Asking for the line's own components as well makes sure that names which do occur are
        // tried, however few of the fixed ones the line holds.
        for (const QString &name : names + components) {
            const qsizetype index = firstIndex(name);
            EXPECT_EQ(rule.isPresent(name), flat.contains(name)) << name.toStdString();
            EXPECT_EQ(rule.hasComponent(name), index >= 0) << name.toStdString();
            const std::optional<QStringView> value = rule.value(name);
            // A name that is the last component is found but has no value.
            const bool hasValue = index >= 0 && index + 1 < components.size();
            ASSERT_EQ(value.has_value(), hasValue) << name.toStdString();
            if (hasValue) {
                EXPECT_EQ(value->toString(), components.at(index + 1)) << name.toStdString();
            }
        }
    }
}

// Seeded random texts, short and long, many repeated and many sharing a
// slot: each answer is the text's own copy, null or empty as the text is,
// and stays so whatever its holder or the next texts do.
TEST(SharedTexts, AnswersAsACopyOfTheText)
{
    // Seven characters and lengths of mostly 0 to 4 make repeated texts common. One round in ten
    // goes up to 49 characters, to cover long texts too.
    const QString alphabet = QStringLiteral("ab%0-\u00e9\u4e2d");
    std::mt19937 random(29);
    std::vector<std::pair<QString, QString>> answers; // wanted, answered
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(random() % (round % 10 == 0 ? 50 : 5));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random() % alphabet.size()));
        // A null view is put in now and then, because the answer must keep null and empty apart,
        // which a plain comparison of QStrings does not notice.
        const QStringView view = round % 97 == 0 ? QStringView() : QStringView(text);
        QString answer = SharedTexts::text(view);
        ASSERT_EQ(answer, view.toString());
        ASSERT_EQ(answer.isNull(), view.toString().isNull()) << round;
        // Writing to a QString detaches it from whoever shares its data, so the z must not show up
        // when the same text is asked for in a later round. Unchanged answers are kept beside a
        // separate copy of the wanted text.
        if (round % 7 == 0 && !answer.isEmpty())
            answer[0] = u'z'; // the holder's change is its own
        else
            answers.emplace_back(view.toString(), answer);
    }
    // A second look once all rounds are over: later texts that took the same slot must not have
    // altered an answer handed out before.
    for (const auto &[wanted, answered] : answers)
        ASSERT_EQ(answered, wanted);
    // A text asked for again is the same block, not a copy.
    EXPECT_EQ(SharedTexts::text(u"solid").constData(), SharedTexts::text(u"solid").constData());
}

// A text rule of the generator's form, with some declarations replaced or
// added after it.
QString textRule(const QString &declarations)
{
    // The cases count on these values: z-index 4 becomes the tag, and the frame starts at 10, 20
    // with a size of 200 by 50. The added declarations come last and the first match wins, so
    // repeating a name given here would have no effect. Cases that need another width, colour or
    // position therefore replace the text in the finished line.
    return QStringLiteral(".text0{position:absolute;left:10px;top:20px;z-index:4;font-size:12px;color:#000000;"
                          "width:200px;height:50px;font-family:\"DejaVu Sans\";") +
           declarations + QStringLiteral("}");
}

// GoogleTest makes a new fixture for each test, so fonts starts empty and gathers missing families
// over the calls within one test only.
class TextRulesTest : public ::testing::Test {
protected:
    myTextViewPointer generate(const QString &line, bool bootstrap = false, const QString &pageName = QStringLiteral("index"))
    {
        // The context points at the fixture's set, so the families noted while generating can be
        // read from it afterwards. The page name matters for locking: with fixed:0, a basetemplate
        // text is locked on the page index but free on the page basetemplate.
        const TextRules::Context context{pageName, bootstrap, &fonts};
        return TextRules::generateATextView(FlattenedRule(line), context);
    }
    QSet<QString> fonts;
};

TEST_F(TextRulesTest, TextRuleEdgeCases)
{
    const struct {
        const char *name;
        QString line;
        bool bootstrap;
        QString pageName;
        std::function<void(const myTextView &)> check;
    } cases[] = {
        {"defaults of absent declarations", textRule({}), false, "index",
         [](const myTextView &r) {
             // The tag 4 comes from z-index and the scroll flag 0 from position:absolute. Most of
             // the fields below have no declaration in the rule. The membership numbers then fall
             // back to NoMembership, while the form type, link option and alignment hold no value
             // at all, which is not the same as an empty string.
             EXPECT_EQ(r.tag(), 4);
             EXPECT_EQ(r.scrollFlag(), 0);
             EXPECT_EQ(r.formType(), std::nullopt);
             EXPECT_EQ(r.formTag(), SKTGraphic::NoMembership);
             EXPECT_EQ(r.formOptionTag(), -1);
             EXPECT_EQ(r.tableNumber(), SKTGraphic::NoMembership);
             EXPECT_EQ(r.groupNumber(), SKTGraphic::NoMembership);
             EXPECT_EQ(r.sectionNumber(), SKTGraphic::NoMembership);
             EXPECT_EQ(r.nlines(), SKTGraphic::NoMembership);
             EXPECT_EQ(r.linkOption(), std::nullopt);
             EXPECT_EQ(r.linkType(), QStringLiteral("text"));
             EXPECT_EQ(r.borderStyle(), QStringLiteral("none"));
             EXPECT_EQ(r.borderHexColorString(), QStringLiteral("000000"));
             EXPECT_FLOAT_EQ(r.lineSpacing(), -0.1f);
             EXPECT_EQ(r.alphaValue(), 1.0);
             EXPECT_EQ(r.topPaddingType(), QStringLiteral("pixel"));
             EXPECT_EQ(r.leftMarginLevelString(), QStringLiteral("None"));
             EXPECT_EQ(r.xsGridColumns_shiftType(), QStringLiteral("None"));
             EXPECT_EQ(r.textLineBreakType(), QStringLiteral("Add Line Breaks"));
             EXPECT_EQ(r.textType(), QStringLiteral("Text"));
             EXPECT_EQ(r.backgroundHexColorString(), QStringLiteral("CLEAR0"));
             EXPECT_EQ(r.textView().backgroundColor(), QColor(Qt::transparent));
             EXPECT_EQ(r.textAlignment(), std::nullopt);
         }},
        {"a full-width text is 9999 less its buffer; height as usual",
         textRule(QStringLiteral("padding:5px;widthBuffer:10;heightBuffer:4;")).replace(QStringLiteral("width:200px"),
                                                                                       QStringLiteral("width:100%")),
         false, "index",
         [](const myTextView &r) {
             // The width is 9999 - 10 = 9989, with no padding added. The height still counts the
             // padding on both sides and then loses its buffer: 50 + 2 * 5 - 4 = 56.
             EXPECT_TRUE(r.matchScreenFlag());
             EXPECT_EQ(r.frame(), QRectF(10, 20, 9989, 56));
         }},
        {"\"Solid\" means no border and no padding", textRule(QStringLiteral("padding:5px;border-style:Solid;border-width:2px;")),
         false, "index",
         [](const myTextView &r) {
             // The capital S decides here: the word is not read as solid, so the declared padding
             // of 5 and border width of 2 are both ignored and the size stays 200 by 50.
             EXPECT_EQ(r.borderStyle(), QStringLiteral("none"));
             EXPECT_EQ(r.textView().borderLine(), QStringLiteral("none"));
             EXPECT_EQ(r.borderWidth(), 0);
             EXPECT_EQ(r.frame().size(), QSizeF(200, 50));
         }},
        {"groove keeps the padding but no border width",
         textRule(QStringLiteral("padding:5px;border-style:groove;border-width:2px;")), false, "index",
         [](const myTextView &r) {
             // The padding counts on both sides, 200 + 2 * 5 = 210 and 50 + 2 * 5 = 60, while the
             // declared border width of 2 reads as 0.
             EXPECT_EQ(r.borderWidth(), 0);
             EXPECT_EQ(r.frame().size(), QSizeF(210, 60));
         }},
        {"huge sizes saturate", textRule(QStringLiteral("padding:2147483647px;border-style:solid;")), false, "index",
         [](const myTextView &r) { EXPECT_EQ(r.width(), 2147483647); }},
        {"\"(null)\" is an empty form type; tags as written",
         textRule(QStringLiteral("formType:(null);formTag:3;formOptionTag:-22;formRequiredFlag:1;")), false, "index",
         [](const myTextView &r) {
             // The form type is there but empty, unlike the absent one in the defaults case, which
             // has no value.
             EXPECT_EQ(r.formType(), QString());
             EXPECT_EQ(r.formTag(), 3);
             EXPECT_EQ(r.formOptionTag(), -22);
             EXPECT_EQ(r.formRequiredFlag(), 1);
         }},
        {"the link target counts only with lines", textRule(QStringLiteral("nlines:0;linkTarget:_blank;")), false, "index",
         [](const myTextView &r) { EXPECT_EQ(r.linkOption(), std::nullopt); }},
        {"the link target with lines", textRule(QStringLiteral("nlines:2;linkTarget:_blank;")), false, "index",
         [](const myTextView &r) { EXPECT_EQ(r.linkOption(), QStringLiteral("_blank")); }},
        {"the first colour of the line is the main rule's",
         textRule({}).replace(QStringLiteral("color:#000000"), QStringLiteral("color:#AB12CD")) +
             QStringLiteral(".text0 a:visited {text-decoration: none; color: #FFFFFF;}"),
         false, "index",
         [](const myTextView &r) {
             // The a:visited part of the line declares a colour too. The lookup stops at the first
             // color component, so FFFFFF is never reached.
             EXPECT_EQ(r.textColorString(), QStringLiteral("AB12CD"));
             EXPECT_EQ(r.textView().textColor(), QColor(0xAB, 0x12, 0xCD));
         }},
        {"a base template text on an ordinary page is locked",
         textRule(QStringLiteral("fixed:0;templateName:basetemplate;")), false, "index",
         [](const myTextView &r) { EXPECT_TRUE(r.moveLock()); }},
        {"a base template text on the base template is not",
         textRule(QStringLiteral("fixed:0;templateName:basetemplate;")), false, "basetemplate",
         [](const myTextView &r) { EXPECT_FALSE(r.moveLock()); }},
        {"fixed to the window", textRule({}).replace(QStringLiteral("position:absolute"), QStringLiteral("position:fixed")),
         false, "index", [](const myTextView &r) { EXPECT_EQ(r.scrollFlag(), 1); }},
        {"fixed to the window and locked: the lock is the \"fixed\" declaration's",
         textRule(QStringLiteral("border-radius:0px;-moz-border-radius:0px;fixed:1;"))
             .replace(QStringLiteral("position:absolute"), QStringLiteral("position:fixed")),
         false, "index",
         [](const myTextView &r) {
             // The word fixed appears twice in this line, once as the value of position and once
             // as a declaration. The first sets the scroll flag and the second, with its value 1,
             // the lock. The next case has fixed:0 and must come out unlocked although its
             // position is fixed as well.
             EXPECT_EQ(r.scrollFlag(), 1);
             EXPECT_TRUE(r.moveLock());
         }},
        {"fixed to the window, not locked",
         textRule(QStringLiteral("fixed:0;")).replace(QStringLiteral("position:absolute"), QStringLiteral("position:fixed")),
         false, "index", [](const myTextView &r) { EXPECT_FALSE(r.moveLock()); }},
        {"a shadow radius turns the shadow on", textRule(QStringLiteral("shadowOpacity:1.0;shadowRadius:1.5;shadowOffSetY:1;")),
         false, "index",
         [](const myTextView &r) {
             // No flag for the shadow is declared; the radius of 1.5 is enough to turn it on. The
             // horizontal offset is missing and reads as 0.
             EXPECT_TRUE(r.shadowFlag());
             EXPECT_FLOAT_EQ(r.layerShadowRadius(), 1.5f);
             EXPECT_FLOAT_EQ(r.layerShadowOpacity(), 1.0f);
             EXPECT_EQ(r.layerShadowOffset(), QSizeF(0, 1));
         }},
        {"shape background before background-color; alignment words",
         textRule(QStringLiteral("background-color:#111111;shapeBackgroundColor:222222;text-align:middle;")), false,
         "index",
         [](const myTextView &r) {
             // shapeBackgroundColor wins although background-color stands before it in the line.
             // The alignment word is kept as written, and the view aligns middle to the right.
             EXPECT_EQ(r.backgroundHexColorString(), QStringLiteral("222222"));
             EXPECT_EQ(r.colorString(), QStringLiteral("222222"));
             EXPECT_EQ(r.textView().backgroundColor(), QColor(0x22, 0x22, 0x22));
             EXPECT_EQ(r.textAlignment(), QStringLiteral("middle"));
             EXPECT_EQ(r.textView().alignment(), Qt::AlignRight);
         }},
        {"missing position, left, top and z-index read as 0", QStringLiteral(".text0{width:5px;}"), false, "index",
         [](const myTextView &r) {
             // Only position:absolute was seen to give a scroll flag of 0 above; with no position
             // at all the flag is 1, the same as for position:fixed.
             EXPECT_EQ(r.frame(), QRectF(0, 0, 5, 0));
             EXPECT_EQ(r.tag(), 0);
             EXPECT_EQ(r.scrollFlag(), 1);
         }},
        {"huge and odd floats stay finite", textRule(QStringLiteral("textAlpha:1e999;rotationAngle:-1e400;border-radius:9e99;")),
         false, "index",
         [](const myTextView &r) {
             // 1e999 and -1e400 are beyond the range of a double and would read as infinities,
             // which must not get into the record. The radius 9e99 is held at the largest int.
             EXPECT_TRUE(std::isfinite(r.alphaValue()));
             EXPECT_TRUE(std::isfinite(r.rotationAngle()));
             EXPECT_FLOAT_EQ(r.cornerRadius(), 2147483647.0f);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer returned by generate lives until the end of this statement, so the record
        // stays valid throughout the check.
        c.check(*generate(c.line, c.bootstrap, c.pageName));
    }
}

// A family the machine lacks keeps its name and is noted once.
TEST_F(TextRulesTest, MissingFontsKeepTheirNameAndAreNotedOnce)
{
    const QString missing = textRule({}).replace(QStringLiteral("DejaVu Sans"), QStringLiteral("No Such Family"));
    const myTextViewPointer first = generate(missing);
    generate(missing);
    // This rule names DejaVu Sans, so the test needs that family on the machine; otherwise the set
    // would hold two names instead of one.
    generate(textRule({}));
    EXPECT_EQ(first->familyName(), QStringLiteral("No Such Family"));
    EXPECT_EQ(first->textView().fontName(), QStringLiteral("No Such Family"));
    EXPECT_EQ(fonts, QSet<QString>{QStringLiteral("No Such Family")});
}

myTextViewPointer textRecord(int indentFlag = 0)
{
    auto record = std::make_shared<myTextView>();
    record->setIndentFlag(indentFlag);
    return record;
}

TEST_F(TextRulesTest, TextBodiesGiveTextAndLinks)
{
    // prepare stands in for the style rule: it sets the fields that must be in the record before
    // its body is read, as some of them change the text that comes out.
    const struct {
        const char *name;
        QString line;
        std::function<void(myTextView &)> prepare;
        QString text;
        // No value means that the line gave no link. An empty string is a link that was read as
        // empty, as in the last case, where a > stands before the anchor and the anchor itself
        // stays in the text.
        std::optional<QString> link;
        std::optional<QString> linkOption;
    } cases[] = {
        {"a link with a target", "<div class=text0><a href=page2.html target=_blank>Next</a></div>", [](myTextView &) {},
         "Next", "page2.html", "_blank"},
        {"a link without a target", "<a href= page3.html ><div class=text0>Go</div></a>", [](myTextView &) {}, "Go",
         "page3.html", std::nullopt},
        {"entities and line breaks", "<div class=text0>&lt;b&gt; &copy; &reg; &pound; &cent; &yen; &euro; &iquest;<br>x</div>",
         [](myTextView &) {}, "<b> \u00a9 \u00ae \u00a3 \u00a2 \u00a5 \u20ac \u00bf\nx", std::nullopt, std::nullopt},
        {"an indented text", "<div class=text0>   <p class=\"tab\">    Indented</div>", [](myTextView &r) { r.setIndentFlag(2); },
         "    \n    Indented", std::nullopt, std::nullopt},
        {"the bot-check label always asks its sum", "<div class=text0>What is 1+1?</div>",
         [](myTextView &r) {
             // Both fields together mark the label. Its written text, What is 1+1?, is then
             // replaced by the fixed sum.
             r.setFormOptionTag(-22);
             r.setFormType(QStringLiteral("textLabel"));
         },
         "1+2=", std::nullopt, std::nullopt},
        {"a tag end before the anchor reads an empty link", "<div class=text0>a > b <a href=x.html</div>",
         [](myTextView &) {}, "a > b <a href=x.html", "", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        myTextViewPointer record = textRecord();
        c.prepare(*record);
        // The only record is at index 0, so it takes the line marked text0.
        TextRules::readTextBodies({QStringLiteral("<div id=content>"), c.line}, {record});
        EXPECT_EQ(record->textView().string(), c.text);
        EXPECT_EQ(record->link(), c.link);
        EXPECT_EQ(record->linkOption(), c.linkOption);
    }
}

// A field written without a text line of its own, on a page that is no
// form page: a text field or paragraph whose rule counts lines shows its
// placeholder again, as it did when written.
TEST_F(TextRulesTest, FieldsWithoutATextLineShowTheirPlaceholders)
{
    // The line count alone decides between the cases of one type: with 1 the placeholder appears,
    // with 0 the text stays empty.
    const struct {
        const char *formType;
        int nlines;
        const char *line;
        QString text;
    } cases[] = {
        {"textarea", 1, "<textarea class=text0 cols=30 rows=15 name=form1></textarea>",
         QStringLiteral("Paragraph Placeholder")},
        {"textarea", 0, "<textarea class=text0 cols=30 rows=15 name=form1></textarea>", QString()},
        {"text", 1, "<input class=text0 type=\"text\" name=form1>", QStringLiteral("Text Field Placeholder")},
        {"text", 0, "<input class=text0 type=\"text\" name=form1>", QString()},
    };
    for (const auto &c : cases) {
        myTextViewPointer record = textRecord();
        record->setFormType(QString::fromLatin1(c.formType));
        record->setNlines(c.nlines);
        TextRules::readTextBodies({QStringLiteral("<div id=content>"), QString::fromLatin1(c.line)}, {record});
        EXPECT_EQ(record->textView().string(), c.text) << c.formType << " of " << c.nlines << " lines";
    }
}

// A record's index in the list is the number looked for in the markers. Twelve records are needed
// so that both 1 and 11 exist, since text1 is also the beginning of text11.
TEST_F(TextRulesTest, EachTextTakesTheLastLineWithItsOwnNumber)
{
    QList<myTextViewPointer> records;
    for (int i = 0; i < 12; ++i)
        records << textRecord();
    // Only this record has a shadow radius, and after reading it is the one expected to have a
    // white background and the colour FFFFFF.
    records[11]->setLayerShadowRadius(1);
    // Number 1 stands in the first and third lines, and the third wins. text01 counts neither for
    // 0 nor for 1, and text12x for none of the records.
    TextRules::readTextBodies({QStringLiteral("<div class=text1>one</div><div class=text11>eleven</div>"),
                               QStringLiteral("<div class=text01>zero one</div>"),
                               QStringLiteral("<div class=text1 id=content>one again</div>"),
                               QStringLiteral("<div class=text12x>no</div>")},
                              records);
    EXPECT_EQ(records[0]->textView().string(), QString());
    EXPECT_EQ(records[1]->textView().string(), QStringLiteral("one again"));
    // Record 11 takes its whole line, not just its own element. Its own marker and the closing
    // tags are gone, but the marker of text1 is left as text.
    EXPECT_EQ(records[11]->textView().string(), QStringLiteral("<div class=text1>oneeleven"));
    EXPECT_EQ(records[11]->textView().backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(records[11]->colorString(), QStringLiteral("FFFFFF"));
}

// Seeded random body lines of markers with numbers of every form (leading
// zeros, beyond an int, without an end): the index finds for each number
// the last line a plain search finds holding its marker and an end.
TEST(BodyLineIndex, FindsTheLastLineAPlainSearchFinds)
{
    // The numbers with leading zeros must not count as their plain values: text007 is no line of
    // number 7. 2147483648 is one above the largest int and must not wrap round to another number.
    const QStringList numbers{"0", "1", "7", "01", "10", "007", "11", "2147483647", "2147483648", "99999999999", ""};
    // Only a space or > ends a number properly. With x or nothing after it, the marker must be
    // ignored.
    const QStringList ends{" ", ">", "x", ""};
    std::mt19937 random(41);
    for (int round = 0; round < 300; ++round) {
        QStringList lines;
        const int count = 1 + int(random() % 12);
        for (int i = 0; i < count; ++i) {
            QString line;
            const int markers = int(random() % 4);
            for (int m = 0; m < markers; ++m)
                line += QStringLiteral("<div class=text") + numbers.at(int(random() % numbers.size())) +
                        ends.at(int(random() % ends.size())) + QStringLiteral("a");
            lines << line;
        }
        const BodyLineIndex index(lines, QLatin1String("<div class=text"));
        // -1 is never written into a line, so the index must answer it with no line at all.
        for (const int number : {0, 1, 7, 10, 11, 2147483647, -1}) {
            // Later matches overwrite earlier ones, which leaves the last line. The end character
            // is part of the search, as text1 alone would also match text10 and text11.
            std::optional<qsizetype> expected;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString marker = QStringLiteral("<div class=text") + QString::number(number);
                if (lines.at(i).contains(marker + u' ') || lines.at(i).contains(marker + u'>'))
                    expected = i;
            }
            ASSERT_EQ(index.lastLine(number), expected) << number << ' ' << lines.join(u'|').toStdString();
        }
    }
}

// nlines tells how many body lines after its marker belong to a snippet. grabTextContent moves
// that many into the record and takes them out of the body, so the order of markers and lines
// matters.
TEST_F(TextRulesTest, SnippetsTakeTheirCountedLinesInOrder)
{
    const auto snippet = [this](const QString &declarations) {
        const TextRules::Context context{QStringLiteral("index"), false, &fonts};
        return TextRules::generateASnippetView(
            FlattenedRule(QStringLiteral(".snippet0{position:absolute;left:1px;top:2px;z-index:3;width:40px;height:30px;") +
                          declarations + u'}'),
            context);
    };
    const myTextViewPointer plain = snippet(QStringLiteral("nlines:3;"));
    // With containsLinkFlag the link uses up one of the counted lines: of the two, page.html
    // becomes the link and only d is left as text.
    const myTextViewPointer linked = snippet(QStringLiteral("nlines:2;containsLinkFlag:1;"));
    const myTextViewPointer formatted = snippet(QStringLiteral("nlines:5;snippetFormattingFlag:1;"));
    // The body has no marker for this one, so its text must stay empty although it counts a line.
    const myTextViewPointer unmatched = snippet(QStringLiteral("nlines:1;"));
    EXPECT_EQ(plain->frame(), QRectF(1, 2, 40, 30));
    EXPECT_EQ(plain->textType(), QStringLiteral("HTMLSnippet"));
    EXPECT_EQ(plain->backgroundHexColorString(), QStringLiteral("DCDCDC"));
    EXPECT_EQ(plain->tableNumber(), SKTGraphic::NoMembership);
    EXPECT_TRUE(formatted->snippetFormatFlag());
    EXPECT_EQ(formatted->fontSize(), 0);

    QStringList body{QStringLiteral("<div class=snippet0>"), QStringLiteral("a"), QStringLiteral("b"),
                     QStringLiteral("c"), QStringLiteral("</div>"), QStringLiteral("<div class=snippet1>"),
                     QStringLiteral("page.html"), QStringLiteral("d"), QStringLiteral("</div>"),
                     QStringLiteral("<div class=snippet2>"), QStringLiteral("e<br>f"), QStringLiteral("g"),
                     QStringLiteral("<div class=text0>kept</div>")};
    TextRules::grabTextContent(body, {{QStringLiteral("snippet0"), plain},
                                      {QStringLiteral("snippet1"), linked},
                                      {QStringLiteral("snippet2"), formatted},
                                      {QStringLiteral("snippet3"), unmatched}});
    EXPECT_EQ(plain->textView().string(), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(linked->link(), QStringLiteral("page.html"));
    EXPECT_EQ(linked->textView().string(), QStringLiteral("d"));
    // Five lines are counted but only three are left, so reading stops at the end of the body and
    // takes the text0 line along. Formatted text turns <br> into a line break and ends with one,
    // unlike the plain snippet's a, b and c, which are only joined by them.
    EXPECT_EQ(formatted->textView().string(), QStringLiteral("e\nf\ng\n<div class=text0>kept</div>\n"));
    EXPECT_EQ(unmatched->textView().string(), QString());
    // Only the markers and the closing tags that were not counted remain.
    EXPECT_EQ(body, (QStringList{QStringLiteral("<div class=snippet0>"), QStringLiteral("</div>"),
                                 QStringLiteral("<div class=snippet1>"), QStringLiteral("</div>"),
                                 QStringLiteral("<div class=snippet2>")}));
}

} // namespace

// The responsive layout's text rule writes the indent, shadow and line
// multiple under hyphenated names; a reopened text keeps them, the
// camel-case names winning where a rule has both.
TEST_F(TextRulesTest, TheResponsiveSpellingsOfIndentShadowAndLineMultipleAreRead)
{
    // A line multiple of zero or less gives -0.1, the same spacing as a rule without one. In the
    // last case shadowRadius:0 wins over shadow-radius:1.00 merely by being there, so the shadow
    // stays off even though its opacity is 0.5.
    const struct {
        const char *name;
        QString declarations;
        int indentFlag;
        float shadowOpacity;
        float shadowRadius;
        bool shadowFlag;
        float lineSpacing;
    } cases[] = {
        {"hyphenated only", "indent-flag:1;shadow-opacity:1.00;shadow-radius:1.00;line-multiple:1.50;", 1, 1, 1, true,
         1.5f},
        {"a line multiple of 0.00 is none", "line-multiple:0.00;", 0, 0, 0, false, -0.1f},
        {"a negative line multiple is none", "line-multiple:-2.00;", 0, 0, 0, false, -0.1f},
        {"camel-case wins", "indentFlag:2;indent-flag:1;shadowOpacity:0.5;shadow-opacity:1.00;shadowRadius:0;"
         "shadow-radius:1.00;lineSpacingMultiple:2;line-multiple:1.50;",
         2, 0.5f, 0, false, 2.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const myTextViewPointer record = generate(textRule(c.declarations));
        EXPECT_EQ(record->indentFlag(), c.indentFlag);
        EXPECT_FLOAT_EQ(record->layerShadowOpacity(), c.shadowOpacity);
        EXPECT_FLOAT_EQ(record->layerShadowRadius(), c.shadowRadius);
        EXPECT_EQ(record->shadowFlag(), c.shadowFlag);
        EXPECT_FLOAT_EQ(record->lineSpacing(), c.lineSpacing);
    }
}
