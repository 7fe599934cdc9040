#pragma once

#include "platform/OperationResult.h"

#include <QImage>
#include <QList>
#include <QString>

// A product's photos in its folder: "image1.PNG" to "image5.PNG", one per
// photo well, gaps allowed.
class ProductPhotos {
public:
    static constexpr int kWellCount = 5;

    ProductPhotos() = delete;

    // The folder's JPG and PNG files by name, at most five.
    static QList<QImage> load(const QString &folder);
    // Writes the wells' pictures (a null image leaves no file) into a new
    // folder and only then puts it in the old one's place, so a failed save
    // keeps the photos there were.
    static OperationResult save(const QString &folder, const QList<QImage> &wells);
    static QString fileName(int number) { return QStringLiteral("image%1.PNG").arg(number); }
};
