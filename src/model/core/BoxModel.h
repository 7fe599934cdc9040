#pragma once

#include <QLatin1String>
#include <QRectF>

class SKTGraphic;

// The box model of an element, from its bounds, border width, margins and
// paddings: the pixel sizes of the margins and paddings, and the rectangles
// inside the bounds that the drawing of texts, images and tables, the
// section engine and the page generator read. Computed, never stored by
// itself: SKTGraphic keeps the last result in its attributes.
struct BoxModel {
    struct Sides {
        float top = 0;
        float bottom = 0;
        float left = 0;
        float right = 0;
    };

    // The unit types of margins and paddings; any type but "%" counts pixels.
    static constexpr QLatin1String PercentType{"%"};
    static constexpr QLatin1String PixelType{"pixel"};

    Sides margins;
    Sides paddings;
    // The bounds less half the border, where the border is stroked.
    QRectF drawRect;
    QRectF noMarginRect;
    QRectF noMarginNoBorderRect;
    // The border is not taken off here.
    QRectF noPaddingNoMarginRect;
    QRectF contentRect;

    static BoxModel of(const SKTGraphic &graphic);
    // The margins and paddings in pixels: a value of the type "%" is a
    // percentage of the height (top, bottom) or width (left, right), any
    // other type counts pixels.
    static Sides marginsInPx(const SKTGraphic &graphic);
    static Sides paddingsInPx(const SKTGraphic &graphic);
};
