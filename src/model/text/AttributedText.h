#pragma once

#include "TextStyle.h"

#include <QMetaType>
#include <QString>

// A text with its style, as a value: the immutable copy of a text storage
// that undo and scripting pass around.
struct AttributedText {
    QString string;
    TextStyle style;

    bool operator==(const AttributedText &other) const = default;
};

Q_DECLARE_METATYPE(AttributedText)
