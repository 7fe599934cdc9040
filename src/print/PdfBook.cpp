/*
 * Collects pages in a byte array through a buffer, a PDF writer and one painter that stays active
 * from the first page to the last. Call bytes() after the last page, since it ends the painter.
 */
#include "PdfBook.h"

#include <QPageLayout>

PdfBook::PdfBook() : buffer_(&data_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    // At 72 dots per inch one painter unit is one point.
    writer_->setResolution(72);
}

PdfBook::~PdfBook()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter *PdfBook::addPage(const QSizeF &points)
{
    if (points.isEmpty())
        return nullptr;
    const QPageLayout layout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    // Set before the page begins, so that the size applies to it.
    if (!writer_->setPageLayout(layout))
        return nullptr;
    if (pageCount_ == 0 ? !painter_.begin(writer_.get()) : !writer_->newPage())
        return nullptr;
    // Each page starts from a painter as new.
    painter_.resetTransform();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    ++pageCount_;
    return &painter_;
}

QByteArray PdfBook::bytes()
{
    // Ending the painter completes the PDF; until then data_ holds an unfinished document.
    if (painter_.isActive())
        painter_.end();
    return pageCount_ > 0 ? data_ : QByteArray();
}

// For 144 x 72 points at 72 to the inch the limit is 300 x 150 pixels, so a 600 x 600 image
// becomes 150 x 150. Smaller images are never enlarged.
QImage PdfBook::reducedForPage(const QImage &image, const QSizeF &points, qreal pointsPerInch)
{
    const QSizeF most = points / pointsPerInch * MaximumDotsPerInch;
    if (image.width() <= most.width() && image.height() <= most.height())
        return image;
    return image.scaled(most.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
