#include "ListingIconView.h"

#include "QuibNSButton.h"

#include "editions/EditionSettings.h"
#include "model/io/DragPasteboard.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

ListingIconView::ListingIconView(QuibNSButton *button, QWidget *parent) : QWidget(parent), quibButton_(button)
{
    if (button)
        button->installEventFilter(this);
}

bool ListingIconView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != quibButton_ || !gSidebarPaletteMode)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            pressPoint_ = mouse->position().toPoint();
        break;
    case QEvent::MouseButtonRelease:
        pressPoint_.reset();
        break;
    case QEvent::MouseMove:
        if (pressPoint_ && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - *pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            pressPoint_.reset();
            startDrag();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ListingIconView::startDrag()
{
    auto *drag = new QDrag(this);
    drag->setMimeData(
        DragPasteboard::mimeDataWithFileNames({DragPasteboard::PageListItemPrefix + quibButton_->pageName()}).release());
    drag->setPixmap(QPixmap::fromImage(quibButton_->image().scaled(quibButton_->size(), Qt::KeepAspectRatio)));
    drag->setHotSpot(DragImageHotSpot);
    // The press became a drag: the button is not clicked by its release.
    quibButton_->setDown(false);
    drag->exec(Qt::CopyAction);
}
