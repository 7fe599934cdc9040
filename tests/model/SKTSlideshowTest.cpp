/*
 * Checks a slideshow's stepping by clicks, the fitting of slides to its width, its drawing, and
 * the reading and writing of its properties. Helpers build slide records and a show from a
 * property map; the tests then click, lay out with grabTransformViewBounds() or draw into an
 * image, and read indices, frames and single pixels. Slide records are shared by pointer, so a
 * test reads the frame the show worked out from its own record. A signal spy counts from the
 * moment it is made, so it stands before the actions it counts.
 */
#include "model/kinds/SKTSlideshow.h"

#include "RenderSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The slide is fitted by the original size given here, not by the image's pixels: a slide of 800 x
// 400 may carry a picture of 80 x 40. Without an image the record gets a null QImage.
TransformViewPointer slide(int width, int height, const QImage &image = {})
{
    auto record = std::make_shared<TransformView>();
    record->setOriginalWidth(width);
    record->setOriginalHeight(height);
    record->setImage(image);
    return record;
}

QVariantList slides(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QVariant::fromValue(slide(100, 50)));
    return list;
}

// Opaque, as every slideshow the program makes or reads.
std::unique_ptr<SKTSlideshow> slideshow(const QRectF &bounds, const QVariantList &imageArray)
{
    return SKTSlideshow::initWithProperties(
        {{"bounds", QVariant(bounds)}, {"imageArray", imageArray}, {"opacity", QStringLiteral("1")}});
}

