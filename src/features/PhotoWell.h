#pragma once

#include <QImage>
#include <QLabel>

// One photo of a product: shows its picture; a double click chooses a
// picture file, a dropped picture file replaces it, Delete empties it.
class PhotoWell : public QLabel {
    Q_OBJECT

public:
    explicit PhotoWell(QWidget *parent = nullptr);

    const QImage &image() const { return image_; }
    void setImage(const QImage &image);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setImageFromFile(const QString &path);

    QImage image_;
};
