#pragma once

#include "model/core/AttributeValue.h"
#include "model/core/PageRecord.h"

// What every kind of page record answers alike. A slot holding no record
// answers 0 and none, and ignores the setter.
class PageRecords {
public:
    PageRecords() = delete;

    // The stacking order read from the page (the rule's z-index).
    static int tag(const PageRecord &record);
    static OptionalText templateName(const PageRecord &record);
    static void setTemplateName(const PageRecord &record, const OptionalText &name);
};
