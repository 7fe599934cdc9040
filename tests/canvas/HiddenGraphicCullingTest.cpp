#include "CanvasTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/OcclusionMask.h"
#include "canvas/SKTGraphicView.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/TextForms.h"

#include <QImage>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>

namespace {

// An element that paints a translucent wash over all it may paint, out to
// the edges of its drawing bounds, and counts how often it is drawn and how
// often it is left out.
class CountedWash : public SKTGraphic {
public:
    void drawContentsInView(QPainter &painter, const DrawingView *, bool) override
    {
        ++draws;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(drawingBounds(), QColor(20, 90, 200, 120));
    }
    bool settleWithoutDrawing(const DrawingView *, bool) override
    {
        ++settles;
        return true;
    }

    int draws = 0;
    int settles = 0;
};

// A text drawn one of the many ways a text box is: fill clear, translucent
// or opaque, rounded, turned, bordered, with a shadow, a bubble outline or
// margins, at a fractional place.
SKTDocument::GraphicPtr randomText(std::mt19937 &random, int i, const QRectF &bounds)
{
    std::uniform_int_distribution<int> percent(0, 99);
    auto text = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(bounds)},
                                             {SKTText::TextStringKey, QStringLiteral("Item %1 of the page").arg(i)},
                                             {"fontSize", QString::number(8 + percent(random) % 14)},
                                             {"opacity", percent(random) < 85 ? "1" : "0.6"},
                                             {"backgroundHexColorString", "F0E8D0"}});
    text->setDrawingFill(percent(random) < 85);
    text->setFillColor(percent(random) < 5 ? QColor(Qt::transparent)
                                           : QColor::fromHsv(percent(random) * 3, 160, 230, 60 + percent(random) * 19 / 10));
    if (percent(random) < 10)
        text->setBackgroundOpacity(0.7);
    if (percent(random) < 20)
        text->setCornerRadius(percent(random) / 5.0);
    if (percent(random) < 10)
        text->setRotationAngle(float(5 + percent(random) / 3));
    text->setDrawingStroke(percent(random) < 40);
    if (text->isDrawingStroke()) {
        text->setBorderStyle(percent(random) < 50 ? QStringLiteral("solid") : QStringLiteral("dashed"));
        text->setBorderWidth(1 + percent(random) % 3);
        text->setBorderColor(Qt::darkGray);
    }
    if (percent(random) < 8)
        text->setShadowFlag(1);
    if (percent(random) < 4)
        text->setBubbleShape(QStringLiteral("circle"));
    if (percent(random) < 10) {
        text->setLeftMargin(4);
        text->setTopMargin(3);
    }
    return text;
}

// A page stacked many deep: mostly texts, with rectangles, ovals and
// counted washes between them; some of everything selected.
struct CrowdedPage {
    explicit CrowdedPage(unsigned seed, int count = 260, double side = 300)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(-10, side - 40);
        std::uniform_real_distribution<double> width(14, 120);
        std::uniform_real_distribution<double> height(10, 70);
        std::uniform_int_distribution<int> percent(0, 99);
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        SKTDocument::IndexSet selected;
        for (int i = 0; i < count; ++i) {
            const QRectF bounds(place(random), place(random), width(random), height(random));
            const int kind = percent(random);
            SKTDocument::GraphicPtr graphic;
            if (kind < 65) {
                graphic = randomText(random, i, bounds);
            } else if (kind < 85) {
                auto wash = std::make_shared<CountedWash>();
                washes.push_back(wash.get());
                graphic = wash;
            } else {
                graphic = kind < 93 ? SKTDocument::GraphicPtr(std::make_shared<SKTRectangle>())
                                    : SKTDocument::GraphicPtr(std::make_shared<SKTCircle>());
            }
            graphic->setBounds(bounds);
            graphic->setSelectable(true);
            graphics.push_back(graphic);
            indexes << i;
            if (percent(random) < 8)
                selected << i;
        }
        document.undoManager().disableUndoRegistration();
        document.insertGraphics(graphics, indexes);
        document.undoManager().enableUndoRegistration();
        selection.setDocument(&document);
        selection.setSelectionIndexes(selected);
        canvas.setFrameSize(QSizeF(side, side));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }

    QImage painted(bool culls, const QRegion &region, int pixelRatio)
    {
        canvas.setCullsHiddenGraphics(culls);
        QImage image(canvas.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::black);
        canvas.render(&image, QPoint(), region);
        return image;
    }
    int leftOut() const
    {
        int settles = 0;
        for (const CountedWash *wash : washes)
            settles += wash->settles;
        return settles;
    }

    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
    std::vector<CountedWash *> washes;
};

