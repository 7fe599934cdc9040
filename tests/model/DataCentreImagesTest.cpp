/*
 * Checks how DataCentre encodes, sizes, scales, crops, turns and tints images, and how it picks
 * image files for upload. Pictures are painted in memory by solid, halves and noise, so the
 * expected colours and sizes are known beforehand. Encoded data is decoded again with QImage
 * before its pixels are compared. The tests share no state and can run in any order; only the
 * upload test touches the disk, with a temporary folder for each case.
 */
#include "model/datacentre/DataCentre.h"

#include <QColorSpace>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// An inch is 0.0254 m, so 72 dots per inch are about 2834.6 dots per metre, and an image of ratio
// 2 should carry about 5669.3.
constexpr double dotsPerMetreAt72Dpi = 72 / 0.0254;

// Width and height count pixels; the ratio only says how many of them make a point. 100 x 60 at
// ratio 2 therefore measures 50 x 30 points.
QImage solid(int width, int height, const QColor &color, qreal ratio = 1)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Left half one colour, right half another (or top and bottom).
QImage halves(int width, int height, const QColor &first, const QColor &second, Qt::Orientation split)
{
    QImage image = solid(width, height, second);
    QPainter painter(&image);
    if (split == Qt::Horizontal)
        painter.fillRect(0, 0, width / 2, height, first);
    else
        painter.fillRect(0, 0, width, height / 2, first);
    return image;
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels in each run. Random detail also makes the JPEG size
    // react clearly to the quality, which a plain area would hardly do.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// Compares exactly, without tolerance. An image without pixels passes, so callers check the size
// as well.
bool allPixels(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

TEST(DataCentreImages, EncodedImagesDecodeWithTheirPixelsAndPointSize)
{
    struct Case {
        const char *format;
        int width, height;
        qreal ratio;
    };
    const Case cases[] = {{"png", 40, 20, 1}, {"png", 40, 20, 2}, {"jpeg", 40, 20, 1}, {"jpeg", 64, 30, 2}};
    for (const Case &c : cases) {
        const QImage image = solid(c.width, c.height, QColor(200, 100, 50), c.ratio);
        const std::optional<QByteArray> data = QLatin1String(c.format) == QLatin1String("png")
            ? DataCentre::PNGRepresentationOfImage(image)
            : DataCentre::JPEGRepresentationOfImage(image, 0.9f);
        ASSERT_TRUE(data.has_value()) << c.format;
        const QImage decoded = QImage::fromData(*data, c.format);
        EXPECT_EQ(decoded.size(), QSize(c.width, c.height)) << c.format;
        EXPECT_NEAR(decoded.dotsPerMeterX(), dotsPerMetreAt72Dpi * c.ratio, 1.0) << c.format << c.ratio;
        EXPECT_NEAR(decoded.dotsPerMeterY(), dotsPerMetreAt72Dpi * c.ratio, 1.0) << c.format << c.ratio;
        if (QLatin1String(c.format) == QLatin1String("png")) {
            EXPECT_EQ(decoded.pixelColor(3, 3), QColor(200, 100, 50));
        }
    }
}

// A picture's texts (a reader's comment, a description) stay out of every
// encoding of it, while its colours, palette and colour profile go in.
TEST(DataCentreImages, EncodingsCarryThePixelsAndNoneOfThePicturesTexts)
{
    // The pixels hold only the index 1; the expected colour (250, 20, 120) comes back only if the
    // encoder takes the colour table into account.
    QImage palette(24, 16, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(10, 200, 30), qRgb(250, 20, 120)});
    palette.fill(1);
    QImage profiled = solid(24, 16, QColor(30, 60, 220));
    // setColorSpace() attaches the profile and leaves the pixel values as they are, so (30, 60,
    // 220) is still the colour to expect after decoding.
    profiled.setColorSpace(QColorSpace::DisplayP3);
    struct Case {
        const char *name;
        QImage picture;
        std::function<std::optional<QByteArray>(const QImage &)> encode;
        QColor colour;
    };
    const Case cases[] = {
        {"jpeg", profiled, [](const QImage &p) { return DataCentre::JPEGRepresentationOfImage(p, 1.0f); },
         QColor(30, 60, 220)},
        {"png", palette, [](const QImage &p) { return DataCentre::PNGRepresentationOfImage(p); }, QColor(250, 20, 120)},
        {"quick png", profiled,
         [](const QImage &p) { return DataCentre::PNGRepresentationOfImage(p, DataCentre::PngEffort::Quickest); },
         QColor(30, 60, 220)},
    };
    for (Case c : cases) {
        c.picture.setText(QStringLiteral("Description"), QStringLiteral("owner Jane Placeholder"));
        const std::optional<QByteArray> data = c.encode(c.picture);
        ASSERT_TRUE(data.has_value()) << c.name;
        EXPECT_FALSE(data->contains("Placeholder")) << c.name;
        // Leaving the text out must not touch the caller's picture, which keeps its own.
        EXPECT_EQ(c.picture.text(QStringLiteral("Description")), QStringLiteral("owner Jane Placeholder")) << c.name;
        const QImage decoded = QImage::fromData(*data);
        ASSERT_EQ(decoded.size(), c.picture.size()) << c.name;
        EXPECT_EQ(decoded.colorSpace(), c.picture.colorSpace()) << c.name;
        const QColor read = decoded.pixelColor(5, 5);
        EXPECT_NEAR(read.red(), c.colour.red(), 4) << c.name;
        EXPECT_NEAR(read.green(), c.colour.green(), 4) << c.name;
        EXPECT_NEAR(read.blue(), c.colour.blue(), 4) << c.name;
    }
}

TEST(DataCentreImages, JpegFactorsOfZeroAndOneOrMoreUseTheDefaultQuality)
{
    const QImage image = noise(64, 64);
    const QByteArray atDefault = *DataCentre::JPEGRepresentationOfImage(image, 1.0f);
    // A factor of 0 is not taken as the poorest quality but yields the same bytes as 1.0. Factors
    // in between do count: 0.1, 0.7 and 0.95 give ever larger data.
    EXPECT_EQ(*DataCentre::JPEGRepresentationOfImage(image, 0.0f), atDefault);
    EXPECT_EQ(*DataCentre::JPEGRepresentationOfImage(image, 1.5f), atDefault);

    const QByteArray at07 = *DataCentre::JPEGRepresentationOfImage(image, 0.7f);
    const QByteArray at01 = *DataCentre::JPEGRepresentationOfImage(image, 0.1f);
    const QByteArray at095 = *DataCentre::JPEGRepresentationOfImage(image, 0.95f);
    EXPECT_NE(at07, atDefault);
    EXPECT_LT(at01.size(), at07.size());
    EXPECT_LT(at07.size(), at095.size());
}

TEST(DataCentreImages, ANullImageHasNoData)
{
    EXPECT_FALSE(DataCentre::PNGRepresentationOfImage(QImage()).has_value());
    EXPECT_FALSE(DataCentre::JPEGRepresentationOfImage(QImage(), 0.5f).has_value());
    EXPECT_FALSE(DataCentre::imageWithImage(QImage(), QSizeF(10, 10)).has_value());
}

TEST(DataCentreImages, SizeMathsInWholeNumbers)
{
    struct Case {
        QSizeF size;
        int length;
        QSizeF fitted;  // returnNewSizeWithWidth
        QSizeF matched; // returnNewSize (match width)
    };
    // For 100 x 200 and length 50, fitting gives the longer side the 50, so the width is 100 * 50
    // / 200 = 25; matching the width makes the height 200 * 50 / 100 = 100. For 3.9 x 2.9 the
    // height is 2 * 10 / 3 = 6, where uncut sides would give 7. In the last row 100000 * 70000
    // exceeds 32 bits.
    const Case cases[] = {
        {{200, 100}, 50, {50, 25}, {50, 25}},
        {{100, 200}, 50, {25, 50}, {50, 100}},
        {{0, 0}, 50, {50, 50}, {50, 50}},
        {{300, 200}, 150, {150, 100}, {150, 100}},
        {{3, 2}, 10, {10, 6}, {10, 6}},
        {{3.9, 2.9}, 10, {10, 6}, {10, 6}}, // sides truncated first
        {{100, 0.5}, 10, {10, 0}, {10, 0}}, // the zero side counts as 1
        {{100000, 70000}, 100000, {100000, 70000}, {100000, 70000}}, // no overflow on the way
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DataCentre::returnNewSizeWithWidth(c.size, c.length), c.fitted) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(DataCentre::returnNewSize(c.size, c.length), c.matched) << c.size.width() << "x" << c.size.height();
    }
    // NaN counts as a side of 1: the height 10 becomes 20 and the width 1 * 20 / 10 = 2.
    EXPECT_EQ(DataCentre::returnNewSizeWithWidth(QSizeF(qQNaN(), 10), 20), QSizeF(2, 20));
}

