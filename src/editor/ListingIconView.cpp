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
    // Only a mouse event is read as one: the button hears every other kind too.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const auto *press = static_cast<const QMouseEvent *>(event); press->button() == Qt::LeftButton)
            pressPoint_ = press->position().toPoint();
        break;
    case QEvent::MouseButtonRelease:
        pressPoint_.reset();
        break;
    case QEvent::MouseMove: {
        const auto *move = static_cast<const QMouseEvent *>(event);
        if (pressPoint_ && (move->buttons() & Qt::LeftButton)
            && (move->position().toPoint() - *pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            pressPoint_.reset();
            startDrag();
            return true;
        }
        break;
    }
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
