#pragma once

#include <QString>

// The texts of the published page of the responsive editions: its head, the
// Bootstrap clear-fix rules, the body wrappers of normal and e-mail pages
// and the padding under a fixed navigation bar.
namespace PublishFormTemplates {

// doctype, display name, version, metas, title, framework slot, web-font
// link, page rules, clear-fix rules, body background rule, page script, the
// base template's header code, the custom header code, an empty text
inline const QString head = QStringLiteral(
    "%@\n<html>\n<head>\n<meta charset=\"UTF-8\">\n<meta name=\"Generator\" content=\"%@ %@\">\n%@\n"
    "<title>%@</title>\n%@\n%@\n<style type=text/css>\n%@\n%@\n%@\n</style>\n%@\n%@\n%@\n%@\n\n</head>");
inline const QString doctype = QStringLiteral("<!DOCTYPE HTML>\n");
// description, keywords
inline const QString metas = QStringLiteral(
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
    "<meta name=\"description\" content=\"%@\">\n<meta name=\"keywords\" content=\"%@\">\n");
// Every column cell of an e-mail page becomes a full-width block on narrow
// screens.
inline const QString mailColumnStyle = QStringLiteral(
    "<style type=\"text/css\">\n@media only screen and (max-width: 480px){\n.columnContainer{\n"
    "display:block !important;\nwidth:100% !important;}}\n</style>\n");
// page colour
inline const QString backgroundColourRule = QStringLiteral("body {background-color:#%v;}");
// page rules, padding rule
inline const QString cssWithPadding = QStringLiteral("%@\n%@\n");
// height of the fixed navigation bar
inline const QString fixedBarPadding = QStringLiteral("body {padding-top: %dpx;}");

// --- Clear-fix rules ------------------------------------------------------------
// Bootstrap clears floats before every column; each block lets only the
// first column of each visual row of its size clear.
// size word
inline const QString clearFixSelectors = QStringLiteral(
    ".col-%@-1:nth-child(12n+1),\n.col-%@-2:nth-child(6n+1),\n.col-%@-3:nth-child(4n+1),\n"
    ".col-%@-4:nth-child(3n+1),\n.col-%@-6:nth-child(2n+1)");
inline const QString selectorSeparator = QStringLiteral(",\n");
// minimum width
inline const QString clearFixMedia = QStringLiteral("@media (min-width:%dpx){\n");
inline const QString clearNone = QStringLiteral("{\nclear: none;\n}\n");
inline const QString clearLeft = QStringLiteral("{\nclear: left;\n}\n");
inline const QString blockEnd = QStringLiteral("}\n");
inline const QString lastClearLeft = QStringLiteral("{\nclear: left;\n}}\n");

// --- Body ---------------------------------------------------------------------------
inline const QString bodyOpening = QStringLiteral("<body>");
inline const QString bodyClosing = QStringLiteral("</body>\n</html>");
// page colour twice
inline const QString mailBodyOpening = QStringLiteral(
    "<body bgcolor=\"#%@\" style='margin-top:0; margin-bottom:0; margin-right:0; margin-left:0; padding:0;'>\n"
    "<table width=\"100%%\" bgcolor=\"#%@\" margin=0 padding=0 cellpadding=0 cellspacing=0>\n<tr><td>\n");
// background folder and file, twice
inline const QString pictureMailBodyOpening = QStringLiteral(
    "<body background=\"%@/%@\" style='margin-top:0; margin-bottom:0; margin-right:0; margin-left:0; padding:0;'>\n"
    "<table width=\"100%%\" background=\"%@/%@\" margin=0 padding=0 cellpadding=0 cellspacing=0>\n<tr><td>\n");
inline const QString mailBodyClosing = QStringLiteral("</td></tr>\n</table>\n</body>\n</html>");
// What follows the head. Body opening, page body, body closing.
inline const QString pageAfterHead = QStringLiteral("\n\n%@\n%@\n%@");
// Body opening, form opening, page body, form closing, body closing.
inline const QString formPageAfterHead = QStringLiteral("\n\n%@\n%@\n%@\n%@\n%@");

} // namespace PublishFormTemplates
