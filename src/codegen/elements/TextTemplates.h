#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The texts of text boxes and form fields in the design form: the rules the
// page reader reads back and the markup of the page body. They are part of
// the file format and are kept exactly as the reader expects them.
namespace TextTemplates {

// --- Rules ---------------------------------------------------------------------
// number, position word, background declaration, left, top, z-index, font
// size, colour, width, height, family, padding, border style, width and
// colour, alignment, corner radius twice, lock, opacity and shadow
// declarations, shadow opacity and radius, shadow offset, alpha, indent flag
// and indent, shape flag, group, table number, row and column, template name,
// layer index, link type, background colour, line count, fixed width and
// height flags, two buffers, zoom-bubble flag and shape, four grid column
// counts, shadow blur and distances, rotation, responsive resize and
// alignment, section number, row and column, reply mark, show and hide ids,
// the eight box amounts and their eight units, vertical alignment,
// background opacity, line height; after the braces the hover data rule,
// link rule, visited rule and hover rule
inline const CodeTemplate textRule{
    u".text%d{position:%v;%@left:%dpx;top:%dpx;z-index:%d;font-size:%dpx;color:#%v;width:%v;height:%dpx;"
    u"font-family:\"%v\";padding:%dpx;border-style:%v;border-width:%dpx;margin:0px;border-color:#%v;text-align:%v;"
    u"border-radius:%dpx;-moz-border-radius:%dpx;fixed:%d;%@%@shadowOpacity:%f;shadowRadius:%f;shadowOffSetY:%d;"
    u"textAlpha:%f;indentFlag:%d;text-indent:%dpx;shapeFlag:%d;groupNumber:%d;line-height:normal;tableNumber:%d;"
    u"tableRowSpot:%d;tableColumnSpot:%d;templateName:%v;manualLayerIndex:%d;linkType:%v;shapeBackgroundColor:%v;"
    u"nlines:%d;fixedWidthFlag:%d;fixedHeightFlag:%d;widthBuffer:%d;heightBuffer:%d;zoomBubbleFlag:%d;"
    u"bubbleShape:%v;xsColumnGrid:%d;smallColumnGrid:%d;mediumColumnGrid:%d;largeColumnGrid:%d;"
    u"shadowBlurRadius:%f;shadowDistanceX:%f;shadowDistanceY:%f;rotationAngle:%f;responsiveResizeFlag:%d;"
    u"responsiveAlignmentFlag:%d;sectionNumber:%d;sectionRowSpot:%d;sectionColumnSpot:%d;markAsReplyFlag:%d;"
    u"onClickShow:%v;onClickHide:%v;topPaddingStr:%d;bottomPaddingStr:%d;leftPaddingStr:%d;rightPaddingStr:%d;"
    u"topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;rightMarginStr:%d;topPaddingTypeStr:%v;"
    u"bottomPaddingTypeStr:%v;leftPaddingTypeStr:%v;rightPaddingTypeStr:%v;topMarginTypeStr:%v;"
    u"bottomMarginTypeStr:%v;leftMarginTypeStr:%v;rightMarginTypeStr:%v;verticalAlignment:%d;"
    u"backgroundOpacity:%f;%@}%@%@%@%@\n\n"};
// The rule of a radio button or check box: number, position word, left,
// top, z-index, form type, form tag, option tag.
inline const CodeTemplate optionRule{
    u".text%d{position:%v;left:%dpx;top:%dpx;z-index:%d;formType:%v;formTag:%d;formOptionTag:%d;}\n"};
// number, text colour, form type, form tag, option tag, required flag
inline const CodeTemplate visitedRule{
    u".text%d a:visited {text-decoration: none; color: #%v;font-weight:normal;formType:%v;formTag:%d;"
    u"formOptionTag:%d;formRequiredFlag:%d;}"};
// background colour
inline const CodeTemplate backgroundDeclaration{u"background-color:#%v;"};
// width
inline const CodeTemplate pixelWidth{u"%dpx"};
inline const QString fullWidth = QStringLiteral("100%");
// alpha, alpha x 100
inline const CodeTemplate opacityDeclarations{u"opacity:%f;filter:alpha(opacity=%f);"};
// horizontal and vertical offset, blur
inline const CodeTemplate shadowDeclaration{u"box-shadow: %dpx %dpx %fpx #000000;"};
// line spacing twice
inline const CodeTemplate lineHeightDeclarations{u"line-height:%f; !important;lineSpacingMultiple:%f;"};

// --- Markup ---------------------------------------------------------------------
// number, form type, form tag
inline const CodeTemplate requiredInput{u"<input class=text%d type=\"%@\" name=form%d required>\n"};
inline const CodeTemplate input{u"<input class=text%d type=\"%@\" name=form%d>\n"};
// number, form type, value, form tag
inline const CodeTemplate radioInput{u"<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n\n"};
inline const CodeTemplate valueInput{u"<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n"};
// number, form type, value, field name
inline const CodeTemplate checkboxInput{u"<input class=text%d type=\"%@\" value=\"%@\" name=\"%@\">\n"};
// number, columns, rows, form tag
inline const CodeTemplate requiredTextArea{
    u"<textarea class=text%d cols=%d rows=%d name=form%d required></textarea>\n"};
inline const CodeTemplate textArea{u"<textarea class=text%d cols=%d rows=%d name=form%d></textarea>\n"};
// link, target, number, body
inline const CodeTemplate linkedShape{u"<a href=%@ target=%@><div class=text%d>%@</div></a>\n"};
// number, link, target, body
inline const CodeTemplate linkedText{u"<div class=text%d><a href=%@ target=%@>%@</a></div>\n"};
// number, body
inline const CodeTemplate plainText{u"<div class=text%d>%@</div>\n"};
inline const QString lineBreak = QStringLiteral("<br>");

} // namespace TextTemplates
