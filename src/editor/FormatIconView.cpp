/*
 * Turns a left press on a row that supports highlighting into a notification, a highlight and an
 * action.
 */
#include "FormatIconView.h"

#include "ActionBinding.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QMouseEvent>

FormatIconView::FormatIconView(QWidget *parent) : IconTileView(parent) {}

void FormatIconView::mousePressEvent(QMouseEvent *event)
{
    if (!supportsHightlightFlag_ || event->button() != Qt::LeftButton)
        return;
    // Posted before highlighting, because the listeners drop highlights, this row's included.
    NotificationCenter::defaultCenter().post(NotificationNames::clearLayerListingIcons, this);
    setHighlightFlag(true);
    update();
    ActionBinding::current().sendAction(SelectAction, this);
}
