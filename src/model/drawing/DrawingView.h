#pragma once

// What an element learns of the view it draws into: the canvas passes one,
// drawing without a view (pictures of elements for the pasteboard) passes
// none. Kinds that need more of the canvas add it here.
struct DrawingView {
    // Whether y grows downwards, as on the canvas.
    bool isFlipped = true;
};
