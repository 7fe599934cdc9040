#include "model/core/ImageArchive.h"
#include "model/core/RecentPictures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage recentPicturesFilled(int side, QRgb colour)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QByteArray recentPicturesPng(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The same bytes are decoded once however often they are asked for; other
// bytes are never answered with a kept picture; the least recently asked
// for goes when the budget is full, and a picture over the whole budget is
// not kept.
TEST(RecentPictures, SameBytesAreDecodedOnceWithinTheBudget)
{
    const QImage red = recentPicturesFilled(32, qRgb(255, 0, 0));
    const QImage green = recentPicturesFilled(32, qRgb(0, 255, 0));
    const QByteArray redBytes = recentPicturesPng(red);
    const QByteArray greenBytes = recentPicturesPng(green);
    const qsizetype oneKept = redBytes.size() + red.sizeInBytes();
    // Room for the red one and most of another.
    RecentPictures pictures(oneKept + greenBytes.size() + green.sizeInBytes() - 1);
    int decodings = 0;
    const auto decode = [&decodings](const QByteArray &bytes) -> std::optional<QImage> {
        ++decodings;
        return QImage::fromData(bytes);
    };

    const std::optional<QImage> first = pictures.decoded(redBytes, decode);
    const std::optional<QImage> again = pictures.decoded(redBytes, decode);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(decodings, 1);
    EXPECT_EQ(again->cacheKey(), first->cacheKey());
    EXPECT_EQ(pictures.decoded(greenBytes, decode)->pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(decodings, 2);
    // Both do not fit: the red one went.
    EXPECT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.decoded(redBytes, decode)->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(decodings, 3);

    RecentPictures tooSmall(oneKept - 1);
    EXPECT_TRUE(tooSmall.decoded(redBytes, decode));
    EXPECT_EQ(tooSmall.size(), 0);
    // Bytes that are no picture are answered so, and not kept.
    EXPECT_FALSE(pictures.decoded("no picture", [](const QByteArray &) { return std::optional<QImage>(); }));
}

// The picture files of a page's copies hold the same bytes: read from
// each copy, they are one picture decoded once.
TEST(RecentPictures, PictureFilesOfTheSameBytesShareOnePicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray bytes = recentPicturesPng(recentPicturesFilled(48, qRgb(10, 20, 30)));
    QStringList paths;
    for (const char *name : {"design.png", "copy.png"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        paths << file.fileName();
    }
    const std::optional<QImage> design = ImageArchive::readFile(paths.at(0));
    const std::optional<QImage> copy = ImageArchive::readFile(paths.at(1));
    ASSERT_TRUE(design && copy);
    EXPECT_EQ(copy->cacheKey(), design->cacheKey());
    EXPECT_EQ(copy->pixel(5, 5), qRgb(10, 20, 30));
}
