#pragma once

class SKTWindowController;

// Prints through the print panel, on a fresh printer each time: the page
// shown as one picture, across the paper's width and as many sheets down as
// it takes (a page whose template names a paper goes on that paper, turned
// with the canvas, and in the flyer edition fitted to one sheet and
// centred); or the manual, every page of the site but the base template,
// each fitted to a sheet of the template's paper and centred.
class PagePrinter {
public:
    explicit PagePrinter(SKTWindowController &window);

    void printPage();
    void printManual();

private:
    SKTWindowController &window_;
};
