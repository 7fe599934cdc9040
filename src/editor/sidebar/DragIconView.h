#pragma once

#include "DragIconRecord.h"
#include "IconTileView.h"

#include <QImage>
#include <QPoint>

#include <optional>

// A tile of the objects palette: a row of the palette table shown as an
// icon and its title and description. A click posts "clearDragAndDropIcons"
// (every window's palette drops its highlight) and then highlights this
// tile; in side-bar editions a drag carries the row's element code to the
// canvas, with the icon as the drag image.
class DragIconView : public IconTileView {
    Q_OBJECT

public:
    // Where the cursor holds the drag image: 16 points right of and below
    // its top left corner.
    static constexpr QPoint DragImageHotSpot{16, 16};
    static constexpr QSize ShapeImageSize{100, 100};
    static constexpr QLatin1String ShapeStrokeHex{"000000"};
    static constexpr QLatin1String ZoomBubbleStrokeHex{"EE0000"};
    static constexpr int ShapeStrokeWidth = 2;

    explicit DragIconView(const DragIconRecord &record, QWidget *parent = nullptr);

    const DragIconRecord &record() const { return record_; }
    QString dragAndDropCodeName() const { return record_.dragAndDropCodeName; }

    // The icon of a row that draws its own: the outline named by imageName,
    // filled white and stroked black (a shape) or red, holding the zoom
    // picture in a zoom bubble.
    QImage createShapeImage() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void startDrag();

    DragIconRecord record_;
    // Where a press that may become a drag went down.
    std::optional<QPoint> pressPoint_;
};
