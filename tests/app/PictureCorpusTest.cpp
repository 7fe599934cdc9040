#include "PicturePackageTest.h"

#include "support/TestData.h"

#include <QImageReader>
#include <QImageWriter>

#include <string>

namespace {

// The editions that keep retina copies (HTML Quib Pro), none (Tarnel, a
// responsive one, and Kestrane Label Maker, a print one) and the mail's
// (Brask).
constexpr const char *kEditions[] = {"HTML Quib Pro", "Tarnel", "Kestrane Label Maker",
                                     "Brask Responsive Email Zezuvavi"};

// The pictures of tests/data/pictures (make.py writes all but cmyk.jpg),
// one of each kind users' files hold.
constexpr const char *kCommittedPictures[] = {
    "palette-1bit.png",
    "palette-1bit-transparent.png",
    "palette-2bit.png",
    "palette-2bit-transparent.png",
    "palette-4bit.png",
    "palette-4bit-transparent.png",
    "palette-8bit.png",
    "palette-8bit-transparent.png",
    "palette-8bit-interlaced.png",
    "grey-1bit.png",
    "grey-2bit.png",
    "grey-4bit.png",
    "grey-8bit.png",
    "grey-16bit.png",
    "grey-8bit-transparent.png",
    "grey-alpha.png",
    "rgb-16bit.png",
    "rgba-16bit.png",
    "one-pixel.png",
    "wide-4000x1.png",
    "picture.gif",
    "cmyk.jpg",
};

// An EXIF block whose only entry turns the picture a quarter clockwise
// (orientation 6), big-endian.
QByteArray exifTurnedAQuarter()
{
    const QByteArray body = QByteArray("Exif\0\0", 6)
                            + QByteArray::fromHex("4d4d002a00000008"         // TIFF header, first entries at 8
                                                  "0001"                     // one entry
                                                  "011200030000000100060000" // orientation, SHORT, 1, 6
                                                  "00000000");               // no further entries
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xff));
    return segment + body;
}

// Pictures of every kind a user's files hold, brought onto a new page with
// the toolbar's Image, and made by a script with the type spelt as scripts
// spell it (and with JPEG, GIF and WebP bytes said to be "PNG"); then Save,
// Export This Page where offered, close and open again. Nothing crashes, the
// package holds every file the page names and the page asks nothing;
// opened again, every picture has its pixel size.
class PictureCorpusTest : public PicturePackageTest, public ::testing::WithParamInterface<const char *> {
protected:
    // A colourful picture for Qt's own writers.
    static QImage drawn(QImage::Format format)
    {
        QImage image(48, 36, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor::fromHsv((x / 6 + y / 6) * 40 % 360, 200, 220));
        return image.convertToFormat(format);
    }

    // The JPEGs Qt's writer makes: baseline, progressive, grey, and one with
    // an EXIF orientation.
    QStringList writtenJpegs()
    {
        const QString baseline = pictureFile(QStringLiteral("baseline.jpg"), drawn(QImage::Format_RGB32), "JPG");
        const QString grey = pictureFile(QStringLiteral("grey.jpg"), drawn(QImage::Format_Grayscale8), "JPG");
        QByteArray progressive;
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        EXPECT_TRUE(writer.write(drawn(QImage::Format_RGB32)));
        QByteArray turned = encoded(drawn(QImage::Format_RGB32), "JPG");
        turned.insert(2, exifTurnedAQuarter());
        return {baseline, written(QStringLiteral("progressive.jpg"), progressive), grey,
                written(QStringLiteral("exif-turned.jpg"), turned)};
    }

    // The picture the last way of bringing one in brought, noted; its pixels
    // and its type are those expected.
    void expectBrought(SKTWindowController *window, const QList<SKTImage *> &before, const QSize &pixels,
                       const char *type, const std::string &what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
        dialogs.alerts.clear();
        const QList<SKTImage *> after = window->document()->images();
        ASSERT_EQ(after.size(), before.size() + 1) << "one picture more";
        for (SKTImage *image : after) {
            if (before.contains(image))
                continue;
            EXPECT_EQ(image->_contents().size(), pixels);
            EXPECT_EQ(image->imageType(), QLatin1String(type));
            note(window, *image);
        }
    }
};

TEST_P(PictureCorpusTest, EveryKindOfPictureIsPlacedSavedAndOpenedAgain)
{
    launch(QString::fromLatin1(GetParam()));
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);

    QStringList files;
    for (const char *name : kCommittedPictures)
        files << TestData::path(QStringLiteral("tests/data/pictures/") + QLatin1String(name));
    files << writtenJpegs();
    for (const QString &path : std::as_const(files)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize pixels = reader.read().size();
        ASSERT_FALSE(pixels.isEmpty()) << path.toStdString();
        const QList<SKTImage *> before = window->document()->images();
        ASSERT_TRUE(placeWithToolbarImage(window, path));
        expectBrought(window, before, pixels, path.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG",
                      "toolbar Image " + QFileInfo(path).fileName().toStdString());
    }

    const QImage shown = drawn(QImage::Format_RGB32);
    QFile gif(TestData::path(QStringLiteral("tests/data/pictures/picture.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    // Qt's writer records 96 dots an inch: the palette picture comes in at
    // a pixel ratio other than 1.
    const struct {
        const char *type;
        QByteArray contents;
        const char *stored;
    } scripted[] = {
        {"png", encoded(shown, "PNG"), "PNG"},
        {"png", encoded(drawn(QImage::Format_Indexed8), "PNG"), "PNG"},
        {"JPEG", encoded(shown, "JPG"), "JPG"},
        {"jpg", encoded(shown, "JPG"), "JPG"},
        {"PNG", encoded(shown, "JPG"), "PNG"},
        {"PNG", gif.readAll(), "PNG"},
        {"PNG", encoded(shown, "WEBP"), "PNG"},
    };
    for (const auto &s : scripted) {
        const QList<SKTImage *> before = window->document()->images();
        ASSERT_TRUE(makeByScript(s.contents, QLatin1String(s.type)));
        expectBrought(window, before, shown.size(), s.stored, std::string("script's make of type ") + s.type);
    }

    ASSERT_TRUE(save(window, QStringLiteral("corpus.") + gDocumentExtension));
    expectPackageHoldsEveryPicture(window, "saved");
    expectExportable(window);
    const qsizetype pictures = window->document()->images().size();
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->document()->images().size(), pictures);
    expectReopenedPictures(window);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
}

std::string corpusEditionName(const ::testing::TestParamInfo<const char *> &info)
{
    return PicturePackageTest::testNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Editions, PictureCorpusTest, ::testing::ValuesIn(kEditions), corpusEditionName);

} // namespace
