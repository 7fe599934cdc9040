#pragma once

#include <QSize>

// The size at which a picture of its own whole sizes fills a cell: the
// cell's width, or its height where the width would make the picture taller
// than the cell, the other side keeping the picture's proportions.
//
// Worked out from the whole sizes, not through a ratio in single precision:
// the page writes the fitted size as the picture's own, and a ratio a hair
// off would fit the picture read back a point smaller.
class PictureFit {
public:
    // Both sizes must be positive.
    static QSize within(int roomWidth, int roomHeight, int originalWidth, int originalHeight);
};
