#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class SKTDocument;
class SKTGraphic;

// A table keeps no link of its own: its cells do. The inspector's link and
// link target of a table are those of its current cell (the cell under the
// canvas's last touch point), as the link popover has them; a table without
// a current cell has no link to show or set.
class CellLinkKeys {
public:
    CellLinkKeys() = delete;

    // The keys a cell of the element holds; none for kinds other than tables.
    static QStringList keysOf(const SKTGraphic &graphic);
    // The current cell's value of the key; none without a current cell.
    static std::optional<QVariant> value(const SKTGraphic &graphic, const QString &key);
    // Sets the key on the current cell (a link reaches the picture in the
    // cell too) as a change the page's open undo step takes back, named as
    // the element's change of the key would be; false without a current
    // cell.
    static bool setValue(SKTGraphic &graphic, const QString &key, const QVariant &value, SKTDocument *page);
};
