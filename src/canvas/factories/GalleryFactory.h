#pragma once

#include <QPointF>
#include <QRectF>
#include <QVariantMap>

class FactoryCanvas;
class SKTGalleryGrid;

// New galleries: the three-column gallery, filled with three copies of our
// placeholder photo, and the enlargeable photo, a one-cell gallery without
// a picture. Each is added on top of the page at the point (in the
// responsive layout in the section cell under it, unstamped outside every
// section); selects nothing and names no undo step. When the placeholder
// cannot be written, nothing is added and the user is told once.
class GalleryFactory {
public:
    static constexpr QSizeF GallerySize{500, 200};
    static constexpr QSizeF EnlargeablePhotoSize{100, 150};
    static constexpr int PlaceholderCount = 3;

    explicit GalleryFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTGalleryGrid *addImageGallery_drag(const QPointF &point);
    SKTGalleryGrid *addEnlargeablePhoto_drag(const QPointF &point);

    enum class Kind { Gallery, EnlargeablePhoto };
    // The gallery's properties dictionary at the rectangle.
    static QVariantMap galleryProperties(Kind kind, const QRectF &bounds);

private:
    SKTGalleryGrid *insert(Kind kind, const QPointF &point);

    FactoryCanvas &canvas_;
};
