#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// A tile of a picker (shapes, text boxes, masks): a button drawn as a
// picture over the whole tile, or as its title centred on a background
// colour, in the title's colour and the button's font. It carries the index
// of the entry it stands for as its tag, and a mask tile the path of its
// file.
class PickerTile : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)

public:
    // The name of the image path's property, which the mask command reads.
    static constexpr const char *ImagePathProperty = "imagePath";

    explicit PickerTile(QWidget *parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QString imagePath() const { return imagePath_; }
    void setImagePath(const QString &path) { imagePath_ = path; }

    QPixmap image() const { return image_; }
    void setImage(const QPixmap &image);
    // Invalid: none.
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor &color);
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor &color);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int tag_ = 0;
    QString imagePath_;
    QPixmap image_;
    QColor backgroundColor_;
    QColor titleColor_ = Qt::black;
};
