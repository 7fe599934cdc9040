/*
 * Gives page elements access to their attributes by key, their dictionary form, their change
 * signals, their drawing geometry and handles, and their moves. One table with a row per attribute
 * carries the key, getter and setter, and the lookups by key, the undo names and the margin levels
 * go through it. A change is announced by willChangeValueForKey() before the value is stored and
 * didChangeValueForKey() after it; the second raises changeCount_, which makes the cached drawing
 * bounds stale. Moves shift the elements at once and leave the overlap test to a delayed check
 * that each further move restarts.
 */
#include "SKTGraphic.h"

#include "BoxModel.h"
#include "GraphicResize.h"
#include "PropertyRule.h"
#include "WindowControllerServices.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/GraphicDecoration.h"
#include "model/drawing/SelectionHandles.h"
#include "platform/BundleInfo.h"
#include "platform/DrawablePixels.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPixmap>
#include <QPointer>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using A = SKTGraphic::Attribute;
using W = PropertyRule::Writing;
using R = PropertyRule::Reading;

constexpr QLatin1String kEmpty{""};
constexpr QLatin1String kBlackHex{"000000"};
constexpr QLatin1String kShape{"shape"};
constexpr QLatin1String kNullText{"(null)"};
constexpr QLatin1String kPercent = BoxModel::PercentType;
constexpr QLatin1String kNone{"None"};
constexpr QLatin1String kNo{"No"};
constexpr QLatin1String kLight{"Light"};

// The key of an attribute: its setter's name with the first letter lowered.
QString keyFromSetter(const char *setter)
{
    QString key = QString::fromLatin1(setter);
    // Only the first letter changes, so XsGridColumns_shift gives xsGridColumns_shift. The name
    // must not be empty.
    key[0] = key[0].toLower();
    return key;
}

