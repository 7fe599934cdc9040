#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The code of the four widgets: the collapsible text and image panels, the
// text carousel and the photo with hover caption.
namespace WidgetTemplates {

// Padding top, bottom, left and right, margin left, right, top and bottom,
// each amount with its unit word.
inline const CodeTemplate boxSpacing{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-left:%d%v;"
    u"margin-right:%d%v;margin-top:%d%v;margin-bottom:%d%v;-webkit-border-horizontal-spacing:0;"
    u"-webkit-border-vertical-spacing:0;"};

inline const QString zeroPercent = QStringLiteral(
    ":0%;");

inline const QString zero = QStringLiteral(
    ":0;");

// Folder, name, type.
inline const CodeTemplate imageSource{
    u"%@/%@o.%@"};

// The rules so far and a cell's rule.
inline const CodeTemplate ruleAfterLine{
    u"%@\n%@"};

// The collapsible text panel. Page name, stacking number.
inline const CodeTemplate gridClass{
    u"%@_tableGrid%d"};

// Page name, stacking number, padding.
inline const CodeTemplate textPanelCellPadding{
    u".%@_tableGrid%d td{padding:%dpx;}"};

// Page name, stacking number, box spacing.
inline const CodeTemplate textPanelRule{
    u".%@_tableGrid%d{%@}"};

// Page name, number, number, page name, heading, number, page name, body.
inline const CodeTemplate textPanel{
    u"<div class=\"%@_tableGrid%d\">\n<div class=\"panel-group\">\n"
    u"<div class=\"panel panel-default\">\n<div class=\"panel-heading\">\n<h4 class=\"panel-title\">\n"
    u"<a data-toggle=\"collapse\" href=\"#collapse%d_%@\">%@</a>\n</h4>\n</div>\n"
    u"<div id=\"collapse%d_%@\" class=\"panel-collapse collapse\">\n<div class=\"panel-body\">%@\n"
    u"</div>\n</div>\n</div>\n</div>\n</div>\n"};

// The collapsible image panel and the hover caption. Page name, stacking
// number.
inline const CodeTemplate panelClass{
    u"%@_panel%d"};

// Class selector, box spacing.
inline const CodeTemplate panelRule{
    u"%@{%@}"};

inline const CodeTemplate panelSelector{
    u".%@"};

// The panel's rule.
inline const CodeTemplate imagePanelRules{
    u"%@\n.panel-image {\nposition: relative;\n}\n\n.panel-image img.panel-image-preview {\n"
    u"width: 100%%;\nborder-radius: 4px 4px 0px 0px;}\n\n.panel-image label {\ndisplay: block;\n"
    u"position: absolute;\ntop: 0px;\nleft: 0px;\nheight: 100%%;\nwidth: 100%%;}\n\n"
    u".panel-heading ~ .panel-image img.panel-image-preview {\nborder-radius: 0px;}\n\n.panel-body {\n"
    u"overflow: hidden;}\n\n.panel-image ~ input[type=checkbox] {\nposition:absolute;\ntop:- 30px;\n"
    u"z-index: -1;}\n\n.panel-image ~ input[type=checkbox] ~ .panel-body {\nheight: 0px;\n"
    u"padding: 0px;}\n\n.panel-image ~ input[type=checkbox]:checked ~ .panel-body {\nheight: auto;\n"
    u"padding: 15px;}\n\n.panel-image ~ .panel-footer a {\npadding: 0px 10px;\nfont-size: 1.3em;\n"
    u"color: rgb(100, 100, 100);}\n"};

// Class, source, number, page name, number, page name, first and second
// body text.
inline const CodeTemplate imagePanel{
    u"<div class=\"%@\">\n<div class=\"panel panel-default\">\n<div class=\"panel-image\">\n"
    u"<img src=\"%@\" class=\"panel-image-preview\" />\n<label for=\"toggle-%d-%@\"></label>\n</div>\n"
    u"<input type=\"checkbox\" id=\"toggle-%d-%@\" class=\"panel-image-toggle\">\n"
    u"<div class=\"panel-body\">\n%@\n%@\n</div>\n<div class=\"panel-footer text-center\">\n</div>\n"
    u"</div>\n</div>\n"};

// The text carousel. Number, page name.
inline const CodeTemplate quoteSelector{
    u"#quote-carousel%d-%@"};

inline const CodeTemplate quoteId{
    u"quote-carousel%d-%@"};

// Selector twice, arrow colour, selector three times, indicator colour,
// selector six times.
inline const CodeTemplate carouselRules{
    u"%@\n{\npadding: 0 10px 30px 10px;\n    margin-top: 30px;\n}\n%@ .carousel-control\n{\n"
    u"background: none;\ncolor: #%v;\n  font-size: 2.3em;\ntext-shadow: none;\nmargin-top: 30px;\n}\n"
    u"%@ .carousel-indicators\n{\nright: 50%%;\ntop: auto;\nbottom: 0px;\nmargin-right: -19px;\n}\n"
    u"%@ .carousel-indicators li\n{\nbackground-color: #AAAAAA;\n}\n%@ .carousel-indicators .active\n"
    u"{\nbackground-color: #%v;\n}\n.item blockquote {\n    border-left: none;\nmargin: 0;\n}\n"
    u"%@ .carousel-inner{\nmargin-left:50px;\nmargin-right:50px;\nwidth:inherit;\n}\n"
    u"@media (min-width: 768px) {\n%@\n{\nmargin-bottom: 0;\npadding: 0 40px 30px 40px;\n}\n}\n"
    u"@media (max-width: 768px) {\n%@ .carousel-inner{\nmargin-left:20px;\nmargin-right:20px;\n"
    u"width:inherit;\n}\n%@ .carousel-indicators {\nbottom: -20px !important;\n}\n"
    u"%@ .carousel-indicators li {\ndisplay: inline-block;\nmargin: 0px 5px;\nwidth: 15px;\n"
    u"height: 15px;\n}\n%@ .carousel-indicators li.active {\nmargin: 0px 5px;\nwidth: 20px;\n"
    u"height: 20px;\n}\n}\n"};

// Id.
inline const CodeTemplate carouselOpening{
    u"<div class=\"carousel slide\" data-ride=\"carousel\" id=\"%@\">\n"};

inline const QString indicatorsOpening = QStringLiteral(
    "<ol class=\"carousel-indicators\">\n");

// Selector, column.
inline const CodeTemplate indicator{
    u"<li data-target=\"%@\" data-slide-to=\"%d\"></li>\n"};

inline const CodeTemplate activeIndicator{
    u"<li data-target=\"%@\" data-slide-to=\"%d\" class=\"active\"></li>\n"};

inline const CodeTemplate joined{
    u"%@%@"};

inline const CodeTemplate indicatorsClosing{
    u"%@\n</ol>"};

inline const QString activeItemOpening = QStringLiteral(
    "<div class=\"item active\">");

inline const QString itemOpening = QStringLiteral(
    "<div class=\"item\">");

// Item opening.
inline const CodeTemplate slideHead{
    u"%@\n<blockquote>\n<div class=\"row\">\n<div class=\"col-sm-12\">\n"};

// Head, quote, second text.
inline const CodeTemplate slide{
    u"%@\n%@\n%@\n</div>\n</div>\n</blockquote>\n</div>"};

inline const CodeTemplate slidesJoined{
    u"%@\n%@"};

// Selector, glyph word, selector, glyph word.
inline const CodeTemplate controls{
    u"<a data-slide=\"prev\" href=\"%@\" class=\"left carousel-control\"><span style=\"font-size:1em;"
    u"\" class=\"glyphicon glyphicon-%@-left\" aria-hidden=\"true\"></span></a>\n"
    u"<a data-slide=\"next\" href=\"%@\" class=\"right carousel-control\"><span style=\"font-size:1em;"
    u"\" class=\"glyphicon glyphicon-%@-right\" aria-hidden=\"true\"></span></a>\n"};

// Opening, indicators, slides, controls.
inline const CodeTemplate carouselMarkup{
    u"%@\n%@\n<div class=\"carousel-inner\">%@</div>%@</div>"};

// Selector, interval.
inline const CodeTemplate carouselScript{
    u"<script>$(document).ready(function() {\n$('%@').carousel({\npause: true,\ninterval: %@,\n});\n"
    u"});\n</script>\n"};

// The hover caption. Link, caption.
inline const CodeTemplate linkedCaption{
    u"<a href=%@>%@</a>"};

// Rules so far, page name, number, background colour, alpha.
inline const CodeTemplate captionRules{
    u"%@\n.thumbnail {\nposition:relative;\noverflow:hidden;\n}\n.%@_caption%d{\nposition:absolute;\n"
    u"top:0;\nright:0;\nbackground-color:#%v;\nwidth:100%%;\nheight:100%%;\npadding:2%%;\n"
    u"opacity:%f;\ndisplay: none;\ntext-align:center;\ncolor:#fff !important;\nz-index:2;\n}\n"};

// Class, page name, number, caption, source.
inline const CodeTemplate captionMarkup{
    u"<div class=\"thumbnail %@\">\n<div class=\"%@_caption%d\">\n%@\n</div>\n<img src=\"%@\">\n</div>"};

inline const QString fade = QStringLiteral(
    "Fade");

inline const QString fadeIn = QStringLiteral(
    "fadeIn");

inline const QString fadeOut = QStringLiteral(
    "fadeOut");

inline const QString slideDown = QStringLiteral(
    "slideDown");

inline const QString slideUp = QStringLiteral(
    "slideUp");

// Page name, number, in-effect, page name, number, out-effect.
inline const CodeTemplate captionScript{
    u"<script>\n$( document ).ready(function() {\n$(\"[rel='tooltip']\").tooltip();\n"
    u"$('.thumbnail').hover(\nfunction(){\n$(this).find('.%@_caption%d').%@(1250);\n},\nfunction(){\n"
    u"$(this).find('.%@_caption%d').%@(1250);\n}\n);\n});\n</script>"};

} // namespace WidgetTemplates
