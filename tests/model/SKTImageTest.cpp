/*
 * Tests the picture element by building it from a dictionary and checking its attributes, written
 * keys and drawn pixels. Most tests take imageDictionary, override a few keys and probe single
 * points of the rendered result. The test picture has a different colour in each quarter, so one
 * probe shows whether it was flipped, clipped, masked or moved. Reflection tests follow how the
 * band below the picture and the element's bounds depend on each other. The last tests cover
 * change signals, copying and the smallest size.
 */
#include "model/core/ColorArchive.h"
#include "model/core/ImageArchive.h"
#include "model/drawing/MKAddReflection.h"
#include "model/kinds/SKTImage.h"

#include "RenderSupport.h"
#include "support/ElementKey.h"

#include <QSignalSpy>

#include <random>

#include <gtest/gtest.h>

namespace {

// A picture of four coloured quarters: red, green above; blue, yellow below.
QImage quarters(int width = 100, int height = 100)
{
    // A QImage made this way starts with undefined pixels; the four rectangles together cover the
    // whole area, so none stay undefined.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // The right and lower parts take what the halves leave over, so an odd size has no gap: a
    // width of 101 is split into 50 and 51.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return image;
}

// An opaque picture element of 100 x 100 at the origin; the overrides
// replace or add keys.
QVariantMap imageDictionary(const QVariantMap &overrides = {})
{
    // Opacity has to be given, since a missing one reads as 0 and nothing would show.
    // slideShowNumber is given because a picture that belongs to a slideshow is not drawn by the
    // element itself. key() makes the text values here as well as the names.
    QVariantMap properties{
        {key("bounds"), key("{{0, 0}, {100, 100}}")},
        {key("contents"), ImageArchive::archive(quarters())},
        {key("opacity"), key("1")},
        {key("imageName"), key("image1")},
        {key("imageType"), key("PNG")},
        {key("slideShowNumber"), key("-99")},
    };
    // insert() replaces an existing entry, so an override wins over the default above.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        properties.insert(it.key(), it.value());
    return properties;
}

QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

// --- Keys ------------------------------------------------------------------------

TEST(SKTImage, KeysRoundTripWithThePicturesAsPNGData)
{
    // A middle grey, so a mask reduced to black and white on its way through the archive would be
    // noticed.
    QImage mask(100, 100, QImage::Format_Grayscale8);
    mask.fill(200);
    const QDateTime modified(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // The bounds are 150 high for a picture of 100, because a reflection of 0.5 adds a band of 50.
    const QVariantMap input = imageDictionary({
        {key("maskImage"), ImageArchive::archive(mask)},
        {key("flippedHorizontally"), true},
        {key("flippedVertically"), false},
        {key("imageLastModDate"), modified},
        {key("retinaFlag"), key("1")},
        {key("reflection"), key("0.5")},
        {key("bubbleShape"), key("star")},
        {key("bubbleFlag"), key("1")},
        {key("originalImagePath"), key("/pictures/a.png")},
        {key("bounds"), key("{{0, 0}, {100, 150}}")},
    });
    auto image = SKTImage::initWithProperties(input);
    EXPECT_EQ(image->inputImage().pixelColor(10, 10), QColor(Qt::red));
    // No key sets this flag; it follows from a mask having been read.
    EXPECT_EQ(image->maskFlag(), 1);
    EXPECT_TRUE(image->isFlippedHorizontally());
    EXPECT_EQ(image->originalImagePath(), QLatin1String("/pictures/a.png"));
    // The picture's own part of the bounds, without the band: 150 / 1.5 = 100.
    EXPECT_EQ(image->originalImageRect(), QRectF(0, 0, 100, 100));

    const QVariantMap written = image->properties();
    // The reflection comes back in the six-decimal form although it was given as "0.5".
    // drawingFill and drawingStroke are false without having been set, unlike in a rectangle,
    // where both start as true.
    const QVariantMap expected{
        {key("flippedHorizontally"), true}, {key("flippedVertically"), false},
        {key("imageLastModDate"), modified}, {key("retinaFlag"), key("1")},
        {key("reflection"), key("0.500000")}, {key("bubbleShape"), key("star")},
        {key("bubbleFlag"), key("1")},        {key("imageName"), key("image1")},
        {key("imageType"), key("PNG")},       {key("slideShowNumber"), key("-99")},
        {key("fontColor"), key("000000")},    {key("drawingFill"), false},
        {key("drawingStroke"), false},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(written.value(it.key()), it.value()) << it.key().toStdString();
    // This key is read, as checked above, but not written again.
    EXPECT_FALSE(written.contains(key("originalImagePath")));
    EXPECT_EQ(ImageArchive::unarchive(written.value(key("contents")).toByteArray())->pixelColor(90, 90),
              QColor(Qt::yellow));
    EXPECT_EQ(qGray(ImageArchive::unarchive(written.value(key("maskImage")).toByteArray())->pixel(5, 5)), 200);
    // A second trip must change nothing, picture data included, so saving a page repeatedly does
    // not alter it.
    EXPECT_EQ(SKTImage::initWithProperties(written)->properties(), written);
}

// Unusable values count as missing: the element is still built, just without the picture, mask or
// flag concerned.
TEST(SKTImage, ValuesThatAreNoPicturesOrNumbersAreIgnored)
{
    const struct {
        const char *name;
        QVariantMap values;
    } cases[] = {
        {"absent", {{key("contents"), QVariant()}}},
        {"text instead of data", {{key("contents"), key("picture")}, {key("maskImage"), key("mask")}}},
        {"data that is no picture",
         {{key("contents"), QByteArray("not a png")}, {key("maskImage"), ColorArchive::archive(Qt::red)}}},
        {"flips and retina as texts",
         {{key("flippedHorizontally"), key("1")}, {key("flippedVertically"), key("yes")}, {key("retinaFlag"), key("2")}}},
    };
    for (const auto &c : cases) {
        QVariantMap input = imageDictionary(c.values);
        // imageDictionary has put in a valid picture, so the "absent" row overrides it with an
        // invalid value and this step removes the key.
        input.removeIf([](const auto &entry) { return !entry.value().isValid(); });
        auto image = SKTImage::initWithProperties(input);
        // The row about flips leaves the picture alone, so there the input image is valid and the
        // check does not apply.
        if (!c.values.contains(key("flippedHorizontally"))) {
            EXPECT_TRUE(image->inputImage().isNull()) << c.name;
        }
        EXPECT_TRUE(image->maskImage().isNull()) << c.name;
        EXPECT_EQ(image->maskFlag(), 0) << c.name;
        EXPECT_FALSE(image->isFlippedHorizontally() || image->isFlippedVertically()) << c.name;
        EXPECT_FALSE(image->retinaFlag()) << c.name;
        // A picture element without a picture still draws, and writes empty data.
        render(*image);
        EXPECT_EQ(image->properties().value(key("maskImage")), QByteArray()) << c.name;
    }
}

// --- Reflection ------------------------------------------------------------------------

TEST(SKTImage, AReflectionMakesTheShownPictureTaller)
{
    // A picture 80 high with a reflection of 0.5 gets a band of 40, which fills the given bounds
    // of 120 exactly.
    auto image = SKTImage::initWithProperties(imageDictionary({{key("contents"), ImageArchive::archive(quarters(100, 80))},
                                                               {key("reflection"), key("0.5")},
                                                               {key("bounds"), key("{{0, 0}, {100, 120}}")}}));
    EXPECT_EQ(image->_contents().size(), QSize(100, 120));
    // The input stays as it was read; the band exists only in the shown picture.
    EXPECT_EQ(image->inputImage().size(), QSize(100, 80));
    EXPECT_EQ(image->originalImageRect(), QRectF(0, 0, 100, 80));

    // The band mirrors the picture's bottom row at a fifth of its strength,
    // fading to nothing.
    const QImage shown = image->_contents();
    // Row 80 is the first of the band. A fifth of the full alpha 255 is 51, and the tolerance
    // leaves room for the start of the fade. At x = 10 the mirrored row is blue.
    EXPECT_NEAR(qAlpha(shown.pixel(10, 80)), 51, 3);
    EXPECT_GT(qBlue(shown.pixel(10, 80)), 40);
    EXPECT_LT(qAlpha(shown.pixel(10, 119)), 5);

    // Taking the reflection away shows the input in the taller bounds; the
    // next resize makes the picture's part the whole bounds.
    image->setReflection(0);
    image->applyReflection();
    EXPECT_EQ(image->_contents().size(), QSize(100, 80));
    // Removing the reflection does not shrink the bounds, so the picture of 80 is stretched over
    // 120 until they are set again.
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 100, 120));
    image->setBounds(QRectF(0, 0, 100, 90));
    EXPECT_EQ(image->originalImageRect(), QRectF(0, 0, 100, 90));

    // Setting it again grows the bounds by the band.
    image->setReflection(0.5);
    image->applyReflection();
    // The band is half of the current 90, so the height becomes 90 + 45 = 135.
    EXPECT_EQ(image->bounds(), QRectF(0, 0, 100, 135));
    image->setBounds(QRectF(0, 0, 100, 150));
    image->updateOriginalRect();
    // With the reflection in place, 150 divides into 100 for the picture and 50 for the band.
    EXPECT_EQ(image->originalImageRect(), QRectF(0, 0, 100, 100));
}

// Limiting the value is the element's work. The helper returns nothing for 1.5 and for 0, so
// without the limit such an element would get no band at all.
TEST(SKTImage, AReflectionAboveOneIsTakenAsOne)
{
    for (const char *stored : {"1.5", "40"}) {
        auto image = SKTImage::initWithProperties(
            imageDictionary({{key("contents"), ImageArchive::archive(quarters(100, 80))}, {key("reflection"), key(stored)}}));
        EXPECT_EQ(image->reflection(), 1.0) << stored;
        // A reflection of 1 doubles the height: 80 + 80 = 160.
        EXPECT_EQ(image->_contents().size(), QSize(100, 160)) << stored;
    }
    EXPECT_FALSE(MKAddReflection::addReflection(quarters(), 1.5));
    EXPECT_FALSE(MKAddReflection::addReflection(quarters(), 0));
    EXPECT_EQ(MKAddReflection::addReflection(quarters(), 1)->size(), QSize(100, 200));
}

// --- Drawing -------------------------------------------------------------------------------

TEST(SKTImage, FlipsMirrorThePictureWithinItsPlace)
{
    // The colour in the top left corner identifies the flips: green comes from the right, blue
    // from below, and yellow from the opposite corner when both are on.
    const struct {
        bool horizontal;
        bool vertical;
        QColor topLeft;
    } cases[] = {
        {false, false, Qt::red}, {true, false, Qt::green}, {false, true, Qt::blue}, {true, true, Qt::yellow}};
    for (const auto &c : cases) {
        auto image = SKTImage::initWithProperties(imageDictionary(
            {{key("flippedHorizontally"), c.horizontal}, {key("flippedVertically"), c.vertical}}));
        const QImage drawn = render(*image);
        EXPECT_EQ(pixel(drawn, 10, 10), c.topLeft) << c.horizontal << c.vertical;
        // A point just past the right edge; mirroring about the wrong axis would put ink outside
        // the bounds.
        EXPECT_FALSE(isInked(drawn, 101, 50));
    }

    // With a padding the flipped picture stays in the content box.
    auto padded = SKTImage::initWithProperties(imageDictionary({{key("flippedHorizontally"), true},
                                                                {key("leftPadding"), key("20")},
                                                                {key("leftPaddingType"), key("pixel")}}));
    const QImage drawn = render(*padded);
    // The padding takes the first 20 columns. The flip then happens within the remaining box, so
    // green begins at its left side and red ends at its right.
    EXPECT_FALSE(isInked(drawn, 10, 10));
    EXPECT_EQ(pixel(drawn, 25, 10), QColor(Qt::green));
    EXPECT_EQ(pixel(drawn, 95, 10), QColor(Qt::red));
}

TEST(SKTImage, ShadowOffsetsShrinkAndMoveThePicture)
{
    // No shadowFlag is set, so the offsets alone make room for a shadow by moving and shrinking
    // the picture.
    auto image = SKTImage::initWithProperties(
        imageDictionary({{key("shadowHorizontalOffset"), key("4")}, {key("shadowVerticalOffset"), key("4")}}));
    const QImage drawn = render(*image);
    // The points at 2 and 97 lie in the strips set free at the edges, those at 5 and 95 within the
    // picture.
    EXPECT_FALSE(isInked(drawn, 2, 50));
    EXPECT_TRUE(isInked(drawn, 5, 50));
    EXPECT_FALSE(isInked(drawn, 97, 50));
    EXPECT_FALSE(isInked(drawn, 50, 2));
    EXPECT_TRUE(isInked(drawn, 50, 95));
}

TEST(SKTImage, TheDefaultShadowFallsBelowThePicture)
{
    // Placed at (20, 20) so that the shadow has room above as well. The picture ends before row
    // 120, so rows 121 and 18 are equally far outside it.
    auto image = SKTImage::initWithProperties(
        imageDictionary({{key("shadowFlag"), key("1")}, {key("bounds"), key("{{20, 20}, {100, 100}}")}}));
    const QImage drawn = render(*image);
    EXPECT_GT(qAlpha(drawn.pixel(70, 121)), qAlpha(drawn.pixel(70, 18)));
}

TEST(SKTImage, ABubbleClipsThePictureToItsShape)
{
    // No shape is given, so the default, a circle, applies. It has a radius of 50 about (50, 50):
    // the point (3, 3) is about 66 away and cut off, (30, 30) is about 28 away and kept.
    auto image = SKTImage::initWithProperties(imageDictionary({{key("bubbleFlag"), key("1")}}));
    const QImage drawn = render(*image);
    EXPECT_EQ(image->bubbleShape(), QLatin1String("circle"));
    EXPECT_FALSE(isInked(drawn, 3, 3));
    EXPECT_FALSE(isInked(drawn, 96, 96));
    EXPECT_EQ(pixel(drawn, 30, 30), QColor(Qt::red));

    auto star = SKTImage::initWithProperties(
        imageDictionary({{key("bubbleFlag"), key("1")}, {key("bubbleShape"), key("star")}}));
    const QImage starred = render(*star);
    EXPECT_FALSE(isInked(starred, 5, 5));
    EXPECT_TRUE(isInked(starred, 50, 50));
}

// The mask covers the picture whatever its pixel ratio: a double-density
// picture is masked over its whole place, not over a quarter of it.
TEST(SKTImage, AMaskShowsThePictureWhereItIsLight)
{
    // Much smaller than the picture, so it has to be stretched: its 5 white columns of 10 uncover
    // the left 50 of 100.
    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // The temporary painter ends with this statement, so the mask is finished before it is
    // archived.
    QPainter(&mask).fillRect(0, 0, 5, 10, Qt::white);
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        auto image = SKTImage::initWithProperties(imageDictionary({{key("maskImage"), ImageArchive::archive(mask)}}));
        // At ratio 2 this has 200 x 200 pixels but still covers 100 x 100 points, so the same
        // probes fit both rounds.
        QImage picture = quarters(100 * ratio, 100 * ratio);
        picture.setDevicePixelRatio(ratio);
        image->setInputImage(picture);
        const QImage drawn = render(*image);
        EXPECT_EQ(pixel(drawn, 20, 20), QColor(Qt::red));
        EXPECT_EQ(pixel(drawn, 20, 80), QColor(Qt::blue));
        EXPECT_FALSE(isInked(drawn, 80, 20));
        EXPECT_FALSE(isInked(drawn, 80, 80));
        EXPECT_EQ(image->maskFlag(), 1);
    }
}

