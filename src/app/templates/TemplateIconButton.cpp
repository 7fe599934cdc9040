/*
 * Draws one template thumbnail, with a frame that setBorderFlag switches on and off.
 */
#include "TemplateIconButton.h"

#include "model/datacentre/DataCentre.h"

#include <QPainter>
#include <QPen>

TemplateIconButton::TemplateIconButton(const QString &fileName, const QString &categoryFolder, const QImage &image,
                                       QWidget *parent)
    : QAbstractButton(parent), fileName_(fileName), categoryFolder_(categoryFolder), image_(image)
{
    resize(image.size());
}

void TemplateIconButton::setBorderFlag(bool flag)
{
    // An unchanged flag costs no repaint, so callers may set it on every button.
    if (borderFlag_ == flag)
        return;
    borderFlag_ = flag;
    update();
}

void TemplateIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(rect(), image_);
    if (!borderFlag_)
        return;
    // The stroke is centred on the widget's edge and its outer half is clipped, so about 5 of the
    // 10 pixels show.
    QPen pen(DataCentre::colorWithHexString(QLatin1String(kBorderColor)), kBorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}
