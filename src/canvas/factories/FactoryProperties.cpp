/*
 * Converts colour texts to colours and alignments to number codes.
 */
#include "FactoryProperties.h"

#include "model/datacentre/DataCentre.h"

QColor FactoryProperties::colorOfHexText(const QString &text)
{
    return text == SKTGraphic::ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(text);
}

int FactoryProperties::alignmentCode(Qt::Alignment alignment)
{
    // Centred is tested first, so flags holding both give 1.
    if (alignment & Qt::AlignHCenter)
        return 1;
    if (alignment & Qt::AlignRight)
        return 2;
    return 0;
}