// The masked picture is kept between paints: through seeded random changes
// of picture, mask, pixel ratio, flips and place, the kept element draws
// what a fresh element of the same state draws, pixel for pixel.
TEST(SKTImage, AKeptMaskedPictureDrawsAsAFreshElementThroughChanges)
{
    std::mt19937 random(56);
    // Gives 0 to n - 1; n must be greater than 0.
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    // Masks are 4 to 23 pixels each way, with one band of a random grey on black. The band may
    // reach past the right edge, where the painter clips it.
    const auto someMask = [&] {
        QImage mask(4 + below(20), 4 + below(20), QImage::Format_RGB32);
        mask.fill(Qt::black);
        QPainter(&mask).fillRect(below(mask.width()), 0, 1 + below(mask.width()), mask.height(),
                                 QColor::fromHsv(0, 0, below(256)));
        return mask;
    };
    // Sides are 20 to 119 points, multiplied by the ratio, so a double-density picture covers as
    // much as a plain one.
    const auto somePicture = [&] {
        const int ratio = 1 + below(2);
        QImage picture = quarters((20 + below(100)) * ratio, (20 + below(100)) * ratio);
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
    // Holds whatever can change between steps, so a fresh element can be brought to the same point
    // without repeating the history.
    struct State {
        QImage picture;
        QImage mask;
        QRectF bounds{0, 0, 100, 100};
        bool flippedHorizontally = false;
        bool flippedVertically = false;
    } state{somePicture(), someMask()};
    // Sets the whole state each time, not just what changed, so the kept element must also cope
    // with being given the same values again.
    const auto apply = [](SKTImage &image, const State &state) {
        image.setInputImage(state.picture);
        image.setMaskImage(state.mask);
        image.setBounds(state.bounds);
        image.setFlippedHorizontally(state.flippedHorizontally);
        image.setFlippedVertically(state.flippedVertically);
    };
    // The one element that lives through the whole loop and so can carry a stale masked picture
    // from one step to the next.
    auto kept = SKTImage::initWithProperties(imageDictionary());
    apply(*kept, state);
    for (int step = 0; step < 120; ++step) {
        // One kind of change per step, so a stale picture is not hidden by another change that
        // would renew it anyway.
        switch (below(6)) {
        case 0:
            state.picture = somePicture();
            break;
        case 1:
            state.mask = someMask();
            break;
        case 2: {
            // The shown picture with one pixel changed.
            QImage picture = kept->_contents();
            // Size and ratio stay the same, so only the content tells the new picture from the
            // old. Writing the pixel detaches this copy and leaves the element's own image alone.
            picture.setPixelColor(below(picture.width()), below(picture.height()), Qt::magenta);
            state.picture = picture;
            break;
        }
        case 3:
            // The pixels stay the same while their size in points changes.
            state.picture.setDevicePixelRatio(state.picture.devicePixelRatio() == 1 ? 2 : 1);
            break;
        case 4:
            state.flippedHorizontally = below(2) == 1;
            state.flippedVertically = below(2) == 1;
            break;
        default:
            // The left edge may fall on quarters of a point, so drawing between pixels is compared
            // too.
            state.bounds = QRectF(below(40) + 0.25 * below(4), below(40), 30 + below(120), 30 + below(120));
            break;
        }
        apply(*kept, state);
        auto fresh = SKTImage::initWithProperties(imageDictionary());
        apply(*fresh, state);
        // Stops at the first difference, since later steps build on the same kept element.
        ASSERT_EQ(render(*kept), render(*fresh)) << "step " << step;
    }
}

TEST(SKTImage, OpacityFadesThePicture)
{
    auto image = SKTImage::initWithProperties(imageDictionary({{key("opacity"), key("0.5")}}));
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(qAlpha(render(*image).pixel(20, 20)), 128, 1);
}

TEST(SKTImage, ABorderWithAWidthIsSolidAndSlidesLeaveThePictureToTheirSlideshow)
{
    // The style says "none", but a border with a width is drawn and reported as solid.
    auto image = SKTImage::initWithProperties(imageDictionary({{key("borderWidth"), key("2")},
                                                               {key("borderStyle"), key("none")},
                                                               {key("borderColor"), ColorArchive::archive(Qt::black)},
                                                               {key("slideShowNumber"), key("3")},
                                                               {key("bounds"), key("{{10, 10}, {100, 100}}")}}));
    const QImage drawn = render(*image);
    EXPECT_EQ(image->borderStyle(), QLatin1String("solid"));
    // The bounds begin at row 10, so a border of width 2 covers rows 10 and 11.
    EXPECT_EQ(pixel(drawn, 60, 11), QColor(Qt::black));
    // The middle stays empty because a slideShowNumber of 3 leaves the picture to its slideshow,
    // although the border is still drawn.
    EXPECT_FALSE(isInked(drawn, 60, 60));
}

// --- Geometry, undo and copy -------------------------------------------------------------------

TEST(SKTImage, FlipsAreUndoableAndNaturalSizeTurnsThemOff)
{
    // The size differs from the picture's 100 x 100, so the return to natural size is visible.
    auto image = SKTImage::initWithProperties(imageDictionary({{key("bounds"), key("{{5, 6}, {30, 40}}")}}));
    QSignalSpy changes(image.get(), &SKTGraphic::valueChanged);
    image->flipHorizontally();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), SKTImage::FlippedHorizontallyKey);
    // The second argument is the value before the change, which is what an undo needs to restore:
    // the flip went from false to true.
    EXPECT_EQ(changes[0][1], false);
    EXPECT_TRUE(image->keysForValuesToObserveForUndo().contains(SKTImage::FlippedVerticallyKey));
    EXPECT_EQ(image->presentablePropertyNameForKey(SKTImage::FlippedHorizontallyKey),
              QStringLiteral("Horizontal Flipping"));
    image->setValueForKey(SKTImage::FlippedVerticallyKey, true);
    EXPECT_EQ(image->valueForKey(SKTImage::FlippedVerticallyKey), true);

    image->makeNaturalSize();
    // The origin stays in place and only the size follows the picture.
    EXPECT_EQ(image->bounds(), QRectF(5, 6, 100, 100));
    EXPECT_FALSE(image->isFlippedHorizontally() || image->isFlippedVertically());

    const std::unique_ptr<SKTGraphic> copy = image->copy();
    // copy() returns the base type; the cast is valid because the source is an SKTImage.
    auto &copied = static_cast<SKTImage &>(*copy);
    EXPECT_EQ(copied._contents(), image->_contents());
    // The copy takes over the shown picture but not the input it was made from.
    EXPECT_TRUE(copied.inputImage().isNull());

    auto placed = SKTImage::initWithPosition(QPointF(100, 100), quarters(40, 20));
    // The position is the centre: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90.
    EXPECT_EQ(placed->bounds(), QRectF(80, 90, 40, 20));
}

