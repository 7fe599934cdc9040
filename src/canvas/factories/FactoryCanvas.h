#pragma once

#include "document/SitePage.h"

#include <QList>
#include <QPointF>

#include <optional>

class DialogService;
class SectionEngine;
class SKTDocument;
class SKTTable;

// What an element factory asks of the canvas it adds to. The canvas
// implements it; the drop router, the palette and tests reach the factories
// through it without a widget.
class FactoryCanvas {
public:
    virtual ~FactoryCanvas() = default;

    // The page the new elements go to.
    virtual SKTDocument &document() = 0;
    // The last click, context-menu or drop point on the page.
    virtual QPointF lastTouchPoint() const = 0;
    // The top left corner of the part of the page in view; none when the
    // canvas lies in no scroll view.
    virtual std::optional<QPointF> visibleAreaOrigin() const = 0;
    virtual double zoomFactor() const = 0;
    // The table or section a command works on; none.
    virtual SKTTable *selectedTable() const = 0;
    virtual SectionEngine &sections() = 0;
    virtual DialogService &dialogs() = 0;
    // The pages of the open site in page-list order; a canvas outside a site
    // window lists none.
    virtual QList<SitePage> siteIconArray() const { return {}; }
};
