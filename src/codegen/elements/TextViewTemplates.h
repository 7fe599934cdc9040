#pragma once

#include "codegen/core/CodeTemplate.h"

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
inline const CodeTemplate textRule{
    u".%@_%@text%d{%@%@font-size:%dpx;%@font-family:\"%v\";border-style:%v;border-width:%dpx;border-color:#%v;"
    u"text-align:%v;border-radius:%fpx;-moz-border-radius:%fpx;%@%@shadowOpacity:%d;shadowRadius:%d;"
    u"shadowOffSetY:%d;textAlpha:%f;text-indent:%dpx;%@;%@%@}%@%@%@%@\n\n"};
// page name, grid word, number, text colour
inline const CodeTemplate visitedRule{
    u".%@_%@text%d a:visited {text-decoration: none; color: #%v;font-weight:normal;}"};
// The style attribute of e-mail pages: size and alignment declarations,
// font size, text and background colour, family, border style, width and
// colour, alignment, corner radius, box model.
inline const CodeTemplate inlineStyle{
    u"%@%@font-size:%dpx;color:#%v;background-color:#%v;font-family:\"%v\";border-style:%v;border-width:%dpx;"
    u"border-color:#%v;text-align:%v;border-radius:%fpx;%@"};
// page name, grid word, number
inline const CodeTemplate className{u"%@_%@text%d"};
// table number
inline const CodeTemplate gridWord{u"tableGrid%d"};

// --- Declarations -------------------------------------------------------------------
// width, height
inline const CodeTemplate sizeDeclaration{u"width:%dpx;height:%dpx;"};
// width, height of a shape, its border and padding inside them as on the
// canvas; a narrower column makes it narrower
inline const CodeTemplate shapeSizeDeclaration{u"width:%dpx;height:%dpx;max-width:100%%;box-sizing:border-box;"};
inline const QString leftAligned = QStringLiteral("margin:0px;");
inline const QString centred = QStringLiteral("margin:0 auto;");
inline const QString rightAligned = QStringLiteral("margin-left:auto; margin-right:0;");
// text colour, background colour
inline const CodeTemplate colourDeclarations{u"color:#%v;background-color:#%v;"};
// line spacing
inline const CodeTemplate lineHeightDeclaration{u"line-height:%f; !important;"};
inline const QString pointerCursor = QStringLiteral("cursor:pointer;");
// the eight box amounts, each followed by its unit
inline const CodeTemplate boxModel{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-top:%d%v;"
    u"margin-bottom:%d%v;margin-left:%d%v;margin-right:%d%v;"};
// box model, width in percent
inline const CodeTemplate boxModelWithWidth{u"%@width:%d%%;"};
inline const QString navigationBarBoxModel = QStringLiteral("padding:20px 20px 10px 10px;");

// --- Markup -------------------------------------------------------------------------
// form tag, page name, label number, label text, field
inline const CodeTemplate formGroup{
    u"<div class=\"form-group\"><label for=\"form%d\"><div class=%@_text%d>%@</div></label>\n%@\n</div>"};
// page name, number, form type, form tag
inline const CodeTemplate requiredField{
    u"<input class=\"form-control %@_text%d\" type=\"%@\" name=form%d required>\n"};
inline const CodeTemplate field{u"<input class=\"form-control %@_text%d\" type=\"%@\" name=form%d>\n"};
inline const CodeTemplate passwordField{u"<input class=%@_text%d type=\"%@\" name=form%d>\n"};
// page name, number, form type, value, form tag, page name, label number,
// label text
inline const CodeTemplate radio{
    u"<div class=radio>\n<label>\n<input class=%@_text%d type=\"%@\" value=\"%@\" name=form%d>\n"
    u"<div class=%@_text%d>%@</div>\n</label>\n</div>"};
// input, page name, label number, label text
inline const CodeTemplate checkbox{
    u"<div class=checkbox>\n<label>\n%@\n<div class=%@_text%d>%@</div>\n</label>\n</div>"};
// page name, number, form type, value, field name
inline const CodeTemplate checkboxInput{u"<input class=%@_text%d type=\"%@\" value=\"%@\" name=\"%@\">\n"};
// page name, number, form type, value, form tag
inline const CodeTemplate submitInput{u"<input class=%@_text%d type=\"%@\" value=\"%@\" name=form%d>\n"};
// the submit input
inline const CodeTemplate centredParagraph{u"<p align=center>%@</p>\n"};
inline const CodeTemplate rightParagraph{u"<p align=right>%@</p>\n"};
// page name, number, rows, form tag
inline const CodeTemplate requiredTextArea{
    u"<textarea class=\"form-control %@_text%d\" rows=%d name=form%d required></textarea>\n"};
inline const CodeTemplate textArea{
    u"<textarea class=\"form-control %@_text%d\" rows=%d name=form%d></textarea>\n"};
// class twice (page name, grid word, number each), style in e-mail pages,
// body
inline const CodeTemplate styledText{u"<div class=%@_%@text%d id=%@_%@text%d style='%@'>%@</div>\n"};
inline const CodeTemplate plainText{u"<div class=%@_%@text%d id=%@_%@text%d>%@</div>\n"};
// link, target, then as above
inline const CodeTemplate styledLinkedShape{
    u"<a href='%@' target=%@><div class=%@_%@text%d id=%@_%@text%d style='%@'>%@</div></a>\n"};
inline const CodeTemplate linkedShape{
    u"<a href='%@' target=%@><div class=%@_%@text%d id=%@_%@text%d>%@</div></a>\n"};
// class twice, style in e-mail pages, link, target, body
inline const CodeTemplate styledLinkedText{
    u"<div class=%@_%@text%d id=%@_%@text%d style='%@'><a href='%@' target=%@>%@</a></div>\n"};
inline const CodeTemplate linkedText{
    u"<div class=%@_%@text%d id=%@_%@text%d><a href='%@' target=%@>%@</a></div>\n"};

// --- Show and hide script -------------------------------------------------------------
inline const QString scriptOpening = QStringLiteral("<script>\n$(document).ready(function(){\n");
// script so far, id of the element clicked
inline const CodeTemplate clickHandler{u"%@$(\"#%@\").click(function(){\n"};
// script so far, element id
inline const CodeTemplate show{u"%@\n$(\"#%@\").show();\n"};
inline const CodeTemplate hide{u"%@\n$(\"#%@\").hide();\n"};
// script so far
inline const CodeTemplate scriptClosing{u"%@\n});\n});\n</script>\n"};

} // namespace TextViewTemplates
