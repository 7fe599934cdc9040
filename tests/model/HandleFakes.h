#pragma once

#include "GraphicFakes.h"
#include "model/drawing/DrawingView.h"
#include "model/kinds/SKTTable.h"

#include <QImage>
#include <QPainter>

// A canvas that also answers what resizing asks of the
// section engine, and records what they ask it to do.
class SectionEngineFake : public FakeCanvas {
public:
    SKTGraphic *grabTopMostObjectInSection(SKTGraphic *) override { return topMost; }
    SKTGraphic *grabBottomMostObjectInSection(SKTGraphic *) override { return bottomMost; }
    // A non-section element meets the rectangle.
    bool isThereGraphicAtRect(const QRectF &rect) const override
    {
        for (SKTGraphic *other : elements)
            if (!other->isSection() && other->bounds().intersects(rect))
                return true;
        return false;
    }
    void identifyAndPushSectionsDownwardByOnePixel(const QRectF &rect) override { onePixelPushes.append(rect); }
    void shiftSectionHandle(SKTGraphic *section) override { shiftedHandles.append(section); }

    SKTGraphic *topMost = nullptr;
    SKTGraphic *bottomMost = nullptr;
    QList<QRectF> onePixelPushes;
    QList<SKTGraphic *> shiftedHandles;
};

// Counts the flips a drag sends.
class FlipCounter : public SKTRectangle {
public:
    void flipHorizontally() override { ++horizontalFlips; }
    void flipVertically() override { ++verticalFlips; }
    int horizontalFlips = 0;
    int verticalFlips = 0;
};

// A section as the table kind makes it.
inline std::unique_ptr<SKTTable> makeSection(const QRectF &bounds)
{
    auto section = std::make_unique<SKTTable>();
    section->setGridType(QString(SKTTable::SectionGridType));
    section->setBounds(bounds);
    section->setSelectable(true);
    return section;
}

// The element's handles as the canvas draws them, on a transparent image of
// the size (canvas coordinates, no zoom).
inline QImage renderHandles(SKTGraphic &graphic, const QSize &size = QSize(400, 300))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const DrawingView view;
    graphic.drawHandlesInView(painter, &view);
    return image;
}

// Whether a handle is drawn on the point: white pixels of its filling
// around it.
inline bool isHandleDrawnAt(const QImage &image, const QPointF &point)
{
    int white = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p = point.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixel(p) == qRgb(255, 255, 255))
                ++white;
        }
    return white > 10;
}
