#pragma once

#include <QPointF>
#include <QString>
#include <QVariantMap>

class FactoryCanvas;
class SKTText;

// Makes the zoom-bubble text box dropped from the palette: an empty box,
// 100 points square, with a solid coloured outline of the named shape. It
// stays where it is dropped, in no section.
class ZoomBubbleFactory {
public:
    explicit ZoomBubbleFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The outline and text colour: red for a zoom bubble, grey otherwise.
    static QString bubbleColor(int zoomBubbleFlag);
    static QVariantMap zoomBubbleProperties(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                            int zoomBubbleFlag);

    SKTText *addZoomBubbleTextbox(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                  int zoomBubbleFlag);

private:
    FactoryCanvas &canvas_;
};
