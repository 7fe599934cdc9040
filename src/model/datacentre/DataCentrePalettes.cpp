/*
 * Supplies ready-made shapes and text boxes, each with its frame at the origin and its colours
 * parsed from hex strings. createBatchOfShapes runs a fixed list through createDefaultShape, so
 * the order of that list is the order of the result.
 */
#include "DataCentre.h"

#include <array>

namespace {

struct ShapeKind {
    const char *name;
    QSizeF size;
};

// Sizes in points; a kind not listed is a flat bar.
constexpr std::array kShapeKinds{
    ShapeKind{"large", {70, 70}},
    ShapeKind{"rectangle", {70, 52.5}},
    ShapeKind{"long", {52.5, 70}},
    ShapeKind{"line", {7, 70}},
};
constexpr QSizeF kFlatBarSize{70, 7};

struct BatchShape {
    const char *kind;
    int cornerRadius;
};

// A radius of 100 is clamped by the rounded outline, so that entry is a circle.
constexpr std::array kBatch{
    BatchShape{"large", 0},    BatchShape{"large", 10}, BatchShape{"large", 100}, BatchShape{"rectangle", 20},
    BatchShape{"long", 20},    BatchShape{"hline", 0},  BatchShape{"line", 0},
};

constexpr QSizeF kTextBoxSize{400, 42};

} // namespace

// The radius is stored as given, even when it exceeds half the side, as 100 does on a 70 by 70
// frame.
ShapeSelectionView DataCentre::createDefaultShape(const QString &kind, const QString &fillHex, int cornerRadius)
{
    // Stays in force when no name matches. "hline" in kBatch depends on this for its 70 by 7 bar,
    // while "line" is listed and stands upright at 7 by 70.
    QSizeF size = kFlatBarSize;
    for (const ShapeKind &known : kShapeKinds)
        if (kind == QLatin1String(known.name))
            size = known.size;
    ShapeSelectionView shape;
    shape.frame = QRectF(QPointF(0, 0), size);
    shape.fillColor = colorWithHexString(fillHex);
    shape.cornerRadius = cornerRadius;
    return shape;
}

QList<ShapeSelectionView> DataCentre::createBatchOfShapes(const QString &fillHex)
{
    QList<ShapeSelectionView> shapes;
    for (const BatchShape &shape : kBatch)
        shapes.append(createDefaultShape(QLatin1String(shape.kind), fillHex, shape.cornerRadius));
    return shapes;
}

// A missing font is passed on as missing; no default is chosen here.
ShapeSelectionView DataCentre::createDefaultTextView(const QString &fillHex, const QString &textHex,
                                                     const std::optional<QFont> &font, const QString &text)
{
    ShapeSelectionView textBox;
    textBox.frame = QRectF(QPointF(0, 0), kTextBoxSize);
    textBox.fillColor = colorWithHexString(fillHex);
    textBox.textColor = colorWithHexString(textHex);
    textBox.font = font;
    textBox.textString = text;
    return textBox;
}