QImage filled(const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// --- Stepping ------------------------------------------------------------------

TEST(SKTSlideshow, ArrowsStepThroughTheSlidesAndStopAtBothEnds)
{
    // The arrow boxes are 40 x 50 and start at half the height. Here the next one covers x 360 to
    // 400 and the previous one x 0 to 40, both y 150 to 200.
    const auto show = slideshow({0, 0, 400, 300}, slides(3));
    QSignalSpy redraws(show.get(), &SKTGraphic::drawingBoundsChanged);
    const QPointF next(370, 160), previous(10, 160), elsewhere(200, 100);
    struct Step {
        QPointF click;
        int index;
    };
    // Seven clicks, six of them on a box. The third and the last meet an end: the index stays at 2
    // and at 0, yet both clicks redraw.
    const Step steps[] = {{next, 1}, {next, 2}, {next, 2}, {elsewhere, 2}, {previous, 1}, {previous, 0}, {previous, 0}};
    for (const Step &step : steps) {
        show->activateSlideshowArrows(step.click);
        EXPECT_EQ(show->currentImageIndex(), step.index) << step.click.x();
    }
    EXPECT_EQ(redraws.count(), 6) << "every click on an arrow box redraws, a click elsewhere does not";
}

// In a show 60 wide the two boxes overlap from x 120 to 140, and their top is at 50 + 200 / 2 =
// 150. The click at x 130 lies in both: had the previous arrow won, the index would have stayed at
// 0.
TEST(SKTSlideshow, ArrowBoxesHangFromTheMiddleAndTheNextArrowWinsWhereTheyOverlap)
{
    const auto show = slideshow({100, 50, 60, 200}, slides(3));
    EXPECT_EQ(show->previousArrowBox(), QRectF(100, 150, 40, 50));
    EXPECT_EQ(show->nextArrowBox(), QRectF(120, 150, 40, 50));
    EXPECT_TRUE(show->previousButtonClicked({100, 150}));
    EXPECT_FALSE(show->previousButtonClicked({140, 150})) << "right edge out";
    EXPECT_FALSE(show->nextButtonClicked({130, 200})) << "bottom edge out";
    show->activateSlideshowArrows({130, 160});
    EXPECT_EQ(show->currentImageIndex(), 1);
}

TEST(SKTSlideshow, WithoutSlidesClicksChangeNothingAndAnAddedSlideIsShown)
{
    const auto show = slideshow({0, 0, 400, 300}, {});
    show->activateSlideshowArrows({370, 160});
    show->activateSlideshowArrows({10, 160});
    EXPECT_EQ(show->currentImageIndex(), 0);

    QSignalSpy redraws(show.get(), &SKTGraphic::drawingBoundsChanged);
    // One added slide would prove nothing: its index is 0 whether or not the show moves to it. The
    // second one has to bring the index to 1.
    show->addIntoImageArray(slide(10, 10));
    show->addIntoImageArray(slide(10, 10));
    EXPECT_EQ(show->totalNumofSlides(), 2);
    EXPECT_EQ(show->currentImageIndex(), 1);
    EXPECT_EQ(redraws.count(), 2);
}

// --- Layout and drawing ------------------------------------------------------------

TEST(SKTSlideshow, SlidesAreFittedToTheWidthAndLaidSideBySide)
{
    // The longer side takes the show's width of 400. The landscape becomes 400 x 200, centred at y
    // (300 - 200) / 2 = 50. The portrait becomes 200 x 400, taller than the show, so its top stays
    // at 0 instead of going to -50. Its slot starts one width along, at x 400, and (400 - 200) / 2
    // = 100 centres it there.
    const auto landscape = slide(800, 400);
    const auto portrait = slide(400, 800);
    const auto show =
        slideshow({30, 40, 400, 300}, {QVariant::fromValue(landscape), QVariant::fromValue(portrait)});
    show->grabTransformViewBounds();
    // Frames count from the show's own corner, so the origin (30, 40) does not enter them.
    EXPECT_EQ(landscape->frame(), QRectF(0, 50, 400, 200));
    EXPECT_EQ(portrait->frame(), QRectF(400 + 100, 0, 200, 400));
}

// The page writes a slide's frame as its size; a slide laid out again from
// that size, as a page read back lays it out, keeps its frame.
TEST(SKTSlideshow, ASlideFittedUnderAPointIsLaidOutAPointWideAndKeepsItsFrameReadBack)
{
    struct Case {
        const char *what;
        QSize picture;
        double showWidth;
        QRectF frame;
    };
    // A side that would come out below 1 is raised to 1, and places are cut to whole points. In a
    // width of 1, 600 x 400 gets a height of 0.67, hence 1, and y is (250 - 1) / 2 = 124.5, cut to
    // 124. The strip 1 x 600 gets x (200 - 1) / 2 = 99.5, cut to 99.
    const Case cases[] = {
        {"landscape in a show a point wide", {600, 400}, 1, {0, 124, 1, 1}},
        {"portrait in a show a point wide", {400, 600}, 1, {0, 124, 1, 1}},
        {"landscape in a show half a point wide", {600, 400}, 0.5, {0, 124, 1, 1}},
        {"a strip flatter than a point", {600, 1}, 200, {0, 124, 200, 1}},
        {"a strip narrower than a point", {1, 600}, 200, {99, 25, 1, 200}},
    };
    for (const Case &c : cases) {
        const auto picture = slide(c.picture.width(), c.picture.height());
        const auto show = slideshow({0, 0, c.showWidth, 250}, {QVariant::fromValue(picture)});
        show->grabTransformViewBounds();
        EXPECT_EQ(picture->frame(), c.frame) << c.what;
        const auto read = slide(int(c.frame.width()), int(c.frame.height()));
        const auto shown = slideshow({0, 0, c.showWidth, 250}, {QVariant::fromValue(read)});
        shown->grabTransformViewBounds();
        EXPECT_EQ(read->frame(), c.frame) << c.what << ", read back";
    }
}

TEST(SKTSlideshow, TheCurrentSlideIsDrawnAtTheLeftEdgeCentredVertically)
{
    const auto landscape = slide(800, 400, filled(Qt::red, {80, 40}));
    const auto portrait = slide(400, 800, filled(Qt::blue, {40, 80}));
    const auto show = slideshow({0, 0, 400, 300}, {QVariant::fromValue(landscape), QVariant::fromValue(portrait)});

    // The image is larger than the show, so that a slide running past the bottom edge can be seen.
    // The landscape fills rows 50 to 249, and the probes lie on both sides of each edge.
    QImage image = render(*show, {420, 450});
    EXPECT_EQ(image.pixelColor(200, 49), QColor(Qt::transparent));
    EXPECT_EQ(image.pixelColor(200, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 249), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 250), QColor(Qt::transparent));

    // The portrait's frame is centred in its slot, but it is drawn from x 0: columns 0 to 199 and
    // rows 0 to 399.
    show->moveSlideForward();
    image = render(*show, {420, 450});
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue)) << "from the top-left corner";
    EXPECT_EQ(image.pixelColor(199, 399), QColor(Qt::blue)) << "reaching below the bottom edge";
    EXPECT_EQ(image.pixelColor(201, 100), QColor(Qt::transparent));
    EXPECT_EQ(landscape->slideNumber(), 0);
    EXPECT_EQ(portrait->slideNumber(), 1);
}

