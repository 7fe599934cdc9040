#include "LookDeclarations.h"

#include "CodeFormat.h"

#include "model/core/SKTGraphic.h"

QString LookDeclarations::of(const SKTGraphic &graphic) const
{
    QString text;
    if (graphic.opacity() != opacity)
        CodeFormat::appendFormat(text, u"opacity:%f;", {graphic.opacity()});
    if (graphic.borderWidth() != 0)
        CodeFormat::appendFormat(text, u"border-width:%dpx;", {graphic.borderWidth()});
    if (graphic.borderStyle().value_or(QString()) != QLatin1String(borderStyle))
        CodeFormat::appendFormat(text, u"border-style:%@;", {graphic.borderStyle()});
    if (withShadow && graphic.shadowFlag() != 0)
        CodeFormat::appendFormat(text, u"shadowFlag:%d;", {graphic.shadowFlag()});
    return text;
}