TEST(DataCentreImages, ScalingRedrawsAtTheTargetOrTheImagesOwnSize)
{
    struct Case {
        QImage image;
        QSizeF target;
        QSize pixels;
    };
    // With 0 in either side of the target the image is redrawn at its own size, so {0, 30} gives
    // 100 x 60. A target with both sides set is met exactly even if it distorts: 100 x 60 becomes
    // 300 x 10.
    const Case cases[] = {
        {solid(100, 60, Qt::red), {50, 30}, {50, 30}},
        {solid(100, 60, Qt::red), {300, 10}, {300, 10}},
        {solid(100, 60, Qt::red), {0, 0}, {100, 60}},
        {solid(100, 60, Qt::red), {0, 30}, {100, 60}},
        {solid(100, 60, Qt::red, 2), {0, 0}, {50, 30}}, // its own size is in points
    };
    for (const Case &c : cases) {
        const std::optional<QImage> scaled = DataCentre::imageWithImage(c.image, c.target);
        ASSERT_TRUE(scaled.has_value());
        EXPECT_EQ(scaled->size(), c.pixels) << c.target.width() << "x" << c.target.height();
        EXPECT_TRUE(allPixels(*scaled, Qt::red));
    }
}

// A frame of more pixels than an int counts (a page file's picture about
// 2.1e9 points high, drawn at twice its size for its double-size copy) has
// no picture: it is refused, never turned into some other size.
TEST(DataCentreImages, ScalingRefusesASizeNoPictureCanHave)
{
    const QImage image = solid(4, 4, Qt::red);
    // Squeezed into 32 bits, 4294967296 would become 0, and a zero side asks for the image's own
    // size. The first height is calculated as a double, since 2147483647 * 2 does not fit an int.
    for (const QSizeF &size : {QSizeF(2, 2147483647.0 * 2), QSizeF(4294967296.0, 2), QSizeF(1e300, 1e300),
                               QSizeF(qInf(), 10)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        EXPECT_FALSE(DataCentre::imageWithImage(image, size).has_value());
    }
}

TEST(DataCentreImages, CropRectanglesAreMeasuredFromTheBottomLeft)
{
    const QImage image = halves(100, 50, Qt::red, Qt::blue, Qt::Vertical); // red on top
    struct Case {
        QRectF source, destination;
        QSize size;
        QColor color;
    };
    // The first row taken from the image is its height minus y minus the rectangle's height. For y
    // 25 and height 25 that is 50 - 25 - 25 = 0, the red half; for y 30 and height 10 it is 10, so
    // rows 10 to 19 are drawn four times as large.
    const Case cases[] = {
        {{0, 25, 100, 25}, {0, 0, 100, 25}, {100, 25}, Qt::red},
        {{0, 0, 100, 25}, {0, 0, 100, 25}, {100, 25}, Qt::blue},
        {{10, 30, 20, 10}, {0, 0, 80, 40}, {80, 40}, Qt::red}, // drawn scaled to fill
    };
    for (const Case &c : cases) {
        const QImage crop = DataCentre::cropImage(image, c.source, c.destination);
        EXPECT_EQ(crop.size(), c.size);
        EXPECT_TRUE(allPixels(crop, c.color)) << c.source.y();
    }
}

TEST(DataCentreImages, RotationCanvasSizes)
{
    const QImage image = solid(100, 50, Qt::green);
    // Quarter turns swap the sides, also beyond a full turn (450 = 360 + 90), and half turns keep
    // them. The remaining angles, with 0, 360 and NaN among them, get a 120 x 120 square; the
    // image's diagonal is about 111.8, so it fits however it is turned.
    const std::pair<float, QSize> cases[] = {
        {90, {50, 100}},   {-90, {50, 100}}, {270, {50, 100}}, {-270, {50, 100}}, {450, {50, 100}},
        {180, {100, 50}},  {-180, {100, 50}}, {45, {120, 120}}, {360, {120, 120}}, {0, {120, 120}},
        {std::numeric_limits<float>::quiet_NaN(), {120, 120}},
    };
    for (const auto &[angle, size] : cases)
        EXPECT_EQ(DataCentre::rotateImage(image, angle).size(), size) << angle;
}

TEST(DataCentreImages, RotationTurnsCounterClockwiseAboutTheCentre)
{
    const QImage image = halves(100, 50, Qt::red, Qt::blue, Qt::Horizontal); // red on the left

    const QImage quarter = DataCentre::rotateImage(image, 90);
    EXPECT_EQ(quarter.pixelColor(25, 25), QColor(Qt::blue)); // the right side is now on top
    EXPECT_EQ(quarter.pixelColor(25, 75), QColor(Qt::red));

    const QImage half = DataCentre::rotateImage(image, 180);
    EXPECT_EQ(half.pixelColor(75, 25), QColor(Qt::red));
    EXPECT_EQ(half.pixelColor(25, 25), QColor(Qt::blue));

    // On the 120 x 120 canvas the image covers x 10 to 110 and y 35 to 85, split at x = 60. (5, 5)
    // lies outside it and must stay transparent.
    const QImage square = DataCentre::rotateImage(image, 0); // centred on a larger canvas
    EXPECT_EQ(square.pixelColor(30, 60), QColor(Qt::red));
    EXPECT_EQ(square.pixelColor(90, 60), QColor(Qt::blue));
    EXPECT_EQ(square.pixelColor(5, 5).alpha(), 0);
}

TEST(DataCentreImages, TintColoursOnlyTheOpaquePixelsInPlace)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    image.setPixelColor(1, 0, QColor(255, 255, 255));
    image.setPixelColor(2, 0, QColor(255, 255, 255, 128));

    QImage &tinted = DataCentre::imageTintedWithColor(image, Qt::red);
    EXPECT_EQ(&tinted, &image);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::red));
    EXPECT_NEAR(image.pixelColor(2, 0).alpha(), 128, 1);
    EXPECT_EQ(image.pixelColor(2, 0).red(), 255);
    EXPECT_EQ(image.pixelColor(2, 0).green(), 0);

    // QImage shares its data until one side writes, so this copy would keep the old pixels if the
    // next call changed the image. An invalid colour must leave them alone.
    const QImage before = image;
    DataCentre::imageTintedWithColor(image, QColor());
    EXPECT_EQ(image, before);
}

