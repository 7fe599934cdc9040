#include "UndoManager.h"

#include <QUndoCommand>

// One step on the stack: the closures that revert it and, after an undo, the
// closures that redo it. QUndoStack calls redo() when the step is pushed; the
// change has been made by then, so that first call does nothing.
class UndoManager::GroupCommand : public QUndoCommand {
public:
    GroupCommand(UndoManager &manager, Actions undoActions, const QString &name)
        : QUndoCommand(name), manager_(manager), undoActions_(std::move(undoActions))
    {
    }

    void append(Actions actions)
    {
        for (Action &action : actions)
            undoActions_.push_back(std::move(action));
    }

    void undo() override { redoActions_ = manager_.replay(undoActions_, manager_.undoing_); }

    void redo() override
    {
        if (pushed_) {
            pushed_ = false;
            return;
        }
        undoActions_ = manager_.replay(redoActions_, manager_.redoing_);
    }

private:
    UndoManager &manager_;
    Actions undoActions_;
    Actions redoActions_;
    bool pushed_ = true;
};

UndoManager::UndoManager(QObject *parent) : QObject(parent)
{
    connect(&stack_, &QUndoStack::undoTextChanged, this, &UndoManager::undoActionNameChanged);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &UndoManager::redoActionNameChanged);
}

UndoManager::~UndoManager()
{
    // Steps may hold closures over objects that go away with the owner.
    stack_.clear();
}

void UndoManager::beginUndoGrouping()
{
    ++groupingLevel_;
    emit checkpoint();
}

void UndoManager::endUndoGrouping()
{
    Q_ASSERT(groupingLevel_ > 0);
    if (groupingLevel_ == 0)
        return;
    emit checkpoint();
    if (--groupingLevel_ > 0)
        return;
    Actions actions = std::move(openActions_);
    openActions_.clear();
    const QString name = std::exchange(openName_, QString());
    if (std::exchange(reopened_, false)) {
        // The newest step is ours to change, as in setActionName().
        if (!actions.empty() && stack_.index() > 0)
            static_cast<GroupCommand *>(const_cast<QUndoCommand *>(stack_.command(stack_.index() - 1)))
                ->append(std::move(actions));
        return;
    }
    if (!actions.empty())
        pushStep(std::move(actions), name);
}

bool UndoManager::reopenNewestStep()
{
    if (groupingLevel_ > 0 || undoing_ || redoing_ || stack_.index() == 0 || stack_.index() != stack_.count())
        return false;
    reopened_ = true;
    beginUndoGrouping();
    return true;
}

void UndoManager::registerUndo(Action action)
{
    if (!isUndoRegistrationEnabled())
        return;
    if (recording_)
        recording_->push_back(std::move(action));
    else if (groupingLevel_ > 0)
        openActions_.push_back(std::move(action));
    else
        pushStep({std::move(action)}, QString());
}

void UndoManager::setActionName(const QString &name)
{
    if (groupingLevel_ > 0) {
        openName_ = name;
        return;
    }
    // The stack hands out its steps read-only; renaming the newest one is safe
    // since the stack owns it as a mutable object. The stack does not see
    // the new name, so this tells those who show it.
    if (stack_.count() > 0 && stack_.index() == stack_.count() && !undoing_ && !redoing_) {
        QUndoCommand *newest = const_cast<QUndoCommand *>(stack_.command(stack_.index() - 1));
        if (newest->text() == name)
            return;
        newest->setText(name);
        emit undoActionNameChanged(name);
    }
}

void UndoManager::enableUndoRegistration()
{
    Q_ASSERT(disabled_ > 0);
    if (disabled_ > 0)
        --disabled_;
}

void UndoManager::undo()
{
    if (canUndo())
        stack_.undo();
}

void UndoManager::redo()
{
    if (canRedo())
        stack_.redo();
}

void UndoManager::removeAllActions()
{
    stack_.clear();
    openActions_.clear();
    openName_.clear();
    reopened_ = false;
    // What observers gathered belongs to a step that is gone: a change
    // gathered into it now would be recorded nowhere.
    emit checkpoint();
}

UndoManager::Actions UndoManager::replay(const Actions &actions, bool &flag)
{
    Actions recorded;
    Actions *outer = std::exchange(recording_, &recorded);
    flag = true;
    emit checkpoint();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        (*it)();
    emit checkpoint();
    flag = false;
    recording_ = outer;
    return recorded;
}

void UndoManager::pushStep(Actions actions, const QString &name)
{
    stack_.push(new GroupCommand(*this, std::move(actions), name));
}
