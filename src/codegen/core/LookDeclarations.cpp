/*
 * Writes a style declaration for each look value of an element that differs from the value its
 * absence stands for, one after another in a fixed order. When nothing differs the result is an
 * empty text.
 */
#include "LookDeclarations.h"

#include "CodeFormat.h"

#include "model/core/SKTGraphic.h"

namespace {

constexpr QLatin1String BlackHex{"000000"};

} // namespace

QString LookDeclarations::of(const SKTGraphic &graphic) const
{
    QString text;
    if (graphic.opacity() != opacity)
        CodeFormat::appendFormat(text, u"opacity:%f;", {graphic.opacity()});
    if (graphic.borderWidth() != 0)
        CodeFormat::appendFormat(text, u"border-width:%dpx;", {graphic.borderWidth()});
    if (graphic.borderStyle().value_or(QString()) != QLatin1String(borderStyle))
        CodeFormat::appendFormat(text, u"border-style:%v;", {graphic.borderStyle()});
    // Unset, the page draws the border black, which reading gives back.
    const QString color = graphic.borderHexColorString().value_or(QString());
    // Black and the clear token both go without a declaration: a border 2 wide in "000000" gets
    // its width but no colour.
    if (!color.isEmpty() && color.compare(QLatin1String(BlackHex), Qt::CaseInsensitive) != 0
        && color != SKTGraphic::ClearColorToken)
        CodeFormat::appendFormat(text, u"border-color:#%v;", {color});
    if (withShadow && graphic.shadowFlag() != 0)
        CodeFormat::appendFormat(text, u"shadowFlag:%d;", {graphic.shadowFlag()});
    return text;
}
