#include "ApplicationIcon.h"

#include "editions/EditionSettings.h"
#include "platform/BundleInfo.h"

#include <QFileInfo>

QIcon ApplicationIcon::icon()
{
    const QString own = BundleInfo::pathForResource(QStringLiteral("icons/quib.svg"));
    return QIcon::fromTheme(QLatin1String(ThemeName), QFileInfo::exists(own) ? QIcon(own) : QIcon());
}

QPixmap ApplicationIcon::editionLogo(QSize size)
{
    if (gAppLogoImage.isNull())
        return icon().pixmap(size);
    return QPixmap::fromImage(gAppLogoImage).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
