/*
 * Fills three shared lists with the web fonts from one fixed table. prepCustomFont walks the table
 * once and puts each row's display name in the first list, its family parameter in the second and
 * both together in the third. The lists so keep the same length and order, and an index into one
 * fits the others.
 */
#include "DataCentre.h"

#include "editions/RuntimeState.h"

namespace {

// The web fonts a page may link, in the catalogue's order (by display name,
// letter case ignored). Kept as one list of pairs so that no name can ever
// be paired with another font's parameter.
struct WebFont {
    const char *displayName;
    const char *familyParameter; // null: the name with "+" for every blank
};

// The lists take this order as it stands, so a new row goes in at its place by name. It needs a
// parameter of its own only where the derived one will not do.
constexpr WebFont kWebFonts[] = {
    {"Actor", nullptr},
    {"Alef", nullptr},
    {"Amatic SC", nullptr},
    {"Anton", nullptr},
    {"Arimo", nullptr},
    {"Arvo", nullptr},
    {"Bangers", nullptr},
    {"Berkshire Swash", nullptr},
    {"Bitter", nullptr},
    {"Cabin", nullptr},
    {"Candal", nullptr},
    {"Codystar", nullptr},
    {"Dancing Script", nullptr},
    {"Ewert", nullptr},
    {"Goudy Bookletter 1911", nullptr},
    {"Great Vibes", nullptr},
    {"Indie Flower", nullptr},
    {"Josefin Sans", nullptr},
    {"Josefin Slab", nullptr},
    {"Lato", "Lato:300"},
    {"Lobster Two", "Lobster Two"},
    {"Lora", nullptr},
    {"Mate SC", nullptr},
    {"Monoton", nullptr},
    {"Montserrat", nullptr},
    {"Noto Sans", nullptr},
    {"Old Standard TT", nullptr},
    {"Orbitron", nullptr},
    {"Oswald", nullptr},
    {"Oxygen", nullptr},
    {"Pacifico", nullptr},
    {"Passion", "Passion+One"},
    {"Paytone One", nullptr},
    {"Poiret One", nullptr},
    {"PT Mono", nullptr},
    {"PT Sans", nullptr},
    {"Quicksand", nullptr},
    {"Qwigley", nullptr},
    {"Raleway", "Raleway:100"},
    {"Roboto", "Roboto:300"},
    {"Sail", nullptr},
    {"Shadows Into Light", nullptr},
    {"Source Sans Pro", "Source+Sans+Pro:300"},
    {"Titan One", nullptr},
    {"Titillium Web", nullptr},
    {"Tulpen One", nullptr},
    {"Ubuntu Mono", nullptr},
    {"Vast Shadow", nullptr},
    {"Vollkorn", nullptr},
};

QString familyParameter(const WebFont &font)
{
    // A given parameter is passed on unchanged: "Lato" gives "Lato:300".
    if (font.familyParameter)
        return QString::fromUtf8(font.familyParameter);
    // Without one, "Amatic SC" gives "Amatic+SC" and "Actor" stays "Actor".
    return QString::fromUtf8(font.displayName).replace(QLatin1Char(' '), QLatin1Char('+'));
}

} // namespace

void DataCentre::prepCustomFont()
{
    // Emptied first, so that a second call rebuilds the lists rather than adding each font again.
    gWebFontDisplayNames.clear();
    gWebFontFamilyParams.clear();
    gWebFontCatalogue.clear();
    for (const WebFont &font : kWebFonts) {
        CustomFont entry;
        entry.fontName = QString::fromUtf8(font.displayName);
        entry.sourceCodeName = familyParameter(font);
        gWebFontDisplayNames.append(entry.fontName);
        gWebFontFamilyParams.append(entry.sourceCodeName);
        gWebFontCatalogue.append(entry);
    }
}
