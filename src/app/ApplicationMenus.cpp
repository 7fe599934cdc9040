/*
 * Builds the application's menus from MenuTable, adapts them to the running edition and puts them
 * into the menu bars of windows. The constructor builds everything in the table's own titles;
 * runAppSpecificMenuSetups then hides, renames and repoints items and translates the texts last.
 * installInto comes after that, once for each bar. The menus and their items are shared by all
 * bars, so a change to one shows in every window; only the Edit menu is made for each bar, from a
 * shared list of items.
 */
#include "ApplicationMenus.h"

#include "ActionRouter.h"
#include "EditionMenus.h"
#include "MenuTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// A key without a translation comes back unchanged, so untranslated titles still show.
QString localized(const QString &key)
{
    return QCoreApplication::translate(ApplicationMenus::LocalizationContext, key.toUtf8().constData());
}

// Application-menu titles that carry the application's name. There is no
// Hide command here, so Quit takes the name instead.
QString withDisplayName(const QString &title, const QString &displayName)
{
    // The keys are the untranslated titles, so the name has to be put in before the title is
    // translated.
    static const QHash<QString, QString> formats{{QStringLiteral("About"), QStringLiteral("About %1")},
                                                 {QStringLiteral("Quit"), QStringLiteral("Quit %1")}};
    const auto format = formats.constFind(title);
    return format == formats.constEnd() ? title : format->arg(displayName);
}

} // namespace

ApplicationMenus::ApplicationMenus(ActionRouter &router, QObject *parent) : QObject(parent), router_(router)
{
    build();
}

ApplicationMenus::~ApplicationMenus() = default;

void ApplicationMenus::build()
{
    for (const MenuTable::Menu &entry : MenuTable::menus()) {
        const QString outlet = QString::fromLatin1(entry.outlet);
        // The Edit menu gets no entry in menus_. The rest of the class relies on this: menu()
        // answers null for it, which marks it as the one made for each bar.
        if (outlet == QLatin1String(MenuTable::kEditMenu)) {
            editTitle_ = QString::fromLatin1(entry.key);
            continue;
        }
        // Made without a parent, since a menu can only have a widget as its parent; ownedMenus_
        // keeps it alive instead.
        auto &menu = ownedMenus_.emplace_back(std::make_unique<QMenu>(QString::fromLatin1(entry.key)));
        menu->setObjectName(outlet);
        router_.bind(menu.get());
        menus_.insert(outlet, menu.get());
        if (entry.barItem)
            items_.insert(QString::fromLatin1(entry.barItem), menu->menuAction());
    }
    // A row without an outlet is a separator, one with an outlet but no action is a submenu, and
    // one with both is a command. A submenu's row has to come before the rows inside it: until
    // then menu() does not know it, and its items would end up in the Edit menu.
    for (const MenuTable::Row &row : MenuTable::rows()) {
        // The edit menu is no shared menu: its items go into each bar's own.
        QMenu *parent = menu(QString::fromLatin1(row.menu));
        const QString outlet = QString::fromLatin1(row.outlet);
        const QString title = QString::fromLatin1(row.title);
        QAction *item = nullptr;
        if (!row.outlet) {
            item = new QAction(this);
            item->setSeparator(true);
        } else if (!row.action) {
            auto &submenu = ownedMenus_.emplace_back(std::make_unique<QMenu>(title));
            submenu->setObjectName(outlet);
            router_.bind(submenu.get());
            menus_.insert(outlet, submenu.get());
            item = submenu->menuAction();
        } else {
            item = new QAction(title, this);
            item->setShortcut(row.shortcut);
            // The application's own items answer their keys in every window
            // of the application, also one without a menu bar (the saved
            // text window), though not past a modal dialog.
            if (row.menu == QLatin1String(MenuTable::kMainAppMenu))
                item->setShortcutContext(Qt::ApplicationShortcut);
            item->setCheckable(row.checkable);
            router_.bind(item, QString::fromLatin1(row.action));
        }
        if (row.outlet) {
            item->setObjectName(outlet);
            items_.insert(outlet, item);
        }
        if (parent)
            parent->addAction(item);
        else
            editItems_.append(item);
    }
}

