#pragma once

#include "model/core/AttributeValue.h"

#include <QString>

// The hover rule, the hover colours as data and the link rule of one text,
// chosen by which hover colours it has (a colour counts when its text has a
// character).
struct HoverRules {
    QString hoverRule;
    QString hoverDataRule;
    QString linkRule;

    // selector: the text's class; textColor: its colour.
    static HoverRules of(const QString &selector, const OptionalText &hoverColor, const OptionalText &hoverTextColor,
                         const OptionalText &textColor);
};
