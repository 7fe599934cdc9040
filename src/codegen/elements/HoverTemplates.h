#pragma once

#include <QString>

// The hover and link rules of a text, the same in the design form and the
// published page; the selector is the text's class ("text3" in the design
// form, "index_text7" or "index_tableGrid2text7" in the published page).
namespace HoverTemplates {

// selector, hover colour, hover text colour
inline const QString hoverBoth = QStringLiteral(".%@:hover{background-color:#%@;color:#%@;}\n");
// selector, hover colour
inline const QString hoverBackground = QStringLiteral(".%@:hover{background-color:#%@;}\n");
// selector, hover text colour
inline const QString hoverText = QStringLiteral(".%@:hover{color:#%@ !important;}\n");

// The same colours as data for the page reader.
inline const QString hoverDataBoth = QStringLiteral(".%@{hoverColor:%@;hoverTextColor:%@;}");
inline const QString hoverDataBackground = QStringLiteral(".%@{hoverColor:%@;}");
inline const QString hoverDataText = QStringLiteral(".%@{hoverTextColor:%@;}");

// selector, text colour, selector, hover text colour
inline const QString linkWithHover = QStringLiteral(
    ".%@ a:link {text-decoration: none; color: #%@;font-weight:normal;}"
    ".%@ a:hover {text-decoration: none; color: #%@;font-weight:normal;}");
// selector, text colour
inline const QString link = QStringLiteral(".%@ a:link {text-decoration: none; color: #%@;font-weight:normal;}");

} // namespace HoverTemplates
