#pragma once

#include <QScrollArea>

class PageListingDropDelegate;

// The page list's scroll view: drops beside the tiles (below the last one)
// are taken as on the list, at the list's point under them.
class PageListingScrollview : public QScrollArea {
    Q_OBJECT

public:
    explicit PageListingScrollview(QWidget *parent = nullptr);

    void setDelegate(PageListingDropDelegate *delegate);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    PageListingDropDelegate *delegate_ = nullptr;
};
