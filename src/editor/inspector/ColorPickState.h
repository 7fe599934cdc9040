#pragma once

#include "document/SKTDocument.h"
#include "model/core/AttributeValue.h"
#include "model/records/myTextView.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Everything a colour pick may change, as it stood: both halves of each
// element colour (the colour and its hex text), the hover texts, the
// colours of table cells (with the colour of a cell's text) and the page
// colour. Restoring it is how a pick is undone and redone; it holds the
// elements, so they outlive their removal from the page while an undo
// step needs them.
class ColorPickState {
public:
    // The elements' colours, their cells' if they are tables, and the page's.
    static ColorPickState capture(const SKTDocument &page, const QList<SKTGraphic *> &graphics);
    // The same elements, cells and page colour as they stand now.
    ColorPickState recapture(const SKTDocument &page) const;
    // Puts every colour back; texts whose colour changes are restyled and
    // tables laid out again, so the canvas redraws them.
    void restore(SKTDocument &page) const;

    // The element last in the page's order, whose colours the colour
    // buttons show after a pick; none when there is no element.
    SKTGraphic *lastGraphic() const;
    QColor pageColor() const { return pageColor_; }
    QString pageColorHexString() const { return pageColorHexString_; }

private:
    struct ElementColors {
        SKTDocument::GraphicPtr graphic;
        QColor fontColor;
        QColor fillColor;
        QColor borderColor;
        OptionalText textHexColorString;
        OptionalText backgroundHexColorString;
        OptionalText borderHexColorString;
        OptionalText hoverColorString;
        OptionalText hoverTextColorString;
    };
    struct CellColors {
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
    };

    static ElementColors colorsOf(const SKTDocument::GraphicPtr &graphic);
    static CellColors colorsOf(const myTextViewPointer &cell);
    static void restore(const ElementColors &colors);
    static void restore(const CellColors &colors);
    void capturePage(const SKTDocument &page);

    std::vector<ElementColors> elements_;
    std::vector<CellColors> cells_;
    QColor pageColor_;
    QString pageColorHexString_;
};
