/*
 * Turns a picture name into an icon by way of one table, which pairs each known name or prefix
 * with an optional freedesktop theme name and a fallback SVG. A lookup finds the table row, sees
 * that the installed theme has been set up, then asks the theme and falls back to the SVG. The SVG
 * path can also be had alone, without touching the theme. The only state that outlives a call is
 * Qt's application-wide theme setting, made at most once.
 */
#include "ArtworkIcons.h"

#include "platform/BundleInfo.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The theme Debian's adwaita-icon-theme installs, with the full-colour
// legacy pictures.
constexpr QLatin1String kInstalledTheme{"Adwaita"};

struct Artwork {
    // The picture name, or a name's beginning when it ends in '*'.
    const char *name;
    // The freedesktop icon name; none where no name fits.
    const char *themeName;
    // Our own picture: resources/icons/<own>.svg.
    const char *own;
};

// Searched from the top, and the first match wins, so an exact name must stand above a pattern
// that also covers it: table_of_contents gets the document picture only because it comes before
// table_*.
constexpr Artwork kArtwork[] = {
    // Text.
    {"textbox_simple", "insert-text", "text"},
    {"text_box_*", "insert-text", "text"},
    {"font_style", "preferences-desktop-font", "text"},
    {"alignment_left", "format-justify-left", "text"},
    {"bullet_list", "format-list-unordered", "text"},
    {"number_list", "format-list-ordered", "text"},
    {"lineSpacing", nullptr, "text"},
    // Documents, code and dates.
    {"snippet_icon", "text-x-script", "document"},
    {"link_icon", "insert-link", "document"},
    {"pdf_icon", "application-pdf", "document"},
    {"table_of_contents", nullptr, "document"},
    {"page_number", nullptr, "document"},
    {"calendar", "x-office-calendar", "document"},
    {"timestamp", "x-office-calendar", "document"},
    {"person_outline", "avatar-default", "document"},
    {"person_contacts", "x-office-address-book", "document"},
    {"publish_icon", "web-browser", "document"},
    {"portfolio", "folder", "document"},
    // Pictures.
    {"photo_simple", "image-x-generic", "picture"},
    {"photo_icon", "image-x-generic", "picture"},
    {"gallery", "image-x-generic", "picture"},
    {"movie", "video-x-generic", "picture"},
    {"carousel", nullptr, "picture"},
    {"mask", nullptr, "picture"},
    {"reflection", "object-flip-vertical", "picture"},
    {"texture", nullptr, "picture"},
    {"watermark", nullptr, "picture"},
    {"blackout", nullptr, "picture"},
    // Shapes and lines.
    {"shape_simple", nullptr, "shape"},
    {"line_icon", nullptr, "shape"},
    {"horizontal_line", nullptr, "shape"},
    {"arrow_backward", "go-previous", "shape"},
    {"arrow_forward", "go-next", "shape"},
    {"border_icon", nullptr, "shape"},
    {"corner_radius", nullptr, "shape"},
    {"ic_looks_*", nullptr, "shape"},
    {"selection_*", nullptr, "shape"},
    // Place, size and turn.
    {"width_x_height", nullptr, "layout"},
    {"rotate", "object-rotate-right", "layout"},
    {"scroll_lock", "changes-prevent", "layout"},
    // Colour and light.
    {"color_paint", nullptr, "colour"},
    {"opacity_icon", nullptr, "colour"},
    {"shadows", nullptr, "colour"},
    // Tables, sections and menus.
    {"table_*", "x-office-spreadsheet", "table"},
    {"section*", nullptr, "table"},
    {"menu_bars", nullptr, "table"},
    {"tab_icon", nullptr, "table"},
    {"collapsible", nullptr, "table"},
    {"familyTree", nullptr, "table"},
    // Forms and the shop.
    {"form_checkbox", nullptr, "form"},
    {"button", nullptr, "form"},
    {"shopping_cart", nullptr, "form"},
};

const Artwork *artworkOf(const QString &name)
{
    for (const Artwork &artwork : kArtwork) {
        const QLatin1String key(artwork.name);
        // A trailing '*' is cut off and the rest compared as a prefix, so "table_*" accepts
        // "table_" and "table_row"; without the star the whole name must match, case included.
        if (key.endsWith(QLatin1Char('*')) ? name.startsWith(key.chopped(1)) : name == key)
            return &artwork;
    }
    return nullptr;
}

QString ownPictureOf(const Artwork &artwork) { return QStringLiteral("icons/%1.svg").arg(QLatin1String(artwork.own)); }

} // namespace

QString ArtworkIcons::ownPicture(const QString &name)
{
    const Artwork *artwork = artworkOf(name);
    return artwork ? ownPictureOf(*artwork) : QString();
}

QIcon ArtworkIcons::icon(const QString &name)
{
    const Artwork *artwork = artworkOf(name);
    if (!artwork)
        return {};
    // Must come before the lookup below, which searches whatever themes are set at that moment.
    useInstalledThemeAsFallback();
    return themeIconOr(artwork->themeName, ownPictureOf(*artwork));
}

QIcon ArtworkIcons::themeIconOr(const char *themeName, const QString &resource)
{
    const QString ownPath = BundleInfo::pathForResource(resource);
    // The existence check leaves the fallback null when the file is not installed, so even a known
    // name can end in a null icon.
    const QIcon own = QFileInfo::exists(ownPath) ? QIcon(ownPath) : QIcon();
    return themeName ? QIcon::fromTheme(QLatin1String(themeName), own) : own;
}

void ArtworkIcons::useInstalledThemeAsFallback()
{
    // The initialiser runs on the first call only, and its result is kept even when no theme was
    // found: one installed later goes unnoticed until the application restarts.
    static const bool done = [] {
        const QStringList installed = QStandardPaths::locateAll(
            QStandardPaths::GenericDataLocation, QStringLiteral("icons/%1/index.theme").arg(kInstalledTheme));
        // Without the theme on disk Qt's settings stay as they were. With it, a desktop theme
        // already in use is kept, and the installed one serves only names that theme lacks.
        if (installed.isEmpty())
            return false;
        // hicolor, the theme of no desktop, holds applications' icons only.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(kInstalledTheme);
        else
            QIcon::setFallbackThemeName(kInstalledTheme);
        return true;
    }();
    Q_UNUSED(done);
}
