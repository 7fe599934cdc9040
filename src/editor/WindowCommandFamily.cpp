#include "WindowCommandFamily.h"

#include "ActionBinding.h"
#include "EditorToolbar.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"

#include <QAction>

WindowCommandFamily::WindowCommandFamily(SKTWindowController &window) : CommandFamily(window), window_(window) {}

void WindowCommandFamily::readMenuState(MenuItemValidation::Window &) const {}

MenuItemValidation::Window WindowCommandFamily::menuState() const
{
    MenuItemValidation::Window state = MenuItemValidation::Window::withEditionSwitches();
    state.siteHasPages = !window_.sitePages().siteIconArray().isEmpty();
    readMenuState(state);
    return state;
}

bool WindowCommandFamily::validateMenuItem(QObject *item)
{
    auto *action = qobject_cast<QAction *>(item);
    if (!action)
        return true;
    // The item may be another window's too: what this window hid is its own.
    const QString routed = action->property(ActionBinding::ActionProperty).toString();
    const MenuItemValidation::Item shown{action->isEnabled(), window_.hidesForGood(routed), action->isChecked(),
                                         action->text()};
    const MenuItemValidation::Item validated = MenuItemValidation::validateMenuItem(routed, shown, menuState());
    // A site's window only waits for its pages.
    if (validated.hidden && MenuItemValidation::hidesForGood(routed) && !window_.editsSite())
        window_.hideForGood(routed);
    if (!action->property(ActionBinding::HiddenForGoodProperty).toBool())
        action->setVisible(!validated.hidden);
    if (action->isCheckable())
        action->setChecked(validated.checked);
    if (validated.title != shown.title)
        action->setText(validated.title);
    // The page has its say on its toolbar items: form pages have no web preview.
    SKTDocument *document = window_.document();
    if (document && qobject_cast<EditorToolbar *>(action->parent())
        && !document->validateToolbarItem(routed + QLatin1Char(':')))
        return false;
    return validated.enabled;
}
