#pragma once

#include <QImage>

// The pixel layout every decoded picture is brought to before anything
// draws, scales or writes it: 32-bit 0xAARRGGBB words, Format_ARGB32 for a
// picture with alpha (its colours kept as the file gives them, not
// premultiplied) and Format_RGB32 (the same words, alpha 0xff) for one
// without, so that the files written from it stay opaque. Decoders hand
// over what the file holds (a colour table of one to eight bits, grey, 16
// bits a channel), and Qt's scaler drops the colour table of a picture
// whose pixel ratio is not 1 (it wraps the bare pixels for the painter),
// reading through a null table; no picture reaches it in that state once it
// is in this layout.
//
// Decoders also hand over the file's texts (a JPEG's comments, a PNG's
// text chunks, XMP among them), which every copy, scaling and conversion
// of the picture keeps and Qt's writers write into every file made of it:
// what a picture's owner wrote into the file would leave with every copy a
// page publishes. The picture is handed over without them.
class DrawablePixels {
public:
    DrawablePixels() = delete;

    // The picture in that layout, with its pixel ratio, resolution, offset
    // and colour space and without texts; a null picture stays null, one
    // already in the layout and without texts is handed back as it is.
    static QImage of(QImage picture);
};
