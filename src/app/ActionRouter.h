#pragma once

#include "editor/ActionBinding.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QAction;
class QMenu;

// Delivers actions that name no target. An action is the name of an
// invokable method (taking nothing, or the sender as a QObject *); it goes
// to the first of these that has one: the focused widget and its parents,
// the front editor window's main responder (its canvas, which keeps the
// selection's commands while a button or a list of the window has the
// focus, but not while a text field has it), the front editor window, that
// window's document, the application delegate. Each of these answers by
// itself or by one of its command families, asked after it; a family that
// answers is the target and validates the item. Menu items, toolbars and
// buttons bound here are enabled only while somebody answers their
// action, and the object answering a menu
// item's action may validate it further with an invokable
// bool validateMenuItem(QObject *item). An item whose action is still to
// come is disabled and says so; an editor window's own item (its
// toolbar's) is validated only while that window is in front.
class ActionRouter : public QObject, public ActionBinding {
    Q_OBJECT

public:
    explicit ActionRouter(QObject *applicationDelegate, QObject *parent = nullptr);

    // The editor window in front, its document and its main responder; any
    // may be null.
    void setFrontEditorWindow(QObject *window, QObject *document, QObject *mainResponder = nullptr);

    QList<QObject *> responderChain() const;
    // The first responder, or command family of a responder, with an
    // invokable of that name; null when none has one.
    QObject *targetForAction(const QString &action) const;
    // Sends the action; false when nobody answers it.
    bool sendAction(const QString &action, QObject *sender = nullptr) const override;
    // Sends the action to that object or its command families only; false
    // when none of them answers.
    static bool sendActionTo(QObject *target, const QString &action, QObject *sender = nullptr);

    // Triggering the item or clicking the button sends the action; the
    // menu's items are checked whenever it opens.
    void bind(QAction *item, const QString &action) override;
    void bind(QAbstractButton *button, const QString &action);
    void bind(QMenu *menu) override;
    // Enables each bound item and button by whether its action is answered;
    // items bound to no action are left alone.
    void validate(QAction *item) const override;
    void validate(QAbstractButton *button) const;
    bool offers(const QString &action) const override;

    static QString actionOf(const QObject *item);

private:
    // Disabled, with a tool tip that says the command is still to come.
    template <typename Item>
    static void markToCome(Item *item);

    QPointer<QObject> delegate_;
    QPointer<QObject> frontWindow_;
    QPointer<QObject> frontDocument_;
    QPointer<QObject> mainResponder_;
    QList<QPointer<QAction>> boundItems_;
};
