#pragma once

#include "canvas/menus/CanvasMenuState.h"
#include "platform/CommandFamily.h"

#include <QList>

#include <functional>
#include <optional>

class SKTGraphic;
class SKTGraphicView;

// A family of the canvas's commands, made by the canvas and owned by it.
// Its slots are the commands, named after their actions; the canvas's menu
// table decides how their items show (CanvasMenuValidation), and the
// family answers the predicates of its own commands that the table asks.
class CanvasCommandFamily : public CommandFamily {
    Q_OBJECT

public:
    explicit CanvasCommandFamily(SKTGraphicView &canvas);

    // A main-menu item of one of the family's actions, as a menu opens or
    // its shortcut is pressed: shown, titled and enabled as the canvas's
    // menu table says for the canvas's selection.
    Q_INVOKABLE virtual bool validateMenuItem(QObject *item);
    // The answer to a predicate of one of the family's commands; none for
    // the predicates of other families.
    virtual std::optional<bool> answers(CommandPredicate predicate);

protected:
    // The element the canvas holds for the commands while it is still on
    // the bound page (an undo step may keep a removed one alive); none.
    template <typename Kind>
    Kind *onPage(Kind *held) const
    {
        return held && isOnPage(*held) ? held : nullptr;
    }
    bool isOnPage(const SKTGraphic &graphic) const;
    // Runs a menu command's work on the bound page as one undo group;
    // nothing while unbound.
    void runCommand(const std::function<void()> &work);
    // The work on the selection as one undo step that records every value
    // it changes, not only the undo keys; nothing without a selection.
    void recordSelectionEdit(const std::function<void(const QList<SKTGraphic *> &)> &work);
    // The same on the given elements; nothing without any.
    void recordEdit(const QList<SKTGraphic *> &graphics, const std::function<void(const QList<SKTGraphic *> &)> &work);

    SKTGraphicView &canvas_;
};
