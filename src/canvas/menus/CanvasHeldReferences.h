#pragma once

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QPointer>

// The elements the canvas keeps for the commands that follow a click, a
// drop or a menu's validation. Each keeps its value until the next writer;
// an element an undo step keeps alive may have left the page since.
struct CanvasHeldReferences {
    QPointer<SKTTable> table;
    QPointer<SKTGalleryGrid> gallery;
    QPointer<SKTSlideshow> slideshow;
    QPointer<SKTImage> image;
    // The HTML snippet of the code editor and the text box of the saved texts.
    QPointer<SKTText> snippet;
    QPointer<SKTText> textbox;
    // The style source of the style commands and of a branch.
    QPointer<SKTText> styleTextbox;
};
