#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>

class SKTGraphic;
class SKTWindowController;
class StepContext;

// The steps that bring elements onto the page (every way the edition adds
// one, and a script's Make), take one off by script, and work on them with
// the mouse and the keyboard. Each answers what it did, readable, or none
// when the page offered nothing for it.
class ElementSteps {
public:
    using Done = std::optional<QString>;

    static Done add(StepContext &context, std::uint32_t argument);
    static Done type(StepContext &context, std::uint32_t argument);
    static Done select(StepContext &context, std::uint32_t argument);
    static Done selectAll(StepContext &context, std::uint32_t argument);
    static Done move(StepContext &context, std::uint32_t argument);
    static Done nudge(StepContext &context, std::uint32_t argument);
    static Done resize(StepContext &context, std::uint32_t argument);
    static Done scriptMake(StepContext &context, std::uint32_t argument);
    static Done scriptDelete(StepContext &context, std::uint32_t argument);

    // What the steps need of the page: an element, a text box to type
    // into, a selection.
    static bool anyElement(StepContext &context);
    static bool anyTypableBox(StepContext &context);
    static bool anySelected(StepContext &context);

    // The element the number picks among the page's, in stacking order;
    // null on an empty page.
    static SKTGraphic *elementFor(SKTWindowController *window, std::uint32_t argument);
    // A readable name of the element: its kind and place in stacking order.
    static QString nameOf(SKTWindowController *window, const SKTGraphic *element);
};