// The first differing pixel, or none.
std::optional<QPoint> firstDifference(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// Leaving out what is hidden changes no pixel, on seeded random pages at
// every zoom and two pixel ratios, painted whole and through a banded
// region as a drag frame is; and it does leave elements out.
TEST(HiddenGraphicCullingTest, APaintThatLeavesOutHiddenElementsLooksAsOneThatDrawsAll)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        CrowdedPage page(seed);
        // The last on a screen of twice the pixels.
        const int pixelRatio = seed == 3 ? 2 : 1;
        for (const double zoom : {0.5, 0.75, 1.0, 1.5, 2.0}) {
            page.canvas.setViewScale(zoom);
            const QRect all = page.canvas.rect();
            QRegion banded;
            for (int i = 0; i < 12; ++i)
                banded += QRect(int(i * 23 * zoom), int(i * 17 * zoom), int(60 * zoom), int(45 * zoom));
            for (const QRegion &region : {QRegion(all), banded & all}) {
                const int leftOutBefore = page.leftOut();
                const QImage full = page.painted(false, region, pixelRatio);
                ASSERT_EQ(page.leftOut(), leftOutBefore);
                const QImage culled = page.painted(true, region, pixelRatio);
                const std::optional<QPoint> at = firstDifference(full, culled);
                EXPECT_FALSE(at) << "seed " << seed << ", zoom " << zoom << ", region of " << region.rectCount()
                                 << ", first at " << at.value_or(QPoint()).x() << ", " << at.value_or(QPoint()).y();
            }
        }
        EXPECT_GT(page.leftOut(), 10) << "seed " << seed;
    }
    resetEditionSettings();
}

// What a box claims to cover is painted whole by its fill: at seeded
// random fractional places and zooms, plain and rounded, with a border or a
// shadow, antialiased or not, the pixels its cover settles are the same over
// a black page and over a white one.
TEST(HiddenGraphicCullingTest, ABoxPaintsWholeThePixelsItsCoverSettles)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 40);
    std::uniform_real_distribution<double> size(1, 60);
    std::uniform_int_distribution<int> percent(0, 99);
    const double zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 1.37};
    int settled = 0;
    for (int round = 0; round < 60; ++round) {
        const QRectF bounds(place(random), place(random), size(random), size(random));
        auto box = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(bounds)}, {"opacity", "1"}});
        box->setBounds(bounds);
        box->setDrawingFill(true);
        box->setFillColor(QColor(200, 40, 40));
        box->setCornerRadius(percent(random) < 40 ? percent(random) / 4.0 : 0);
        box->setDrawingStroke(percent(random) < 30);
        box->setBorderStyle(QStringLiteral("solid"));
        box->setBorderWidth(1);
        box->setShadowFlag(percent(random) < 20 ? 1 : 0);
        SKTText *drawn = box.get();
        SKTDocument document;
        document.insertGraphics({std::move(box)}, {0});
        SKTGraphicView canvas;
        canvas.setFrameSize(QSizeF(110, 110));
        canvas.bindGraphics(&document);
        const double zoom = zooms[round % std::size(zooms)];
        canvas.setViewScale(zoom);
        // Antialiased or not, as a caller's painter may be.
        const bool antialiased = round % 2 == 1;
        const auto paintOn = [&](const QColor &page) {
            canvas.setPageColor(page);
            QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            painter.scale(zoom, zoom);
            canvas.drawRect(painter, {QRectF(QPointF(), canvas.frameSize())});
            return image;
        };
        const QImage overBlack = paintOn(Qt::black);
        const QImage overWhite = paintOn(Qt::white);
        OcclusionMask cover(QRect(QPoint(), canvas.size()), QTransform::fromScale(zoom, zoom));
        drawn->drawingBounds();
        cover.cover(drawn->opaqueArea(nullptr));
        for (int y = 0; y < overBlack.height(); ++y)
            for (int x = 0; x < overBlack.width(); ++x)
                if (cover.hidesPixels(QRect(x, y, 1, 1)) && (++settled, overBlack.pixel(x, y) != overWhite.pixel(x, y)))
                    FAIL() << "round " << round << ", zoom " << zoom << ", antialiased " << antialiased << ", at " << x
                           << ", " << y;
    }
    EXPECT_GT(settled, 10000);
    resetEditionSettings();
}

