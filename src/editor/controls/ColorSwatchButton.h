#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A button that is a picture of a colour with an optional title over it:
// the inspector's colour buttons. A pressed button is framed.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColorSwatchButton(QWidget *parent = nullptr);

    QPixmap image() const { return image_; }
    void setImage(const QPixmap &image);
    // The colour the title is drawn in.
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap image_;
    QColor titleColor_ = Qt::black;
};
