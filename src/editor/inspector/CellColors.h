#pragma once

#include "model/core/AttributeValue.h"
#include "model/records/myTextView.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The colours of table cells as they stand, which a colour pick changes and
// the page's own undo records cannot see: each cell's colour texts, the
// colour of its text and of its styled text. Holding the cells keeps them
// while an undo step needs them.
class CellColors {
public:
    static CellColors of(const QList<myTextViewPointer> &cells);
    // The same cells as they stand now.
    CellColors now() const;
    // Puts every colour back, restyling a cell's text whose colour changes.
    void restore() const;

    bool operator==(const CellColors &) const = default;

private:
    struct Colors {
        myTextViewPointer cell;
        QString colorString;
        OptionalText backgroundHexColorString;
        QString textColorString;
        OptionalText textHexColorString;
        QColor textColor;
        OptionalText hoverColorString;
        OptionalText hoverTextColorString;
        OptionalText borderHexColorString;
        // The colour of the cell's styled text, when it has one.
        std::optional<QColor> styledTextColor;
        bool operator==(const Colors &) const = default;
    };

    static Colors colorsOf(const myTextViewPointer &cell);
    static void restore(const Colors &colors);

    std::vector<Colors> cells_;
};
