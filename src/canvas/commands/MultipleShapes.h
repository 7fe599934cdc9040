#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class FactoryCanvas;
class SKTText;

// Grows a star of copies around a text box or shape: a half-transparent
// halo of twice its size behind it, and copies placed on a circle around
// it, each joined to the centre by a line. The source ends on top of what
// was made. Selects nothing and names no undo step: the command calling it
// is the undo group.
class MultipleShapes {
public:
    // What the user picked in the popover.
    struct Choice {
        int count = 5;
        // The copies' size against the source's.
        float size = 0.7f;
        float distance = 300;
        // "dashed", "dotted" or "solid".
        QString lineType = QStringLiteral("dashed");
        // The angle the copies span; negative turns the other way on screen.
        int degrees = 360;
    };
    // Where everything goes, in page coordinates.
    struct Layout {
        QRectF halo;
        QPointF centre;
        QList<QPointF> ends;
        QList<QRectF> copies;
    };

    explicit MultipleShapes(FactoryCanvas &canvas) : canvas_(canvas) {}

    // The rectangle doubled about its centre, in whole numbers.
    static QRectF generateNewRect(const QRectF &rect);
    static double DegreesToRadians(double degrees);
    // The angle step is the span over the count in whole degrees, the
    // radius the distance times a tenth of the count (at least once).
    static Layout layout(const QRectF &source, const Choice &choice);

    // Builds the star around the source in its style and brings the source
    // to the top; nothing for a source off the page or a count below 1.
    void addMultipleShapesSelected(SKTText &source, const Choice &choice);

private:
    FactoryCanvas &canvas_;
};
