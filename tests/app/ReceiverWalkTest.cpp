#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/ActionsToCome.h"
#include "app/ApplicationMenus.h"
#include "app/DocumentController.h"
#include "app/EditionMenus.h"
#include "app/MenuTable.h"
#include "app/WelcomeWindowController.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionTable.h"
#include "editor/EditorToolbar.h"
#include "editor/SKTWindowController.h"
#include "platform/ActionInvocation.h"

#include <QAction>
#include <QMenu>
#include <QSet>

#include <iostream>

namespace {

// Every edition launched in turn with a page in its editor window: each
// item its menus and toolbar can show must be answered by a responder of
// the edition (the canvas, the window, the page or the application), or
// be on the list of actions still to come. The rows of a section's grid
// and background, which the menu tables give the responsive editions,
// show exactly where the edition lays its pages out in sections.
class ReceiverWalkTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    // Whether the user can reach the menu table's item: neither it nor a
    // menu it sits in is hidden for the run.
    bool reachable(const QString &outlet) const
    {
        const ApplicationMenus &menus = delegate->menus();
        const QAction *item = menus.item(outlet);
        if (!item || item->property(ActionBinding::HiddenForGoodProperty).toBool())
            return false;
        for (const MenuTable::Row &row : MenuTable::rows())
            if (row.outlet && outlet == QLatin1String(row.outlet)) {
                const QString parent = QString::fromLatin1(row.menu);
                if (parent == QLatin1String(MenuTable::kEditMenu))
                    return true;
                const QMenu *menu = menus.menu(parent);
                if (!menus.item(parent))
                    return menu->menuAction()->isVisible();
                return reachable(parent);
            }
        return true;
    }

    // The actions of the items the edition can show, with an item each.
    QMap<QString, QAction *> shownActions(const SKTWindowController &window) const
    {
        QMap<QString, QAction *> shown;
        for (const MenuTable::Row &row : MenuTable::rows()) {
            if (!row.outlet || !row.action || !reachable(QString::fromLatin1(row.outlet)))
                continue;
            QAction *item = delegate->menus().item(QString::fromLatin1(row.outlet));
            shown.insert(ActionRouter::actionOf(item), item);
        }
        for (QAction *item : window.toolbar()->actions())
            if (const QString action = ActionRouter::actionOf(item); !action.isEmpty())
                shown.insert(action, item);
        return shown;
    }

    static bool answered(const SKTWindowController &window, SKTAppDelegate &delegate, const QString &action)
    {
        const QObject *responders[] = {window._graphicView(), &window, window.document(), &delegate};
        for (const QObject *responder : responders)
            if (ActionInvocation::respondsToAction(responder, action))
                return true;
        return false;
    }
};

TEST_F(ReceiverWalkTest, EveryItemShownIsAnsweredOrStillToCome)
{
    std::cout << "Actions still to come:";
    for (const QString &action : ActionsToCome::actions())
        std::cout << ' ' << action.toStdString();
    std::cout << std::endl;

    QSet<QString> toComeShown;
    for (int row = EditionTable::kFirstRow; row <= EditionTable::kDefaultRow; ++row) {
        const char *title = EditionTable::row(row).title;
        const QString edition = title ? QString::fromUtf8(title) : QStringLiteral("Some Other Name");
        SCOPED_TRACE(edition.toStdString());
        clear();
        delegate = std::make_unique<SKTAppDelegate>();
        launch(edition);
        delegate->documentController().openUntitledDocument();
        const SKTWindowController *window = delegate->documentController().mainWindowController();
        ASSERT_NE(window, nullptr);

        // The rows themselves, whether their menu shows or not (the
        // template-pack editions hide the Format menu); a name of no body
        // keeps every row of the menu bar.
        if (EditionMenus::bodyFor(edition) != 0) {
            for (const char *outlet : {"configureSectionGridMenuItem", "removeBackgroundPatternMenuItem"}) {
                const QAction *row = delegate->menus().item(outlet);
                EXPECT_EQ(!row->property(ActionBinding::HiddenForGoodProperty).toBool(), gResponsiveLayoutMode)
                    << outlet;
            }
        }

        const QMap<QString, QAction *> shown = shownActions(*window);
        for (auto item = shown.cbegin(); item != shown.cend(); ++item) {
            const bool toCome = ActionsToCome::contains(item.key());
            EXPECT_TRUE(toCome || answered(*window, *delegate, item.key()))
                << "nobody answers " << item.key().toStdString() << " (" << item.value()->text().toStdString()
                << ")";
            if (!toCome)
                continue;
            toComeShown.insert(item.key());
            EXPECT_TRUE(!answered(*window, *delegate, item.key())) << item.key().toStdString() << " is built";
            delegate->router().validate(item.value());
            EXPECT_FALSE(item.value()->isEnabled()) << item.key().toStdString();
            EXPECT_EQ(item.value()->toolTip(), "Not available yet") << item.key().toStdString();
        }
        closeApplication();
    }
    for (const QString &action : ActionsToCome::actions())
        EXPECT_TRUE(toComeShown.contains(action)) << action.toStdString() << " is shown by no edition";
}

} // namespace
