#pragma once

#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class SKTGraphicView;
class UndoManager;

// The editor window's own edit commands: Undo and Redo following its page's
// steps, and Delete on its canvas, in an edit menu named "editMenu" into
// which the application puts its shared edit items after these.
class EditorMenus {
public:
    static constexpr const char *EditMenuName = "editMenu";

    EditorMenus(QMenuBar *menuBar, SKTGraphicView *canvas);

    // Undo and Redo follow this undo record's steps and their names; none
    // leaves them disabled.
    void setUndoManager(UndoManager *undo);
    // Validates every routed item of the bar, so that the shortcuts of the
    // items the window answers work before their menu was ever opened.
    void validateItems(QMenuBar *menuBar) const;

private:
    QMenu *editMenu_;
    QAction *undo_;
    QAction *redo_;
    QPointer<UndoManager> record_;
};
