/*
 * Walks the page's texts once, so that both questions about a form tag become lookups instead of
 * walks. The index holds plain pointers into the document, which must outlive it.
 */
#include "FormPairingIndex.h"

#include "document/FormFieldRecords.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTText.h"

FormPairingIndex::FormPairingIndex(const SKTDocument &document)
{
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        auto *text = qobject_cast<SKTText *>(graphic.get());
        if (!text)
            continue;
        if (text->isFormOptionButton())
            choiceTags_.insert(text->formTag());
        // The first question of a tag wins; later ones with that tag are ignored.
        if (text->formOptionTag() == FormFieldRecords::NoOptions && text->formType() == FormFieldRecords::LabelType
            && !questions_.contains(text->formTag()))
            questions_.insert(text->formTag(), text);
    }
}

bool FormPairingIndex::isMultipleChoiceLabel(const SKTGraphic &text) const
{
    return choiceTags_.contains(text.formTag());
}

SKTText *FormPairingIndex::radioLabel(const SKTGraphic &text) const { return questions_.value(text.formTag()); }
