#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/grids/NavigationBarCode.h"
#include "codegen/grids/TableCode.h"

#include <optional>

namespace {

using namespace codegen_test;

using BarGenerator = std::optional<CodeWidgetHelper> (*)(const PageGenerationRun &, SKTTable &);

struct Variant {
    const char *gridType;
    BarGenerator generate;
};

const Variant variants[] = {
    {"dropdownmenu", &NavigationBarCode::generateDropdownmenu},
    {"navbar", &NavigationBarCode::generateNavBar},
    {"navbar_centered", &NavigationBarCode::generateNavBar_centered},
    {"navbar_fixed", &NavigationBarCode::generateNavBar_Fixed},
    {"navbar_fixed_centered", &NavigationBarCode::generateNavBar_Fixed_Centered},
};

class NavigationBarCodeTest : public IndexPageTest {
protected:
    NavigationBarCodeTest() : IndexPageTest(true) {}

    // A bar of rows x columns whose cells read "R<row>C<column>", coloured
    // alike, inserted in front of the page's elements.
    std::shared_ptr<SKTTable> addBar(const QString &gridType, int rows, int columns)
    {
        std::shared_ptr<SKTTable> bar = addTextGrid(gridType, rows, columns, {10, 5.5, 900, 50});
        for (const myTextViewPointer &cell : bar->cellHelperArray()) {
            cell->setTextColorString(QStringLiteral("333333"));
            cell->setHoverColorString(QStringLiteral("00FF00"));
            cell->setHoverTextColorString(QStringLiteral("FF0000"));
            cell->setBackgroundHexColorString(QStringLiteral("112233"));
            cell->setBackgroundOpacity(1);
        }
        bar->setNavbarFixedToTopFlag(QStringLiteral("No"));
        bar->setNavbarCenteredFlag(QStringLiteral("No"));
        return bar;
    }

    myTextView &cell(const SKTTable &bar, int row, int column)
    {
        return *bar.grabSelectedTableCellHelper(row, column);
    }

    void setText(const SKTTable &bar, int row, int column, const QString &text, const OptionalText &link = {},
                 const OptionalText &target = {})
    {
        myTextView &record = cell(bar, row, column);
        record.textStorage()->setString(text);
        record.setLink(link);
        record.setLinkOption(target);
    }

    std::optional<CodeWidgetHelper> generate(BarGenerator generator, SKTTable &bar)
    {
        run.emplace(document, QStringLiteral("index"), true, false);
        return generator(*run, bar);
    }

