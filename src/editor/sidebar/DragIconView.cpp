/*
 * Draws the icons that a palette row makes for itself and turns mouse input on a tile into a
 * highlight or a drag. A left press records its position, a long enough move uses it up and may
 * start the drag, and a release clears it, so one press starts at most one drag.
 */
#include "DragIconView.h"

#include "editions/EditionSettings.h"
#include "editor/controls/InspectorArtwork.h"
#include "model/datacentre/DataCentre.h"
#include "model/io/DragPasteboard.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

DragIconView::DragIconView(const DragIconRecord &record, QWidget *parent) : IconTileView(parent), record_(record) {}

QImage DragIconView::createShapeImage() const
{
    QImage image(ShapeImageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outlines are already in the canvas's downward y, as the canvas
    // draws them: no flip.
    const QPainterPath outline = DataCentre::grabShapeBezierPath(record_.imageName);
    painter.fillPath(outline, Qt::white);
    const QColor stroke = DataCentre::colorWithHexString(record_.shapeFlag ? ShapeStrokeHex : ZoomBubbleStrokeHex);
    painter.strokePath(outline, QPen(stroke, ShapeStrokeWidth));
    if (record_.zoomBubbleImageFlag) {
        // The picture is painted after the stroke and clipped to the outline, so it can cover the
        // stroke's inner half but never the outer.
        painter.setClipPath(outline);
        painter.drawPixmap(QRect(QPoint(0, 0), ShapeImageSize),
                           InspectorArtwork::namedImage(InspectorArtwork::FlowerSquare));
    }
    return image;
}

void DragIconView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        IconTileView::mousePressEvent(event);
        return;
    }
    pressPoint_ = event->position().toPoint();
    // Posted before the highlight is set, because this tile's own highlight is dropped by it too.
    NotificationCenter::defaultCenter().post(NotificationNames::clearDragAndDropIcons, this);
    setHighlightFlag(true);
    update();
}

void DragIconView::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressPoint_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Across and down are added: with a start distance of 10, a move of 6 and 4 is enough.
    if ((event->position().toPoint() - *pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag, whose exec blocks and may swallow the release.
    pressPoint_.reset();
    if (gSidebarPaletteMode)
        startDrag();
}

void DragIconView::mouseReleaseEvent(QMouseEvent *) { pressPoint_.reset(); }

void DragIconView::startDrag()
{
    auto *drag = new QDrag(this);
    // The drag takes ownership of the released data.
    drag->setMimeData(DragPasteboard::mimeDataWithFileNames({record_.dragAndDropCodeName}).release());
    if (const QLabel *icon = iconImageView())
        drag->setPixmap(icon->pixmap());
    drag->setHotSpot(DragImageHotSpot);
    drag->exec(Qt::CopyAction);
}
