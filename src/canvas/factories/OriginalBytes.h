#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// A picture file's own bytes as the picture's stored original, so that
// placing a picture from a file encodes none of its pixels: the copy is the
// file's coded pixels, lossless where a JPEG encoding of them would not be,
// and nothing else of the file (PictureSegments: no Exif, XMP, comment,
// preview or trailing byte leaves with the page), with the resolution
// fields the encoders write for the picture (one pixel a point at its pixel
// ratio), so that it reads back as an encoded original reads back. Only
// bytes that decode to exactly the picture placed qualify: JPEG data for
// the type "JPG", PNG data for "PNG", of the picture's pixel size (not
// decoded scaled down), with no orientation to apply and whose picture can
// be told from the rest.
class OriginalBytes {
public:
    OriginalBytes() = delete;

    // The bytes to store as the original of the picture decoded from them;
    // none when they do not qualify or their headers cannot be read.
    static std::optional<QByteArray> of(const QByteArray &bytes, const QImage &picture, const QString &type);
};
