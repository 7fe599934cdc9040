#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Encodes a picture as PNG with speed before size: each row is stored as its
// difference from the row above and deflated as runs. For the large, mostly
// plain pictures a page makes of itself on every save this takes about a
// fifth of the time of the adaptive filtering and full search of the general
// writer, for files a little larger. Colour type, resolution and colour
// profile are written as the general writer writes them.
class QuickPngEncoder {
public:
    QuickPngEncoder() = delete;

    // Nothing for a null picture or when the encoder fails.
    static std::optional<QByteArray> encode(const QImage &image);
};
