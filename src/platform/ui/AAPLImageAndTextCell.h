#pragma once

#include <QImage>
#include <QStyledItemDelegate>

// A list cell that draws an image at its left, then its text, in the small
// system font. The text, and the editor over it, start 3 points right of
// the image and are inset by 2.
class AAPLImageAndTextCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit AAPLImageAndTextCell(QObject *parent = nullptr);

    QImage myImage() const { return myImage_; }
    void setMyImage(const QImage &image) { myImage_ = image; }

    // Where the text of a cell of those bounds goes.
    QRect titleRectForBounds(const QRect &bounds) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    // The image's width and the gap after it.
    int imageSliceWidth() const;

    QImage myImage_;
};
