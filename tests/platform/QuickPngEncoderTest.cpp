/*
 * Checks that QuickPngEncoder writes PNG files that Qt's own reader turns back into the same
 * picture. Test images are drawn so that misplaced rows or lost alpha show, then encoded, decoded
 * and compared in a common format. Resolution and colour space are checked separately. A last
 * group passes one EarlierPictures through several calls and demands the same bytes as encoding
 * without it.
 */
#include "platform/QuickPngEncoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QImage decoded(const QByteArray &png)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// Every row and column differs, so a band written twice, skipped or shifted
// shows; 70 rows end part-way through a band.
QImage patterned(QImage::Format format)
{
    // At this size x * 5 stays within 220 and y * 3 within 207, so neither wraps. Alpha runs from
    // 40 to 153 and does not reach 0, where a premultiplied format would lose the colour.
    QImage image(45, 70, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 5, y * 3, (x * y) % 256, 40 + (x + y) % 200));
    return image;
}

QImage indexed()
{
    // One opaque, one half transparent and one fully transparent entry. A row of 9 bytes is padded
    // to 12 in memory, so the pixels do not lie in one unbroken run.
    QImage image(9, 5, QImage::Format_Indexed8);
    image.setColorTable({qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128), qRgba(0, 0, 0, 0)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x + y) % 3));
    return image;
}

TEST(QuickPngEncoderTest, EveryPixelReadsBackAsItsUnpremultipliedColour)
{
    const struct {
        const char *name;
        QImage image;
        bool alpha;
    } cases[] = {
        {"premultiplied", patterned(QImage::Format_ARGB32_Premultiplied), true},
        {"straight alpha", patterned(QImage::Format_ARGB32), true},
        {"opaque", patterned(QImage::Format_RGB32), false},
        {"grey", patterned(QImage::Format_Grayscale8), false},
        {"indexed", indexed(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> png = QuickPngEncoder::encode(c.image);
        ASSERT_TRUE(png);
        const QImage back = decoded(*png);
        ASSERT_EQ(back.size(), c.image.size());
        EXPECT_EQ(back.hasAlphaChannel(), c.alpha);
        // Both sides are converted from what they hold, so the rounding of premultiplied colours
        // is the same in the expected picture.
        const QImage::Format common = c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(common), c.image.convertToFormat(common));
    }
}

TEST(QuickPngEncoderTest, ResolutionAndColourProfileAreKept)
{
    QImage image = patterned(QImage::Format_ARGB32_Premultiplied);
    // The two differ so that swapped axes would show.
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(11339);
    image.setColorSpace(QColorSpace::DisplayP3);
    const QImage back = decoded(QuickPngEncoder::encode(image).value());
    EXPECT_EQ(back.dotsPerMeterX(), 5669);
    EXPECT_EQ(back.dotsPerMeterY(), 11339);
    EXPECT_EQ(back.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
}

// A run of pictures alike (a page's copies that differ in their text):
// each is the file it would be on its own and reads back as itself, whether
// its bands are taken from the first picture of its size or deflated anew.
TEST(QuickPngEncoderTest, PicturesAlikeAreTheFilesTheyWouldBeAlone)
{
    const QImage first = patterned(QImage::Format_ARGB32_Premultiplied);
    QImage second = first;
    // Changes 27 pixels of row 33 and leaves the other rows equal to the first picture's.
    for (int x = 3; x < 30; ++x)
        second.setPixelColor(x, 33, QColor(0, 0, 0));
    QImage third = first.mirrored(true, false);
    const QImage smaller = first.copy(0, 0, 40, 50);
    QuickPngEncoder::EarlierPictures earlier;
    // The mirrored picture has the first one's size but other contents, and the smaller one has
    // another size. The first two then come again, to show that the pictures in between have not
    // upset what is carried in earlier.
    for (const QImage &picture : {first, second, third, smaller, first, second}) {
        const std::optional<QByteArray> png = QuickPngEncoder::encode(picture, &earlier);
        ASSERT_TRUE(png);
        EXPECT_EQ(*png, QuickPngEncoder::encode(picture).value());
        EXPECT_EQ(decoded(*png).convertToFormat(QImage::Format_ARGB32),
                  picture.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(QuickPngEncoderTest, ANullPictureGivesNothing)
{
    EXPECT_FALSE(QuickPngEncoder::encode(QImage()));
}

} // namespace
