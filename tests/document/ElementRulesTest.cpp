/*
 * Checks how the text of a style rule becomes an element record, and how body lines add titles and
 * links to picture records. The first kind of test wraps a rule in FlattenedRule, passes it to an
 * ImageRules or ElementRules function and reads the result through its getters. The second kind
 * starts from an existing record, which readImageLinks fills in place. Most expectations concern
 * absent, fractional or oversized values, where a default or a limit has to apply.
 */
#include "document/ElementRules.h"
#include "document/FlattenedRule.h"
#include "document/ImageRules.h"
#include "document/PageImageFiles.h"
#include "document/PageSettings.h"
#include "model/core/SKTGraphic.h"
#include "support/QtPrinters.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// An image rule of the generator's form (opacity 1), declarations replaced
// or added after it.
QString imageRule(const QString &declarations)
{
    // The given declarations go after the fixed ones. A case that needs another value for a fixed
    // one replaces its text in the finished rule, and that replacement silently does nothing if
    // the wording here no longer matches it.
    return QStringLiteral(".image4{position:absolute;left:10px;top:20px;z-index:6;imagename:image4;imagetype:PNG;"
                          "width:200px;height:150px;reflection:0;reflection-fraction:0.000000;") +
           declarations + u'}';
}

TransformViewPointer image(const QString &line)
{
    return ImageRules::generateAnImageView(FlattenedRule(line), PageImageFiles(QString()));
}

