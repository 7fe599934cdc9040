#pragma once

#include <QColor>
#include <QLatin1String>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "platform/Scheduler.h"

class QPainter;

// The canvas grid: a spacing, a line colour and two switches (always shown,
// snapping), remembered in the user defaults so the next window and the next
// launch start the same. After a spacing change the grid shows itself for a
// moment even when it is not always shown, so the user sees the new spacing.
class SKTGrid : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1String GridSpacingKey{"gridSpacing"};
    static constexpr QLatin1String DrawGridFlagKey{"drawGridFlag"};
    static constexpr QLatin1String SnapGridFlagKey{"snapGridFlag"};
    // How long a spacing change shows the grid, re-armed by a further change.
    static constexpr int TemporaryShowingMilliseconds = 1000;

    // Configured from the user defaults.
    explicit SKTGrid(QObject *parent = nullptr);
    ~SKTGrid() override;

    QColor color() const { return _color; }
    void setColor(const QColor &color);
    double spacing() const { return _spacing; }
    // Stores the spacing in the user defaults, even when unchanged.
    void setSpacing(double spacing);
    bool isAlwaysShown() const { return _isAlwaysShown; }
    void setAlwaysShown(bool alwaysShown);
    bool isConstraining() const { return _isConstraining; }
    void setConstraining(bool constraining);

    bool isUsable() const { return _spacing > 0; }
    bool canAlign() const { return isUsable(); }
    bool canSetColor() const { return _isAlwaysShown && isUsable(); }
    bool canSetSpacing() const { return _isAlwaysShown || _isConstraining; }
    // Whether a spacing change is showing the grid right now.
    bool isShowingTemporarily() const { return _hidingTask != 0; }

    // The point snapped to the nearest grid crossing (halves round up) when
    // the grid is usable and snapping; otherwise the point itself.
    QPointF constrainedPoint(const QPointF &point) const;
    // All four edges snapped to the nearest grid lines. Callers test
    // canAlign() first.
    QRectF alignedRect(const QRectF &rect) const;

    // Draws the lines inside rect when the grid is usable and shown.
    void drawRect(QPainter &painter, const QRectF &rect) const;
    // The lines drawRect() strokes: each grid line crossing rect, clipped to it.
    QPainterPath linesInRect(const QRectF &rect) const;

signals:
    // Any of colour, spacing, always-shown or snapping changed, or a temporary
    // showing ended: everything derived from them may have changed too.
    void anyChanged();

private:
    void showTemporarily();
    void stopShowingTemporarily();
    void stopShowingGridForTimer();
    bool isShown() const { return _isAlwaysShown || isShowingTemporarily(); }

    QColor _color;
    double _spacing = 0;
    bool _isAlwaysShown = false;
    bool _isConstraining = false;
    Scheduler::TaskId _hidingTask = 0;
};
