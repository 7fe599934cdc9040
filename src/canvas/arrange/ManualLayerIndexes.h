#pragma once

#include <QList>
#include <QString>

class SKTGraphic;

// The manual layer index (z-index) the page generator uses in place of the
// one the stacking order gives; 0 is none.
class ManualLayerIndexes {
public:
    // The first selected element's index as the layer-index popover shows
    // it: empty for none or no selection.
    static QString existingZIndex(const QList<SKTGraphic *> &selection);
    // Some selected element has a manual index.
    static bool removeManualLayerIndexShown(const QList<SKTGraphic *> &selection);
    static void removeManualLayerIndex(const QList<SKTGraphic *> &selection);
};
