/*
 * Checks an undo manager that stores closures and replays them. A change registers its own
 * reversal; when that runs during an undo, the change it makes registers again and becomes the
 * redo. Groups gather several registrations into one step, which can carry a name, and the manager
 * signals when the names of the next undo and redo steps change.
 */
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

namespace {

// A value whose every change registers its own reversal, the way elements
// and documents use the manager.
struct Tracked {
    UndoManager &undo;
    int value = 0;
    // Undo and redo come back through here, so one function feeds both stacks. The closure keeps
    // this pointer, so the object must stay in place while its steps can be replayed.
    void set(int v)
    {
        const int old = value;
        value = v;
        undo.registerUndo([this, old] { set(old); });
    }
};

TEST(UndoManager, AGroupIsOneNamedStepAndRedoComesFromUndo)
{
    UndoManager undo;
    Tracked a{undo}, b{undo};
    {
        UndoGroup group(undo);
        a.set(1);
        a.set(2);
        b.set(5);
        undo.setActionName("Move");
    }
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoActionName(), "Move");

    // Reversals have to run last first: a goes 2, 1, 0. In the order of registration it would end
    // at 1.
    undo.undo();
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(undo.redoActionName(), "Move");

    undo.redo();
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 5);
    undo.undo();
    undo.redo();
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(undo.count(), 1);
}

TEST(UndoManager, NestedGroupsCloseAtTheOutermostAndEmptyGroupsLeaveNoStep)
{
    UndoManager undo;
    Tracked a{undo};
    int checkpoints = 0;
    QObject::connect(&undo, &UndoManager::checkpoint, [&] { ++checkpoints; });
    undo.beginUndoGrouping();
    undo.beginUndoGrouping();
    a.set(1);
    undo.endUndoGrouping();
    // Closing the inner group makes no step yet; the change after it still joins the same one.
    EXPECT_EQ(undo.count(), 0);
    a.set(2);
    undo.endUndoGrouping();
    EXPECT_EQ(undo.count(), 1);
    // Taken before the empty group below, so the four signals cover two begins, two ends and the
    // two changes between them.
    EXPECT_EQ(checkpoints, 4);
    {
        UndoGroup nothing(undo);
    }
    EXPECT_EQ(undo.count(), 1);
    undo.undo();
    EXPECT_EQ(a.value, 0);
}

TEST(UndoManager, DisabledRegistrationAndUngroupedChanges)
{
    UndoManager undo;
    Tracked a{undo};
    // The change itself still happens, but leaves no reversal. The value 7 is thus the floor that
    // the undos further down return to.
    undo.disableUndoRegistration();
    a.set(7);
    undo.enableUndoRegistration();
    EXPECT_FALSE(undo.canUndo());

    a.set(8);
    // Outside a group the name goes to the step just made. The next change starts a step without
    // it, and \"Nudge\" shows again once that one is undone.
    undo.setActionName("Nudge");
    a.set(9);
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(undo.undoActionName(), "");
    undo.undo();
    EXPECT_EQ(a.value, 8);
    EXPECT_EQ(undo.undoActionName(), "Nudge");
    undo.undo();
    EXPECT_EQ(a.value, 7);
    EXPECT_FALSE(undo.canUndo());
    // Both steps are waiting to be redone at this point, so clearing must empty the redo side as
    // well.
    undo.removeAllActions();
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, ReportsUndoingAndRedoingWhileReplaying)
{
    UndoManager undo;
    QStringList seen;
    {
        UndoGroup group(undo);
        // The inner closure is registered while the outer one runs as an undo, so it lands on the
        // redo side and runs at redo().
        undo.registerUndo([&] {
            seen << QString("undoing=%1 redoing=%2").arg(undo.isUndoing()).arg(undo.isRedoing());
            undo.registerUndo([&] { seen << QString("redo undoing=%1 redoing=%2").arg(undo.isUndoing()).arg(undo.isRedoing()); });
        });
    }
    undo.undo();
    undo.redo();
    EXPECT_EQ(seen, QStringList({"undoing=1 redoing=0", "redo undoing=0 redoing=1"}));
    EXPECT_FALSE(undo.isUndoing());
    EXPECT_FALSE(undo.isRedoing());
}

// Whoever shows the name of the step Undo (Redo) would take hears of every
// change of it, a step renamed after it was made among them.
TEST(UndoManager, AnnouncesTheNamesOfTheStepsUndoAndRedoWouldTake)
{
    QStringList undoNames;
    QStringList redoNames;
    UndoManager undo;
    Tracked a{undo};
    QObject::connect(&undo, &UndoManager::undoActionNameChanged, [&](const QString &name) { undoNames << name; });
    QObject::connect(&undo, &UndoManager::redoActionNameChanged, [&](const QString &name) { redoNames << name; });
    a.set(1);
    undo.setActionName("Change of Text");
    // Setting the same name again announces nothing, so the list holds two entries and not three.
    undo.setActionName("Change of Text");
    EXPECT_EQ(undoNames, QStringList({"", "Change of Text"}));
    undo.undo();
    EXPECT_EQ(undoNames.last(), "");
    EXPECT_EQ(redoNames.last(), "Change of Text");
}

} // namespace
