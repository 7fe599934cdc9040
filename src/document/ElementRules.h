#pragma once

#include "model/records/GalleryGridView.h"
#include "model/records/LineView.h"
#include "model/records/OuterSlideShow.h"
#include "model/records/TableGridView.h"

class FlattenedRule;

// Reading slideshows, galleries, grids (tables, sections, navigation bars,
// menus and the other table-based widgets) and lines from a design-form
// page. Slideshows, galleries and grids own the pictures and cells that
// carry their number; a rule without its number takes the number of
// records of its kind read before it, so unnumbered owners count 0, 1, 2.
class ElementRules {
public:
    ElementRules() = delete;

    // Row and column counts, and gallery counts, drive loops over every
    // cell: above this they read this.
    static constexpr int MaxCount = 1000;

    // readBefore: the records of the kind already read on this page.
    static OuterSlideShowPointer generateASlideshowView(const FlattenedRule &rule, int readBefore);
    static GalleryGridViewPointer generateAGalleryView(const FlattenedRule &rule, int readBefore);
    static TableGridViewPointer generateATableView(const FlattenedRule &rule, int readBefore);
    static LineViewPointer generateALineView(const FlattenedRule &rule);
};