const std::vector<SKTGraphic::AttributeInfo> &attributeTable()
{
    // Rows come in the order of the attribute list, and an Attribute is used directly as the index
    // of its row, so the enum has to keep that same order. The three macro arguments are the same
    // because the list's three sorts of attribute need no difference here.
    static const std::vector<SKTGraphic::AttributeInfo> table = {
#define SKT_ATTRIBUTE_INFO(type, getter, Setter, initial)                                        \
    {keyFromSetter(#Setter), AttributeValue<type>::kind,                                         \
     [](const SKTGraphic &g) { return AttributeValue<type>::toVariant(g.getter()); },           \
     [](SKTGraphic &g, const QVariant &v) { g.set##Setter(AttributeValue<type>::fromVariant(v)); }},
        SKT_GRAPHIC_ATTRIBUTES(SKT_ATTRIBUTE_INFO, SKT_ATTRIBUTE_INFO, SKT_ATTRIBUTE_INFO)
#undef SKT_ATTRIBUTE_INFO
    };
    return table;
}

const QHash<QString, A> &attributesByKey()
{
    static const QHash<QString, A> byKey = [] {
        QHash<QString, A> hash;
        const auto &table = attributeTable();
        // The row number becomes the Attribute. Two rows with one key would leave only the later
        // one reachable by key.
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
    // The last column is what an element gets when the key is missing, and it is not always zero:
    // the gallery and section numbers fall back to NoMembership, the carousel speed to 5 and the
    // background opacity to 1.0. A background opacity of 0 is therefore stored as 0.000001, since
    // a stored 0 stands for the missing value. Rows without a writing form are still read, so a
    // kind that writes such a key itself gets it back through here.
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
        {A::BackgroundOpacity, W::ZeroKept, R::ZeroAsAbsent, 1.0},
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
        {A::GroupNumber, W::No, R::Plain, SKTGraphic::NoMembership},
        {A::GalleryNumber, W::Plain, R::Plain, SKTGraphic::NoMembership},
        {A::SlideShowNumber, W::No, R::Plain, 0},
        {A::SectionNumber, W::Plain, R::Plain, SKTGraphic::NoMembership},
        {A::SectionRowSpot, W::Plain, R::Plain, SKTGraphic::NoMembership},
        {A::SectionColumnSpot, W::Plain, R::Plain, SKTGraphic::NoMembership},
        {A::TemplateName, W::Plain, R::Plain, QVariant()},
        {A::FormType, W::Plain, R::Plain, kEmpty},
        {A::FormTag, W::Plain, R::Plain, 0},
        {A::FormRequiredFlag, W::Plain, R::Plain, 0},
        {A::FormOptionTag, W::Plain, R::Plain, SKTGraphic::NoMembership},
        {A::MarkAsReplyToEmailFlag, W::Plain, R::Plain, 0},
        {A::RetinaFlag, W::Plain, R::No}, // read by the image kind
        {A::ImageEnlargeFlag, W::No, R::Plain, SKTGraphic::NoMembership},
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

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

QSet<QString> keysOf(std::initializer_list<A> attributes)
{
    QSet<QString> keys;
    for (A attribute : attributes)
        keys.insert(keyOf(attribute));
    return keys;
}

// --- Position keys -----------------------------------------------------------

struct PositionKey {
    QLatin1String key;
    // Member pointers, so that one table serves both reading and writing on whichever element is
    // passed in.
    double (SKTGraphic::*get)() const;
    void (SKTGraphic::*set)(double);
};

const PositionKey *positionKey(const QString &key)
{
    // These keys have no row in the attribute table; they are views of the bounds, read and
    // written through them. The result points into static storage and is null for other keys.
    static const PositionKey keys[] = {
        {SKTGraphic::XPositionKey, &SKTGraphic::xPosition, &SKTGraphic::setXPosition},
        {SKTGraphic::YPositionKey, &SKTGraphic::yPosition, &SKTGraphic::setYPosition},
        {SKTGraphic::WidthKey, &SKTGraphic::width, &SKTGraphic::setWidth},
        {SKTGraphic::HeightKey, &SKTGraphic::height, &SKTGraphic::setHeight},
    };
    for (const PositionKey &position : keys)
        if (position.key == key)
            return &position;
    return nullptr;
}

// A position that is no finite number (an inspector field cleared, a bad
// script value) would poison every later computation with the bounds.
void replaceBounds(SKTGraphic &graphic, double x, double y, double width, double height)
{
    // All four numbers are tested together, so a single bad one leaves the bounds as they were.
    // Zero and negative sizes pass.
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height))
        graphic.setBounds(QRectF(x, y, width, height));
}

// --- Geometry helpers --------------------------------------------------------

// Beyond the half handle, so that a handle drawn on a corner lies inside.
constexpr double kDrawingBoundsMargin = 2;

QRectF grown(const QRectF &rect, double by)
{
    // Each side moves outward by the amount: (10, 10, 100, 50) grown by 2 becomes (8, 8, 104, 54).
    return QRectF(rect.x() - by, rect.y() - by, rect.width() + 2 * by, rect.height() + 2 * by);
}

// Whether path holds exactly what QPainterPath::addRect(rect) puts in an
// empty path (coordinates compared exactly, not fuzzily).
bool isPathOfRect(const QPainterPath &path, const QRectF &rect)
{
    // A rectangle added to an empty path makes five elements, a move to the top left corner and
    // four lines, the last one back to the start. Odd-even is the fill rule a new path starts
    // with.
    if (path.elementCount() != 5 || path.fillRule() != Qt::OddEvenFill)
        return false;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()};
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const auto type = i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement;
        if (element.type != type || element.x != corners[i].x() || element.y != corners[i].y())
            return false;
    }
    return true;
}

// Written as a negation so that a width or height that is not a number also counts as no area;
// testing for <= 0 would let it through.
bool hasNoArea(const QRectF &rect) { return !(rect.width() > 0 && rect.height() > 0); }

// The smallest rectangle enclosing both; a rectangle without area adds
// nothing, and two of them give the zero rectangle.
QRectF unionRect(const QRectF &a, const QRectF &b)
{
    if (hasNoArea(a))
        return hasNoArea(b) ? QRectF() : b;
    if (hasNoArea(b))
        return a;
    // Worked on the edges: (0, 0, 10, 10) and (20, 5, 10, 10) give left 0, top 0, right 30 and
    // bottom 15, so the result is (0, 0, 30, 15).
    const double left = std::min(a.x(), b.x());
    const double top = std::min(a.y(), b.y());
    const double right = std::max(a.x() + a.width(), b.x() + b.width());
    const double bottom = std::max(a.y() + a.height(), b.y() + b.height());
    return QRectF(left, top, right - left, bottom - top);
}

template <typename RectOf>
QRectF unionOfGraphics(const QList<SKTGraphic *> &graphics, RectOf rectOf)
{
    if (graphics.isEmpty())
        return QRectF();
    // Starting from the first rectangle rather than an empty one lets a single element keep its
    // position even when it has no area, which unionRect() would turn into the zero rectangle.
    QRectF result = rectOf(graphics.first());
    for (qsizetype i = 1; i < graphics.size(); ++i)
        result = unionRect(result, rectOf(graphics.at(i)));
    return result;
}

// The value truncated toward zero; none when it has no int form (not a
// finite number, or out of range), where a plain conversion is undefined.
std::optional<int> truncatedToInt(double value)
{
    // The limits lie one beyond the int range because truncation comes afterwards: 2147483647.9
    // still gives 2147483647, and -2147483648.9 gives -2147483648. A value that is not a number
    // fails both comparisons and is refused too.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return int(value);
}

bool isExactlyZero(const QRectF &rect)
{
    // The position counts as well, so an empty rectangle elsewhere on the page is not taken for
    // the zero rectangle.
    return rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0;
}

// --- Margin and padding levels ------------------------------------------------

constexpr QLatin1String kTopSide{"top"};

// Top and bottom levels count pixels, left and right levels percent of the
// width.
struct Level {
    QLatin1String name;
    int vertical;
    int horizontal;
};

// None is a level like the others and sets the amount to 0, while a name that is not listed
// changes nothing. Medium, for example, stands for 30 pixels at the top or bottom and 10 percent
// at the left or right.
constexpr Level kLevels[] = {
    {kNone, 0, 0},
    {QLatin1String("Tiny"), 10, 2},
    {QLatin1String("Small"), 20, 5},
    {QLatin1String("Medium"), 30, 10},
    {QLatin1String("Large"), 50, 15},
    {QLatin1String("XL"), 75, 20},
    {QLatin1String("XXL"), 100, 30},
};

// Ties one side's level name to the two attributes it fills, the amount and its unit. The vertical
// flag chooses both the column of Level and the unit, so the two cannot disagree.
struct LevelSlot {
    A levelName;
    A value;
    A type;
    bool vertical;
};

// In the order they are applied.
constexpr LevelSlot kLevelSlots[] = {
    {A::TopMarginLevelString, A::TopMargin, A::TopMarginType, true},
    {A::BottomMarginLevelString, A::BottomMargin, A::BottomMarginType, true},
    {A::RightMarginLevelString, A::RightMargin, A::RightMarginType, false},
    {A::LeftMarginLevelString, A::LeftMargin, A::LeftMarginType, false},
    {A::TopPaddingLevelString, A::TopPadding, A::TopPaddingType, true},
    {A::BottomPaddingLevelString, A::BottomPadding, A::BottomPaddingType, true},
    {A::RightPaddingLevelString, A::RightPadding, A::RightPaddingType, false},
    {A::LeftPaddingLevelString, A::LeftPadding, A::LeftPaddingType, false},
};

// The level of a level-name attribute's value; none for an unset or unknown name.
const Level *levelNamed(const QVariant &name)
{
    // The type is tested before any conversion, so an unset name, or a number that toString()
    // would turn into text, finds no level. The comparison below minds upper and lower case.
    if (name.typeId() != QMetaType::QString)
        return nullptr;
    const QString text = name.toString();
    for (const Level &level : kLevels)
        if (level.name == text)
            return &level;
    return nullptr;
}

// --- Undo names and drawing ------------------------------------------------------

constexpr char kUndoStringsContext[] = "UndoStrings";

const QHash<QString, QString> &undoNames()
{
    // Built on the first call and kept, so the names are in the language installed at that moment;
    // a translator installed later does not change them.
    static const QHash<QString, QString> names = [] {
        // The English names, which are also the keys of their translations.
        const std::pair<A, const char *> english[] = {
            {A::DrawingFill, "Filling"},
            {A::FillColor, "Fill Color"},
            {A::DrawingStroke, "Stroking"},
            {A::StrokeColor, "Stroke Color"},
            {A::StrokeWidth, "Stroke Width"},
            {A::Bounds, "Bounds"},
        };
        QHash<QString, QString> table;
        for (const auto &[attribute, text] : english)
            table.insert(keyOf(attribute), QCoreApplication::translate(kUndoStringsContext, text));
        return table;
    }();
    return names;
}

constexpr char kNoDrawingOverridden[] = "Neither -drawContentsInView: nor -bezierPathForDrawing has been overridden.";
constexpr QLatin1String kCreationCursorImage{"Cross"};

// isSignalConnected() takes a method object, and looking one up for each change would cost a
// search. changeSignals() keeps one set for all elements.
struct ChangeSignals {
    QMetaMethod value = QMetaMethod::fromSignal(&SKTGraphic::valueChanged);
    QMetaMethod drawingBounds = QMetaMethod::fromSignal(&SKTGraphic::drawingBoundsChanged);
    QMetaMethod drawingContents = QMetaMethod::fromSignal(&SKTGraphic::drawingContentsChanged);
    QMetaMethod position = QMetaMethod::fromSignal(&SKTGraphic::positionChanged);
};

const ChangeSignals &changeSignals()
{
    static const ChangeSignals signals_;
    return signals_;
}

} // namespace

