#pragma once

#include <QStringView>

// How a page file ends tells whether it was cut short (a copy or a write
// that stopped early): what it shows of the page may then be only a part,
// and what its folder holds beside may be more than it shows.
//
// The generator closes the page with "</body></html>" and writes its
// settings after it as marker lines and named-field blocks; marker writers
// since and older generators added theirs in other orders, or wrote none.
// So the file counts as cut only where no writer leaves it: a doctype with
// no "<html" after it, an "<html" start with no "</html>" after it, a field
// block begun and not ended, or a last marker line begun and not ended.
class PageFileTrailer {
public:
    PageFileTrailer() = delete;

    static bool isCutShort(QStringView pageText);
};
