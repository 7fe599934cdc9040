#pragma once

#include <QString>

class SKTGraphic;

// The look a slideshow or gallery rule carries only when it is set: its
// opacity, border width, style and colour, and shadow. A declaration the element
// holds at the value that its absence reads as is left out, so pages
// without them are written as before.
struct LookDeclarations {
    double opacity = 1;
    const char *borderStyle = "none";
    bool withShadow = false;

    QString of(const SKTGraphic &graphic) const;
};
