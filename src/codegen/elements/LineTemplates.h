#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// The rule of a line element: its number, position word, begin and end point,
// z-index, lock, opacity, border style, width and colour, group, shadow,
// template name, layer index and arrow heads.
namespace LineTemplates {

inline const CodeTemplate lineRule{
    u"\n.line%d{position:%v;lineOriginX:%d;lineOriginY:%d;lineEndX:%d;lineEndY:%d;z-index:%d;fixed:%d;lineAlpha:%f;"
    u"border-style:%v;border-width:%dpx;border-color:#%v;groupNumber:%d;shadowFlag:%d;templateName:%v;"
    u"manualLayerIndex:%d;drawBeginArrow:%d;drawEndArrow:%d;}\n"};

} // namespace LineTemplates
