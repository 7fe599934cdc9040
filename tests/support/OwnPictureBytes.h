#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Picture files whose stored original must be their own coded picture, as
// phones and editors leave them (OwnersPictures): a phone's photo saved at
// JPEG quality 92 with its Exif (GPS position, serial), XMP, IPTC, comment
// and a script after its end; an 8-bit palette PNG and a 16-bit PNG, each
// with its owner's texts and the time. A re-encoding gives the photo
// another quality, the palette 8-bit RGB, the 16-bit picture 8 bits.
class OwnPictureBytes {
public:
    OwnPictureBytes() = delete;

    struct File {
        const char *name;
        QByteArray bytes;
    };
    static QList<File> files();

    // What is wrong with the stored original of the file, named; none when
    // it holds nothing of its owner's, decodes to the file's pixels at the
    // file's depth and is the file's own coded picture, its resolution
    // header (JFIF, pHYs) aside.
    static QStringList faults(const QByteArray &stored, const QByteArray &file);
};
