#pragma once

#include "model/core/SKTGraphic.h"

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The value forms in which the factories write properties dictionaries.
class FactoryProperties {
public:
    FactoryProperties() = delete;

    static constexpr QLatin1String PixelUnit{"pixel"};
    static constexpr QLatin1String PercentUnit{"%"};

    // Values that many factories' elements share.
    static constexpr QLatin1String HelveticaNeue{"Helvetica Neue"};
    static constexpr QLatin1String GreyText{"555555"};
    static constexpr QLatin1String BlackHex{"000000"};
    static constexpr QLatin1String WhiteHex{"FFFFFF"};
    static constexpr QLatin1String NoBorder{"none"};
    static constexpr QLatin1String SolidBorder{"solid"};
    static constexpr QLatin1String LeftAlignment{"left"};

    // The dictionary key of an attribute.
    static const QString &key(SKTGraphic::Attribute attribute) { return SKTGraphic::attributeInfo(attribute).key; }
    // The colour of a hex text; "CLEAR0" is the clear colour.
    static QColor colorOfHexText(const QString &text);
    // "fontAlignment" of a text's alignment: left, justified and natural 0,
    // centred 1, right 2.
    static int alignmentCode(Qt::Alignment alignment);

    // The record's eight padding and margin amounts ("%d") with their units,
    // an empty unit written as per cent. Records share the box-model fields.
    template <typename Record>
    static void writeBoxModel(const Record &record, QVariantMap &properties)
    {
        using A = SKTGraphic::Attribute;
        const auto write = [&properties](A amount, int value, A unitKey, const std::optional<QString> &unit) {
            properties.insert(key(amount), QString::number(value));
            properties.insert(key(unitKey), unit.value_or(QString()).isEmpty() ? QString(PercentUnit) : *unit);
        };
        write(A::TopPadding, record.topPadding(), A::TopPaddingType, record.topPaddingType());
        write(A::BottomPadding, record.bottomPadding(), A::BottomPaddingType, record.bottomPaddingType());
        write(A::LeftPadding, record.leftPadding(), A::LeftPaddingType, record.leftPaddingType());
        write(A::RightPadding, record.rightPadding(), A::RightPaddingType, record.rightPaddingType());
        write(A::TopMargin, record.topMargin(), A::TopMarginType, record.topMarginType());
        write(A::BottomMargin, record.bottomMargin(), A::BottomMarginType, record.bottomMarginType());
        write(A::LeftMargin, record.leftMargin(), A::LeftMarginType, record.leftMarginType());
        write(A::RightMargin, record.rightMargin(), A::RightMarginType, record.rightMarginType());
    }
};
