/*
 * Checks which picture files may be stored byte for byte as a page's original and which have to be
 * encoded again. The helpers at the top draw one test picture, encode it and cut or add JPEG
 * segments, so that a case can differ from an ordinary JPEG in a single property. The first two
 * tests hand OriginalBytes::of the bytes, the decoded picture and the stored type, and expect
 * either bytes that read back as that picture or nothing. The last test goes through
 * OriginalImageStore, where the bytes are an extra argument and the picture is encoded when they
 * do not qualify.
 */
#include "canvas/factories/OriginalBytes.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/PictureFile.h"

#include "model/core/ImageArchive.h"
#include "model/datacentre/DataCentre.h"
#include "support/TestData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A colourful picture with detail in every row, so that a re-encoding or a
// wrong colour reading differs from it.
QImage drawn(QImage::Format format = QImage::Format_RGB32)
{
    // Hue wraps at 360, saturation runs from 90 to at most 249 and value from 120 to 237 in the
    // last row (120 + 39 * 3), so the arguments stay inside the ranges fromHsv accepts.
    QImage image(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 11) % 360, 90 + (x * y) % 160, 120 + y * 3));
    return image.convertToFormat(format);
}

// A dotsPerInch of 0 leaves the resolution as QImage set it. QImage keeps dots per metre, so 300
// becomes qRound(300 / 0.0254) = 11811.
QByteArray encoded(const QImage &image, const char *format, int dotsPerInch = 0)
{
    QImage written = image;
    if (dotsPerInch > 0) {
        written.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        written.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(written));
    return data;
}

// The JPEG's segments of that marker taken out.
QByteArray withoutSegments(QByteArray jpeg, uchar marker)
{
    // Segments begin after the two bytes of the start marker. The walk ends at the scan (0xDA),
    // because the compressed data behind it is not divided into segments with lengths.
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && uchar(jpeg.at(i)) == 0xFF && uchar(jpeg.at(i + 1)) != 0xDA) {
        // The length is big-endian and counts its own two bytes but not the two of the marker,
        // hence 2 + length for a whole segment. After a removal i stays, since the next segment
        // has moved to that place.
        const qsizetype length = qsizetype(uchar(jpeg.at(i + 2))) << 8 | uchar(jpeg.at(i + 3));
        if (uchar(jpeg.at(i + 1)) == marker)
            jpeg.remove(i, 2 + length);
        else
            i += 2 + length;
    }
    return jpeg;
}

QByteArray segment(uchar marker, const QByteArray &body)
{
    QByteArray bytes;
    bytes.append(char(0xFF)).append(char(marker));
    // The 2 added is the length field itself: the Adobe body of 12 bytes used below gets the
    // length 14, written as 0x00 0x0E.
    bytes.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
    return bytes + body;
}

// A camera's Exif segment with its orientation.
QByteArray exif(int orientation)
{
    // The size 6 is passed because the literal contains zero bytes; without it QByteArray would
    // stop at the first one and lose both.
    return segment(0xE1, QByteArray("Exif\0\0", 6)
                             + QByteArray::fromHex("4d4d002a000000080001011200030000000100")
                             + char(orientation) + QByteArray::fromHex("000000000000"));
}

// A camera's JPEG: no JFIF header, an Exif segment instead.
QByteArray cameraJpeg(int orientation = 1)
{
    // Position 2 is right behind the start marker, so the Exif segment comes before all the other
    // segments.
    return withoutSegments(encoded(drawn(), "jpeg"), 0xE0).insert(2, exif(orientation));
}

