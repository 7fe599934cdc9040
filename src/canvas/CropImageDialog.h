#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QDialogButtonBox;
class QRubberBand;

// Cuts a picture to a rectangle the user draws over it: the picture, shown
// at most MaxShownExtent points on its longer side, a rubber band that the
// mouse draws, OK and Cancel. Without a rectangle OK keeps the whole
// picture.
class CropImageDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int MaxShownExtent = 600;

    explicit CropImageDialog(QWidget *parent = nullptr);

    // Shows the picture anew, with no rectangle.
    void setPicture(const QImage &picture);
    // The rectangle drawn, in the picture's pixels; empty when none.
    QRect selection() const;
    // The picture cut to the rectangle; the whole picture without one.
    QImage croppedImage() const;

    QWidget *pictureArea() const { return area_; }
    QDialogButtonBox *buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double shownScale() const;

    QImage picture_;
    QWidget *area_ = nullptr;
    QRubberBand *band_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
    QPoint anchor_;
    QRect drawn_;
};
