#pragma once

#include "editions/ShapeSelectionView.h"

#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

class FlippedNSView;
class PickerTile;

// The insert pickers' contents: the shape grid and the text-box list of the
// default palettes, one tile per entry, tagged with the entry's index.
//
// The shape grid lays the palette out in runs of seven (one colour each):
// run r is the row at y = 75 r, entry c of a run at x = 5 + 73 c, each tile
// as large as its entry (whole points) and drawn as the entry's shape in
// its fill colour. A palette whose length is no multiple of seven shows a
// short last row. The text-box list stands the entries under each other,
// 5 points apart from y = 5, each titled with its sample text in its font
// and text colour on its fill colour.
class InsertPickers {
public:
    static constexpr QSize ShapeGridSize{500, 500};
    static constexpr QSize TextBoxListSize{400, 480};
    static constexpr int ShapesPerRun = 7;
    static constexpr int RunHeight = 75;
    static constexpr int ShapeLeft = 5;
    static constexpr int ShapeStep = 73;
    static constexpr int TextBoxGap = 5;

    // What a click on a tile does.
    using Picked = std::function<void(PickerTile *)>;

    static FlippedNSView *shapeGrid(const QList<ShapeSelectionView> &palette, const Picked &picked);
    static FlippedNSView *textBoxList(const QList<ShapeSelectionView> &palette, const Picked &picked);
    // The entry's shape, filled, in a picture of the size.
    static QPixmap shapeImage(const ShapeSelectionView &entry, const QSize &size);
};
