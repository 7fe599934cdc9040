/*
 * Opens a buffer over the bytes before handing it to the reader.
 */
#include "PictureBytesReader.h"

PictureBytesReader::PictureBytesReader(const QByteArray &bytes)
{
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setDecideFormatFromContent(true);
}
