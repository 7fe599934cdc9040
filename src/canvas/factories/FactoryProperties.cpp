#include "FactoryProperties.h"

#include "model/datacentre/DataCentre.h"

QColor FactoryProperties::colorOfHexText(const QString &text)
{
    return text == SKTGraphic::ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(text);
}
