/*
 * Builds a text element from a set of box values in two passes: the values go into a temporary
 * myTextView record, then are read back from it into the properties dictionary that SKTText is
 * constructed from. Both passes look at gResponsiveLayoutMode, so the mode has to be settled
 * before the dictionary is made. addTextBox then runs the steps that need the finished element:
 * the growth for one line, the section stamp and the insertion into the document.
 */
#include "TextBoxFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "SectionEngine.h"

#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/core/ColorArchive.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "model/text/LaidOutText.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

#include <cmath>

namespace {

using A = SKTGraphic::Attribute;
using P = FactoryProperties;

constexpr QLatin1String kCenter{"center"};
constexpr QLatin1String kRight{"right"};
constexpr QLatin1String kSmallLevel{"Small"};
constexpr QLatin1String kNoneLevel{"None"};
constexpr QLatin1String kExtraLargeLevel{"XL"};
constexpr int kResponsivePadding = 10;
constexpr int kFullWidthSideMargin = 20;

Qt::Alignment alignmentOf(const QString &alignment)
{
    if (alignment == kRight)
        return Qt::AlignRight;
    if (alignment == kCenter)
        return Qt::AlignHCenter;
    if (alignment == P::LeftAlignment)
        return Qt::AlignLeft;
    return Qt::AlignJustify;
}

// A line that does not fit the text area whole is not drawn at all: a box
// whose font is taller than its text area would show nothing of what is
// typed into it. Its height stays whole, as the page writes it.
void growToShowOneLine(SKTText &text)
{
    // textRect is read only after drawBoxModel has run on the element; keep this order.
    text.drawBoxModel();
    const QRectF area = text.textRect();
    AttributedText line = text.contents().attributedText();
    // One letter replaces the contents, so the probe measures a single line with the box's own
    // text attributes, whether the box holds no text or many lines.
    line.string = QStringLiteral("X");
    LaidOutText probe;
    // The probe gets the real width but a practically endless height: laid out in the real area, a
    // line that is too tall could be dropped and its height would go unmeasured.
    constexpr double unbounded = 1e6;
    probe.layOut(line, QSizeF(area.width(), unbounded));
    const double missing = probe.usedRect().height() - area.height();
    // Negated rather than written as "missing <= 0", so that a height that is not a number also
    // leaves the box alone.
    if (!(missing > 0))
        return;
    QRectF bounds = text.bounds();
    // With a box 30 high, a text area of 10 and a line of 17.4, 7.4 is missing and 37.4 is rounded
    // up to 38. setHeight keeps the top left corner, so the box grows at its bottom edge only.
    bounds.setHeight(std::ceil(bounds.height() + missing));
    text.setBounds(bounds);
}

// The text record of the box, as the box's values and the layout mode set it.
myTextView textBoxRecord(const TextBoxArguments &arguments)
{
    myTextView record(arguments.frame);
    record.setGroupNumber(arguments.groupNumber);
    record.setCornerRadius(float(arguments.cornerRadius));
    record.setAlphaValue(arguments.opacity);
    record.setLinkType(arguments.linkType);

    MTextView &textView = record.textView();
    // The background is stored as a colour in the text view and as text in the record. The
    // dictionary takes FillColor from the first and BackgroundHexColorString from the second, so a
    // change to one must be made to the other.
    textView.setBackgroundColor(P::colorOfHexText(arguments.backgroundColor));
    record.setColorString(arguments.backgroundColor);
    record.setBackgroundHexColorString(arguments.backgroundColor);
    textView.setAlignment(alignmentOf(arguments.alignment));
    textView.setFontName(arguments.fontFamily);
    textView.setFontSize(arguments.fontSize);
    // The dictionary reads the family from the record's familyName and the size from the text
    // view, so setting the view's font name alone would not reach the element.
    record.setFamilyName(arguments.fontFamily);
    textView.setTextColor(P::colorOfHexText(arguments.textColor));
    record.setTextColorString(arguments.textColor);
    record.setTextHexColorString(arguments.textColor);
    record.setHoverColorString(arguments.hoverColor);
    record.setHoverTextColorString(arguments.hoverTextColor);
    record.setTextType(arguments.textType);
    textView.setBorderLine(arguments.borderStyle);
    textView.setBorderWidth(arguments.borderWidth);
    record.setBorderColor(P::colorOfHexText(arguments.borderColor));
    record.setBorderHexColorString(arguments.borderColor);
    textView.setString(arguments.text);
    record.setLink(arguments.link.value_or(QString()));

    // The numeric paddings, margins and their units are set only in the responsive layout; the
    // level names further down are set in both modes.
    if (gResponsiveLayoutMode) {
        const QString pixel(P::PixelUnit);
        record.setTopPadding(kResponsivePadding);
        record.setBottomPadding(kResponsivePadding);
        record.setLeftPadding(kResponsivePadding);
        record.setRightPadding(kResponsivePadding);
        record.setTopPaddingType(pixel);
        record.setBottomPaddingType(pixel);
        record.setLeftPaddingType(pixel);
        record.setRightPaddingType(pixel);
        // Overrides the paddings just set: a full-width box ends with paddings of 0, still in the
        // pixel unit, and side margins of 20 in the percent unit.
        if (arguments.fullWidth) {
            record.setTopPadding(0);
            record.setBottomPadding(0);
            record.setLeftPadding(0);
            record.setRightPadding(0);
            record.setLeftMargin(kFullWidthSideMargin);
            record.setRightMargin(kFullWidthSideMargin);
            record.setLeftMarginType(QString(P::PercentUnit));
            record.setRightMarginType(QString(P::PercentUnit));
        }
    }
    // Left untouched for the other text types; textBoxProperties writes the flag's key only when
    // the flag is on.
    if (arguments.textType == TextTypes::HTMLSnippet)
        record.setSnippetFormatFlag(true);

    const QString small(kSmallLevel), none(kNoneLevel), extraLarge(kExtraLargeLevel);
    const QString paddingLevel = arguments.fullWidth ? none : small;
    // All eight levels must be set here, since writeSpacingLevels dereferences each of them
    // without a check.
    record.setTopPaddingLevelString(paddingLevel);
    record.setBottomPaddingLevelString(paddingLevel);
    record.setLeftPaddingLevelString(paddingLevel);
    record.setRightPaddingLevelString(paddingLevel);
    record.setTopMarginLevelString(none);
    record.setBottomMarginLevelString(none);
    record.setLeftMarginLevelString(arguments.fullWidth ? extraLarge : none);
    record.setRightMarginLevelString(arguments.fullWidth ? extraLarge : none);
    return record;
}

// Expects a record from textBoxRecord: a level without a value would be dereferenced empty, which
// is undefined behaviour.
void writeSpacingLevels(const myTextView &record, QVariantMap &properties)
{
    const auto level = [&properties](A key, const OptionalText &value) { properties.insert(P::key(key), *value); };
    level(A::TopPaddingLevelString, record.topPaddingLevelString());
    level(A::BottomPaddingLevelString, record.bottomPaddingLevelString());
    level(A::LeftPaddingLevelString, record.leftPaddingLevelString());
    level(A::RightPaddingLevelString, record.rightPaddingLevelString());
    level(A::TopMarginLevelString, record.topMarginLevelString());
    level(A::BottomMarginLevelString, record.bottomMarginLevelString());
    level(A::LeftMarginLevelString, record.leftMarginLevelString());
    level(A::RightMarginLevelString, record.rightMarginLevelString());
}

} // namespace

