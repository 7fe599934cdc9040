#include "CanvasInteraction.h"

#include "canvas/CanvasCommandFamily.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/MultipleShapesPopover.h"
#include "canvas/TableCommands.h"
#include "platform/ActionInvocation.h"

#include <QAction>
#include <QMetaMethod>
#include <QSet>

namespace {

using CanvasCommandFamiliesTest = CanvasInteraction;

// The context menu's items that send commands, by the command they send.
QStringList familiesTestContextCommands(CanvasContextMenu &menu)
{
    QStringList commands;
    QList<QAction *> items = menu.actions();
    while (!items.isEmpty()) {
        QAction *item = items.takeFirst();
        if (item->menu())
            items << item->menu()->actions();
        else if (!item->isSeparator())
            commands << (item->objectName() == QLatin1String("delete") ? QStringLiteral("delete_")
                                                                       : item->objectName());
    }
    return commands;
}

// The canvas answers for its selection, its undo steps and its rulers; every
// other command of its context menu is found in one of its families by its
// action name, and the canvas itself declares no other command.
TEST_F(CanvasCommandFamiliesTest, EveryOtherCommandIsFoundInAFamilyByItsActionName)
{
    const QSet<QString> own{"selectAll", "deselectAll", "undo", "redo", "showOrHideRulers", "validateMenuItem"};
    QSet<QString> declared;
    const QMetaObject &meta = SKTGraphicView::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).access() == QMetaMethod::Public && meta.method(i).methodType() != QMetaMethod::Signal)
            declared << QString::fromLatin1(meta.method(i).name());
    EXPECT_EQ(declared, own);

    const QStringList commands = familiesTestContextCommands(*canvas.contextMenu());
    ASSERT_GT(commands.size(), 90);
    for (const QString &command : commands) {
        QObject *answering = ActionInvocation::answerer(&canvas, command);
        ASSERT_NE(answering, nullptr) << command.toStdString();
        if (own.contains(command))
            EXPECT_EQ(answering, &canvas) << command.toStdString();
        else
            EXPECT_NE(qobject_cast<CanvasCommandFamily *>(answering), nullptr) << command.toStdString();
    }
    EXPECT_EQ(ActionInvocation::answerer(&canvas, QStringLiteral("addTable")), &canvas.tableCommands());
}

// A family validates the main-menu items of its actions by the canvas's
// menu table, as the context menu shows them; the menu bar's branch command
// stays offered to tell the user what to select.
TEST_F(CanvasCommandFamiliesTest, AFamilyValidatesItsMainMenuItemsByTheCanvasMenuTable)
{
    const auto validated = [this](const char *action) {
        QAction item(QStringLiteral("item"));
        item.setProperty(SKTGraphicView::MenuActionProperty, QString::fromLatin1(action));
        QObject *family = ActionInvocation::answerer(&canvas, QString::fromLatin1(action));
        bool enabled = false;
        QMetaObject::invokeMethod(family, "validateMenuItem", Qt::DirectConnection, Q_RETURN_ARG(bool, enabled),
                                  Q_ARG(QObject *, &item));
        return std::make_pair(enabled, item.isVisible());
    };
    EXPECT_EQ(validated("copy"), std::make_pair(false, false)) << "nothing to copy";
    EXPECT_EQ(validated("multiplyNewShapes"), std::make_pair(true, true));
    EXPECT_EQ(validated("moveTableRowUp"), std::make_pair(false, false)) << "no table selected";

    text({10, 10, 100, 40});
    canvas.changeSelectionIndexes({0});
    EXPECT_EQ(validated("copy"), std::make_pair(true, true));
    EXPECT_EQ(validated("multiplyNewShapes"), std::make_pair(true, true));
}

} // namespace