TEST(DataCentreImages, RotationAboutAPointIsAppendedToTheTransform)
{
    struct Case {
        QTransform start;
        QPointF centre;
        double degrees;
        QPointF point, expected;
    };
    // With y growing downwards, 90 degrees take the offset (10, 0) from the centre to (0, 10). In
    // the last row (60, 50) goes to (50, 60) and is then shifted to (60, 60); shifting first would
    // give (50, 70).
    const Case cases[] = {
        {QTransform(), {50, 50}, 90, {60, 50}, {50, 60}},
        {QTransform(), {50, 50}, 180, {60, 50}, {40, 50}},
        {QTransform(), {0, 0}, 0, {7, 8}, {7, 8}},
        {QTransform::fromTranslate(10, 0), {50, 50}, 90, {60, 50}, {60, 60}}, // the rotation comes first
    };
    for (const Case &c : cases) {
        QTransform transform = c.start;
        QTransform &result = DataCentre::transformRotatingAroundPoint(c.centre, c.degrees, transform);
        EXPECT_EQ(&result, &transform);
        const QPointF mapped = transform.map(c.point);
        EXPECT_NEAR(mapped.x(), c.expected.x(), 1e-9) << c.degrees;
        EXPECT_NEAR(mapped.y(), c.expected.y(), 1e-9) << c.degrees;
    }
}

