#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The texts of a picture on the published page, and of the window that
// shows an enlarging picture at full size.
namespace ImageViewTemplates {

// --- Rule ----------------------------------------------------------------------------
// prefix, name, size and alignment declarations, border width, style and
// colour, alpha and alpha x 100, shadow declaration, spacing
inline const CodeTemplate rule{
    u".%@%@{%@%@border-width:%dpx;border-style:%v;border-color:#%v;opacity:%f;filter:alpha(opacity=%f);%@%@}\n\n"};
// page name
inline const CodeTemplate classPrefix{u"%@_"};
// horizontal offset, vertical offset (upwards), blur
inline const CodeTemplate shadow{u"box-shadow: %dpx %dpx %dpx #5B5B5B;"};
// width, height
inline const CodeTemplate size{u"width:%dpx;height:%dpx;"};
inline const QString alignedLeft = QStringLiteral("text-align:left;");
inline const QString alignedCentre = QStringLiteral("text-align:center;");
inline const QString alignedRight = QStringLiteral("text-align:right;");
// top, bottom, left and right padding with units, top and bottom margin,
// left and right margin with units
inline const CodeTemplate spacing{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-top:%d;margin-bottom:%d;"
    u"margin-left:%d%v;margin-right:%d%v;"};
// top and bottom padding with units, top and bottom margin
inline const CodeTemplate mailSpacing{u"padding-top:%d%v;padding-bottom:%d%v;margin-top:%d;margin-bottom:%d;"};
// spacing, alpha, alignment declaration
inline const CodeTemplate mailStyle{u"%@opacity:%f;%@width:100%%;"};
inline const QString transparentBorder = QStringLiteral("transparent");
inline const QString noBorder = QStringLiteral("none");
inline const QString pixelUnit = QStringLiteral("px");

// --- Enlarging pictures ------------------------------------------------------------------
// folder, name, type
inline const CodeTemplate fullSizeSource{u"%@/%@o.%@"};
inline const QString clearBackdrop = QStringLiteral(".modal-backdrop{\nbackground-color: transparent;\n}");
inline const QString whiteBackdrop = QStringLiteral(".modal-backdrop{\nbackground-color: white;\n}");
inline const QString windowRules = QStringLiteral(
    ".modal img {\ntext-align:center;\nmargin:0 auto;\nbox-shadow: 0 5px 15px rgba(0, 0, 0, .5);\n}\n"
    ".modal{\noverflow-y: auto;\npadding:20px;\n}\n"
    ".close{\nposition:absolute;\ntop:0px;\nright:0px;\ncolor:white;\nwidth:44px;\nheight:44px;\nfont-size: 28px;\n"
    "font-family: Arial, Baskerville, monospace;\n}\n");
// rule, window rules
inline const CodeTemplate ruleAndWindowRules{u"%@\n%@"};
// link, alt text
inline const CodeTemplate linkAttributes{u"href=%@ title=\"%@\""};
// alt text
inline const CodeTemplate titleAttribute{u"title=\"%@\""};
// link, alt text
inline const CodeTemplate linkedCaption{
    u"<p align=center><span style=\"background-color:#ffffff; padding-right:10px;padding-left:10px;\">"
    u"<a href=\"%@\">%@</a></span></p>"};
// alt text
inline const CodeTemplate caption{
    u"<p align=center><span style=\"background-color:#ffffff; padding-right:10px;padding-left:10px;\">%@</span></p>"};
// prefix, name, name, link attributes, name, full-size source, name, name,
// full-size source, caption
inline const CodeTemplate enlargingPicture{
    u"<a class=%@%@ href=\"#popup_%@\" %@ data-toggle=\"modal\" data-target=\"#popup_%@\">"
    u"<img class=\"img-responsive\" src=\"%@\"></a>\n"
    u"<div class=\"modal fade\" id=\"popup_%@\" tabindex=\"-1\" role=\"dialog\" aria-labelledby=\"#popUpLabel_%@\" "
    u"aria-hidden=\"true\">\n<button type=\"button\" class=\"close\" data-dismiss=\"modal\">x</button>\n"
    u"<img class=\"img-responsive\" src=\"%@\">\n%@\n</div>\n"};

// --- Markup ----------------------------------------------------------------------------
// prefix, name, spacing, link, target, folder, name, type, alt text twice,
// width
inline const CodeTemplate mailLinkedPicture{
    u"<div class=%@%@ style='%@'><a href='%@' target=%@><img src=\"%@/%@@2x.%@\" title=\"%@\" alt=\"%@\" "
    u"width=\"%@\"></a></div>\n"};
inline const QString mailFullWidth = QStringLiteral("100%");
// prefix, name, link, target, folder, name, type, alt text twice
inline const CodeTemplate linkedPicture{
    u"<div class=%@%@><a href='%@' target=%@><center><img src=\"%@/%@o.%@\" class=\"img-responsive\" title=\"%@\" "
    u"alt=\"%@\"></center></a></div>\n"};
// prefix, name, spacing, folder, name, type, alt text twice, width twice
inline const CodeTemplate mailPicture{
    u"<div class=%@%@ style='%@'><img src=\"%@/%@@2x.%@\" title=\"%@\" alt=\"%@\" width=\"%d%%\" "
    u"style='width:%d%%;'></div>\n"};
// prefix, name, folder, name, type, alt text twice
inline const CodeTemplate picture{
    u"<div class=%@%@><center><img src=\"%@/%@o.%@\" class=\"img-responsive\" title=\"%@\" alt=\"%@\"></center>"
    u"</div>\n"};

// --- Script ------------------------------------------------------------------------------
// Keeps an enlarged picture within the window's height.
inline const QString windowHeightScript = QStringLiteral(
    "<script>\n$( document ).ready(function() {\nvar maxHeight = $(window).height() - 60 + \"px\";\n"
    "$(\".modal img\").css(\"max-height\", maxHeight);\n});\n$(window).on(\"resize\", function() {\n"
    "var maxHeight = $(window).height() - 60 + \"px\";\n$(\".modal img\").css(\"max-height\", maxHeight);\n});\n"
    "$(window).trigger('resize');\n</script>\n");

} // namespace ImageViewTemplates
