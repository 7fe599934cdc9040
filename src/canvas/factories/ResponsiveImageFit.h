#pragma once

#include <QRectF>
#include <QSizeF>

// How a picture fills the section cell it is placed in on a responsive page:
// the element spans the placement rectangle, the picture is at most 300
// points high and no wider than the rectangle, and equal side paddings (per
// cent of the width) centre it.
class ResponsiveImageFit {
public:
    struct Placement {
        QRectF frame;
        int sidePaddingPercent = 0;
    };

    // placement: the rectangle the section engine gives; imageSize: the
    // picture's own size (a zero side counts as 1); aspectSize: the
    // proportions of the placed picture.
    static Placement fit(const QRectF &placement, const QSizeF &imageSize, const QSizeF &aspectSize);

    static constexpr int MaxHeight = 300;
};
