#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>

class SKTGraphic;

// One step of dragging a selection handle of an element's bounds to a point.
//
// In the absolute layout the dragged edges follow the point; a drag across
// the opposite edge flips the element and hands the drag to the opposite
// handle, and pictures keep the width-to-height ratio of their bounds. In
// the responsive layout only heights change: a picture keeps its natural
// ratio inside its width and takes the width left over as left and right
// padding (in percent), a section keeps its members and other sections
// clear of its edges, and with no overlap an element is neither resized
// onto another nor out of its section. A refused step leaves the bounds as
// they were; the drag goes on.
//
// A rotated element is resized as if unrotated, by the movement measured at
// its rotated handle, and keeps its angle.
//
// Pictures are the elements that answer SKTGraphic::naturalPictureSize(),
// sections those that answer isSection().
class GraphicResize {
public:
    GraphicResize(SKTGraphic &graphic, int handle, const QPointF &point);

    // Applies the step to the element; answers the handle code to use with
    // the next point.
    int apply();

private:
    void resizeHorizontally();
    void resizeVertically();
    // Gives the picture the paddings that keep its natural ratio at the
    // height inside the unchanged width; false, changing nothing, when the
    // picture would be wider than the element.
    bool applyImagePaddingRule(double height);
    // Whether a section keeps its bounds; may push the sections below down.
    bool isSectionResizeRefused(int enteringHandle);
    bool isOverlapRefused() const;
    void keepCurrentBounds();

    SKTGraphic &graphic_;
    // The picture's own size, for pictures only.
    std::optional<QSize> picture_;
    int handle_;
    QPointF point_;
    // Where the dragged handle goes: the point, or for a rotated element the
    // unrotated handle moved as the rotated one would be.
    QPointF target_;
    // The new bounds being worked out.
    double x_ = 0;
    double y_ = 0;
    double w_ = 0;
    double h_ = 0;
    // The width-to-height ratio pictures keep; none when it is no positive
    // number (a picture without height or without pixels).
    std::optional<float> ratio_;
};
