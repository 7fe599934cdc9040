#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The parts of a JPEG or PNG file as its format lays them out, read without
// decoding, and the file cut down to the parts that draw its picture.
//
// A file from a phone, a camera or an editor carries more than its picture:
// where it was taken and with which camera (Exif, with its GPS position and
// serial number), who owns it (XMP, IPTC), comments, a preview of what was
// cropped away, further pictures, and anything at all after its end. The
// picture alone is, for JPEG: the JFIF header without its preview, the ICC
// profile, Adobe's colour transform, the tables, the frame, the scans; for
// PNG: the critical chunks and those of colour, transparency and
// resolution. It decodes to the same pixels as the whole file, in Qt's
// decoder as in a browser's; parts a decoder could read otherwise without
// them (Exif's orientation) are the caller's to rule out.
class PictureSegments {
public:
    PictureSegments() = delete;

    // The segments of JPEG data from its start of image to its end of image,
    // each whole and a view of the data: a marker without length (the start
    // and the end of image, a restart or temporary marker between segments)
    // is its two bytes, a scan is its header with the coded data after it
    // (its restart markers included). Fill bytes before a marker are left
    // out. None when the data does not read so: no start of image, a length
    // past the end, bytes where a marker belongs, a second start of image,
    // no end of image.
    static std::optional<QList<QByteArrayView>> jpeg(QByteArrayView data);
    // The chunks of PNG data after its signature, each whole (length, type,
    // data and check), up to and with IEND; none when the signature is not
    // there, a length runs past the end or no IEND comes.
    static std::optional<QList<QByteArrayView>> png(QByteArrayView data);

    // A segment's marker (the byte after 0xFF); a chunk's type.
    static uchar marker(QByteArrayView segment) { return uchar(segment.at(1)); }
    static QByteArrayView chunkType(QByteArrayView chunk) { return chunk.sliced(4, 4); }
    // Whether the JPEG segment is a JFIF header as decoders recognise one;
    // the frame of a sequential, progressive or lossless picture (not of a
    // hierarchical one, which libjpeg does not decode).
    static bool isJfifHeader(QByteArrayView segment);
    static bool isFrame(QByteArrayView segment);

    // The JPEG or PNG data with only the parts that draw its picture, in
    // their order; nothing after its end. None where that cannot be told
    // safely: data of another format or that does not read as above, a part
    // no decoder of ours would draw with (hierarchical JPEG, an unknown
    // critical PNG chunk), a scan before its frame, a kept PNG chunk whose
    // check does not match.
    static std::optional<QByteArray> pictureOnly(QByteArrayView data);
};
