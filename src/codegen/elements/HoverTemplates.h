#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The hover and link rules of a text, the same in the design form and the
// published page; the selector is the text's class ("text3" in the design
// form, "index_text7" or "index_tableGrid2text7" in the published page).
namespace HoverTemplates {

// selector, hover colour, hover text colour
inline const CodeTemplate hoverBoth{u".%@:hover{background-color:#%v;color:#%v;}\n"};
// selector, hover colour
inline const CodeTemplate hoverBackground{u".%@:hover{background-color:#%v;}\n"};
// selector, hover text colour
inline const CodeTemplate hoverText{u".%@:hover{color:#%v !important;}\n"};

// The same colours as data for the page reader.
inline const CodeTemplate hoverDataBoth{u".%@{hoverColor:%v;hoverTextColor:%v;}"};
inline const CodeTemplate hoverDataBackground{u".%@{hoverColor:%v;}"};
inline const CodeTemplate hoverDataText{u".%@{hoverTextColor:%v;}"};

// selector, text colour, selector, hover text colour
inline const CodeTemplate linkWithHover{
    u".%@ a:link {text-decoration: none; color: #%v;font-weight:normal;}"
    u".%@ a:hover {text-decoration: none; color: #%v;font-weight:normal;}"};
// selector, text colour
inline const CodeTemplate link{u".%@ a:link {text-decoration: none; color: #%v;font-weight:normal;}"};

} // namespace HoverTemplates