    // The drop-down menu of the hand-written page: a linked brand, a menu
    // of two items (one empty cell skipped) and a linked title with its
    // items; the lower cells of column 0 hold texts that are not written.
    std::shared_ptr<SKTTable> boatsMenu()
    {
        std::shared_ptr<SKTTable> bar = addBar(QStringLiteral("dropdownmenu"), 4, 3);
        for (int row = 1; row < 4; ++row)
            setText(*bar, row, 0, QStringLiteral("Hidden"));
        setText(*bar, 0, 0, QStringLiteral("Boats"), QStringLiteral("http://boats.example"), QStringLiteral("_top"));
        setText(*bar, 0, 1, QStringLiteral("Sails"));
        setText(*bar, 1, 1, QStringLiteral("Main"));
        setText(*bar, 2, 1, QString());
        setText(*bar, 3, 1, QStringLiteral("Jib & Genoa"), QStringLiteral("http://s.example/jib"),
                QStringLiteral("_blank"));
        setText(*bar, 0, 2, QStringLiteral("Hulls"), QStringLiteral("hulls.html"), QStringLiteral("_self"));
        setText(*bar, 1, 2, QStringLiteral("Wood"));
        setText(*bar, 2, 2, QStringLiteral("Steel"));
        setText(*bar, 3, 2, QString());
        cell(*bar, 0, 2).setBackgroundHexColorString(QStringLiteral("CLEAR0"));
        bar->setDropdownMenuShowBrandFlag(1);
        bar->setNavbarFixedToTopFlag(QStringLiteral("Yes"));
        bar->setNavbarShadowFlag(1);
        bar->setTopPadding(3);
        bar->setTopPaddingType(QStringLiteral("pixel"));
        bar->setRightMargin(7);
        bar->setRightMarginType(QStringLiteral("pixel"));
        return bar;
    }
};

TEST_F(NavigationBarCodeTest, TheDropDownMenuWritesBrandMenusAndRules)
{
    std::shared_ptr<SKTTable> bar = boatsMenu();
    const std::optional<CodeWidgetHelper> block = generate(&NavigationBarCode::generateDropdownmenu, *bar);
    ASSERT_TRUE(block);
    const QMap<QString, QString> expected = goldenSections(QStringLiteral("widgets/dropdown-menu.txt"));
    EXPECT_EQ(block->bodyString.toStdString(), expected.value("body").toStdString());
    EXPECT_EQ(block->headerString.toStdString(), expected.value("header").toStdString());
    EXPECT_EQ(block->javaScriptString, QString());
    EXPECT_EQ(block->originY, 5);
    EXPECT_EQ(block->objectType, QStringLiteral("dropdownmenu"));
    EXPECT_EQ(block->fixedNavigationMenuFlag, 1);
    EXPECT_EQ(cell(*bar, 0, 0).link(), QStringLiteral("http://boats.example")) << "the brand gets its link back";
    EXPECT_EQ(cell(*bar, 2, 1).link(), QString()) << "an unset link is stored as the empty one";
}

TEST_F(NavigationBarCodeTest, WithoutItsBrandEveryColumnIsAMenuAndALogoReplacesTheBrand)
{
    std::shared_ptr<SKTTable> bar = boatsMenu();
    bar->setDropdownMenuShowBrandFlag(0);
    QString body = generate(&NavigationBarCode::generateDropdownmenu, *bar)->bodyString;
    EXPECT_EQ(body.count(QLatin1String("<ul class=\"dropdown-menu\">")), 3);
    EXPECT_TRUE(body.contains(QLatin1String("</button>\n</div>"))) << "no brand";
    EXPECT_TRUE(body.contains(QLatin1String("<li><a href=http://boats.example target=_top>Boats</a>\n\n"
                                            "<ul class=\"dropdown-menu\">\n<li><a href=\"\">Hidden</a></li>")));

    bar->setDropdownMenuShowBrandFlag(1);
    TransformViewPointer logo = tablePicture(0, 0);
    logo->setImageName(QStringLiteral("image7"));
    logo->setImageType(QStringLiteral("PNG"));
    logo->setFrame(QRectF(0, 0, 80.6, 40.2));
    bar->setImageArray({logo});
    body = generate(&NavigationBarCode::generateDropdownmenu, *bar)->bodyString;
    EXPECT_TRUE(body.contains(QLatin1String("</button>\n<img src=index/image7o.PNG width=80 height=40>\n</div>")));
    EXPECT_FALSE(body.contains(QLatin1String("navbar-brand")));
}

// The bar's hover colours never set are written empty, as the page read
// back gives them (the plain bar's header also holds its cells' own rules).
TEST_F(NavigationBarCodeTest, HoverColoursNeverSetAreWrittenEmpty)
{
    for (const Variant &variant : variants) {
        if (variant.generate == &NavigationBarCode::generateNavBar)
            continue;
        SCOPED_TRACE(variant.gridType);
        std::shared_ptr<SKTTable> bar = addBar(QString::fromLatin1(variant.gridType), 2, 3);
        for (const myTextViewPointer &each : bar->cellHelperArray()) {
            each->setHoverColorString(std::nullopt);
            each->setHoverTextColorString(std::nullopt);
        }
        const std::optional<CodeWidgetHelper> block = generate(variant.generate, *bar);
        ASSERT_TRUE(block);
        EXPECT_FALSE(block->headerString.contains(QLatin1String("(null)"))) << block->headerString.toStdString();
    }
}

// A bar of 2 rows by 4 columns lists the six cells outside column 0, and
// the rules of all eight cells.
TEST_F(NavigationBarCodeTest, ThePlainBarListsTheCellsOutsideTheFirstColumn)
{
    std::shared_ptr<SKTTable> bar = addBar(QStringLiteral("navbar"), 2, 4);
    const std::optional<CodeWidgetHelper> block = generate(&NavigationBarCode::generateNavBar, *bar);
    ASSERT_TRUE(block);
    QStringList listed;
    for (qsizetype at = block->bodyString.indexOf(QLatin1String("<li>")); at >= 0;
         at = block->bodyString.indexOf(QLatin1String("<li>"), at + 1)) {
        const qsizetype text = block->bodyString.indexOf(u'R', at);
        listed << block->bodyString.mid(text, 4);
    }
    EXPECT_EQ(listed, (QStringList{"R0C1", "R0C2", "R0C3", "R1C1", "R1C2", "R1C3"}));
    EXPECT_TRUE(block->bodyString.contains(QLatin1String("<div class=\"navbar-brand\">")));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(block->headerString.contains(QStringLiteral("\n.index_tableGrid1text%1{font-size:").arg(i)))
            << "the rule of cell " << i;
    EXPECT_TRUE(block->partOfTableFlag);
}

// The fixed bar takes its height from its last cell and centres the menu
// button in it.
TEST_F(NavigationBarCodeTest, TheFixedBarCentresItsToggleInItsHeight)
{
    const struct {
        int height;
        const char *margins;
    } cases[] = {{45, "margin-top:10px;\nmargin-bottom:10px;"}, {20, "margin-top:-2px;\nmargin-bottom:-2px;"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        std::shared_ptr<SKTTable> bar = addBar(QStringLiteral("navbar_fixed"), 1, 3);
        cell(*bar, 0, 2).setHeight(c.height);
        const std::optional<CodeWidgetHelper> block = generate(&NavigationBarCode::generateNavBar_Fixed, *bar);
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->headerString.contains(
            QStringLiteral("line-height: %1px;\nheight: %1px;").arg(c.height)));
        EXPECT_TRUE(block->headerString.contains(QLatin1String(c.margins)));
        EXPECT_EQ(block->objectType, QStringLiteral("menu"));
        EXPECT_EQ(block->bodyString.count(QLatin1String("<li")), 2) << "items from the cells after the brand";
    }
}

// The clear colour is "transparent" in the rules of every variant; with none fixed to the
// top no block asks for the page's top padding; a bar without cells gives
// no block.
TEST_F(NavigationBarCodeTest, EveryVariantWritesTheClearColourAsTransparent)
{
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.gridType);
        std::shared_ptr<SKTTable> bar = addBar(QString::fromLatin1(v.gridType), 1, 3);
        for (const myTextViewPointer &record : bar->cellHelperArray()) {
            record->setBackgroundHexColorString(QStringLiteral("CLEAR0"));
            record->setHoverColorString(QStringLiteral("CLEAR0"));
        }
        const std::optional<CodeWidgetHelper> block = generate(v.generate, *bar);
        ASSERT_TRUE(block);
        // The bar's own rules, before those its cells bring.
        const QString &header = block->headerString;
        const QString barRules = header.left(header.indexOf(QLatin1String(".index_tableGrid")));
        EXPECT_TRUE(barRules.contains(QLatin1String("background-color: transparent;")));
        EXPECT_FALSE(barRules.contains(QLatin1String("CLEAR0"))) << barRules.toStdString();
        EXPECT_EQ(block->fixedNavigationMenuFlag, 0);

