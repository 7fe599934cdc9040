#pragma once

#include "model/core/PageRecord.h"
#include "model/core/PropertyValues.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

// Turns the records a page reader filled into properties dictionaries, one
// per element of the page, in record order. Cells, gallery images, slides
// and table pictures are gathered into their owners' lists as the same
// shared records; the fallbacks the dictionaries need are stored back into
// the records first, so the records change.
class RecordConversion {
public:
    RecordConversion() = delete;

    // templateName is stamped into every dictionary as "templateName".
    static QVariantList convertArrayToProperties(const QList<PageRecord> &records, const QString &templateName);
    // The same dictionaries as values of their own (no dictionary is built),
    // handed to take one element at a time, in the same order, each as soon
    // as its element may be built: the element then reads values still in
    // the cache, and a page's values are never all held at once. Owners and
    // their members are converted before the rest, as an owner's conversion
    // completes its members' records.
    static void convertEach(const QList<PageRecord> &records, const QString &templateName,
                            const std::function<void(PropertyValues &&)> &take);
};
