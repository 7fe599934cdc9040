#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A button that is a picture of a colour with an optional title over it:
// a swatch of the colour grid, which carries its colour as hex text, and
// the inspector's colour buttons. A bordered button is framed: the grid's
// mark for the current or the picked colour.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColorSwatchButton(QWidget *parent = nullptr);

    // Six upper-case hex digits, or "CLEAR0" for no colour.
    QString buttonColorString() const { return buttonColorString_; }
    void setButtonColorString(const QString &hex) { buttonColorString_ = hex; }

    QPixmap image() const { return image_; }
    void setImage(const QPixmap &image);
    // The colour the title is drawn in.
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor &color);
    bool isBordered() const { return bordered_; }
    void setBordered(bool bordered);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString buttonColorString_;
    QPixmap image_;
    QColor titleColor_ = Qt::black;
    bool bordered_ = false;
};