        auto empty = std::make_shared<SKTTable>();
        empty->setGridType(QString::fromLatin1(v.gridType));
        EXPECT_FALSE(generate(v.generate, *empty)) << "no block without cells";
    }
}

// A link or target typed into a cell stays inside its attribute, and the
// titles and items that a bar writes from a cell's plain text are text (the
// cells of the plain and fixed bars are written as cells, whose texts may
// be HTML).
TEST_F(NavigationBarCodeTest, CellLinksAndTextsStayInsideTheirPlaces)
{
    const QString hostile = QStringLiteral(" x\" onclick=\"alert(1) <b>\n");
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.gridType);
        std::shared_ptr<SKTTable> bar = addBar(QString::fromLatin1(v.gridType), 2, 3);
        for (const myTextViewPointer &record : bar->cellHelperArray()) {
            record->setLink(hostile);
            record->setLinkOption(hostile);
            record->textStorage()->setString(QStringLiteral("<i>Sails</i>"));
        }
        const QString body = generate(v.generate, *bar)->bodyString;
        EXPECT_FALSE(body.contains(QLatin1String("onclick=\"")) || body.contains(QLatin1String(" onclick=")))
            << body.toStdString();
        EXPECT_FALSE(body.contains(QLatin1String("<b>"))) << body.toStdString();
        const bool cellsAsText = v.generate != &NavigationBarCode::generateNavBar
                                 && v.generate != &NavigationBarCode::generateNavBar_Fixed;
        EXPECT_EQ(body.contains(QLatin1String("<i>")), !cellsAsText) << body.toStdString();
    }
}

// Two bars on a page: each menu button collapses its own bar.
TEST_F(NavigationBarCodeTest, EachBarCollapsesAnIdOfItsOwn)
{
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.gridType);
        std::shared_ptr<SKTTable> first = addBar(QString::fromLatin1(v.gridType), 1, 2);
        std::shared_ptr<SKTTable> second = addBar(QString::fromLatin1(v.gridType), 1, 2);
        const QString one = generate(v.generate, *first)->bodyString;
        const QString two = generate(v.generate, *second)->bodyString;
        const auto target = [](const QString &body) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("data-target=\"?#([^\" >]+)")).match(body);
            return match.captured(1);
        };
        EXPECT_NE(target(one), target(two));
        EXPECT_TRUE(two.contains(QStringLiteral("id=%1 ").arg(target(two)))
                    || two.contains(QStringLiteral("id=\"%1\"").arg(target(two))))
            << two.toStdString();
    }
}

// A drop-down menu fixed to the top, dispatched by the tables stage, pads
// the published page by the height of its first row.
TEST_F(NavigationBarCodeTest, ABarFixedToTheTopSetsThePagesTopPadding)
{
    std::shared_ptr<SKTTable> bar = boatsMenu();
    run.emplace(document, QStringLiteral("index"), true, false);
    run->tableArray << bar.get();
    TableCode::generateTableRules(*run);
    ASSERT_EQ(run->topLevelBlocks.size(), 1);
    EXPECT_EQ(run->topLevelBlocks.at(0).rect, bar->bounds());
    EXPECT_EQ(run->fixedNavigationBarHeight, bar->grabRowHeight(0));
}

} // namespace
