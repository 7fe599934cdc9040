#pragma once

#include "document/SKTDocument.h"

#include <QObject>
#include <QPointer>

// The selection of a page's elements as an index set into the page's element
// array, kept by the editor window and bound to the canvas. It follows the
// array: indexes move with insertions and removals, and removed elements
// leave the selection.
class GraphicSelection : public QObject {
    Q_OBJECT

public:
    using IndexSet = SKTDocument::IndexSet;

    explicit GraphicSelection(QObject *parent = nullptr);

    // The page whose elements the indexes name; the selection empties.
    void setDocument(SKTDocument *document);

    const IndexSet &selectionIndexes() const { return indexes_; }
    // Ascending, without repeats, after sorting.
    void setSelectionIndexes(IndexSet indexes);
    bool containsIndex(int index) const;

signals:
    void selectionIndexesChanged(const GraphicSelection::IndexSet &oldIndexes,
                                 const GraphicSelection::IndexSet &newIndexes);

private:
    void graphicsInserted(const IndexSet &inserted);
    void graphicsRemoved(const IndexSet &removed);

    QPointer<SKTDocument> document_;
    IndexSet indexes_;
};
