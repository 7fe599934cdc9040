#pragma once

#include <QImage>

// The application images slideshows draw by name: "previousArrow" and
// "nextArrow" (40 x 50 points) and "clear" (shown by an empty slideshow
// view). The application ships no files for them; they are drawn here once,
// at twice the point size for sharp screens.
class SlideshowArtwork {
public:
    SlideshowArtwork() = delete;

    static const QImage &previousArrow();
    static const QImage &nextArrow();
    // Fully transparent.
    static const QImage &clear();
};
