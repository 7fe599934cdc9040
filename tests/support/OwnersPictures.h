#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// Pictures as phones, cameras and editors leave them: around the picture,
// what its owner would not publish. A phone's JPEG holds Exif (maker, model,
// the camera's serial number and owner, a GPS position), an XMP packet and
// IPTC naming the owner, a comment, and a PHP script after its end; a PNG
// holds text chunks (the owner, XMP, a compressed comment), eXIf with the
// same Exif, a time, and a script after its end; an animated PNG shows a
// browser frames of its own while other decoders show its still picture.
// foundIn() tells what of all that a file still holds.
class OwnersPictures {
public:
    OwnersPictures() = delete;

    // A photo-like picture of that size: light and colour that change
    // smoothly, with a grain.
    static QImage photo(const QSize &size, int seed = 1);

    // The phone's JPEG of the picture; an orientation other than 1 turns
    // it in decoders that apply Exif.
    static QByteArray phoneJpeg(const QImage &picture, int orientation = 1);
    static QByteArray pngWithTexts(const QImage &picture);
    // The still picture in IDAT, kept out of the animation; the animation's
    // one frame is the other picture, of the same size.
    static QByteArray animatedPng(const QImage &still, const QImage &frame);

    // The Exif block (a TIFF structure) the files carry.
    static QByteArray exif(int orientation = 1);
    // A JPEG or PNG segment or chunk of that kind with that body, with its
    // length (and a PNG chunk with its check).
    static QByteArray jpegSegment(uchar marker, const QByteArray &body);
    static QByteArray pngChunk(const QByteArray &type, const QByteArray &body);
    // The data with its chunks (PNG) or segments after the start of image
    // (JPEG) of those types or markers taken out, and the block inserted
    // right after its header chunk or start of image.
    static QByteArray withoutPngChunks(const QByteArray &png, const QList<QByteArray> &types,
                                       const QByteArray &inserted = {});
    static QByteArray withoutJpegSegments(const QByteArray &jpeg, const QList<uchar> &markers,
                                          const QByteArray &inserted = {});

    // What of the owner's the file holds, named: each of the texts above
    // and the GPS position's numbers wherever they are in it; in a JPEG,
    // each segment other than those that draw the picture (JFIF, the ICC
    // profile, Adobe's) and anything after its end; in a PNG, each text,
    // Exif, time or animation chunk and anything after its end.
    static QStringList foundIn(const QByteArray &file);
};
