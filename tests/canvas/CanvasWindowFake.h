#pragma once

#include "canvas/GraphicViewWindowServices.h"
#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/SKTGraphicView.h"

#include "model/core/WindowControllerServices.h"
#include "platform/Seam.h"

// The editor window around a canvas, as far as elements and the canvas ask
// it: it forwards to the canvas and counts the inspector and layer-list
// refreshes. Installed on both seams while it lives.
class CanvasWindowFake : public WindowControllerServices, public GraphicViewWindowServices {
public:
    explicit CanvasWindowFake(SKTGraphicView &canvas) : canvas_(canvas) {}

    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override { return canvas_.lastTouchPoint(); }
    QList<SKTGraphic *> findObjectsInSection(SKTGraphic *section) override
    {
        return canvas_.queries().findObjectsInSection(section);
    }
    SKTGraphic *grabHandleBarSection(SKTGraphic *graphic) const override
    {
        return canvas_.queries().grabHandleBarSection(graphic);
    }
    void refocusResponsiveAlignment(SKTGraphic *section) override
    {
        ++refocusCount;
        ResponsiveAlignmentCommands(canvas_).refocusResponsiveAlignment(section);
    }

    void graphicTouched() override { ++graphicTouchedCount; }
    void refreshLayerListing() override { ++layerListRefreshCount; }
    QList<SitePage> siteIconArray() const override { return pages; }

    int graphicTouchedCount = 0;
    int layerListRefreshCount = 0;
    int refocusCount = 0;
    QList<SitePage> pages;

private:
    SKTGraphicView &canvas_;
    ScopedSeam<WindowControllerServices> elementSeam_{this};
    ScopedSeam<GraphicViewWindowServices> canvasSeam_{this};
};
