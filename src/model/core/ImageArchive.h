#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Pictures stored as data in properties dictionaries (an image element's
// picture and mask, a picture record's image): PNG data of the pixels that
// records the point size as its resolution, encoded at the quick effort,
// since they are made while the user waits (a copy, a script's question). Only PNG is decoded, so data
// from the clipboard cannot reach other image decoders, and a picture whose
// pixels would take more memory than the pictures of a whole property list
// may have (PropertyListBudget) is not decoded at all. Picture files of a
// page's folder are read with the same limit. Every picture decoded here is
// handed over in DrawablePixels' layout.
class ImageArchive {
public:
    ImageArchive() = delete;

    // Empty data for a null image (the archive of nothing).
    static QByteArray archive(const QImage &image);
    // The picture of an archive, at its recorded point size; none for data
    // that is no PNG picture (the empty archive of nothing included).
    static std::optional<QImage> unarchive(const QByteArray &data);
    // The picture of data another program hands over (a script's picture)
    // that is JPEG, GIF or WebP data, as its content says, decoded within
    // the same limit; none for any other data, which unarchive() then takes
    // or refuses, and for data that does not decode.
    static std::optional<QImage> handedOverPicture(const QByteArray &data);

    // The picture of a page's picture file: PNG or JPEG data whatever the
    // file's extension says, within the same pixel limit, at the point size
    // its resolution records; none for anything else, or no regular file.
    static std::optional<QImage> readFile(const QString &path);
    // The same of a file's bytes.
    static std::optional<QImage> readFileData(const QByteArray &data);
};
