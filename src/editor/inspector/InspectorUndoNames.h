#pragma once

#include <QString>

#include <optional>

// The names of the element keys the inspector edits, as the Undo menu shows
// them ("Opacity" in "Change of Opacity"), translated in the context
// "UndoStrings". The position keys need none: they change "bounds", which
// elements name themselves.
class InspectorUndoNames {
public:
    static std::optional<QString> nameForKey(const QString &key);
};
