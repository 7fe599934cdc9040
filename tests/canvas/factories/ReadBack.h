#pragma once

#include "model/core/ColorArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/core/SKTGraphic.h"
#include "platform/TextForms.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>

// Expects the element built from the dictionary to hold every value written
// there, key by key, as its attributes read them: numbers by value,
// rectangles and points by their text form, colours from their archive or hex text.
// Keys that are no attribute are asked of `own`.
inline void expectReadsBack(const SKTGraphic &element, const QVariantMap &properties,
                            const std::function<QVariant(const QString &)> &own = {})
{
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        QVariant value = element.valueForKey(it.key());
        if (!value.isValid() && own)
            value = own(it.key());
        const QVariant &written = it.value();
        switch (value.typeId()) {
        case QMetaType::QColor: {
            const QColor color = value.value<QColor>();
            if (written.typeId() == QMetaType::QByteArray)
                EXPECT_EQ(ColorArchive::unarchive(written.toByteArray()), color);
            else
                EXPECT_EQ(DataCentre::asHexString(color), written.toString().toUpper());
            break;
        }
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            EXPECT_EQ(value.toDouble(), TextForms::doubleValue(written));
            break;
        case QMetaType::QRectF:
            EXPECT_EQ(value.toRectF(), TextForms::rectFromString(written.toString()));
            break;
        case QMetaType::QPointF:
            EXPECT_EQ(value.toPointF(), TextForms::pointFromString(written.toString()));
            break;
        default:
            EXPECT_EQ(value, written);
        }
    }
}
