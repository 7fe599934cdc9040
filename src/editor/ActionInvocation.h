#pragma once

#include <QString>

class QObject;

// Actions by name: an action is the name of a public invokable method that
// takes nothing or the sender (a QObject *). Menus, toolbars, notifications
// and pop-ups reach the objects that answer them this way, so an object
// answers an action by having the method.
class ActionInvocation {
public:
    static bool respondsToAction(const QObject *object, const QString &action);
    // Calls the object's method; false when it has none.
    static bool sendAction(QObject *target, const QString &action, QObject *sender = nullptr);
};
