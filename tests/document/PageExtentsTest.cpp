/*
 * Checks the measures a page takes from its elements: the next group number, the farthest right
 * and lowest edges, the leftmost x, and the trimming and centring built on them. Elements are made
 * in memory with chosen bounds and added to an SKTDocument, which is then asked for its measures,
 * as a page or through the static calls that take a list. Slides are left out of the extents and
 * of trimming, gallery pictures out of the width and height, and stretched texts out of the width
 * but not the height.
 */
#include "document/SKTDocument.h"

#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<SKTGraphic> element(int group, const QRectF &bounds = {0, 0, 10, 10})
{
    auto shape = std::make_shared<SKTRectangle>();
    shape->setGroupNumber(group);
    shape->setBounds(bounds);
    return shape;
}

TEST(PageExtentsTest, TheNextGroupNumberIsOneAboveTheHighest)
{
    // -99 is counted like any other number: two elements at -99 give -98. The empty page gives 1,
    // so its result does not start from -99.
    const std::pair<QList<int>, int> cases[] = {
        {{}, 1},
        {{-99, -99}, -98},
        {{-99, 4, 2}, 5},
    };
    for (const auto &[groups, expected] : cases) {
        SKTDocument page;
        for (int group : groups)
            page.addInGraphics(element(group));
        EXPECT_EQ(page.findNextGroupNumber(), expected) << groups.size();
    }
}

TEST(PageExtentsTest, TheLowestBottomEdgeLeavesOutSlidesAndGalleryPictures)
{
    SKTDocument page;
    EXPECT_EQ(page.findMaxScreenHeight(), 50) << "empty page";

    // The bottom edge is 100 + 40 = 140 with the fraction cut. The slide would reach 910 and the
    // gallery picture 810, so either one would show if it were counted.
    page.addInGraphics(element(-99, {0, 100, 10, 40.7}));
    auto slide = std::make_shared<SKTImage>();
    slide->setBounds({0, 900, 10, 10});
    slide->setSlideShowNumber(1);
    slide->setGalleryNumber(-99);
    page.addInGraphics(slide);
    auto galleryPicture = std::make_shared<SKTImage>();
    galleryPicture->setBounds({0, 800, 10, 10});
    galleryPicture->setSlideShowNumber(-99);
    galleryPicture->setGalleryNumber(2);
    page.addInGraphics(galleryPicture);
    EXPECT_EQ(page.findMaxScreenHeight(), 140);
}

TEST(PageExtentsTest, TheFarthestRightEdgeLeavesOutSlidesGalleryPicturesAndFullWidthTexts)
{
    SKTDocument page;
    EXPECT_EQ(page.findMaxScreenWidth(), 200) << "empty page";

    auto text = std::make_shared<SKTText>();
    // 10 + 90 = 100, where cutting the sum 101.3 would give 101. The result also shows that the
    // empty page's 200 is no lower limit for a page with elements.
    text->setBounds({10.7, 0, 90.6, 20});
    page.addInGraphics(text);
    EXPECT_EQ(page.findMaxScreenWidth(), 100) << "x and width are cut each";

    auto wideText = std::make_shared<SKTText>();
    wideText->setBounds({0, 0, 900, 20});
    wideText->setMatchScreenFlag(true);
    page.addInGraphics(wideText);
    auto slide = std::make_shared<SKTImage>();
    slide->setBounds({0, 0, 800, 20});
    // Slideshow number 0 already makes a picture a slide; the ordinary picture further down has
    // -99 in both numbers and counts with 50 + 60 = 110.
    slide->setSlideShowNumber(0);
    slide->setGalleryNumber(-99);
    page.addInGraphics(slide);
    auto galleryPicture = std::make_shared<SKTImage>();
    galleryPicture->setBounds({0, 0, 700, 20});
    galleryPicture->setSlideShowNumber(-99);
    galleryPicture->setGalleryNumber(2);
    page.addInGraphics(galleryPicture);
    auto picture = std::make_shared<SKTImage>();
    picture->setBounds({50, 0, 60, 20});
    picture->setSlideShowNumber(-99);
    picture->setGalleryNumber(-99);
    page.addInGraphics(picture);
    EXPECT_EQ(page.findMaxScreenWidth(), 110);
}

// What a page is made of in the measure cases: plain shapes, a picture of a
// slideshow, a text stretched to the browser's width, a line from the
// bounds' first corner to the one its width and height lead to.
struct Piece {
    enum Kind { Shape, Slide, WideText, Line } kind;
    QRectF bounds;
};

// Builds the element for one piece. A line gets its two end points and returns early, so the
// shared setBounds at the end is not applied to it.
std::shared_ptr<SKTGraphic> piece(const Piece &p)
{
    std::shared_ptr<SKTGraphic> graphic;
    if (p.kind == Piece::Slide) {
        auto slide = std::make_shared<SKTImage>();
        slide->setSlideShowNumber(0);
        slide->setGalleryNumber(-99);
        graphic = slide;
    } else if (p.kind == Piece::WideText) {
        auto text = std::make_shared<SKTText>();
        text->setMatchScreenFlag(true);
        graphic = text;
    } else if (p.kind == Piece::Line) {
        auto line = std::make_shared<SKTLine>();
        line->setBeginPoint(p.bounds.topLeft());
        // The width may be negative: a line from 760.5 with width -580.9 ends at 179.6. QRectF
        // keeps the sign, so topLeft stays the first corner.
        line->setEndPoint(p.bounds.topLeft() + QPointF(p.bounds.width(), p.bounds.height()));
        return line;
    } else {
        graphic = std::make_shared<SKTRectangle>();
    }
    graphic->setBounds(p.bounds);
    return graphic;
}

