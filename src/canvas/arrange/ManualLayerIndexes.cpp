/*
 * Reads, tests and clears the manual layer index on the selected elements themselves, keeping no
 * state between calls.
 */
#include "ManualLayerIndexes.h"

#include "model/core/SKTGraphic.h"

#include <algorithm>

QString ManualLayerIndexes::existingZIndex(const QList<SKTGraphic *> &selection)
{
    // An empty selection counts as index 0, so first() is not reached and the result is an empty
    // string, while index 5 gives "5".
    const int index = selection.isEmpty() ? 0 : selection.first()->manualLayerIndex();
    return index == 0 ? QString() : QString::number(index);
}

bool ManualLayerIndexes::removeManualLayerIndexShown(const QList<SKTGraphic *> &selection)
{
    return std::any_of(selection.begin(), selection.end(),
                       [](const SKTGraphic *graphic) { return graphic->manualLayerIndex() != 0; });
}

void ManualLayerIndexes::removeManualLayerIndex(const QList<SKTGraphic *> &selection)
{
    for (SKTGraphic *graphic : selection)
        graphic->setManualLayerIndex(0);
}
