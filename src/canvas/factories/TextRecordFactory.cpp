/*
 * Reads a myTextView record that the caller has already filled into a properties dictionary and
 * constructs an SKTText from it. A missing link, form type or family name is written back into the
 * caller's record, while defaults for the fill, font size, border style, text type and border
 * colour text go into the dictionary alone. The element is then given its section in the
 * responsive layout and inserted into the document.
 */
#include "TextRecordFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/TextForms.h"

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

} // namespace

QVariantMap TextRecordFactory::textRecordProperties(myTextView &record)
{
    // These three are filled first because the dictionary below dereferences them without a check.
    if (!record.link())
        record.setLink(QString());
    if (!record.formType())
        record.setFormType(QString());
    if (!record.familyName())
        record.setFamilyName(QString(P::HelveticaNeue));

    const MTextView &textView = record.textView();
    // An empty colour text gives a transparent fill without going through the hex conversion;
    // BackgroundHexColorString still receives the text as it is.
    const QColor fill =
        record.colorString().isEmpty() ? QColor(Qt::transparent) : P::colorOfHexText(record.colorString());
    // A size of 0 or less becomes 12, while 9 stays 9; the record keeps its own size.
    const double fontSize = textView.fontSize() > 0 ? textView.fontSize() : DefaultFontSize;
    // Both text colour entries come from textColorString; the record's textHexColorString is not
    // read. ShadowFlag is derived from the shadow radius: 0 gives 0, 2.5 gives 1.
    return {
        {P::key(A::Bounds), TextForms::stringFromRect(record.frame())},
        {P::key(A::FontAlignment), TextForms::formatInt(P::alignmentCode(textView.alignment()))},
        {P::key(A::CornerRadius), TextForms::formatReal(record.cornerRadius())},
        {P::key(A::TextHexColorString), record.textColorString()},
        {P::key(A::FontColor), record.textColorString()},
        {P::key(A::FillColor), ColorArchive::archive(fill)},
        {P::key(A::BackgroundHexColorString), record.colorString()},
        {P::key(A::FontSize), TextForms::formatReal(fontSize)},
        {P::key(A::FontFamily), *record.familyName()},
        {P::key(A::BorderStyle), textView.borderLine().value_or(QString())},
        {P::key(A::Opacity), TextForms::formatReal(record.alphaValue())},
        {P::key(A::ShadowFlag), TextForms::formatInt(record.shadowRadius() > 0 ? 1 : 0)},
        {P::key(A::Link), *record.link()},
        {SKTText::TextStringKey, textView.string()},
        {P::key(A::TextType), record.textType().value_or(QString())},
        {P::key(A::SlideShowNumber), TextForms::formatInt(SKTGraphic::NoMembership)},
        {P::key(A::BorderHexColorString), record.borderHexColorString().value_or(QString())},
        {P::key(A::BorderWidth), TextForms::formatInt(textView.borderWidth())},
        {P::key(A::FormType), *record.formType()},
        {P::key(A::FormTag), TextForms::formatInt(record.formTag())},
        {P::key(A::FormRequiredFlag), TextForms::formatInt(record.formRequiredFlag())},
        {P::key(A::FormOptionTag), TextForms::formatInt(record.formOptionTag())},
        {P::key(A::GroupNumber), TextForms::formatInt(record.groupNumber())},
        {P::key(A::ResponsiveResizeFlag), TextForms::formatInt(record.responsiveResizeFlag())},
        {P::key(A::ResponsiveAlignment), TextForms::formatInt(record.responsiveAlignment())},
    };
}

SKTText *TextRecordFactory::convertTextViewToSKTGraphic(myTextView &record)
{
    std::shared_ptr<SKTText> text = SKTText::initWithProperties(textRecordProperties(record));
    // The section is found by the record's own origin and applied before the element enters the
    // document.
    if (gResponsiveLayoutMode)
        canvas_.sections().applySection(record.frame().topLeft(), text.get());
    canvas_.document().insertGraphic(text, 0);
    return text.get();
}