// A file that cannot be opened fails the test without stopping it; the caller then works on empty
// bytes.
QByteArray committed(const char *name)
{
    QFile file(TestData::path(QStringLiteral("tests/data/pictures/") + QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The original as the page reader reads it back from its file.
std::optional<QImage> readBack(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return std::nullopt;
    // Closed before reading, so that buffered bytes have reached the file when readFile opens it
    // by its path.
    file.close();
    return ImageArchive::readFile(path);
}

TEST(OriginalBytesTest, AFilesOwnBytesReadBackAsThePicturePlacedAtTheEncodersResolution)
{
    const struct {
        const char *what;
        QByteArray bytes;
        const char *type;
    } cases[] = {
        {"Qt's JPEG", encoded(drawn(), "jpeg"), "JPG"},
        {"a camera's JPEG, Exif and no JFIF", cameraJpeg(), "JPG"},
        {"a JPEG of 300 dots an inch", encoded(drawn(), "jpeg", 300), "JPG"},
        {"a grey JPEG", encoded(drawn(QImage::Format_Grayscale8), "jpeg"), "JPG"},
        {"a CMYK JPEG with its Adobe segment", committed("cmyk.jpg"), "JPG"},
        {"a PNG without resolution", committed("palette-8bit.png"), "PNG"},
        {"a 16-bit PNG", committed("rgba-16bit.png"), "PNG"},
        {"an interlaced PNG", committed("palette-8bit-interlaced.png"), "PNG"},
        {"a PNG of 144 dots an inch", encoded(drawn(), "png", 144), "PNG"},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QImage> placed = PictureFile::readData(c.bytes);
        ASSERT_TRUE(placed);
        const std::optional<QByteArray> own = OriginalBytes::of(c.bytes, *placed, QLatin1String(c.type));
        ASSERT_TRUE(own);
        const std::optional<QImage> copy = readBack(folder, QStringLiteral("copy"), *own);
        ASSERT_TRUE(copy);
        EXPECT_EQ(*copy, *placed) << "the file's own pixels, not an encoding of them";
        // This encoding serves only the resolution check. QImage's equality compares pixels and
        // not the device pixel ratio, so a copy could pass the check above and still be shown at
        // another size than an encoded original.
        const std::optional<QByteArray> encoding = QLatin1String(c.type) == OriginalImageStore::JpgType
                                                       ? DataCentre::JPEGRepresentationOfImage(*placed, 1.0f)
                                                       : DataCentre::PNGRepresentationOfImage(*placed);
        const std::optional<QImage> reencoded = readBack(folder, QStringLiteral("encoded"), encoding.value());
        ASSERT_TRUE(reencoded);
        EXPECT_EQ(copy->devicePixelRatio(), reencoded->devicePixelRatio()) << "read back as an encoded original";
        // As the pixel sizes are equal, this demands a ratio of 1: the 64 by 40 picture of 300
        // dots an inch still measures 64 by 40.
        EXPECT_EQ(copy->deviceIndependentSize(), QSizeF(placed->size()));
    }
}

TEST(OriginalBytesTest, BytesThatDoNotHoldThePicturePlacedAreNotTheOriginal)
{
    const QByteArray jpeg = encoded(drawn(), "jpeg");
    // A JPEG of three components an Adobe segment calls RGB: a JFIF header
    // would make the decoder read them as YCbCr.
    const QByteArray adobeRgb = withoutSegments(jpeg, 0xE0).insert(
        2, segment(0xEE, QByteArray("Adobe", 5) + QByteArray::fromHex("006400000000") + char(0)));
    // Each row carries a picture too, since the bytes alone do not decide. The turned JPEG is
    // paired with its upright decoding, 40 by 64, while its scan is still 64 by 40; the smaller
    // picture is paired with bytes that would qualify for the full one.
    const struct {
        const char *what;
        QByteArray bytes;
        QImage picture;
        const char *type;
    } cases[] = {
        {"a JPEG a camera turned", cameraJpeg(6), PictureFile::readData(cameraJpeg(6)).value(), "JPG"},
        {"JPEG data stored as PNG", jpeg, drawn(), "PNG"},
        {"PNG data stored as JPG", encoded(drawn(), "png"), drawn(), "JPG"},
        {"a GIF", committed("picture.gif"), PictureFile::readData(committed("picture.gif")).value(), "PNG"},
        {"a picture decoded smaller", jpeg, drawn().scaled(32, 20), "JPG"},
        {"an RGB JPEG without JFIF header", adobeRgb, drawn(), "JPG"},
        {"a JPEG cut before its scan", jpeg.left(jpeg.indexOf(QByteArray::fromHex("ffda"))), drawn(), "JPG"},
        {"no bytes", QByteArray(), drawn(), "JPG"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OriginalBytes::of(c.bytes, c.picture, QLatin1String(c.type)), std::nullopt) << c.what;
}

TEST(OriginalBytesTest, TheStoreWritesAQualifyingFilesBytesAndEncodesTheRest)
{
    QTemporaryDir folder;
    const OriginalImageStore store(folder.path());
    const QByteArray camera = cameraJpeg();
    const QImage placed = PictureFile::readData(camera).value();
    const std::optional<QString> copied =
        store.saveOriginalImage(placed, QStringLiteral("image1"), QStringLiteral("JPG"), placed.size(), nullptr, camera);
    ASSERT_TRUE(copied);
    // JPEG encoding loses detail, so exact equality can tell copied bytes from a second encoding.
    EXPECT_EQ(ImageArchive::readFile(*copied), placed) << "the camera's pixels, unchanged";

    // Turned, the picture is encoded as it shows.
    const QByteArray turned = cameraJpeg(6);
    const QImage upright = PictureFile::readData(turned).value();
    const std::optional<QString> encodedPath =
        store.saveOriginalImage(upright, QStringLiteral("image2"), QStringLiteral("JPG"), upright.size(), nullptr, turned);
    ASSERT_TRUE(encodedPath);
    // Only the size is compared, as the second encoding changes pixels. The scan of 64 by 40,
    // turned by a quarter, is 40 wide and 64 high.
    EXPECT_EQ(ImageArchive::readFile(*encodedPath)->size(), QSize(40, 64));
}

} // namespace
