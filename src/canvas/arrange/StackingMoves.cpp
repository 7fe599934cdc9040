/*
 * Reorders the page's elements by taking them out and putting them back at new indexes. Single
 * steps look for an overlapping neighbour and go through moveOne, while moves to the front or back
 * choose an element to land above and share moveTo. Indexes shift with each removal, so those held
 * from before a move may be stale afterwards; the returned sets give the new ones.
 */
#include "StackingMoves.h"

#include "model/core/SKTGraphic.h"

#include <algorithm>

QList<SKTGraphic *> StackingMoves::grabSelectableArray(const QList<SKTGraphic *> &graphics)
{
    QList<SKTGraphic *> selectable;
    for (SKTGraphic *graphic : graphics)
        if (graphic->selectable())
            selectable << graphic;
    return selectable;
}

QList<SKTGraphic *> StackingMoves::selectableGraphics() const { return grabSelectableArray(page_.graphicPointers()); }

StackingMoves::IndexSet StackingMoves::selectAllIndexes() const
{
    IndexSet indexes;
    // Counting is enough because the selectable elements lie on top: three of them give 0, 1 and
    // 2.
    const auto count = selectableGraphics().size();
    for (int i = 0; i < count; ++i)
        indexes << i;
    return indexes;
}

bool StackingMoves::bringForward(int index)
{
    const QRectF bounds = page_.graphicAt(index)->bounds();
    // The search runs from the front, so one step can pass several overlapping elements. Taking
    // the element out from below leaves this index valid for the insertion.
    for (int above = 0; above < index; ++above)
        if (page_.graphicAt(above)->bounds().intersects(bounds)) {
            moveOne(index, above);
            return true;
        }
    return false;
}

bool StackingMoves::sendBackward(int index)
{
    const SKTGraphic *moved = page_.graphicAt(index);
    for (SKTGraphic *below : selectableGraphics()) {
        const int at = page_.indexOfGraphic(below);
        // The list runs front to back, so the first match is the nearest one beneath.
        if (at > index && below->bounds().intersects(moved->bounds())) {
            // With the element out, the one it passes sits one higher.
            moveOne(index, at);
            return true;
        }
    }
    return false;
}

StackingMoves::IndexSet StackingMoves::bringToFront(const IndexSet &indexes)
{
    if (indexes.isEmpty())
        return {};
    return moveTo(indexes, page_.graphicAt(0));
}

StackingMoves::IndexSet StackingMoves::sendToBack(const IndexSet &indexes)
{
    if (indexes.isEmpty())
        return {};
    const QList<SKTGraphic *> all = page_.graphicPointers();
    const auto firstBase = std::find_if(all.begin(), all.end(), [](const SKTGraphic *g) { return !g->selectable(); });
    return moveTo(indexes, firstBase == all.end() ? nullptr : *firstBase);
}

StackingMoves::IndexSet StackingMoves::moveTo(const IndexSet &indexes, const SKTGraphic *above)
{
    std::vector<SKTDocument::GraphicPtr> moved;
    for (int index : indexes)
        moved.push_back(page_.graphics().at(size_t(index)));
    // The element that the moved ones land above may itself be moved.
    while (above && indexes.contains(page_.indexOfGraphic(above))) {
        // With a, b, c and d on the page and a and b moving to the front, the target steps from a
        // to b to c, which stays. Running off the end leaves null, meaning the bottom.
        const int next = page_.indexOfGraphic(above) + 1;
        above = next < page_.graphicsCount() ? page_.graphicAt(next) : nullptr;
    }
    page_.removeGraphicsAtIndexes(indexes);
    // Looked up only after the removal, since elements taken from above the target lower its
    // index.
    const int start = above ? page_.indexOfGraphic(above) : page_.graphicsCount();
    IndexSet placed;
    for (int i = 0; i < int(moved.size()); ++i)
        placed << start + i;
    page_.insertGraphics(moved, placed);
    return placed;
}

void StackingMoves::moveOne(int from, int to)
{
    // Fetched before the removal, while the index still points at it; the target index counts the
    // list without it.
    SKTDocument::GraphicPtr graphic = page_.graphics().at(size_t(from));
    page_.removeGraphicsAtIndexes({from});
    page_.insertGraphics({graphic}, {to});
}
