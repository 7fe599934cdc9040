#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The texts of a section of the published page: a Bootstrap row whose
// columns are the section's cells (on e-mail pages a layout table whose
// cells are the columns). P is the page name, N the section's stacking
// number, i a column's place from 0.
namespace SectionTemplates {

// --- The section's rule ---------------------------------------------------------
// section height
inline const QString minimumHeight = QStringLiteral("min-height:%fpx;");
inline const QString fixedAttachment = QStringLiteral("background-attachment: fixed;\n");
// P, picture name, picture type, attachment
inline const QString backgroundPicture = QStringLiteral(
    "background: url(%@/%@o.%@) no-repeat center top;\n-webkit-background-size: cover;\n"
    "-moz-background-size: cover;\n-o-background-size: cover;\nbackground-size: cover;\n%@");
inline const QString hidden = QStringLiteral("display:none;");
// top, bottom, left and right padding, left, right, top and bottom margin,
// each followed by its unit word
inline const QString spacing = QStringLiteral(
    "padding-top:%d%v;padding-bottom:%d%v;padding-left:%d%v;padding-right:%d%v;margin-left:%d%v;"
    "margin-right:%d%v;margin-top:%d%v;margin-bottom:%d%v;-webkit-border-horizontal-spacing:0;"
    "-webkit-border-vertical-spacing:0;");
inline const QString pixelWord = QStringLiteral("pixel");
inline const QString pixelUnit = QStringLiteral("px");
inline const QString zeroPercent = QStringLiteral(":0%;");
inline const QString zero = QStringLiteral(":0;");
// section colour
inline const QString colour = QStringLiteral("background-color:#%v;");
// P, N, P, N: every column of the section as high as the highest
inline const QString equalHeightsScript = QStringLiteral(
    "<script>\n$( document ).ready(function() {\nvar heights = $(\".%@_section%d_column\").map(function() {\n"
    "return $(this).height();\n}).get(),\nmaxHeight = Math.max.apply(null, heights);\n"
    "$(\".%@_section%d_column\").height(maxHeight);\n});\n</script>\n");
// P, N, spacing, background picture, minimum height, hidden
inline const QString ruleOfColouredColumns = QStringLiteral(".%@_section%d{\n%@\n%@\n%@\n%@\n}\n");
// P, N, spacing, colour, background picture, an empty text, minimum
// height, hidden
inline const QString rule = QStringLiteral(".%@_section%d{\n%@\n%@\n%@\n%@\n%@\n%@\n}\n");
// P, N
inline const QString parallaxFallback = QStringLiteral(
    "@media only screen and (max-device-width: 1024px){\n.%@_section%d{\nbackground-attachment: scroll;\n}}\n");
// rule, parallax fallback
inline const QString sectionCss = QStringLiteral("%@\n%@\n");
// section CSS, video rule
inline const QString withVideoRule = QStringLiteral("%@\n%@");
// P, N
inline const QString videoRule = QStringLiteral(
    "#%@_background%d {\nposition: absolute;\nz-index:-100;\nwidth: 100%%;\nheight: 100%%;\nobject-fit: cover;\n}");

// --- The section's markup -------------------------------------------------------
// section id
inline const QString idAttribute = QStringLiteral(" id=\"%@\"");
// P, N, id attribute
inline const QString opening = QStringLiteral("<div class=\"container-fluid\">\n<div class=\"row %@_section%d\"%@>");
// P, picture name, picture type, P, N, P, video file
inline const QString videoWithPoster = QStringLiteral(
    "<video poster=\"%@/%@o.%@\" id=\"%@_background%d\" playsinline autoplay muted loop>\n"
    "<source src=\"%@/%@\" type=\"video/mp4\">\n</video>");
// P, N, P, video file
inline const QString video = QStringLiteral(
    "<video id=\"%@_background%d\" playsinline autoplay muted loop>\n<source src=\"%@/%@\" type=\"video/mp4\">\n"
    "</video>");
// The section's markup: the opening, the columns, then closing
inline const QString markupOpening = QStringLiteral("%@\n");
inline const QString markupEnd = QStringLiteral("\n%@\n</div>");
inline const QString closing = QStringLiteral("</div>\n");

// --- E-mail pages: a layout table -------------------------------------------------
// spacing
inline const QString mailOpening = QStringLiteral("<table width=\"100%%\" style='%@'><tr>");
// colour, spacing
inline const QString colouredMailOpening = QStringLiteral("<table width=\"100%%\" bgcolor=#%@ style='%@'><tr>");
// spacing, P, picture name, picture type
inline const QString pictureMailOpening = QStringLiteral(
    "<table width=\"100%%\" style='%@' background='%@/%@o.%@'><tr>");
// The opening as above, the columns, then closing
inline const QString mailMarkupEnd = QStringLiteral("\n%@\n");
inline const QString mailClosing = QStringLiteral("</tr></table>\n");

// --- Columns ----------------------------------------------------------------------
// The shift classes by size (xs, sm, md, lg), each with the shift's size.
inline const QString pushClasses[] = {QStringLiteral(" col-xs-push-%d"), QStringLiteral(" col-sm-push-%d"),
                                      QStringLiteral(" col-md-push-%d"), QStringLiteral(" col-lg-push-%d")};
inline const QString pullClasses[] = {QStringLiteral(" col-xs-pull-%d"), QStringLiteral(" col-sm-pull-%d"),
                                      QStringLiteral(" col-md-pull-%d"), QStringLiteral(" col-lg-pull-%d")};
inline const QString pushWord = QStringLiteral("Push");
inline const QString pullWord = QStringLiteral("Pull");
// P, N, i, column colour
inline const QString colouredColumnRule = QStringLiteral(
    ".%@_section%d_%d{\nbackground-color:#%v;\nheight:100%%;\npadding-right:0px;\npadding-left:0px;\n}\n");
// P, N, i
inline const QString columnRule = QStringLiteral(
    ".%@_section%d_%d{\nheight:100%%;\npadding-right:0px;\npadding-left:0px;\n}\n");
// P, N, 0
inline const QString videoColumnRule = QStringLiteral(
    ".%@_section%d_%d{\nwidth:100%%;\nheight:100vh;\npadding-right:0px;\npadding-left:0px;\noverflow:hidden;\n}\n");
// P, N, P, N, i, the xs, sm, md and lg spans, the xs, sm, md and lg shift
// classes
inline const QString columnOpening = QStringLiteral(
    "<div class=\"%@_section%d_column %@_section%d_%d col-xs-%d col-sm-%d col-md-%d col-lg-%d%@%@%@%@\">\n");
// opening, video tag
inline const QString withVideo = QStringLiteral("%@\n%@");
inline const QString tableStartMarker = QStringLiteral("<!--SECTION TABLE START-->");
inline const QString tableEndMarker = QStringLiteral("<!--SECTION TABLE END-->");
// start marker, opening
inline const QString markedOpening = QStringLiteral("%@\n%@\n");
// width in percent, colour, vertical alignment
inline const QString mailColumnOpening = QStringLiteral(
    "<td style=\"vertical-align:top;width:%d%%;%@%@\" class=\"columnContainer\">\n");
inline const QString middleAlignment = QStringLiteral("vertical-align:middle;");
inline const QString bottomAlignment = QStringLiteral("vertical-align:bottom;");
// A column is written onto the section's markup: "\n", its opening, "\n" and
// the markup of each of its blocks, then its end (with the end marker)
inline const QString markedColumnEnd = QStringLiteral("\n</div>\n%@\n");
inline const QString markedMailColumnEnd = QStringLiteral("\n</td>\n%@\n");
inline const QString columnEnd = QStringLiteral("\n</div>");
inline const QString mailColumnEnd = QStringLiteral("\n</td>");
// and onto the section's CSS: "\n", "\n" and the CSS of each of its blocks,
// then the column rule
inline const QString columnCssEnd = QStringLiteral("\n%@\n");

// --- A block placed in a column ---------------------------------------------------
// The declarations of an absolutely placed block that the column replaces,
// each with the block's own value.
inline const CodeTemplate leftDeclaration{u"left:%dpx;"};
inline const CodeTemplate topDeclaration{u"top:%dpx;"};
inline const CodeTemplate widthDeclaration{u"width:%dpx;"};
inline const CodeTemplate heightDeclaration{u"height:%dpx;"};
inline const QString fullWidth = QStringLiteral("width:100%;");
inline const QString fullHeight = QStringLiteral("height:100%;");
inline const QString absolutePosition = QStringLiteral("position:absolute;");
// The zero margins the gaps take the place of: a table's cell writes them
// in pixels; a free element with no unit (pictures), in pixels or in
// percent (text boxes).
inline const QString cellTopTarget = QStringLiteral("margin-top:0px;");
inline const QString cellBottomTarget = QStringLiteral("margin-bottom:0px;");
inline const QString topTargets[] = {QStringLiteral("margin-top:0;"), QStringLiteral("margin-top:0px;"),
                                     QStringLiteral("margin-top:0%;")};
inline const QString bottomTargets[] = {QStringLiteral("margin-bottom:0;"), QStringLiteral("margin-bottom:0px;"),
                                        QStringLiteral("margin-bottom:0%;")};
// distance to the cell's top
inline const CodeTemplate topGap{u"margin-top:%dpx;"};
// distance to the cell's bottom or to the next block
inline const CodeTemplate bottomGap{u"margin-bottom:%dpx;"};

// --- The page's blocks joined -------------------------------------------------------
inline const QString containerRule = QStringLiteral(".container-fluid{\npadding-right:0px;\npadding-left:0px;\n}\n");

} // namespace SectionTemplates