TEST(DataCentreImages, OriginalsAreUploadedOnlyWithoutARetinaCopy)
{
    struct Case {
        QStringList files; // in the folder
        const char *name;
        bool retinaCopy;
        bool upload;
    };
    const Case cases[] = {
        {{"image3o.PNG", "image3@2x.PNG"}, "image3o.PNG", true, false},
        {{"image3o.PNG"}, "image3o.PNG", false, true},
        {{"image3o.PNG", "image3@2x.png"}, "image3o.PNG", false, true}, // the extension must match
        {{"image3o.PNG", "image3@2x.PNG"}, "image3@2x.PNG", false, true},
        {{"image3o.PNG", "image3@2x.PNG"}, "image3.PNG", true, true}, // not an original: uploaded
        {{"submit.png"}, "submit.png", false, false},
        {{"submit@2x.png"}, "submit@2x.png", false, false},
        {{"photo.jpg", "phot@2x.jpg"}, "photo.jpg", true, false}, // "o." marks an original
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        for (const QString &file : c.files) {
            QFile f(folder.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString path = folder.filePath(QLatin1String(c.name));
        EXPECT_EQ(DataCentre::isThere2xImage(path), c.retinaCopy) << c.name;
        EXPECT_EQ(DataCentre::shouldUploadThisImage(path), c.upload) << c.name << " " << c.files.join(' ').toStdString();
        EXPECT_TRUE(QFile::exists(path) || !c.files.contains(QLatin1String(c.name))) << "nothing is deleted";
    }
}

} // namespace
