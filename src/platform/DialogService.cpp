/*
 * Completes a chosen save path by comparing only what follows the last dot: with "png" as the sole
 * allowed extension, "page.v2" becomes "page.v2.png" and "page.PNG" stays.
 */
#include "DialogService.h"

#include <QFileInfo>

#include <algorithm>

QString SavePanelRequest::withAllowedExtension(const QString &chosen) const
{
    if (allowedExtensions.isEmpty())
        return chosen;
    const QString extension = QFileInfo(chosen).suffix();
    const bool allowed = std::any_of(allowedExtensions.begin(), allowedExtensions.end(), [&](const QString &allowed) {
        return extension.compare(allowed, Qt::CaseInsensitive) == 0;
    });
    return allowed ? chosen : chosen + QLatin1Char('.') + allowedExtensions.first();
}