TEST(ImageRules, ImageRuleEdgeCases)
{
    // Each case brings its own check as a function, because the cases look at different fields.
    // The name goes into the failure message.
    const struct {
        const char *name;
        QString line;
        std::function<void(const TransformView &)> check;
    } cases[] = {
        {"defaults of absent declarations", imageRule({}),
         [](const TransformView &r) {
             EXPECT_EQ(r.frame(), QRectF(10, 20, 200, 150));
             // The tag is read from the z-index.
             EXPECT_EQ(r.tag(), 6);
             EXPECT_EQ(r.imageName(), QStringLiteral("image4"));
             EXPECT_EQ(r.imageType(), QStringLiteral("PNG"));
             // Without declared original sizes the rule's own width and height are expected, here
             // 200 and 150.
             EXPECT_EQ(r.originalWidth(), 200);
             EXPECT_EQ(r.originalHeight(), 150);
             EXPECT_FLOAT_EQ(r.alpha(), 1);
             EXPECT_FALSE(r.retinaFlag());
             // An absent number must read as NoMembership and not as 0, because 0 can be a real
             // number: the grids further down are created with the number 0.
             for (int number : {r.slideShowNumber(), r.slideNumber(), r.galleryNumber(), r.rowSpot(),
                                r.columnSpot(), r.tableNumber(), r.groupNumber(), r.imageEnlargeFlag(),
                                r.sectionNumber(), r.sectionRowSpot(), r.sectionColumnSpot()})
                 EXPECT_EQ(number, SKTGraphic::NoMembership);
             EXPECT_EQ(r.borderStyle(), QStringLiteral("none"));
             EXPECT_EQ(r.borderWidth(), 0);
             EXPECT_EQ(r.borderHexColorString(), QStringLiteral("000000"));
             EXPECT_EQ(r.topPaddingType(), QStringLiteral("%"));
             EXPECT_EQ(r.scrollFlag(), 0);
             EXPECT_FALSE(r.moveLock());
             EXPECT_TRUE(r.image().isNull());
             EXPECT_FALSE(r.imageLastModDate().isValid());
         }},
        {"a slide keeps both its numbers", imageRule(QStringLiteral("slideShowNumber:2;slideNumber:1;")),
         [](const TransformView &r) {
             EXPECT_EQ(r.slideShowNumber(), 2);
             EXPECT_EQ(r.slideNumber(), 1);
         }},
        {"a gallery picture keeps its spot",
         imageRule(QStringLiteral("galleryNumber:3;galleryRowSpot:1.9;galleryColumnSpot:2;")),
         [](const TransformView &r) {
             EXPECT_EQ(r.galleryNumber(), 3);
             // The fraction is cut off and not rounded: 1.9 gives row 1.
             EXPECT_EQ(r.rowSpot(), 1);
             EXPECT_EQ(r.columnSpot(), 2);
         }},
        {"the reflection band is not part of the frame", imageRule({}).replace(QStringLiteral("reflection-fraction:0.000000"),
                                                                             QStringLiteral("reflection-fraction:0.5")),
         [](const TransformView &r) {
             // The rule's height covers the picture and its reflection, so the picture gets the
             // height divided by 1 plus the fraction: 150 / 1.5 = 100. The original height keeps
             // the undivided 150.
             EXPECT_EQ(r.frame(), QRectF(10, 20, 200, 100));
             EXPECT_EQ(r.originalHeight(), 150);
             EXPECT_FLOAT_EQ(r.reflection(), 0.5f);
         }},
        {"a bordered picture takes its own height",
         imageRule(QStringLiteral("border-width:2px;border-style:solid;border-color:#FF0000;originalHeight:120;")),
         [](const TransformView &r) {
             // With a border width in the rule the frame takes originalHeight, 120, in place of
             // the 150 declared as height.
             EXPECT_EQ(r.frame().height(), 120);
             EXPECT_EQ(r.borderWidth(), 2);
             EXPECT_EQ(r.borderStyle(), QStringLiteral("solid"));
             EXPECT_EQ(r.borderHexColorString(), QStringLiteral("FF0000"));
         }},
        {"a border without a kept style still gives the own height",
         imageRule(QStringLiteral("border-width:2px;border-style:none;originalHeight:120;")),
         [](const TransformView &r) {
             // The declared width of 2px still selects the original height, although the style
             // none leaves the record with a border width of 0. The height must therefore be
             // chosen from the rule and not from the border that was kept.
             EXPECT_EQ(r.frame().height(), 120);
             EXPECT_EQ(r.borderWidth(), 0);
         }},
        {"no side is larger than a page's",
         imageRule(QStringLiteral("originalHeight:2147483647;"))
             .replace(QStringLiteral("height:150px"), QStringLiteral("height:2147483647px"))
             .replace(QStringLiteral("width:200px"), QStringLiteral("width:99999999999px")),
         [](const TransformView &r) {
             // One side is the largest 32-bit integer and the other lies beyond that range, so the
             // limit has to hold for numbers that an int cannot take. The position is not
             // affected.
             EXPECT_EQ(r.frame(), QRectF(10, 20, PageSettings::MaximumSide, PageSettings::MaximumSide));
             EXPECT_EQ(r.originalWidth(), PageSettings::MaximumSide);
             EXPECT_EQ(r.originalHeight(), PageSettings::MaximumSide);
         }},
        {"only a retina of 1 is retina", imageRule(QStringLiteral("retina:2;")),
         [](const TransformView &r) { EXPECT_FALSE(r.retinaFlag()); }},
        {"a retina of 1", imageRule(QStringLiteral("retina:1;")),
         [](const TransformView &r) { EXPECT_TRUE(r.retinaFlag()); }},
        {"look, shadow and links of the element",
         imageRule(QStringLiteral("fixed:1;imageAlpha:0.25;shadowRadius:3.0;shadowBlurRadius:4;shadowDistanceX:1;"
                                  "shadowDistanceY:-2;rotationAngle:30;bubbleFlag:1;bubbleShape:star;enlarge:1;"
                                  "backdrop:2;groupNumber:5;tableNumber:1;templateName:basetemplate;"
                                  "manualLayerIndex:3;topPaddingStr:4;leftMarginTypeStr:pixel;"))
             .replace(QStringLiteral("position:absolute"), QStringLiteral("position:fixed")),
         [](const TransformView &r) {
             EXPECT_EQ(r.scrollFlag(), 1);
             // The rule holds both position:fixed and fixed:1. The slideshow test below expects
             // the move lock from fixed:1 with an absolute position.
             EXPECT_TRUE(r.moveLock());
             EXPECT_FLOAT_EQ(r.alpha(), 0.25f);
             // No shadow flag is declared, so the shadow values alone must switch the shadow on.
             EXPECT_TRUE(r.shadowFlag());
             // Comes from shadowBlurRadius, which is 4, and not from shadowRadius, which is 3.0 in
             // the same rule.
             EXPECT_FLOAT_EQ(r.shadowRadius(), 4);
             EXPECT_FLOAT_EQ(r.shadowHorizontalOffset(), 1);
             EXPECT_FLOAT_EQ(r.shadowVerticalOffset(), -2);
             EXPECT_FLOAT_EQ(r.rotationAngle(), 30);
             EXPECT_EQ(r.bubbleFlag(), 1);
             EXPECT_EQ(r.bubbleShape(), QStringLiteral("star"));
             EXPECT_EQ(r.imageEnlargeFlag(), 1);
             // The 2 is kept as a number here, whereas a retina of 2 reads as false.
             EXPECT_EQ(r.backdropLightingFlag(), 2);
             EXPECT_EQ(r.groupNumber(), 5);
             EXPECT_EQ(r.tableNumber(), 1);
             EXPECT_EQ(r.templateName(), QStringLiteral("basetemplate"));
             EXPECT_EQ(r.manualLayerIndex(), 3);
             EXPECT_EQ(r.topPadding(), 4);
             EXPECT_EQ(r.leftMarginType(), QStringLiteral("pixel"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The record exists only until the end of this statement, so a check must not keep the
        // reference it receives.
        c.check(*image(c.line));
    }
}

// The reflection divides the frame: a fraction outside 0 to 1, or no
// number, cannot make it negative, infinite or empty.
TEST(ImageRules, TheReflectionFractionIsTakenBetweenZeroAndOne)
{
    // Heights follow 150 / (1 + fraction) after the fraction is limited: -0.5 becomes 0 and gives
    // 150, 2 becomes 1 and gives 75, 0.25 gives 120. A number too large for a double, 1e999,
    // counts as 1, but the words inf and nan count as no number and give 0.
    const std::pair<const char *, double> cases[] = {
        {"-0.5", 150}, {"2", 75}, {"1e999", 75}, {"-1e999", 150}, {"nan", 150}, {"inf", 150}, {"x", 150}, {"0.25", 120},
    };
    for (const auto &[fraction, height] : cases) {
        SCOPED_TRACE(fraction);
        const TransformViewPointer record = image(
            imageRule({}).replace(QStringLiteral("reflection-fraction:0.000000"), QStringLiteral("reflection-fraction:") + QLatin1String(fraction)));
        // Exact comparison is sound because 150 divided by 1, 1.25 and 2 has no rounding error.
        EXPECT_EQ(record->frame().height(), height);
        // A fraction that is not a number would fail both this comparison and the next, since
        // every ordering comparison with it is false.
        EXPECT_GE(record->reflection(), 0);
        EXPECT_LE(record->reflection(), 1);
    }
}

TEST(ElementRules, OwnersReadTheirSettingsAndDefaults)
{
    // The slideshow's number is the second argument, 5. The 0 in the class name of the rule does
    // not count.
    const auto slideshow = ElementRules::generateASlideshowView(
        FlattenedRule(QStringLiteral(
            ".slideshow0{position:absolute;left:20px;top:400px;z-index:9;width:300px;height:200px;border:0px solid 000;"
            "overflow:hidden;margin:0 auto;fixed:1;groupNumber:4;autoStart:1;templateName:home;manualLayerIndex:2;"
            "sectionNumber:1;carouselArrowColor:Dark;carouselSpeed:3;carouselArrowStyle:Round;}")),
        5);
    EXPECT_EQ(slideshow->frame(), QRectF(20, 400, 300, 200));
    EXPECT_EQ(slideshow->slideShowNumber(), 5);
    EXPECT_EQ(slideshow->tag(), 9);
    EXPECT_TRUE(slideshow->moveLock());
    EXPECT_EQ(slideshow->groupNumber(), 4);
    EXPECT_EQ(slideshow->slideShowAutomaticFlag(), 1);
    EXPECT_EQ(slideshow->manualLayerIndex(), 2);
    EXPECT_EQ(slideshow->sectionNumber(), 1);
    EXPECT_EQ(slideshow->sectionRowSpot(), SKTGraphic::NoMembership);
    // The rule declares no arrow flag, only a colour and a style for the arrows, and 1 is
    // expected.
    EXPECT_EQ(slideshow->carouselArrowFlag(), 1);
    EXPECT_EQ(slideshow->carouselArrowColor(), QStringLiteral("Dark"));
    // Only the arrow colour is declared. The indicators must fall back to Light and not borrow the
    // Dark of the arrows.
    EXPECT_EQ(slideshow->carouselIndicatorColor(), QStringLiteral("Light"));
    EXPECT_EQ(slideshow->carouselSpeed(), 3);
    // The style is read from carouselArrowStyle, although the getter does not mention arrows.
    EXPECT_EQ(slideshow->carouselStyle(), QStringLiteral("Round"));
    EXPECT_EQ(slideshow->textType(), QStringLiteral("Slideshow"));

    // This rule has no position and leaves out the column count, so it covers defaults that the
    // slideshow rule does not reach.
    const auto gallery = ElementRules::generateAGalleryView(
        FlattenedRule(QStringLiteral(".galleryGrid0{left:1px;top:2px;z-index:3;width:40px;height:50px;numOfRows:2;"
                                     "padding:5.7;backdrop:1;}")),
        0);
    EXPECT_EQ(gallery->frame(), QRectF(1, 2, 40, 50));
    EXPECT_EQ(gallery->scrollFlag(), 0);
    EXPECT_EQ(gallery->numOfGalleryRows(), 2);
    // An absent column count stays distinguishable from a count of 0. Code that loops over the
    // columns has to expect NoMembership here.
    EXPECT_EQ(gallery->numOfGalleryColumns(), SKTGraphic::NoMembership);
    // For a gallery an absent shadow flag reads as NoMembership, while the line test below expects
    // 0 for the same absence.
    EXPECT_EQ(gallery->shadowFlag(), SKTGraphic::NoMembership);
    // The padding of 5.7 loses its fraction.
    EXPECT_EQ(gallery->padding(), 5);
    EXPECT_EQ(gallery->backdropLightingFlag(), 1);
    EXPECT_EQ(gallery->groupNumber(), SKTGraphic::NoMembership);

    // The section paddings say nothing about the record's.
    const auto table = ElementRules::generateATableView(
        FlattenedRule(QStringLiteral(".tableGrid0{position:absolute;left:1px;top:2px;z-index:3;width:40px;height:50px;"
                                     "numOfRows:2;numOfColumns:3;sectionTopPadding:40;topPaddingStr:0;"
                                     "navbarCenteredFlag:Yes;sectionID:about;}")),
        2);
    // Default for a rule that names no grid type.
    EXPECT_EQ(table->gridType(), QStringLiteral("table"));
    EXPECT_EQ(table->tableNumber(), 2);
    EXPECT_EQ(table->maxWidth(), SKTGraphic::NoMembership);
    EXPECT_EQ(table->topPadding(), 0);
    EXPECT_EQ(table->topPaddingType(), QStringLiteral("%"));
    EXPECT_EQ(table->topPaddingLevelString(), QStringLiteral("None"));
    EXPECT_EQ(table->parallaxScrollEffect(), QStringLiteral("None"));
    EXPECT_EQ(table->hoverPhotoCaptionStyle(), QStringLiteral("Slide"));
    // The navigation bar settings are the texts Yes and No and not numbers, and an absent one
    // reads as No.
    EXPECT_EQ(table->navbarFixedToTopFlag(), QStringLiteral("No"));
    EXPECT_EQ(table->navbarCenteredFlag(), QStringLiteral("Yes"));
    EXPECT_EQ(table->videoBackground(), QString());
    EXPECT_EQ(table->sectionIDString(), QStringLiteral("about"));
    EXPECT_EQ(table->carouselSpeed(), 5);
    EXPECT_EQ(table->numOfRows(), 2);
    EXPECT_EQ(table->numOfColumns(), 3);
}

// Counts drive loops over every cell of a grid.
TEST(ElementRules, RowColumnAndGalleryCountsReadAtMostAThousand)
{
    // Neither count can be used as it stands: 1e30 fits no integer type, and C++ leaves the
    // conversion of such a double undefined, so the limit has to apply before the value becomes an
    // integer.
    const QString counts = QStringLiteral("{left:1px;top:2px;width:40px;height:50px;numOfRows:99999999;numOfColumns:1e30;}");
    const auto table = ElementRules::generateATableView(FlattenedRule(QStringLiteral(".tableGrid0") + counts), 0);
    EXPECT_EQ(table->numOfRows(), ElementRules::MaxCount);
    EXPECT_EQ(table->numOfColumns(), ElementRules::MaxCount);
    const auto gallery = ElementRules::generateAGalleryView(FlattenedRule(QStringLiteral(".galleryGrid0") + counts), 0);
    EXPECT_EQ(gallery->numOfGalleryRows(), ElementRules::MaxCount);
    EXPECT_EQ(gallery->numOfGalleryColumns(), ElementRules::MaxCount);
}

TEST(ElementRules, LinesReadTheirEndsAndLook)
{
    // Lines have no width or height in their rules. Two end points place them, and the second case
    // shows an opacity of 1 when lineAlpha is absent.
    const struct {
        const char *name;
        QString line;
        QPointF begin;
        QPointF end;
        double alpha;
    } cases[] = {
        {"half alpha",
         ".line0{position:absolute;lineOriginX:10;lineOriginY:20;lineEndX:200;lineEndY:20;z-index:6;fixed:0;"
         "lineAlpha:0.500000;border-style:solid;border-width:2px;border-color:#FF0000;groupNumber:-99;shadowFlag:1;"
         "templateName:home;manualLayerIndex:0;drawBeginArrow:1;drawEndArrow:0;}",
         QPointF(10, 20), QPointF(200, 20), 0.5},
        {"opaque without lineAlpha", ".line1{position:absolute;lineOriginX:0;lineOriginY:5;lineEndX:7;lineEndY:9;}",
         QPointF(0, 5), QPointF(7, 9), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LineViewPointer line = ElementRules::generateALineView(FlattenedRule(c.line));
        EXPECT_EQ(line->beginPoint(), c.begin);
        EXPECT_EQ(line->endPoint(), c.end);
        EXPECT_DOUBLE_EQ(line->alphaValue(), c.alpha);
    }
    // The first rule is read again outside the loop for the fields that only it declares. The
    // second rule then shows the defaults of those fields.
    const LineViewPointer first = ElementRules::generateALineView(FlattenedRule(cases[0].line));
    EXPECT_EQ(first->borderStyle(), QStringLiteral("solid"));
    EXPECT_EQ(first->borderWidth(), 2);
    EXPECT_EQ(first->borderHexColorString(), QStringLiteral("FF0000"));
    EXPECT_TRUE(first->drawBeginArrow());
    EXPECT_FALSE(first->drawEndArrow());
    EXPECT_EQ(first->tag(), 6);
    EXPECT_EQ(first->shadowFlag(), 1) << "as the Format list set it";
    const LineViewPointer second = ElementRules::generateALineView(FlattenedRule(cases[1].line));
    EXPECT_EQ(second->borderStyle(), QStringLiteral("none"));
    EXPECT_EQ(second->borderHexColorString(), QStringLiteral("000000"));
    EXPECT_EQ(second->groupNumber(), SKTGraphic::NoMembership);
    // An absent shadow flag is 0 for a line, unlike the gallery's.
    EXPECT_EQ(second->shadowFlag(), 0);
}

TEST(ImageRules, BodyLinesGiveTitlesLinksAndTargets)
{
    // A line belongs to image1 by its class, and the whole line is then searched: the title may
    // stand on the img while the class is on the div around it. In a class list only the first
    // name counts, so a list that starts with image12 or img-responsive gives nothing.
    const struct {
        const char *name;
        QStringList lines;
        // When false, an unquoted class must be followed by a space. When true, a following > or
        // quote will do as well, but a further digit never does, so image12 and image10 are not
        // taken for image1.
        bool divPrefixes;
        // No value means that the lines did not set the field. Entities are expected decoded, so
        // &amp; becomes & in the title.
        std::optional<QString> title;
        // Decoded as well, %22 becoming a quote. An address that opens the enlarge pop-up leaves
        // the link without a value, while the title of the same line is still taken.
        std::optional<QString> link;
        // _blank and _parent are kept and an unknown target such as _top becomes _self. A link
        // without a target leaves this without a value.
        std::optional<QString> target;
    } cases[] = {
        {"a linked picture",
         {"<div class=image1 ><a href=say%22hi%22.html target=_blank><img src=\"home/image1@2x.PNG\" width=100% "
          "class=\"img-responsive\" title=\"Tom &amp; &quot;Jerry&quot;\" alt=\"x\"></a></div>"},
         false, "Tom & \"Jerry\"", "say\"hi\".html", "_blank"},
        {"the enlarge pop-up is no link of the element",
         {"<a class=image1 href=\"#popup_image1\"  data-toggle=\"modal\" title=\"Big\">"}, false, "Big", std::nullopt,
         std::nullopt},
        {"an unknown target is _self", {"<div class=image1 ><a href=x.html target=_top>"}, false, std::nullopt, "x.html",
         "_self"},
        {"a quoted class", {"<span class=\"image1\" title=\"Quoted\">"}, false, "Quoted", std::nullopt, std::nullopt},
        {"a slide's picture, first of its class list",
         {"<div class=\"slide0\"><a href=next.html target=_blank title=\"A slide\"><img src=home/image1@2x.JPG "
          "class=\"image1 img-responsive\"></a></div>"},
         false, "A slide", "next.html", "_blank"},
        {"a class list naming another picture first",
         {"<img class=\"image12 image1\" title=\"Twelve\">",
          "<img class=\"img-responsive image1\" title=\"Any\">"},
         false, std::nullopt, std::nullopt, std::nullopt},
        {"the last line decides each value",
         {"<div class=image1 title=\"First\"><a href=one.html target=_parent>", "<div class=image1 title=\"Second\">"},
         false, "Second", "one.html", "_parent"},
        {"another picture's lines are not this one's",
         {"<div class=image12 title=\"Twelve\">", "<a class=image10 href=ten.html>"}, false, std::nullopt,
         std::nullopt, std::nullopt},
        {"with Bootstrap a class ended by anything but a name counts",
         {"<div class=image1>title=\"Closed\"", "<div class=image1\"><a href=one.html>"}, true, "Closed",
         "one.html", std::nullopt},
        {"with Bootstrap a longer picture's class does not count",
         {"<div class=image12 title=\"Twelve\">", "<div class=image10><a href=ten.html target=_blank>"}, true,
         std::nullopt, std::nullopt, std::nullopt},
        {"a class without a space after it counts only with Bootstrap", {"<div class=image1>title=\"x\""}, false,
         std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new record, so a value from an earlier case cannot satisfy a later one.
        // Its image name is what the classes in the lines are compared with.
        auto record = std::make_shared<TransformView>();
        record->setImageName(QStringLiteral("image1"));
        // The call fills the shared record in place. Lines are taken in order and each value is
        // replaced separately: a second line with only a title changes First to Second and leaves
        // the link one.html of the first line.
        ImageRules::readImageLinks(c.lines, {record}, c.divPrefixes);
        // The alt text comes from the title attribute. The first case also has an alt of x, which
        // must not be used.
        EXPECT_EQ(record->altText(), c.title);
        EXPECT_EQ(record->link(), c.link);
        EXPECT_EQ(record->linkOption(), c.target);
    }
}

} // namespace
