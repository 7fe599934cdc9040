#include "PictureFit.h"

#include <QtGlobal>

#include <algorithm>

QSize PictureFit::within(int roomWidth, int roomHeight, int originalWidth, int originalHeight)
{
    // In 64 bits: each product is of two ints.
    const qint64 width = roomWidth;
    const qint64 height = roomHeight;
    // The height the full width gives is truncated: it is too tall only
    // from a whole point past the room on.
    if (width * originalHeight >= (height + 1) * originalWidth)
        return QSize(int(std::min(height * originalWidth / originalHeight, width)), roomHeight);
    return QSize(roomWidth, int(width * originalHeight / originalWidth));
}
