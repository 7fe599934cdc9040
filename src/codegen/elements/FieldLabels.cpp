#include "FieldLabels.h"

#include "TextBody.h"

#include "document/FormFieldRecords.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"

namespace {

const SKTText *elementOf(SKTText *text) { return text; }
const SKTText *elementOf(myTextView *) { return nullptr; }

} // namespace

FieldLabels::FieldLabels(const QList<TextEntry> &texts)
{
    for (const TextEntry &entry : texts)
        std::visit(
            [this](auto *text) {
                if (text->formType() == FormFieldRecords::LabelType)
                    labels_.insert({text->formTag(), text->formOptionTag()},
                                   Label{TextBody::plainTextOf(*text), elementOf(text)});
            },
            entry);
}

const FieldLabels::Label *FieldLabels::labelOf(int formTag, int formOptionTag) const
{
    auto found = labels_.constFind({formTag, formOptionTag});
    if (found == labels_.constEnd() && formOptionTag == FormFieldRecords::EmailOptionTag)
        found = labels_.constFind({formTag, FormFieldRecords::NoOptions});
    return found == labels_.constEnd() ? nullptr : &*found;
}