void ApplicationMenus::runAppSpecificMenuSetups(const QString &displayName, const QString &videoTutorialsUrl)
{
    const int body = EditionMenus::bodyFor(displayName);
    for (const QString &outlet : EditionMenus::hiddenOutlets(body))
        if (QAction *hidden = item(outlet)) {
            // Hiding alone would not last, as validation shows items again; the property keeps
            // this one hidden.
            hidden->setVisible(false);
            hidden->setProperty(ActionBinding::HiddenForGoodProperty, true);
        }
    const QMap<QString, QString> titles = EditionMenus::titles(body);
    // New titles are set before the translation below, so they have to be translation keys too.
    for (auto title = titles.cbegin(); title != titles.cend(); ++title)
        if (QAction *retitled = item(title.key()))
            retitled->setText(title.value());
    const QMap<QString, QString> actions = EditionMenus::actions(body);
    for (auto action = actions.cbegin(); action != actions.cend(); ++action)
        if (QAction *repointed = item(action.key())) {
            // The item needs no new binding, because the router reads this property each time the
            // item is triggered. Only its enabled state has to be worked out again.
            repointed->setProperty(ActionBinding::ActionProperty, action.value());
            router_.validate(repointed);
        }
    // The mobile-edition notice names another platform's store: hidden in
    // every edition, as the welcome window hides the mobile promotions.
    QStringList hiddenEverywhere{QStringLiteral("iOSEditionMenuItem")};
    if (videoTutorialsUrl.isEmpty())
        hiddenEverywhere.append(QStringLiteral("videoTutorialMenuItem"));
    // Unlike the edition's outlets above, these have to be in the menu table, since the item is
    // used without a check for null.
    for (const QString &outlet : hiddenEverywhere) {
        QAction *hidden = item(outlet);
        hidden->setVisible(false);
        hidden->setProperty(ActionBinding::HiddenForGoodProperty, true);
    }
    // Comes after all the hiding, since it judges the menus by what is still visible.
    hideEmptyMenus();
    prepareToLocalizeMenuItems(displayName);
}

// A menu of the bar that is left with nothing to choose does not show.
void ApplicationMenus::hideEmptyMenus()
{
    for (const MenuTable::Menu &entry : MenuTable::menus()) {
        QMenu *shared = menu(QString::fromLatin1(entry.outlet));
        if (!shared)
            continue;
        const QList<QAction *> items = shared->actions();
        // Separators do not count, so a menu of two hidden commands and a separator is hidden as
        // well.
        if (std::none_of(items.begin(), items.end(),
                         [](const QAction *item) { return item->isVisible() && !item->isSeparator(); }))
            shared->menuAction()->setVisible(false);
    }
}

// Translates the texts in place, so it may run only once: afterwards they are no longer the keys
// to look up.
void ApplicationMenus::prepareToLocalizeMenuItems(const QString &displayName)
{
    // A bar menu's action carries the menu's title, which is final after this loop. The set keeps
    // the second loop from translating it again.
    QSet<QAction *> barItems;
    for (const MenuTable::Menu &entry : MenuTable::menus())
        if (QMenu *shared = menu(QString::fromLatin1(entry.outlet))) {
            shared->setTitle(entry.outlet == QLatin1String(MenuTable::kMainAppMenu) ? displayName
                                                                                     : localized(shared->title()));
            barItems.insert(shared->menuAction());
        }
    editTitle_ = localized(editTitle_);
    for (QAction *action : std::as_const(items_))
        if (!barItems.contains(action))
            action->setText(localized(withDisplayName(action->text(), displayName)));
}

// Copies the Edit menu's title as it stands now, so a bar filled before the translation would keep
// the untranslated one.
void ApplicationMenus::installInto(QMenuBar *bar) const
{
    auto *edit = bar->findChild<QMenu *>(QLatin1String(MenuTable::kEditMenu), Qt::FindDirectChildrenOnly);
    if (!edit) {
        edit = new QMenu(bar);
        edit->setObjectName(QLatin1String(MenuTable::kEditMenu));
        router_.bind(edit);
    }
    edit->setTitle(editTitle_);
    // Sets the window's own editing commands apart from the shared ones added below.
    if (!edit->actions().isEmpty())
        edit->addSeparator();
    edit->addActions(editItems_);
    // Taken off the bar first, so that the loop puts it back at its place in the table's order.
    bar->removeAction(edit->menuAction());
    for (const MenuTable::Menu &entry : MenuTable::menus()) {
        QMenu *shared = menu(QString::fromLatin1(entry.outlet));
        bar->addAction(shared ? shared->menuAction() : edit->menuAction());
    }
}

// A window's validation may hide shared items, which would then be missing in the other windows
// too. Items without an action are skipped, so a bar menu hidden for being empty stays hidden.
void ApplicationMenus::showItemsWindowsHid() const
{
    for (QAction *shared : items_)
        if (!ActionRouter::actionOf(shared).isEmpty() && !shared->property(ActionBinding::HiddenForGoodProperty).toBool())
            shared->setVisible(true);
}

// Answers null for an unknown outlet, which the edition setup uses to pass over outlets that the
// table lacks.
QAction *ApplicationMenus::item(const QString &outlet) const { return items_.value(outlet); }

QMenu *ApplicationMenus::menu(const QString &outlet) const { return menus_.value(outlet); }
