/*
 * Records elements by address between start and take, then walks the page once to turn the
 * surviving ones into indexes.
 */
#include "TouchedGraphics.h"

#include "model/core/SKTGraphic.h"

void TouchedGraphics::start()
{
    touched_.clear();
    collecting_ = true;
}

void TouchedGraphics::note(const SKTGraphic *graphic)
{
    // Noting an address again replaces its entry, which renews a guard that went null when a new
    // element takes that address.
    if (collecting_ && graphic)
        touched_.insert(graphic, graphic);
}

TouchedGraphics::IndexSet TouchedGraphics::take(const SKTDocument &page)
{
    IndexSet indexes;
    const std::vector<SKTDocument::GraphicPtr> &graphics = page.graphics();
    for (size_t index = 0; index < graphics.size(); ++index) {
        const auto found = touched_.constFind(graphics[index].get());
        if (found != touched_.cend() && !found.value().isNull())
            indexes << int(index);
    }
    touched_.clear();
    collecting_ = false;
    return indexes;
}
