#include "model/text/LaidOutText.h"
#include "model/text/TextLayoutManager.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr QSize canvasSize(420, 300);

QImage blank()
{
    QImage image(canvasSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage drawn(const LaidOutText &text, double zoom, const QPointF &origin)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    text.draw(painter, origin);
    return image;
}

// What Qt draws of one paragraph laid out afresh, its glyphs shaped again
// for the drawing: each line the container's width, one under the other.
QImage drawnByAFreshLayout(const AttributedText &text, double width, double zoom, const QPointF &origin)
{
    QTextOption option(text.style.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text.string, TextLayoutManager::fontFor(text.style));
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QImage image = blank();
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.setPen(text.style.color);
    layout.draw(&painter, origin);
    return image;
}

// A laid-out text keeps its shaped glyphs between draws. Through seeded
// random changes of text, font, size, alignment, line height, colour,
// container and zoom, it draws what a text laid out afresh draws and, for a
// paragraph with room for all its lines, what Qt's own layout draws when
// it shapes the glyphs again at the drawing.
TEST(LaidOutText, KeptGlyphsDrawAsFreshlyShapedOnesThroughChanges)
{
    std::mt19937 random(56);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    const QStringList words{QStringLiteral("Item"), QStringLiteral("wave"), QStringLiteral("office"),
                            QStringLiteral("fl\u00fc\u00dfig"), QStringLiteral("AVATAR"), QStringLiteral("3,141"),
                            QStringLiteral("\u00e9t\u00e9"), QStringLiteral("--")};
    const QList<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    AttributedText text{QStringLiteral("Item 1"), {}};
    text.style.fontFamily = QStringLiteral("DejaVu Sans");
    text.style.pointSize = 14;
    text.style.color = Qt::black;
    QSizeF container(200, 1000);
    LaidOutText kept;
    int comparedWithQt = 0;
    for (int step = 0; step < 160; ++step) {
        switch (below(6)) {
        case 0: {
            QStringList chosen;
            for (int i = 0, count = 1 + below(8); i < count; ++i)
                chosen << words[below(int(words.size()))];
            text.string = chosen.join(below(4) == 0 ? QLatin1Char('\n') : QLatin1Char(' '));
            break;
        }
        case 1:
            text.style.pointSize = 7 + below(25);
            text.style.fontFamily = below(3) == 0 ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans");
            break;
        case 2:
            text.style.alignment = alignments[below(int(alignments.size()))];
            break;
        case 3:
            text.style.lineHeight = below(2) == 0 ? 0.0f : float(text.style.pointSize * (1 + below(3) * 0.25));
            break;
        case 4:
            text.style.color = QColor::fromHsv(below(360), 200, below(256), 128 + below(128));
            break;
        default:
            container = QSizeF(30 + below(200) + 0.5 * below(2), below(3) == 0 ? 15 + below(60) : 1000);
            break;
        }
        const double zoom = QList<double>{0.5, 0.75, 1, 1.5, 2}[below(5)];
        const QPointF origin(3 + 0.25 * below(8), 2 + 0.25 * below(8));
        kept.layOut(text, container);
        const QImage keptDrawing = drawn(kept, zoom, origin);
        ASSERT_EQ(keptDrawing, drawn(kept, zoom, origin)) << "step " << step << ": drawn again";
        LaidOutText fresh;
        fresh.layOut(text, container);
        ASSERT_EQ(keptDrawing, drawn(fresh, zoom, origin)) << "step " << step;
        if (!text.string.contains(QLatin1Char('\n')) && text.style.lineHeight == 0 && container.height() == 1000) {
            ASSERT_EQ(keptDrawing, drawnByAFreshLayout(text, container.width(), zoom, origin)) << "step " << step;
            ++comparedWithQt;
        }
    }
    EXPECT_GT(comparedWithQt, 20);
}

} // namespace
