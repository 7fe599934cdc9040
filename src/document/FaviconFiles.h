#pragma once

#include "platform/OperationResult.h"

#include <QImage>
#include <QString>

// The site's icon in the site folder: "favicon_original.ico" holds the
// picture as the user gave it, "favicon.ico" the same redrawn at 32 by 32
// pixels, the file a published site carries. Both hold PNG data whatever
// their names say, and the pixel sizes do not depend on the screen.
class FaviconFiles {
public:
    static inline const QString OriginalFileName = QStringLiteral("favicon_original.ico");
    static inline const QString IconFileName = QStringLiteral("favicon.ico");
    static constexpr int IconSide = 32;

    FaviconFiles() = delete;

    // The original picture; a null image when there is none.
    static QImage readOriginal(const QString &siteFolderPath);
    // Writes both files, each whole or not at all; a null image writes none.
    static OperationResult write(const QString &siteFolderPath, const QImage &image);
};
