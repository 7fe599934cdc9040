/*
 * Draws a page's thumbnail as a clickable tile. The image and border setters store their value and
 * ask for a repaint; paintEvent then builds the tile from a white ground, the scaled image and,
 * for a framed page, the border on top.
 */
#include "QuibNSButton.h"

#include "model/datacentre/DataCentre.h"

#include <QChildEvent>
#include <QLabel>
#include <QPainter>

QuibNSButton::QuibNSButton(const SitePage &page, QWidget *parent) : QAbstractButton(parent), page_(page)
{
    setFocusPolicy(Qt::NoFocus);
}

void QuibNSButton::setBorderFlag(bool flag)
{
    if (borderFlag_ == flag)
        return;
    borderFlag_ = flag;
    update();
}

void QuibNSButton::setImage(const QImage &image)
{
    image_ = image;
    update();
}

void QuibNSButton::setLabels(QLabel *title, QLabel *name, QLabel *time)
{
    pageTitleLabel_ = title;
    pageNameLabel_ = name;
    fileTimeLabel_ = time;
}

void QuibNSButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    }
    if (borderFlag_) {
        // The pen is 5 wide and centred on the widget's edge, so about half of the line is
        // clipped.
        painter.setPen(QPen(DataCentre::colorWithHexString(kBorderColorHex), kBorderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect());
    }
}

void QuibNSButton::childEvent(QChildEvent *event)
{
    // This runs for each child as it is added, so labels placed later let clicks through as well.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget *>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    QAbstractButton::childEvent(event);
}
