/*
 * Builds slideshow, gallery, grid and line records from one flattened rule each. Every kind has a
 * table of declarations, joined from shared rows and rows of its own, and RuleDeclaration::readAll
 * applies that table to a new record. What the tables leave out is set directly: the frame or end
 * points from coordinates, and the owner's number, which falls back on the caller's count. That
 * count has to be kept per kind and in page order, or unnumbered owners no longer match the
 * pictures and cells that refer to them.
 */
#include "ElementRules.h"

#include "DeclarationRows.h"
#include "FlattenedRule.h"

#include <algorithm>

namespace {

using Kind = RuleValue::Kind;
using S = OuterSlideShow;
using G = GalleryGridView;
using Grid = TableGridView;
using L = LineView;
using DeclarationRows::AbsolutePosition;

constexpr QLatin1String kSlideshowTextType{"Slideshow"};
// Names looked up directly by the functions below. As constants they carry a hash worked out at
// compile time, so a lookup hashes nothing but the rule itself.
constexpr FlattenedRule::Name kLeft{u"left"};
constexpr FlattenedRule::Name kTop{u"top"};
constexpr FlattenedRule::Name kWidth{u"width"};
constexpr FlattenedRule::Name kHeight{u"height"};
constexpr FlattenedRule::Name kSlideShowNumber{u"slideShowNumber"};
constexpr FlattenedRule::Name kGalleryNumber{u"galleryNumber"};
constexpr FlattenedRule::Name kTableNumber{u"tableNumber"};
constexpr FlattenedRule::Name kLineOriginX{u"lineOriginX"};
constexpr FlattenedRule::Name kLineOriginY{u"lineOriginY"};
constexpr FlattenedRule::Name kLineEndX{u"lineEndX"};
constexpr FlattenedRule::Name kLineEndY{u"lineEndY"};

// A count that sizes loops over cells, at most MaxCount.
template <auto Setter>
void setCount(typename RecordSetter<decltype(Setter)>::Record &record, const RuleValue &value)
{
    (record.*Setter)(std::min(value.integer, ElementRules::MaxCount));
}

// A missing declaration reads as the text in its row, and these texts differ between kinds: here a
// missing opacity is 1 and a missing border style "dashed", while a gallery takes 0 and "none".
// Moving a row into a shared table can therefore change how existing pages read.
const std::vector<RuleDeclaration<S>> &slideshowDeclarations()
{
    // Built on the first call and shared by all later ones; initialization of a local static is
    // thread-safe. AbsolutePosition.data() may be passed as a C string only because the constant
    // wraps a literal, which ends in NUL. With it, a rule without "position" gets scroll flag 0.
    static const std::vector<RuleDeclaration<S>> rows = DeclarationRows::joined<S>({
        DeclarationRows::placement<S>(AbsolutePosition.data()),
        DeclarationRows::sectionMembership<S>(),
        DeclarationRows::carousel<S>(),
        DeclarationRows::look<S>("1", "dashed"),
        {
            {u"autoStart", Kind::TruncatedFloat, "-99", set<&S::setSlideShowAutomaticFlag>},
            {u"shadowFlag", Kind::Int, "0", set<&S::setShadowFlag>},
        },
    });
    return rows;
}

// The row and column counts go through setCount, which limits them only from above: 5000 becomes
// 1000, while the -99 of a missing count passes unchanged. Code that loops over cells must expect
// a negative count.
const std::vector<RuleDeclaration<G>> &galleryDeclarations()
{
    static const std::vector<RuleDeclaration<G>> rows = DeclarationRows::joined<G>({
        DeclarationRows::placement<G>(AbsolutePosition.data()),
        DeclarationRows::look<G>("0", "none"),
        {
            {u"numOfRows", Kind::TruncatedFloat, "-99", setCount<&G::setNumOfGalleryRows>},
            {u"numOfColumns", Kind::TruncatedFloat, "-99", setCount<&G::setNumOfGalleryColumns>},
            {u"shadowFlag", Kind::TruncatedFloat, "-99", set<&G::setShadowFlag>},
            {u"padding", Kind::TruncatedFloat, "0", set<&G::setPadding>},
            {u"backdrop", Kind::Int, "0", set<&G::setBackdropLightingFlag>},
        },
    });
    return rows;
}

// The single "padding" row and the eight box model rows fill separate fields, so neither replaces
// the other. Box model units read "%" when missing. The counts are limited as for galleries, and
// -99 again marks a missing count or maximum width.
const std::vector<RuleDeclaration<Grid>> &tableDeclarations()
{
    static const std::vector<RuleDeclaration<Grid>> rows = DeclarationRows::joined<Grid>({
        DeclarationRows::placement<Grid>(AbsolutePosition.data()),
        DeclarationRows::boxModel<Grid>("%"),
        DeclarationRows::boxModelLevels<Grid>(),
        DeclarationRows::carousel<Grid>(),
        DeclarationRows::sectionMembership<Grid>(),
        {
            {u"gridType", Kind::Text, "table", set<&Grid::setGridType>},
            {u"numOfRows", Kind::TruncatedFloat, "-99", setCount<&Grid::setNumOfRows>},
            {u"numOfColumns", Kind::TruncatedFloat, "-99", setCount<&Grid::setNumOfColumns>},
            {u"shadowFlag", Kind::TruncatedFloat, "-99", set<&Grid::setShadowFlag>},
            {u"padding", Kind::TruncatedFloat, "0", set<&Grid::setPadding>},
            {u"max-width", Kind::Int, "-99", set<&Grid::setMaxWidth>},
            {u"tableStyleFlag", Kind::Int, "0", set<&Grid::setTableStyleFlag>},
            {u"navbarShadowFlag", Kind::Int, "0", set<&Grid::setNavbarShadowFlag>},
            {u"dropdownMenuShowBrandFlag", Kind::Int, "0", set<&Grid::setDropdownMenuShowBrandFlag>},
            {u"videoPattern", Kind::Text, "", set<&Grid::setVideoBackground>},
            {u"parallaxScrollEffect", Kind::Text, "None", set<&Grid::setParallaxScrollEffect>},
            {u"hoverPhotoCaptionStyle", Kind::Text, "Slide", set<&Grid::setHoverPhotoCaptionStyle>},
            {u"navbarFixedToTopFlag", Kind::Text, "No", set<&Grid::setNavbarFixedToTopFlag>},
            {u"navbarCenteredFlag", Kind::Text, "No", set<&Grid::setNavbarCenteredFlag>},
            {u"sameHeightForAllRowsFlag", Kind::Int, "0", set<&Grid::setSameHeightForAllRowsFlag>},
            {u"sameWidthForAllColumnsFlag", Kind::Int, "0", set<&Grid::setSameWidthForAllColumnsFlag>},
            {u"initialLaunchState", Kind::Int, "0", set<&Grid::setInitialLaunchStateFlag>},
            {u"sectionID", Kind::Text, "", set<&Grid::setSectionIDString>},
        },
    });
    return rows;
}

// The border rows are written out here instead of taken from look(), because a line carries its
// opacity as "lineAlpha" and look() would also ask the record for setOpacity.
const std::vector<RuleDeclaration<L>> &lineDeclarations()
{
    static const std::vector<RuleDeclaration<L>> rows = DeclarationRows::joined<L>({
        DeclarationRows::placement<L>(AbsolutePosition.data()),
        {
            {u"border-width", Kind::Int, "0", checked<&L::setBorderWidth, StyleValues::borderWidth>},
            {u"border-color", Kind::Text, "000000", set<&L::setBorderHexColorString>},
            {u"border-style", Kind::Text, "none", checked<&L::setBorderStyle, StyleValues::borderStyle>},
            {u"lineAlpha", Kind::Float, "1", set<&L::setAlphaValue>},
            {u"drawBeginArrow", Kind::Int, "0", set<&L::setDrawBeginArrow>},
            {u"drawEndArrow", Kind::Int, "0", set<&L::setDrawEndArrow>},
            {u"shadowFlag", Kind::Int, "0", set<&L::setShadowFlag>},
        },
    });
    return rows;
}

// A coordinate without a value reads as 0. For example,
// "left:120px;top:40px;width:300px;height:80px" loses its units in flattening and gives a frame at
// (120, 40), 300 wide and 80 high.
QRectF frameOf(const FlattenedRule &rule)
{
    return QRectF(rule.intValue(kLeft), rule.intValue(kTop), rule.intValue(kWidth), rule.intValue(kHeight));
}

// The owner's own number, or the count of its kind read before it.
int ownerNumber(const FlattenedRule &rule, const FlattenedRule::Name &name, int readBefore)
{
    // The count stands in only when the rule has no value for the name. With two galleries read
    // before, a rule without "galleryNumber" becomes number 2, while "galleryNumber:7" gives 7. A
    // value that is present but empty still counts as present and is not replaced by the count.
    const std::optional<QStringView> value = rule.value(name);
    return value ? RuleValue::read(Kind::TruncatedFloat, *value).integer : readBefore;
}

} // namespace

