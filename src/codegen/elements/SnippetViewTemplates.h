#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The texts of a cell's text or an HTML snippet on the published page of the
// responsive editions. A class is the prefix ("index_tableGrid3" for a
// table's cell, "index_" for a snippet), the word "snippet" and the number.
namespace SnippetViewTemplates {

// --- Pieces -------------------------------------------------------------------------
// opacity, opacity times 100
inline const CodeTemplate opacityDeclarations{u"opacity:%f;filter:alpha(opacity=%f);"};
// the cell's alpha (e-mail pages)
inline const CodeTemplate mailOpacityDeclaration{u"opacity:%f;"};
// colour
inline const CodeTemplate backgroundDeclaration{u"background-color:#%v;"};
// red, green, blue, alpha
inline const CodeTemplate translucentBackgroundDeclaration{u"background-color:rgba(%d,%d,%d,%f);"};
// the hover background has no semicolon of its own
inline const CodeTemplate hoverBackground{u"background-color:#%v"};
inline const CodeTemplate translucentHoverBackground{u"background-color:rgba(%d,%d,%d,%f)"};
// horizontal offset, vertical offset (negated), radius
inline const CodeTemplate shadowDeclaration{u"box-shadow: %dpx %dpx %dpx #5B5B5B;"};
// prefix, number, text colour, form type, form tag, option tag, required flag
inline const CodeTemplate visitedRule{
    u".%@snippet%d a:visited {text-decoration: none; color: #%v;font-weight:normal;formType:%v;formTag:%d;"
    u"formOptionTag:%d;formRequiredFlag:%d;}"};
// prefix, number, hover background, hover text colour
inline const CodeTemplate hoverBoth{u".%@snippet%d:hover{%@;color:#%v;}\n"};
// prefix, number, hover background
inline const CodeTemplate hoverBackgroundRule{u".%@snippet%d:hover{%@;}\n"};
// prefix, number
inline const CodeTemplate selector{u"%@snippet%d"};
// the four paddings and the left and right margins, each with its unit
inline const CodeTemplate spacing{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-left:%d%v;"
    u"margin-right:%d%v;margin-top:0;margin-bottom:0;"};
// the same, then the top and bottom margins with their units
inline const CodeTemplate barSpacing{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-left:%d%v;"
    u"margin-right:%d%v;margin-top:%d%v;margin-bottom:%d%v;"};
inline const QString centred = QStringLiteral("margin-left:auto;margin-right:auto;");
inline const QString rightAligned = QStringLiteral("margin-left:auto; margin-right:0;");
inline const QString leftAligned = QStringLiteral("margin-left:0;margin-right:auto;");
inline const QString pointerCursor = QStringLiteral("cursor:pointer;");
// line spacing
inline const CodeTemplate lineHeight{u"line-height:%f !important;"};
// border width
inline const CodeTemplate borderWidth{u"border-width:%dpx;"};
inline const CodeTemplate topBorderWidth{u"border-top-width:%dpx;"};
inline const CodeTemplate bottomBorderWidth{u"border-bottom-width:%dpx;"};
inline const CodeTemplate leftBorderWidth{u"border-left-width:%dpx;"};
inline const CodeTemplate rightBorderWidth{u"border-right-width:%dpx;"};
// text colour
inline const CodeTemplate colourDeclaration{u"color:#%v;"};
// max width
inline const CodeTemplate maxWidth{u"max-width:%dpx;"};

// --- Rules --------------------------------------------------------------------------
// prefix, number, max width, background, z-index, font size, colour, family,
// spacing, border style, border widths, border colour, alignment, corner
// radius twice, fixed, opacity, shadow, alpha, indent flag, indent, shape
// flag, group, table number, row, column, template name, layer index, link
// type, shape background, lines, formatting flag, line height, cursor; after
// the braces the hover data, link, visited and hover rules
inline const CodeTemplate formattedRule{
    u".%@snippet%d{%@%@z-index:%d;font-size:%dpx;%@font-family:\"%v\";%@border-style:%v;%@border-color:#%v;"
    u"text-align:%v;border-radius:%dpx;-moz-border-radius:%dpx;fixed:%d;%@%@textAlpha:%f;indentFlag:%d;"
    u"text-indent:%dpx;shapeFlag:%d;groupNumber:%d;tableNumber:%d;tableRowSpot:%d;tableColumnSpot:%d;"
    u"templateName:%v;manualLayerIndex:%d;linkType:%v;shapeBackgroundColor:%v;nlines:%d;"
    u"snippetFormattingFlag:%d;%@%@}%@%@%@%@\n\n"};
// prefix, number, font size, family, alignment: a styled table's cell
inline const CodeTemplate styledTableCellRule{u".%@snippet%d{font-size:%dpx;font-family:\"%v\";text-align:%v;}"};
// prefix, number, z-index, lines, fixed, group, template name, layer index,
// formatting flag
inline const CodeTemplate rawRule{
    u".%@snippet%d{z-index:%d;nlines:%d;fixed:%d;groupNumber:%d;templateName:%v;manualLayerIndex:%d;"
    u"snippetFormattingFlag:%d;}\n\n"};
// background, z-index, font size, colour, family, spacing, border style,
// width and colour, alignment, corner radius twice, fixed, opacity, shadow,
// line height, cursor
inline const CodeTemplate inlineStyle{
    u"%@z-index:%d;font-size:%dpx;%@font-family:\"%v\";%@border-style:%v;border-width:%dpx;border-color:#%v;"
    u"text-align:%v;border-radius:%dpx;-moz-border-radius:%dpx;fixed:%d;%@%@line-height:normal;%@%@"};

// --- Markup -------------------------------------------------------------------------
// prefix, number, prefix, number, (style,) body
inline const CodeTemplate plainText{u"<div class=%@snippet%d id=%@snippet%d>\n%@\n</div>\n"};
inline const CodeTemplate styledText{u"<div class=%@snippet%d id=%@snippet%d style='%@'>\n%@\n</div>\n"};
// link, target, prefix, number, prefix, number, (style,) body
inline const CodeTemplate styledLinkedShape{
    u"<a href='%@' target=%@><div class=%@snippet%d id=%@snippet%d style='%@'>%@</div></a>\n"};
inline const CodeTemplate linkedShape{u"<a href='%@' target=%@><div class=%@snippet%d id=%@snippet%d>%@</div></a>\n"};
// prefix, number, prefix, number, (style,) link, target, body
inline const CodeTemplate styledLinkedText{
    u"<div class=%@snippet%d id=%@snippet%d style='%@'><a href='%@' target=%@>%@</a></div>\n"};
inline const CodeTemplate linkedText{u"<div class=%@snippet%d id=%@snippet%d><a href='%@' target=%@>%@</a></div>\n"};
inline const QString lineBreak = QStringLiteral("<br>");
inline const QString ignoreLineBreaks = QStringLiteral("Ignore Line Breaks");

// page name
inline const CodeTemplate elementPrefix{u"%@_"};
// page name, the table's stacking number
inline const CodeTemplate cellPrefix{u"%@_tableGrid%d"};

} // namespace SnippetViewTemplates