TEST(SKTSlideshow, OnlyTheArrowsThatLeadSomewhereAreDrawn)
{
    // Slides without pictures, so that only the arrows ink the boxes.
    const QPoint inPrevious(20, 175), inNext(380, 175);
    struct Case {
        int count, index;
        bool previous, next;
    };
    // The previous arrow needs an index above 0, the next one an index below count - 1. An empty
    // show and a single slide therefore have neither.
    const Case cases[] = {{0, 0, false, false}, {1, 0, false, false}, {3, 0, false, true}, {3, 1, true, true},
                          {3, 2, true, false}};
    for (const Case &c : cases) {
        const auto show = slideshow({0, 0, 400, 300}, slides(c.count));
        show->setCurrentImageIndex(c.index);
        const QImage image = render(*show, {420, 320});
        EXPECT_EQ(isInked(image, inPrevious.x(), inPrevious.y()), c.previous) << c.count << "/" << c.index;
        EXPECT_EQ(isInked(image, inNext.x(), inNext.y()), c.next) << c.count << "/" << c.index;
    }
}

TEST(SKTSlideshow, TheBorderIsDrawnWhileEditedAndTheShadowFrameOtherwise)
{
    const auto show = slideshow({0, 0, 100, 100}, {});
    show->setBorderStyle(QStringLiteral("solid"));
    // The border drawn while editing takes the font colour, so red at (50, 0) tells it apart from
    // the border drawn otherwise.
    show->setFontColor(Qt::red);
    show->setFillColor(Qt::green);
    show->setShadowFlag(1);
    const QPoint onBorder(50, 0), onFrame(50, 10);

    const QImage edited = render(*show, {120, 120}, true);
    EXPECT_EQ(edited.pixelColor(onBorder), QColor(Qt::red));
    EXPECT_FALSE(isInked(edited, onFrame.x(), onFrame.y()));
    EXPECT_EQ(show->fillColor(), QColor(Qt::transparent));

    const QImage shown = render(*show, {120, 120});
    EXPECT_NE(shown.pixelColor(onBorder), QColor(Qt::red));
    EXPECT_TRUE(isInked(shown, onFrame.x(), onFrame.y()));
    show->setShadowFlag(0);
    EXPECT_FALSE(isInked(render(*show, {120, 120}), onFrame.x(), onFrame.y()));
}

