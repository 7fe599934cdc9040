/*
 * Draws the splitter normally, then outlines the rectangle being repainted.
 */
#include "CustomSplitView.h"

#include <QPaintEvent>
#include <QPainter>

CustomSplitView::CustomSplitView(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

void CustomSplitView::paintEvent(QPaintEvent *event)
{
    QSplitter::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit inward keeps the stroke inside: width 100 runs from 0.5 to 99.5.
    painter.drawRect(QRectF(event->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
