#pragma once

#include "model/core/PageRecord.h"

// What every kind of page record answers alike. A slot holding no record
// answers 0.
class PageRecords {
public:
    PageRecords() = delete;

    // The stacking order read from the page (the rule's z-index).
    static int tag(const PageRecord &record);
};