// --- By name -------------------------------------------------------------

const QStringList &SKTGraphic::attributeKeys()
{
    // In table order, so the position of a key in this list is its attribute number.
    // PropertyValues relies on that, both for the size of its table and for naming its values in
    // toMap().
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
    // The index is not checked; the attribute has to be one of the enum's own values.
    return attributeTable()[size_t(attribute)];
}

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
    // Attributes are tried before the position keys. A key that is neither gives an invalid
    // QVariant, which a caller cannot tell from an attribute whose getter yields one.
    if (const std::optional<Attribute> attribute = attributeForKey(key))
        return attributeInfo(*attribute).get(*this);
    if (const PositionKey *position = positionKey(key))
        return (this->*position->get)();
    return {};
}

void SKTGraphic::setValuesForKeys(const QVariantMap &values)
{
    // The map runs in ascending key order, not in the order the caller filled it. Where two keys
    // touch the same state, as the bounds and a position key do, the one sorting later has the
    // last word.
    for (auto it = values.begin(); it != values.end(); ++it)
        setValueForKey(it.key(), it.value());
}

void SKTGraphic::setValueForKey(const QString &key, const QVariant &value)
{
    // An unknown key is passed over without a sign. A position value is first turned into a
    // double, and replaceBounds() then refuses it if it is not finite.
    if (const std::optional<Attribute> attribute = attributeForKey(key))
        attributeInfo(*attribute).set(*this, value);
    else if (const PositionKey *position = positionKey(key))
        (this->*position->set)(AttributeValue<double>::fromVariant(value));
}

// The position setters take the three other numbers from the present bounds, so setting all four
// in turn replaces the bounds four times.
void SKTGraphic::setXPosition(double x) { replaceBounds(*this, x, yPosition(), width(), height()); }

void SKTGraphic::setYPosition(double y) { replaceBounds(*this, xPosition(), y, width(), height()); }

void SKTGraphic::setWidth(double width) { replaceBounds(*this, xPosition(), yPosition(), width, height()); }

void SKTGraphic::setHeight(double height) { replaceBounds(*this, xPosition(), yPosition(), width(), height); }

// --- Properties dictionary -----------------------------------------------

QVariantMap SKTGraphic::properties() const
{
    QVariantMap properties;
    PropertyRule::writeAll(*this, baseRules(), properties);
    // These come after the rules because insert() replaces what a rule wrote under the same key,
    // as happens with the border's hex text. Only the dictionary gets them; the element keeps its
    // unset texts until storeWriterFallbacks() is called.
    for (const auto &[attribute, value] : writerFallbacks())
        properties.insert(attributeInfo(attribute).key, value);
    writeFontColor(properties);
    return properties;
}

void SKTGraphic::readProperties(const PropertyValues &properties)
{
    // The rules have to run first, since deriveSelectable() looks at the template name they read.
    // The fill flag has no reading rule, and the font colour needs its own conversion, so both are
    // set separately.
    PropertyRule::readAll(*this, baseRules(), properties);
    setDrawingFill(true);
    readFontColor(properties);
    deriveSelectable();
}

void SKTGraphic::storeWriterFallbacks()
{
    // The list is complete before the first setter runs, so no fallback depends on another one
    // just stored. Afterwards the element holds the same texts that properties() writes for these
    // attributes.
    for (const auto &[attribute, value] : writerFallbacks())
        attributeInfo(attribute).set(*this, value);
}

