/*
 * Builds a toolbar from an edition's row and checks its items against what the application can
 * answer now. The constructor walks the row once and turns its entries into QActions, named so
 * that item() can find them later. Clicks go out through ActionBinding, so the toolbar has no
 * handlers for them itself. The row is kept by reference and must outlive the toolbar.
 */
#include "EditorToolbar.h"

#include "ActionBinding.h"
#include "PrintTemplatePopUps.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace {

// The order fixes the numbers selectedCanvasSizeSegment() returns: "Full" is 1.
constexpr const char *kCanvasSizeSegments[] = {"Mobile", "Full", "Wide"};

QString localized(const char *key) { return QCoreApplication::translate(EditorToolbar::LocalizationTable, key); }

} // namespace

EditorToolbar::EditorToolbar(const EditionToolbars::Row &row, const PrintTemplatePopUps &popUps, QWidget *parent)
    : QToolBar(parent), row_(row)
{
    setObjectName(QString::fromLatin1(row.toolbarName));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const EditionToolbars::Item &item : row.items) {
        switch (item.kind) {
        case EditionToolbars::ItemKind::Button: {
            QAction *action = addAction(localized(item.label));
            action->setObjectName(QString::fromLatin1(item.identifier));
            ActionBinding::current().bind(action, QString::fromLatin1(item.action));
            break;
        }
        case EditionToolbars::ItemKind::CanvasSize:
            addCanvasSizeControl();
            break;
        case EditionToolbars::ItemKind::PrintTemplate:
            if (row.printTemplates) {
                QComboBox *popUp = popUps.popUp(*row.printTemplates);
                popUp->setToolTip(localized(item.label));
                QAction *shown = addWidget(popUp);
                shown->setObjectName(QString::fromLatin1(item.identifier));
                // Made hidden with the others, which hides its item too;
                // the toolbar's own shows.
                shown->setVisible(true);
            }
            break;
        }
    }
}

// Adds three separate actions instead of one widget. They take the segment names as object names;
// the identifier in the row's entry is not used.
void EditorToolbar::addCanvasSizeControl()
{
    canvasSize_ = new QActionGroup(this);
    canvasSize_->setExclusive(true);
    for (const char *segment : kCanvasSizeSegments) {
        QAction *action = addAction(localized(segment));
        action->setObjectName(QString::fromLatin1(segment));
        action->setCheckable(true);
        canvasSize_->addAction(action);
        ActionBinding::current().bind(action, QString::fromLatin1(EditionToolbars::CanvasSizeAction));
    }
}

int EditorToolbar::selectedCanvasSizeSegment() const
{
    // With a control but nothing checked, checkedAction() is null and indexOf() gives -1 as well.
    return canvasSize_ ? int(canvasSize_->actions().indexOf(canvasSize_->checkedAction())) : -1;
}

QAction *EditorToolbar::item(const QString &identifier) const
{
    for (QAction *action : actions())
        if (action->objectName() == identifier)
            return action;
    return nullptr;
}

void EditorToolbar::validateItems() const
{
    for (QAction *action : actions())
        ActionBinding::current().validate(action);
}

void EditorToolbar::openMenuFrom(const QString &identifier, std::function<QMenu *()> source)
{
    QAction *action = item(identifier);
    if (!action)
        return;
    auto *menu = new QMenu(this);
    // The items stay the source's: clearing only takes them out of this menu.
    connect(menu, &QMenu::aboutToShow, menu, [menu, source = std::move(source)] {
        // The source is asked at each opening, so the entries of the last one must go first or
        // they would stay beside the new ones.
        menu->clear();
        if (const QMenu *shared = source())
            menu->addActions(shared->actions());
        // These are the source's own QAction objects, so any state set on them here shows in the
        // source's menu too.
        for (QAction *entry : menu->actions())
            ActionBinding::current().validate(entry);
    });
    action->setMenu(menu);
    // A print-template item is a combo box: the cast gives null and no popup mode is set.
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}
