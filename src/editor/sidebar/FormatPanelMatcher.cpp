/*
 * Turns the selected elements into kind words, switches on the catalogue panels that serve those
 * words, and works out the list's header and height. selectionKinds supplies the words and match
 * does the rest: it copies the catalogue's titles, lets a line retitle its border colour panel,
 * adds panels kind by kind with the responsive layout's exceptions, then drops what the edition
 * does not support. Nothing is kept between calls, and the catalogue is only read, so a retitling
 * lives in the returned Result alone.
 */
#include "FormatPanelMatcher.h"

#include "codegen/elements/GridTypes.h"
#include "editor/inspector/Localizable.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

namespace {

// The titles of the panels an image hides in responsive layout.
const QStringList kBorderTitles{"Color - Border", "Border Thickness", "Border Type"};
constexpr QLatin1String kMarginTitle{"Margin"};

constexpr const char *kOneSelected = QT_TRANSLATE_NOOP("Localizable", "%d object selected");
constexpr const char *kManySelected = QT_TRANSLATE_NOOP("Localizable", "%d objects selected");
constexpr const char *kNothingSelected =
    QT_TRANSLATE_NOOP("Localizable", "Nothing selected.\nSelect an object to format.");

// The kind of a table by its grid type; a cell selected in it makes a
// section, navigation bar or plain table the kind of its cells.
QString tableKind(const SKTTable &table)
{
    const QString type = GridTypes::of(table);
    // Only sections, navigation bars and plain tables ask for the cell. A carousel or collapsible
    // panel keeps its kind whether or not a cell is selected, and a grid type not listed here ends
    // as a plain table.
    const bool cell = table.isThereACellCurrentlySelected();
    if (type == GridTypes::section)
        return cell ? QStringLiteral("SectionCell") : QStringLiteral("Section");
    if (type == GridTypes::navbar || type == GridTypes::navbarCentered || type == GridTypes::navbarFixed
        || type == GridTypes::navbarFixedCentered)
        return cell ? QStringLiteral("NavbarCell") : QStringLiteral("Navbar");
    if (type == GridTypes::dropdownMenu)
        return QStringLiteral("Dropdown Menu");
    if (type == GridTypes::textCarousel)
        return QStringLiteral("Text Carousel");
    if (type == GridTypes::photoHoverCaption)
        return QStringLiteral("Photo Hover Caption");
    if (type == GridTypes::collapsibleTextPanel)
        return QStringLiteral("Collapsible Text Panel");
    if (type == GridTypes::collapsibleImagePanel)
        return QStringLiteral("Collapsible Image Panel");
    return cell ? QStringLiteral("TableCell") : QStringLiteral("Table");
}

// The texts carry %d, which QString::arg does not fill, so the number is put in by replacement:
// three elements give "3 objects selected" in English.
QString headerFor(int selectedCount)
{
    if (selectedCount == 0)
        return Localizable::text(kNothingSelected);
    const char *format = selectedCount == 1 ? kOneSelected : kManySelected;
    return Localizable::text(format).replace(QLatin1String("%d"), QString::number(selectedCount));
}

} // namespace

QList<int> FormatPanelMatcher::Result::shownPanels() const
{
    QList<int> shown;
    for (int i = 0; i < panels.size(); ++i)
        if (panels.at(i).isUsed)
            shown << i;
    return shown;
}

// The casts also accept subclasses, so the first branch that matches decides. The words must equal
// those in the catalogue's typeArray letter for letter, since match compares whole strings.
QString FormatPanelMatcher::selectionKind(const SKTGraphic &graphic)
{
    if (qobject_cast<const SKTText *>(&graphic))
        return QStringLiteral("Text");
    if (qobject_cast<const SKTImage *>(&graphic))
        return ImageKind;
    if (qobject_cast<const SKTLine *>(&graphic))
        return LineKind;
    if (const auto *table = qobject_cast<const SKTTable *>(&graphic))
        return tableKind(*table);
    if (qobject_cast<const SKTSlideshow *>(&graphic))
        return QStringLiteral("Slideshow");
    if (qobject_cast<const SKTGalleryGrid *>(&graphic))
        return QStringLiteral("Gallery");
    return {};
}

QStringList FormatPanelMatcher::selectionKinds(const QList<SKTGraphic *> &selectedInPageOrder)
{
    QStringList kinds;
    kinds.reserve(selectedInPageOrder.size());
    // A null entry still adds an empty word, so the list keeps the selection's length and the
    // header counts it.
    for (const SKTGraphic *graphic : selectedInPageOrder)
        kinds << (graphic ? selectionKind(*graphic) : QString());
    return kinds;
}

void FormatPanelMatcher::updateIconViewDescriptionForLine(QList<Panel> &panels,
                                                          const QList<FormatPanelRecord> &catalogue)
{
    // Searching from the end and returning at the first hit retitles one panel at most; the
    // smaller of the two sizes keeps both indexes in range.
    for (int i = int(qMin(panels.size(), catalogue.size())) - 1; i >= 0; --i)
        if (catalogue.at(i).dragAndDropCodeName == FormatPanelCatalogue::BorderColorCode) {
            panels[i].title = LineColorTitle;
            panels[i].description = LineColorDescription;
            return;
        }
}

FormatPanelMatcher::Result FormatPanelMatcher::match(const QStringList &selectedKinds,
                                                     const QList<FormatPanelRecord> &catalogue,
                                                     const Edition &edition)
{
    Result result;
    result.panels.reserve(catalogue.size());
    for (const FormatPanelRecord &record : catalogue)
        result.panels.append({record.objectTitle, record.objectDescription, false});

    // Before any kind is matched: the exceptions see the line's title.
    if (selectedKinds.contains(LineKind))
        updateIconViewDescriptionForLine(result.panels, catalogue);

    // Counted from the real selection, before the Canvas word stands in for it, so an empty
    // selection reads as nothing selected and not as one object.
    result.headerText = headerFor(int(selectedKinds.size()));
    const QStringList kinds = selectedKinds.isEmpty() ? QStringList{CanvasKind} : selectedKinds;
    if (selectedKinds.isEmpty())
        result.labelHeight = NothingSelectedLabelHeight;

    for (const QString &kind : kinds)
        for (int i = 0; i < catalogue.size(); ++i) {
            Panel &panel = result.panels[i];
            // This only switches on, so the exceptions must come after it: a border panel that
            // lists Image is switched on here and off again just below.
            if (catalogue.at(i).typeArray.contains(kind))
                panel.isUsed = true;
            if (!edition.responsiveLayout)
                continue;
            if (kind == ImageKind && kBorderTitles.contains(panel.title))
                panel.isUsed = false;
            // SectionCell is a different word, so with a cell selected inside the section this
            // exception does not apply.
            if (kind == SectionKind && panel.title == kMarginTitle && edition.displayName == ResponsiveEmailEdition)
                panel.isUsed = false;
        }

    int height = result.labelHeight;
    for (int i = 0; i < catalogue.size(); ++i) {
        const QStringList &editions = catalogue.at(i).supportedAppArray;
        Panel &panel = result.panels[i];
        // Runs after all kinds are matched, so no later kind can switch an unsupported panel on
        // again, and before the panel's height is added.
        if (!editions.contains(edition.typeWord) && !editions.contains(FormatPanelCatalogue::AllEditions))
            panel.isUsed = false;
        if (panel.isUsed)
            height += FormatPanelCatalogue::heightOf(catalogue.at(i));
    }
    // With nothing selected and one shown panel 100 high, this gives 40 + 100 + 2 * 40 = 220.
    result.listHeight = height + 2 * result.labelHeight;
    return result;
}
