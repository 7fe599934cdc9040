#pragma once

#include <QString>

// The texts of a text box or form field on the published page of the
// responsive editions. Classes and ids carry the page name, the grid word
// of a table's cells ("tableGrid2") and the element's publish number.
namespace TextViewTemplates {

// --- Rule ---------------------------------------------------------------------------
// page name, grid word, number, size and alignment declarations, font size,
// colours, family, border style, width and colour, alignment, corner radius
// twice, opacity and shadow declarations, shadow flag three times, alpha,
// indent, cursor, line height, box model; after the braces the hover data
// rule, link rule, visited rule and hover rule
inline const QString textRule = QStringLiteral(
    ".%@_%@text%d{%@%@font-size:%dpx;%@font-family:\"%@\";border-style:%@;border-width:%dpx;border-color:#%@;"
    "text-align:%@;border-radius:%fpx;-moz-border-radius:%fpx;%@%@shadowOpacity:%d;shadowRadius:%d;"
    "shadowOffSetY:%d;textAlpha:%f;text-indent:%dpx;%@;%@%@}%@%@%@%@\n\n");
// page name, grid word, number, text colour
inline const QString visitedRule = QStringLiteral(
    ".%@_%@text%d a:visited {text-decoration: none; color: #%@;font-weight:normal;}");
// The style attribute of e-mail pages: size and alignment declarations,
// font size, text and background colour, family, border style, width and
// colour, alignment, corner radius, box model.
inline const QString inlineStyle = QStringLiteral(
    "%@%@font-size:%dpx;color:#%@;background-color:#%@;font-family:\"%@\";border-style:%@;border-width:%dpx;"
    "border-color:#%@;text-align:%@;border-radius:%fpx;%@");
// page name, grid word, number
inline const QString className = QStringLiteral("%@_%@text%d");
// table number
inline const QString gridWord = QStringLiteral("tableGrid%d");

// --- Declarations -------------------------------------------------------------------
// width, height
inline const QString sizeDeclaration = QStringLiteral("width:%dpx;height:%dpx;");
inline const QString leftAligned = QStringLiteral("margin:0px;");
inline const QString centred = QStringLiteral("margin:0 auto;");
inline const QString rightAligned = QStringLiteral("margin-left:auto; margin-right:0;");
// text colour, background colour
inline const QString colourDeclarations = QStringLiteral("color:#%@;background-color:#%@;");
// line spacing
inline const QString lineHeightDeclaration = QStringLiteral("line-height:%f; !important;");
inline const QString pointerCursor = QStringLiteral("cursor:pointer;");
// the eight box amounts, each followed by its unit
inline const QString boxModel = QStringLiteral(
    "padding-top:%d%@;padding-bottom:%d%@;padding-left:%d%@;padding-right:%d%@;margin-top:%d%@;"
    "margin-bottom:%d%@;margin-left:%d%@;margin-right:%d%@;");
// box model, width in percent
inline const QString boxModelWithWidth = QStringLiteral("%@width:%d%%;");
inline const QString navigationBarBoxModel = QStringLiteral("padding:20px 20px 10px 10px;");

// --- Markup -------------------------------------------------------------------------
// form tag, page name, label number, label text, field
inline const QString formGroup = QStringLiteral(
    "<div class=\"form-group\"><label for=\"form%d\"><div class=%@_text%d>%@</div></label>\n%@\n</div>");
// page name, number, form type, form tag
inline const QString requiredField = QStringLiteral(
    "<input class=\"form-control %@_text%d\" type=\"%@\" name=form%d required>\n");
inline const QString field = QStringLiteral("<input class=\"form-control %@_text%d\" type=\"%@\" name=form%d>\n");
inline const QString passwordField = QStringLiteral("<input class=%@_text%d type=\"%@\" name=form%d>\n");
// page name, number, form type, value, form tag, page name, label number,
// label text
inline const QString radio = QStringLiteral(
    "<div class=radio>\n<label>\n<input class=%@_text%d type=\"%@\" value=\"%@\" name=form%d>\n"
    "<div class=%@_text%d>%@</div>\n</label>\n</div>");
// input, page name, label number, label text
inline const QString checkbox = QStringLiteral(
    "<div class=checkbox>\n<label>\n%@\n<div class=%@_text%d>%@</div>\n</label>\n</div>");
// page name, number, form type, value, field name
inline const QString checkboxInput = QStringLiteral("<input class=%@_text%d type=\"%@\" value=\"%@\" name=\"%@\">\n");
// page name, number, form type, value, form tag
inline const QString submitInput = QStringLiteral("<input class=%@_text%d type=\"%@\" value=\"%@\" name=form%d>\n");
// the submit input
inline const QString centredParagraph = QStringLiteral("<p align=center>%@</p>\n");
inline const QString rightParagraph = QStringLiteral("<p align=right>%@</p>\n");
// page name, number, rows, form tag
inline const QString requiredTextArea = QStringLiteral(
    "<textarea class=\"form-control %@_text%d\" rows=%d name=form%d required></textarea>\n");
inline const QString textArea = QStringLiteral(
    "<textarea class=\"form-control %@_text%d\" rows=%d name=form%d></textarea>\n");
// class twice (page name, grid word, number each), style in e-mail pages,
// body
inline const QString styledText = QStringLiteral("<div class=%@_%@text%d id=%@_%@text%d style='%@'>%@</div>\n");
inline const QString plainText = QStringLiteral("<div class=%@_%@text%d id=%@_%@text%d>%@</div>\n");
// link, target, then as above
inline const QString styledLinkedShape = QStringLiteral(
    "<a href='%@' target=%@><div class=%@_%@text%d id=%@_%@text%d style='%@'>%@</div></a>\n");
inline const QString linkedShape = QStringLiteral(
    "<a href='%@' target=%@><div class=%@_%@text%d id=%@_%@text%d>%@</div></a>\n");
// class twice, style in e-mail pages, link, target, body
inline const QString styledLinkedText = QStringLiteral(
    "<div class=%@_%@text%d id=%@_%@text%d style='%@'><a href='%@' target=%@>%@</a></div>\n");
inline const QString linkedText = QStringLiteral(
    "<div class=%@_%@text%d id=%@_%@text%d><a href='%@' target=%@>%@</a></div>\n");

// --- Show and hide script -------------------------------------------------------------
inline const QString scriptOpening = QStringLiteral("<script>\n$(document).ready(function(){\n");
// script so far, page name, grid word, number
inline const QString clickHandler = QStringLiteral("%@$(\"#%@_%@text%d\").click(function(){\n");
// script so far, element id
inline const QString show = QStringLiteral("%@\n$(\"#%@\").show();\n");
inline const QString hide = QStringLiteral("%@\n$(\"#%@\").hide();\n");
// script so far
inline const QString scriptClosing = QStringLiteral("%@\n});\n});\n</script>\n");

} // namespace TextViewTemplates
