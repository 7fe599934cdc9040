#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>

// A popover: a frame that carries a content view beside a rectangle of an
// anchor view, on the anchor's preferred edge (the left edge puts the
// popover to the left of the rectangle, vertically centred on it), kept
// inside the screen, or the window for a popover that stays.
//
// A transient popover is a popup window: a click outside it closes it, a
// click inside (a pick) does not. A popover that stays (the application
// decides when it closes) is a frame inside the anchor's window, so it
// follows the window; setPositioningRect moves it after the window changed
// size. Either deletes itself when closed, with its content unless the
// content is only lent to it: a lent content goes back to the window,
// hidden.
class QuibPopover : public QFrame {
    Q_OBJECT

public:
    enum class Behavior { Transient, ApplicationDefined };
    enum class Content { Owned, Lent };

    QuibPopover(QWidget *content, QWidget *window, Behavior behavior, Content ownership = Content::Owned);

    Behavior behavior() const { return behavior_; }
    QWidget *contentView() const { return content_; }
    bool isShown() const { return isVisible(); }

    // Shows the popover beside the rectangle (in the view's coordinates);
    // a popover that stays needs a view inside its window.
    void showRelativeToRect(const QRect &rect, QWidget *view, Qt::Edge preferredEdge);
    // The rectangle the popover is anchored to, in its view's coordinates.
    QRect positioningRect() const { return positioningRect_; }
    void setPositioningRect(const QRect &rect);

    // Where a popover of the size goes beside the anchor rectangle on the
    // edge, kept inside the bounds (all in one coordinate system).
    static QRect placedFrame(const QRect &anchor, const QSize &size, Qt::Edge edge, const QRect &bounds);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void place();

    Behavior behavior_;
    Content ownership_;
    QPointer<QWidget> content_;
    QPointer<QWidget> view_;
    QRect positioningRect_;
    Qt::Edge edge_ = Qt::LeftEdge;
};