OuterSlideShowPointer ElementRules::generateASlideshowView(const FlattenedRule &rule, int readBefore)
{
    auto record = std::make_shared<OuterSlideShow>(frameOf(rule));
    RuleDeclaration<S>::readAll(rule, slideshowDeclarations(), *record);
    // Read with intValue, as a whole number, where galleries and grids go through ownerNumber and
    // a truncated float. The presence test is needed because intValue alone would turn a missing
    // number into 0, the number of the first slideshow.
    record->setSlideShowNumber(rule.value(kSlideShowNumber) ? rule.intValue(kSlideShowNumber) : readBefore);
    // Set for every slideshow, whatever the rule says.
    record->setTextType(QString(kSlideshowTextType));
    return record;
}

GalleryGridViewPointer ElementRules::generateAGalleryView(const FlattenedRule &rule, int readBefore)
{
    auto record = std::make_shared<GalleryGridView>(frameOf(rule));
    RuleDeclaration<G>::readAll(rule, galleryDeclarations(), *record);
    record->setGalleryNumber(ownerNumber(rule, kGalleryNumber, readBefore));
    return record;
}

TableGridViewPointer ElementRules::generateATableView(const FlattenedRule &rule, int readBefore)
{
    auto record = std::make_shared<TableGridView>(frameOf(rule));
    RuleDeclaration<Grid>::readAll(rule, tableDeclarations(), *record);
    record->setTableNumber(ownerNumber(rule, kTableNumber, readBefore));
    return record;
}

// A line has no frame and no owner number: its place is given by two end points, so no count is
// passed in.
LineViewPointer ElementRules::generateALineView(const FlattenedRule &rule)
{
    auto record = std::make_shared<LineView>();
    RuleDeclaration<L>::readAll(rule, lineDeclarations(), *record);
    // Each missing coordinate reads as 0, so a rule with none of the four gives a line from (0, 0)
    // to (0, 0).
    record->setBeginPoint(QPointF(rule.intValue(kLineOriginX), rule.intValue(kLineOriginY)));
    record->setEndPoint(QPointF(rule.intValue(kLineEndX), rule.intValue(kLineEndY)));
    return record;
}
