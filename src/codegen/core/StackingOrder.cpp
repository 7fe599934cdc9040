#include "StackingOrder.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"

StackingOrder::StackingOrder(const SKTDocument &document)
{
    // A section's handle bar belongs to the canvas, which adds the bars when
    // a page first gets its window: counted, they would renumber the
    // elements behind them from one opening to the next.
    indexes_.reserve(document.graphicsCount());
    for (int i = 0; i < document.graphicsCount(); ++i) {
        const SKTGraphic *graphic = document.graphicAt(i);
        if (graphic->textType() != SKTGraphic::HandleBarTextType)
            indexes_.insert(graphic, int(indexes_.size()));
    }
    count_ = int(indexes_.size());
}

int StackingOrder::stackingNumber(const SKTGraphic &graphic) const
{
    return count_ - indexes_.value(&graphic, -1);
}

int StackingOrder::zIndex(const SKTGraphic &graphic) const
{
    return graphic.manualLayerIndex() != 0 ? graphic.manualLayerIndex() : stackingNumber(graphic);
}
