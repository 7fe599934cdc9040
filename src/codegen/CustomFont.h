#pragma once

#include <QString>

// One web font a generated page may link from the public web-font service.
struct CustomFont {
    // The family name as fonts and elements name it.
    QString fontName;
    // The family parameter of the web-font request ("Roboto:300").
    QString sourceCodeName;
    // Some element of the page being generated uses the family.
    bool isUsed = false;
};
