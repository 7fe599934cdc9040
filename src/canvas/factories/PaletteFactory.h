#pragma once

#include "TextBoxArguments.h"

#include <QDateTime>
#include <QLatin1String>
#include <QPointF>
#include <QVariantMap>

class FactoryCanvas;
class SKTText;
struct ShapeSelectionView;

// Text boxes and shapes styled after an entry of the default palettes
// (gDefaultTextBoxPalette, gDefaultShapePalette), as the pickers offer them
// by index. A text box is 1.5 times as wide and 3 times as high as its
// entry, a shape twice as wide and high; both go where menu commands insert
// (InsertionPoints); in the responsive layout into the section cell there,
// a section made for them where there is none (SectionGuarantee). An index
// outside the palette adds nothing. Selects nothing and names no undo step.
class PaletteFactory {
public:
    static constexpr QLatin1String NewTextBoxText{"New text box"};
    // The date stamp of new text boxes in editions with gDateStampNewText,
    // after the entry's sample text and " - ". The calendar year.
    static constexpr QLatin1String DateStampFormat{"MMM dd yyyy,  dddd h:mm AP"};

    explicit PaletteFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTText *addNewSelectedTextView(int tag);
    SKTText *addNewShape(int tag);

    // The text box of a palette entry at the origin, with the date stamp of
    // the time when the edition asks for one. A white fill is clear.
    static TextBoxArguments textBoxArguments(const ShapeSelectionView &entry, const QPointF &origin,
                                             const QDateTime &now);
    // The properties dictionary of a shape of a palette entry at the origin.
    static QVariantMap shapeProperties(const ShapeSelectionView &entry, const QPointF &origin);

private:
    // Where the pickers insert: clear of the origins of the page's elements
    // and, in the responsive layout, in a section.
    QPointF insertionPoint();

    FactoryCanvas &canvas_;
};
