#pragma once

#include <QByteArray>
#include <QString>

// Whether the network can be reached without setting up a connection first,
// told from the kernel's IPv4 routing table (a default route that is up), so
// nothing is sent. What cannot be read answers "not reachable".
class NetworkReachability {
public:
    static bool isReachable(const QString &routeTablePath = QStringLiteral("/proc/net/route"));
    // The table in the kernel's text form: a header line, then one route per
    // line (interface, destination, gateway, flags, ...; numbers in hex).
    static bool hasDefaultRoute(const QByteArray &routeTable);
};
