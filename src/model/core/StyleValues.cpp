#include "StyleValues.h"

#include <QLatin1String>

#include <algorithm>

namespace {

constexpr QLatin1String kNullWord{"(null)"};
constexpr QLatin1String kNoBorder{"none"};
constexpr QLatin1String kBorderStyles[] = {
    QLatin1String("none"),   QLatin1String("hidden"), QLatin1String("dotted"), QLatin1String("dashed"),
    QLatin1String("solid"),  QLatin1String("double"), QLatin1String("groove"), QLatin1String("ridge"),
    QLatin1String("inset"),  QLatin1String("outset"), kNullWord,
};
constexpr qsizetype kLongestColour = 16;
constexpr qsizetype kLongestPictureName = 64;
constexpr qsizetype kLongestPictureType = 8;
constexpr int kWidestBorder = 10000;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNameCharacter(QChar c) { return isAsciiLetterOrDigit(c) || c == u'_' || c == u'-'; }

bool holdsOnly(const QString &text, qsizetype longest, bool (*allowed)(QChar))
{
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
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph || c.isSurrogate();
    }
}

} // namespace

OptionalText StyleValues::fontFamily(const OptionalText &family)
{
    if (!family || family->isEmpty())
        return family;
    QString kept = *family;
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
    const QString digits = colour->startsWith(u'#') ? colour->sliced(1) : *colour;
    return holdsOnly(digits, kLongestColour, isAsciiLetterOrDigit) ? OptionalText(digits) : std::nullopt;
}

OptionalText StyleValues::borderStyle(const OptionalText &style)
{
    if (!style)
        return style;
    const bool known = std::find(std::begin(kBorderStyles), std::end(kBorderStyles), *style) != std::end(kBorderStyles);
    return known ? style : OptionalText(QString(kNoBorder));
}

OptionalText StyleValues::pictureName(const OptionalText &name)
{
    return name && holdsOnly(*name, kLongestPictureName, isNameCharacter) ? name : std::nullopt;
}

OptionalText StyleValues::pictureType(const OptionalText &type)
{
    return type && holdsOnly(*type, kLongestPictureType, isAsciiLetterOrDigit) ? type : std::nullopt;
}

int StyleValues::borderWidth(int width) { return std::clamp(width, 0, kWidestBorder); }

QVariant StyleValues::asRead(SKTGraphic::Attribute attribute, const QVariant &value)
{
    using A = SKTGraphic::Attribute;
    OptionalText (*rule)(const OptionalText &) = nullptr;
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
    case A::BorderStyle:
        rule = borderStyle;
        break;
    case A::ImageName:
        rule = pictureName;
        break;
    case A::ImageType:
        rule = pictureType;
        break;
    case A::BorderWidth:
        return borderWidth(AttributeValue<int>::fromVariant(value));
    default:
        return value;
    }
    return AttributeValue<OptionalText>::toVariant(rule(AttributeValue<OptionalText>::fromVariant(value)));
}