// Reading a page gives a picture at least a point each way; a picture set
// smaller has that size already, so it saves as it reads back.
TEST(SKTImage, NoSideIsSetUnderAPoint)
{
    // Each side is raised to 1 on its own, and the origin does not move. Larger sizes keep their
    // fractions, so this is a lower limit and not a rounding.
    const struct {
        const char *what;
        QRectF set;
        QRectF kept;
    } cases[] = {
        {"half a point wide", {5, 6, 0.5, 40}, {5, 6, 1, 40}},
        {"no height", {5, 6, 30, 0}, {5, 6, 30, 1}},
        {"a point each way", {5, 6, 1, 1}, {5, 6, 1, 1}},
        {"between points above one", {5, 6, 30.5, 40.25}, {5, 6, 30.5, 40.25}},
    };
    for (const auto &c : cases) {
        auto image = SKTImage::initWithProperties(imageDictionary());
        image->setBounds(c.set);
        EXPECT_EQ(image->bounds(), c.kept) << c.what;
    }
    auto typed = SKTImage::initWithProperties(imageDictionary());
    // Setting the width alone goes through another setter, which must keep the same limit.
    typed->setWidth(0.5);
    EXPECT_EQ(typed->bounds(), QRectF(0, 0, 1, 100)) << "a width typed in";
}

} // namespace
