#pragma once

#include "FactoryCanvas.h"

// A page as the factories add to it without a window: nothing in view, no
// last touch and no table picked. What places in sections is the subclass's.
class PageFactoryCanvas : public FactoryCanvas {
public:
    explicit PageFactoryCanvas(SKTDocument &page) : page_(page) {}

    SKTDocument &document() override { return page_; }
    QPointF lastTouchPoint() const override { return {}; }
    std::optional<QPointF> visibleAreaOrigin() const override { return std::nullopt; }
    double zoomFactor() const override { return 1; }
    SKTTable *selectedTable() const override { return nullptr; }
    DialogService &dialogs() override;

private:
    SKTDocument &page_;
};
