/*
 * Keeps the list of web fonts a page may use and turns the marked ones into a single stylesheet
 * link. prepCustomFont fills a catalogue from the name table, markUsed flags families by display
 * name, and webFontLink joins the flagged ones, so all marking has to be done before the link is
 * asked for. The name index is shared by all catalogues, while the flags belong to each one.
 */
#include "WebFontCatalogue.h"

#include "CodeFormat.h"
#include "PageHeadTemplates.h"

#include <QHash>

namespace {

// The display names in catalogue order; the family parameter is the name
// with "+" for each blank, except for the fonts of the second table.
constexpr QStringView fontNames[] = {
    u"Actor",          u"Alef",           u"Amatic SC",           u"Anton",           u"Arimo",
    u"Arvo",           u"Bangers",        u"Berkshire Swash",     u"Bitter",          u"Cabin",
    u"Candal",         u"Codystar",       u"Dancing Script",      u"Ewert",           u"Goudy Bookletter 1911",
    u"Great Vibes",    u"Indie Flower",   u"Josefin Sans",        u"Josefin Slab",    u"Lato",
    u"Lobster Two",    u"Lora",           u"Mate SC",             u"Monoton",         u"Montserrat",
    u"Noto Sans",      u"Old Standard TT", u"Orbitron",           u"Oswald",          u"Oxygen",
    u"Pacifico",       u"Passion",        u"Paytone One",         u"Poiret One",      u"PT Mono",
    u"PT Sans",        u"Quicksand",      u"Qwigley",             u"Raleway",         u"Roboto",
    u"Sail",           u"Shadows Into Light", u"Source Sans Pro", u"Titan One",       u"Titillium Web",
    u"Tulpen One",     u"Ubuntu Mono",    u"Vast Shadow",         u"Vollkorn",
};

struct FamilyParameter {
    QStringView fontName;
    QStringView parameter;
};

// Fonts whose parameter is not left to the blank rule: Passion is requested as Passion+One, and an
// ending such as :300 asks for one weight.
constexpr FamilyParameter ownParameters[] = {
    {u"Lato", u"Lato:300"},         {u"Lobster Two", u"Lobster Two"},
    {u"Passion", u"Passion+One"},   {u"Raleway", u"Raleway:100"},
    {u"Roboto", u"Roboto:300"},     {u"Source Sans Pro", u"Source+Sans+Pro:300"},
};

// The table of own parameters is tried first, by exact name: Raleway gives Raleway:100, while
// Amatic SC, which has no row there, gives Amatic+SC.
QString familyParameter(QStringView fontName)
{
    for (const FamilyParameter &own : ownParameters)
        if (own.fontName == fontName)
            return own.parameter.toString();
    return fontName.toString().replace(u' ', u'+');
}

const QHash<QString, qsizetype> &indexByName()
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        for (qsizetype i = 0; i < qsizetype(std::size(fontNames)); ++i)
            byName.insert(fontNames[i].toString(), i);
        return byName;
    }();
    return index;
}

} // namespace

WebFontCatalogue WebFontCatalogue::prepCustomFont()
{
    WebFontCatalogue catalogue;
    catalogue.entries_.reserve(qsizetype(std::size(fontNames)));
    for (QStringView name : fontNames)
        catalogue.entries_.append(CustomFont{name.toString(), familyParameter(name)});
    return catalogue;
}

void WebFontCatalogue::markUsed(const QString &familyName)
{
    // The index holds positions in fontNames, which fit entries_ because prepCustomFont appends in
    // that order. The size test covers a default-constructed catalogue, which has no entries; an
    // unknown name changes nothing.
    const auto found = indexByName().constFind(familyName);
    if (found != indexByName().constEnd() && *found < entries_.size())
        entries_[*found].isUsed = true;
}

QString WebFontCatalogue::webFontLink() const
{
    QString families;
    // Walks the catalogue, so the link keeps its order and names a family once however often it
    // was marked: Lato marked before Anton still gives Anton|Lato:300|.
    for (const CustomFont &font : entries_)
        if (font.isUsed)
            families = CodeFormat::format(PageHeadTemplates::webFontFamily, {families, font.sourceCodeName});
    if (families.isEmpty())
        return {};
    return CodeFormat::format(PageHeadTemplates::webFontLinkOpening, {PageHeadTemplates::webFontServiceAddress})
           + families + PageHeadTemplates::webFontLinkClosing;
}
