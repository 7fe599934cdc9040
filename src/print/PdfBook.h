#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>

#include <memory>

// A PDF document made in memory, one page after another, each page of its
// own size; nothing is written anywhere until the caller writes bytes().
class PdfBook {
public:
    PdfBook();
    ~PdfBook();
    PdfBook(const PdfBook &) = delete;
    PdfBook &operator=(const PdfBook &) = delete;

    // A new page of that size in points, and the painter that draws on it
    // in points; null when the size has no area or the page could not be
    // begun.
    QPainter *addPage(const QSizeF &points);
    int pageCount() const { return pageCount_; }
    // The finished document; a book without pages has no bytes.
    QByteArray bytes();

    // The image as placed over an area of that size in points, so many
    // points to the inch as the page is printed: at most this many pixels
    // per inch.
    static constexpr qreal MaximumDotsPerInch = 150;
    static QImage reducedForPage(const QImage &image, const QSizeF &points, qreal pointsPerInch);

private:
    QByteArray data_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pageCount_ = 0;
};