// An element under an opaque box is left out, one that shows past the box
// by a pixel's antialiased edge is drawn; one under a translucent, turned
// or rounded box's corners is drawn too.
TEST(HiddenGraphicCullingTest, OnlyWhatOpaqueFillsAboveHideWhollyIsLeftOut)
{
    struct Case {
        const char *name;
        QRectF wash;
        double opacity;
        float rotation;
        double cornerRadius;
        bool leftOut;
    };
    // The box is (10, 10, 100, 60); a wash's drawing bounds reach 7 past
    // its bounds at 100 % (half a handle and 2).
    const Case cases[] = {
        {"inside", QRectF(30, 30, 40, 20), 1, 0, 0, true},
        {"reaching a pixel in from the edge", QRectF(18, 30, 40, 20), 1, 0, 0, true},
        {"reaching half a pixel closer", QRectF(17.5, 30, 40, 20), 1, 0, 0, false},
        {"under a translucent box", QRectF(30, 30, 40, 20), 0.9, 0, 0, false},
        {"under a turned box", QRectF(30, 30, 40, 20), 1, 30, 0, false},
        {"inside a rounded box", QRectF(40, 30, 20, 20), 1, 0, 20, true},
        {"in a rounded corner", QRectF(18, 18, 10, 10), 1, 0, 20, false},
    };
    for (const Case &c : cases) {
        auto box = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(QRectF(10, 10, 100, 60))},
                                                {"opacity", QString::number(c.opacity)}});
        box->setBounds(QRectF(10, 10, 100, 60));
        box->setDrawingFill(true);
        box->setDrawingStroke(false);
        box->setFillColor(QColor(200, 40, 40));
        box->setRotationAngle(c.rotation);
        box->setCornerRadius(c.cornerRadius);
        auto wash = std::make_shared<CountedWash>();
        wash->setBounds(c.wash);
        SKTDocument document;
        document.insertGraphics({std::move(box), wash}, {0, 1});
        SKTGraphicView canvas;
        canvas.setFrameSize(QSizeF(200, 100));
        canvas.bindGraphics(&document);
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.render(&image);
        EXPECT_EQ(wash->settles, c.leftOut ? 1 : 0) << c.name;
        EXPECT_EQ(wash->draws, c.leftOut ? 0 : 1) << c.name;
    }
    resetEditionSettings();
}

// A hidden text still measures its text as a drawn one does.
TEST(HiddenGraphicCullingTest, AHiddenTextKeepsItsTextHeight)
{
    auto text = SKTText::initWithProperties({{"bounds", TextForms::stringFromRect(QRectF(20, 20, 60, 80))},
                                             {SKTText::TextStringKey, QStringLiteral("one")},
                                             {"fontSize", "12"}});
    SKTText *hidden = text.get();
    auto box = SKTText::initWithProperties(
        {{"bounds", TextForms::stringFromRect(QRectF(0, 0, 150, 150))}, {"opacity", "1"}});
    box->setDrawingFill(true);
    box->setFillColor(Qt::white);
    SKTDocument document;
    document.insertGraphics({std::move(box), std::move(text)}, {0, 1});
    SKTGraphicView canvas;
    canvas.setFrameSize(QSizeF(200, 200));
    canvas.bindGraphics(&document);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);
    const int oneLine = hidden->textHeight();
    EXPECT_GT(oneLine, 0);
    hidden->updateTextString(QStringLiteral("one\ntwo\nthree"));
    canvas.render(&image);
    EXPECT_GT(hidden->textHeight(), 2 * oneLine);
    resetEditionSettings();
}

} // namespace
