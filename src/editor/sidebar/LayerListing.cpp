/*
 * Builds the rows of the Layers list from the page's elements. rows walks the elements in the
 * order given, asks kindOf for each one's name key and icon, localises the name and composes the
 * label from the index, bounds and opacity. kindOf works on English keys and leaves translation to
 * its callers, so the kind can be chosen without the language playing a part. No state is kept,
 * and the texts do not follow later changes of an element.
 */
#include "LayerListing.h"

#include "editor/inspector/Localizable.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

namespace {

using Kind = LayerListing::Kind;

// Pairs a table's grid type with the name and icon it is listed under. Several types may share one
// kind, as the four navigation bars do, while each type stands in the table once, so the order of
// entries does not matter.
struct GridKind {
    QLatin1String gridType;
    Kind kind;
};
const GridKind kGridKinds[] = {
    {SKTTable::SectionGridType, {QT_TRANSLATE_NOOP("Localizable", "Responsive Section"), QLatin1String("table_simple")}},
    {QLatin1String("navbar"), {QT_TRANSLATE_NOOP("Localizable", "Menu"), QLatin1String("menu_bars")}},
    {QLatin1String("navbar_centered"), {QT_TRANSLATE_NOOP("Localizable", "Menu"), QLatin1String("menu_bars")}},
    {QLatin1String("navbar_fixed"), {QT_TRANSLATE_NOOP("Localizable", "Menu"), QLatin1String("menu_bars")}},
    {QLatin1String("navbar_fixed_centered"), {QT_TRANSLATE_NOOP("Localizable", "Menu"), QLatin1String("menu_bars")}},
    {SKTTable::DropdownMenuGridType, {QT_TRANSLATE_NOOP("Localizable", "Drop Down Menu"), QLatin1String("menu_bars")}},
    {QLatin1String("text_carousel"), {QT_TRANSLATE_NOOP("Localizable", "Text Carousel"), QLatin1String("carousel")}},
    {QLatin1String("collapsible_text_panel"),
     {QT_TRANSLATE_NOOP("Localizable", "Collapsible Text Panel"), QLatin1String("collapsible")}},
    {QLatin1String("collapsible_image_panel"),
     {QT_TRANSLATE_NOOP("Localizable", "Collapsible Image Panel"), QLatin1String("collapsible")}},
    {QLatin1String("photo_hover_caption"),
     {QT_TRANSLATE_NOOP("Localizable", "Image With Hover Caption"), QLatin1String("photo_simple")}},
};
constexpr Kind kTable{QT_TRANSLATE_NOOP("Localizable", "Table"), QLatin1String("table_simple")};

// A table without a grid type, or with one that kGridKinds does not list, is shown as a plain
// Table.
Kind tableKind(const SKTTable &table)
{
    const OptionalText gridType = table.gridType();
    if (gridType)
        for (const GridKind &grid : kGridKinds)
            if (*gridType == grid.gridType)
                return grid.kind;
    return kTable;
}

// What "%d" makes of a double: truncated toward zero.
int truncated(double value) { return int(value); }

// An unnamed kind has an empty name, not a null one: the first character is read here, so the
// pointer must be valid. The empty key is never looked up.
QString localised(const Kind &kind) { return *kind.name ? Localizable::text(kind.name) : QString(); }

} // namespace

LayerListing::Kind LayerListing::kindOf(const SKTGraphic &graphic)
{
    if (qobject_cast<const SKTText *>(&graphic)) {
        const OptionalText shape = graphic.bubbleShape();
        // A text box with a non-empty bubble shape is listed as a Shape; a missing or empty shape
        // leaves it a Text.
        return shape && !shape->isEmpty() ? Kind{QT_TRANSLATE_NOOP("Localizable", "Shape"), QLatin1String("shape_simple")}
                                          : Kind{QT_TRANSLATE_NOOP("Localizable", "Text"), QLatin1String("textbox_simple")};
    }
    if (qobject_cast<const SKTLine *>(&graphic))
        return {QT_TRANSLATE_NOOP("Localizable", "Line"), QLatin1String("line_icon")};
    if (const auto *table = qobject_cast<const SKTTable *>(&graphic))
        return tableKind(*table);
    if (qobject_cast<const SKTImage *>(&graphic))
        return {QT_TRANSLATE_NOOP("Localizable", "Image"), QLatin1String("photo_simple")};
    if (qobject_cast<const SKTGalleryGrid *>(&graphic))
        return {QT_TRANSLATE_NOOP("Localizable", "Photo Grid"), QLatin1String("gallery")};
    if (qobject_cast<const SKTSlideshow *>(&graphic))
        return {QT_TRANSLATE_NOOP("Localizable", "Image Carousel"), QLatin1String("carousel")};
    // Elements that no cast above recognises still get a row, with this icon and an empty name.
    return {"", UnknownKindIcon};
}

QString LayerListing::kindName(const SKTGraphic &graphic)
{
    return localised(kindOf(graphic));
}

QString LayerListing::geometryText(const QRectF &bounds, double opacity)
{
    // An x of -3.7 reads -3, and an opacity of 0.555 becomes 55.5 and reads 55%. The last percent
    // sign has no digit after it, so arg leaves it in the text.
    return QStringLiteral("x:%1 y:%2 size:%3x%4 opacity:%5%")
        .arg(truncated(bounds.x()))
        .arg(truncated(bounds.y()))
        .arg(truncated(bounds.width()))
        .arg(truncated(bounds.height()))
        .arg(truncated(opacity * 100));
}

QString LayerListing::layerText(int index, const SKTGraphic &graphic)
{
    return QStringLiteral("Layer %1\n").arg(index) + geometryText(graphic.bounds(), graphic.opacity());
}

QString LayerListing::header(int count)
{
    const char *format = count < 2 ? QT_TRANSLATE_NOOP("Localizable", "%d layer")
                                   : QT_TRANSLATE_NOOP("Localizable", "%d layers");
    // The format uses %d, so the number goes in by replacement and not through arg. A count of 0
    // reads "0 layer" in English.
    return Localizable::text(format).replace(QLatin1String("%d"), QString::number(count));
}

QList<LayerRow> LayerListing::rows(const std::vector<std::shared_ptr<SKTGraphic>> &graphics)
{
    QList<LayerRow> rows;
    rows.reserve(qsizetype(graphics.size()));
    for (int index = 0; index < int(graphics.size()); ++index) {
        const std::shared_ptr<SKTGraphic> &graphic = graphics[size_t(index)];
        // Dereferenced unchecked, so the list must hold no null pointers. The kind is worked out
        // once and serves both the name and the icon.
        const Kind kind = kindOf(*graphic);
        // The values fill LayerRow by position and must follow the order of its fields; the
        // element is stored as a weak pointer and is not kept alive by the row.
        rows.append({graphic, index, localised(kind), kind.icon, layerText(index, *graphic)});
    }
    return rows;
}
