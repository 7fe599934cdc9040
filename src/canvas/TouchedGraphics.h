#pragma once

#include "document/SKTDocument.h"

#include <QHash>
#include <QPointer>

// The elements an Undo or Redo step touches (inserted, moved, redrawn),
// gathered while the step runs so that the canvas can select them after it.
// They are kept as elements, not indexes: a step inserts and removes
// elements as it goes, so an index taken halfway names another element, or
// none, once the step is over, and an element the step touched and then
// removed is no longer there to select.
class TouchedGraphics {
public:
    using IndexSet = SKTDocument::IndexSet;

    void start();
    bool isCollecting() const { return collecting_; }
    void note(const SKTGraphic *graphic);
    // The indexes, ascending, of the noted elements the page holds now;
    // collecting ends.
    IndexSet take(const SKTDocument &page);

private:
    bool collecting_ = false;
    // By address, guarded: an element freed while the step runs is skipped,
    // whatever comes to lie at its address.
    QHash<const SKTGraphic *, QPointer<const SKTGraphic>> touched_;
};
