#pragma once

#include <QString>
#include <Qt>

// The two codes of a text's alignment that generated rules use, each kept
// in one table: the paragraph code of the text's own alignment (0 left,
// 1 right, 2 centre, 3 justified) and an element's fontAlignment (0 left,
// 1 centre, 2 right).
class TextAlignmentCodes {
public:
    TextAlignmentCodes() = delete;

    // The paragraph code of an alignment; anything but right, centre and
    // justified is left (0).
    static int paragraphCode(Qt::Alignment alignment);
    // The word of a paragraph code: "right", "center", "justify", any other
    // code "left".
    static QString paragraphWord(int code);
    // The word of a fontAlignment: "left", "center", "right", any other
    // code "justify".
    static QString fontAlignmentWord(int fontAlignment);
};