// What the writer gives the texts it finds unset, and the border's hex form,
// always renewed from the border colour.
std::vector<std::pair<SKTGraphic::Attribute, QString>> SKTGraphic::writerFallbacks() const
{
    std::vector<std::pair<Attribute, QString>> fallbacks;
    // Only a text that was never set counts; one set to the empty text stays as it is and gets no
    // entry.
    const auto whenUnset = [&fallbacks](Attribute attribute, const OptionalText &text, QLatin1String fallback) {
        if (!text)
            fallbacks.emplace_back(attribute, fallback);
    };
    whenUnset(A::Link, link(), kEmpty);
    whenUnset(A::HoverColorString, hoverColorString(), kEmpty);
    whenUnset(A::HoverTextColorString, hoverTextColorString(), kEmpty);
    whenUnset(A::TemplateName, templateName(), kEmpty);
    // This differs from the reading rule on purpose of the key's presence: an unset link type is
    // written as "shape" and comes back as such, while a dictionary without the key reads as
    // "text".
    whenUnset(A::LinkType, linkType(), kShape);
    // The literal text "(null)" is treated like an unset form type and replaced by the empty text.
    if (!formType() || *formType() == kNullText)
        fallbacks.emplace_back(A::FormType, kEmpty);
    // The hex text the element holds stays while it names the colour: a
    // page read with small letters keeps them.
    const QString borderHex = DataCentre::asHexString(borderColor()).value_or(kBlackHex);
    const OptionalText heldHex = borderHexColorString();
    // This entry is added whether or not the text was set. With a held ff00aa and a computed
    // FF00AA the held text is written; if the colour has changed since, the computed text replaces
    // it.
    fallbacks.emplace_back(A::BorderHexColorString,
                           heldHex && heldHex->compare(borderHex, Qt::CaseInsensitive) == 0 ? *heldHex : borderHex);
    return fallbacks;
}

// A clear font colour is written as the empty text; an unset one has no hex
// form and is left out (both read back as black).
void SKTGraphic::writeFontColor(QVariantMap &properties) const
{
    const QString &key = attributeInfo(Attribute::FontColor).key;
    if (isClearColor(fontColor()))
        properties.insert(key, QString(kEmpty));
    else if (const std::optional<QString> hex = DataCentre::asHexString(fontColor()))
        properties.insert(key, *hex);
}

void SKTGraphic::readFontColor(const PropertyValues &properties)
{
    // A missing key comes out as an empty text, so it takes the same path as the text written for
    // a clear colour.
    const QString text = properties.value(attributeInfo(Attribute::FontColor).key).toString();
    const QColor color = text == ClearColorToken ? QColor(Qt::transparent) : DataCentre::colorWithHexString(text);
    setFontColor(color);
    // The base rules have no row for the stroke colour, so this is where reading sets it, always
    // to the font colour.
    setStrokeColor(color);
}

// Base-template elements can be picked only while the base template itself
// is edited, or while no editor window is the main window.
void SKTGraphic::deriveSelectable()
{
    const WindowControllerServices &window = WindowControllerServices::current();
    // All three conditions are needed to lock the element, and an unset template name never equals
    // the base one. The answer is stored rather than asked for later, so a switch to another page
    // shows only once this has run again.
    const bool lockedHere = templateName() == BaseTemplateName && window.hasEditorWindow() &&
                            window.getDocumentPageName() != BaseTemplateName;
    setSelectable(!lockedHere);
}

QString SKTGraphic::description()
{
    QString text;
    QDebug(&text) << properties();
    return text;
}

// --- Change announcements --------------------------------------------------

bool SKTGraphic::isObserved() const
{
    // A cheap way out for elements nobody has ever connected to. The flag is not lowered again on
    // disconnecting, so once it is set the four tests below decide. Relaxed order is enough
    // because the flag guards no other data.
    if (!everConnected_.load(std::memory_order_relaxed))
        return false;
    const ChangeSignals &s = changeSignals();
    return isSignalConnected(s.value) || isSignalConnected(s.drawingBounds) ||
           isSignalConnected(s.drawingContents) || isSignalConnected(s.position);
}

void SKTGraphic::connectNotify(const QMetaMethod &signal)
{
    // Qt calls this on the thread that makes the connection, which need not be the element's own;
    // hence the atomic flag.
    everConnected_.store(true, std::memory_order_relaxed);
    QObject::connectNotify(signal);
}

SKTGraphic::ChangeNotice SKTGraphic::willChangeValueForKey(const QString &key)
{
    ChangeNotice notice;
    // Has to run before the new value is stored, because drawingBounds() works from the present
    // attributes. The old rectangle is computed only when someone listens and the key can affect
    // it; otherwise the notice stays empty and no bounds signal follows.
    if (isSignalConnected(changeSignals().drawingBounds) && keyPathsForValuesAffectingDrawingBounds().contains(key))
        notice.oldDrawingBounds = drawingBounds();
    return notice;
}

void SKTGraphic::didChangeValueForKey(const QString &key, const QVariant &oldValue, const ChangeNotice &notice)
{
    // Must come before the call of drawingBounds() below: that method returns its cached rectangle
    // while the count is unchanged, and the signal would then carry the old bounds twice.
    ++changeCount_;
    emit valueChanged(key, oldValue);
    if (notice.oldDrawingBounds)
        emit drawingBoundsChanged(*notice.oldDrawingBounds, drawingBounds());
    if (isSignalConnected(changeSignals().drawingContents) && keyPathsForValuesAffectingDrawingContents().contains(key))
        emit drawingContentsChanged();
    // The bounds are one value, so a pure change of size sends this signal as well.
    if (key == keyOf(A::Bounds))
        emit positionChanged();
}

void SKTGraphic::didSetSameValueForKey(const QString &key)
{
    // Setting the same value still asks for a redraw, but sends no valueChanged and leaves
    // changeCount_ alone, so the cached bounds remain valid. Painting red over red, for example,
    // gives drawingContentsChanged and nothing more.
    if (isSignalConnected(changeSignals().drawingBounds) && keyPathsForValuesAffectingDrawingBounds().contains(key)) {
        const QRectF current = drawingBounds();
        emit drawingBoundsChanged(current, current);
    }
    if (isSignalConnected(changeSignals().drawingContents) && keyPathsForValuesAffectingDrawingContents().contains(key))
        emit drawingContentsChanged();
}

QSet<QString> SKTGraphic::keyPathsForValuesAffectingDrawingBounds() const
{
    // A turn and a shadow reach past the bounds; their fields in the side
    // bar set them by name and send no action that would redraw.
    static const QSet<QString> keys = keysOf({A::Bounds, A::StrokeWidth, A::CornerRadius, A::RotationAngle,
                                              A::ShadowRadius, A::ShadowHorizontalOffset, A::ShadowVerticalOffset});
    return keys;
}

