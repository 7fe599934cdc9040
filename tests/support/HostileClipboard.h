#pragma once

#include <QByteArray>

// Clipboard data of the shapes a fuzzer found hurting the element reader,
// each small and made by hand. Tests say what reading each must give;
// benchmarks time the reading.
class HostileClipboard {
public:
    HostileClipboard() = delete;

    // XML arrays 50,000 deep, each with a closing tag inside a comment.
    static QByteArray nestingHiddenInComments();
    // XML arrays 50,000 deep, each with a closing tag inside character data.
    static QByteArray nestingHiddenInCharacterData();
    // Binary arrays 100 deep: within what the library takes, past what the
    // reader takes.
    static QByteArray nestingPastTheReader();
    // A binary array of 200,000 references to one text (200 KB).
    static QByteArray wideArray();
    // A binary array of 1,100,000 references to one text.
    static QByteArray tooManyValues();
    // One text element of 64 KB referred to 20,000 times.
    static QByteArray sharedText();
    // One picture element of 5,700 × 5,700 pixels (a PNG of one bit per
    // pixel, a few KB) with a full reflection, referred to 20 times.
    static QByteArray sharedPicture();
    // An XML array of texts of 1,000 characters, just larger than a
    // property list may be.
    static QByteArray oversized();
    // Rectangles whose border colours have the components (2, -0.5, 0.5),
    // (1e300, 0, 0), (infinity, 0, 0) and (1e6, 0.25, 0) ("rgb" and
    // "extendedRgb" archives).
    static QByteArray outOfRangeColours();
    // Pictures last changed 1900-01-01 00:00:00, 9999-12-31 23:59:59 and
    // 1e300 seconds after 2001 (UTC).
    static QByteArray farDates();
};
