/*
 * Makes the Update menu item for the direct-download channel and answers null for any other, so
 * callers must check. The item is also the connection's context, which ends with it.
 */
#include "AdHocViewController.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QAction *AdHocViewController::updateMenuItem(QObject *parent)
{
    if (gDistributionChannel != DataCentre::kDirectDownloadChannel)
        return nullptr;
    auto *item = new QAction(QCoreApplication::translate("AdHocViewController", kUpdateTitle), parent);
    QObject::connect(item, &QAction::triggered, item, [] { QDesktopServices::openUrl(QUrl(gProductWebsiteUrl)); });
    return item;
}
