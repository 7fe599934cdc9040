#pragma once

#include "SKTGraphic.h"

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
    QVariantMap &valuesFor(const std::shared_ptr<SKTGraphic> &graphic)
    {
        for (Entry &entry : mapTable)
            if (entry.first == graphic)
                return entry.second;
        return mapTable.emplace_back(graphic, QVariantMap()).second;
    }

    std::vector<Entry> mapTable;
};
