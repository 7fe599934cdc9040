/*
 * Compares the markup, style rules and script that the WidgetCode generators return with texts
 * written out in the tests. Each test builds a grid with addWidget, adds the settings or pictures
 * it needs and passes a generator to generate, which starts a new run and returns the block. The
 * run outlives that call, so a test can afterwards ask it for the markup of a single cell. Cell
 * names in the expected texts come from cellMarkup and the spacing rule from boxSpacing, which has
 * to agree with the values set in addWidget.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/SnippetViewCode.h"
#include "codegen/grids/WidgetCode.h"

#include <optional>

namespace {

using namespace codegen_test;

// The markup a raw cell text becomes in a widget: its place among the
// widget's cells names it.
QString cellMarkup(int place, const QString &text)
{
    // Places count from 0 along the rows, so a cell's place is row times columns plus column: R2C1
    // of a grid with 2 columns is 2 * 2 + 1 = 5. The first arg fills both %1 markers, which leaves
    // %2 for the text.
    return QStringLiteral("<div class=index_tableGrid1snippet%1 id=index_tableGrid1snippet%1>\n%2\n</div>\n")
        .arg(place)
        .arg(text);
}

// Fixture of the widget tests. Its helpers fix the geometry, spacing and picture type, so a test
// states only the settings that its expectations depend on.
class WidgetCodeTest : public IndexPageTest {
protected:
    WidgetCodeTest() : IndexPageTest(true) {}

    // A widget of rows x columns whose cells read "R<row>C<column>", with a
    // box of 5 pixels of top padding and 2 % of left margin, the only
    // element of the page.
    std::shared_ptr<SKTTable> addWidget(const QString &gridType, int rows, int columns)
    {
        // The top of 40.6 lets a test tell cutting from rounding: the block's rect must keep 40.6
        // while its originY must be 40, where rounding would give 41.
        std::shared_ptr<SKTTable> widget = addTextGrid(gridType, rows, columns, {10, 40.6, 500, 300});
        // This value is expected in the rule for the td cells, as padding:4px, and not in the box
        // rule that boxSpacing describes.
        widget->setPadding(4);
        widget->setTopPadding(5);
        widget->setTopPaddingType(QStringLiteral("pixel"));
        // No margin type is set here, and boxSpacing expects margin-left:2%, so a margin without a
        // type counts as a percentage. The top padding becomes 5px through its type.
        widget->setLeftMargin(2);
        return widget;
    }

    // Takes the generator as a function pointer, so tests of different widgets share the same
    // setup. The caller's widget is passed by reference and may be changed and generated again.
    CodeWidgetHelper generate(std::optional<CodeWidgetHelper> (*generator)(const PageGenerationRun &, SKTTable &),
                              SKTTable &widget)
    {
        // emplace destroys the previous run before it builds the next, so repeated calls in one
        // test do not share a run and the expected names keep the number 1. A reference into the
        // earlier run would dangle after this line.
        run.emplace(document, QStringLiteral("index"), true, false);
        std::optional<CodeWidgetHelper> block = generator(*run, widget);
        EXPECT_TRUE(block);
        // EXPECT_TRUE does not stop the test, so an absent block is replaced by a default one: the
        // comparisons that follow then fail normally, and no empty optional is dereferenced.
        return block.value_or(CodeWidgetHelper());
    }

    // A JPG record under the given name. For image3 on the index page the expected source is
    // index/image3o.JPG: the page, the name with an added o, then the type as the extension.
    static TransformViewPointer picture(const QString &name)
    {
        TransformViewPointer record = tablePicture(0, 0);
        record->setImageName(name);
        record->setImageType(QStringLiteral("JPG"));
        record->setSelectable(true);
        return record;
    }
};

// What the values of addWidget turn into: 5px of top padding, 2% of left margin and 0 for the
// sides that were not set. A change to those values there needs the same change here.
const QString boxSpacing = QStringLiteral(
    "padding-top:5px;padding-bottom:0;padding-left:0;padding-right:0;margin-left:2%;margin-right:0;margin-top:0;"
    "margin-bottom:0;-webkit-border-horizontal-spacing:0;-webkit-border-vertical-spacing:0;");

// Without rows the widgets keep their skeletons with empty texts and, for
// the picture widgets without pictures, an empty source.
TEST_F(WidgetCodeTest, WidgetsWithoutRowsKeepTheirSkeletons)
{
    // With 0 rows there is no cell to read although 2 columns are set. The link and the collapsing
    // part must still carry the same collapse1_index, because Bootstrap finds the part to open
    // through that id.
    std::shared_ptr<SKTTable> panel = addWidget(QStringLiteral("collapsible_text_panel"), 0, 2);
    CodeWidgetHelper block = generate(&WidgetCode::generateCollapsibleTextPanel, *panel);
    // Equality, not a search, so a rule for a cell that does not exist would fail here.
    EXPECT_EQ(block.headerString, ".index_tableGrid1 td{padding:4px;}\n.index_tableGrid1{" + boxSpacing + "}");
    EXPECT_EQ(block.bodyString.toStdString(),
              "<div class=\"index_tableGrid1\">\n<div class=\"panel-group\">\n<div class=\"panel panel-default\">\n"
              "<div class=\"panel-heading\">\n<h4 class=\"panel-title\">\n"
              "<a data-toggle=\"collapse\" href=\"#collapse1_index\"></a>\n</h4>\n</div>\n"
              "<div id=\"collapse1_index\" class=\"panel-collapse collapse\">\n<div class=\"panel-body\">\n</div>\n"
              "</div>\n</div>\n</div>\n</div>\n");
    EXPECT_EQ(block.javaScriptString, QString());
    EXPECT_EQ(block.rect, QRectF(10, 40.6, 500, 300));
    EXPECT_EQ(block.originY, 40);
    EXPECT_TRUE(block.partOfTableFlag);

    // The same record serves the next two generators. It still has neither cells nor pictures, so
    // both must cope with an absent text and an absent picture.
    panel->setGridType(QStringLiteral("collapsible_image_panel"));
    block = generate(&WidgetCode::generateCollapsibleImagePanel, *panel);
    EXPECT_TRUE(block.headerString.startsWith(".index_panel1{" + boxSpacing + "}\n.panel-image {\n"));
    EXPECT_EQ(block.bodyString.toStdString(),
              "<div class=\"index_panel1\">\n<div class=\"panel panel-default\">\n<div class=\"panel-image\">\n"
              "<img src=\"\" class=\"panel-image-preview\" />\n<label for=\"toggle-1-index\"></label>\n</div>\n"
              "<input type=\"checkbox\" id=\"toggle-1-index\" class=\"panel-image-toggle\">\n"
              "<div class=\"panel-body\">\n\n\n</div>\n<div class=\"panel-footer text-center\">\n</div>\n</div>\n"
              "</div>\n");

    // The grid type still reads collapsible_image_panel at this point: the function pointer alone
    // decides which widget is generated.
    block = generate(&WidgetCode::generatePhoto_Hover_Caption, *panel);
    EXPECT_EQ(block.bodyString.toStdString(), "<div class=\"thumbnail index_panel1\">\n<div class=\"index_caption1\">\n"
                                              "\n</div>\n<img src=\"\">\n</div>");
}

// Row 0 heads the panel, the last cell below it is its body; every cell
// brings its rule.
TEST_F(WidgetCodeTest, TheTextPanelTakesItsLastHeadingAndBodyCells)
{
    // Places 0 and 1 form the heading row and places 2 to 5 lie below it, so the cells taken are
    // place 1 and place 5.
    std::shared_ptr<SKTTable> panel = addWidget(QStringLiteral("collapsible_text_panel"), 3, 2);
    const CodeWidgetHelper block = generate(&WidgetCode::generateCollapsibleTextPanel, *panel);
    // The searched text runs from the href to the closing tag, which also proves that R0C0 is not
    // in the link. The body check below rules out the other cells in the same way.
    EXPECT_TRUE(block.bodyString.contains("href=\"#collapse1_index\">" + cellMarkup(1, "R0C1") + "</a>"));
    EXPECT_TRUE(block.bodyString.contains("<div class=\"panel-body\">" + cellMarkup(5, "R2C1") + "\n</div>"));
    // Rules are expected for the four cells that are not shown as well. The brace after the number
    // keeps a longer number with the same first digit from matching.
    for (int place = 0; place < 6; ++place)
        EXPECT_TRUE(block.headerString.contains(QStringLiteral("\n.index_tableGrid1snippet%1{").arg(place)));
}

TEST_F(WidgetCodeTest, TheImagePanelShowsItsFirstPictureAndTwoBodyTexts)
{
    // With a single column a cell's place equals its row: places 1 and 2 are the body texts and
    // place 3 is left over.
    std::shared_ptr<SKTTable> panel = addWidget(QStringLiteral("collapsible_image_panel"), 4, 1);
    // This record is not selectable and has its own template name, yet it must win over image9
    // because it comes first in the array. Its source then starts with basetemplate and not with
    // the page name.
    TransformViewPointer baseTemplate = picture(QStringLiteral("image8"));
    baseTemplate->setSelectable(false);
    baseTemplate->setTemplateName(QStringLiteral("basetemplate"));
    panel->setImageArray({baseTemplate, picture(QStringLiteral("image9"))});
    const CodeWidgetHelper block = generate(&WidgetCode::generateCollapsibleImagePanel, *panel);
    EXPECT_TRUE(block.bodyString.contains(QLatin1String("<img src=\"basetemplate/image8o.JPG\" ")));
    // The body closes directly after R2C0, so the text of row 3 cannot be in it.
    EXPECT_TRUE(block.bodyString.contains("<div class=\"panel-body\">\n" + cellMarkup(1, "R1C0") + "\n"
                                          + cellMarkup(2, "R2C0") + "\n</div>"));
    EXPECT_FALSE(block.headerString.contains(QLatin1String(".index_tableGrid1snippet0{"))) << "row 0 is the picture";
    EXPECT_TRUE(block.headerString.contains(QLatin1String(".index_tableGrid1snippet3{"))) << "row 3: its rule only";
}

// Three columns are three slides, the first of each part marked active.
TEST_F(WidgetCodeTest, TheTextCarouselMakesASlidePerColumn)
{
    // Slides take their texts from rows 1 and 2. Row 0 has cells too, but the full comparison of
    // the body leaves no room for their texts.
    std::shared_ptr<SKTTable> carousel = addWidget(QStringLiteral("text_carousel"), 3, 3);
    carousel->setCarouselIndicatorFlag(1);
    carousel->setCarouselArrowFlag(1);
    carousel->setCarouselStyle(QStringLiteral("Chevron"));
    carousel->setCarouselArrowColor(QStringLiteral("Light"));
    carousel->setCarouselIndicatorColor(QStringLiteral("Dark"));
    carousel->setCarouselAutoPlayFlag(1);
    // Expected in the script as interval: 5000, so the speed is in seconds and the script counts
    // in milliseconds.
    carousel->setCarouselSpeed(5);
    const CodeWidgetHelper block = generate(&WidgetCode::generateTextCarousel, *carousel);

    // Selector with the leading hash, used for the link targets and the style rules. The id
    // attribute of the carousel itself is written without the hash.
    const QString s = QStringLiteral("#quote-carousel1-index");
    QString slides;
    // With 3 columns, row 1 starts at place 3 and row 2 at place 6. Column 1 therefore joins R1C1
    // at place 4 and R2C1 at place 7 in one slide.
    for (int column = 0; column < 3; ++column)
        slides += "\n" + QString(column == 0 ? "<div class=\"item active\">" : "<div class=\"item\">")
                  + "\n<blockquote>\n<div class=\"row\">\n<div class=\"col-sm-12\">\n\n"
                  + cellMarkup(3 + column, QStringLiteral("R1C%1").arg(column)) + "\n"
                  + cellMarkup(6 + column, QStringLiteral("R2C%1").arg(column))
                  + "\n</div>\n</div>\n</blockquote>\n</div>";
    const QString expected =
        "<div class=\"carousel slide\" data-ride=\"carousel\" id=\"quote-carousel1-index\">\n\n"
        "<ol class=\"carousel-indicators\">\n"
        "<li data-target=\"" + s + "\" data-slide-to=\"0\" class=\"active\"></li>\n"
        "<li data-target=\"" + s + "\" data-slide-to=\"1\"></li>\n"
        "<li data-target=\"" + s + "\" data-slide-to=\"2\"></li>\n\n</ol>\n"
        "<div class=\"carousel-inner\">" + slides + "</div>"
        "<a data-slide=\"prev\" href=\"" + s + "\" class=\"left carousel-control\"><span style=\"font-size:1em;\" "
        "class=\"glyphicon glyphicon-chevron-left\" aria-hidden=\"true\"></span></a>\n"
        "<a data-slide=\"next\" href=\"" + s + "\" class=\"right carousel-control\"><span style=\"font-size:1em;\" "
        "class=\"glyphicon glyphicon-chevron-right\" aria-hidden=\"true\"></span></a>\n</div>";
    EXPECT_EQ(block.bodyString.toStdString(), expected.toStdString());
    EXPECT_EQ(block.javaScriptString.toStdString(),
              "<script>$(document).ready(function() {\n$('#quote-carousel1-index').carousel({\npause: true,\n"
              "interval: 5000,\n});\n});\n</script>\n");
    // The Light arrow colour is expected as #fff here and the Dark indicator colour as #000 in the
    // next check.
    EXPECT_TRUE(block.headerString.startsWith(s + "\n{\npadding: 0 10px 30px 10px;\n    margin-top: 30px;\n}\n" + s
                                              + " .carousel-control\n{\nbackground: none;\ncolor: #fff;\n"));
    EXPECT_TRUE(block.headerString.contains(s + " .carousel-indicators .active\n{\nbackground-color: #000;\n}"));
    // The cell rules follow in the order the slides read them.
    const qsizetype first = block.headerString.indexOf(QLatin1String("\n.index_tableGrid1snippet3{"));
    // Place 6 comes before place 4 because a slide reads down its column: 3 and 6 belong to the
    // first slide, 4 opens the second.
    const qsizetype second = block.headerString.indexOf(QLatin1String("\n.index_tableGrid1snippet6{"));
    const qsizetype third = block.headerString.indexOf(QLatin1String("\n.index_tableGrid1snippet4{"));
    // indexOf gives -1 for an absent rule, and each of the three comparisons would then fail, so
    // this line checks presence as well as order.
    EXPECT_TRUE(first > 0 && second > first && third > second);
}

TEST_F(WidgetCodeTest, TextCarouselSettingsDropIndicatorsArrowsAndPlay)
{
    // The carousel is shared by all cases, so each case sets every field listed here, or a value
    // from the case before it would remain.
    const struct {
        int indicators;
        int arrows;
        int autoPlay;
        const char *style;
        const char *interval;
    } cases[] = {
        {0, 1, 1, "Triangle", "interval: 5000,"},
        {1, 0, 0, "Arrow", "interval: false,"},
        {1, 1, 0, "Plain", "interval: false,"},
    };
    std::shared_ptr<SKTTable> carousel = addWidget(QStringLiteral("text_carousel"), 3, 3);
    // The speed stays at 5 throughout. Without auto play the interval must still read false, so
    // the speed counts only while auto play is on.
    carousel->setCarouselSpeed(5);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        carousel->setCarouselIndicatorFlag(c.indicators);
        carousel->setCarouselArrowFlag(c.arrows);
        carousel->setCarouselAutoPlayFlag(c.autoPlay);
        carousel->setCarouselStyle(QString::fromLatin1(c.style));
        const CodeWidgetHelper block = generate(&WidgetCode::generateTextCarousel, *carousel);
        EXPECT_EQ(block.bodyString.contains(QLatin1String("<ol class=\"carousel-indicators\">")), c.indicators == 1);
        EXPECT_EQ(block.bodyString.contains(QLatin1String("carousel-control")), c.arrows == 1);
        EXPECT_TRUE(block.javaScriptString.contains(QLatin1String(c.interval)));
        // The style is a plain character pointer, and == on it would compare addresses. The
        // string_view makes this a comparison of the text.
        if (std::string_view(c.style) == "Plain") {
            EXPECT_TRUE(block.bodyString.contains(QLatin1String("glyphicon-menu-left")));
        }
    }
}

// The caption of row 1, linked without a target; its colour and opacity
// from the last cell below the picture; fading or sliding by the style.
TEST_F(WidgetCodeTest, TheHoverCaptionShowsItsCaptionOverThePicture)
{
    // Row 1 is both the caption row and the last cell below the picture, so a single cell supplies
    // the text, the link, the colour and the opacity.
    std::shared_ptr<SKTTable> caption = addWidget(QStringLiteral("photo_hover_caption"), 2, 1);
    myTextView &text = *caption->grabSelectedTableCellHelper(1, 0);
    // The quotes in the address must come out as %22, since the href is written without quotes
    // around its value.
    text.setLink(QStringLiteral("http://boats.example/\"x\""));
    text.setBackgroundHexColorString(QStringLiteral("223344"));
    // Written with six decimals in the rule, as opacity:0.500000.
    text.setAlphaValue(0.5);
    caption->setImageArray({picture(QStringLiteral("image3"))});
    const struct {
        const char *style;
        const char *in;
        const char *out;
    } cases[] = {{"Fade", "fadeIn", "fadeOut"}, {"Slide", "slideDown", "slideUp"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        caption->setHoverPhotoCaptionStyle(QString::fromLatin1(c.style));
        const CodeWidgetHelper block = generate(&WidgetCode::generatePhoto_Hover_Caption, *caption);
        // Has to follow generate, which replaces the run: the expected cell markup then comes from
        // the same run as the block. Before the first call there would be no run of this test to
        // use.
        const QString cellCode = SnippetViewCode::generateSnippetCode(*run, text, *caption).bodyString;
        EXPECT_EQ(block.bodyString.toStdString(),
                  ("<div class=\"thumbnail index_panel1\">\n<div class=\"index_caption1\">\n"
                   "<a href=http://boats.example/%22x%22>" + cellCode + "</a>\n</div>\n"
                   "<img src=\"index/image3o.JPG\">\n</div>").toStdString());
        // The rule of cell 1 stands directly after the box rule, so no rule for the picture cell
        // of row 0 comes between them.
        EXPECT_TRUE(block.headerString.startsWith(".index_panel1{" + boxSpacing + "}\n.index_tableGrid1snippet1{"));
        EXPECT_TRUE(block.headerString.contains(QLatin1String("\n.index_caption1{\nposition:absolute;\ntop:0;\n"
                                                              "right:0;\nbackground-color:#223344;\nwidth:100%;\n"
                                                              "height:100%;\npadding:2%;\nopacity:0.500000;\n")));
        EXPECT_EQ(block.javaScriptString.toStdString(),
                  std::string("<script>\n$( document ).ready(function() {\n$(\"[rel='tooltip']\").tooltip();\n"
                              "$('.thumbnail').hover(\nfunction(){\n$(this).find('.index_caption1').")
                      + c.in + "(1250);\n},\nfunction(){\n$(this).find('.index_caption1')." + c.out
                      + "(1250);\n}\n);\n});\n</script>");
    }
}

} // namespace
