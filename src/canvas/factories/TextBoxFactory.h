#pragma once

#include "TextBoxArguments.h"

#include <QVariantMap>

class FactoryCanvas;
class SKTText;

// Makes the text boxes of the page: plain boxes, tags, address blocks,
// section handle bars and the texts other features write. The factories'
// pattern: a throw-away text record takes the values, its state becomes the
// properties dictionary, the element is built from that by its class name,
// placed in the section cell under its origin in the responsive layout, and
// inserted on top of the page. It selects nothing and names no undo step:
// the command calling it is the undo group.
class TextBoxFactory {
public:
    explicit TextBoxFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The plain text box of the window's commands and of scripts: the
    // text-box defaults, in "Actor" at 15 points.
    static TextBoxArguments plainTextBox();
    // The text box's properties dictionary (follows gResponsiveLayoutMode).
    static QVariantMap textBoxProperties(const TextBoxArguments &arguments);

    // The new text box, topmost on the page.
    SKTText *addTextBox(const TextBoxArguments &arguments);

private:
    FactoryCanvas &canvas_;
};
