#pragma once

#include "codegen/core/CodeFormat.h"
#include "model/core/AttributeValue.h"
#include "model/datacentre/DataCentre.h"
#include "platform/TextForms.h"

// A translucent background: a template of red, green, blue (each a whole
// number of 255, from the colour's hex text) and the alpha.
struct RgbaColour {
    static QString format(const CodeTemplate &codeTemplate, const OptionalText &hex, double alpha)
    {
        const QColor colour = DataCentre::colorWithHexString(hex.value_or(QString())).toRgb();
        return CodeFormat::format(codeTemplate, {TextForms::truncateToInt(colour.redF() * 255),
                                                 TextForms::truncateToInt(colour.greenF() * 255),
                                                 TextForms::truncateToInt(colour.blueF() * 255), alpha});
    }
};
