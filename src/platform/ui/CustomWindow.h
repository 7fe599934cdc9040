#pragma once

#include <QPoint>
#include <QWidget>

// A frameless, slightly translucent window that the user drags by any point
// of its background. It takes the keyboard focus (its text fields take
// typing), and its top never goes above the screen's available area.
class CustomWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomWindow(const QRect &contentRect, QWidget *parent = nullptr);

    // The press point of the drag under way, in the window.
    QPoint initialLocation() const { return initialLocation_; }
    void setInitialLocation(const QPoint &location) { initialLocation_ = location; }

    // Where the window goes when dragged by delta from origin: its top
    // stays within the available area; the other edges are free.
    static QPoint draggedOrigin(const QPoint &origin, const QPoint &delta, const QRect &available);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint initialLocation_;
};
