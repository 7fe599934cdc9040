#include "ActionRouter.h"

#include "ActionsToCome.h"

#include "editor/SKTWindowController.h"
#include "platform/ActionInvocation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>

namespace {

// The target's menu validation, by its signature.
constexpr const char *kValidateMenuItem = "validateMenuItem(QObject*)";

// The answer of the target's menu validation. A target without one
// answers yes and shows the item, which another responder's validation
// may have hidden; an item hidden for good stays hidden.
bool validatedBy(QObject *target, QAction *item)
{
    const QMetaObject *meta = target->metaObject();
    const int index = meta->indexOfMethod(kValidateMenuItem);
    if (index < 0 || meta->method(index).returnType() != QMetaType::Bool) {
        if (!item->property(ActionBinding::HiddenForGoodProperty).toBool())
            item->setVisible(true);
        return true;
    }
    bool enabled = true;
    meta->method(index).invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, enabled),
                               Q_ARG(QObject *, item));
    return enabled;
}

// The editor window whose own item this is (a toolbar's), or null for the
// items of the shared menus, which live in menus of their own.
const QWidget *ownerEditorWindow(const QAction *item)
{
    const QList<QObject *> places = item->associatedObjects();
    for (const QObject *place : places)
        if (const auto *widget = qobject_cast<const QWidget *>(place); widget && !qobject_cast<const QMenu *>(widget))
            return qobject_cast<const SKTWindowController *>(widget->window());
    return nullptr;
}

} // namespace

ActionRouter::ActionRouter(QObject *applicationDelegate, QObject *parent)
    : QObject(parent), delegate_(applicationDelegate)
{
}

void ActionRouter::setFrontEditorWindow(QObject *window, QObject *document, QObject *mainResponder)
{
    frontWindow_ = window;
    frontDocument_ = document;
    mainResponder_ = mainResponder;
}

QList<QObject *> ActionRouter::responderChain() const
{
    QList<QObject *> chain;
    QWidget *focus = QApplication::focusWidget();
    // A window just brought to the front may not have the focus yet: the
    // one it takes over from does not answer for it.
    if (focus && focus->window() != frontWindow_.data() && qobject_cast<SKTWindowController *>(focus->window()))
        focus = nullptr;
    for (QWidget *widget = focus; widget; widget = widget->parentWidget())
        chain.append(widget);
    // While text is typed, the selection's commands stay out of reach.
    QObject *mainResponder = focus && focus->testAttribute(Qt::WA_InputMethodEnabled) ? nullptr : mainResponder_.data();
    for (QObject *responder : {mainResponder, frontWindow_.data(), frontDocument_.data(), delegate_.data()})
        if (responder && !chain.contains(responder))
            chain.append(responder);
    return chain;
}

QObject *ActionRouter::targetForAction(const QString &action) const
{
    for (QObject *responder : responderChain())
        if (QObject *answering = ActionInvocation::answerer(responder, action))
            return answering;
    return nullptr;
}

bool ActionRouter::sendAction(const QString &action, QObject *sender) const
{
    QObject *target = targetForAction(action);
    return target && sendActionTo(target, action, sender);
}

bool ActionRouter::sendActionTo(QObject *target, const QString &action, QObject *sender)
{
    return ActionInvocation::sendAction(target, action, sender);
}

void ActionRouter::bind(QAction *item, const QString &action)
{
    boundItems_.append(item);
    item->setProperty(ActionProperty, action);
    connect(item, &QAction::triggered, this, [this, item] { sendAction(actionOf(item), item); });
    validate(item);
}

void ActionRouter::bind(QAbstractButton *button, const QString &action)
{
    button->setProperty(ActionProperty, action);
    disconnect(button, &QAbstractButton::clicked, this, nullptr);
    connect(button, &QAbstractButton::clicked, this, [this, button] { sendAction(actionOf(button), button); });
    validate(button);
}

void ActionRouter::bind(QMenu *menu)
{
    // Items still to come say so.
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction *item : menu->actions())
            if (!actionOf(item).isEmpty())
                validate(item);
    });
}

void ActionRouter::validate(QAction *item) const
{
    const QString action = actionOf(item);
    if (action.isEmpty())
        return;
    if (ActionsToCome::contains(action)) {
        markToCome(item);
        return;
    }
    // Another window's own item waits for that window to come to the front,
    // which validates it: the front window must not answer for it.
    const QWidget *owner = ownerEditorWindow(item);
    if (owner && owner != frontWindow_.data())
        return;
    QObject *target = targetForAction(action);
    item->setEnabled(target && validatedBy(target, item));
}

void ActionRouter::validate(QAbstractButton *button) const
{
    const QString action = actionOf(button);
    if (ActionsToCome::contains(action)) {
        markToCome(button);
        return;
    }
    button->setEnabled(targetForAction(action) != nullptr);
}

template <typename Item>
void ActionRouter::markToCome(Item *item)
{
    item->setEnabled(false);
    item->setToolTip(ActionsToCome::toolTip());
}

namespace {

// Neither the item nor a menu above it is hidden by the edition.
bool isOffered(const QAction *item)
{
    if (item->property(ActionBinding::HiddenForGoodProperty).toBool())
        return false;
    const QList<QObject *> places = item->associatedObjects();
    return std::all_of(places.begin(), places.end(), [](const QObject *place) {
        const auto *menu = qobject_cast<const QMenu *>(place);
        return !menu || isOffered(menu->menuAction());
    });
}

} // namespace

bool ActionRouter::offers(const QString &action) const
{
    return std::any_of(boundItems_.begin(), boundItems_.end(), [&action](const QPointer<QAction> &item) {
        return item && actionOf(item) == action && isOffered(item);
    });
}

QString ActionRouter::actionOf(const QObject *item) { return item->property(ActionProperty).toString(); }
