#pragma once

#include <QString>

// Buttons, check boxes and menu items read "&" as the mark of a keyboard
// mnemonic. A text the user typed or a table holds goes onto them through
// here, so that it shows as written ("AT&T", not "ATT").
class LiteralTitle {
public:
    LiteralTitle() = delete;

    static QString of(const QString &text);
};
