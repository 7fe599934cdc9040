#pragma once

#include "SectionCells.h"

#include "model/kinds/TableGrid.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class SKTDocument;

// The section cells of a page laid out once, for work that looks up many
// points while the sections themselves stay put (placing every member of a
// section): each lookup walks the sections only, not the page, and answers
// as SectionCells::sectionCellUnder does.
class SectionCellMap {
public:
    explicit SectionCellMap(const SKTDocument &page);

    std::optional<SectionCells::Hit> sectionCellUnder(const QPointF &point) const;

private:
    struct Section {
        SKTTable *table;
        TableGrid grid;
    };
    std::vector<Section> sections_;
};
