#pragma once

#include <QCoreApplication>
#include <QString>

// The name of an undo action as the Undo menu shows it, looked up among the
// translations of undo names; the English name is the key and the fallback.
inline QString undoString(const char *name)
{
    return QCoreApplication::translate("UndoStrings", name);
}
