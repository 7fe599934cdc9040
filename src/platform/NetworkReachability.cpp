/*
 * Looks through the routing table's text for a route that is up and whose destination and mask are
 * both zero. A table that cannot be opened counts as having none.
 */
#include "NetworkReachability.h"

#include <QFile>
#include <QList>

namespace {

constexpr int destinationColumn = 1;
constexpr int flagsColumn = 3;
constexpr int maskColumn = 7;
constexpr unsigned routeIsUp = 0x1;

} // namespace

bool NetworkReachability::isReachable(const QString &routeTablePath)
{
    QFile table(routeTablePath);
    if (!table.open(QIODevice::ReadOnly))
        return false;
    return hasDefaultRoute(table.readAll());
}

bool NetworkReachability::hasDefaultRoute(const QByteArray &routeTable)
{
    const QList<QByteArray> lines = routeTable.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines.at(i).simplified().split(' ');
        // Skips lines too short to hold a mask, such as the empty one after the final line break.
        if (columns.size() <= maskColumn)
            continue;
        bool destinationRead = false;
        bool flagsRead = false;
        bool maskRead = false;
        const uint destination = columns.at(destinationColumn).toUInt(&destinationRead, 16);
        const uint flags = columns.at(flagsColumn).toUInt(&flagsRead, 16);
        const uint mask = columns.at(maskColumn).toUInt(&maskRead, 16);
        // toUInt() returns 0 for text it cannot parse, so without the read flags a garbled
        // destination or mask would pass for zero.
        if (destinationRead && flagsRead && maskRead && destination == 0 && mask == 0 && (flags & routeIsUp))
            return true;
    }
    return false;
}
