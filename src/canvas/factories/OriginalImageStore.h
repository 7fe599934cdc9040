#pragma once

#include "model/datacentre/DataCentre.h"

#include <QByteArray>
#include <QImage>
#include <QLatin1String>
#include <QSizeF>
#include <QString>

#include <optional>

// The stored originals of a page's pictures: the picture named image4 of
// type "JPG" is kept as "image4o.JPG" in the page folder (upper-case types,
// as the page generator and the uploader read them), JPEG data for "JPG" and
// PNG data for "PNG". Only names that image naming gives, the page
// background's "background", and these two types become file names. Each
// file is written whole or not at all, as a file of the work folder (not
// waited for until it is on the disk: the saved package is): a failed write
// keeps what was there and is answered with its reason.
//
// A picture the user just chose is stored without encoding its pixels
// where the bytes it was decoded from qualify (OriginalBytes), else at the
// quick PNG effort: the user waits for it.
class OriginalImageStore {
public:
    static constexpr QLatin1String JpgType{"JPG"};
    static constexpr QLatin1String PngType{"PNG"};
    static constexpr QLatin1String OriginalSuffix{"o"};
    static constexpr int DefaultMaxImageSize = 5000;
    // Responsive pages keep their originals at their own size.
    static constexpr int ResponsiveMaxImageSize = 99999;

    // "JPG" for jpg or jpeg in any letter case; every other type is stored
    // as "PNG".
    static QString storedImageType(const QString &type);
    // name + "o." + type.
    static QString originalFileName(const QString &imageName, const QString &type);
    // The edition's limit when above 0, else the user's; a limit below 1 is
    // taken as 5000. 99999 in the responsive layout.
    static int storedWidthLimit();

    // The page folder; an empty one stores nothing. PNG originals are
    // encoded at the effort.
    explicit OriginalImageStore(const QString &folder,
                                DataCentre::PngEffort effort = DataCentre::PngEffort::Quickest)
        : folder_(folder), effort_(effort)
    {
    }

    const QString &folder() const { return folder_; }

    // The size a picture of that own size is stored at: none for its own
    // size, else the width limit keeping its proportions.
    static std::optional<QSizeF> storedSize(const QSizeF &imageSize);
    // The same under that width limit.
    static std::optional<QSizeF> storedSize(const QSizeF &imageSize, int limit);
    // The bytes of the picture's original: those it was decoded from, where
    // they qualify (OriginalBytes) and it is stored at its own size, else
    // an encoding of it, redrawn to the size when given; none when it
    // cannot be encoded. Touches no page: any thread may ask.
    static std::optional<QByteArray> originalBytes(const QImage &picture, const QString &type,
                                                   const std::optional<QSizeF> &size, const QByteArray &fileBytes,
                                                   DataCentre::PngEffort effort = DataCentre::PngEffort::Quickest);

    // Writes the bytes as the named original. Answers the file's path; none,
    // with the reason, when they could not be written.
    std::optional<QString> writeBytes(const QByteArray &bytes, const QString &imageName, const QString &type,
                                      QString *error = nullptr) const;
    // Stores the picture, whose own size is imageSize, as the named
    // original: redrawn to the width limit when wider, keeping its
    // proportions. fileBytes are the bytes the picture was decoded from, if
    // any. Answers the file's path; none, with the reason, when nothing
    // could be stored.
    std::optional<QString> saveOriginalImage(const QImage &picture, const QString &imageName, const QString &type,
                                             const QSizeF &imageSize, QString *error = nullptr,
                                             const QByteArray &fileBytes = {}) const;
    // What storing a picture's original made: its bytes (none when the
    // picture could not be encoded) and the file's path (none when nothing
    // could be written).
    struct Stored {
        std::optional<QByteArray> bytes;
        std::optional<QString> path;
    };
    // Stores the picture redrawn to the pixel size, or as it is without one
    // (as the bytes it was decoded from where they qualify).
    Stored storeOriginal(const QImage &picture, const QString &imageName, const QString &type,
                         const std::optional<QSizeF> &size, QString *error = nullptr,
                         const QByteArray &fileBytes = {}) const;
    // The same for bytes made ahead (none: the picture could not be
    // encoded).
    Stored storeBytes(const std::optional<QByteArray> &bytes, const QString &imageName, const QString &type,
                      QString *error = nullptr) const;
    // The same, answering the file's path.
    std::optional<QString> writeOriginal(const QImage &picture, const QString &imageName, const QString &type,
                                         const std::optional<QSizeF> &size, QString *error = nullptr,
                                         const QByteArray &fileBytes = {}) const;

private:
    std::optional<QString> refusal(const QString &imageName, const QString &type) const;

    QString folder_;
    DataCentre::PngEffort effort_;
};
