#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QPdfDocument;

// The pages of a PDF document read as pictures, each rendered at its point
// size (one pixel a point). A document that cannot be opened (damaged,
// locked with a password, too large a file) or one of whose pages would
// render to more than the given number of pixels is refused whole, with the
// reason.
class PdfPages {
public:
    // Files are read whole; larger ones are refused unread.
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;

    ~PdfPages();
    PdfPages(const PdfPages &) = delete;
    PdfPages &operator=(const PdfPages &) = delete;

    static std::unique_ptr<PdfPages> open(const QString &path, qint64 maxPagePixels, QString *reason = nullptr);

    int pageCount() const;
    QSizeF pointSize(int page) const;
    // The page at its point size; a null picture when rendering failed.
    QImage render(int page) const;

private:
    PdfPages();
    std::unique_ptr<QPdfDocument> document_;
};
