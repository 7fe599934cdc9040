/*
 * Toggles windows and turns a widget into a window-modal sheet of whichever window it is given.
 */
#include "SKTConvenience.h"

#include <QWidget>

bool SKTConvenience::isWindowShown(const QWidget *window) { return window && window->isVisible(); }

void SKTConvenience::showOrHideWindow(QWidget *window)
{
    if (!window)
        return;
    if (isWindowShown(window)) {
        window->hide();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void SKTConvenience::beginSheet(QWidget *sheet, QWidget *window)
{
    // Reparenting hides a widget, so it happens only for a different window and before show().
    if (sheet->parentWidget() != window)
        sheet->setParent(window, Qt::Sheet);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->show();
    sheet->raise();
}
