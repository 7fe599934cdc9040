#pragma once

#include <QSizeF>
#include <QStringList>

class SKTDocument;

// Re-compression of the originals kept with a page's pictures to the
// user's largest image width ("PobbleMaxImageSize"). Only originals wider
// than that are redrawn, keeping their proportions, and written again in
// their own type (JPEG at the encoder's best quality, else PNG), whole or
// not at all. Originals within the width are left as they are, so running
// it again loses nothing.
class OriginalsCompression {
public:
    OriginalsCompression() = delete;

    // The size an original of the size takes under the width limit; none
    // when it is within it.
    static std::optional<QSizeF> targetSize(const QSizeF &size, int maximumWidth);
    // compressAllOriginals: every picture of the page, slides included, in
    // the page's order; the failures.
    static QStringList compressAllOriginals(SKTDocument &document);
};
