#include "canvas/ElementClip.h"

#include "editions/EditionSettings.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/TextForms.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

constexpr QSize imageSize(460, 260);

// The text drawn through a painter scaled by the zoom and moved by the
// offset, with or without the clip to its drawing bounds.
QImage drawn(SKTText &text, double zoom, const QPointF &offset, bool clipped)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    painter.scale(zoom, zoom);
    // As the canvas does, which brings the box model up to date.
    const QRectF drawingBounds = text.drawingBounds();
    if (clipped)
        painter.setClipRect(drawingBounds, Qt::IntersectClip);
    text.drawContentsInView(painter, nullptr, false);
    return image;
}

// A text box of random size, font, words, alignments, fill and border,
// at a fractional place: big glyphs in small boxes reach past their edges.
std::unique_ptr<SKTText> randomText(std::mt19937 &random)
{
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    const QStringList words{QStringLiteral("Item"),   QStringLiteral("WWW"),
                            QStringLiteral("gjpqy"),  QStringLiteral("\u00c9\u00c5\u00d1"),
                            QStringLiteral("fl\u00fc\u00dfig"), QStringLiteral("|/\\"),
                            QStringLiteral("AVATAR"), QStringLiteral("3,141"),
                            QStringLiteral("Ttj")};
    QStringList chosen;
    for (int i = 0, count = 1 + below(4); i < count; ++i)
        chosen << words[below(int(words.size()))];
    const QRectF bounds(20 + below(100) + below(8) / 8.0, 15 + below(40) + below(8) / 8.0, 12 + below(90),
                        10 + below(60));
    const QString borderStyles[] = {QStringLiteral("none"), QStringLiteral("solid"), QStringLiteral("dashed")};
    auto text = SKTText::initWithProperties(
        {{"bounds", TextForms::stringFromRect(bounds)},
         {SKTText::TextStringKey, chosen.join(below(2) ? QLatin1Char(' ') : QLatin1Char('\n'))},
         {"fontSize", QString::number(6 + below(40))},
         {"fontFamily", below(2) ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans")},
         {"fontAlignment", QString::number(below(4))},
         {"verticalAlignment", QString::number(below(3))},
         {"opacity", "1"},
         {"borderStyle", borderStyles[below(3)]},
         {"borderWidth", QString::number(below(5))},
         {"backgroundHexColorString", "F0E8D0"}});
    text->setBounds(bounds);
    text->setDrawingFill(below(4) != 0);
    text->setFillColor(QColor::fromHsv(below(360), 160, 230, 120 + below(136)));
    text->setDrawingStroke(below(2) != 0);
    text->setBorderColor(Qt::darkBlue);
    // A locked box draws a guide around it and does not tell.
    text->setSelectable(true);
    return text;
}

// Where the clip of a text box to its drawing bounds is spared, drawing the
// box without it paints what drawing it clipped paints, pixel for pixel:
// 800 seeded boxes at zooms from 50 to 200 % and fractional offsets, many of
// them with glyphs at or past their edges. Enough of them are spared for
// the answer to matter.
TEST(ElementClipTest, ASparedClipChangesNoPixel)
{
    std::mt19937 random(5604);
    const double zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};
    int spared = 0;
    int cases = 0;
    for (int step = 0; step < 800; ++step) {
        std::unique_ptr<SKTText> text = randomText(random);
        const double zoom = zooms[random() % 5];
        const QPointF offset((random() % 16) / 16.0, (random() % 16) / 16.0);
        // The first drawing gives a drawn border of no width its one point.
        drawn(*text, zoom, offset, true);
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&probe);
        painter.translate(offset);
        painter.scale(zoom, zoom);
        const bool needed = ElementClip::isNeeded(painter, *text, text->drawingBounds());
        painter.end();
        ++cases;
        if (needed)
            continue;
        ++spared;
        EXPECT_EQ(drawn(*text, zoom, offset, false), drawn(*text, zoom, offset, true))
            << "step " << step << ", zoom " << zoom << ", text " << text->contents().string().toStdString();
    }
    EXPECT_GT(spared, cases / 2);
    EXPECT_LT(spared, cases) << "some glyphs reach past their boxes' drawing bounds";
}

