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
    const Case cases[] = {
        {"PNG", png, true, ""},
        {"JPEG", jpeg, true, ""},
        {"progressive JPEG, several scans", progressive, true, ""},
        {"JPEG followed by other bytes", jpeg + QByteArray(100, 'x'), true, ""},
        {"header claiming 100,000 x 100,000", pngClaiming(100000, 100000), false, "too large"},
        {"header claiming a row more than allowed", pngClaiming(4000, 8001), false, "too large"},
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

TEST(PictureFileTest, FilesAreReadByTheirContentWhateverTheirName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath("really-a-png.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodedPicture(samplePicture(30, 20), "png"));
    file.close();

    const std::optional<QImage> read = PictureFile::read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), QSize(30, 20));
    QString reason;
    EXPECT_FALSE(PictureFile::read(QDir(folder.path()).filePath("missing.png"), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
