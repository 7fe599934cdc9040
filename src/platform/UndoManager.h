#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

// Registration-style undo over QUndoStack. Code that has already made a change
// registers the closure that reverts it; every registration between
// beginUndoGrouping() and the matching endUndoGrouping() becomes one step on
// the stack, named by setActionName(). Undoing a step runs its closures in
// reverse order; whatever they register meanwhile becomes the step's redo, and
// the other way round, so redo needs no code of its own.
//
// Each user action (a canvas drag, an inspector edit, a menu command) opens
// one group, most simply with an UndoGroup on the stack of the handler. A
// registration made outside any group is a step of its own.
class UndoManager : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit UndoManager(QObject *parent = nullptr);
    ~UndoManager() override;

    // The stack behind the manager, for undo/redo menu actions and views.
    QUndoStack *stack() { return &stack_; }

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return groupingLevel_; }

    void registerUndo(Action action);
    // Opens a group whose registrations join the newest step rather than
    // make one: the late end of a user action, such as the rounding that
    // follows a slider's last move. The step keeps its name. False, and no
    // group, while a group is open, with no step, or with the newest step
    // undone.
    bool reopenNewestStep();
    // Names the open group, or the newest step when no group is open (which
    // tells undoActionNameChanged).
    void setActionName(const QString &name);

    bool isUndoing() const { return undoing_; }
    bool isRedoing() const { return redoing_; }

    void disableUndoRegistration() { ++disabled_; }
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return disabled_ == 0; }

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    QString undoActionName() const { return stack_.undoText(); }
    QString redoActionName() const { return stack_.redoText(); }
    int count() const { return int(stack_.count()); }
    // Whether the stack stands where setClean() last marked it (the last save).
    bool isClean() const { return stack_.isClean(); }
    void setClean() { stack_.setClean(); }

    void undo();
    void redo();
    void removeAllActions();

signals:
    // Sent whenever a group opens or closes, around undo and redo, and as
    // every step is removed, so that observers can forget what they
    // gathered for the previous group.
    void checkpoint();
    // The name of the step Undo (Redo) would take, whenever it changes: a
    // step made, undone, redone or renamed after it was made.
    void undoActionNameChanged(const QString &name);
    void redoActionNameChanged(const QString &name);

private:
    class GroupCommand;
    using Actions = std::vector<Action>;

    Actions replay(const Actions &actions, bool &flag);
    void pushStep(Actions actions, const QString &name);

    QUndoStack stack_;
    int groupingLevel_ = 0;
    int disabled_ = 0;
    bool undoing_ = false;
    bool redoing_ = false;
    bool reopened_ = false;
    Actions openActions_;
    QString openName_;
    Actions *recording_ = nullptr; // registrations made while undoing or redoing
};

// Opens an undo group for the lifetime of a scope.
class UndoGroup {
public:
    explicit UndoGroup(UndoManager &manager) : manager_(manager) { manager_.beginUndoGrouping(); }
    ~UndoGroup() { manager_.endUndoGrouping(); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    UndoManager &manager_;
};
