#include "CanvasContextMenu.h"

#include "SKTGraphicView.h"

#include <algorithm>

CanvasContextMenu::CanvasContextMenu(SKTGraphicView &canvas) : QMenu(&canvas), canvas_(canvas)
{
    addItem(this, tr("Mark as Reply-To Address"), "markAsReplyTo", &PageQueries::showMarkAsReplyTo);
    addItem(this, tr("Make Mandatory"), "makeFormMandatory", &PageQueries::showMandatory);
    addItem(this, tr("Make Optional"), "makeFormOptional", &PageQueries::showOptional);
    addItem(this, tr("Add Multiple Choice Option"), "addNewMultipleChoiceOption",
            &PageQueries::enableNewMultipleChoiceOption);
    addItem(this, tr("Add Checkbox Option"), "addNewCheckboxChoiceOption", &PageQueries::enableNewCheckboxChoiceOption);

    arrows_ = addMenu(tr("Arrows"));
    arrows_->menuAction()->setObjectName(QStringLiteral("showArrowOptions"));
    items_.append({arrows_->menuAction(), &PageQueries::arrowOptionsShown});
    addItem(arrows_, tr("Draw Start Arrow"), "drawStartArrow", &PageQueries::showDrawStartArrow);
    addItem(arrows_, tr("Hide Start Arrow"), "hideStartArrow", &PageQueries::showHideStartArrow);
    addItem(arrows_, tr("Draw End Arrow"), "drawEndArrow", &PageQueries::showDrawEndArrow);
    addItem(arrows_, tr("Hide End Arrow"), "hideEndArrow", &PageQueries::showHideEndArrow);
}

void CanvasContextMenu::addItem(QMenu *menu, const QString &title, const char *command, Predicate shown)
{
    QAction *action = menu->addAction(title);
    action->setObjectName(QString::fromLatin1(command));
    connect(action, &QAction::triggered, &canvas_, [this, command] { QMetaObject::invokeMethod(&canvas_, command); });
    items_.append({action, shown});
}

bool CanvasContextMenu::validateMenuItems()
{
    const PageQueries page = canvas_.queries();
    for (const Item &item : std::as_const(items_))
        item.action->setVisible((page.*item.shown)());
    const QList<QAction *> topLevel = actions();
    return std::any_of(topLevel.begin(), topLevel.end(), [](const QAction *action) { return action->isVisible(); });
}

QAction *CanvasContextMenu::itemForCommand(const QString &command) const
{
    for (const Item &item : items_)
        if (item.action->objectName() == command)
            return item.action;
    return nullptr;
}
