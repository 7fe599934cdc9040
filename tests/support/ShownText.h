#pragma once

#include <QString>

// A button's or menu item's text as it is drawn: "&&" shows one "&", a lone
// "&" marks the next character as the mnemonic and is not shown.
inline QString shownText(const QString &title)
{
    QString shown;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == u'&' && i + 1 < title.size())
            ++i;
        else if (title.at(i) == u'&')
            continue;
        shown += title.at(i);
    }
    return shown;
}
