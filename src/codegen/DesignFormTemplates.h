#pragma once

#include <QString>

// The texts of the design form: the page file every generation writes first
// and the page reader reads back. They are part of the file format and are
// kept exactly as the reader expects them.
namespace DesignFormTemplates {

// --- Page settings in the head ------------------------------------------------
// keywords, description
inline const QString metaText = QStringLiteral(
    "<meta name=\"keywords\" content=\"%@\">\n<meta name=\"description\" content=\"%@\">");
inline const QString manualViewportComment = QStringLiteral("\n<!---manual view port calculation--->");
// page width
inline const QString centringRule = QStringLiteral(
    "#content{position:relative;width:%dpx;margin-left:auto;margin-right:auto;}\n");
// meta text, content-type meta, framework links
inline const QString metaBlock = QStringLiteral("%@\n%@\n%@");
// the custom header code, the form code
inline const QString customHeaderWithFormCode = QStringLiteral("%@\n%@");

// --- Skeletons ---------------------------------------------------------------
// doctype; the head follows, written straight into the page
inline const QString pageOpening = QStringLiteral("%@<html>");
// after the head: body tag, text, image, snippet and slideshow markup, then
// the ten marker lines
inline const QString pageSkeleton = QStringLiteral(
    "\n%@\n<div id=content>\n%@\n%@\n%@\n%@</div></body></html>\n%@\n%@\n%@\n%@\n%@\n%@\n%@"
    "\n%@\n%@\n%@");
// after the head: body tag, form start, text, image and slideshow markup,
// form end, snippet markup, then the nine marker lines of a form page
inline const QString formPageSkeleton = QStringLiteral(
    "\n%@\n<div id=content>%@\n\n%@\n%@\n%@\n%@\n%@\n</div></body></html>\n%@\n%@\n%@\n%@\n"
    "%@\n%@\n%@\n%@\n%@");
// page name, "page name.php"
inline const QString formStart = QStringLiteral(
    "<form name=%@ action=%@ onsubmit=\"return validateForm();\" method=post>");
inline const QString formAction = QStringLiteral("%@.%@");
inline const QString formActionExtension = QStringLiteral("php");
inline const QString formEnd = QStringLiteral("<input type=\"hidden\" name=email value=\"%@\"></form>");
inline const QString formEndFieldName = QStringLiteral("email");
// page colour
inline const QString bodyTag = QStringLiteral("<body bgcolor=#%@ leftmargin=0 topmargin=0>");

// --- Head ---------------------------------------------------------------------
// title, viewport meta, generator meta, meta block, three empty values,
// slideshow scripts, base template header count and code, custom header count
// and code, web-font link, image-viewer script, then the style block: centring
// rule, background rule, tab rule, text, slideshow, slide button and image
// rules, table cell rule, gallery caption rules, snippet rules, an empty value,
// gallery, table and line rules and two empty values.
inline const QString headWithBackgroundImage = QStringLiteral(
    "<head>\n<title>%@</title>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n<!--Base Template Header Code:%d-->\n%@\n"
    "<!--Custom Header Code:%d-->\n%@\n\n%@\n%@\n<style type=text/css>\n%@\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n"
    "%@\n%@\n%@\n</style></head>\n");
// The same with a line feed after the centring rule; its style block's
// values: centring rule, background rule, tab rule, text, slideshow, slide
// button and image rules, table cell rule, gallery caption rules, snippet
// rules, two empty values, gallery, table and line rules and an empty value.
inline const QString headWithoutBackgroundImage = QStringLiteral(
    "<head>\n<title>%@</title>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n<!--Base Template Header Code:%d-->\n%@\n"
    "<!--Custom Header Code:%d-->\n%@\n\n%@\n%@\n<style type=text/css>\n%@\n\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n"
    "%@\n%@\n%@\n</style></head>\n");
inline const QString tabRule = QStringLiteral(".tab {text-indent:40px;}\n");
inline const QString tableCellRule = QStringLiteral(
    "table, td, th{border:0px solid black; padding:0px;text-align:left;vertical-align:top;}\n");
inline const QString galleryCaptionRules = QStringLiteral(
    ".galleryImageCaption{font-size:12px; text-decoration: none; color: #4f4c4c;font-weight:normal;} "
    ".galleryImageCaption a:link{font-size:12px; text-decoration: none; color: #4f4c4c;font-weight:normal;}\n"
    ".galleryImageCaption span {display:block;word-wrap:break-word;}\n");

// --- Separate style file -----------------------------------------------------------
// centring rule, background image rule, tab rule, text, slideshow, slide
// button and image rules, table cell rule, gallery caption rules, snippet
// rules, high-resolution block, gallery, table and line rules, two empty
// values
inline const QString styleFile = QStringLiteral(
    "<style type=text/css>\n%@\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n</style>\n");
inline const QString highResolutionBlockOpening = QStringLiteral("@media(-webkit-min-device-pixel-ratio: 2) {");
inline const QString highResolutionBlockClosing = QStringLiteral("}");

// --- Marker lines after the page -------------------------------------------------
inline const QString rotationMarker = QStringLiteral("<!--ROTATE CANVAS:90-->");
inline const QString baseTemplateMarker = QStringLiteral("<!--USE BASE TEMPLATE-->");
inline const QString inheritCustomHeaderMarker = QStringLiteral("<!--INHERIT CUSTOM HEADER-->");
inline const QString inheritMetadataMarker = QStringLiteral("<!--INHERIT METADATA-->");
inline const QString publishExtensionMarker = QStringLiteral("<!--PUBLISHEXTSTART==%@==PUBLISHEXTEND-->");
inline const QString backgroundMarker = QStringLiteral("<!--BACKGROUNDIMAGESTART==%.02f==BACKGROUNDIMAGEEND-->");
inline const QString labelBrandMarker = QStringLiteral("//====LABEL_BRAND_START==%@==LABEL_BRAND_END");
inline const QString labelTemplateNumberMarker = QStringLiteral(
    "//====LABEL_TEMPLATENUMBER_START==%@==LABEL_TEMPLATENUMBER_END");
inline const QString labelDescriptionMarker = QStringLiteral(
    "//====LABEL_TEMPLATEDESCRIPTION_START==%@==LABEL_TEMPLATEDESCRIPTION_END");
// background marker, then the three label markers
inline const QString backgroundWithLabelMarkers = QStringLiteral("%@\n%@\n%@\n%@\n");
inline const QString pageTitleMarker = QStringLiteral("<!--PAGETITLESTART==%@==PAGETITLEEND-->");
inline const QString fixedCanvasMarker = QStringLiteral("<!--FIXEDCANVASSTART==%d==FIXEDCANVASEND-->");
inline const QString canvasWidthMarker = QStringLiteral("<!--DOCSPECIFIC_WIDTH==%d==DOCSPECIFIC_WIDTH_END-->");
inline const QString canvasHeightMarker = QStringLiteral("<!--DOCSPECIFIC_HEIGHT==%d==DOCSPECIFIC_HEIGHT_END-->");
// fixed-canvas, width and height markers
inline const QString fixedCanvasWithSize = QStringLiteral("%@\n%@\n%@");
inline const QString baseTemplateDuplicatedMarker = QStringLiteral("<!--BASE TEMPLATE DUPLICATED-->");
inline const QString canvasSizeMarker = QStringLiteral("<!--CANVAS_SIZE_TYPE==%@==CANVAS_SIZE_TYPE_END-->");

} // namespace DesignFormTemplates
