#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class SKTDocument;
class SKTGraphic;

// A table and a slideshow keep no link of their own: a table's cells and a
// slideshow's slides do. The inspector's link and link target of a table
// are those of its current cell (the cell under the canvas's last touch
// point), and a slideshow's link is its current slide's (the slide shown),
// as the link popover has them; a table without a current cell, or a
// slideshow without slides, has no link to show or set.
class RecordLinkKeys {
public:
    RecordLinkKeys() = delete;

    // The keys a record of the element holds; none for other kinds.
    static QStringList keysOf(const SKTGraphic &graphic);
    // The current record's value of the key; none without one.
    static std::optional<QVariant> value(const SKTGraphic &graphic, const QString &key);
    // Sets the key on the current record (a cell's link reaches the picture
    // in the cell too) as a change the page's open undo step takes back,
    // named as the element's change of the key would be; false without a
    // current record.
    static bool setValue(SKTGraphic &graphic, const QString &key, const QVariant &value, SKTDocument *page);
};
