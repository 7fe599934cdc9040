#pragma once

#include <QPointF>
#include <QWidget>

// The page list's document view: every tile is its child. It remembers
// where a context menu was last asked for on it, so the window can tell
// which page the list's menu is about.
class PageListingClipView : public QWidget {
    Q_OBJECT

public:
    explicit PageListingClipView(QWidget *parent = nullptr);

    QPointF lastTouchPoint() const { return lastTouchPoint_; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointF lastTouchPoint_;
};
