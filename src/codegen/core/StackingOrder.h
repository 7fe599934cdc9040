#pragma once

#include <QHash>

class SKTDocument;
class SKTGraphic;

// The stacking numbers of one generation run, from one index of the page's
// elements, sections' handle bars left out: the element count minus the
// element's index (the front-most element has the highest number, the
// back-most 1).
class StackingOrder {
public:
    explicit StackingOrder(const SKTDocument &document);

    int count() const { return count_; }
    // An element that is not on the page (a table's cell) counts one above
    // the front-most.
    int stackingNumber(const SKTGraphic &graphic) const;
    // The element's own layer index when it has one, else its stacking number.
    int zIndex(const SKTGraphic &graphic) const;

private:
    int count_ = 0;
    QHash<const SKTGraphic *, int> indexes_;
};
