#pragma once

#include <QList>
#include <QPointer>

class SKTDocument;
class SKTGraphic;
class SKTGraphicView;
class SKTTable;

// One inspector action on the canvas's selection as one undo step: an edit
// of the canvas's page for the object's life, which joins the binding's edit
// when one is open. A table's hand-over of its look to its cells is
// recorded too, cell by cell (SKTTable::handLookToCells), so that undo
// brings the cells back with the table.
class SelectionEdit {
public:
    explicit SelectionEdit(SKTGraphicView &canvas);
    ~SelectionEdit();
    SelectionEdit(const SelectionEdit &) = delete;
    SelectionEdit &operator=(const SelectionEdit &) = delete;

    // The selection, in page order.
    const QList<SKTGraphic *> &graphics() const { return graphics_; }
    SKTDocument *page() const { return page_; }
    void handOver(SKTTable &table, void (SKTTable::*update)());

private:
    QPointer<SKTDocument> page_;
    QList<SKTGraphic *> graphics_;
};
