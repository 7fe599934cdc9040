/*
 * Draws palette entries into a transparent image and judges the result by the alpha of single
 * pixels. Each test changes a few fields of a plain 70 x 70 entry, passes it through draw() and
 * reads back the image, the returned outline or both. The fill, the border and the shadow are
 * switched on separately, so ink at a sampled point can be traced to one of them.
 */
#include "model/drawing/ShapeSelectionDrawing.h"

#include "editions/ShapeSelectionView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Leaves room around the entry, so that a shadow or border reaching outside it is still inside the
// image and negative coordinates down to -20 can be sampled.
constexpr int kMargin = 20;

// An entry of 70 x 70, as the palette builds the third shape.
ShapeSelectionView entry(int cornerRadius = 0)
{
    ShapeSelectionView shape;
    shape.frame = QRectF(0, 0, 70, 70);
    shape.fillColor = QColor(0x8B, 0, 0);
    shape.cornerRadius = cornerRadius;
    return shape;
}

// The entry drawn 20 points in from the corner of a transparent image; what
// the painter draws afterwards, if anything, follows in the same painter.
struct Drawn {
    QImage image;
    QPainterPath path;
};

Drawn draw(const ShapeSelectionView &shape, const std::function<void(QPainter &)> &after = {})
{
    // With the margin, 130 x 150 leaves 40 to the right of the entry and 60 below it, enough for
    // the rectangle that the shadow test paints at y 90.
    Drawn drawn{QImage(130, 150, QImage::Format_ARGB32_Premultiplied), {}};
    drawn.image.fill(Qt::transparent);
    QPainter painter(&drawn.image);
    painter.translate(kMargin, kMargin);
    // The returned path is in the entry's own coordinates, without the margin.
    drawn.path = ShapeSelectionDrawing::bezierPathForDrawing(shape, painter);
    if (after)
        after(painter);
    return drawn;
}

// The alpha at a point of the entry's own coordinates.
int alphaAt(const QImage &image, int x, int y) { return qAlpha(image.pixel(x + kMargin, y + kMargin)); }

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

TEST(ShapeSelectionDrawing, AnEntryAsBuiltDrawsNothingAndAnswersItsOutline)
{
    // The entry has a fill colour, but isDrawingFill is not set here, so the colour alone must not
    // paint anything.
    const Drawn drawn = draw(entry(10));
    EXPECT_TRUE(isBlank(drawn.image));
    EXPECT_EQ(drawn.path.boundingRect(), QRectF(0, 0, 70, 70));
    EXPECT_FALSE(drawn.path.contains(QPointF(1, 1))) << "the corners are rounded";

    // A radius beyond half the side makes a circle.
    const QPainterPath circle = draw(entry(100)).path;
    // The radius is cut to 35 around the centre (35, 35). The point (11, 11) is about 33.9 away
    // and inside; (9, 9) is about 36.8 away and outside.
    EXPECT_TRUE(circle.contains(QPointF(35, 1)));
    EXPECT_TRUE(circle.contains(QPointF(11, 11)));
    EXPECT_FALSE(circle.contains(QPointF(9, 9)));
    EXPECT_FALSE(circle.contains(QPointF(69, 69)));
}

TEST(ShapeSelectionDrawing, TheFillTakesTheOpacityUnlessItIsClear)
{
    // Half opacity gives 0.5 * 255, about 128. The clear colour must stay at 0; if the opacity
    // simply replaced its alpha, 0.7 would give about 178.
    const struct {
        QColor fill;
        float opacity;
        int alpha;
    } cases[] = {
        {Qt::red, 0, 0},
        {Qt::red, 0.5f, 128},
        {Qt::red, 1, 255},
        {Qt::transparent, 0.7f, 0},
    };
    for (const auto &c : cases) {
        ShapeSelectionView shape = entry();
        shape.isDrawingFill = true;
        shape.fillColor = c.fill;
        shape.opacity = c.opacity;
        EXPECT_NEAR(alphaAt(draw(shape).image, 35, 35), c.alpha, 2) << c.opacity;
    }
}

TEST(ShapeSelectionDrawing, OnlyAShadowFlagOfOneCastsAShadowAndLaterDrawingHasNone)
{
    const auto withShadow = [](qint8 flag) {
        ShapeSelectionView shape = entry();
        shape.isDrawingFill = true;
        shape.opacity = 1;
        shape.shadowFlag = flag;
        // The blue rectangle is painted with the same painter after the entry, so a shadow setting
        // left behind on the painter would show beneath it.
        return draw(shape, [](QPainter &painter) { painter.fillRect(QRectF(0, 90, 20, 10), Qt::blue); });
    };
    const Drawn none = withShadow(0);
    const Drawn two = withShadow(2);
    const Drawn one = withShadow(1);
    EXPECT_EQ(alphaAt(none.image, 35, 71), 0);
    EXPECT_EQ(alphaAt(two.image, 35, 71), 0) << "2 is no shadow";
    EXPECT_GT(alphaAt(one.image, 35, 71), 0) << "the shadow falls below";
    // Rows 71 and -2 are both the second row outside the shape, so a difference between them comes
    // from the shadow's offset and not from distance.
    EXPECT_GT(alphaAt(one.image, 35, 71), alphaAt(one.image, 35, -2)) << "darker below than above";
    EXPECT_EQ(one.image.pixel(35 + kMargin, 35 + kMargin), none.image.pixel(35 + kMargin, 35 + kMargin))
        << "the shape covers its own shadow";
    EXPECT_EQ(alphaAt(one.image, 10, 101), 0) << "the next fill is shadowless";
}

TEST(ShapeSelectionDrawing, BordersAreSolidDashedDottedOrAbsent)
{
    // Ink along the top edge, from x 10 to 59.
    const auto topEdge = [](const QString &style) {
        // The fill stays off, so the border is the only source of ink. Starting at 10 and ending
        // at 59 keeps the samples clear of the side borders, which would hide gaps near the
        // corners.
        ShapeSelectionView shape = entry();
        shape.borderStyle = style;
        shape.borderWidth = 4;
        shape.borderColor = Qt::black;
        const QImage image = draw(shape).image;
        QList<bool> inked;
        for (int x = 10; x < 60; ++x)
            inked << (alphaAt(image, x, 0) > 0);
        return inked;
    };
    EXPECT_FALSE(topEdge("solid").contains(false));
    for (const char *style : {"dashed", "dotted"}) {
        const QList<bool> inked = topEdge(QString::fromLatin1(style));
        EXPECT_TRUE(inked.contains(true)) << style;
        EXPECT_TRUE(inked.contains(false)) << style << " has gaps";
    }
    EXPECT_GT(topEdge("dashed").count(false), topEdge("dotted").count(false)) << "dots leave short gaps";
    for (const char *style : {"none", ""})
        EXPECT_FALSE(topEdge(QString::fromLatin1(style)).contains(true)) << style;
}
