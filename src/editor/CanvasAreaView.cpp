/*
 * Takes over the given widget and places it by hand, as no layout does so, whenever the view is
 * resized or a width is set.
 */
#include "CanvasAreaView.h"

CanvasAreaView::CanvasAreaView(QWidget *canvasArea, QWidget *parent) : QWidget(parent), canvasArea_(canvasArea)
{
    canvasArea_->setParent(this);
    placeCanvasArea();
}

void CanvasAreaView::setCanvasAreaWidth(int width)
{
    canvasAreaWidth_ = width;
    placeCanvasArea();
}

void CanvasAreaView::resizeEvent(QResizeEvent *) { placeCanvasArea(); }

void CanvasAreaView::placeCanvasArea()
{
    // In an 800 by 600 view the widget gets 800 by 600; once a width of 500 is set it gets 500 by
    // 600, and later resizes change only its height.
    canvasArea_->setGeometry(0, 0, canvasAreaWidth_.value_or(width()), height());
}
