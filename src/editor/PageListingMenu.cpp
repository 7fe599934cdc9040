/*
 * Builds the menu from one table: each entry becomes a translated action bound by name through
 * ActionBinding, or a separator. A new command needs only a row in kItems, provided its action
 * name is one the binding knows.
 */
#include "PageListingMenu.h"

#include "ActionBinding.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

// The items in menu order; an item without an action is a separator.
struct Item {
    const char *title;
    const char *action;
};
// Titles are stored untranslated and looked up in make, so the context in the macro has to match
// the one given to translate there.
constexpr Item kItems[] = {
    {QT_TRANSLATE_NOOP("PageListingMenu", "New Page..."), "showAddNewPageWindow"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "New Page from Template..."), "showAddNewFromTemplateWindow"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "New Form..."), "showAddNewFormWindow"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "New Blank Page"), "directlyAddBlankPage"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Insert Blank Page"), "insertBlankPage"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Base Template..."), "showAddBaseTemplateWindow"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Shared Header"), "directlyAddHeader"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Shared Footer"), "directlyAddFooter"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Duplicate Page"), "duplicatePage"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Delete Page"), "deletePage"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Copy Page Link"), "grabPageLink"},
    {QT_TRANSLATE_NOOP("PageListingMenu", "Page Title..."), "showAdjustPageNumberSheet"},
};

} // namespace

// A given parent owns the menu; with a null parent the caller has to delete it.
QMenu *PageListingMenu::make(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("pageListingMenu"));
    ActionBinding::current().bind(menu);
    for (const Item &item : kItems) {
        // Only the action is tested, so a separator's title is not read.
        if (!item.action) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QCoreApplication::translate("PageListingMenu", item.title));
        ActionBinding::current().bind(action, QString::fromLatin1(item.action));
    }
    return menu;
}
