#pragma once

class QWidget;

// What the application's own windows share: asking whether one is shown and
// toggling it.
class SKTConvenience {
public:
    static bool isWindowShown(const QWidget *window);
    // Hides a shown window; shows, raises and activates a hidden one.
    static void showOrHideWindow(QWidget *window);
};