// The bare struct has no font family and a font size of 0, so a caller that does not start from
// this box must give both. The text and the frame are still the caller's to fill in.
TextBoxArguments TextBoxFactory::plainTextBox()
{
    TextBoxArguments box;
    box.fontFamily = QStringLiteral("Actor");
    box.fontSize = 15;
    return box;
}

// The optional texts of the record are dereferenced unchecked, which holds because textBoxRecord
// gives each of them a value, if only an empty one. A further optional entry here needs its setter
// there, or a value_or.
QVariantMap TextBoxFactory::textBoxProperties(const TextBoxArguments &arguments)
{
    const myTextView record = textBoxRecord(arguments);
    const MTextView &textView = record.textView();
    // Code 1 is written only for a full-width box in the responsive layout; the same box outside
    // that layout gets 0.
    const bool centredVertically = gResponsiveLayoutMode && arguments.fullWidth;

    QVariantMap properties;
    P::writeBoxModel(record, properties);
    writeSpacingLevels(record, properties);
    properties.insert(P::key(A::VerticalAlignment), TextForms::formatInt(centredVertically ? 1 : 0));
    if (record.snippetFormatFlag())
        properties.insert(P::key(A::SnippetFormatFlag), TextForms::formatInt(1));
    // The fill and border colours are written in archived form, while FontColor and the hex
    // entries below carry the plain text the caller gave.
    properties.insert(P::key(A::FillColor), ColorArchive::archive(textView.backgroundColor()));
    properties.insert(P::key(A::BorderColor), ColorArchive::archive(record.borderColor()));
    properties.insert(P::key(A::Bounds), TextForms::stringFromRect(record.frame()));
    properties.insert(P::key(A::FontAlignment), TextForms::formatInt(P::alignmentCode(textView.alignment())));
    properties.insert(P::key(A::CornerRadius), TextForms::formatReal(record.cornerRadius()));
    properties.insert(P::key(A::FontColor), record.textColorString());
    properties.insert(P::key(A::BackgroundHexColorString), *record.backgroundHexColorString());
    properties.insert(P::key(A::FontSize), TextForms::formatReal(textView.fontSize()));
    properties.insert(P::key(A::FontFamily), *record.familyName());
    properties.insert(P::key(A::BorderStyle), *textView.borderLine());
    properties.insert(P::key(A::Opacity), TextForms::formatReal(record.alphaValue()));
    properties.insert(P::key(A::ShadowFlag), TextForms::formatInt(record.shadowFlag() ? 1 : 0));
    properties.insert(P::key(A::Link), *record.link());
    properties.insert(SKTText::TextStringKey, textView.string());
    properties.insert(P::key(A::TextType), *record.textType());
    properties.insert(P::key(A::SlideShowNumber), TextForms::formatInt(SKTGraphic::NoMembership));
    properties.insert(P::key(A::TextHexColorString), *record.textHexColorString());
    properties.insert(P::key(A::GroupNumber), TextForms::formatInt(record.groupNumber()));
    properties.insert(P::key(A::HoverColorString), *record.hoverColorString());
    properties.insert(P::key(A::HoverTextColorString), *record.hoverTextColorString());
    properties.insert(P::key(A::LinkType), *record.linkType());
    properties.insert(P::key(A::BorderWidth), TextForms::formatInt(textView.borderWidth()));
    properties.insert(P::key(A::BorderHexColorString), *record.borderHexColorString());
    // textBoxRecord sets none of the three section values, so these are the ones a fresh record
    // starts with. In the responsive layout addTextBox applies the section to the finished element
    // afterwards.
    properties.insert(P::key(A::SectionNumber), TextForms::formatInt(record.sectionNumber()));
    properties.insert(P::key(A::SectionRowSpot), TextForms::formatInt(record.sectionRowSpot()));
    properties.insert(P::key(A::SectionColumnSpot), TextForms::formatInt(record.sectionColumnSpot()));
    return properties;
}

// The returned pointer owns nothing: the local shared pointer ends with the call, so the result is
// valid only as long as the document or another holder keeps the element.
SKTText *TextBoxFactory::addTextBox(const TextBoxArguments &arguments)
{
    std::shared_ptr<SKTText> text = SKTText::initWithProperties(textBoxProperties(arguments));
    // Done before the insertion, so the element enters the document with its final height. The
    // origin does not move, so the section lookup below can still use the frame of the arguments.
    if (arguments.showsOneLine)
        growToShowOneLine(*text);
    if (gResponsiveLayoutMode)
        canvas_.sections().applySection(arguments.frame.topLeft(), text.get());
    canvas_.document().insertGraphic(text, 0);
    return text.get();
}
