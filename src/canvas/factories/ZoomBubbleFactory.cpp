/*
 * Makes a zoom bubble as an SKTText of fixed look: a transparent square with a solid border,
 * holding a single space as its text. The dictionary is written directly, with no text record in
 * between, and only the point, corner radius, shape and flag vary. The flag picks the colour and
 * is also stored in the element. No section is applied here, whatever the layout mode.
 */
#include "ZoomBubbleFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr QLatin1String kZoomBubbleColor{"EE0000"};
constexpr QLatin1String kOneSpace{" "};
constexpr double kSide = 100;
constexpr double kFontSize = 20;
constexpr int kBorderWidth = 2;

} // namespace

// Only zero is told apart: 1, 2 and -1 all give the same colour.
QString ZoomBubbleFactory::bubbleColor(int zoomBubbleFlag)
{
    return zoomBubbleFlag != 0 ? QString(kZoomBubbleColor) : QString(P::GreyText);
}

// The point is the top left corner, not the centre: a bubble at (40, 60) reaches to (140, 160).
QVariantMap ZoomBubbleFactory::zoomBubbleProperties(const QPointF &point, int cornerRadius,
                                                    const QString &bubbleShape, int zoomBubbleFlag)
{
    const QString color = bubbleColor(zoomBubbleFlag);
    const QString clear(SKTGraphic::ClearColorToken);
    // The border colour is written twice, archived and as text, and the font colour twice as text;
    // all four come from the one colour, so they agree. The flag is stored as the number given, so
    // a 3 stays 3 although the colour only shows that it is not zero.
    return {
        {P::key(A::FillColor), ColorArchive::archive(QColor(Qt::transparent))},
        {P::key(A::BorderColor), ColorArchive::archive(P::colorOfHexText(color))},
        {P::key(A::Bounds), TextForms::stringFromRect(QRectF(point, QSizeF(kSide, kSide)))},
        {P::key(A::FontAlignment), TextForms::formatInt(1)},
        {P::key(A::CornerRadius), TextForms::formatReal(cornerRadius)},
        {P::key(A::FontColor), color},
        {P::key(A::BackgroundHexColorString), clear},
        {P::key(A::FontSize), TextForms::formatReal(kFontSize)},
        {P::key(A::FontFamily), QString(P::HelveticaNeue)},
        {P::key(A::BorderStyle), QString(P::SolidBorder)},
        {P::key(A::Opacity), TextForms::formatReal(1.0)},
        {P::key(A::ShadowFlag), TextForms::formatInt(0)},
        {P::key(A::Link), QString()},
        {SKTText::TextStringKey, QString(kOneSpace)},
        {P::key(A::TextType), QString(TextTypes::Text)},
        {P::key(A::SlideShowNumber), TextForms::formatInt(SKTGraphic::NoMembership)},
        {P::key(A::TextHexColorString), color},
        {P::key(A::GroupNumber), TextForms::formatInt(SKTGraphic::NoMembership)},
        {P::key(A::HoverColorString), QString()},
        {P::key(A::HoverTextColorString), QString()},
        {P::key(A::LinkType), QString()},
        {P::key(A::BorderWidth), TextForms::formatInt(kBorderWidth)},
        {P::key(A::BorderHexColorString), color},
        {P::key(A::BubbleShape), bubbleShape},
        {P::key(A::VerticalAlignment), TextForms::formatInt(1)},
        {SKTText::ZoomBubbleFlagKey, TextForms::formatInt(zoomBubbleFlag)},
    };
}

SKTText *ZoomBubbleFactory::addZoomBubbleTextbox(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                                 int zoomBubbleFlag)
{
    std::shared_ptr<SKTText> text =
        SKTText::initWithProperties(zoomBubbleProperties(point, cornerRadius, bubbleShape, zoomBubbleFlag));
    // The document receives the shared pointer; the caller gets a plain one that does not keep the
    // bubble alive.
    canvas_.document().insertGraphic(text, 0);
    return text.get();
}
