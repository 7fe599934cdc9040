#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Encodes a picture as PNG with speed before size: rows are stored unfiltered
// and deflated at the fastest level. For the large, mostly plain pictures a
// page makes of itself on every save this takes about a fifth of the time of
// the general writer's adaptive filtering and default level, and the file
// reads back about four times as fast (its matches reach back a row rather
// than a pixel), for a file a quarter to a half larger. Colour type,
// resolution and colour profile are written as the general writer writes
// them.
class QuickPngEncoder {
public:
    QuickPngEncoder() = delete;

    // Nothing for a null picture or when the encoder fails.
    static std::optional<QByteArray> encode(const QImage &image);
};
