/*
 * Filters style values from outside before an element takes them. Each text rule takes an optional
 * text and answers it unchanged, cleaned up, replaced by a default word or unset; closed word
 * lists share inVocabulary(), and names and colours share holdsOnly(). The rules keep no state and
 * can be called on their own, while asRead() picks the one that belongs to an attribute and
 * converts from and to QVariant around it. An attribute that asRead() does not list passes through
 * unfiltered, so a new one that reaches the page's styles needs a case there.
 */
#include "StyleValues.h"

#include "model/datacentre/DataCentre.h"
#include "platform/HtmlEscape.h"

#include <QLatin1String>

#include <algorithm>

namespace {

constexpr QLatin1String kNullWord{"(null)"};
constexpr QLatin1String kNoBorder{"none"};
// Unlike the lists below, this one has no empty text, so an empty border style reads as "none".
constexpr QLatin1String kBorderStyles[] = {
    QLatin1String("none"),   QLatin1String("hidden"), QLatin1String("dotted"), QLatin1String("dashed"),
    QLatin1String("solid"),  QLatin1String("double"), QLatin1String("groove"), QLatin1String("ridge"),
    QLatin1String("inset"),  QLatin1String("outset"), kNullWord,
};
// The words the editor writes; "(null)" and the empty text are what an
// unset value reads back as.
constexpr QLatin1String kLinkTypes[] = {QLatin1String("text"), QLatin1String("shape"), kNullWord, QLatin1String("")};
constexpr QLatin1String kBoxUnits[] = {QLatin1String("%"), QLatin1String("pixel"), QLatin1String("px"), kNullWord,
                                       QLatin1String("")};
constexpr QLatin1String kFormTypes[] = {
    QLatin1String("text"),     QLatin1String("password"), QLatin1String("textarea"),  QLatin1String("checkbox"),
    QLatin1String("radio"),    QLatin1String("submit"),   QLatin1String("textLabel"), kNullWord,
    QLatin1String(""),
};
constexpr QLatin1String kYesNo[] = {QLatin1String("Yes"), QLatin1String("No"), kNullWord, QLatin1String("")};
constexpr QLatin1String kScrollEffects[] = {QLatin1String("None"), QLatin1String("Scroll"), kNullWord,
                                            QLatin1String("")};
constexpr qsizetype kLongestColour = 16;
constexpr qsizetype kLongestPictureName = 64;
constexpr QLatin1String kJpgType{"JPG"};
constexpr QLatin1String kJpegType{"JPEG"};
constexpr QLatin1String kPngType{"PNG"};
constexpr int kWidestBorder = 10000;

bool isAsciiLetterOrDigit(QChar c)
{
    // Spelled out as ranges because QChar::isLetterOrNumber() would also accept letters and digits
    // of other scripts.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNameCharacter(QChar c) { return isAsciiLetterOrDigit(c) || c == u'_' || c == u'-'; }

bool holdsOnly(const QString &text, qsizetype longest, bool (*allowed)(QChar))
{
    // The test for empty text is needed: all_of() is true for an empty range and would let it
    // through.
    return !text.isEmpty() && text.size() <= longest && std::all_of(text.begin(), text.end(), allowed);
}

bool isOutsideFamilyNames(QChar c)
{
    switch (c.unicode()) {
    case u'"':
    case u'\\':
    case u'<':
    case u'>':
    case u'{':
    case u'}':
    case u';':
    case u'\u201C':
    case u'\u201D':
        return true;
    default:
        // The text is walked one UTF-16 unit at a time, so a character outside the basic plane
        // arrives as two surrogates; both are dropped, and no half of a pair is left behind.
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph || c.isSurrogate();
    }
}

template <size_t N>
OptionalText inVocabulary(const OptionalText &word, const QLatin1String (&vocabulary)[N], const OptionalText &fallback)
{
    // An unset word stays unset and never becomes the fallback. The comparison is exact, letter
    // case included: as a border style "solid" is kept, while "Solid" gives the fallback.
    if (!word)
        return word;
    const bool known = std::find(std::begin(vocabulary), std::end(vocabulary), *word) != std::end(vocabulary);
    return known ? word : fallback;
}

} // namespace

OptionalText StyleValues::linkType(const OptionalText &type) { return inVocabulary(type, kLinkTypes, std::nullopt); }

OptionalText StyleValues::boxUnit(const OptionalText &unit) { return inVocabulary(unit, kBoxUnits, std::nullopt); }

OptionalText StyleValues::formType(const OptionalText &type) { return inVocabulary(type, kFormTypes, std::nullopt); }

OptionalText StyleValues::bubbleShape(const OptionalText &shape)
{
    // The shapes a bubble takes are those that have an outline.
    if (!shape || shape->isEmpty() || *shape == kNullWord || !DataCentre::grabShapeBezierPath(*shape).isEmpty())
        return shape;
    return std::nullopt;
}

OptionalText StyleValues::yesNoFlag(const OptionalText &flag) { return inVocabulary(flag, kYesNo, std::nullopt); }

OptionalText StyleValues::scrollEffect(const OptionalText &effect)
{
    return inVocabulary(effect, kScrollEffects, std::nullopt);
}

OptionalText StyleValues::declarationText(const OptionalText &text)
{
    // A text that already passes the check is answered as it came; only one that fails is
    // rewritten.
    return text && !HtmlEscape::isDeclarationValue(*text) ? OptionalText(HtmlEscape::declarationValue(*text)) : text;
}

OptionalText StyleValues::fontFamily(const OptionalText &family)
{
    if (!family || family->isEmpty())
        return family;
    QString kept = *family;
    // Taking characters out can bare a blank at either end, so a changed name is always trimmed:
    // "; Arial" becomes " Arial" and then "Arial". A name with nothing to remove and no outer
    // blanks returns early. Calling front() and back() needs the test for empty text above.
    if (std::any_of(kept.begin(), kept.end(), isOutsideFamilyNames))
        kept.removeIf(isOutsideFamilyNames);
    else if (!kept.front().isSpace() && !kept.back().isSpace())
        return family;
    kept = kept.trimmed();
    return kept.isEmpty() ? std::nullopt : OptionalText(kept);
}

OptionalText StyleValues::colour(const OptionalText &colour)
{
    if (!colour || colour->isEmpty())
        return colour;
    // Just one "#" is dropped: "#FF8800" gives "FF8800", but "##FF8800" is refused for the second
    // one. A lone "#" leaves nothing and is refused, although the empty text itself was accepted
    // above.
    const QString digits = colour->startsWith(u'#') ? colour->sliced(1) : *colour;
    return holdsOnly(digits, kLongestColour, isAsciiLetterOrDigit) ? OptionalText(digits) : std::nullopt;
}

OptionalText StyleValues::borderStyle(const OptionalText &style)
{
    return inVocabulary(style, kBorderStyles, QString(kNoBorder));
}

OptionalText StyleValues::pictureName(const OptionalText &name)
{
    // Dots and slashes are not name characters, so "a/b" and "photo.png" are refused whole rather
    // than shortened. Empty text comes out unset as well.
    return name && holdsOnly(*name, kLongestPictureName, isNameCharacter) ? name : std::nullopt;
}

OptionalText StyleValues::pictureType(const OptionalText &type)
{
    // Only an unset type stays unset; an empty text goes on and becomes "PNG".
    if (!type)
        return std::nullopt;
    const bool jpeg =
        type->compare(kJpgType, Qt::CaseInsensitive) == 0 || type->compare(kJpegType, Qt::CaseInsensitive) == 0;
    return QString(jpeg ? kJpgType : kPngType);
}

// A negative width counts as 0 and 20000 as 10000.
int StyleValues::borderWidth(int width) { return std::clamp(width, 0, kWidestBorder); }

QVariant StyleValues::asRead(SKTGraphic::Attribute attribute, const QVariant &value, const QVariant &absent)
{
    using A = SKTGraphic::Attribute;
    // Past the switch exactly one of these two is set, as the other cases return at once. They
    // differ in what a refusal means: the result of a rule is stored as it is, even when unset,
    // while a refusal by a vocabulary gives the caller's absent value.
    OptionalText (*rule)(const OptionalText &) = nullptr;
    OptionalText (*vocabulary)(const OptionalText &) = nullptr;
    switch (attribute) {
    case A::FontFamily:
        rule = fontFamily;
        break;
    case A::TextHexColorString:
    case A::BackgroundHexColorString:
    case A::BorderHexColorString:
    case A::HoverColorString:
    case A::HoverTextColorString:
    case A::CarouselArrowColor:
    case A::CarouselIndicatorColor:
        rule = colour;
        break;
    // Border style is a closed word list too, but it belongs with the rules: its refusal is the
    // word "none", which the vocabulary branch below would take for acceptance and so store the
    // bad value.
    case A::BorderStyle:
        rule = borderStyle;
        break;
    case A::ImageName:
        rule = pictureName;
        break;
    case A::ImageType:
        rule = pictureType;
        break;
    case A::LinkType:
        vocabulary = linkType;
        break;
    case A::FormType:
        vocabulary = formType;
        break;
    case A::BubbleShape:
        vocabulary = bubbleShape;
        break;
    case A::TopPaddingType:
    case A::BottomPaddingType:
    case A::LeftPaddingType:
    case A::RightPaddingType:
    case A::TopMarginType:
    case A::BottomMarginType:
    case A::LeftMarginType:
    case A::RightMarginType:
        vocabulary = boxUnit;
        break;
    case A::NavbarFixedToTopFlag:
    case A::NavbarCenteredFlag:
        vocabulary = yesNoFlag;
        break;
    case A::ParallaxScrollEffect:
        vocabulary = scrollEffect;
        break;
    case A::OnClickShowString:
    case A::OnClickHideString:
    case A::TemplateName:
    case A::SectionIDString:
    case A::HoverPhotoCaptionStyle:
    case A::CarouselStyle:
    case A::VideoBackground:
    case A::TopPaddingLevelString:
    case A::BottomPaddingLevelString:
    case A::LeftPaddingLevelString:
    case A::RightPaddingLevelString:
    case A::TopMarginLevelString:
    case A::BottomMarginLevelString:
    case A::LeftMarginLevelString:
    case A::RightMarginLevelString:
        rule = declarationText;
        break;
    case A::BorderWidth:
        return borderWidth(AttributeValue<int>::fromVariant(value));
    default:
        return value;
    }
    const OptionalText text = AttributeValue<OptionalText>::fromVariant(value);
    // The vocabulary serves only as a test here: an accepted word returns the original variant
    // untouched, and so does an unset one, which is not a refusal.
    if (vocabulary)
        return text && !vocabulary(text) ? absent : value;
    return AttributeValue<OptionalText>::toVariant(rule(text));
}