QSet<QString> SKTGraphic::keyPathsForValuesAffectingDrawingContents() const
{
    static const QSet<QString> keys =
        keysOf({A::DrawingFill, A::FillColor, A::DrawingStroke, A::StrokeColor, A::FontColor});
    return keys;
}

// --- Undo ----------------------------------------------------------------------

QSet<QString> SKTGraphic::keysForValuesToObserveForUndo() const
{
    static const QSet<QString> keys =
        keysOf({A::DrawingFill, A::FillColor, A::DrawingStroke, A::StrokeColor, A::StrokeWidth, A::Bounds});
    // While a change is being gathered its key counts as an undo key, even one outside the fixed
    // six. A copy is extended, so the shared static set keeps its six keys.
    if (gatheredBefore_.isEmpty())
        return keys;
    QSet<QString> withGathered = keys;
    for (auto key = gatheredBefore_.keyBegin(); key != gatheredBefore_.keyEnd(); ++key)
        withGathered.insert(*key);
    return withGathered;
}

void SKTGraphic::openGatheredChange(const QString &key)
{
    // Only the first opening records a value. If an opacity of 1.0 is opened, moved to 0.6, opened
    // again and moved to 0.3, closing still reports 1.0 as the value before.
    if (!gatheredBefore_.contains(key))
        gatheredBefore_.insert(key, valueForKey(key));
}

void SKTGraphic::closeGatheredChange(const QString &key)
{
    // Closing a key that was not opened, or was closed already, does nothing.
    const auto found = gatheredBefore_.constFind(key);
    if (found == gatheredBefore_.cend())
        return;
    // Taken as a copy, because listeners run before the entry is removed and could change the
    // hash, which would leave the iterator invalid.
    const QVariant before = *found;
    // Announced while still open, so that the key is an undo key then.
    if (valueForKey(key) != before)
        didChangeValueForKey(key, before, willChangeValueForKey(key));
    // Removed even when the value ended where it began; in that case nothing was announced.
    gatheredBefore_.remove(key);
}

std::optional<QString> SKTGraphic::presentablePropertyNameForKey(const QString &key) const
{
    const auto &names = undoNames();
    const auto found = names.constFind(key);
    if (found == names.constEnd())
        return std::nullopt;
    return found.value();
}

// --- Creation and copy -----------------------------------------------------------

std::unique_ptr<SKTGraphic> SKTGraphic::copy() const
{
    // The instance is made through the meta object, so the copy is of the element's actual kind
    // and not of the base class. That works only for a kind whose plain constructor is
    // Q_INVOKABLE; otherwise the result is null.
    std::unique_ptr<SKTGraphic> graphic(qobject_cast<SKTGraphic *>(metaObject()->newInstance()));
    Q_ASSERT_X(graphic, "SKTGraphic::copy", "the kind's plain constructor is not Q_INVOKABLE");
    if (!graphic)
        return nullptr;
    // Just these six attributes are carried over here; the others stay as the constructor left
    // them.
    graphic->setBounds(bounds());
    graphic->setDrawingFill(isDrawingFill());
    graphic->setFillColor(fillColor());
    graphic->setDrawingStroke(isDrawingStroke());
    graphic->setStrokeColor(strokeColor());
    graphic->setStrokeWidth(strokeWidth());
    return graphic;
}

QCursor SKTGraphic::creationCursor()
{
    // Loaded once, on first use. If the image gives no pixmap, the system's cross cursor stands in
    // for good.
    static const QCursor cursor = [] {
        const QPixmap cross =
            QPixmap::fromImage(DrawablePixels::of(QImage(BundleInfo::pathForResource(kCreationCursorImage))));
        return cross.isNull() ? QCursor(Qt::CrossCursor) : QCursor(cross);
    }();
    return cursor;
}

// --- Drawing -----------------------------------------------------------------------

float SKTGraphic::handleSize(double zoom) { return SelectionHandles::drawnSize(zoom); }

QRectF SKTGraphic::drawingBounds() const
{
    // The rectangle is reused until changeCount_ moves on. Anything that affects the outline must
    // therefore be announced through didChangeValueForKey(), or this keeps returning the old
    // rectangle.
    if (drawingBoundsCount_ == changeCount_)
        return drawingBounds_;
    // The two amounts add up: bounds of (10, 10, 100, 50) with an outset of 3 grow by 5 on each
    // side to (5, 5, 110, 60).
    const QRectF outline = grown(grown(bounds(), drawingOutset()), kDrawingBoundsMargin);
    // An unturned element that has not moved keeps the path it has rather
    // than allocating the same one.
    if (rotationAngle() > 0 || !isPathOfRect(m_rotatedBoundingPath, outline)) {
        QPainterPath path;
        path.addRect(outline);
        // Only an angle above 0 counts as turned. The turned path reaches further than the
        // outline: a square of 100 turned by an eighth of a circle has a bounding rectangle about
        // 141 wide, which is why the bounds are taken from the path.
        if (rotationAngle() > 0) {
            QTransform rotation;
            path = DataCentre::transformRotatingAroundPoint(outline.center(), rotationAngle(), rotation).map(path);
        }
        // Derived state, rewritten without announcement.
        m_rotatedBoundingPath = path;
    }
    // The box model is renewed together with the bounds and skipped when the cache answers, so the
    // stored content rectangle is as old as the last full computation.
    drawBoxModel();
    drawingBounds_ = m_rotatedBoundingPath.boundingRect();
    drawingBoundsCount_ = changeCount_;
    return drawingBounds_;
}

// Paints nothing: it works out the box model from the present attributes and stores the result.
// Being const, it writes to mutable members and announces no change.
void SKTGraphic::drawBoxModel() const { storeBoxModel(BoxModel::of(*this)); }

