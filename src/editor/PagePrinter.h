#pragma once

#include "WindowCommandFamily.h"

// Prints through the print panel, on a fresh printer each time: the page
// shown as one picture, across the paper's width and as many sheets down as
// it takes (a page whose template names a paper goes on that paper, turned
// with the canvas, and in the flyer edition fitted to one sheet and
// centred); or the manual, every page of the site but the base template,
// each fitted to a sheet of the template's paper and centred.
class PagePrinter : public WindowCommandFamily {
    Q_OBJECT

public:
    explicit PagePrinter(SKTWindowController &window);

    Q_INVOKABLE void printPage();
    Q_INVOKABLE void printManual();
    // Print > Print...
    Q_INVOKABLE void printDocument() { printPage(); }
};
