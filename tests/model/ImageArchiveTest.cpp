#include "model/core/ImageArchive.h"

#include "model/datacentre/DataCentre.h"
#include "platform/PropertyListBudget.h"
#include "support/TestData.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The PNG data with the picture size in its header replaced: the header's
// checksum is made anew, the pixel data stays that of the small picture.
QByteArray withHeaderSize(QByteArray png, quint32 width, quint32 height)
{
    constexpr qsizetype kHeaderChunk = 12; // after the signature and the chunk length
    constexpr qsizetype kHeaderLength = 17; // "IHDR" and its 13 bytes
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    quint32 crc = 0xFFFFFFFF;
    for (qsizetype i = kHeaderChunk; i < kHeaderChunk + kHeaderLength; ++i) {
        crc ^= uchar(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    qToBigEndian(~crc, png.data() + kHeaderChunk + kHeaderLength);
    return png;
}

// Pictures of one bit a pixel take a few bytes as PNG and little memory
// decoded, yet a reflection of them takes four bytes a pixel: their pixels
// are what is limited.
TEST(ImageArchive, DecodesPngPicturesUpToThePixelLimit)
{
    const auto blank = [](int width, int height, QImage::Format format) {
        QImage picture(width, height, format);
        picture.fill(0);
        return picture;
    };
    static_assert(4096 * 8192 == PropertyListBudget::MaxPicturePixels);
    const struct {
        const char *name;
        QByteArray data;
        bool decoded;
    } cases[] = {
        {"at the limit", encoded(blank(4096, 8192, QImage::Format_Mono), "PNG"), true},
        {"a row past the limit", encoded(blank(4096, 8193, QImage::Format_Mono), "PNG"), false},
        {"16 bits a channel past the allocation limit",
         withHeaderSize(encoded(blank(16, 16, QImage::Format_RGBA64), "PNG"), 4096, 4097), false},
        {"no PNG", encoded(blank(16, 16, QImage::Format_RGB32), "BMP"), false},
        {"nothing", QByteArray(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageArchive::unarchive(c.data).has_value(), c.decoded) << c.name;
}

// Every kind of picture users' files hold, as another program wrote it at
// 96 dots an inch (a page folder's original, a script's picture), is read
// in the one layout whatever its colour type and depth, at the pixel ratio
// its resolution gives, and redrawn at twice its size: pictures with a
// colour table once ended the save there, Qt's scaler dropping the table of
// a picture whose ratio is not 1.
TEST(ImageArchive, EveryKindOfPictureIsReadInOneLayoutAndRedrawn)
{
    const QDir corpus(TestData::path(QStringLiteral("tests/data/pictures")));
    const QStringList names = corpus.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files);
    ASSERT_GE(names.size(), 20);
    QTemporaryDir written;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QImage picture(corpus.filePath(name));
        ASSERT_FALSE(picture.isNull());
        constexpr int kDotsPerMetreAt96 = 3780;
        picture.setDotsPerMeterX(kDotsPerMetreAt96);
        picture.setDotsPerMeterY(kDotsPerMetreAt96);
        const QString path = QDir(written.path()).filePath(name);
        ASSERT_TRUE(picture.save(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPG"));
        const std::optional<QImage> read = ImageArchive::readFile(path);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->format() == QImage::Format_RGB32 || read->format() == QImage::Format_ARGB32)
            << read->format();
        EXPECT_EQ(read->hasAlphaChannel(), picture.hasAlphaChannel());
        EXPECT_EQ(read->size(), picture.size());
        const QSizeF twice = read->deviceIndependentSize() * 2;
        const std::optional<QImage> redrawn = DataCentre::imageWithImage(*read, twice);
        ASSERT_TRUE(redrawn);
        EXPECT_EQ(redrawn->size(), twice.toSize());
    }
}

} // namespace
