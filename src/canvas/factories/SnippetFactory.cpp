/*
 * Adds blocks of HTML code to the page as text elements of the snippet type. The ready-made kinds
 * differ only in their sample code and size: they go through addAtInsertionPoint, which finds the
 * origin, and on to addSnippet_drag, which builds the element from snippetProperties and inserts
 * it. The buy button also shows a message once its snippet is on the page.
 */
#include "SnippetFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "InsertionPoints.h"
#include "SnippetSamples.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTText.h"
#include "platform/DialogService.h"
#include "platform/TextForms.h"

#include <QCoreApplication>

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr QLatin1String kCodeColor{"4F4C4C"};
constexpr QLatin1String kBoxColor{"DCDCDC"};
constexpr QLatin1String kDashed{"dashed"};
constexpr double kFontSize = 14;
constexpr double kOpacity = 0.9;

// These literals are only marked for translation here; the lookup happens in
// alertMoreBuyButtonStyles. The context "SnippetFactory" has to be the same in both places, or the
// translations are not found.
const char *const kMoreStylesMessage = QT_TRANSLATE_NOOP("SnippetFactory", "Looking for more Buy Button styles?");
const char *const kMoreStylesDetail =
    QT_TRANSLATE_NOOP("SnippetFactory", "The generic snippet here will help you quickly set up a simple Buy "
                                        "Button.\n\nFor more advanced styles, please visit PayPal's website and use "
                                        "the button generator.");

} // namespace

// The code is stored unchanged as the element's text, and the text type is what marks it as HTML.
// The box colour goes in twice, archived as the fill and as hex text for the background, and the
// code colour is likewise used under two keys; taking both from one constant keeps the pairs
// equal.
QVariantMap SnippetFactory::snippetProperties(const QString &code, const QRectF &frame)
{
    return {
        {P::key(A::Bounds), TextForms::stringFromRect(frame)},
        {P::key(A::FontAlignment), TextForms::formatInt(0)},
        {P::key(A::CornerRadius), TextForms::formatReal(0)},
        {P::key(A::FontColor), QString(kCodeColor)},
        {P::key(A::FillColor), ColorArchive::archive(P::colorOfHexText(kBoxColor))},
        {P::key(A::FontSize), TextForms::formatReal(kFontSize)},
        {P::key(A::FontFamily), QString(P::HelveticaNeue)},
        {P::key(A::BorderStyle), QString(kDashed)},
        {P::key(A::Opacity), TextForms::formatReal(kOpacity)},
        {P::key(A::ShadowFlag), TextForms::formatInt(0)},
        {P::key(A::Link), QString()},
        {SKTText::TextStringKey, code},
        {P::key(A::TextType), QString(TextTypes::HTMLSnippet)},
        {P::key(A::TextHexColorString), QString(kCodeColor)},
        {P::key(A::BackgroundHexColorString), QString(kBoxColor)},
        {P::key(A::SlideShowNumber), TextForms::formatInt(SKTGraphic::NoMembership)},
    };
}

SKTText *SnippetFactory::addSnippet_drag(const QString &code, const QRectF &frame)
{
    std::shared_ptr<SKTText> snippet = SKTText::initWithProperties(snippetProperties(code, frame));
    // Index 0 puts the snippet on top. The document keeps the shared pointer, so the plain pointer
    // returned gives the caller no ownership.
    canvas_.document().insertGraphic(snippet, 0);
    return snippet.get();
}

SKTText *SnippetFactory::addAtInsertionPoint(const QString &code, const QSizeF &size)
{
    // The origin is made whole before the rectangle is built, so the size passed in is kept
    // exactly.
    const QPointF origin = InsertionPoints::wholePoint(InsertionPoints::calculateOriginPoint(canvas_));
    return addSnippet_drag(code, QRectF(origin, size));
}

SKTText *SnippetFactory::addYouTubeHTMLSnippet()
{
    return addAtInsertionPoint(SnippetSamples::videoEmbed(SnippetSamples::VideoAspect::SixteenByNine), VideoSnippetSize);
}

SKTText *SnippetFactory::addPaypalSnippet()
{
    // The snippet is added before the alert runs, so the message cannot prevent the insertion.
    SKTText *snippet = addAtInsertionPoint(SnippetSamples::buyButtonForm(), BuyButtonSnippetSize);
    alertMoreBuyButtonStyles(canvas_.dialogs());
    return snippet;
}

SKTText *SnippetFactory::addNewHTMLSnippet()
{
    return addAtInsertionPoint(SnippetSamples::BlankSnippet, BlankSnippetSize);
}

void SnippetFactory::alertMoreBuyButtonStyles(DialogService &dialogs)
{
    dialogs.runAlert({QCoreApplication::translate("SnippetFactory", kMoreStylesMessage),
                      QCoreApplication::translate("SnippetFactory", kMoreStylesDetail),
                      {},
                      AlertRequest::Style::Informational});
}
