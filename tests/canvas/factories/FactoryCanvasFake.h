#pragma once

#include "canvas/factories/FactoryCanvas.h"
#include "canvas/factories/SectionEngine.h"

#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"
#include "model/kinds/SKTTable.h"
#include "support/ScriptedDialogService.h"

#include <QList>

// A section engine with one section cell: it places what it is asked into
// the cell's placement rectangle, stamps elements whose point lies in the
// cell, and records every request.
class SectionsFake : public SectionEngine {
public:
    QRectF cell;
    QRectF placement;
    int sectionNumber = 7, rowSpot = 1, columnSpot = 2;

    // The section that holds the cell, when a test gives one.
    SKTTable *section = nullptr;

    QList<QPointF> appliedPoints;
    QList<QRectF> shiftedRects;

    SKTTable *grabOverLappingSection(const QRectF &rect) const override
    {
        return section && section->bounds().intersects(rect) ? section : nullptr;
    }

    SKTGraphic *applySection(const QPointF &point, SKTGraphic *graphic) override
    {
        appliedPoints << point;
        if (!cell.contains(point))
            return nullptr;
        graphic->setSectionNumber(sectionNumber);
        graphic->setSectionRowSpot(rowSpot);
        graphic->setSectionColumnSpot(columnSpot);
        return graphic;
    }
    QRectF grabSectionRect(const QPointF &point, const QRectF &proposed) override
    {
        return cell.contains(point) ? placement : proposed;
    }
    void shiftObjectsInSection(const QPointF &point, const QRectF &rect, const SKTGraphic *placed) override
    {
        Q_UNUSED(point);
        Q_UNUSED(placed);
        shiftedRects << rect;
    }
};

// A page and what the factories ask of the canvas around it.
class FactoryCanvasFake : public FactoryCanvas {
public:
    SKTDocument page;
    QPointF touchPoint;
    std::optional<QPointF> visibleOrigin;
    SectionsFake sectionsFake;
    ScriptedDialogService dialogService;
    SKTTable *table = nullptr;
    double zoom = 1;
    QList<SitePage> pages;

    SKTDocument &document() override { return page; }
    QPointF lastTouchPoint() const override { return touchPoint; }
    std::optional<QPointF> visibleAreaOrigin() const override { return visibleOrigin; }
    double zoomFactor() const override { return zoom; }
    SKTTable *selectedTable() const override { return table; }
    SectionEngine &sections() override { return sectionsFake; }
    DialogService &dialogs() override { return dialogService; }
    QList<SitePage> siteIconArray() const override { return pages; }

    SKTGraphic *topmost() const { return page.graphicsCount() ? page.graphicAt(0) : nullptr; }
};
