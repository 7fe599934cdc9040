#pragma once

#include "SKTGraphic.h"

#include <QHash>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

// Old attribute values per element, gathered while an undo group lasts. The
// elements are held strongly: an undo step may outlive their place on the
// page.
class SKTMapTableOwner {
public:
    using Entry = std::pair<std::shared_ptr<SKTGraphic>, QVariantMap>;

    // The values stored for the element, created empty on first use.
    // A drag of many elements fills this on every move, so the look-up is
    // hashed.
    QVariantMap &valuesFor(const std::shared_ptr<SKTGraphic> &graphic)
    {
        const auto found = indexOf_.constFind(graphic.get());
        if (found != indexOf_.constEnd())
            return mapTable[*found].second;
        indexOf_.insert(graphic.get(), mapTable.size());
        return mapTable.emplace_back(graphic, QVariantMap()).second;
    }

    std::vector<Entry> mapTable;

private:
    QHash<const SKTGraphic *, size_t> indexOf_;
};
