#pragma once

#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;
class SKTGraphicView;

// The editor window's own menus: File (opening and saving a page
// document), Edit (undo, redo and delete on the canvas; cut, copy, paste and
// duplicate routed to whoever has the focus), View (grid, ruler units, the
// canvas sizes, inspector), Insert (mail-merge tags, the address block,
// badges, form fields, lines, HTML snippets, the table, the sitemaps, the
// gallery, the slideshow, the pickers of the default palettes' text boxes and
// shapes, and image masks; until the editions' own menus), Publish (the
// connection settings) and Window (a further window on the page). All but
// undo, redo and delete send their actions through the application's action
// binding, which validates them as a menu opens.
class EditorMenus {
public:
    EditorMenus(QMenuBar *menuBar, SKTGraphicView *canvas);

    // Undo and Redo follow this stack's steps; none leaves them disabled.
    void setUndoStack(QUndoStack *stack);
    // Validates every routed item, so that the shortcuts of the items the
    // window answers work before their menu was ever opened.
    void validateItems(QMenuBar *menuBar) const;

private:
    void buildFileMenu(QMenuBar *menuBar);
    void buildEditMenu(SKTGraphicView *canvas);
    void buildViewMenu();
    void buildInsertMenu(QMenu *menu);

    QMenu *editMenu_;
    QMenu *viewMenu_;
    QAction *undo_;
    QAction *redo_;
    QPointer<QUndoStack> stack_;
};
