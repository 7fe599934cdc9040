#pragma once

#include "SectionLayoutEngine.h"

#include "canvas/factories/PageFactoryCanvas.h"

// A page's elements as the factories add to them, without a window; the
// page's own sections place what is added. Scripts add to pages this way.
class PageCanvas : public PageFactoryCanvas {
public:
    explicit PageCanvas(SKTDocument &page) : PageFactoryCanvas(page) { sections_.setPage(&page); }

    SectionEngine &sections() override { return sections_; }

private:
    SectionLayoutEngine sections_;
};
