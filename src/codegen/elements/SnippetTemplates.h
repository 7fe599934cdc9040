#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The design rules and markup of HTML snippets in the absolute layout; the
// selector is "snippet" and the snippet's number from the back.
namespace SnippetTemplates {

// number, position, left, top, z-index, width (with its unit), height,
// lines, fixed, group, template name, layer index, formatting flag, section,
// row, column
inline const CodeTemplate rawRule{
    u".snippet%d{position:%v;left:%dpx;top:%dpx;z-index:%d;width:%v;height:%dpx;nlines:%d;fixed:%d;"
    u"groupNumber:%d;templateName:%v;manualLayerIndex:%d;snippetFormattingFlag:%d;sectionNumber:%d;"
    u"sectionRowSpot:%d;sectionColumnSpot:%d;}\n\n"};
// The 62 values of a formatted snippet: number, position, background,
// left, top, z-index, font size, text colour, width (with its unit),
// height, family,
// padding, border style, width and colour, alignment, corner radius twice,
// fixed, opacity and shadow texts, shadow opacity, radius and offset, alpha,
// indent flag and indent, shape flag, group, table number, row and column,
// template name, layer index, link type, shape background, lines,
// formatting flag, section, row, column, the eight box amounts, the eight
// unit words, link flag; after the braces the hover data, link, visited and
// hover rules.
inline const CodeTemplate formattedRule{
    u".snippet%d{position:%v;%@left:%dpx;top:%dpx;z-index:%d;font-size:%dpx;color:#%v;width:%v;height:%dpx;"
    u"font-family:\"%v\";padding:%dpx;border-style:%v;border-width:%dpx;border-color:#%v;text-align:%v;"
    u"border-radius:%dpx;-moz-border-radius:%dpx;fixed:%d;%@%@shadowOpacity:%f;shadowRadius:%f;"
    u"shadowOffSetY:%d;textAlpha:%f;indentFlag:%d;text-indent:%dpx;shapeFlag:%d;groupNumber:%d;"
    u"line-height:normal;tableNumber:%d;tableRowSpot:%d;tableColumnSpot:%d;templateName:%v;"
    u"manualLayerIndex:%d;linkType:%v;shapeBackgroundColor:%v;nlines:%d;snippetFormattingFlag:%d;"
    u"sectionNumber:%d;sectionRowSpot:%d;sectionColumnSpot:%d;topPaddingStr:%d;bottomPaddingStr:%d;"
    u"leftPaddingStr:%d;rightPaddingStr:%d;topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;"
    u"rightMarginStr:%d;topPaddingTypeStr:%v;bottomPaddingTypeStr:%v;leftPaddingTypeStr:%v;"
    u"rightPaddingTypeStr:%v;topMarginTypeStr:%v;bottomMarginTypeStr:%v;leftMarginTypeStr:%v;"
    u"rightMarginTypeStr:%v;containsLinkFlag:%d;}%@%@%@%@\n\n"};
// number, text colour, form type, form tag, option tag, required flag
inline const CodeTemplate visitedRule{
    u".snippet%d a:visited {text-decoration: none; color: #%v;font-weight:normal;formType:%v;formTag:%d;"
    u"formOptionTag:%d;formRequiredFlag:%d;}"};
// opacity, opacity times 100
inline const CodeTemplate opacityDeclarations{u"opacity:%f;filter:alpha(opacity=%f);"};
// colour
inline const CodeTemplate backgroundDeclaration{u"background-color:#%v;"};
// number
inline const CodeTemplate selector{u"snippet%d"};
// number, code
inline const CodeTemplate markup{u"<div class=snippet%d>\n%@\n</div>\n"};

} // namespace SnippetTemplates