void SKTGraphic::storeBoxModel(const BoxModel &box) const
{
    storePixelSizes(box.margins, box.paddings);
    m_drawRect = box.drawRect;
    m_noMarginRect = box.noMarginRect;
    m_noMarginNoBorderRect = box.noMarginNoBorderRect;
    m_noPaddingNoMarginRect = box.noPaddingNoMarginRect;
    m_contentRect = box.contentRect;
}

void SKTGraphic::storePixelSizes(const BoxModel::Sides &margins, const BoxModel::Sides &paddings) const
{
    // Also called from applyPaddingAndMargin(), which renews these eight sizes without touching
    // the stored rectangles.
    m_topMarginInPx = margins.top;
    m_bottomMarginInPx = margins.bottom;
    m_leftMarginInPx = margins.left;
    m_rightMarginInPx = margins.right;
    m_topPaddingInPx = paddings.top;
    m_bottomPaddingInPx = paddings.bottom;
    m_leftPaddingInPx = paddings.left;
    m_rightPaddingInPx = paddings.right;
}

void SKTGraphic::drawContentsInView(QPainter &, const DrawingView *, bool) {}

QRectF SKTGraphic::opaqueArea(const DrawingView *) const { return {}; }

// A kind that draws may keep state by drawing: unknown here.
bool SKTGraphic::settleWithoutDrawing(const DrawingView *, bool) { return false; }

// Called from paint events, where an exception would end the program.
QPainterPath SKTGraphic::bezierPathForDrawing(QPainter &)
{
    // Stops a debug build when a kind draws without supplying a path; a release build goes on with
    // an empty path and draws nothing from it.
    Q_ASSERT_X(false, "SKTGraphic::bezierPathForDrawing", kNoDrawingOverridden);
    return {};
}

// --- Margin and padding levels ---------------------------------------------------------

void SKTGraphic::applyPaddingAndMargin(const QString &side)
{
    // First the levels are turned into amounts. A side whose level name is unset or unknown keeps
    // the amount and unit it has, so margins typed in by hand survive.
    for (const LevelSlot &slot : kLevelSlots) {
        const Level *level = levelNamed(attributeInfo(slot.levelName).get(*this));
        if (!level)
            continue;
        // Amount and unit are set as a pair, because the same number means something else in the
        // other unit: Large gives 50 pixels at the top but 15 percent at the left.
        attributeInfo(slot.value).set(*this, slot.vertical ? level->vertical : level->horizontal);
        attributeInfo(slot.type).set(*this, slot.vertical ? QString(BoxModel::PixelType) : QString(kPercent));
    }

    // Worked out after the loop so that they include the amounts just set.
    const BoxModel::Sides margins = BoxModel::marginsInPx(*this);
    const BoxModel::Sides paddings = BoxModel::paddingsInPx(*this);
    storePixelSizes(margins, paddings);

    // The content keeps its last computed height; the margins and paddings
    // around it are the new ones.
    const QRectF b = bounds();
    // Still the rectangle from the last box model, since only the pixel sizes were renewed above.
    // That is what makes the comparison of old and new below possible.
    const QRectF content = contentRect();
    const float topSpace = margins.top + paddings.top;
    // With margins of 20 and paddings of 10 at top and bottom around a content of 100, the new
    // height is 30 + 100 + 30 = 160.
    const double newHeight = topSpace + content.height() + margins.bottom + paddings.bottom;
    // Guard: bounds or content that are no numbers give no difference to
    // push by; the element keeps its height.
    const std::optional<int> difference = truncatedToInt((b.y() + newHeight) - (content.y() + content.height()));
    // The difference runs from the old bottom of the content to the new bottom of the element:
    // with the element at 100 and 160 high, and the content at 120 and 100 high, it is 260 - 220 =
    // 40. On leaving here the levels and pixel sizes are already stored.
    if (!difference)
        return;

    // The pushing is done before setBounds(), while the section still has its old bounds. A change
    // at the top moves the section's own objects by the difference, whatever its sign; the
    // sections below are pushed only by a positive one, using the strip under the old content.
    if (isSection()) {
        WindowControllerServices &window = WindowControllerServices::current();
        if (side == kTopSide)
            window.pushSectionObjectsDown(sectionNumber(), *difference);
        if (*difference > 0)
            window.identifyAndPushSectionsDownwardByDifference(
                QRectF(content.x(), content.y() + content.height(), content.width(), *difference));
    }
    // Only the height changes; position and width are those read before the push.
    setBounds(QRectF(b.x(), b.y(), b.width(), newHeight));
}

// --- Hit testing and colours -------------------------------------------------------------

bool SKTGraphic::isContentsUnderPoint(const QPointF &point) const
{
    if (rotationAngle() > 0)
        return rotatedBoundingPath().contains(point);
    const QRectF b = bounds();
    // Left and top edges belong to the element, right and bottom ones do not: with x 10 and width
    // 100, a point at 10 hits and one at 110 misses. Two elements side by side thus never both
    // claim the shared edge.
    return point.x() >= b.x() && point.x() < b.x() + b.width() && point.y() >= b.y() && point.y() < b.y() + b.height();
}

void SKTGraphic::setColor(const QColor &color)
{
    if (!canSetDrawingFill())
        return;
    // The fill is switched on first, so that the colour shows on an element that was not filled.
    // An element that cannot be filled has been left alone above.
    if (!isDrawingFill())
        setValueForKey(keyOf(A::DrawingFill), true);
    setValueForKey(keyOf(A::FillColor), color);
}

// --- Selection handles and resizing ----------------------------------------------------------

bool SKTGraphic::isPickable() const { return !gTemplatePackMode && selectable() && !isFormOptionButton(); }

