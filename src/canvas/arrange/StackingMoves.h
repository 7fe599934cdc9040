#pragma once

#include "document/SKTDocument.h"

#include <QList>

class SKTGraphic;

// Moves elements in the page's stacking order (index 0 in front). The
// selectable elements lie above the base-template ones, which nothing here
// moves past. Every move is a removal and an insertion on the page, so the
// page records it for undo; naming the step is the caller's.
class StackingMoves {
public:
    using IndexSet = SKTDocument::IndexSet;

    explicit StackingMoves(SKTDocument &page) : page_(page) {}

    // The elements of the list that can be selected, in order.
    static QList<SKTGraphic *> grabSelectableArray(const QList<SKTGraphic *> &graphics);
    QList<SKTGraphic *> selectableGraphics() const;
    // What Select All selects: the top indexes, as many as there are
    // selectable elements.
    IndexSet selectAllIndexes() const;

    // The element at the index goes directly above the topmost element above
    // it that it overlaps; false when none does.
    bool bringForward(int index);
    // The element at the index goes directly below the nearest selectable
    // element beneath it that it overlaps; false when none does.
    bool sendBackward(int index);
    // The elements at the indexes, in their order, go to the top; the answer
    // is their new indexes.
    IndexSet bringToFront(const IndexSet &indexes);
    // The elements at the indexes, in their order, go just above the first
    // element that cannot be selected (to the bottom when there is none);
    // the answer is their new indexes.
    IndexSet sendToBack(const IndexSet &indexes);

private:
    // Puts the elements at the indexes directly above the given element (at
    // the bottom when none); the answer is their new indexes.
    IndexSet moveTo(const IndexSet &indexes, const SKTGraphic *above);
    void moveOne(int from, int to);

    SKTDocument &page_;
};
