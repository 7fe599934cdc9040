#pragma once

#include <QLatin1String>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class SKTGraphic;

// One row of the Layers list: what it shows, fixed when the list is built,
// and the element it stands for. The element is held weakly: the list is a
// snapshot, so by the time of a click the element may have moved in the
// page or left it, and the click goes to the element, not to the index.
struct LayerRow {
    std::weak_ptr<SKTGraphic> element;
    int objectIndex = 0;
    QString kindName;
    QString iconName;
    // "Layer %d\n%@": the index, then the geometry line.
    QString layerText;
};

// The Layers list's texts and icons, without a window: the kind of each
// element (a name localised by its English key, and an icon), the label and
// the header.
class LayerListing {
public:
    static constexpr QLatin1String UnknownKindIcon{"selection_elliptical_black"};

    struct Kind {
        // The English key; empty for a kind the list does not name.
        const char *name;
        QLatin1String icon;
    };
    static Kind kindOf(const SKTGraphic &graphic);
    // The localised name of the element's kind; empty for an unnamed kind.
    static QString kindName(const SKTGraphic &graphic);
    // "x:%d y:%d size:%dx%d opacity:%d%%", each number truncated toward zero.
    static QString geometryText(const QRectF &bounds, double opacity);
    // "Layer %d\n%@" for the row at the index.
    static QString layerText(int index, const SKTGraphic &graphic);
    // "%d layer" below two, "%d layers" from two on.
    static QString header(int count);
    static QList<LayerRow> rows(const std::vector<std::shared_ptr<SKTGraphic>> &graphics);
};