void SKTGraphic::drawHandlesInView(QPainter &painter, const DrawingView *view)
{
    // A handle bar shows no handles: selecting one selects its section
    // (the canvas hands the selection on).
    if (textType() == HandleBarTextType || !isPickable())
        return;

    const bool rotated = rotationAngle() > 0;
    QPainterPath outline = GraphicDecoration::rectangle(bounds());
    if (rotated)
        outline = GraphicDecoration::rotationAbout(bounds(), rotationAngle()).map(outline);

    using H = SelectionHandles;
    // In this mode the handles are the four corners and the middles of the top and bottom edges.
    // They sit at the unturned points even when the outline is turned.
    if (gResponsiveLayoutMode) {
        for (int handle : {H::UpperLeftHandle, H::UpperMiddleHandle, H::LowerMiddleHandle, H::UpperRightHandle,
                           H::LowerLeftHandle, H::LowerRightHandle})
            drawHandleInView(painter, view, grabHandlePoint_noRotation(handle));
    } else if (rotated) {
        // A turned element shows at most its four corners, placed by the same rotation as the
        // outline. A kind that declines them still gets the outline.
        if (drawsRotatedHandles())
            for (int handle : {H::UpperLeftHandle, H::UpperRightHandle, H::LowerLeftHandle, H::LowerRightHandle})
                drawHandleInView(painter, view, grabHandlePoint(handle));
    } else {
        // Counting through the handles relies on their numbers being consecutive from the upper
        // left to the lower right one.
        for (int handle = H::UpperLeftHandle; handle <= H::LowerRightHandle; ++handle)
            drawHandleInView(painter, view, grabHandlePoint_noRotation(handle));
    }
    // Without a view the outline is drawn as at zoom 1.
    SelectionHandles::drawOutline(painter, outline, view ? view->zoom : 1.0);
}

void SKTGraphic::drawHandleInView(QPainter &painter, const DrawingView *view, const QPointF &point) const
{
    SelectionHandles::drawHandle(painter, view, point, isSection());
}

int SKTGraphic::handleUnderPoint(const QPointF &point, double zoom)
{
    using H = SelectionHandles;
    // The first handle that fits wins, so the order settles ties on elements so small that their
    // handles overlap: the upper right one when turned, the lowest number otherwise.
    if (rotationAngle() > 0) {
        for (int handle : {H::UpperRightHandle, H::UpperLeftHandle, H::LowerLeftHandle, H::LowerRightHandle})
            if (isHandleAtPoint(grabHandlePoint(handle), point, zoom))
                return handle;
        return H::NoHandle;
    }
    for (int handle = H::UpperLeftHandle; handle <= H::LowerRightHandle; ++handle)
        if (isHandleAtPoint(grabHandlePoint_noRotation(handle), point, zoom))
            return handle;
    return H::NoHandle;
}

bool SKTGraphic::isHandleAtPoint(const QPointF &handlePoint, const QPointF &point, double zoom) const
{
    return SelectionHandles::isHandleAtPoint(handlePoint, point, isSection(), zoom);
}

QPointF SKTGraphic::grabHandlePoint(int handle) const
{
    using H = SelectionHandles;
    const QRectF b = bounds();
    // Every handle other than the three corners named here is treated as the lower right one, so
    // an edge's middle has no turned point of its own.
    const int corner = handle == H::UpperLeftHandle || handle == H::UpperRightHandle || handle == H::LowerLeftHandle
                           ? handle
                           : H::LowerRightHandle;
    // The corner is found on the unturned bounds and then carried round with the rotation, which
    // keeps it on the outline that drawHandlesInView() draws.
    return GraphicDecoration::rotationAbout(b, rotationAngle()).map(H::pointOnRect(b, corner));
}

QPointF SKTGraphic::grabHandlePoint_noRotation(int handle) const
{
    return SelectionHandles::pointOnRect(bounds(), handle);
}

int SKTGraphic::resizeByMovingHandle(int handle, const QPointF &point)
{
    return GraphicResize(*this, handle, point).apply();
}

// --- Editor window and overridable defaults ------------------------------------------------

QString SKTGraphic::getNextImageName() const { return WindowControllerServices::current().grabNextImageName(); }

QString SKTGraphic::getCurrentDocPath() const { return WindowControllerServices::current().grabCurrentDocPath(); }

QPointF SKTGraphic::getLastTouchPoint() const
{
    const WindowControllerServices &window = WindowControllerServices::current();
    // Without an editor window there is no touch to ask about, and the origin is returned.
    return window.hasEditorWindow() ? window.grabLastTouchPoint() : QPointF();
}

// The comparison is exact: 100 by 50 qualifies, and only bounds of equal width and height do not.
bool SKTGraphic::canMakeNaturalSize() const { return bounds().width() != bounds().height(); }

QObject *SKTGraphic::newEditingViewWithSuperviewBounds(const QRectF &) { return nullptr; }

void SKTGraphic::finalizeEditingView(QObject *) {}

// --- Several elements -----------------------------------------------------------------------

QRectF SKTGraphic::boundsOfGraphics(const QList<SKTGraphic *> &graphics)
{
    return unionOfGraphics(graphics, [](SKTGraphic *g) { return g->bounds(); });
}

QRectF SKTGraphic::drawingBoundsOfGraphics(const QList<SKTGraphic *> &graphics)
{
    // Wider than boundsOfGraphics(), because each rectangle includes the outset, the handle margin
    // and any turn. Asking for it also renews the cached state of those elements.
    return unionOfGraphics(graphics, [](SKTGraphic *g) { return g->drawingBounds(); });
}

