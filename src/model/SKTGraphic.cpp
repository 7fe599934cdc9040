/*
 * Gives graphic elements access to their attributes by name and converts them to and from a
 * properties dictionary. One attribute table, generated from the attribute list, supplies keys,
 * getters and setters; the base rules say how attributes are written and read. properties() fills
 * in missing texts, applies the rules and adds the font colour, while readProperties() applies the
 * same rules, then the colours and whether the element can be selected. The list functions at the
 * end do this for whole groups, storing the class name so that GraphicKindRegistry can build each
 * element again.
 */
#include "SKTGraphic.h"

#include "DataCentre.h"
#include "GraphicKindRegistry.h"
#include "PropertyRule.h"
#include "WindowControllerServices.h"

#include <QHash>
#include <QMetaMethod>

namespace {

using A = SKTGraphic::Attribute;
using W = PropertyRule::Writing;
using R = PropertyRule::Reading;

// The default for group, gallery and section numbers, among others. slideShowNumber has 0 instead,
// so the two defaults are not interchangeable.
constexpr int kNoMembership = -99;
constexpr QLatin1String kEmpty{""};
constexpr QLatin1String kBlackHex{"000000"};
constexpr QLatin1String kShape{"shape"};
// storeBackWriterFallbacks treats a form type with this text like an unset one.
constexpr QLatin1String kNullText{"(null)"};
constexpr QLatin1String kPercent{"%"};
constexpr QLatin1String kNone{"None"};
constexpr QLatin1String kNo{"No"};
constexpr QLatin1String kLight{"Light"};

// The key of an attribute: its setter's name with the first letter lowered.
QString keyFromSetter(const char *setter)
{
    // "FontColor" becomes "fontColor". The name must not be empty, since its first character is
    // changed in place.
    QString key = QString::fromLatin1(setter);
    key[0] = key[0].toLower();
    return key;
}

const std::vector<SKTGraphic::AttributeInfo> &attributeTable()
{
    // The rows must stand in the order of the Attribute enumerators, because attributeInfo uses
    // the enumerator as an index. The macro takes the key from the setter's name and wraps getter
    // and setter in lambdas that convert through AttributeValue, so a new attribute in the list
    // gets its row here without further code.
    static const std::vector<SKTGraphic::AttributeInfo> table = {
#define SKT_ATTRIBUTE_INFO(type, getter, Setter, initial)                                        \
    {keyFromSetter(#Setter), AttributeValue<type>::kind,                                         \
     [](const SKTGraphic &g) { return AttributeValue<type>::toVariant(g.getter()); },           \
     [](SKTGraphic &g, const QVariant &v) { g.set##Setter(AttributeValue<type>::fromVariant(v)); }},
        SKT_GRAPHIC_ATTRIBUTES(SKT_ATTRIBUTE_INFO, SKT_ATTRIBUTE_INFO)
#undef SKT_ATTRIBUTE_INFO
    };
    return table;
}

const QHash<QString, A> &attributesByKey()
{
    static const QHash<QString, A> byKey = [] {
        QHash<QString, A> hash;
        const auto &table = attributeTable();
        // The position in the table is cast to the enumerator, which relies on the same order as
        // attributeInfo does.
        for (size_t i = 0; i < table.size(); ++i)
            hash.insert(table[i].key, A(i));
        return hash;
    }();
    return byKey;
}

// The base keys of the properties dictionary. "fontColor" is written and
// read by SKTGraphic itself (hex text, and the stroke colour follows it).
const std::vector<PropertyRule> &baseRules()
{
    static const QVariant clear = QColor(Qt::transparent);
    // A rule names the attribute, how it is written, how it is read and, where given, a default.
    // properties() and readProperties() share this list, so changing a rule can affect both
    // directions, including how dictionaries stored earlier are read.
    static const std::vector<PropertyRule> rules = {
        {A::Bounds, W::Plain, R::Plain, QRectF()},
        {A::RotationAngle, W::Plain, R::Plain, 0},
        {A::ManualLayerIndex, W::No, R::Plain, 0},
        {A::MoveLock, W::No, R::Plain, 0},
        {A::ScrollFlag, W::OneOrZero, R::Plain, 0},
        {A::MatchScreenFlag, W::Plain, R::Plain, 0},
        {A::MaxWidth, W::Plain, R::Plain, 0},
        {A::DrawingFill, W::Number, R::No}, // every element read draws its fill
        {A::FillColor, W::EmptyWhenClear, R::Plain, clear},
        {A::DrawingStroke, W::Number, R::NumberOnly},
        {A::StrokeWidth, W::Number, R::NumberOnly},
        {A::Opacity, W::Plain, R::Plain, 0.0},
        {A::BackgroundOpacity, W::Plain, R::ZeroAsAbsent, 1.0},
        {A::CornerRadius, W::Plain, R::IntegerPart, 0},
        {A::BackgroundHexColorString, W::Plain, R::Plain, SKTGraphic::ClearColorToken},
        {A::HoverColorString, W::Plain, R::Plain, kEmpty},
        {A::HoverTextColorString, W::Plain, R::Plain, kEmpty},
        {A::ShapeFlag, W::No, R::Plain, 0},
        {A::BorderStyle, W::Plain, R::Plain, QLatin1String("none")},
        {A::BorderWidth, W::Number, R::Plain, 0},
        {A::BorderColor, W::Plain, R::Plain, clear},
        {A::BorderHexColorString, W::Plain, R::Plain, kBlackHex},
        {A::ShadowFlag, W::Plain, R::Plain, 0},
        {A::ShadowRadius, W::Plain, R::Plain, 0},
        {A::ShadowHorizontalOffset, W::Plain, R::Plain, 0},
        {A::ShadowVerticalOffset, W::Plain, R::Plain, 0},
        {A::FontFamily, W::No, R::Plain, QVariant()},
        {A::FontSize, W::No, R::Plain, 0},
        {A::FontAlignment, W::No, R::Plain, 0},
        {A::VerticalAlignment, W::Plain, R::Plain, 0},
        {A::LineSpacing, W::Plain, R::Plain, 1.25},
        {A::TextHexColorString, W::Plain, R::Plain, kBlackHex},
        {A::TextType, W::Plain, R::Plain, kEmpty},
        {A::TextHeight, W::No, R::Plain, 0},
        {A::TextLineBreakType, W::No, R::Plain, QLatin1String("Add Line Breaks")},
        {A::SnippetFormatFlag, W::Plain, R::Plain, 0},
        {A::Link, W::Plain, R::Plain, kEmpty},
        {A::LinkOption, W::Plain, R::Plain, QLatin1String("_self")},
        {A::LinkType, W::Plain, R::Plain, QLatin1String("text")},
        {A::AltText, W::Plain, R::Plain, kEmpty},
        {A::OnClickShowString, W::No, R::Plain, kEmpty},
        {A::OnClickHideString, W::No, R::Plain, kEmpty},
        {A::GroupNumber, W::No, R::Plain, kNoMembership},
        {A::GalleryNumber, W::Plain, R::Plain, kNoMembership},
        {A::SlideShowNumber, W::No, R::Plain, 0},
        {A::SectionNumber, W::Plain, R::Plain, kNoMembership},
        {A::SectionRowSpot, W::Plain, R::Plain, kNoMembership},
        {A::SectionColumnSpot, W::Plain, R::Plain, kNoMembership},
        {A::TemplateName, W::Plain, R::Plain, QVariant()},
        {A::FormType, W::Plain, R::Plain, kEmpty},
        {A::FormTag, W::Plain, R::Plain, 0},
        {A::FormRequiredFlag, W::Plain, R::Plain, 0},
        {A::FormOptionTag, W::Plain, R::Plain, kNoMembership},
        {A::MarkAsReplyToEmailFlag, W::Plain, R::Plain, 0},
        {A::RetinaFlag, W::Plain, R::No}, // read by the image kind
        {A::ImageEnlargeFlag, W::No, R::Plain, kNoMembership},
        {A::BackdropLightingFlag, W::Plain, R::Plain, 0},
        {A::SlideShowAutomaticFlag, W::No, R::Plain, 0},
        {A::ResponsiveResizeFlag, W::Plain, R::Plain, 0},
        {A::ResponsiveAlignment, W::Plain, R::Plain, 0},
        {A::TopPadding, W::Plain, R::Plain, 0},
        {A::BottomPadding, W::Plain, R::Plain, 0},
        {A::LeftPadding, W::Plain, R::Plain, 0},
        {A::RightPadding, W::Plain, R::Plain, 0},
        {A::TopMargin, W::Plain, R::Plain, 0},
        {A::BottomMargin, W::Plain, R::Plain, 0},
        {A::LeftMargin, W::Plain, R::Plain, 0},
        {A::RightMargin, W::Plain, R::Plain, 0},
        {A::TopPaddingType, W::Plain, R::Plain, kPercent},
        {A::BottomPaddingType, W::Plain, R::Plain, kPercent},
        {A::LeftPaddingType, W::Plain, R::Plain, kPercent},
        {A::RightPaddingType, W::Plain, R::Plain, kPercent},
        {A::TopMarginType, W::Plain, R::Plain, kPercent},
        {A::BottomMarginType, W::Plain, R::Plain, kPercent},
        {A::LeftMarginType, W::Plain, R::Plain, kPercent},
        {A::RightMarginType, W::Plain, R::Plain, kPercent},
        {A::TopPaddingLevelString, W::Plain, R::Plain, kNone},
        {A::BottomPaddingLevelString, W::Plain, R::Plain, kNone},
        {A::LeftPaddingLevelString, W::Plain, R::Plain, kNone},
        {A::RightPaddingLevelString, W::Plain, R::Plain, kNone},
        {A::TopMarginLevelString, W::Plain, R::Plain, kNone},
        {A::BottomMarginLevelString, W::Plain, R::Plain, kNone},
        {A::LeftMarginLevelString, W::Plain, R::Plain, kNone},
        {A::RightMarginLevelString, W::Plain, R::Plain, kNone},
        {A::SectionIDString, W::No, R::Plain, kEmpty},
        {A::InitialLaunchStateFlag, W::No, R::Plain, 0},
        {A::SameWidthForAllColumnsFlag, W::No, R::Plain, 0},
        {A::SameHeightForAllRowsFlag, W::No, R::Plain, 0},
        {A::NavbarFixedToTopFlag, W::No, R::Plain, kNo},
        {A::NavbarCenteredFlag, W::No, R::Plain, kNo},
        {A::NavbarShadowFlag, W::No, R::Plain, 0},
        {A::DropdownMenuShowBrandFlag, W::Plain, R::Plain, 0},
        {A::HoverPhotoCaptionStyle, W::Plain, R::Plain, QLatin1String("Slide")},
        {A::ParallaxScrollEffect, W::No, R::Plain, kNone},
        {A::VideoBackground, W::No, R::Plain, kEmpty},
        {A::TableStyleFlag, W::No, R::Plain, 0},
        {A::CarouselStyle, W::Plain, R::Plain, QLatin1String("Default")},
        {A::CarouselAutoPlayFlag, W::No, R::Plain, 0},
        {A::CarouselSpeed, W::No, R::Plain, 5},
        {A::CarouselArrowFlag, W::No, R::Plain, 1},
        {A::CarouselIndicatorFlag, W::No, R::Plain, 1},
        {A::CarouselArrowColor, W::No, R::Plain, kLight},
        {A::CarouselIndicatorColor, W::No, R::Plain, kLight},
    };
    return rules;
}

} // namespace

// --- By name -------------------------------------------------------------

const QStringList &SKTGraphic::attributeKeys()
{
    // The keys keep the order of the attribute table and are collected once, on the first call.
    static const QStringList keys = [] {
        QStringList list;
        for (const AttributeInfo &info : attributeTable())
            list.append(info.key);
        return list;
    }();
    return keys;
}

const SKTGraphic::AttributeInfo &SKTGraphic::attributeInfo(Attribute attribute)
{
    // There is no range test, so the argument must be an enumerator that has a row in the table.
    return attributeTable()[size_t(attribute)];
}

// An unknown key gives nullopt, which lets valueForKey and setValueForKey tell it apart from the
// attribute at position 0.
std::optional<SKTGraphic::Attribute> SKTGraphic::attributeForKey(const QString &key)
{
    const auto &byKey = attributesByKey();
    const auto found = byKey.constFind(key);
    if (found == byKey.constEnd())
        return std::nullopt;
    return found.value();
}

QVariant SKTGraphic::valueForKey(const QString &key) const
{
    // An unknown key gives an invalid QVariant rather than an error.
    if (const std::optional<Attribute> attribute = attributeForKey(key))
        return attributeInfo(*attribute).get(*this);
    return {};
}

void SKTGraphic::setValueForKey(const QString &key, const QVariant &value)
{
    // A known key goes through the attribute's ordinary setter, so setting by name has the same
    // effects as calling that setter. An unknown key is ignored without notice.
    if (const std::optional<Attribute> attribute = attributeForKey(key))
        attributeInfo(*attribute).set(*this, value);
}

QSet<QString> SKTGraphic::keysForValuesToObserveForUndo() const { return {}; }

std::optional<QString> SKTGraphic::presentablePropertyNameForKey(const QString &) const { return std::nullopt; }

// metaObject() is virtual, so a circle answers "SKTCircle" even through a base pointer. This needs
// Q_OBJECT in the derived class; without it the nearest base that has the macro would be named.
QString SKTGraphic::className() const { return QString::fromLatin1(metaObject()->className()); }

bool SKTGraphic::hasValueObservers() const
{
    // The method lookup is done once and kept. isSignalConnected is protected in QObject, so
    // outside code needs this function to ask.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&SKTGraphic::valueChanged);
    return isSignalConnected(signal);
}

// --- Properties dictionary -----------------------------------------------

QVariantMap SKTGraphic::properties()
{
    // This must come before writeAll, so that the dictionary gets the filled-in texts. It stores
    // them in the element itself, which is why asking for the properties can change the element.
    storeBackWriterFallbacks();
    QVariantMap properties;
    PropertyRule::writeAll(*this, baseRules(), properties);
    writeFontColor(properties);
    return properties;
}

void SKTGraphic::readProperties(const QVariantMap &properties)
{
    // The rules come first because deriveSelectable tests templateName, which they read. The font
    // colour needs its own step, as it has no rule and also sets the stroke colour.
    PropertyRule::readAll(*this, baseRules(), properties);
    setDrawingFill(true);
    readFontColor(properties);
    deriveSelectable();
}

void SKTGraphic::storeBackWriterFallbacks()
{
    // The test is for an unset link; one that is set but empty is left as it is.
    if (!link())
        setLink(kEmpty);
    if (!hoverColorString())
        setHoverColorString(kEmpty);
    if (!hoverTextColorString())
        setHoverTextColorString(kEmpty);
    if (!templateName())
        setTemplateName(kEmpty);
    // An unset link type becomes "shape" on writing, whereas the reading rule has "text" as its
    // default.
    if (!linkType())
        setLinkType(kShape);
    if (!formType() || *formType() == kNullText)
        setFormType(kEmpty);
    // The hex text is derived from borderColor at each write, so a value set directly on
    // borderHexColorString is replaced. Pure red gives "FF0000"; a colour without an RGB form
    // gives "000000".
    setBorderHexColorString(DataCentre::asHexString(borderColor()).value_or(kBlackHex));
}

// A clear font colour is written as the empty text; an unset one has no hex
// form and is left out (both read back as black).
void SKTGraphic::writeFontColor(QVariantMap &properties) const
{
    const QString &key = attributeInfo(Attribute::FontColor).key;
    // The clear test comes first because the hex form carries no alpha: Qt::transparent would come
    // out as "000000", the same as black.
    if (isClearColor(fontColor()))
        properties.insert(key, QString(kEmpty));
    else if (const std::optional<QString> hex = DataCentre::asHexString(fontColor()))
        properties.insert(key, *hex);
}

void SKTGraphic::readFontColor(const QVariantMap &properties)
{
    // A missing key gives an empty text, which is no valid hex colour and so ends as opaque black.
    const QString text = properties.value(attributeInfo(Attribute::FontColor).key).toString();
    // The clear token has to be caught here, since colorWithHexString does not know it and would
    // return black. "FF0000" takes the other branch and gives red.
    const QColor color = text == ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(text);
    setFontColor(color);
    setStrokeColor(color);
}

// Base-template elements can be picked only while the base template itself
// is edited, or while no editor window is the main window.
void SKTGraphic::deriveSelectable()
{
    const WindowControllerServices &window = WindowControllerServices::current();
    // All three conditions are needed to lock the element. One from the base template is locked
    // while an editor shows another page, but stays selectable when the base template is being
    // edited. An unset template name equals no text, so such an element is not locked.
    const bool lockedHere = templateName() == BaseTemplateName && window.hasEditorWindow() &&
                            window.getDocumentPageName() != BaseTemplateName;
    // Both outcomes are stored, so an earlier selectable state is overwritten. The value reflects
    // the editor window at the time of reading and does not follow later page changes by itself.
    setSelectable(!lockedHere);
}

std::unique_ptr<SKTGraphic> SKTGraphic::graphicWithProperties(const QString &className,
                                                              const QVariantMap &properties)
{
    // The factory is null for a class name that is not registered, and the caller then gets a null
    // pointer instead of an element.
    const GraphicKindRegistry::Factory factory = GraphicKindRegistry::factory(className);
    return factory ? factory(properties) : nullptr;
}

QVariantList SKTGraphic::propertiesWithGraphics(const QList<SKTGraphic *> &graphics)
{
    QVariantList list;
    list.reserve(graphics.size());
    // The pointers are borrowed and must not be null. Since properties() is called on each
    // element, writing the list can also fill in its unset texts.
    for (SKTGraphic *graphic : graphics) {
        QVariantMap properties = graphic->properties();
        // properties() leaves the class name out of the base keys; it is added here because
        // graphicsWithProperties cannot choose a kind without it.
        properties.insert(ClassNameKey, graphic->className());
        list.append(properties);
    }
    return list;
}

std::vector<std::unique_ptr<SKTGraphic>> SKTGraphic::graphicsWithProperties(const QVariantList &items)
{
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    for (const QVariant &item : items) {
        // An entry that is not a dictionary is skipped, so one bad item does not stop the rest
        // from loading.
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap properties = item.toMap();
        const QVariant className = properties.value(ClassNameKey);
        // Testing the type rather than converting keeps out values such as the number 5, which
        // toString() would turn into a text. A missing class name fails here too.
        if (className.typeId() != QMetaType::QString)
            continue;
        // Unregistered names give null and are dropped, so the result can be shorter than the
        // input: of three items with an unknown second one, the first and third remain, in that
        // order. Positions in the two lists therefore need not agree.
        if (std::unique_ptr<SKTGraphic> graphic = graphicWithProperties(className.toString(), properties))
            graphics.push_back(std::move(graphic));
    }
    return graphics;
}
