/*
 * Builds a frameless window and moves it with the mouse: a press records the grab point, and each
 * move with the left button held shifts the window until that point is under the cursor again.
 */
#include "CustomWindow.h"

#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

CustomWindow::CustomWindow(const QRect &contentRect, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setGeometry(contentRect);
    setWindowOpacity(0.99);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(0xF5, 0xF5, 0xF5));
    setPalette(shade);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

QPoint CustomWindow::draggedOrigin(const QPoint &origin, const QPoint &delta, const QRect &available)
{
    QPoint moved = origin + delta;
    // Top-down coordinates: above the available area is a smaller y.
    if (moved.y() < available.top())
        moved.setY(available.top());
    // With the available top at 25, dragging from y 30 by -10 gives 20, raised to 25.
    return moved;
}

void CustomWindow::mousePressEvent(QMouseEvent *event) { initialLocation_ = event->position().toPoint(); }

void CustomWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QScreen *shown = screen();
    const QRect available = shown ? shown->availableGeometry() : QRect();
    // Positions are relative to the window, which moves along, so the press point needs no update
    // between moves.
    const QPoint delta = event->position().toPoint() - initialLocation_;
    move(available.isValid() ? draggedOrigin(pos(), delta, available) : pos() + delta);
}
