#pragma once

#include "model/core/SKTGraphic.h"

#include <QPainterPath>
#include <QPointF>

// The straight line, with optional arrow heads at either end. It is stored
// as its bounds plus two direction flags; its start and end points are
// derived from them, so moving the bounds moves both points. It draws in
// its border colour, width and style ("solid", "dashed", "dotted"; any
// other style draws the arrow heads only) and has two handles, its end
// points (1 the start, 2 the end), which move one point each and never flip.
//
// Dictionary keys: the base keys without "bounds", plus "beginPoint" and
// "endPoint" (point texts) and "drawBeginArrow" and "drawEndArrow" ("1" or
// "0").
class SKTLine : public SKTGraphic {
    Q_OBJECT

public:
    static constexpr QLatin1String BeginPointKey{"beginPoint"};
    static constexpr QLatin1String EndPointKey{"endPoint"};
    static constexpr QLatin1String DrawBeginArrowKey{"drawBeginArrow"};
    static constexpr QLatin1String DrawEndArrowKey{"drawEndArrow"};
    static constexpr int BeginHandle = 1;
    static constexpr int EndHandle = 2;
    // How far the drawing bounds reach beyond bounds.
    static constexpr double ArrowHeadOutset = 50;

    Q_INVOKABLE SKTLine() = default;

    static std::unique_ptr<SKTLine> initWithProperties(const PropertyValues &properties);
    QVariantMap properties() const override;
    // The base copy and the direction flags.
    std::unique_ptr<SKTGraphic> copy() const override;

    // --- Points --------------------------------------------------------------
    // The rectangle the two points span; right: the end lies right of the
    // start, down: below it.
    static QRectF boundsWithBeginPoint(const QPointF &begin, const QPointF &end, bool *pointsRight = nullptr,
                                       bool *pointsDown = nullptr);
    QPointF beginPoint() const;
    QPointF endPoint() const;
    // Moves one point; the other stays where it is.
    void setBeginPoint(const QPointF &point);
    void setEndPoint(const QPointF &point);
    // Keeps the direction flags; announces the points along with bounds.
    void setBounds(const QRectF &bounds) override;
    bool pointsRight() const { return pointsRight_; }
    bool pointsDown() const { return pointsDown_; }
    bool drawBeginArrow() const { return drawBeginArrow_; }
    bool drawEndArrow() const { return drawEndArrow_; }
    void setDrawBeginArrow(bool draw);
    void setDrawEndArrow(bool draw);

    // --- Arrow heads -----------------------------------------------------------
    // The point one line width before the tip of a head pointing from one
    // point to another: where the line stops.
    static QPointF arrowBasePoint(const QPointF &from, const QPointF &to, double width);
    // The head pointing from one point to another: a right-angled triangle
    // with its apex on the tip and legs two line widths long at 45 degrees
    // on either side of the line.
    static QPainterPath arrowHeadPath(const QPointF &from, const QPointF &to, double width);

    // --- Drawing ----------------------------------------------------------------
    // Strokes the line (stopping short of its heads) and fills the heads;
    // answers the line. A dashed or dotted line of width 0 is given width 1
    // first (kept).
    QPainterPath bezierPathForDrawing(QPainter &painter) override;
    // Being created or edited, the line is painted twice (its translucent
    // colours show stronger).
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;
    // Room for the arrow heads: 50 beyond bounds at any zoom.
    double drawingOutset() const override { return ArrowHeadOutset; }

    // --- Handles -------------------------------------------------------------------
    // One handle on each end point; no outline.
    void drawHandlesInView(QPainter &painter, const DrawingView *view) override;
    // 1 on the start point's handle, else 2 on the end point's, else 0.
    int handleUnderPoint(const QPointF &point, double zoom) override;
    // Handle 1 moves the start, 2 the end, other codes nothing; answers the
    // code unchanged.
    int resizeByMovingHandle(int handle, const QPointF &point) override;
    int creationSizingHandle() const override { return EndHandle; }
    bool canMakeNaturalSize() const override { return false; }

    // Whether the point lies within 10 + width / 10 of the line (measured
    // vertically; horizontally for a vertical line) and inside the bounds
    // grown by the width. Publishes the colours first.
    bool isContentsUnderPoint(const QPointF &point) const override;

    // --- Undo and observation ------------------------------------------------------
    // The base keys without "bounds", plus the two points.
    QSet<QString> keysForValuesToObserveForUndo() const override;
    bool isSetByOtherUndoKeys(const QString &key) const override;
    std::optional<QString> presentablePropertyNameForKey(const QString &key) const override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;
    QVariant valueForKey(const QString &key) const override;
    void setValueForKey(const QString &key, const QVariant &value) override;

protected:
    void readProperties(const PropertyValues &properties) override;

private:
    // Stores bounds and flags together and announces the points that moved.
    void setGeometry(const QRectF &bounds, bool pointsRight, bool pointsDown);
    void setPoints(const QPointF &begin, const QPointF &end);
    // Dashes and dots are counted in line widths: a width of 0 becomes 1.
    void giveDashesAWidth();

    bool pointsRight_ = false;
    bool pointsDown_ = false;
    bool drawBeginArrow_ = false;
    bool drawEndArrow_ = false;
};
