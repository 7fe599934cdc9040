/*
 * Paints a slideshow's slides in list order, reading each picture and frame from the shared record
 * at paint time.
 */
#include "SlideStripView.h"

#include <QPaintEvent>
#include <QPainter>

SlideStripView::SlideStripView(QWidget *parent) : QWidget(parent) {}

void SlideStripView::setSlides(const TransformViewList &slides)
{
    slides_ = slides;
    update();
}

void SlideStripView::removeSlide(const TransformViewPointer &slide)
{
    slides_.removeAll(slide);
    update();
}

void SlideStripView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TransformViewPointer &slide : slides_) {
        // Frames are in strip coordinates, so slides scrolled out of the exposed area are skipped,
        // as are null pictures.
        if (!slide->image().isNull() && slide->frame().intersects(event->rect()))
            painter.drawImage(slide->frame(), slide->image());
    }
}
