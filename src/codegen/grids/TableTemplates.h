#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The design rule of every grid element and the plain table of the
// published page. Classes carry the page name and the table's stacking
// number ("index_tableGrid3"), cells their row and column ("row0column1").
namespace TableTemplates {

// --- Design rule ---------------------------------------------------------------------
// The 69 values: counter, position, left, top, z-index, width, height, fixed,
// rows, columns, group, padding, shadow, backdrop, template name, counter,
// layer index, grid type, section, row, column, the four section paddings,
// section id, launch state, the four paddings and four margins, their eight
// unit words, their eight levels, same heights, same widths, fixed to top,
// centred, caption style, parallax, video, brand, bar shadow, style flag,
// carousel arrow flag and colour, indicator flag and colour, auto-play,
// speed, arrow style, max width.
inline const CodeTemplate gridRule{
    u"\n.tableGrid%d{position:%v;left:%dpx;top:%dpx;z-index:%d;width:%dpx;height:%dpx;fixed:%d;numOfRows:%d;"
    u"numOfColumns:%d;groupNumber:%d;padding:%d;shadowFlag:%d;backdrop:%d;templateName:%v;tableNumber:%d;"
    u"manualLayerIndex:%d;gridType:%v;sectionNumber:%d;sectionRowSpot:%d;sectionColumnSpot:%d;"
    u"sectionTopPadding:%d;sectionBottomPadding:%d;sectionLeftPadding:%d;sectionRightPadding:%d;sectionID:%v;"
    u"initialLaunchState:%d;topPaddingStr:%d;bottomPaddingStr:%d;leftPaddingStr:%d;rightPaddingStr:%d;"
    u"topMarginStr:%d;bottomMarginStr:%d;leftMarginStr:%d;rightMarginStr:%d;topPaddingTypeStr:%v;"
    u"bottomPaddingTypeStr:%v;leftPaddingTypeStr:%v;rightPaddingTypeStr:%v;topMarginTypeStr:%v;"
    u"bottomMarginTypeStr:%v;leftMarginTypeStr:%v;rightMarginTypeStr:%v;topPaddingLevelStr:%v;"
    u"bottomPaddingLevelStr:%v;leftPaddingLevelStr:%v;rightPaddingLevelStr:%v;topMarginLevelStr:%v;"
    u"bottomMarginLevelStr:%v;leftMarginLevelStr:%v;rightMarginLevelStr:%v;sameHeightForAllRowsFlag:%d;"
    u"sameWidthForAllColumnsFlag:%d;navbarFixedToTopFlag:%v;navbarCenteredFlag:%v;hoverPhotoCaptionStyle:%v;"
    u"parallaxScrollEffect:%v;videoPattern:%v;dropdownMenuShowBrandFlag:%d;navbarShadowFlag:%d;"
    u"tableStyleFlag:%d;carouselArrowFlag:%d;carouselArrowColor:%v;carouselIndicatorFlag:%d;"
    u"carouselIndicatorColor:%v;carouselAutoPlayFlag:%d;carouselSpeed:%d;carouselArrowStyle:%v;max-width:%d;}\n"};
inline const QString noParallax = QStringLiteral("None");

// --- Plain table ----------------------------------------------------------------------
inline const QString centred = QStringLiteral("margin-left:auto; margin-right:auto;");
inline const QString rightAligned = QStringLiteral("margin-left:auto; margin-right:0;");
inline const QString leftAligned = QStringLiteral("margin-left:0;margin-right:auto;");
// the four paddings and four margins with their units, the alignment
inline const CodeTemplate spacing{
    u"padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-top:%d%v;"
    u"margin-bottom:%d%v;margin-left:%d%v;margin-right:%d%v;%@"};
// max width
inline const CodeTemplate maxWidth{u"max-width:%dpx;"};
// page name, table number, spacing, max width
inline const CodeTemplate headerRule{u".%@_tableGrid%d{%@%@}"};
// page name, table number, spacing between cells
inline const CodeTemplate styledOpening{
    u"<div class=%@_tableGrid%d>\n<table style=\"border-collapse:separate;border-spacing:%dpx;\" width=100%%>\n"};
// page name, table number
inline const CodeTemplate plainOpening{u"<div class=%@_tableGrid%d>\n<table width=100%%>\n"};
// page name, table number, spacing
inline const CodeTemplate mailOpening{u"<div class=%@_tableGrid%d style='%@'>\n<table width=100%%>\n"};
// page name, table number, padding, border width, style and colour
inline const CodeTemplate styledCellBase{u".%@_tableGrid%d td{padding:%dpx;border: %dpx %v #%v;}"};
// page name, table number, padding
inline const CodeTemplate plainCellBase{u".%@_tableGrid%d td{padding:%dpx;}"};
inline const CodeTemplate joined{u"%@\n%@"};
inline const QString rowOpening = QStringLiteral("<tr>\n");
// row so far, row, column, cell markup
inline const CodeTemplate cell{u"%@<td class=row%dcolumn%d>\n%@\n</td>"};
// row so far, row, column, width in percent, cell markup
inline const CodeTemplate mailCell{u"%@<td class=row%dcolumn%d style='width:%d%%;'>\n%@\n</td>"};
inline const CodeTemplate rowClosing{u"%@\n</tr>"};
inline const CodeTemplate tableClosing{u"%@\n</table>\n</div>"};
// opacity, opacity times 100
inline const CodeTemplate opacityDeclarations{u"opacity:%f;filter:alpha(opacity=%f);"};
// colour
inline const CodeTemplate backgroundDeclaration{u"background-color:#%v;"};
// red, green, blue, alpha
inline const CodeTemplate translucentBackground{u"background-color:rgba(%d,%d,%d,%f);"};
// Each cell rule begins with the page name, table number, row and column.
// width in percent, row height, corner radius, vertical alignment, text
// colour, background, opacity
inline const CodeTemplate cellRule{
    u".%@_tableGrid%d td.row%dcolumn%d{width:%d%%; height:%dpx; border-radius:%dpx;vertical-align:%v;color:#%v;"
    u"%@%@}"};
// width in percent
inline const CodeTemplate plainCellRule{u".%@_tableGrid%d td.row%dcolumn%d{width:%d%%;}"};
// text colour
inline const CodeTemplate cellVisitedRule{
    u".%@_tableGrid%d td.row%dcolumn%d a:visited{text-decoration:none; color:#%v;}"};
// hover text colour, hover background
inline const CodeTemplate cellHoverRule{u".%@_tableGrid%d td.row%dcolumn%d:hover{color:#%v;%@}"};
// text colour
inline const CodeTemplate cellLinkRule{u".%@_tableGrid%d td.row%dcolumn%d a:link{color:#%v;}"};
// hover text colour, hover background
inline const CodeTemplate cellLinkHoverRule{u".%@_tableGrid%d td.row%dcolumn%d a:hover{color:#%v;%@}"};
// the CSS so far and the five cell rules
inline const CodeTemplate cellRules{u"%@\n%@\n%@\n%@\n%@\n%@"};
inline const QString middle = QStringLiteral("middle");
inline const QString bottom = QStringLiteral("bottom");
inline const QString top = QStringLiteral("top");

} // namespace TableTemplates