void SKTGraphic::translateGraphics(const QList<SKTGraphic *> &graphics, double dx, double dy, SettleInto settle)
{
    // Guard: the section test truncates dy to an int, which a non-finite or
    // huge offset has no form of; such a move is refused as a whole.
    if (!std::isfinite(dx) || !truncatedToInt(dy))
        return;
    WindowControllerServices &window = WindowControllerServices::current();
    // dx and dy are shared by the whole loop: once set to 0 for one element, they stay 0 for those
    // after it, while those before it have already moved.
    for (SKTGraphic *g : graphics) {
        if (gNoOverlapLayout) {
            // The position is recorded before the move and only while it is free, so it is the
            // place returnToLastFreePosition() can go back to if the move ends on another element.
            if (const QRectF current = g->bounds(); !window.isThereGraphicAtNewLocation(g, current))
                g->setLastNoOverlapRect(current);
            // With the section's content ending at 300 and the element at 290, a dy of 15 would
            // reach 305, so the vertical move is dropped altogether rather than shortened.
            if (isGraphicOutsideOfSection(g, int(dy)))
                dy = 0;
        }
        // Elements move only up and down in this mode, and one whose top is already above 0 goes
        // no higher.
        if (gResponsiveLayoutMode) {
            dx = 0;
            if (dy < 0 && g->bounds().y() < 0)
                dy = 0;
        }
        if (g->moveLock() != 1 && g->selectable() && !gTemplatePackMode)
            g->setBounds(g->bounds().translated(dx, dy));
        // The members follow by dy alone. Those already carrying the flag are the ones to shift;
        // the others are left where they are.
        if (gResponsiveLayoutMode && g->isSection()) {
            // The engine marks the unselected members; selected ones move
            // with the array themselves.
            for (SKTGraphic *member : window.findObjectsInSection(g))
                if (member->movingAsPartOfSection())
                    member->setBounds(member->bounds().translated(0, dy));
            dx = 0;
        }
        if (gNoOverlapLayout)
            g->scheduleOverlapCheck(settle);
        window.reAlignFormOptions();
    }
}

// The stored id is reset in the same step, so 0 stands for no check pending.
void SKTGraphic::cancelOverlapCheck() { Scheduler::cancel(std::exchange(pendingOverlapCheck_, 0)); }

void SKTGraphic::scheduleOverlapCheck(SettleInto settle)
{
    // Each move cancels the check before it, so a drag of many small steps leads to one check, run
    // after the last step has been followed by the full delay.
    cancelOverlapCheck();
    // The callback may run after the element is gone; the guarded pointer becomes null then, where
    // a plain one would dangle.
    const QPointer<SKTGraphic> self(this);
    pendingOverlapCheck_ = Scheduler::current().schedule(OverlapCheckDelay, [self, settle] {
        if (!self) // removed from the page meanwhile
            return;
        // Cleared before the check runs: this call is no longer pending, and a later reset could
        // wipe out the id of a check scheduled in the meantime.
        self->pendingOverlapCheck_ = 0;
        // The two signals bracket the delayed work, so a listener can treat the position changes
        // between them as the end of the earlier move.
        emit self->lateMoveEndWillRun();
        checkforOverlap(self, settle);
        if (self)
            emit self->lateMoveEndDidRun();
    });
}

bool SKTGraphic::isGraphicOutsideOfSection(SKTGraphic *graphic, int dy)
{
    const SKTGraphic *section = WindowControllerServices::current().grabMySection(graphic->sectionNumber());
    // An element without a section has no edge to cross, and a section is not measured against
    // itself.
    if (!section || section == graphic)
        return false;
    const QRectF content = section->contentRect();
    const QRectF b = graphic->bounds();
    // Only the vertical direction is tested, and touching the edge is still inside: with content
    // from 100 to 300, an element from 250 to 290 may move by 10 but not by 11.
    return content.y() > b.y() + dy || b.y() + b.height() + dy > content.y() + content.height();
}

bool SKTGraphic::rectSticksOutOfSection(SKTGraphic *graphic, const QRectF &rect)
{
    const SKTGraphic *section = WindowControllerServices::current().grabMySection(graphic->sectionNumber());
    // Without a section the content is the zero rectangle, so a rectangle of ordinary size counts
    // as sticking out. This is the opposite of the answer isGraphicOutsideOfSection() gives in
    // that case.
    const QRectF content = section ? section->contentRect() : QRectF();
    return rect.x() < content.x() || rect.y() < content.y() ||
           rect.x() + rect.width() > content.x() + content.width() ||
           rect.y() + rect.height() > content.y() + content.height();
}

void SKTGraphic::checkforOverlap(SKTGraphic *graphic, SettleInto settle)
{
    WindowControllerServices &window = WindowControllerServices::current();
    // The overlap is settled first and in every mode, so the alignment below starts from the
    // element's final position.
    if (window.isThereGraphicAtNewLocation(graphic, graphic->bounds()))
        returnToLastFreePosition(graphic);

    if (!gResponsiveLayoutMode)
        return;
    SKTGraphic *target = graphic;
    // A section lines up its own objects again. Another element is offered to the cell under the
    // last touch, but only if the caller asked for that and the element was not merely carried
    // along by its section.
    if (graphic->sectionKind() == SectionKind::Section)
        window.reAlignSectionObjects(graphic);
    else if (!graphic->movingAsPartOfSection() && settle == SettleInto::CellUnderTouch)
        target = window.isObjectStillInSameSectionGrid(graphic->getLastTouchPoint(), graphic);
    // The grid lookup can hand back another element or none; the flag is cleared on whatever it
    // returned, and nothing is cleared for none.
    if (target)
        target->setMovingAsPartOfSection(false);
}

void SKTGraphic::returnToLastFreePosition(SKTGraphic *graphic)
{
    const QRectF free = graphic->lastNoOverlapRect();
    // An element that overlapped something at every step of its move has no
    // free position on record (the zero rectangle); it stays where it is
    // rather than collapse into the page's corner.
    if (isExactlyZero(free))
        return;
    // Guard: bounds that are no numbers give no distance; the element stays.
    const std::optional<int> distance = truncatedToInt(free.y() - graphic->bounds().y());
    if (!distance)
        return;
    // The distance had to be taken before this line, since it is measured from the bounds being
    // replaced here.
    graphic->setBounds(free);
    // Members carried along go back by the same distance in whole units: from 180.7 to a free
    // position at 120 the section moves by -60.7, its members by -60.
    for (SKTGraphic *member : WindowControllerServices::current().findObjectsInSection(graphic))
        if (member->movingAsPartOfSection())
            member->setBounds(member->bounds().translated(0, *distance));
}
