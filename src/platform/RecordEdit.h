#pragma once

#include "UndoManager.h"

#include <QString>

#include <functional>
#include <utility>

// An edit of values the page's own recording does not see (the records of a
// table's cells, a picture's mask, the page's colour), as one undo step:
// get reads the values, set writes them back, name is the Undo menu's (an
// empty name leaves the step's name to others). Taken before the change,
// registered after it: undoing sets back what get answered before and
// registers, in turn, what it replaces, so redo needs nothing of its own.
// get and set check themselves that what they reach still exists.
template <typename Value>
class RecordEdit {
public:
    using Get = std::function<Value()>;
    using Set = std::function<void(const Value &)>;

    RecordEdit(Get get, Set set, QString name = {})
        : get_(std::move(get)), set_(std::move(set)), name_(std::move(name)), before_(get_())
    {
    }

    // Registers the edit when it changed anything (Value has ==); true when
    // it did.
    bool registerOn(UndoManager &undo) const
    {
        if (get_() == before_)
            return false;
        registerRestore(undo, before_);
        if (!name_.isEmpty())
            undo.setActionName(name_);
        return true;
    }

private:
    void registerRestore(UndoManager &undo, const Value &value) const
    {
        undo.registerUndo([&undo, edit = *this, value] {
            const Value replaced = edit.get_();
            edit.set_(value);
            edit.registerRestore(undo, replaced);
        });
    }

    Get get_;
    Set set_;
    QString name_;
    Value before_;
};
