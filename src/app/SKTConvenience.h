#pragma once

class QWidget;

// What the application's own windows share: asking whether one is shown,
// toggling it, showing one as a sheet.
class SKTConvenience {
public:
    static bool isWindowShown(const QWidget *window);
    // Hides a shown window; shows, raises and activates a hidden one.
    static void showOrHideWindow(QWidget *window);
    // Shows the sheet window-modal on the window, whichever window that is
    // this time; on no window it stands alone.
    static void beginSheet(QWidget *sheet, QWidget *window);
};
