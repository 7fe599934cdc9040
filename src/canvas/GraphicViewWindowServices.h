#pragma once

#include "document/SitePage.h"
#include "platform/Seam.h"

#include <QList>

// What the canvas and its zooming scroll view ask of the editor window that
// holds them, beyond what elements ask (WindowControllerServices). With no
// editor window every call does nothing.
class GraphicViewWindowServices : public Seam<GraphicViewWindowServices> {
public:
    // Ends in-place editing on the window's canvas.
    virtual void stopEditingInGraphicView() {}
    // The inspector follows the selection after every selection change.
    virtual void graphicTouched() {}
    // The line spacing field follows the selection; the page is left as it is.
    virtual void showLineSpacing() {}
    // The side bar's layer list follows a delete.
    virtual void refreshLayerListing() {}
    // The pages of the window's site, in page-list order.
    virtual QList<SitePage> siteIconArray() const { return {}; }
};
