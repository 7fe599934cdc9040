#pragma once

#include <QString>

// The web fonts of the page being generated, marked in the process-wide
// catalogue that each generation rebuilds (DataCentre::prepCustomFont).
class WebFonts {
public:
    WebFonts() = delete;

    // Marks every catalogue entry of the family.
    static void markUsed(const QString &familyName);
    // The stylesheet link of the marked families, each followed by "|";
    // empty when none is marked.
    static QString webFontLink();
};
