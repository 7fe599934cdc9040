/*
 * Shows a picture, shrunk if it is large, and turns a rectangle drawn over it into a cut of the
 * original pixels. The picture area's paint and mouse events arrive through eventFilter(), which
 * keeps drawn_ in the area's coordinates. selection() divides by the same shownScale() that
 * setPicture() sized the area with, so the two must stay in step.
 */
#include "CropImageDialog.h"

#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

CropImageDialog::CropImageDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Crop Image"));
    area_ = new QWidget(this);
    area_->installEventFilter(this);
    band_ = new QRubberBand(QRubberBand::Rectangle, area_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(area_, 0, Qt::AlignCenter);
    layout->addWidget(buttons_);
}

void CropImageDialog::setPicture(const QImage &picture)
{
    picture_ = picture;
    // The old rectangle belongs to the former picture's scale and must not carry over.
    drawn_ = QRect();
    band_->hide();
    const double scale = shownScale();
    // At least one pixel each way: a 4000 by 3 picture has scale 0.15, and its height of 0.45
    // would truncate to 0.
    area_->setFixedSize(std::max(1, int(picture_.width() * scale)), std::max(1, int(picture_.height() * scale)));
    area_->update();
}

double CropImageDialog::shownScale() const
{
    const int longer = std::max(picture_.width(), picture_.height());
    // Only shrinks: 2400 by 1200 gives 0.25, shown as 600 by 300.
    return longer > MaxShownExtent ? double(MaxShownExtent) / longer : 1.0;
}

QRect CropImageDialog::selection() const
{
    if (drawn_.isEmpty())
        return QRect();
    const double scale = shownScale();
    // At scale 0.25, a rectangle at (10, 20) of 100 by 50 becomes (40, 80) of 400 by 200.
    const QRect mapped(QPoint(int(drawn_.left() / scale), int(drawn_.top() / scale)),
                       QSize(int(drawn_.width() / scale), int(drawn_.height() / scale)));
    return mapped.intersected(picture_.rect());
}

QImage CropImageDialog::croppedImage() const
{
    const QRect cut = selection();
    return cut.isEmpty() ? picture_ : picture_.copy(cut);
}

bool CropImageDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != area_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(area_);
        painter.drawImage(area_->rect(), picture_);
        return true;
    }
    case QEvent::MouseButtonPress:
        anchor_ = static_cast<QMouseEvent *>(event)->position().toPoint();
        // An invalid size makes the rectangle empty, so a plain click clears the selection.
        drawn_ = QRect(anchor_, QSize());
        band_->setGeometry(drawn_);
        band_->show();
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (band_->isVisible()) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // Works in any direction: from (100, 80) to (40, 20) gives corner (40, 20) and size 60
            // by 60.
            const QRect spanned(QPoint(std::min(anchor_.x(), at.x()), std::min(anchor_.y(), at.y())),
                                QSize(std::abs(at.x() - anchor_.x()), std::abs(at.y() - anchor_.y())));
            drawn_ = spanned.intersected(area_->rect());
            band_->setGeometry(drawn_);
        }
        return true;
    default: return QDialog::eventFilter(watched, event);
    }
}