// The canvas draws the look the page shows: the whole slideshow in its
// opacity, and its border (black unless a colour is set) over the slides.
TEST(SKTSlideshow, ItsOpacityAndBorderAreDrawn)
{
    struct Case {
        double opacity;
        const char *style;
        int width;
        QColor color;
        std::optional<QColor> border; // none: the border is not drawn
    };
    const QColor halfRed(255, 0, 0, 128), halfBlack(0, 0, 0, 128);
    const Case cases[] = {
        {0.5, "solid", 4, {}, halfBlack},
        {1, "solid", 4, Qt::blue, QColor(Qt::blue)},
        {1, "dotted", 4, {}, QColor(Qt::black)},
        {1, "solid", 0, {}, std::nullopt},
        {1, "none", 4, {}, std::nullopt},
    };
    // The slide lies at 10...110 x 35...85; the border straddles the edges,
    // its top half-width on rows 8 and 9.
    const QPoint inSlide(60, 60);
    // A dotted border leaves gaps that a fixed pixel could hit, so the row is searched for its
    // first ink. A row without ink means that no border was drawn.
    const auto firstInkOfRow8 = [](const QImage &image) -> std::optional<QColor> {
        for (int x = 10; x < 110; ++x)
            if (isInked(image, x, 8))
                return image.pixelColor(x, 8);
        return std::nullopt;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.opacity) + " " + c.style + " " + std::to_string(c.width));
        const auto show =
            slideshow({10, 10, 100, 100}, {QVariant::fromValue(slide(100, 50, filled(Qt::red, {100, 50})))});
        QSignalSpy redraws(show.get(), &SKTGraphic::drawingContentsChanged);
        show->setOpacity(c.opacity);
        show->setBorderStyle(QString::fromLatin1(c.style));
        show->setBorderWidth(c.width);
        if (c.color.isValid())
            show->setBorderColor(c.color);
        EXPECT_GT(redraws.count(), 0) << "each change is redrawn";
        // The border is centred on the edge, so a width of 4 puts 2 points outside the bounds. The
        // drawing bounds must hold that half as well, or a redraw could miss it.
        const double half = c.width / 2.0;
        EXPECT_TRUE(show->drawingBounds().contains(show->bounds().adjusted(-half, -half, half, half)));
        const QImage image = render(*show, {130, 130});
        const QColor slideColor = c.opacity < 1 ? halfRed : QColor(Qt::red);
        EXPECT_TRUE(isNear(image.pixelColor(inSlide), slideColor))
            << image.pixelColor(inSlide).name(QColor::HexArgb).toStdString();
        const std::optional<QColor> border = firstInkOfRow8(image);
        // A mismatch has to end the test here, because the lines below dereference both optionals.
        ASSERT_EQ(border.has_value(), c.border.has_value());
        if (border) {
            EXPECT_TRUE(isNear(*border, *c.border)) << border->name(QColor::HexArgb).toStdString();
        }
    }
}

TEST(SKTSlideshow, OnlyTheBoundsHoldItsContents)
{
    const auto show = slideshow({10, 20, 100, 50}, {});
    EXPECT_TRUE(show->isContentsUnderPoint({10, 20}));
    EXPECT_FALSE(show->isContentsUnderPoint({110, 30}));
    EXPECT_FALSE(show->isContentsUnderPoint({50, 70}));
    EXPECT_TRUE(show->drawingBounds().contains(QRectF(9, 19, 102, 52)));
}

// --- Copy and properties --------------------------------------------------------------

TEST(SKTSlideshow, IsNeverCopied)
{
    const auto show = slideshow({0, 0, 100, 100}, slides(2));
    EXPECT_EQ(show->copy(), nullptr);
}

TEST(SKTSlideshow, SlidesAreReadIntoItsOwnListButNeverWritten)
{
    const auto first = slide(10, 10);
    // The text in the middle is no slide record and is skipped without ending the reading: three
    // entries give two slides.
    QVariantList list{QVariant::fromValue(first), QStringLiteral("no slide"), QVariant::fromValue(slide(20, 20))};
    const auto show = SKTSlideshow::initWithProperties({{"bounds", "{{1, 2}, {300, 200}}"},
                                                        {"imageArray", list},
                                                        {"carouselSpeed", "7"},
                                                        {"slideShowAutomaticFlag", "1"}});
    ASSERT_EQ(show->totalNumofSlides(), 2);
    EXPECT_EQ(show->imageArray().first(), first) << "the records are shared";
    EXPECT_EQ(show->currentImageIndex(), 0);
    EXPECT_EQ(show->carouselSpeed(), 7);
    EXPECT_EQ(show->slideShowAutomaticFlag(), 1);

    const QVariantMap written = show->properties();
    // The written map carries no slides, so a show made from it starts empty and its slides have
    // to be added separately.
    EXPECT_FALSE(written.contains("imageArray"));
    const auto reread = SKTGraphic::graphicWithProperties("SKTSlideshow", written);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->bounds(), QRectF(1, 2, 300, 200));
    EXPECT_EQ(qobject_cast<SKTSlideshow *>(reread.get())->totalNumofSlides(), 0);
    EXPECT_EQ(SKTSlideshow::initWithProperties({})->totalNumofSlides(), 0);
}

} // namespace
