#pragma once

#include <QImage>

// A picture with the grey levels of a mask (white shows, black hides) as its
// transparency, made once and kept while neither image changes: a masked
// picture element is painted far more often than its picture or mask change.
class MaskedPicture {
public:
    // The masked picture of the two, made again only when either is another
    // image than last time or was changed since.
    const QImage &of(const QImage &picture, const QImage &mask);

private:
    QImage masked_;
    qint64 pictureKey_ = 0;
    qint64 maskKey_ = 0;
};
