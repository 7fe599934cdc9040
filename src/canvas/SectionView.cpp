/*
 * Draws the tile with a single rectangle call, pen for the black frame and brush for the gold
 * fill, once the base class has handled the event.
 */
#include "SectionView.h"

#include "model/datacentre/DataCentre.h"

#include <QPaintEvent>
#include <QPainter>

SectionView::SectionView(const QRect &frame, QWidget *parent) : QWidget(parent) { setGeometry(frame); }

void SectionView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 5));
    painter.setBrush(DataCentre::colorWithHexString(QStringLiteral("FFD700")));
    painter.drawRect(event->rect());
}
