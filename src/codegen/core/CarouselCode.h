#pragma once

#include "model/core/AttributeValue.h"

#include <QString>

class SKTGraphic;

// The carousel settings every element carries, as the carousels of the
// published page write them (slideshows and text carousels alike).
class CarouselCode {
public:
    CarouselCode() = delete;

    // "fff" for "Light", else "000".
    static QString colour(const OptionalText &lightOrDark);
    // The glyph word of the arrows: "triangle", "circle-arrow", "arrow" or
    // "chevron" for the four styles the inspector offers, else "menu".
    static QString glyphWord(const OptionalText &carouselStyle);
    // The speed in milliseconds when the carousel plays by itself, else
    // "false".
    static QString interval(const SKTGraphic &carousel);
};
