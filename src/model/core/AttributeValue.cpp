#include "AttributeValue.h"

#include "platform/TextForms.h"

#include <algorithm>
#include <limits>

int AttributeValue<int>::fromVariant(const QVariant &value) { return TextForms::intValue(value); }

// A double past a float's range has no float form (converting it is undefined),
// so such values saturate; NaN stays NaN.
float AttributeValue<float>::fromVariant(const QVariant &value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return float(std::clamp(TextForms::doubleValue(value), -largest, largest));
}

double AttributeValue<double>::fromVariant(const QVariant &value) { return TextForms::doubleValue(value); }

bool AttributeValue<bool>::fromVariant(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return (TextForms::intValue(value) & 0xFF) != 0;
}

OptionalText AttributeValue<OptionalText>::fromVariant(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    // A text is shared as it is, without QVariant's conversion.
    if (value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    return value.toString();
}

QRectF AttributeValue<QRectF>::fromVariant(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return TextForms::rectFromString(value.toString());
    return value.toRectF();
}
