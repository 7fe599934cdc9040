/*
 * Finds a method by name in Qt's meta-object data and calls it on the object that has it.
 * answerer() tries the object first, then its command families in order. respondsToAction() stops
 * there, while sendAction() looks the method up again on the answerer to call it.
 */
#include "ActionInvocation.h"

#include "CommandFamily.h"

#include <QMetaMethod>
#include <QObject>

#include <optional>

namespace {

// A class's own methods come after its base's: searching from the end, a
// derived class answering an action overrides its base.
std::optional<QMetaMethod> invokable(const QObject *object, const QString &action)
{
    const QMetaObject *meta = object->metaObject();
    const QByteArray name = action.toUtf8();
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        // Only the bare name is compared, so an overload that takes other parameters is passed
        // over below and the search goes on.
        if (method.name() != name || method.access() != QMetaMethod::Public
            || method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Constructor)
            continue;
        if (method.parameterCount() == 0
            || (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::QObjectStar))
            return method;
    }
    return std::nullopt;
}

} // namespace

QObject *ActionInvocation::answerer(QObject *object, const QString &action)
{
    if (!object)
        return nullptr;
    if (invokable(object, action))
        return object;
    for (CommandFamily *family : CommandFamily::familiesOf(*object))
        if (invokable(family, action))
            return family;
    return nullptr;
}

bool ActionInvocation::respondsToAction(const QObject *object, const QString &action)
{
    // Finding the answerer changes nothing.
    return answerer(const_cast<QObject *>(object), action) != nullptr;
}

bool ActionInvocation::sendAction(QObject *target, const QString &action, QObject *sender)
{
    QObject *answering = answerer(target, action);
    const std::optional<QMetaMethod> method = answering ? invokable(answering, action) : std::nullopt;
    // A null target ends here too, since answerer() gives null for it.
    if (!method)
        return false;
    // A direct connection runs the method before sendAction() returns; the result tells whether
    // the call was made, not what the method returned.
    return method->parameterCount() == 0 ? method->invoke(answering, Qt::DirectConnection)
                                         : method->invoke(answering, Qt::DirectConnection, Q_ARG(QObject *, sender));
}
