#pragma once

#include <QStringView>

// The end the page generator gives every design form: after "</html>" the
// page's marker lines, the canvas-size marker last, and in the profile
// editions the profile blocks. A page file without it was cut short (a copy
// or a write that stopped early), so what it shows of the page may be only
// a part, and what its folder holds beside may be more than it shows.
class PageFileTrailer {
public:
    PageFileTrailer() = delete;

    // Whether the page text ends as the generator ends a design form: the
    // canvas-size marker after an "</html>", followed by nothing but whole
    // profile blocks and blanks.
    static bool isComplete(QStringView pageText);
};
