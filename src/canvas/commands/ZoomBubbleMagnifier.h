#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class FactoryCanvas;
class SKTDocument;
class SKTImage;
class SKTText;

// Turns the part of a picture under a zoom bubble into a new picture
// element three times the bubble's size (no wider than the edition's
// inserted width), at the bubble's top left corner, with a white border and
// the bubble's shape. The bubble stays. Selects nothing and names no undo
// step.
class ZoomBubbleMagnifier {
public:
    // A picture as the page shows it.
    struct Picture {
        QImage image;
        QRectF rect;
    };

    explicit ZoomBubbleMagnifier(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The first picture below the bubble in stacking order that it overlaps:
    // a picture element, or a gallery's picture in the cell under the last
    // touch point. None for a bubble off the page.
    static std::optional<Picture> grabImageUnderneath(const SKTDocument &page, const SKTText &bubble,
                                                      const QPointF &lastTouchPoint);
    // The part of the picture under the bubble drawn three times larger; a
    // null image when the picture has no width on the page.
    static QImage magnifiedCrop(const Picture &picture, const QRectF &bubble);

    // The magnified picture of what lies under the bubble; none when
    // nothing does. A picture whose original could not be stored is placed
    // all the same, and the user told.
    SKTImage *generateZoomBubble(const SKTText &bubble, int bubbleFlag, const QString &bubbleShape);

private:
    FactoryCanvas &canvas_;
};
