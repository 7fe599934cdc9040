/*
 * Turns a palette index into an element on the canvas: the entry is looked up, an insertion point
 * clear of existing origins is worked out, and a static builder turns entry and point into data.
 * Text boxes then go through TextBoxFactory, while shapes are built from a properties dictionary
 * and inserted into the document directly. The builders need no canvas.
 */
#include "PaletteFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "TextBoxFactory.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editions/ShapeSelectionView.h"
#include "model/core/ColorArchive.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QLocale>

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr double kTextBoxWidthFactor = 1.5;
constexpr double kTextBoxHeightFactor = 3;
constexpr double kShapeSizeFactor = 2;
constexpr QLatin1String kShapeTextColor{"4f4c4c"};
constexpr QLatin1String kOneSpace{" "};

QString hexOf(const QColor &color) { return DataCentre::asHexString(color).value_or(QString()); }

// The pointer aims into the global palette list, so it must not be kept across a change to that
// list. A negative tag, or one equal to the size, gives null.
const ShapeSelectionView *entryAt(const QList<ShapeSelectionView> &palette, int tag)
{
    return tag >= 0 && tag < palette.size() ? &palette[tag] : nullptr;
}

} // namespace

TextBoxArguments PaletteFactory::textBoxArguments(const ShapeSelectionView &entry, const QPointF &origin,
                                                  const QDateTime &now)
{
    TextBoxArguments box;
    // Both values go into one arg call, so a %1 or %2 inside the sample text is left as it is;
    // chained calls would replace it.
    box.text = gDateStampNewText
                   ? QStringLiteral("%1 - %2").arg(entry.textString, QLocale().toString(now, QString(DateStampFormat)))
                   : QString(NewTextBoxText);
    box.link = QString();
    // An entry of 100 by 40 gives a box of 150 by 120 with its top left corner at the origin.
    box.frame = QRectF(origin, QSizeF(kTextBoxWidthFactor * entry.frame.width(),
                                      kTextBoxHeightFactor * entry.frame.height()));
    const QString fill = hexOf(entry.fillColor);
    // Only the exact spelling of WhiteHex turns clear. shapeProperties has no such step, so a
    // white shape stays white.
    box.backgroundColor = fill == P::WhiteHex ? QString(SKTGraphic::ClearColorToken) : fill;
    box.textColor = hexOf(entry.textColor);
    box.fontFamily = entry.font ? entry.font->family() : QString(P::HelveticaNeue);
    box.fontSize = gDefaultFontSize;
    box.opacity = 1;
    box.borderStyle = QString(P::NoBorder);
    box.borderColor = QString(P::BlackHex);
    box.alignment = QString(P::LeftAlignment);
    box.textType = QString(TextTypes::Text);
    box.showsOneLine = true;
    return box;
}

QVariantMap PaletteFactory::shapeProperties(const ShapeSelectionView &entry, const QPointF &origin)
{
    // An entry of 100 by 40 gives 200 by 80. The fill goes in twice below, as hex text and as an
    // archived colour, so a change to one must be made to the other.
    const QRectF frame(origin, entry.frame.size() * kShapeSizeFactor);
    return {
        {P::key(A::Bounds), TextForms::stringFromRect(frame)},
        {P::key(A::FontAlignment), TextForms::formatInt(0)},
        {P::key(A::CornerRadius), TextForms::formatReal(entry.cornerRadius)},
        {P::key(A::FontColor), QString(kShapeTextColor)},
        {P::key(A::BackgroundHexColorString), hexOf(entry.fillColor)},
        {P::key(A::FillColor), ColorArchive::archive(entry.fillColor)},
        {P::key(A::FontSize), TextForms::formatInt(gDefaultFontSize)},
        {P::key(A::FontFamily), QString(P::HelveticaNeue)},
        {P::key(A::BorderStyle), QString(P::NoBorder)},
        {P::key(A::Opacity), TextForms::formatReal(1.0)},
        {P::key(A::ShadowFlag), TextForms::formatInt(0)},
        {P::key(A::Link), QString()},
        {P::key(A::TextType), QString(TextTypes::Text)},
        {SKTText::TextStringKey, QString(kOneSpace)},
    };
}

SKTText *PaletteFactory::addNewSelectedTextView(int tag)
{
    const ShapeSelectionView *entry = entryAt(gDefaultTextBoxPalette, tag);
    if (!entry)
        return nullptr;
    const QPointF origin = InsertionPoints::clearOfOrigins(canvas_, InsertionPoints::calculateOriginPoint(canvas_));
    return TextBoxFactory(canvas_).addTextBox(textBoxArguments(*entry, origin, QDateTime::currentDateTime()));
}

SKTText *PaletteFactory::addNewShape(int tag)
{
    const ShapeSelectionView *entry = entryAt(gDefaultShapePalette, tag);
    if (!entry)
        return nullptr;
    std::shared_ptr<SKTText> shape =
        SKTText::initWithProperties(shapeProperties(
            *entry, InsertionPoints::clearOfOrigins(canvas_, InsertionPoints::calculateOriginPoint(canvas_))));
    canvas_.document().insertGraphic(shape, 0);
    // The local shared pointer ends here, so the caller's plain pointer lasts only as long as the
    // document keeps the shape.
    return shape.get();
}
