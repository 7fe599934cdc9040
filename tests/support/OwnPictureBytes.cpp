/*
 * Makes picture files that carry their owner's data and judges what was stored from them. files()
 * takes its pictures from OwnersPictures; faults() looks for traces of the owner, then compares
 * the decoded pixels and format, then the coded parts byte for byte. A finding does not end the
 * checks, so one call can name several.
 */
#include "OwnPictureBytes.h"

#include "OwnersPictures.h"

#include "platform/PictureSegments.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>

namespace {

// The parts that draw the picture, less the resolution header, which the
// stored original takes from the program's encoders.
std::optional<QList<QByteArray>> codedPicture(const QByteArray &data)
{
    QList<QByteArray> parts;
    if (const auto segments = PictureSegments::jpeg(data)) {
        for (QByteArrayView segment : *segments)
            if (!PictureSegments::isJfifHeader(segment))
                parts << segment.toByteArray();
        return parts;
    }
    if (const auto chunks = PictureSegments::png(data)) {
        for (QByteArrayView chunk : *chunks)
            if (PictureSegments::chunkType(chunk) != QByteArrayView("pHYs"))
                parts << chunk.toByteArray();
        return parts;
    }
    return std::nullopt;
}

struct Decoded {
    QImage picture;
    QImage::Format format = QImage::Format_Invalid;
};

Decoded decoded(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    Decoded made;
    // Asked before read(), while the reader still stands at this picture.
    made.format = reader.imageFormat();
    made.picture = reader.read();
    return made;
}

} // namespace

QList<OwnPictureBytes::File> OwnPictureBytes::files()
{
    const QImage photo = OwnersPictures::photo({160, 120});
    // The eXIf chunk alone would have the PNGs stored as encodings: its
    // orientation is not applied the same way everywhere.
    const auto withTexts = [](const QImage &picture) {
        // Rebuilding the PNG from its chunks also leaves off the script that pngWithTexts() puts
        // after the end.
        return OwnersPictures::withoutPngChunks(OwnersPictures::pngWithTexts(picture), {"eXIf"});
    };
    return {
        {"photo.jpg", OwnersPictures::phoneJpeg(photo)},
        {"palette.png", withTexts(photo.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither))},
        {"deep.png", withTexts(photo.convertToFormat(QImage::Format_RGBX64))},
    };
}

QStringList OwnPictureBytes::faults(const QByteArray &stored, const QByteArray &file)
{
    QStringList found;
    for (const QString &owners : OwnersPictures::foundIn(stored))
        found << QStringLiteral("holds %1").arg(owners);
    const Decoded original = decoded(stored);
    const Decoded own = decoded(file);
    // Two pictures that fail to decode are both null and compare equal, hence the separate test
    // for null.
    if (original.picture.isNull() || original.picture != own.picture)
        found << QStringLiteral("other pixels");
    if (original.format != own.format)
        found << QStringLiteral("format %1, the file's %2").arg(int(original.format)).arg(int(own.format));
    const std::optional<QByteArray> cleaned = PictureSegments::pictureOnly(file);
    // The file is reduced to its picture first, since its private parts would differ from a proper
    // stored original; codedPicture() then drops the resolution header on both sides.
    if (!cleaned || codedPicture(stored) != codedPicture(*cleaned))
        found << QStringLiteral("not the file's own coded picture");
    return found;
}
