#include "ActionRouter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QWidget>

namespace {

// The action a bound item or button sends.
constexpr const char *kActionProperty = "routedAction";

std::optional<QMetaMethod> invokable(const QObject *object, const QString &action)
{
    const QMetaObject *meta = object->metaObject();
    const QByteArray name = action.toUtf8();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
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

ActionRouter::ActionRouter(QObject *applicationDelegate, QObject *parent)
    : QObject(parent), delegate_(applicationDelegate)
{
}

void ActionRouter::setFrontEditorWindow(QObject *window, QObject *document)
{
    frontWindow_ = window;
    frontDocument_ = document;
}

QList<QObject *> ActionRouter::responderChain() const
{
    QList<QObject *> chain;
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        chain.append(widget);
    for (QObject *responder : {frontWindow_.data(), frontDocument_.data(), delegate_.data()})
        if (responder && !chain.contains(responder))
            chain.append(responder);
    return chain;
}

QObject *ActionRouter::targetForAction(const QString &action) const
{
    for (QObject *responder : responderChain())
        if (invokable(responder, action))
            return responder;
    return nullptr;
}

bool ActionRouter::sendAction(const QString &action, QObject *sender) const
{
    QObject *target = targetForAction(action);
    return target && sendActionTo(target, action, sender);
}

bool ActionRouter::sendActionTo(QObject *target, const QString &action, QObject *sender)
{
    const std::optional<QMetaMethod> method = target ? invokable(target, action) : std::nullopt;
    if (!method)
        return false;
    return method->parameterCount() == 0 ? method->invoke(target, Qt::DirectConnection)
                                         : method->invoke(target, Qt::DirectConnection, Q_ARG(QObject *, sender));
}

void ActionRouter::bind(QAction *item, const QString &action)
{
    item->setProperty(kActionProperty, action);
    connect(item, &QAction::triggered, this, [this, item] { sendAction(actionOf(item), item); });
    validate(item);
}

void ActionRouter::bind(QAbstractButton *button, const QString &action)
{
    button->setProperty(kActionProperty, action);
    disconnect(button, &QAbstractButton::clicked, this, nullptr);
    connect(button, &QAbstractButton::clicked, this, [this, button] { sendAction(actionOf(button), button); });
    validate(button);
}

void ActionRouter::bind(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction *item : menu->actions())
            if (!actionOf(item).isEmpty())
                validate(item);
    });
}

void ActionRouter::validate(QAction *item) const { item->setEnabled(targetForAction(actionOf(item)) != nullptr); }

void ActionRouter::validate(QAbstractButton *button) const
{
    button->setEnabled(targetForAction(actionOf(button)) != nullptr);
}

QString ActionRouter::actionOf(const QObject *item) { return item->property(kActionProperty).toString(); }
