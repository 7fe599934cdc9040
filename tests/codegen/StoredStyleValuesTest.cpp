#include "CodegenTestSupport.h"

#include "document/PageOpening.h"
#include "document/PageScripting.h"
#include "model/kinds/SKTTable.h"
#include "platform/HtmlEscape.h"
#include "platform/PropertyList.h"
#include "support/ElementKey.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <functional>
#include <memory>

namespace stored_style_values_test {

using namespace codegen_test;

// The rules of a page's style sheets as a browser's parser reads them: the
// selector of each rule and the names of its declarations. Quoted texts,
// comments and brackets are read as the parser reads them (a quoted text
// runs to its quote or the line's end, a comment to its close, a bracket
// takes everything up to its partner), so a value that ends a rule, opens a
// comment or leaves a bracket or quote open shows as other rules.
QStringList styleRules(const QString &page)
{
    static const QRegularExpression styleBlock(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString sheet;
    for (auto match = styleBlock.globalMatch(page); match.hasNext();)
        sheet += match.next().captured(1) + u'\n';

    QStringList rules;
    QStringList selectors;
    QList<QStringList> names;
    QString current;
    QList<QChar> open;
    QChar quote;
    bool comment = false;
    const auto endDeclaration = [&] {
        const QString name = current.section(u':', 0, 0).trimmed();
        if (!names.isEmpty() && !name.isEmpty())
            names.last() << name;
        current.clear();
    };
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet.at(i);
        const QChar next = i + 1 < sheet.size() ? sheet.at(i + 1) : QChar();
        if (comment) {
            if (c == u'*' && next == u'/') {
                comment = false;
                ++i;
            }
        } else if (!quote.isNull()) {
            if (c == quote || c == u'\n')
                quote = QChar();
            else if (c == u'\\')
                ++i;
            current += c;
        } else if (c == u'/' && next == u'*') {
            comment = true;
            ++i;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u'(' || c == u'[') {
            open << c;
            current += c;
        } else if (!open.isEmpty()) {
            if ((c == u')' && open.last() == u'(') || (c == u']' && open.last() == u'['))
                open.removeLast();
            current += c;
        } else if (c == u'{') {
            selectors << current.simplified();
            names << QStringList();
            current.clear();
        } else if (c == u';' && !names.isEmpty()) {
            endDeclaration();
        } else if (c == u'}' && !names.isEmpty()) {
            endDeclaration();
            rules << selectors.takeLast() + u'{' + names.takeLast().join(u',') + u'}';
        } else {
            current += c;
        }
    }
    if (!names.isEmpty() || !open.isEmpty() || !quote.isNull() || comment)
        rules << QStringLiteral("(left open)");
    return rules;
}

std::shared_ptr<SKTGraphic> textBox()
{
    return textElement({{key("bounds"), key("{{10, 60}, {200, 50}}")}});
}

std::shared_ptr<SKTGraphic> picture()
{
    return imageElement({{key("bounds"), key("{{300, 60}, {200, 100}}")}});
}

std::shared_ptr<SKTGraphic> snippet()
{
    return textElement({{key("bounds"), key("{{10, 130}, {200, 50}}")},
                        {key("textType"), key("HTMLSnippet")},
                        {key("snippetFormatFlag"), key("1")},
                        {key("textString"), key("<p>Sale</p>")}});
}

std::shared_ptr<SKTGraphic> section()
{
    auto section = std::make_shared<SKTTable>();
    section->setGridType(QStringLiteral("section"));
    section->setBounds(QRectF(0, 40, 1000, 200));
    section->setCellHelperArray({sectionCell(QRect(0, 40, 500, 200), 6), sectionCell(QRect(500, 40, 500, 200), 6)});
    return section;
}

// An element kind of the page, and the collection a script makes it in
// (none for the kinds scripts do not make).
struct Kind {
    const char *name;
    std::function<std::shared_ptr<SKTGraphic>()> make;
    const char *scriptCollection;
};
const Kind kText{"text", textBox, "textAreas"};
const Kind kPicture{"picture", picture, "images"};
const Kind kSnippet{"snippet", snippet, nullptr};
const Kind kSection{"section", section, nullptr};

enum class Way { Pasted, Scripted, PageFile, Edited };
const char *wayName(Way way)
{
    switch (way) {
    case Way::Pasted:
        return "pasted";
    case Way::Scripted:
        return "scripted Make";
    case Way::PageFile:
        return "page file";
    case Way::Edited:
        return "set in the editor";
    }
    return "";
}

const QString kPlaceholder = QStringLiteral("STOREDVALUEPLACEHOLDER");

// A value that would end its declaration and add rules of its own: one that
// fetches an outside address for every visitor, one that hides the page,
// one that ends its line in a quote, and some that leave a comment, a
// bracket or a quote open over the rules after them.
const QStringList kHostileValues{
    QStringLiteral("a;}body{background:url(http://example.invalid/x)}.q{"),
    QStringLiteral("b;}*{display:none}.q{"),
    QStringLiteral("c\"d\n}e{f:g"),
    QStringLiteral("h=i#j<k>l\\m"),
    QStringLiteral("n(o"),
    QStringLiteral("p/*q"),
    QStringLiteral("r's"),
};
// The same through a page file: its rule grammar reads none of
// ";{}:=\"#" back, but brackets, comment openings, quotes, back slashes and
// angle brackets it does.
const QStringList kHostileFileValues{
    QStringLiteral("n(o"),
    QStringLiteral("p/*q"),
    QStringLiteral("r's"),
    QStringLiteral("t\\u<v>w"),
};

struct Layout {
    const char *name;
    bool responsive;
    GenerationOptions::Purpose purpose;
};
const Layout kDesignForm{"design form", false, GenerationOptions::Purpose::Design};
const Layout kAbsolutePublished{"published form", false, GenerationOptions::Purpose::Publish};
const Layout kResponsiveDesignForm{"responsive design form", true, GenerationOptions::Purpose::Design};
const Layout kResponsiveSections{"responsive sections", true, GenerationOptions::Purpose::Publish};

// The page of the layout, its section first in the responsive one.
void makePage(SKTDocument &document, const Layout &layout, const Kind &kind)
{
    makePlainPage(document);
    if (layout.responsive) {
        gAppDisplayName = QStringLiteral("Tarnel");
        gResponsiveLayoutMode = true;
        if (kind.name != kSection.name)
            document.insertGraphic(section(), 0);
    }
}

QString generated(SKTDocument &document, const Layout &layout)
{
    PageGenerator generator;
    return generatePage(generator, document, {document.location().pageName, layout.purpose});
}

// The element's pasteboard form, as copying it writes it.
QVariantMap copiedProperties(const Kind &kind)
{
    const std::shared_ptr<SKTGraphic> made = kind.make();
    const std::optional<QVariant> copied = PropertyList::fromData(SKTGraphic::pasteboardDataWithGraphics({made.get()}));
    return copied ? copied->toList().value(0).toMap() : QVariantMap();
}

// The element of the kind, with the value stored under the key (none: the
// key left out) as the way hands it over, put on the page.
void addElement(SKTDocument &document, const Layout &layout, const Kind &kind, const QString &storedKey,
                const std::optional<QString> &value, Way way)
{
    const std::shared_ptr<SKTGraphic> made = kind.make();
    switch (way) {
    case Way::Pasted:
    case Way::Scripted: {
        QVariantMap properties = copiedProperties(kind);
        ASSERT_FALSE(properties.isEmpty());
        if (value)
            properties.insert(storedKey, *value);
        if (way == Way::Scripted) {
            ASSERT_TRUE(PageScripting(document).makeObject(QString::fromLatin1(kind.scriptCollection), 0, properties));
            return;
        }
        auto pasted = SKTGraphic::graphicsWithPropertiesPasted({properties});
        ASSERT_EQ(pasted.size(), 1u);
        document.insertGraphic(std::shared_ptr<SKTGraphic>(std::move(pasted.front())), 0);
        return;
    }
    case Way::Edited:
        if (value)
            made->setValueForKey(storedKey, *value);
        document.insertGraphic(made, 0);
        return;
    case Way::PageFile: {
        // Saved with a stand-in, which the file then holds the value in place
        // of, and read back.
        SKTDocument saved;
        makePage(saved, layout, kind);
        made->setValueForKey(storedKey, kPlaceholder);
        saved.insertGraphic(made, 0);
        QString text = generated(saved, {"design form", layout.responsive, GenerationOptions::Purpose::Design});
        ASSERT_TRUE(text.contains(kPlaceholder));
        text.replace(kPlaceholder, value.value_or(QString()));
        const auto read = PageOpening::readElements(document, text, QStringLiteral("index"), QString(), QString(),
                                                    QStringLiteral("index"));
        for (const SKTDocument::GraphicPtr &graphic : read) {
            if (graphic->isSection() && kind.name != kSection.name)
                continue; // the page has its section already
            document.insertGraphic(graphic, 0);
        }
        return;
    }
    }
}

struct Case {
    Kind kind;
    const char *storedKey;
    // A word of a closed vocabulary, which reading refuses when it is not
    // one (a free text loses what cannot stand in a declaration).
    bool vocabulary;
    // Whether the element's value is what its rule writes (a picture's
    // template name is its page's), and so can come from a page file.
    bool written = true;
};

// What the page must hold in place of the value: set in the editor, it is
// written without what cannot stand in a declaration; read, a free text is
// read without that, and a word outside its vocabulary as if element data
// left it out (a page file holds that word in its place).
std::optional<QString> standIn(const Case &c, Way way, const QString &value)
{
    if (!c.vocabulary || way == Way::Edited)
        return HtmlEscape::declarationValue(value);
    if (way != Way::PageFile)
        return std::nullopt;
    QVariantMap properties = copiedProperties(c.kind);
    properties.remove(QString::fromLatin1(c.storedKey));
    auto read = SKTGraphic::graphicsWithPropertiesPasted({properties});
    return read.empty() ? QString() : read.front()->valueForKey(QString::fromLatin1(c.storedKey)).toString();
}

// A value without any of the characters a declaration cannot hold is
// written as it is and reads back byte for byte.
void expectOrdinaryValuesStandAsTheyAre()
{
    const QString value = QString::fromUtf8("Panel_2.a-b (x) [y] \u00E9t\u00E9 50% !*/");
    const struct {
        Kind kind;
        const char *storedKey;
        const char *declaration;
    } cases[] = {
        {kText, "onClickShowString", "onClickShow"},
        {kText, "onClickHideString", "onClickHide"},
        {kSection, "sectionIDString", "sectionID"},
        {kSection, "topPaddingLevelString", "topPaddingLevelStr"},
        {kSection, "videoBackground", "videoPattern"},
        {kSection, "hoverPhotoCaptionStyle", "hoverPhotoCaptionStyle"},
        {kSection, "carouselStyle", "carouselArrowStyle"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedKey);
        const QString storedKey = QString::fromLatin1(c.storedKey);
        SKTDocument page;
        makePage(page, kDesignForm, c.kind);
        addElement(page, kDesignForm, c.kind, storedKey, value, Way::Pasted);
        ASSERT_EQ(page.graphicsCount(), 1);
        EXPECT_EQ(page.graphics().front()->valueForKey(storedKey), QVariant(value));
        const QString written = generateTwice(page);
        EXPECT_TRUE(written.contains(QLatin1String(c.declaration) + u':' + value + u';')) << written.toStdString();

        SKTDocument reopened;
        makePage(reopened, kDesignForm, c.kind);
        PageOpening::insertInFront(reopened, PageOpening::readElements(reopened, written, QStringLiteral("index"),
                                                                       QString(), QString(), QStringLiteral("index")));
        ASSERT_EQ(reopened.graphicsCount(), 1);
        EXPECT_EQ(reopened.graphics().front()->valueForKey(storedKey), QVariant(value));
    }
}

// Every text attribute written into a style declaration, with a value that
// would end the declaration or the rule, read as pasted element data, a
// script's Make and a page file read it, and set in the editor past every
// reader: the generated style sheets hold exactly the rules of the same
// element holding what the value stands for (the value without what a
// declaration cannot hold, or its vocabulary's default), in the design form,
// the published form and the responsive sections; a value without any of
// those characters stands as it is.
TEST(StoredStyleValues, NoStoredValueEndsAStyleRuleOrDeclaration)
{
    const auto reset = qScopeGuard([] {
        resetEditionSettings();
        resetRuntimeState();
    });
    const QList<Case> cases{
        {kText, "onClickShowString", false},
        {kText, "onClickHideString", false},
        {kText, "linkType", true},
        {kText, "bubbleShape", true},
        {kText, "templateName", false},
        {kText, "formType", true},
        {kText, "topPaddingType", true},
        {kText, "bottomPaddingType", true},
        {kText, "leftPaddingType", true},
        {kText, "rightPaddingType", true},
        {kText, "topMarginType", true},
        {kText, "bottomMarginType", true},
        {kText, "leftMarginType", true},
        {kText, "rightMarginType", true},
        {kPicture, "bubbleShape", true},
        {kPicture, "templateName", false, false},
        {kPicture, "leftPaddingType", true},
        {kSnippet, "templateName", false},
        {kSnippet, "linkType", true},
        {kSnippet, "topMarginType", true},
        {kSection, "templateName", false},
        {kSection, "sectionIDString", false},
        {kSection, "topPaddingLevelString", false},
        {kSection, "bottomPaddingLevelString", false},
        {kSection, "leftPaddingLevelString", false},
        {kSection, "rightPaddingLevelString", false},
        {kSection, "topMarginLevelString", false},
        {kSection, "bottomMarginLevelString", false},
        {kSection, "leftMarginLevelString", false},
        {kSection, "rightMarginLevelString", false},
        {kSection, "videoBackground", false},
        {kSection, "parallaxScrollEffect", true},
        {kSection, "navbarFixedToTopFlag", true},
        {kSection, "navbarCenteredFlag", true},
        {kSection, "hoverPhotoCaptionStyle", false},
        {kSection, "carouselStyle", false},
        {kSection, "topPaddingType", true},
    };
    for (const Layout &layout : {kDesignForm, kAbsolutePublished, kResponsiveDesignForm, kResponsiveSections}) {
        for (const Case &c : cases) {
            const QString storedKey = QString::fromLatin1(c.storedKey);
            for (const Way way : {Way::Pasted, Way::Scripted, Way::PageFile, Way::Edited}) {
                if ((way == Way::Scripted && !c.kind.scriptCollection) || (way == Way::PageFile && !c.written))
                    continue;
                for (const QString &value : way == Way::PageFile ? kHostileFileValues : kHostileValues) {
                    SCOPED_TRACE(QStringLiteral("%1, %2 %3, %4: %5")
                                     .arg(QLatin1String(layout.name), QLatin1String(c.kind.name), storedKey,
                                          QLatin1String(wayName(way)), value)
                                     .toStdString());
                    SKTDocument expectedPage;
                    makePage(expectedPage, layout, c.kind);
                    addElement(expectedPage, layout, c.kind, storedKey, standIn(c, way, value), way);
                    SKTDocument page;
                    makePage(page, layout, c.kind);
                    addElement(page, layout, c.kind, storedKey, value, way);
                    const QString written = generated(page, layout);
                    EXPECT_EQ(styleRules(written), styleRules(generated(expectedPage, layout)))
                        << written.toStdString();
                }
            }
            resetEditionSettings();
            resetRuntimeState();
        }
    }
    expectOrdinaryValuesStandAsTheyAre();
}

} // namespace stored_style_values_test
