#pragma once

#include <QPointer>
#include <QRectF>

class SKTGraphicView;
class SKTZoomingScrollView;

// Shows, while the user moves or resizes elements, where the dragged
// rectangle lies: ruler lines at its left, middle and right edge in the
// horizontal ruler and at its top, middle and bottom in the vertical one.
// Only while the canvas's scroll view shows its rulers; the lines go when
// the echo does.
class RulerEcho {
public:
    RulerEcho(const SKTGraphicView &view, const QRectF &rect);
    ~RulerEcho();
    RulerEcho(const RulerEcho &) = delete;
    RulerEcho &operator=(const RulerEcho &) = delete;

    // Moves the lines to the rectangle's edges and middle.
    void follow(const QRectF &rect);

private:
    void moveLines(const QRectF &from, const QRectF &to, bool fromNowhere, bool toNowhere);

    // Null while the rulers are hidden: then nothing is echoed.
    QPointer<SKTZoomingScrollView> scrollView_;
    QRectF echoedBounds_;
};
