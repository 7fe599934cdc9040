/*
 * Holds the one proxy all inspectors follow and forwards its signals.
 */
#include "MainSelection.h"

#include "SelectionProxy.h"

MainSelection &MainSelection::instance()
{
    static MainSelection main;
    return main;
}

void MainSelection::setProxy(SelectionProxy *proxy)
{
    if (proxy == proxy_)
        return;
    // Also drops the destroyed connection, so that a former main proxy's end cannot clear the
    // proxy that replaced it.
    if (proxy_)
        disconnect(proxy_, nullptr, this, nullptr);
    proxy_ = proxy;
    if (proxy) {
        connect(proxy, &SelectionProxy::selectionChanged, this, &MainSelection::selectionChanged);
        connect(proxy, &SelectionProxy::keysChanged, this, &MainSelection::keysChanged);
        connect(proxy, &QObject::destroyed, this, [this] {
            proxy_ = nullptr;
            emit selectionChanged();
        });
    }
    emit selectionChanged();
}
