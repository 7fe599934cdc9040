#pragma once

// What an element learns of the view it draws into: the canvas passes one,
// drawing without a view (pictures of elements for the pasteboard) passes
// none. Kinds that need more of the canvas add it here.
struct DrawingView {
    // Whether y grows downwards, as on the canvas.
    bool isFlipped = true;
    // The canvas's guides (a slideshow's dashed frame, a gallery's cell
    // lines); pictures and PDFs of the page draw it as it is published.
    bool showsEditingAids = true;
    // The canvas's zoom: handles and the selection outline keep their size
    // on the screen.
    double zoom = 1.0;
    // The colour target of the window's inspector, which a text element's
    // palette colours follow (0: the fill, as a window starts).
    int colorTarget = 0;
    // Set by the canvas for one element whose overlayArea() lies wholly
    // under opaque elements painted after it: its drawing may leave it out.
    bool overlayHidden = false;
};
