/*
 * Answers each pairing question by handing a test to firstText, which walks the elements in order
 * and stops at the first text that passes.
 */
#include "FormPairing.h"

#include "FormFieldRecords.h"

#include "model/kinds/SKTText.h"

template <typename Visit>
SKTText *FormPairing::firstText(Visit visit) const
{
    for (const SKTDocument::GraphicPtr &graphic : graphics_)
        if (auto *text = qobject_cast<SKTText *>(graphic.get()); text && visit(*text))
            return text;
    return nullptr;
}

SKTText *FormPairing::findMatchingOption(const SKTGraphic &text) const
{
    // The element carries both of its own tags, so it is ruled out by address; otherwise a button
    // would be found as its own label.
    return firstText([&text](const SKTText &other) {
        return &other != &text && other.formTag() == text.formTag() && other.formOptionTag() == text.formOptionTag();
    });
}

SKTText *FormPairing::grabRadioLabel(const SKTGraphic &text) const
{
    return firstText([&text](const SKTText &other) {
        return other.formTag() == text.formTag() && other.formOptionTag() == FormFieldRecords::NoOptions
               && other.formType() == FormFieldRecords::LabelType;
    });
}

bool FormPairing::IsThisMultipleChoiceLabel(const SKTGraphic &text) const
{
    // The element itself counts here, so a radio button or check box answers true for its own
    // group.
    return firstText([&text](const SKTText &other) {
        return other.formTag() == text.formTag() && other.isFormOptionButton();
    }) != nullptr;
}
