#pragma once

#include "model/core/AttributeValue.h"
#include "model/records/myTextView.h"
#include "model/text/TextStyle.h"

#include <QList>
#include <QMetaType>

#include <optional>

// What a table hands to its cells as its look changes (to the checked
// cells only while any is checked): alignment, opacity, shadow, line
// spacing, font and the text's style. Undo keeps it per cell, since which
// cells a change reached depends on the cells checked at the time.
struct CellLook {
    bool shadowFlag = false;
    double alphaValue = 1;
    float opacity = 0;
    float lineSpacing = 0;
    OptionalText familyName;
    int fontSize = 0;
    OptionalText textAlignment;
    OptionalText innerFontName;
    double innerFontSize = 0;
    std::optional<TextStyle> textStyle;

    static CellLook of(const myTextView &cell);
    void applyTo(myTextView &cell) const;

    bool operator==(const CellLook &) const = default;
};

Q_DECLARE_METATYPE(CellLook)
