/*
 * Keeps a sorted index set in step with the bound document's insert and remove signals. Every
 * change goes through setSelectionIndexes, which announces only real differences.
 */
#include "GraphicSelection.h"

#include <algorithm>

GraphicSelection::GraphicSelection(QObject *parent) : QObject(parent) {}

void GraphicSelection::setDocument(SKTDocument *document)
{
    // Without this the previous page would go on shifting the indexes.
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    if (document) {
        connect(document, &SKTDocument::graphicsInserted, this, &GraphicSelection::graphicsInserted);
        connect(document, &SKTDocument::graphicsRemoved, this,
                [this](const IndexSet &removed, const QList<SKTGraphic *> &) { graphicsRemoved(removed); });
    }
    setSelectionIndexes({});
}

void GraphicSelection::setSelectionIndexes(IndexSet indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes == indexes_)
        return;
    // Stored before the signal, so listeners that ask the selection see the new indexes.
    const IndexSet old = std::exchange(indexes_, std::move(indexes));
    emit selectionIndexesChanged(old, indexes_);
}

bool GraphicSelection::containsIndex(int index) const
{
    return std::binary_search(indexes_.begin(), indexes_.end(), index);
}

void GraphicSelection::graphicsInserted(const IndexSet &inserted)
{
    // Each insertion index counts in the array as it grows, ascending.
    IndexSet moved = indexes_;
    // With {1, 3} selected and insertions at 1 and 2, 1 becomes 3 and 3 becomes 5.
    for (int at : inserted)
        for (int &index : moved)
            if (index >= at)
                ++index;
    setSelectionIndexes(moved);
}

void GraphicSelection::graphicsRemoved(const IndexSet &removed)
{
    IndexSet kept;
    for (int index : std::as_const(indexes_)) {
        if (std::binary_search(removed.begin(), removed.end(), index))
            continue;
        // The index drops by the number of removed ones below it: removing {1, 2} turns 4 into 2.
        // The searches need removed in ascending order.
        const auto below = std::lower_bound(removed.begin(), removed.end(), index) - removed.begin();
        kept << index - int(below);
    }
    setSelectionIndexes(kept);
}
