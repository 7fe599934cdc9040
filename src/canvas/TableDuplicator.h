#pragma once

class FactoryCanvas;
class PastedPictures;
class SKTTable;

// The deep copy of a table of any grid kind (tables, sections, menus,
// carousels, panels): new cell records styled as the original's cells, new
// picture records and a copy of the background picture, each with a new
// name and its own original, and a section number of its own. The copy
// shares no record with the original, so editing one leaves the other
// alone; the original may have left every page (a cut), its records are
// only read.
class TableDuplicator {
public:
    TableDuplicator(FactoryCanvas &canvas, PastedPictures &pictures) : canvas_(canvas), pictures_(pictures) {}

    // Builds the copy and puts it on top of the page. Where pasted sections
    // stack (gStackPastedSections) a section's copy starts at y and the
    // original remembers how far it went up (interimTranslatedY, else 0);
    // in the responsive layout the sections under a section's copy first
    // move down out of its way.
    SKTTable *duplicateTable(SKTTable &table, int y);

private:
    FactoryCanvas &canvas_;
    PastedPictures &pictures_;
};