// Every measure of a page and of the same elements as a list, edges cut to
// whole points before they are added.
TEST(PageExtentsTest, MeasuresTheWholePageAndLists)
{
    struct Case {
        const char *label;
        QList<Piece> pieces;
        int width, height, minX, widthOfList, minXOfList;
    };
    // For shapes x and width are cut first: 30 + 100 = 130 and 250 + 60 = 310, so the width is
    // 310. Cutting goes towards zero, so -50.5 becomes -50 and the right edge is -50 + 20 = -30. A
    // line's end point is added first: 179.6 + 580.9 = 760.5 gives 760, where cutting before
    // adding would give 759. A list with nothing to count has width 1, the page 200.
    const Case cases[] = {
        {"example", {{Piece::Shape, {30.6, 10, 100.4, 20}}, {Piece::Shape, {250, 40.9, 60, 30}}}, 310, 70, 30, 310, 30},
        {"empty page", {}, 200, 50, 0, 1, 0},
        {"a slideshow and its slides measure as the slideshow",
         {{Piece::Slide, {0, 0, 900, 900}}, {Piece::Shape, {40, 20, 300, 200}}}, 340, 220, 40, 340, 40},
        {"only slides count as nothing", {{Piece::Slide, {10, 10, 90, 90}}}, 200, 50, 0, 1, 0},
        {"a stretched text widens nothing but counts for the height",
         {{Piece::WideText, {0, 0, 1500, 400}}, {Piece::Shape, {100, 10, 50, 20}}}, 150, 400, 100, 150, 100},
        {"a right edge of 0 in a list is 1", {{Piece::Shape, {-20, 0, 20, 10}}}, 0, 10, -20, 1, -20},
        {"a negative right edge stays", {{Piece::Shape, {-50.5, 0, 20.9, 10}}}, -30, 10, -50, -30, -50},
        {"fractions are cut before adding", {{Piece::Shape, {0.6, 0.6, 0.6, 0.6}}}, 0, 0, 0, 1, 0},
        {"a line reaches its end points as the page writes them, cut",
         {{Piece::Line, {179.6, 222.8, 580.9, 68.5}}}, 760, 291, 179, 760, 179},
        {"a line drawn right to left alike", {{Piece::Line, {760.5, 10.2, -580.9, 30.7}}}, 760, 40, 179, 760, 179},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        SKTDocument page;
        for (const Piece &p : c.pieces)
            page.addInGraphics(piece(p));
        EXPECT_EQ(page.findMaxScreenWidth(), c.width);
        EXPECT_EQ(page.findMaxScreenHeight(), c.height);
        EXPECT_EQ(page.findMinScreenX(), c.minX);
        EXPECT_EQ(SKTDocument::findMaxScreenWidthForArray(page.graphicPointers()), c.widthOfList);
        EXPECT_EQ(SKTDocument::findMinScreenXForArray(page.graphicPointers()), c.minXOfList);
    }
}

// Trimming moves what counts and cuts it to whole points; centring moves
// the page so that it starts at 0, right for a page partly left of the
// canvas, as one undo step.
TEST(PageExtentsTest, TrimmingMovesAndCutsToWholePoints)
{
    SKTDocument page;
    auto shape = piece({Piece::Shape, {30.7, 10.2, 100.9, 20.5}});
    auto slide = piece({Piece::Slide, {40.5, 0, 10, 10}});
    page.addInGraphics(shape);
    page.addInGraphics(slide);

    SKTDocument::trimAllObjects(0, page.graphicPointers());
    EXPECT_EQ(shape->bounds(), QRectF(30, 10, 100, 20)) << "dx 0 only cuts";
    EXPECT_EQ(slide->bounds(), QRectF(40.5, 0, 10, 10)) << "slides stay";
    // The distance is subtracted, so 10 moves the shape left from 30 to 20.
    SKTDocument::trimAllObjects(10, page.graphicPointers());
    EXPECT_EQ(shape->bounds(), QRectF(20, 10, 100, 20));

    auto leftOfCanvas = piece({Piece::Shape, {-15.5, 5, 10, 10}});
    page.addInGraphics(leftOfCanvas);
    // Clears what was recorded so far, so the count of 1 below belongs to trimAndCenter alone.
    page.undoManager().removeAllActions();
    page.trimAndCenter();
    EXPECT_EQ(leftOfCanvas->bounds(), QRectF(0, 5, 10, 10)) << "x - (-15) = -0.5, cut to 0";
    EXPECT_EQ(shape->bounds(), QRectF(35, 10, 100, 20));
    EXPECT_EQ(page.findMinScreenX(), 0);
    EXPECT_EQ(page.undoManager().count(), 1);
    // Undo has to bring back the stored bounds: moving 0 back by 15 would give -15 and lose the
    // half point.
    page.undoManager().undo();
    EXPECT_EQ(shape->bounds(), QRectF(20, 10, 100, 20));
    EXPECT_EQ(leftOfCanvas->bounds(), QRectF(-15.5, 5, 10, 10));
}

} // namespace
