/*
 * Checks how picture files are recognised, typed and decoded. The extension settles whether a path
 * counts as a picture and which type it is stored as, while decoding looks at the content. Samples
 * are encoded in memory and handed to readData(), and the last test writes one to a temporary
 * folder to show that read() follows the same rule from disk.
 */
#include "PictureSamples.h"

#include "canvas/factories/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureFileTest, ExtensionsDecideWhatIsAPictureFileAndItsStoredType)
{
    struct Case {
        const char *path;
        bool picture;
        const char *type;
    };
    // Recognition ignores case, but only png and PNG are stored as PNG; Png falls to JPG. JPG is
    // also the answer for paths that are no picture, so the type alone says nothing about that.
    const Case cases[] = {
        {"/a/b.png", true, "PNG"},  {"/a/b.PNG", true, "PNG"},  {"/a/b.Png", true, "JPG"},
        {"/a/b.jpg", true, "JPG"},  {"/a/b.JPEG", true, "JPG"}, {"/a/b.gif", true, "JPG"},
        {"/a/b.pdf", false, "JPG"}, {"quib_photo", false, "JPG"}, {"/a/png", false, "JPG"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureFile::hasPictureExtension(c.path), c.picture) << c.path;
        EXPECT_EQ(PictureFile::pictureType(c.path), QString(c.type)) << c.path;
    }
}

// Decoding follows the content; what the header claims is checked first,
// and a JPEG must reach its end marker.
TEST(PictureFileTest, PicturesAreReadByContentAndRefusedByTheirHeaderOrTheirEnd)
{
    const QImage picture = samplePicture(120, 90);
    const QByteArray jpeg = encodedPicture(picture, "jpeg");
    const QByteArray progressive = encodedPicture(picture, "jpeg", true);
    const QByteArray png = encodedPicture(picture, "png");
    struct Case {
        const char *what;
        QByteArray data;
        bool read;
        const char *reason;
    };
    // The added bytes show that the end marker need not be the last thing in the data. A
    // progressive JPEG cut at three quarters may already hold a whole coarse picture, so the
    // missing marker is what gives it away; chopped(2) takes off exactly that two-byte marker.
    const Case cases[] = {
        {"PNG", png, true, ""},
        {"JPEG", jpeg, true, ""},
        {"progressive JPEG, several scans", progressive, true, ""},
        {"JPEG followed by other bytes", jpeg + QByteArray(100, 'x'), true, ""},
        {"header claiming 100,000 x 100,000", pngClaiming(100000, 100000), false, "too large"},
        {"header claiming a row more than decoding may take", pngClaiming(16384, 16385), false, "too large"},
        {"header past the kept size, no picture behind it", pngClaiming(8000, 6000), false, ""},
        {"header within the limit, no picture behind it", pngClaiming(4000, 8000), false, ""},
        {"JPEG cut in its picture data", jpeg.left(jpeg.size() / 2), false, "stops before its end"},
        {"progressive JPEG cut", progressive.left(progressive.size() * 3 / 4), false, "stops before its end"},
        {"JPEG without its end marker", jpeg.chopped(2), false, "stops before its end"},
        {"PNG cut", png.left(png.size() / 2), false, ""},
        {"text", "just some words", false, "no picture"},
        {"nothing", {}, false, "no picture"},
    };
    for (const Case &c : cases) {
        QString reason;
        const std::optional<QImage> read = PictureFile::readData(c.data, &reason);
        EXPECT_EQ(read.has_value(), c.read) << c.what;
        if (read)
            EXPECT_EQ(read->size(), picture.size()) << c.what;
        else
            EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.what << ": " << reason.toStdString();
    }
}

// A picture of today's cameras, larger than a page uses, is decoded scaled
// down to the most a page keeps, in its proportions; the file stays as it
// was.
TEST(PictureFileTest, LargePicturesAreDecodedScaledDown)
{
    for (const char *format : {"png", "jpeg"}) {
        // One byte a pixel keeps the 48 million pixels at about 48 MB, and they are released
        // before decoding starts.
        QImage large(8000, 6000, QImage::Format_Grayscale8);
        large.fill(Qt::gray);
        const QByteArray data = encodedPicture(large, format);
        large = QImage();
        QString reason;
        const std::optional<QImage> read = PictureFile::readData(data, &reason);
        ASSERT_TRUE(read) << format << ": " << reason.toStdString();
        // The product is taken in 64 bits so that it cannot overflow an int.
        EXPECT_LE(qint64(read->width()) * read->height(), PictureFile::MaxPixels) << format;
        // Scaling down further than the limit asks for fails here: the result must come within one
        // percent of it.
        EXPECT_GE(qint64(read->width()) * read->height(), PictureFile::MaxPixels * 99 / 100) << format;
        EXPECT_NEAR(double(read->width()) / read->height(), 8000.0 / 6000, 0.01) << format;
    }
}

TEST(PictureFileTest, FilesAreReadByTheirContentWhateverTheirName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("really-a-png.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodedPicture(samplePicture(30, 20), "png"));
    // Closing writes out what QFile still buffers, so that read() finds the whole file.
    file.close();

    const std::optional<QImage> read = PictureFile::read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), QSize(30, 20));
    QString reason;
    // A file that does not exist gives no picture, but still a reason.
    EXPECT_FALSE(PictureFile::read(QDir(folder.path()).filePath("missing.png"), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
