#pragma once

#include "model/drawing/DrawingView.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class SKTGraphic;
struct ZavidiError;

// Pictures of elements for the pasteboard: PDF on white and TIFF on
// transparency, each of the elements' combined drawing bounds, the elements
// painted back to front (the last first) as the canvas paints them. The
// elements must outlive the rendering; it keeps no state beyond one picture.
class SKTRenderingView {
public:
    SKTRenderingView(const QRectF &frame, const QList<SKTGraphic *> &graphics, const QString &printJobTitle = {});

    // A one-page PDF as large as the drawing bounds; empty when they are
    // empty (a page needs an area).
    static QByteArray pdfDataWithGraphics(const QList<SKTGraphic *> &graphics);
    // The TIFF picture; none, and the error of code 3 when asked for, when
    // the drawing bounds are empty; none without an error when no picture
    // can be made (too large for memory, no TIFF writer).
    static std::optional<QByteArray> tiffDataWithGraphics(const QList<SKTGraphic *> &graphics,
                                                          ZavidiError *error = nullptr);

    // Fills the rectangle white and paints the elements (drawGraphics).
    void drawRect(QPainter &painter, const QRectF &rect);
    // Paints back to front each element whose drawing bounds meet the
    // rectangle, clipped to them, as drawn with a view; what is under them
    // stays.
    void drawGraphics(QPainter &painter, const QRectF &rect);

    QRectF frame() const { return frame_; }
    const QString &printJobTitle() const { return printJobTitle_; }

private:
    QRectF frame_;
    QList<SKTGraphic *> graphics_;
    QString printJobTitle_;
    DrawingView view_;
};
