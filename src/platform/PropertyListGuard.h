#pragma once

#include <QByteArray>

// Whether data from outside (the clipboard, files) may be handed to the
// property-list library at all. The library aborts the program on texts
// holding a NUL character and overflows its stack on deeply nested or
// heavily shared binary lists; such data is refused here before it gets
// there, as data that is no property list.
class PropertyListGuard {
public:
    PropertyListGuard() = delete;

    // Nesting and size that no element data comes near.
    static constexpr int MaxDepth = 256;
    static constexpr qint64 MaxNodes = 4'000'000;

    // A binary list passes when its trailer, offset table and object
    // references all lie inside it, it nests no deeper than MaxDepth, it
    // expands to no more than MaxNodes values and no UTF-16 text in it holds
    // a NUL. Any other data passes when it holds no NUL byte and opens no
    // more than MaxDepth arrays and dictionaries inside one another (the
    // library refuses what is no XML list by itself).
    static bool isSafeToDecode(const QByteArray &data);
};
