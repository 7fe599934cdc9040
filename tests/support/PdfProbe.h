#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QRectF>

#include <cstdlib>

// One page of a PDF rendered on white paper, measured in PDF points: where
// a colour lies, and which colour lies at a point. Rendered at a few dots
// per point, so edges are found to a fraction of a point.
class PdfProbe {
public:
    PdfProbe(QPdfDocument &pdf, int page, qreal dotsPerPoint = 2)
        : size_(pdf.pagePointSize(page)), dotsPerPoint_(dotsPerPoint)
    {
        const QSize dots = (size_ * dotsPerPoint_).toSize();
        paper_ = QImage(dots, QImage::Format_RGB32);
        paper_.fill(Qt::white);
        QPainter(&paper_).drawImage(0, 0, pdf.render(page, dots));
    }

    QSizeF pageSize() const { return size_; }

    QColor at(QPointF point) const
    {
        const QPoint dot = (point * dotsPerPoint_).toPoint();
        return paper_.valid(dot) ? paper_.pixelColor(dot) : QColor(Qt::white);
    }

    // The bounds of the dots of that colour, each channel within the
    // tolerance, in points; empty where none is.
    QRectF bounds(const QColor &colour, int tolerance = 8) const
    {
        int left = paper_.width(), top = paper_.height(), right = -1, bottom = -1;
        for (int y = 0; y < paper_.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(paper_.constScanLine(y));
            for (int x = 0; x < paper_.width(); ++x)
                if (near(QColor(line[x]), colour, tolerance)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        if (right < 0)
            return {};
        return QRectF(QPointF(left, top) / dotsPerPoint_, QPointF(right + 1, bottom + 1) / dotsPerPoint_);
    }

    // Rendering may miss a colour by a step.
    static bool near(const QColor &found, const QColor &expected, int tolerance = 8)
    {
        return std::abs(found.red() - expected.red()) <= tolerance
               && std::abs(found.green() - expected.green()) <= tolerance
               && std::abs(found.blue() - expected.blue()) <= tolerance;
    }

private:
    QSizeF size_;
    qreal dotsPerPoint_;
    QImage paper_;
};
