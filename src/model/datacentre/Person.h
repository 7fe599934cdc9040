#pragma once

#include <QString>

// The profile record of the old profile pages, read from the value lines at
// the start of such a page.
struct Person {
    QString firstName{};
    QString lastName{};
    QString chartNumber{};
    QString age{};
    QString birthDate{};
    QString phoneNumber{};
    QString email{};
    QString fileModDate{};
    int genderFlag = 0;
};
