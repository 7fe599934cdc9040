#pragma once

#include <QString>

// A print template: which label sheet a page of a print edition is laid out on.
struct LabelTemplateHelper {
    QString brand;
    QString templateNumber;
    QString templateDescription;
    QString paperSize;

    bool operator==(const LabelTemplateHelper &) const = default;
};
