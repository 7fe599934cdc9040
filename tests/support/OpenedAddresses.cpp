/*
 * Sends the http, https and mailto addresses given to QDesktopServices to this object's openUrl
 * slot until its destructor unregisters the handlers.
 */
#include "OpenedAddresses.h"

#include <QDesktopServices>

namespace {
constexpr const char *kSchemes[] = {"http", "https", "mailto"};
}

OpenedAddresses::OpenedAddresses()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

OpenedAddresses::~OpenedAddresses()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
