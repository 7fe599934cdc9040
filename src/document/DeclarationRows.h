#pragma once

#include "RuleDeclaration.h"

#include <QLatin1String>

#include <initializer_list>
#include <vector>

// Declaration rows that the rules of several element kinds share, for any
// record with the setters they name: where the element sits on the page,
// its padding and margin, the preset levels and its responsive section.
namespace DeclarationRows {

template <typename Record>
using Rows = std::vector<RuleDeclaration<Record>>;

constexpr QLatin1String AbsolutePosition{"absolute"};

// 0 for an element placed on the page, 1 for one fixed to the window.
template <typename Record>
void setScrollFlag(Record &record, const RuleValue &value)
{
    record.setScrollFlag(value.text == AbsolutePosition ? 0 : 1);
}

// The stacking order, the move lock ("fixed"; the position's own value is
// no declaration), the group, the manual layer and the template.
// positionAbsent: what a missing "position" reads as ("" for rules that
// always carry it).
template <typename Record>
Rows<Record> placement(const char *positionAbsent)
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"position", Kind::Text, positionAbsent, setScrollFlag<R>},
        {u"z-index", Kind::Int, "", set<&R::setTag>},
        {u"fixed", Kind::TruncatedFloat, "0", set<&R::setMoveLock>},
        {u"groupNumber", Kind::TruncatedFloat, "-99", set<&R::setGroupNumber>},
        {u"manualLayerIndex", Kind::Int, "0", set<&R::setManualLayerIndex>},
        {u"templateName", Kind::Text, "", set<&R::setTemplateName>},
    };
}

// The eight paddings and margins ("topPaddingStr" ...) and their unit
// types ("topPaddingTypeStr" ...), which read unitAbsent when missing.
template <typename Record>
Rows<Record> boxModel(const char *unitAbsent)
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"topPaddingStr", Kind::Int, "0", set<&R::setTopPadding>},
        {u"bottomPaddingStr", Kind::Int, "0", set<&R::setBottomPadding>},
        {u"leftPaddingStr", Kind::Int, "0", set<&R::setLeftPadding>},
        {u"rightPaddingStr", Kind::Int, "0", set<&R::setRightPadding>},
        {u"topMarginStr", Kind::Int, "0", set<&R::setTopMargin>},
        {u"bottomMarginStr", Kind::Int, "0", set<&R::setBottomMargin>},
        {u"leftMarginStr", Kind::Int, "0", set<&R::setLeftMargin>},
        {u"rightMarginStr", Kind::Int, "0", set<&R::setRightMargin>},
        {u"topPaddingTypeStr", Kind::Text, unitAbsent, set<&R::setTopPaddingType>},
        {u"bottomPaddingTypeStr", Kind::Text, unitAbsent, set<&R::setBottomPaddingType>},
        {u"leftPaddingTypeStr", Kind::Text, unitAbsent, set<&R::setLeftPaddingType>},
        {u"rightPaddingTypeStr", Kind::Text, unitAbsent, set<&R::setRightPaddingType>},
        {u"topMarginTypeStr", Kind::Text, unitAbsent, set<&R::setTopMarginType>},
        {u"bottomMarginTypeStr", Kind::Text, unitAbsent, set<&R::setBottomMarginType>},
        {u"leftMarginTypeStr", Kind::Text, unitAbsent, set<&R::setLeftMarginType>},
        {u"rightMarginTypeStr", Kind::Text, unitAbsent, set<&R::setRightMarginType>},
    };
}

// The preset levels of the paddings and margins ("None" when missing).
template <typename Record>
Rows<Record> boxModelLevels()
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"topPaddingLevelStr", Kind::Text, "None", set<&R::setTopPaddingLevelString>},
        {u"bottomPaddingLevelStr", Kind::Text, "None", set<&R::setBottomPaddingLevelString>},
        {u"leftPaddingLevelStr", Kind::Text, "None", set<&R::setLeftPaddingLevelString>},
        {u"rightPaddingLevelStr", Kind::Text, "None", set<&R::setRightPaddingLevelString>},
        {u"topMarginLevelStr", Kind::Text, "None", set<&R::setTopMarginLevelString>},
        {u"bottomMarginLevelStr", Kind::Text, "None", set<&R::setBottomMarginLevelString>},
        {u"leftMarginLevelStr", Kind::Text, "None", set<&R::setLeftMarginLevelString>},
        {u"rightMarginLevelStr", Kind::Text, "None", set<&R::setRightMarginLevelString>},
    };
}

// The responsive section and cell the element sits in (-99: none).
template <typename Record>
Rows<Record> sectionMembership()
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"sectionNumber", Kind::Int, "-99", set<&R::setSectionNumber>},
        {u"sectionRowSpot", Kind::Int, "-99", set<&R::setSectionRowSpot>},
        {u"sectionColumnSpot", Kind::Int, "-99", set<&R::setSectionColumnSpot>},
    };
}

// The look a rule carries only when it is set: the opacity, the border's
// width, its style (borderStyleAbsent when missing) and its colour (black,
// as the page draws a border of no colour of its own).
template <typename Record>
Rows<Record> look(const char *opacityAbsent, const char *borderStyleAbsent)
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"opacity", Kind::Float, opacityAbsent, set<&R::setOpacity>},
        {u"border-width", Kind::Int, "0", checked<&R::setBorderWidth, StyleValues::borderWidth>},
        {u"border-style", Kind::Text, borderStyleAbsent, checked<&R::setBorderStyle, StyleValues::borderStyle>},
        {u"border-color", Kind::Text, "000000", set<&R::setBorderHexColorString>},
    };
}

// The carousel settings of slideshows and carousel widgets.
template <typename Record>
Rows<Record> carousel()
{
    using Kind = RuleValue::Kind;
    using R = Record;
    return {
        {u"carouselArrowFlag", Kind::Int, "1", set<&R::setCarouselArrowFlag>},
        {u"carouselIndicatorFlag", Kind::Int, "1", set<&R::setCarouselIndicatorFlag>},
        {u"carouselAutoPlayFlag", Kind::Int, "1", set<&R::setCarouselAutoPlayFlag>},
        {u"carouselSpeed", Kind::Int, "5", set<&R::setCarouselSpeed>},
        {u"carouselArrowColor", Kind::Text, "Light", set<&R::setCarouselArrowColor>},
        {u"carouselIndicatorColor", Kind::Text, "Light", set<&R::setCarouselIndicatorColor>},
        {u"carouselArrowStyle", Kind::Text, "Default", set<&R::setCarouselStyle>},
    };
}

// One table of the parts, in order.
template <typename Record>
Rows<Record> joined(std::initializer_list<Rows<Record>> parts)
{
    Rows<Record> rows;
    for (const Rows<Record> &part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace DeclarationRows
