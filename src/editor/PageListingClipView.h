#pragma once

#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QWidget>

// The page list's document view: every tile is its child. It remembers
// where its context menu was last asked for, so the window can tell which
// page the menu is about.
class PageListingClipView : public QWidget {
    Q_OBJECT

public:
    explicit PageListingClipView(QWidget *parent = nullptr);

    QPointF lastTouchPoint() const { return lastTouchPoint_; }
    void setLastTouchPoint(const QPointF &point) { lastTouchPoint_ = point; }
    // The context menu shown there; none shows nothing.
    void setMenu(QMenu *menu) { menu_ = menu; }
    QMenu *menu() const { return menu_; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointF lastTouchPoint_;
    QPointer<QMenu> menu_;
};
