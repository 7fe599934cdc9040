#include "ApplicationIcon.h"

#include "platform/BundleInfo.h"

#include <QFileInfo>

QIcon ApplicationIcon::icon()
{
    const QString own = BundleInfo::pathForResource(QStringLiteral("icons/quib.svg"));
    return QIcon::fromTheme(QLatin1String(ThemeName), QFileInfo::exists(own) ? QIcon(own) : QIcon());
}
