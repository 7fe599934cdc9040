#pragma once

#include "platform/Seam.h"

#include <QColor>

// What elements tell the formatting inspector of the main window: the colours
// of the selection it shows, and when to refresh. The null implementation
// (no inspector) ignores everything.
class InspectorServices : public Seam<InspectorServices> {
public:
    virtual void setSelectedTextColor(const QColor &) {}
    virtual void setSelectedShapeColor(const QColor &) {}
    virtual void setSelectedHoverColor(const QColor &) {}
    virtual void setSelectedHoverTextColor(const QColor &) {}
    virtual void setSelectedBorderColor(const QColor &) {}
    virtual void refreshColorButtons() {}
    virtual void refreshInspectorPanel() {}
};
