#include "StackingOrder.h"

#include "document/SKTDocument.h"

StackingOrder::StackingOrder(const SKTDocument &document) : count_(document.graphicsCount())
{
    indexes_.reserve(count_);
    for (int i = 0; i < count_; ++i)
        indexes_.insert(document.graphicAt(i), i);
}

int StackingOrder::stackingNumber(const SKTGraphic &graphic) const
{
    return count_ - indexes_.value(&graphic, -1);
}

int StackingOrder::zIndex(const SKTGraphic &graphic) const
{
    return graphic.manualLayerIndex() != 0 ? graphic.manualLayerIndex() : stackingNumber(graphic);
}
