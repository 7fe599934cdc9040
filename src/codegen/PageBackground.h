#pragma once

#include <QString>

class SKTDocument;

// The page's own background picture: its file names and how it is saved
// into the page folder.
class PageBackground {
public:
    PageBackground() = delete;

    // "background.JPG" for a JPG background, else "background.PNG"; the
    // full-size copy is "backgroundo" with the same extension.
    static QString fileName(const QString &backgroundImageType, bool fullSize);
    // The user's JPEG quality for backgrounds, 0 to 1; 0 when never set.
    static float backgroundQuality();

    // Writes the picture into the page folder (the work folder and the
    // page's file name): the reduced copy, replacing the one there, and the
    // full copy when there is none yet. JPG backgrounds are encoded at the
    // user's quality (the full copy at full quality), others as PNG. Each
    // file is replaced atomically; failures are logged and keep the old
    // file. Nothing is written without a picture, a work folder or a plain
    // page file name.
    static void saveBackgroundImage(const SKTDocument &document);
};
