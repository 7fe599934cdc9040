#pragma once

#include <QString>

// The rule of a line element: its number, position word, begin and end point,
// z-index, lock, opacity, border style, width and colour, group, shadow,
// template name, layer index and arrow heads.
namespace LineTemplates {

inline const QString lineRule = QStringLiteral(
    "\n.line%d{position:%@;lineOriginX:%d;lineOriginY:%d;lineEndX:%d;lineEndY:%d;z-index:%d;fixed:%d;lineAlpha:%f;"
    "border-style:%@;border-width:%dpx;border-color:#%@;groupNumber:%d;shadowFlag:%d;templateName:%@;"
    "manualLayerIndex:%d;drawBeginArrow:%d;drawEndArrow:%d;}\n");

} // namespace LineTemplates
