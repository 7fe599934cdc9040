#pragma once

class SKTGraphic;
class SKTGraphicView;

// What the editor window does on a responsive page after the Alignment,
// padding and grid controls have written the selection, and after the
// section engine has laid a section out again: elements are placed
// horizontally in the section cell under their origin, pictures padded in
// their boxes, and sections' grid settings pushed into their cells. Every
// cell lookup makes the section found the canvas's selected table, as the
// table commands expect. Changes join the undo group that is open (the
// control's edit); an element with no cell under it stays where it is.
class ResponsiveAlignmentCommands {
public:
    explicit ResponsiveAlignmentCommands(SKTGraphicView &canvas) : canvas_(canvas) {}

    // Places every member of the section by its own alignment: texts that
    // are no form field or option, pictures and tables (navigation bars,
    // carousels); other kinds stay.
    void refocusResponsiveAlignment(SKTGraphic *section);
    // Places the selected texts, pictures and tables by the Alignment
    // control's segment, form fields included.
    void updateSectionPadding(int alignment);
    // Pads the picture of each selected image by the image's alignment, where
    // its box leaves width free; every selected image's bounds are set again.
    void updateResponsiveAlignment();
    // Each selected table's grid settings go to its cells (the selected
    // ones only, with cell selection on and a cell selected).
    void updateSectionGridSettings();

private:
    SKTGraphicView &canvas_;
};
