#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

class QuibNSButton;

// One tile of the page list: a page's button with the labels under it. In
// the side-bar editions a tile's button can be dragged within the list,
// carrying "DragAndDrop/" and its page's name.
class ListingIconView : public QWidget {
    Q_OBJECT

public:
    // The drag image's hot spot: 16 points in from the pointer on both axes.
    static constexpr QPoint DragImageHotSpot{16, 16};

    explicit ListingIconView(QuibNSButton *button, QWidget *parent = nullptr);

    QuibNSButton *quibButton() const { return quibButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();

    QPointer<QuibNSButton> quibButton_;
    std::optional<QPoint> pressPoint_;
};
