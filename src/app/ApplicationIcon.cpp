/*
 * Picks the application's icon and scales the edition's logo without distorting it: a 400 by 200
 * logo asked for at 128 by 128 comes out 128 by 64.
 */
#include "ApplicationIcon.h"

#include "editions/EditionSettings.h"
#include "editor/controls/ArtworkIcons.h"

QIcon ApplicationIcon::icon() { return ArtworkIcons::themeIconOr(ThemeName, QStringLiteral("icons/quib.svg")); }

QPixmap ApplicationIcon::editionLogo(QSize size)
{
    if (gAppLogoImage.isNull())
        return icon().pixmap(size);
    return QPixmap::fromImage(gAppLogoImage).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
