#include "platform/DrawablePixels.h"

#include "support/OwnersPictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image)) << format;
    return data;
}

QImage decoded(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    return QImageReader(&buffer).read();
}

// Qt's readers hand over a JPEG's comment and a PNG's text chunks (XMP
// among them) as the picture's texts, and its writers write them into
// every file made of it, through any copy, scaling or conversion: the
// handed-over picture has none, and keeps its pixels and how to show them.
TEST(DrawablePixelsTest, APictureIsHandedOverWithoutTheTextsOfItsFile)
{
    QImage shot = OwnersPictures::photo({64, 48});
    shot.setDotsPerMeterX(11811);
    shot.setDotsPerMeterY(5906);
    const QImage palette = shot.convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"a phone's JPEG", OwnersPictures::phoneJpeg(shot)},
        {"a PNG with texts", OwnersPictures::pngWithTexts(shot)},
        {"a palette PNG with texts", OwnersPictures::pngWithTexts(palette)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage read = decoded(c.file);
        ASSERT_FALSE(read.textKeys().isEmpty()) << "what the reader hands over";
        const QImage handed = DrawablePixels::of(read);
        EXPECT_EQ(handed.textKeys(), QStringList());
        EXPECT_EQ(handed, read.convertToFormat(handed.format())) << "the same pixels";
        EXPECT_EQ(handed.colorSpace(), read.colorSpace());
        EXPECT_EQ(handed.dotsPerMeterX(), read.dotsPerMeterX());
        EXPECT_EQ(handed.dotsPerMeterY(), read.dotsPerMeterY());
        const QImage scaled = handed.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const char *format : {"jpeg", "png"})
            EXPECT_EQ(OwnersPictures::foundIn(encoded(scaled, format)), QStringList()) << format;
    }

    // Without texts, a picture in the layout is handed back as it is.
    const QImage plain = shot;
    EXPECT_EQ(DrawablePixels::of(plain).cacheKey(), plain.cacheKey());
}

} // namespace
