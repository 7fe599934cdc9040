#pragma once

#include "SKTDocument.h"

#include <vector>

class SKTGraphic;
class SKTText;

// How the fields, options and labels of a form page belong together, found
// again from their form numbers among the page's texts (in the page's order,
// front-most first): a form keeps no links of its own. It only answers, so
// the canvas and a generation run without a window ask the page alike.
class FormPairing {
public:
    explicit FormPairing(const SKTDocument &document) : graphics_(document.graphics()) {}
    // The page's elements, front-most first.
    explicit FormPairing(const std::vector<SKTDocument::GraphicPtr> &graphics) : graphics_(graphics) {}

    // The first other text with the element's form tag and option tag: the
    // button of an option label, or the label of a button; none when there
    // is none.
    SKTText *findMatchingOption(const SKTGraphic &text) const;
    // The question of the element's choice group: the first text with its
    // form tag, no option tag (-99) and the form type "textLabel".
    SKTText *grabRadioLabel(const SKTGraphic &text) const;
    // Whether the element's form tag is a choice group's: some text with
    // that tag is a radio button or check box.
    bool IsThisMultipleChoiceLabel(const SKTGraphic &text) const;

private:
    // Visits the page's texts in order until the visit answers true, and
    // answers that text.
    template <typename Visit>
    SKTText *firstText(Visit visit) const;

    const std::vector<SKTDocument::GraphicPtr> &graphics_;
};
