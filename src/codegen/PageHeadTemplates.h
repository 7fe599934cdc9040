#pragma once

#include <QStringView>

// Pieces of a generated page's head: document types, metas, the page
// background rules, the web-font link and the image-viewer script. (The
// framework links are a table of their own, FrameworkLinks.)
namespace PageHeadTemplates {

inline constexpr QStringView html5Doctype = u"<!DOCTYPE html>";
inline constexpr QStringView html401TransitionalDoctype =
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n";

// page width
inline constexpr QStringView viewportMeta = u"<meta name='viewport' content='width=%d'>";
// display name, version
inline constexpr QStringView generatorMeta = u"<meta name='Generator' content='%@ for Mac %@'>";
// character set
inline constexpr QStringView contentTypeMeta =
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%@\"/> \n"
    u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"/>\n";

// background folder, background file
inline constexpr QStringView centredBackgroundImageRule =
    u"body{background-image:url('%@/%@');\ntext-align:center;\nbackground-attachment:scroll !important;}\n";
inline constexpr QStringView backgroundImageRule =
    u"body{background-image:url('%@/%@');\nbackground-attachment:scroll !important;}\n";
// page colour
inline constexpr QStringView backgroundColourRule = u"body{background-color:#%@;}";

// The web-font link: the opening with the service's address, each used
// family followed by "|", the closing.
inline constexpr QStringView webFontServiceAddress = u"https://fonts.googleapis.com/css";
inline constexpr QStringView webFontLinkOpening = u"<link href='%@?family=";
inline constexpr QStringView webFontFamily = u"%@%@|";
inline constexpr QStringView webFontLinkClosing = u"&subset=latin,latin-ext' rel='stylesheet' type='text/css'>";

// Keeps enlarged pictures within the window's height less 60 pixels.
inline constexpr QStringView imageViewerScript =
    u"<script>\n$( document ).ready(function() {\nvar maxHeight = $(window).height() - 60 + \"px\";\n"
    u"$(\".modal img\").css(\"max-height\", maxHeight);\n});\n$(window).on(\"resize\", function() {\n"
    u"var maxHeight = $(window).height() - 60 + \"px\";\n$(\".modal img\").css(\"max-height\", maxHeight);\n});\n"
    u"$(window).trigger('resize');\n</script>\n";

} // namespace PageHeadTemplates
