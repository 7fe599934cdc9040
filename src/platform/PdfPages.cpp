/*
 * Opens a PDF document through QPdfDocument and renders its pages at one pixel a point. All
 * refusals happen in open(): file, size, loading, then the measure of each page, so a caller that
 * gets an object has pages within its pixel limit. The checks and render() share pixelSize(),
 * which keeps the size tested equal to the size drawn.
 */
#include "PdfPages.h"

#include <QFileInfo>
#include <QPdfDocument>

#include <cmath>

namespace {

QString reasonOf(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("the file cannot be found");
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme: return QStringLiteral("the document is locked");
    case QPdfDocument::Error::InvalidFileFormat: return QStringLiteral("no PDF document that can be read");
    default: return QStringLiteral("the document cannot be read");
    }
}

QSize pixelSize(const QSizeF &points)
{
    // Rounds up so that no part of a point is cut off: 595.3 by 841.9 points become 596 by 842
    // pixels.
    return QSize(int(std::ceil(points.width())), int(std::ceil(points.height())));
}

} // namespace

PdfPages::PdfPages() : document_(std::make_unique<QPdfDocument>()) {}

PdfPages::~PdfPages() = default;

std::unique_ptr<PdfPages> PdfPages::open(const QString &path, qint64 maxPagePixels, QString *reason)
{
    // Writes the reason when the caller wants one; on success the caller's string stays untouched.
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return nullptr;
    };
    const QFileInfo file(path);
    if (!file.isFile())
        return refuse(QStringLiteral("the file cannot be found"));
    if (file.size() > MaxFileBytes)
        return refuse(QStringLiteral("the file is larger than %1 MiB").arg(MaxFileBytes >> 20));
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<PdfPages> pages(new PdfPages);
    const QPdfDocument::Error error = pages->document_->load(path);
    if (error != QPdfDocument::Error::None)
        return refuse(reasonOf(error));
    for (int page = 0; page < pages->pageCount(); ++page) {
        const QSize size = pixelSize(pages->pointSize(page));
        // Widened before multiplying: 50000 by 50000 pixels would overflow an int. A page exactly
        // at the limit passes.
        if (size.isEmpty() || qint64(size.width()) * size.height() > maxPagePixels)
            return refuse(QStringLiteral("page %1 is too large").arg(page + 1));
    }
    return pages;
}

int PdfPages::pageCount() const { return document_->pageCount(); }

QSizeF PdfPages::pointSize(int page) const { return document_->pagePointSize(page); }

QImage PdfPages::render(int page) const
{
    QImage picture = document_->render(page, pixelSize(pointSize(page)));
    if (!picture.isNull())
        picture.setDevicePixelRatio(1);
    return picture;
}
