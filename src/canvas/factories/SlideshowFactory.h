#pragma once

#include <QLatin1String>
#include <QPointF>
#include <QRectF>
#include <QVariantMap>

class FactoryCanvas;
class SKTSlideshow;

// New slideshows, 500 x 250 at the point (in the responsive layout the
// section cell's width and 496 high, unstamped outside every section), on
// top of the page, with our three sample slides in order. Selects nothing
// and names no undo step. When the samples cannot be written, nothing is
// added and the user is told once.
class SlideshowFactory {
public:
    static constexpr QLatin1String Caption{"Right click to edit slideshow"};
    static constexpr QSizeF Size{500, 250};
    // Asked of a section cell, which keeps the height less 4.
    static constexpr QSizeF SizeInSection{500, 500};

    explicit SlideshowFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    SKTSlideshow *addSlideshow_drag(const QPointF &point);

    // The properties dictionary of a new slideshow at the rectangle.
    static QVariantMap slideshowProperties(const QRectF &bounds);

private:
    FactoryCanvas &canvas_;
};
