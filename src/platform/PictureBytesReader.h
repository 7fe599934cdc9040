#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

// A reader of a picture held in memory, its format told by its bytes rather
// than by a name it does not have.
class PictureBytesReader {
public:
    explicit PictureBytesReader(const QByteArray &bytes);
    PictureBytesReader(const PictureBytesReader &) = delete;
    PictureBytesReader &operator=(const PictureBytesReader &) = delete;

    QImageReader &reader() { return reader_; }

private:
    QBuffer buffer_;
    QImageReader reader_;
};
