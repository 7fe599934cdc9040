#pragma once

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
inline const QString textRule = QStringLiteral(
    ".text%d{position:%@;%@left:%dpx;top:%dpx;z-index:%d;font-size:%dpx;color:#%@;width:%@;height:%dpx;"
    "font-family:\"%@\";padding:%dpx;border-style:%@;border-width:%dpx;margin:0px;border-color:#%@;text-align:%@;"
    "border-radius:%dpx;-moz-border-radius:%dpx;fixed:%d;%@%@shadowOpacity:%f;shadowRadius:%f;shadowOffSetY:%d;"
    "textAlpha:%f;indentFlag:%d;text-indent:%dpx;shapeFlag:%d;groupNumber:%d;line-height:normal;tableNumber:%d;"
    "tableRowSpot:%d;tableColumnSpot:%d;templateName:%@;manualLayerIndex:%d;linkType:%@;shapeBackgroundColor:%@;"
    "nlines:%d;fixedWidthFlag:%d;fixedHeightFlag:%d;widthBuffer:%d;heightBuffer:%d;zoomBubbleFlag:%d;"
    "bubbleShape:%@;xsColumnGrid:%d;smallColumnGrid:%d;mediumColumnGrid:%d;largeColumnGrid:%d;"
    "shadowBlurRadius:%f;shadowDistanceX:%f;shadowDistanceY:%f;rotationAngle:%f;responsiveResizeFlag:%d;"
    "responsiveAlignmentFlag:%d;sectionNumber:%d;sectionRowSpot:%d;sectionColumnSpot:%d;markAsReplyFlag:%d;"
    "onClickShow:%@;onClickHide:%@;topPaddingStr:%d;bottomPaddingStr:%d;leftPaddingStr:%d;rightPaddingStr:%d;"
    "topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;rightMarginStr:%d;topPaddingTypeStr:%@;"
    "bottomPaddingTypeStr:%@;leftPaddingTypeStr:%@;rightPaddingTypeStr:%@;topMarginTypeStr:%@;"
    "bottomMarginTypeStr:%@;leftMarginTypeStr:%@;rightMarginTypeStr:%@;verticalAlignment:%d;"
    "backgroundOpacity:%f;%@}%@%@%@%@\n\n");
// The rule of a radio button or check box: number, position word, left,
// top, z-index, form type, form tag, option tag.
inline const QString optionRule = QStringLiteral(
    ".text%d{position:%@;left:%dpx;top:%dpx;z-index:%d;formType:%@;formTag:%d;formOptionTag:%d;}\n");
// number, text colour, form type, form tag, option tag, required flag
inline const QString visitedRule = QStringLiteral(
    ".text%d a:visited {text-decoration: none; color: #%@;font-weight:normal;formType:%@;formTag:%d;"
    "formOptionTag:%d;formRequiredFlag:%d;}");
// background colour
inline const QString backgroundDeclaration = QStringLiteral("background-color:#%@;");
// width
inline const QString pixelWidth = QStringLiteral("%dpx");
inline const QString fullWidth = QStringLiteral("100%");
// alpha, alpha x 100
inline const QString opacityDeclarations = QStringLiteral("opacity:%f;filter:alpha(opacity=%f);");
// horizontal and vertical offset, blur
inline const QString shadowDeclaration = QStringLiteral("box-shadow: %dpx %dpx %fpx #000000;");
// line spacing twice
inline const QString lineHeightDeclarations = QStringLiteral("line-height:%f; !important;lineSpacingMultiple:%f;");

// --- Markup ---------------------------------------------------------------------
// number, form type, form tag
inline const QString requiredInput = QStringLiteral("<input class=text%d type=\"%@\" name=form%d required>\n");
inline const QString input = QStringLiteral("<input class=text%d type=\"%@\" name=form%d>\n");
// number, form type, value, form tag
inline const QString radioInput = QStringLiteral("<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n\n");
inline const QString valueInput = QStringLiteral("<input class=text%d type=\"%@\" value=\"%@\" name=form%d>\n");
// number, form type, value, field name
inline const QString checkboxInput = QStringLiteral("<input class=text%d type=\"%@\" value=\"%@\" name=\"%@\">\n");
// number, columns, rows, form tag
inline const QString requiredTextArea = QStringLiteral(
    "<textarea class=text%d cols=%d rows=%d name=form%d required></textarea>\n");
inline const QString textArea = QStringLiteral("<textarea class=text%d cols=%d rows=%d name=form%d></textarea>\n");
// link, target, number, body
inline const QString linkedShape = QStringLiteral("<a href=%@ target=%@><div class=text%d>%@</div></a>\n");
// number, link, target, body
inline const QString linkedText = QStringLiteral("<div class=text%d><a href=%@ target=%@>%@</a></div>\n");
// number, body
inline const QString plainText = QStringLiteral("<div class=text%d>%@</div>\n");
inline const QString lineBreak = QStringLiteral("<br>");

} // namespace TextTemplates
