#pragma once

#include "SectionLayoutEngine.h"

#include "canvas/factories/FactoryCanvas.h"

// A page's elements as the factories add to them, without a window: nothing
// in view, no last touch and no table picked; the page's own sections place
// what is added. Scripts add to pages this way.
class PageCanvas : public FactoryCanvas {
public:
    explicit PageCanvas(SKTDocument &page) : page_(page) { sections_.setPage(&page); }

    SKTDocument &document() override { return page_; }
    QPointF lastTouchPoint() const override { return {}; }
    std::optional<QPointF> visibleAreaOrigin() const override { return std::nullopt; }
    double zoomFactor() const override { return 1; }
    SKTTable *selectedTable() const override { return nullptr; }
    SectionEngine &sections() override { return sections_; }
    DialogService &dialogs() override;

private:
    SKTDocument &page_;
    SectionLayoutEngine sections_;
};
