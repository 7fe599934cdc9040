#pragma once

#include "model/core/SKTGraphic.h"
#include "model/drawing/DrawingView.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <optional>

// Draws the element as the canvas does (drawing bounds first, then the
// contents) into a transparent image of the size.
inline QImage render(SKTGraphic &graphic, const QSize &size = QSize(200, 200), bool editing = false,
                     const DrawingView &view = {})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    graphic.drawingBounds();
    graphic.drawContentsInView(painter, &view, editing);
    return image;
}

// Drawn as published, without the canvas's guides.
inline QImage renderAsPublished(SKTGraphic &graphic, const QSize &size)
{
    DrawingView view;
    view.showsEditingAids = false;
    return render(graphic, size, false, view);
}

// Colours equal within rounding.
inline bool isNear(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2 && std::abs(a.alpha() - b.alpha()) <= 2;
}

// Whether the pixel holds anything at all.
inline bool isInked(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)) > 0; }

// The first row (from the top) with any ink between the columns; none for a
// blank image.
inline std::optional<int> firstInkedRow(const QImage &image, int fromX = 0, int toX = -1)
{
    const int end = toX < 0 ? image.width() : toX;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < end; ++x)
            if (isInked(image, x, y))
                return y;
    return std::nullopt;
}
