#pragma once

#include <QIcon>
#include <QString>

// The pictures of element kinds, Format panels, layer rows and welcome rows
// for which the application carries no file of its own: the desktop's icon
// theme's picture under the freedesktop name that fits, else one of the
// few SVG pictures installed with the application (resources/icons).
class ArtworkIcons {
public:
    ArtworkIcons() = delete;

    // The icon of the picture name; a null icon for a name it does not know.
    static QIcon icon(const QString &name);
    // The fallback picture of the name, never the theme's: "icons/<file>.svg"
    // of the resources; empty for a name it does not know.
    static QString ownPicture(const QString &name);
    // The icon theme's picture of the freedesktop name (none: no theme's),
    // else the resource's picture where it is installed.
    static QIcon themeIconOr(const char *themeName, const QString &resource);
    // Makes the installed freedesktop theme the theme where the desktop has
    // none, else its fallback; once per run, main thread.
    static void useInstalledThemeAsFallback();
};
