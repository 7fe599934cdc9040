#pragma once

#include "model/core/PageRecord.h"
#include "model/core/PropertyValues.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <vector>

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
    // which the elements are read from.
    static std::vector<PropertyValues> convertArrayToValues(const QList<PageRecord> &records,
                                                            const QString &templateName);
};
