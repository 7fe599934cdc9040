#pragma once

#include <QList>

class SKTGraphic;

// A text matched to the screen width is written as wide as the browser
// window; on the canvas it spans 9999 points from x 0. Unmatching gives it a
// width of 200 at x 200. Other kinds are left alone.
class ScreenWidthMatching {
public:
    static constexpr double MatchedX = 0;
    static constexpr double MatchedWidth = 9999;
    static constexpr double UnmatchedX = 200;
    static constexpr double UnmatchedWidth = 200;

    // One text, not matched (matched).
    static bool matchScreenWidthShown(const QList<SKTGraphic *> &selection);
    static bool unMatchScreenWidthShown(const QList<SKTGraphic *> &selection);
    static void matchScreenWidth(const QList<SKTGraphic *> &selection);
    static void unMatchScreenWidth(const QList<SKTGraphic *> &selection);
};
