#pragma once

#include <QString>

#include <optional>

// One declaration of a rule: its name, its value as written (unset prints
// nothing) and whether "!important" follows the value.
struct GenerateSourceCodeObject {
    QString sourceCodeObjectType;
    std::optional<QString> sourceCodeObjectValue;
    bool importantFlag = false;
};
