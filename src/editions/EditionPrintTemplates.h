#pragma once

#include "LabelTemplateHelper.h"

#include <QList>

// The print templates of the print editions: the list their template
// pop-ups offer and the template a page read without one receives.
class EditionPrintTemplates {
public:
    EditionPrintTemplates() = delete;

    struct Templates {
        QList<LabelTemplatePointer> list;
        // Null: the edition has none.
        LabelTemplatePointer defaultTemplate;
    };

    // The label maker's list is read from the bundle's template file.
    static Templates forRow(int row);
};
