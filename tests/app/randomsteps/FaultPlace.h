#pragma once

#include <QString>

// Where a fault shows, in words that stay the same when steps before it
// come and go: the element a difference of two page texts first lies in
// (the style rule's selector, or the tag with its id or name) and the
// declaration or attribute it lies in, numbers left out ("#snippet#{ top",
// "meta description content"). Two failing runs whose places agree show
// the same fault; a shrinker keeps to it by that.
class FaultPlace {
public:
    static QString ofDifference(const QString &expected, const QString &actual);
    // A message's first line, numbers left out.
    static QString ofMessage(const QString &message);
};
