/*
 * Checks the CSS rules that carry a page's lines: end points, stacking, border, flags and template
 * name. The helper line builds a plain line, lineRules gathers the lines of a document into a run
 * and returns the text generated for them, and rule builds the expected text for simple cases.
 * Generation also replaces template names in the lines themselves, so the tests check both the
 * text and the elements afterwards.
 */
#include "CodegenTestSupport.h"

#include "codegen/elements/LineCode.h"
#include "codegen/core/PageGenerationRun.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"

#include <memory>

namespace {

std::shared_ptr<SKTLine> line(QPointF begin, QPointF end)
{
    auto line = std::make_shared<SKTLine>();
    line->setBeginPoint(begin);
    line->setEndPoint(end);
    line->setBorderWidth(1);
    line->setBorderStyle(QStringLiteral("solid"));
    line->setBorderHexColorString(QStringLiteral("000000"));
    line->setGroupNumber(-99);
    line->setTemplateName(QStringLiteral("main"));
    return line;
}

// The line rules of the page's lines.
QString lineRules(SKTDocument &document)
{
    PageGenerationRun run(document, QStringLiteral("index"), false, false);
    // The array must be filled before the rules are generated. It holds plain pointers, and the
    // document keeps the lines alive; elements of other kinds are passed over.
    for (const SKTDocument::GraphicPtr &graphic : document.graphics())
        if (auto *l = qobject_cast<SKTLine *>(graphic.get()))
            run.lineArray << l;
    LineCode::generateLineRules(run);
    return run.parts.lineRules;
}

// The default rest repeats the values that line sets, so the two must be changed together. The
// z-index is fixed at 1, which suits only the rearmost line without a manual layer index. The
// number fills %1 first, then geometry and rest fill %2 and %3.
QString rule(int number, const char *geometry, const char *rest = "fixed:0;lineAlpha:1.000000;border-style:solid;"
                                                                  "border-width:1px;border-color:#000000;groupNumber:-99;"
                                                                  "shadowFlag:0;templateName:main;manualLayerIndex:0;"
                                                                  "drawBeginArrow:0;drawEndArrow:0;}\n")
{
    return QStringLiteral("\n.line%1{position:absolute;%2z-index:1;%3").arg(number).arg(geometry, rest);
}

TEST(LineCode, KeepsDirectionAndCutsEndsTowardZero)
{
    // The first four rows draw the diagonals of one box both ways, so swapping or sorting the ends
    // would fail. In the last row -0.5 becomes 0 and -3.7 becomes -3, where rounding down would
    // give -1 and -4.
    const struct {
        QPointF begin;
        QPointF end;
        const char *geometry;
    } cases[] = {
        {{10, 20}, {110, 70}, "lineOriginX:10;lineOriginY:20;lineEndX:110;lineEndY:70;"},
        {{110, 70}, {10, 20}, "lineOriginX:110;lineOriginY:70;lineEndX:10;lineEndY:20;"},
        {{10, 70}, {110, 20}, "lineOriginX:10;lineOriginY:70;lineEndX:110;lineEndY:20;"},
        {{110, 20}, {10, 70}, "lineOriginX:110;lineOriginY:20;lineEndX:10;lineEndY:70;"},
        {{12.9, -0.5}, {-3.7, 40.25}, "lineOriginX:12;lineOriginY:0;lineEndX:-3;lineEndY:40;"},
    };
    for (const auto &c : cases) {
        SKTDocument document;
        document.insertGraphic(line(c.begin, c.end), 0);
        EXPECT_EQ(lineRules(document), rule(0, c.geometry)) << c.geometry;
    }
}

TEST(LineCode, NumbersFromTheBackAndWritesEachDeclaration)
{
    SKTDocument document;
    document.location().mainTemplateName = QStringLiteral("starter");
    // Index 0 is the front, so c at index 3 becomes line0 with z-index 1, b becomes line1 with 2
    // and a becomes line2. The rectangle takes no line number. The manual layer index of a
    // replaces its z-index, giving 7.
    auto a = line({0, 0}, {10, 0});
    a->setTemplateName(QStringLiteral("shop.vorezevu"));
    a->setDrawBeginArrow(true);
    a->setScrollFlag(1);
    a->setMoveLock(1);
    a->setShadowFlag(1);
    a->setOpacity(0.3);
    a->setManualLayerIndex(7);
    auto b = line({0, 5}, {10, 5});
    b->setTemplateName(QStringLiteral("(null)"));
    b->setDrawEndArrow(true);
    // An unset style or colour is written as the text (null), and the declaration is not left out.
    b->setBorderStyle(std::nullopt);
    b->setBorderHexColorString(std::nullopt);
    b->setGroupNumber(4);
    auto c = line({0, 9}, {10, 9});
    c->setTemplateName(QString());
    c->setBorderWidth(3);
    document.insertGraphics({a, std::make_shared<SKTRectangle>(), b, c}, {0, 1, 2, 3});

    EXPECT_EQ(lineRules(document),
              "\n.line0{position:absolute;lineOriginX:0;lineOriginY:9;lineEndX:10;lineEndY:9;z-index:1;fixed:0;"
              "lineAlpha:1.000000;border-style:solid;border-width:3px;border-color:#000000;groupNumber:-99;"
              "shadowFlag:0;templateName:starter;manualLayerIndex:0;drawBeginArrow:0;drawEndArrow:0;}\n"
              "\n.line1{position:absolute;lineOriginX:0;lineOriginY:5;lineEndX:10;lineEndY:5;z-index:2;fixed:0;"
              "lineAlpha:1.000000;border-style:(null);border-width:1px;border-color:#(null);groupNumber:4;"
              "shadowFlag:0;templateName:starter;manualLayerIndex:0;drawBeginArrow:0;drawEndArrow:1;}\n"
              "\n.line2{position:fixed;lineOriginX:0;lineOriginY:0;lineEndX:10;lineEndY:0;z-index:7;fixed:1;"
              "lineAlpha:0.300000;border-style:solid;border-width:1px;border-color:#000000;groupNumber:-99;"
              "shadowFlag:1;templateName:shop;manualLayerIndex:7;drawBeginArrow:1;drawEndArrow:0;}\n");
    // The names are stored back in the lines: a loses its extension, while b with (null) and c
    // with a null string take the document's main template name.
    EXPECT_EQ(a->templateName(), QStringLiteral("shop"));
    EXPECT_EQ(b->templateName(), QStringLiteral("starter"));
    EXPECT_EQ(c->templateName(), QStringLiteral("starter"));

    SKTDocument empty;
    EXPECT_EQ(lineRules(empty), QString());
}

// A page opened by itself takes a name of its own for its work folder (a
// second Home read under the same stamp is Home4), while reading names its
// elements after its package: a line added since is written with the
// package's name too, so the page read again is written alike. A page
// without a package is named after itself.
TEST(LineCode, ALineWithoutTemplateIsNamedAsReadingNamesThePage)
{
    // No main template name is set here, so the name comes from the package file without its
    // folder and extension, or from the page name when the package is empty.
    const struct {
        const char *package;
        const char *written;
    } cases[] = {{"/site/Home.vorezevu", "Home"}, {"", "Home4"}};
    for (const auto &c : cases) {
        SKTDocument document;
        document.location().pageName = QStringLiteral("Home4");
        document.setFileURL(QLatin1String(c.package));
        auto added = line({0, 0}, {10, 0});
        added->setTemplateName(std::nullopt);
        document.insertGraphic(added, 0);
        EXPECT_TRUE(lineRules(document).contains(QStringLiteral("templateName:%1;").arg(QLatin1String(c.written))))
            << c.package;
        EXPECT_EQ(added->templateName(), QLatin1String(c.written)) << c.package;
    }
}

} // namespace
