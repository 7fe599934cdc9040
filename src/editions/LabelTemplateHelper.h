#pragma once

#include <QString>

#include <memory>

// A print template: which label sheet a page of a print edition is laid out
// on, by the sheet's print description, and the paper it is printed on.
struct LabelTemplateHelper {
    QString brand;
    QString templateNumber;
    QString templateDescription;
    QString paperSize;

    bool operator==(const LabelTemplateHelper &) const = default;
};

// Templates are shared, not copied: the edition's list, its default and the
// page that chose one hold the same object, so a paper name corrected
// through the page shows in the list too. Null: no template.
using LabelTemplatePointer = std::shared_ptr<LabelTemplateHelper>;

inline LabelTemplatePointer makeLabelTemplate(QString brand, QString templateNumber, QString templateDescription,
                                              QString paperSize)
{
    return std::make_shared<LabelTemplateHelper>(
        LabelTemplateHelper{std::move(brand), std::move(templateNumber), std::move(templateDescription),
                            std::move(paperSize)});
}
