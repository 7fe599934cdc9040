/*
 * Finds the label of a form field in a hash keyed by form tag and option tag. The first lookup
 * walks the texts and fills the hash; later lookups reuse it, so texts changed in between are not
 * read again.
 */
#include "FieldLabels.h"

#include "TextBody.h"

#include "document/FormFieldRecords.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"

namespace {

const SKTText *elementOf(SKTText *text) { return text; }
const SKTText *elementOf(myTextView *) { return nullptr; }

} // namespace

FieldLabels::FieldLabels(const QList<TextEntry> &texts) : texts_(texts) {}

const FieldLabels::Labels &FieldLabels::labels() const
{
    if (labels_)
        return *labels_;
    // Set before the walk, so a page without labels keeps an empty hash and is not walked again.
    Labels &labels = labels_.emplace();
    for (const TextEntry &entry : texts_)
        std::visit(
            [&labels](auto *text) {
                if (text->formType() == FormFieldRecords::LabelType)
                    labels.insert({text->formTag(), text->formOptionTag()},
                                  Label{TextBody::plainTextOf(*text), elementOf(text)});
            },
            entry);
    return labels;
}

const FieldLabels::Label *FieldLabels::labelOf(int formTag, int formOptionTag) const
{
    const Labels &labels = this->labels();
    auto found = labels.constFind({formTag, formOptionTag});
    if (found == labels.constEnd() && formOptionTag == FormFieldRecords::EmailOptionTag)
        found = labels.constFind({formTag, FormFieldRecords::NoOptions});
    // The pointer leads into the hash and is good only as long as this object lives.
    return found == labels.constEnd() ? nullptr : &*found;
}
