#pragma once

#include "SavedPageTest.h"
#include "TextDifference.h"
#include "UserInput.h"

#include "canvas/CanvasContextMenu.h"
#include "document/SKTDocument.h"
#include "editor/EditorMenus.h"
#include "platform/UndoManager.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <string>

// Commands run on a saved page as the user runs them, and what they leave:
// a change of what the page writes marks the page edited and one Undo takes
// it back.
class RecordedCommandTest : public SavedPageTest {
protected:
    // The page as saving writes it: prepared, then generated.
    GeneratedPage designed(SKTWindowController *window)
    {
        SKTDocument &page = *window->document();
        const GenerationOptions design{page.location().pageName, GenerationOptions::Purpose::Design};
        generator.prepare(page, design);
        return generator.generate(page, design);
    }

    QString designForm(SKTWindowController *window) { return designed(window).pageText; }

    // The page built by build saved, closed and opened again: a saved page
    // with nothing to undo.
    SKTWindowController *savedPage(SKTWindowController *window, const QString &fileName)
    {
        return reopen(window, saveAs(window, fileName));
    }

    // Runs the command on the saved, unedited page and checks the rule: a
    // change of the design form marks the page and is one undo step that
    // brings the design form back byte for byte, and redo makes it again.
    // Answers whether the design form changed.
    bool runRecorded(SKTWindowController *window, const std::function<bool()> &command)
    {
        SKTDocument &page = *window->document();
        UndoManager &undo = page.undoManager();
        EXPECT_FALSE(page.isDocumentEdited());
        // Steps taken back stay on the stack until a new one replaces them.
        const int steps = undo.stack()->index();
        const QString before = designForm(window);
        EXPECT_TRUE(command()) << "the command is offered";
        const QString after = designForm(window);
        if (after == before)
            return false;
        // A viewer never asks: it writes no page.
        EXPECT_TRUE(page.isDocumentEdited() || gSuppressEditedState) << "the close question asks about the change";
        EXPECT_EQ(undo.stack()->index(), steps + 1) << "one undo step";
        EXPECT_EQ(undoItemTitle(window), stepTitle(QStringLiteral("Undo"), undo.undoActionName()))
            << "Edit's Undo item names the step";
        undo.undo();
        const QString undone = designForm(window);
        EXPECT_TRUE(undone == before) << "Undo brings the page back:\n" << difference(before, undone);
        undo.redo();
        const QString redone = designForm(window);
        EXPECT_TRUE(redone == after) << "Redo makes the change again:\n" << difference(after, redone);
        return true;
    }

    // An Undo or Redo item's title for the step it would take.
    static QString stepTitle(const QString &plain, const QString &step)
    {
        return step.isEmpty() ? plain : plain + QLatin1Char(' ') + step;
    }

    // The title the window's Edit > Undo item shows now.
    static QString undoItemTitle(SKTWindowController *window)
    {
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            if (menu->objectName() == QLatin1String(EditorMenus::EditMenuName))
                for (const QAction *item : menu->actions())
                    if (item->shortcut() == QKeySequence(QKeySequence::Undo))
                        return item->text();
        return {};
    }

    // The two texts around where they first differ.
    static std::string difference(const QString &expected, const QString &actual)
    {
        return textDifference(expected, actual);
    }
};
