/*
 * Overload pairs answer the same question for a picture element and a picture record, the
 * argument's type choosing the source. An element gives its bounds for both rectangles, while a
 * record framed at (30, 40) with size 200 by 100 has the bounds (0, 0, 200, 100).
 */
#include "PictureFacts.h"

#include "model/kinds/SKTImage.h"
#include "model/records/TransformView.h"

QRectF PictureFacts::bounds(const SKTImage &image) { return image.bounds(); }

QRectF PictureFacts::bounds(const TransformView &record) { return {QPointF(), record.frame().size()}; }

QRectF PictureFacts::frame(const SKTImage &image) { return image.bounds(); }

QRectF PictureFacts::frame(const TransformView &record) { return record.frame(); }

float PictureFacts::opacity(const SKTImage &image) { return float(image.opacity()); }

float PictureFacts::opacity(const TransformView &record) { return record.alpha(); }

float PictureFacts::reflection(const SKTImage &image) { return float(image.reflection()); }

float PictureFacts::reflection(const TransformView &record) { return record.reflection(); }
