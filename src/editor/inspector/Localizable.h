#pragma once

#include <QString>

// The interface texts of the inspector, looked up in the application's
// default localisation table with the English text as key.
class Localizable {
public:
    static constexpr const char *Context = "Localizable";
    static QString text(const char *key);
};
