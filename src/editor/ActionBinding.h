#pragma once

#include "platform/Seam.h"

#include <QString>

class QAction;
class QMenu;
class QObject;

// How the editor window's menu items and toolbar items send their actions:
// by name, along the application's responder chain, enabled only while
// somebody answers them (the application installs its action router). With
// nothing installed the items stay inert.
class ActionBinding : public Seam<ActionBinding> {
public:
    // The property of a bound item that holds its action.
    static constexpr const char *ActionProperty = "routedAction";
    // The property of an item the edition hid: no validation shows it again.
    static constexpr const char *HiddenForGoodProperty = "hiddenForGood";

    // Triggering the item sends the action.
    virtual void bind(QAction *, const QString & /*action*/) {}
    // The menu's bound items are validated whenever it is about to show.
    virtual void bind(QMenu *) {}
    // Enables the bound item by whether its action is answered, and lets the
    // answering object validate it further.
    virtual void validate(QAction *) const {}
    // Sends the action to the first responder that answers it, with the
    // sender; false when nobody does.
    virtual bool sendAction(const QString & /*action*/, QObject * /*sender*/) const { return false; }
    // Whether the edition's menus offer an item that sends the action:
    // neither the item nor a menu it lies in is hidden by the edition.
    virtual bool offers(const QString & /*action*/) const { return false; }
};
