#pragma once

#include <QStringView>

// The texts of the design form: the page file every generation writes first
// and the page reader reads back. They are part of the file format and are
// kept exactly as the reader expects them.
namespace DesignFormTemplates {

// --- Page settings in the head ------------------------------------------------
// keywords, description
inline constexpr QStringView metaText = u"<meta name=\"keywords\" content=\"%@\">\n<meta name=\"description\" content=\"%@\">";
inline constexpr QStringView manualViewportComment = u"\n<!---manual view port calculation--->";
// page width
inline constexpr QStringView centringRule =
    u"#content{position:relative;width:%dpx;margin-left:auto;margin-right:auto;}\n";
// meta text, content-type meta, framework links
inline constexpr QStringView metaBlock = u"%@\n%@\n%@";
// the custom header code as it was typed, the form code
inline constexpr QStringView customHeaderWithFormCode = u"%@\n%@";

// --- Skeletons ---------------------------------------------------------------
// doctype, head, body tag, text, image, snippet and slideshow markup, then the
// ten marker lines
inline constexpr QStringView pageSkeleton =
    u"%@<html>%@\n%@\n<div id=content>\n%@\n%@\n%@\n%@</div></body></html>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n%@";
// doctype, head, body tag, form start, text, image and slideshow markup, form
// end, snippet markup, then the nine marker lines of a form page
inline constexpr QStringView formPageSkeleton =
    u"%@<html>%@\n%@\n<div id=content>%@\n\n%@\n%@\n%@\n%@\n%@\n</div></body></html>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n%@";
// page name, "page name.php"
inline constexpr QStringView formStart = u"<form name=%@ action=%@ onsubmit=\"return validateForm();\" method=post>";
inline constexpr QStringView formAction = u"%@.%@";
inline constexpr QStringView formActionExtension = u"php";
inline constexpr QStringView formEnd = u"<input type=\"hidden\" name=email value=\"%@\"></form>";
inline constexpr QStringView formEndFieldName = u"email";
// page colour
inline constexpr QStringView bodyTag = u"<body bgcolor=#%@ leftmargin=0 topmargin=0>";

// --- Head ---------------------------------------------------------------------
// title, viewport meta, generator meta, meta block, three empty values,
// slideshow scripts, base template header count and code, custom header count
// and code, web-font link, image-viewer script, then the style block: centring
// rule, background rule, tab rule, text, slideshow, slide button and image
// rules, table cell rule, gallery caption rules, snippet rules, an empty value,
// gallery, table and line rules and two empty values.
inline constexpr QStringView headWithBackgroundImage =
    u"<head>\n<title>%@</title>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n<!--Base Template Header Code:%d-->\n%@\n"
    u"<!--Custom Header Code:%d-->\n%@\n\n%@\n%@\n<style type=text/css>\n%@\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n"
    u"%@\n%@\n%@\n</style></head>\n";
// The same with a line feed after the centring rule; its style block's
// values: centring rule, background rule, tab rule, text, slideshow, slide
// button and image rules, table cell rule, gallery caption rules, snippet
// rules, two empty values, gallery, table and line rules and an empty value.
inline constexpr QStringView headWithoutBackgroundImage =
    u"<head>\n<title>%@</title>\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n<!--Base Template Header Code:%d-->\n%@\n"
    u"<!--Custom Header Code:%d-->\n%@\n\n%@\n%@\n<style type=text/css>\n%@\n\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n"
    u"%@\n%@\n%@\n</style></head>\n";
inline constexpr QStringView tabRule = u".tab {text-indent:40px;}\n";
inline constexpr QStringView tableCellRule =
    u"table, td, th{border:0px solid black; padding:0px;text-align:left;vertical-align:top;}\n";
inline constexpr QStringView galleryCaptionRules =
    u".galleryImageCaption{font-size:12px; text-decoration: none; color: #4f4c4c;font-weight:normal;} "
    u".galleryImageCaption a:link{font-size:12px; text-decoration: none; color: #4f4c4c;font-weight:normal;}\n"
    u".galleryImageCaption span {display:block;word-wrap:break-word;}\n";

// --- Separate style file -----------------------------------------------------------
// centring rule, background image rule, tab rule, text, slideshow, slide
// button and image rules, table cell rule, gallery caption rules, snippet
// rules, high-resolution block, gallery, table and line rules, two empty
// values
inline constexpr QStringView styleFile =
    u"<style type=text/css>\n%@\n%@%@%@%@%@%@%@%@\n\n%@\n%@\n%@\n%@\n%@\n%@\n%@\n</style>\n";
inline constexpr QStringView highResolutionBlockOpening = u"@media(-webkit-min-device-pixel-ratio: 2) {";
inline constexpr QStringView highResolutionBlockClosing = u"}";

// --- Marker lines after the page -------------------------------------------------
inline constexpr QStringView rotationMarker = u"<!--ROTATE CANVAS:90-->";
inline constexpr QStringView baseTemplateMarker = u"<!--USE BASE TEMPLATE-->";
inline constexpr QStringView inheritCustomHeaderMarker = u"<!--INHERIT CUSTOM HEADER-->";
inline constexpr QStringView inheritMetadataMarker = u"<!--INHERIT METADATA-->";
inline constexpr QStringView publishExtensionMarker = u"<!--PUBLISHEXTSTART==%@==PUBLISHEXTEND-->";
inline constexpr QStringView backgroundMarker = u"<!--BACKGROUNDIMAGESTART==%.02f==BACKGROUNDIMAGEEND-->";
inline constexpr QStringView labelBrandMarker = u"//====LABEL_BRAND_START==%@==LABEL_BRAND_END";
inline constexpr QStringView labelTemplateNumberMarker =
    u"//====LABEL_TEMPLATENUMBER_START==%@==LABEL_TEMPLATENUMBER_END";
inline constexpr QStringView labelDescriptionMarker =
    u"//====LABEL_TEMPLATEDESCRIPTION_START==%@==LABEL_TEMPLATEDESCRIPTION_END";
// background marker, then the three label markers
inline constexpr QStringView backgroundWithLabelMarkers = u"%@\n%@\n%@\n%@\n";
inline constexpr QStringView pageTitleMarker = u"<!--PAGETITLESTART==%@==PAGETITLEEND-->";
inline constexpr QStringView fixedCanvasMarker = u"<!--FIXEDCANVASSTART==%d==FIXEDCANVASEND-->";
inline constexpr QStringView canvasWidthMarker = u"<!--DOCSPECIFIC_WIDTH==%d==DOCSPECIFIC_WIDTH_END-->";
inline constexpr QStringView canvasHeightMarker = u"<!--DOCSPECIFIC_HEIGHT==%d==DOCSPECIFIC_HEIGHT_END-->";
// fixed-canvas, width and height markers
inline constexpr QStringView fixedCanvasWithSize = u"%@\n%@\n%@";
inline constexpr QStringView baseTemplateDuplicatedMarker = u"<!--BASE TEMPLATE DUPLICATED-->";
inline constexpr QStringView canvasSizeMarker = u"<!--CANVAS_SIZE_TYPE==%@==CANVAS_SIZE_TYPE_END-->";

} // namespace DesignFormTemplates