// A widget that draws its texts as the canvas does.
class TextsView : public QWidget {
public:
    std::vector<std::unique_ptr<SKTText>> texts;
    double zoom = 1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.scale(zoom, zoom);
        for (const std::unique_ptr<SKTText> &text : texts) {
            painter.save();
            text->drawContentsInView(painter, nullptr, false);
            painter.restore();
        }
    }
};

// Texts whose glyphs lie outside the region being repainted leave them
// out; inside the region the repaint shows what a full paint shows, pixel
// for pixel: seeded texts and regions of many rectangles at several zooms.
TEST(ElementClipTest, ARepaintOfARegionShowsWhatAFullPaintShowsThere)
{
    std::mt19937 random(5614);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (const double zoom : {0.5, 0.75, 1.0, 1.5, 2.0, 0.5, 0.75, 1.0, 1.5, 2.0}) {
        TextsView view;
        view.zoom = zoom;
        view.resize(imageSize);
        for (int i = 0; i < 40; ++i)
            view.texts.push_back(randomText(random));
        QRegion region;
        for (int i = 0; i < 150; ++i)
            region += QRect(below(450), below(250), 1 + below(24), 1 + below(16));
        QImage full(imageSize, QImage::Format_ARGB32_Premultiplied);
        full.fill(Qt::white);
        // The first paint gives drawn borders of no width their one point.
        view.render(&full);
        view.render(&full);
        QImage repainted(imageSize, QImage::Format_ARGB32_Premultiplied);
        repainted.fill(Qt::white);
        // Rendering places the region's bounding rectangle at the offset.
        view.render(&repainted, region.boundingRect().topLeft(), region);
        int differing = 0;
        for (const QRect &rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    differing += repainted.pixel(x, y) != full.pixel(x, y);
        EXPECT_EQ(differing, 0) << "zoom " << zoom;
    }
}

// The clip stays where the element cannot tell what it paints, where the
// painter turns, and where what it paints comes near the clip's edges.
TEST(ElementClipTest, TheClipStaysWhereItCouldCut)
{
    const QRectF clip(10, 10, 100, 50);
    const QTransform zoomed = QTransform::fromScale(0.5, 0.5);
    struct Case {
        const char *name;
        QTransform transform;
        std::optional<QRectF> painted;
        bool couldCut;
    };
    const Case cases[] = {
        {"untold", zoomed, std::nullopt, true},
        {"turned", QTransform().rotate(10), QRectF(30, 20, 20, 10), true},
        {"well inside", zoomed, QRectF(20, 20, 80, 30), false},
        {"a point from the edge", QTransform(), QRectF(11, 11, 98, 48), true},
        {"two pixels from the edge at 50 %", zoomed, QRectF(14, 14, 92, 42), true},
        {"past the edge", QTransform(), QRectF(5, 20, 50, 10), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElementClip::couldCut(c.transform, clip, c.painted), c.couldCut) << c.name;
}

// A turned box, a shadowed one and one with a bubble shape do not tell
// what they paint.
TEST(ElementClipTest, OnlyAPlainTextBoxTellsWhatItPaints)
{
    std::mt19937 random(56);
    std::unique_ptr<SKTText> text = randomText(random);
    EXPECT_TRUE(text->paintedArea().has_value());
    text->setRotationAngle(15);
    EXPECT_FALSE(text->paintedArea().has_value());
    text->setRotationAngle(0);
    text->setShadowFlag(1);
    EXPECT_FALSE(text->paintedArea().has_value());
    text->setShadowFlag(0);
    text->setBubbleShape(QStringLiteral("circle"));
    EXPECT_FALSE(text->paintedArea().has_value());
    resetEditionSettings();
}

} // namespace
