#pragma once

#include <QByteArray>

// Whether data from outside (the clipboard, files) may be handed to the
// property-list library at all. The library aborts the program on texts
// holding a NUL character, recurses once per level of nesting, and copies a
// shared value of a binary list for every reference to it; such data is
// refused here before it gets there, as data that is no property list.
class PropertyListGuard {
public:
    PropertyListGuard() = delete;

    // Nesting that no element data comes near, well within the library's
    // stack.
    static constexpr int MaxDepth = 256;

    // A binary list passes when its trailer, offset table and object
    // references all lie inside it, it nests no deeper than MaxDepth, its
    // expansion stays within PropertyListBudget (values, bytes of texts and
    // data) and no UTF-16 text in it holds a NUL. Any other data passes when
    // it holds no NUL byte and is well-formed XML that nests no deeper than
    // MaxDepth and has no more elements than the budget's values.
    static bool isSafeToDecode(const QByteArray &data);
};
