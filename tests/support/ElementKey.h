#pragma once

#include <QString>

// A property key of an element, as the tests spell it.
inline QString key(const char *text)
{
    return QString::fromLatin1(text);
}
