/*
 * Generates the code of a single picture and compares the header, body and script strings of the
 * returned block with literal texts. The helper published puts an element into a fresh document
 * and runs the generator, while the slide goes to the generator directly. Page modes are globals,
 * so a test sets them before it generates. Generation also stores defaults in the picture, which
 * is why some checks read the record after the call.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/ImageViewCode.h"
#include "model/records/TransformView.h"
#include "support/ElementKey.h"

namespace {

using namespace codegen_test;

// The document and the run end with this call and the block is returned by value, so a caller may
// pass a temporary picture. The publish flag reaches both the run and the generator.
CodeWidgetHelper published(const std::shared_ptr<SKTImage> &image, bool publish = true)
{
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    document.insertGraphic(image, 0);
    const PageGenerationRun run(document, QStringLiteral("index"), publish, false);
    return ImageViewCode::generateImageCode(run, image.get(), publish);
}

const QString windowRules = QStringLiteral(
    ".modal img {\ntext-align:center;\nmargin:0 auto;\nbox-shadow: 0 5px 15px rgba(0, 0, 0, .5);\n}\n"
    ".modal{\noverflow-y: auto;\npadding:20px;\n}\n"
    ".close{\nposition:absolute;\ntop:0px;\nright:0px;\ncolor:white;\nwidth:44px;\nheight:44px;\nfont-size: 28px;\n"
    "font-family: Arial, Baskerville, monospace;\n}\n");

// The subtraction comes before px is joined on, so a window 800 high gives 740px. The height is
// set when the page is ready and again at each resize.
const QString windowHeightScript = QStringLiteral(
    "<script>\n$( document ).ready(function() {\nvar maxHeight = $(window).height() - 60 + \"px\";\n"
    "$(\".modal img\").css(\"max-height\", maxHeight);\n});\n$(window).on(\"resize\", function() {\n"
    "var maxHeight = $(window).height() - 60 + \"px\";\n$(\".modal img\").css(\"max-height\", maxHeight);\n});\n"
    "$(window).trigger('resize');\n</script>\n");

TEST(ImageViewCode, APictureOfTheResponsivePageHasItsPagesClass)
{
    gResponsiveLayoutMode = true;
    // Shadow lengths are cut, not rounded, and the vertical one changes sign: 4.7 gives 4px, 2.9
    // gives 2px and 3.2 gives -3px. The untyped leftPadding of 10 counts as percent, while
    // rightMarginType pixel gives 0px.
    auto image = imageElement({{key("borderHexColorString"), key("")}, {key("borderStyle"), key("")},
                               {key("shadowRadius"), key("4.7")}, {key("shadowHorizontalOffset"), key("2.9")},
                               {key("shadowVerticalOffset"), key("3.2")}, {key("responsiveResizeFlag"), key("1")},
                               {key("responsiveAlignment"), key("3")}, {key("leftPadding"), key("10")},
                               {key("rightMarginType"), key("pixel")}, {key("topMargin"), key("6")},
                               {key("bottomPaddingType"), key("(null)")}, {key("opacity"), key("0.3")},
                               {key("altText"), key("A \"red\" box")}});
    const CodeWidgetHelper block = published(image);
    // In single precision 0.3 times 100 rounds to 30.000002, which the filter shows with six
    // decimals. The empty border colour becomes transparent but keeps the # in front. The top
    // margin of 6 is written without a unit.
    EXPECT_EQ(block.headerString.toStdString(),
              ".index_image3{width:200px;height:100px;text-align:right;border-width:0px;border-style:none;"
              "border-color:#transparent;opacity:0.300000;filter:alpha(opacity=30.000002);"
              "box-shadow: 2px -3px 4px #5B5B5B;padding-top:0%;padding-bottom:0%;padding-left:10%;padding-right:0%;"
              "margin-top:6;margin-bottom:0;margin-left:0%;margin-right:0px;}\n\n");
    EXPECT_EQ(block.bodyString, "<div class=index_image3><center><img src=\"index/image3o.PNG\" class=\"img-responsive\" "
                                "title=\"A &quot;red&quot; box\" alt=\"A &quot;red&quot; box\"></center></div>\n");
    EXPECT_EQ(block.javaScriptString, windowHeightScript);
    // These values are stored by the generator, so they hold only after published has run. An
    // empty border style becomes none, and (null) as bottomPaddingType counts as unset and becomes
    // %.
    EXPECT_EQ(image->borderHexColorString(), "transparent");
    EXPECT_EQ(image->borderStyle(), "none");
    EXPECT_EQ(image->bottomPaddingType(), "%");
    EXPECT_EQ(image->topMarginType(), "px");
    EXPECT_EQ(image->bottomMarginType(), "px");
}

TEST(ImageViewCode, AnEnlargingPictureOpensAWindowWithItsCaption)
{
    const QString anchor = QStringLiteral("<a class=image3 href=\"#popup_image3\" %1 data-toggle=\"modal\" "
                                          "data-target=\"#popup_image3\"><img class=\"img-responsive\" "
                                          "src=\"index/image3o.PNG\"></a>\n<div class=\"modal fade\" id=\"popup_image3\" "
                                          "tabindex=\"-1\" role=\"dialog\" aria-labelledby=\"#popUpLabel_image3\" "
                                          "aria-hidden=\"true\">\n<button type=\"button\" class=\"close\" "
                                          "data-dismiss=\"modal\">x</button>\n<img class=\"img-responsive\" "
                                          "src=\"index/image3o.PNG\">\n%2\n</div>\n");
    const QString span = QStringLiteral(
        "<p align=center><span style=\"background-color:#ffffff; padding-right:10px;padding-left:10px;\">%1</span></p>");
    // Backdrop 0 adds a white rule, 2 a transparent one and 1 none. A quote in a link becomes %22,
    // so page"2.html turns into page%222.html, whose last 2 comes from the name. A link of (null)
    // counts as no link. Both texts enter anchor through one arg call, which does not search
    // inserted text for markers, so %22 survives.
    const struct {
        const char *name;
        QVariantMap properties;
        QString header;
        QString body;
    } cases[] = {
        {"white backdrop, caption with its link as stored (quotes escaped)",
         {{key("backdropLightingFlag"), key("0")}, {key("link"), key("page\"2.html")}, {key("altText"), key("Boat")}},
         windowRules + ".modal-backdrop{\nbackground-color: white;\n}",
         anchor.arg("href=page%222.html title=\"Boat\"", span.arg("<a href=\"page%222.html\">Boat</a>"))},
        {"clear backdrop, caption without link",
         {{key("backdropLightingFlag"), key("2")}, {key("link"), key("(null)")}, {key("altText"), key("Boat")}},
         windowRules + ".modal-backdrop{\nbackground-color: transparent;\n}",
         anchor.arg("title=\"Boat\"", span.arg("Boat"))},
        {"another backdrop, no caption", {{key("backdropLightingFlag"), key("1")}, {key("altText"), key("")}},
         windowRules, anchor.arg("title=\"\"", QString())},
    };
    for (const auto &c : cases) {
        QVariantMap properties = c.properties;
        properties.insert(key("imageEnlargeFlag"), key("1"));
        const CodeWidgetHelper block = published(imageElement(properties));
        EXPECT_EQ(block.headerString.toStdString(), c.header.toStdString()) << c.name;
        EXPECT_EQ(block.bodyString.toStdString(), c.body.toStdString()) << c.name;
        EXPECT_EQ(block.javaScriptString, windowHeightScript) << c.name;
    }

    // The mode is switched on after the loop because the headers compared there begin with the
    // window rules and hold no rule for the picture itself.
    gResponsiveLayoutMode = true;
    const QString header = published(imageElement({{key("imageEnlargeFlag"), key("1")}})).headerString;
    EXPECT_TRUE(header.startsWith(".index_image3{border-width:0px;")) << "a published responsive page has the rule too";
    EXPECT_TRUE(header.contains("}\n\n\n.modal img {"));
    // The literal is twelve characters long, hence left(12). Unpublished, the page gets no picture
    // rule although the responsive mode is still on.
    EXPECT_EQ(published(imageElement({{key("imageEnlargeFlag"), key("1")}}), false).headerString.left(12), ".modal img {");
}

TEST(ImageViewCode, MailPagesStyleTheirPicturesInline)
{
    gEmailCodeMode = true;
    // Side spaces are taken off the picture's width instead of being written in the style: 100 - 5
    // - 10 leaves 85%. Only the top padding has the type pixel, so the bottom one stays in
    // percent.
    const CodeWidgetHelper plain = published(imageElement({{key("leftPadding"), key("5")}, {key("rightMargin"), key("10")},
                                                           {key("topPadding"), key("4")}, {key("topPaddingType"), key("pixel")},
                                                           {key("responsiveAlignment"), key("2")}}));
    const QString style = QStringLiteral(
        "padding-top:4px;padding-bottom:0%;margin-top:0;margin-bottom:0;opacity:1.000000;text-align:center;width:100%;");
    EXPECT_EQ(plain.bodyString.toStdString(),
              QStringLiteral("<div class=image3 style='%1'><img src=\"index/image3@2x.PNG\" title=\"\" alt=\"\" "
                             "width=\"85%\" style='width:85%;'></div>\n")
                  .arg(style)
                  .toStdString());
    EXPECT_TRUE(plain.javaScriptString.isEmpty());

    // An empty linkOption falls back to _self. Without side spaces the width is 100%, and without
    // responsiveAlignment no text-align is written.
    const CodeWidgetHelper linked = published(imageElement({{key("link"), key("a.html")}, {key("linkOption"), key("")}}));
    EXPECT_EQ(linked.bodyString.toStdString(),
              "<div class=image3 style='padding-top:0%;padding-bottom:0%;margin-top:0;margin-bottom:0;"
              "opacity:1.000000;width:100%;'><a href='a.html' target=_self><img src=\"index/image3@2x.PNG\" "
              "title=\"\" alt=\"\" width=\"100%\"></a></div>\n");
}

TEST(ImageViewCode, ASlideHasOnlyItsRule)
{
    SKTDocument document;
    document.location().pageName = QStringLiteral("index");
    TransformView slide(QRectF(0, 0, 300, 150));
    slide.setImageName(QStringLiteral("image4"));
    slide.setImageType(QStringLiteral("JPG"));
    slide.setAlpha(1);
    slide.setSlideShowNumber(0);
    const PageGenerationRun run(document, QStringLiteral("index"), true, false);
    const CodeWidgetHelper block = ImageViewCode::generateImageCode(run, &slide, true);
    EXPECT_TRUE(block.headerString.startsWith(".image4{border-width:0px;border-style:none;border-color:#transparent;"));
    EXPECT_TRUE(block.bodyString.isEmpty());
    // No padding type was set above, so a slide's record receives the generator's defaults too.
    EXPECT_EQ(slide.topPaddingType(), "%");
}

} // namespace
