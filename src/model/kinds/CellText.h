#pragma once

#include "model/text/AttributedText.h"

#include <QMetaType>

// A cell's text as undo keeps it, with the height drawing last gave it:
// drawing leaves the height of an emptied text as it was, so an Undo that
// empties a cell again must give back the height the empty cell had.
struct CellText {
    AttributedText text;
    int textHeight = 0;

    bool operator==(const CellText &) const = default;
};

Q_DECLARE_METATYPE(CellText)
