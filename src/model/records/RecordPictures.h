#pragma once

#include "TransformView.h"
#include "model/drawing/ShadowLayer.h"

#include <QList>
#include <QRectF>
#include <QVariant>
#include <QVariantList>

#include <optional>

class QPainter;

// The pictures a gallery or a slideshow keeps: picture records, shared with
// whoever else holds them.
using TransformViewList = QList<TransformViewPointer>;

// What galleries and slideshows share about their picture records: the list's
// dictionary form and the way one picture is drawn.
class RecordPictures {
public:
    RecordPictures() = delete;

    // The picture records of a dictionary value (a list of records); items
    // that are no picture record are left out. None when the value is no list.
    static std::optional<TransformViewList> fromVariant(const QVariant &value);
    static QVariantList toVariantList(const TransformViewList &pictures);

    // The grey shadow, one point to the right, that pictures cast when their
    // owner's shadow flag is on.
    static Shadow pictureShadow();
    // Draws the picture into the rectangle as it is drawn on the canvas: fast
    // scaling, painted over what is there, in the painter's opacity (the
    // owner's).
    static void draw(QPainter &painter, const QImage &picture, const QRectF &rect);
    // Calls paint with a painter whose drawing casts the shadow (none: the
    // painter itself). Only the area is blurred, so each shadow is kept to
    // the area around what casts it.
    template <typename Paint>
    static void paintWithShadow(QPainter &painter, const std::optional<Shadow> &shadow, const QRectF &area, Paint paint)
    {
        if (!shadow) {
            paint(painter);
            return;
        }
        ShadowLayer layer(painter, area);
        layer.setShadow(*shadow);
        paint(layer.painter());
    }
};
