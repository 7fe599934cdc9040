#pragma once

#include <QString>

// Pieces of a generated page's head: document types, metas, the page
// background rules, the web-font link and the image-viewer script. (The
// framework links are a table of their own, FrameworkLinks.)
namespace PageHeadTemplates {

inline const QString html5Doctype = QStringLiteral("<!DOCTYPE html>");
inline const QString html401TransitionalDoctype = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/lo"
    "ose.dtd\">\n");

// page width
inline const QString viewportMeta = QStringLiteral("<meta name='viewport' content='width=%d'>");
// display name, version
inline const QString generatorMeta = QStringLiteral("<meta name='Generator' content='%@ %@'>");
// character set
inline const QString contentTypeMeta = QStringLiteral(
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%@\"/> \n"
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"/>\n");

// background folder, background file
inline const QString centredBackgroundImageRule = QStringLiteral(
    "body{background-image:url('%@/%@');\ntext-align:center;\nbackground-attachment:scroll !important"
    ";}\n");
inline const QString backgroundImageRule = QStringLiteral(
    "body{background-image:url('%@/%@');\nbackground-attachment:scroll !important;}\n");
// page colour
inline const QString backgroundColourRule = QStringLiteral("body{background-color:#%v;}");

// The web-font link: the opening with the service's address, each used
// family followed by "|", the closing.
inline const QString webFontServiceAddress = QStringLiteral("https://fonts.googleapis.com/css");
inline const QString webFontLinkOpening = QStringLiteral("<link href='%@?family=");
inline const QString webFontFamily = QStringLiteral("%@%@|");
inline const QString webFontLinkClosing = QStringLiteral("&subset=latin,latin-ext' rel='stylesheet' type='text/css'>");

// Keeps enlarged pictures within the window's height less 60 pixels.
inline const QString imageViewerScript = QStringLiteral(
    "<script>\n$( document ).ready(function() {\nvar maxHeight = $(window).height() - 60 + \"px\";\n"
    "$(\".modal img\").css(\"max-height\", maxHeight);\n});\n$(window).on(\"resize\", function() {\n"
    "var maxHeight = $(window).height() - 60 + \"px\";\n$(\".modal img\").css(\"max-height\", maxHeight);\n});\n"
    "$(window).trigger('resize');\n</script>\n");

} // namespace PageHeadTemplates
