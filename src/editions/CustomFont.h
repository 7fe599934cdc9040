#pragma once

#include <QString>

// A web font a generated page may link from the web-font service: the family
// name as elements carry it and the family parameter of the link.
struct CustomFont {
    QString fontName;
    QString sourceCodeName;
    bool isUsed = false; // an element of the page being generated uses it
    bool isCustomFont = false;

    bool operator==(const CustomFont &) const = default;
};
