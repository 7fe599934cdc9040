/*
 * Fills the hover, hover data and link rules of one text from templates. Two tests, background and
 * text, are made once and choose the templates, so the visible hover rule and its data copy name
 * the same colours. The result is returned by value and nothing is stored.
 */
#include "HoverRules.h"

#include "HoverTemplates.h"

#include "codegen/core/CodeFormat.h"
#include "platform/HtmlEscape.h"

namespace T = HoverTemplates;

namespace {

bool isPresent(const OptionalText &colour) { return colour && !colour->isEmpty(); }

} // namespace

HoverRules HoverRules::of(const QString &selector, const OptionalText &hoverColorAsStored,
                          const OptionalText &hoverTextColorAsStored, const OptionalText &textColorAsStored)
{
    // The rules write the colours as declaration values.
    const OptionalText &hoverColor = hoverColorAsStored;
    const OptionalText &hoverTextColor = hoverTextColorAsStored;
    const OptionalText &textColor = textColorAsStored;
    const bool background = isPresent(hoverColor);
    const bool text = isPresent(hoverTextColor);
    HoverRules rules;
    // The link rule depends on the hover text colour alone; a hover background does not change it.
    if (text)
        rules.linkRule = CodeFormat::format(T::linkWithHover, {selector, textColor, selector, hoverTextColor});
    else
        rules.linkRule = CodeFormat::format(T::link, {selector, textColor});
    // With neither colour both hover strings stay empty. Class text3 with only the hover
    // background ff0000 takes the background pair, and its data reads .text3{hoverColor:ff0000;}.
    if (background && text) {
        rules.hoverRule = CodeFormat::format(T::hoverBoth, {selector, hoverColor, hoverTextColor});
        rules.hoverDataRule = CodeFormat::format(T::hoverDataBoth, {selector, hoverColor, hoverTextColor});
    } else if (background) {
        rules.hoverRule = CodeFormat::format(T::hoverBackground, {selector, hoverColor});
        rules.hoverDataRule = CodeFormat::format(T::hoverDataBackground, {selector, hoverColor});
    } else if (text) {
        rules.hoverRule = CodeFormat::format(T::hoverText, {selector, hoverTextColor});
        rules.hoverDataRule = CodeFormat::format(T::hoverDataText, {selector, hoverTextColor});
    }
    return rules;
}
