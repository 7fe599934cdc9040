#pragma once

#include <QString>

class QObject;

// Actions by name: an action is the name of a public invokable method that
// takes nothing or the sender (a QObject *). Menus, toolbars, notifications
// and pop-ups reach the objects that answer them this way, so an object
// answers an action by having the method, or by owning a command family
// that has it.
class ActionInvocation {
public:
    // The object itself when it has the method, else the first of its
    // command families that has it; null when none does.
    static QObject *answerer(QObject *object, const QString &action);
    static bool respondsToAction(const QObject *object, const QString &action);
    // Calls the answerer's method; false when there is none.
    static bool sendAction(QObject *target, const QString &action, QObject *sender = nullptr);
};
