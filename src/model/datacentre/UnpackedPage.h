#pragma once

#include "platform/OperationResult.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A page unpacked from a package of the absolute layout: one folder holding
// the page file, the two thumbnails and the asset files side by side, which
// is given its place as a page n in a page folder F: F/n.<extension>,
// F/n.png, F/n@2x.png and the asset folder F/n.
class UnpackedPage {
public:
    static inline const QString kThumbnailSuffix = QStringLiteral(".png");
    static inline const QString kDoubleThumbnailSuffix = QStringLiteral("@2x.png");

    UnpackedPage() = delete;

    // The first regular file of the folder, by name, with one of the
    // extensions; none when there is none.
    static std::optional<QString> findPageFile(const QString &folder, const QStringList &extensions);
    // The base name when it is not taken, else the base name followed by 4,
    // 5, 6 ... the first that is not.
    static QString freeName(const QString &base, const std::function<bool(const QString &name)> &taken);
    // The thumbnail to read for a picture of the size given: the single-size
    // one beside a double-size thumbnail when it still covers that size
    // (reaching its width or its height), a quarter of the pixels to decode;
    // otherwise the file itself.
    static QString smallestThumbnailCovering(const QString &thumbnail, const QSizeF &size);
    // Moves the page file to F/n.<its extension>, the thumbnails named after
    // it (those present) beside it, and then the unpacked folder itself to
    // F/n. All or nothing: on failure whatever was moved goes back.
    static OperationResult place(const QString &unpackedFolder, const QString &pageFile, const QString &pageFolder,
                                 const QString &name);
};
