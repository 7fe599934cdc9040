#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The code of a slideshow: its design rule, the rules of its frame and
// buttons, the four pieces of its script and its markup (the slides from
// the last to the first), and the carousel block of the published page.
namespace SlideshowTemplates {

// The design rule the page reader rebuilds the slideshow from: number,
// position word, left, top, z-index, width, height, lock, group, automatic
// flag, template name, layer index, section and cell, the carousel settings
// (the style under "carouselArrowStyle") and the look declarations.
inline const CodeTemplate designRule{
    u"\n"
    u".slideshow%d{position:%v;left:%dpx;top:%dpx;z-index:%d;width:%dpx;height:%dpx;border:0px "
    u"solid 000;overflow:hidden;margin:0 auto;fixed:%d;groupNumber:%d;autoStart:%d;templateName:%v;"
    u"manualLayerIndex:%d;sectionNumber:%d;sectionRowSpot:%d;sectionColumnSpot:%d;"
    u"carouselArrowFlag:%d;carouselArrowColor:%v;carouselIndicatorFlag:%d;carouselIndicatorColor:%v;"
    u"carouselAutoPlayFlag:%d;carouselSpeed:%d;carouselArrowStyle:%v;%@}\n\n"};

// Number, width, height, number, width.
inline const CodeTemplate frameRule{
    u"#slideshow_all%d{width:%dpx;height:%dpx;position:absolute;overflow: hidden;margin: 0 auto;}\n"
    u".slide%d{width: %dpx;float: left;}\n\n"};

// Number twice, half the height, number.
inline const CodeTemplate buttonRules{
    u"\n #previousButton%d, #nextButton%d{\n padding:0px;\n vertical-align:middle;\n"
    u" opacity:0.60;filter:alpha(opacity=60);\ntext-align:center;\n"
    u"font-size:40px;color:#FFFFFF;font-family:\"Trebuchet MS\";width: 40px;\n height: 50px;\n"
    u" border: 0px solid #000;\nposition: absolute;\n background-color:#000;\n top: %fpx;\n"
    u" cursor: hand;\n z-index:9999;\n }\n#nextButton%d{\n right: 0;\n }\n\n"};

// Head, ready handler, stepping functions, button update.
inline const CodeTemplate scriptPieces{
    u"%@\n%@\n%@\n%@\n"};

// Number, slide count, number, number, strip width, number, slide width.
inline const CodeTemplate scriptHead{
    u"\n<script type=\"text/javascript\">\n var numOfSlides%d = %d;\n var currentSlide%d = 0;\n"
    u" var totalWidth%d = %f;\nvar slideWidth%d=%f;\n\n"};

// Number five times.
inline const CodeTemplate readyHandler{
    u"$(document).ready(function(){\n $(\"#previousButton%d\").click(showPreviousSlide%d);\n"
    u" $(\"#nextButton%d\").click(showNextSlide%d);\nupdateButtons%d();\n\n });\n\n"};

// Number six times, the stop text, number eight times.
inline const CodeTemplate steppingFunctions{
    u"function showPreviousSlide%d()\n{\n currentSlide%d--;\n"
    u"$(\"#slideshow_all%d\").animate({scrollLeft:currentSlide%d*slideWidth%d}, 1000);\n"
    u"updateButtons%d();\n%@\n }\n \nfunction showNextSlide%d()\n{\n"
    u" if(currentSlide%d < numOfSlides%d-1) {currentSlide%d++;\n \n"
    u"$(\"#slideshow_all%d\").animate({scrollLeft: currentSlide%d*slideWidth%d}, 1000);\n"
    u"updateButtons%d();\n }}\n\n"};

// Number eight times and the start text.
inline const CodeTemplate automaticButtonUpdate{
    u"function updateButtons%d()\n {\n if(currentSlide%d < numOfSlides%d-1) {\n"
    u" $(\"#nextButton%d\").show();\n } else {\n $(\"#nextButton%d\").hide();\n }\n"
    u" if(currentSlide%d > 0) {\n $(\"#previousButton%d\").show();\n } else {\n"
    u" $(\"#previousButton%d\").hide();\n }\n }\n%@\n</script>"};

// Number eight times.
inline const CodeTemplate buttonUpdate{
    u"function updateButtons%d()\n {\n if(currentSlide%d < numOfSlides%d-1) {\n"
    u" $(\"#nextButton%d\").show();\n } else {\n $(\"#nextButton%d\").hide();\n }\n"
    u" if(currentSlide%d > 0) {\n $(\"#previousButton%d\").show();\n } else {\n"
    u" $(\"#previousButton%d\").hide();\n }\n }\n</script>"};

// Each automatic slideshow keeps its own timer, so stepping back on one
// never stops another: number.
inline const CodeTemplate stopText{
    u"clearInterval(autoStart%d);"};

// Number twice.
inline const CodeTemplate startText{
    u"var autoStart%d = setInterval(showNextSlide%d, 5000);"};

// Number twice.
inline const CodeTemplate markupOpening{
    u"<div class=slideshow%d>\n<div id=slideshow_all%d>\n"};

// Number, folder, name, type, name.
inline const CodeTemplate plainSlide{
    u"<div class=\"slide%d\"><img src=%@/%@@2x.%@ class=\"%@ img-responsive\"></div>\n"};

// Number, link, target, title, folder, name, type, name.
inline const CodeTemplate linkedSlide{
    u"<div class=\"slide%d\"><a href=%@ target=%@ title=\"%@\"><img src=%@/%@@2x.%@ "
    u"class=\"%@ img-responsive\"></a></div>\n"};

// The slides, number twice.
inline const CodeTemplate markupClosing{
    u"%@</div><div id=\"previousButton%d\"><</div>\n<div id=\"nextButton%d\">></div></div>\n"};

// The carousel block. Page name, stacking number.
inline const CodeTemplate carouselIdentifier{
    u"%@_carousel%d"};

inline const QString indicatorsOpening = QStringLiteral(
    "<ol class=\"carousel-indicators\">\n");

// Identifier, slide index.
inline const CodeTemplate indicator{
    u"<li data-target=\"#%@\" data-slide-to=\"%d\"></li>\n"};

inline const CodeTemplate activeIndicator{
    u"<li data-target=\"#%@\" data-slide-to=\"%d\" class=\"active\"></li>\n"};

inline const CodeTemplate indicatorsClosing{
    u"%@\n</ol>\n"};

inline const QString slidesOpening = QStringLiteral(
    "<div class=\"carousel-inner\" role=\"listbox\">\n");

inline const QString itemOpening = QStringLiteral(
    "<div class=\"item\">");

inline const QString activeItemOpening = QStringLiteral(
    "<div class=\"item active\">");

// Item opening, page name, name, type, alt text, caption.
inline const CodeTemplate carouselSlide{
    u"%@\n<img src=\"%@/%@o.%@\" class=\"image_fullWidth center-block\" alt=\"%@\">\n"
    u"<div class=\"carousel-caption\">\n%@\n</div>\n</div>\n"};

inline const CodeTemplate slidesClosing{
    u"%@\n</div>\n"};

// Identifier, glyph word, identifier, glyph word.
inline const CodeTemplate controls{
    u"<a class=\"left carousel-control\" href=\"#%@\" role=\"button\" data-slide=\"prev\">\n"
    u"<span style=\"font-size:3em;\" class=\"glyphicon glyphicon-%@-left\" "
    u"aria-hidden=\"true\"></span>\n<span class=\"sr-only\">Previous</span>\n</a>\n"
    u"<a class=\"right carousel-control\" href=\"#%@\" role=\"button\" data-slide=\"next\">\n"
    u"<span style=\"font-size:3em;\" class=\"glyphicon glyphicon-%@-right\" "
    u"aria-hidden=\"true\"></span>\n<span class=\"sr-only\">Next</span>\n</a>\n"};

// Identifier, interval, start comment, indicators, slides, controls, end
// comment.
inline const CodeTemplate carouselBody{
    u"<div id=\"%@\" class=\"carousel slide\" data-ride=\"carousel\" data-interval=\"%@\">\n%@\n%@\n"
    u"%@\n%@\n%@\n</div>\n"};

inline const QString carouselStart = QStringLiteral(
    "<!--START CAROUSEL-->");

inline const QString carouselEnd = QStringLiteral(
    "<!--END CAROUSEL-->");

// Indicator colour, arrow colour.
inline const CodeTemplate carouselHeader{
    u".carousel-indicators li{\nbackground-color:transparent;\n}\n.carousel-indicators .active{\n"
    u"background-color:#%v;\n}\n.carousel-control.left, .carousel-control.right {\n"
    u"background: none !important;\nfilter: progid: none !important;\noutline: 0;\ntop:50%%;\n}\n"
    u".carousel .carousel-control {\nvisibility: visible;\ncolor:#%v;\n}\n"
    u".carousel:hover .carousel-control {\nvisibility: visible;\n}\n.image_fullWidth {\nwidth:100%%;\n"
    u"}\n"};

} // namespace SlideshowTemplates
