#pragma once

#include <QByteArray>
#include <QColor>

#include <optional>

// Colours stored as data (the fill and border colours of the properties
// dictionary): a binary property list of plain values naming the colour's
// space and its components, alpha last. Decoding never goes by class name, so
// data from the clipboard is safe to read.
class ColorArchive {
public:
    ColorArchive() = delete;

    static QByteArray archive(const QColor &color);
    // The colour of an archive; none when the data is no colour archive. The
    // archive of an unset (invalid) colour gives an unset colour back; one
    // with a component the colour cannot hold as a finite number (infinity,
    // 1e300) gives the clear colour.
    static std::optional<QColor> unarchive(const QByteArray &data);
};
