#pragma once

#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class PageListingDropDelegate;

// The page list's document view: every tile is its child. It remembers
// where a context menu was last asked for on it, so the window can tell
// which page the list's menu is about, and shows the list's menu there. It
// takes drops of page tiles and page documents for its delegate.
class PageListingClipView : public QWidget {
    Q_OBJECT

public:
    explicit PageListingClipView(QWidget *parent = nullptr);

    QPointF lastTouchPoint() const { return lastTouchPoint_; }
    void setMenu(QMenu *menu) { menu_ = menu; }
    void setDelegate(PageListingDropDelegate *delegate);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPointF lastTouchPoint_;
    QPointer<QMenu> menu_;
    PageListingDropDelegate *delegate_ = nullptr;
};
