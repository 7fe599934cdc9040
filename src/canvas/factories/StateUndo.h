#pragma once

#include "platform/UndoManager.h"

#include <QPointer>

// Registers an undo that puts the element's state back and registers, in
// turn, the state it replaces, so that redo needs nothing of its own. The
// state is what a command changes that the page does not record itself; it
// has State::of(element) and applyTo(element). An element gone by then is
// left alone.
template <typename State, typename Element>
void registerStateRestore(UndoManager &undo, const QPointer<Element> &element, const State &state)
{
    undo.registerUndo([&undo, element, state] {
        if (!element)
            return;
        const State replaced = State::of(*element);
        state.applyTo(*element);
        registerStateRestore(undo, element, replaced);
    });
}
