#pragma once

#include <QString>

// Trimming of blanks and tabs only, as the page markers and the label
// template file write them; other white space belongs to the text.
class BlankTrim {
public:
    BlankTrim() = delete;

    static QString trimmed(const QString &text);
};
