/*
 * Times the drawing of text boxes and of scaled pictures onto a page image. Both benchmarks create
 * their graphics from property maps before the timed loop, then paint the same objects again in
 * every round. A round whitens the page, opens a painter on it, and for each graphic asks for the
 * drawing bounds before drawing the contents. Parsing properties and archiving pictures are
 * therefore not part of the measured time.
 */
#include "model/core/ImageArchive.h"
#include "model/drawing/DrawingView.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"

#include "BenchApplication.h"
#include "../BenchPhoto.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Four text boxes need 3 * 370 + 360 = 1470 points and ten pictures 9 * 150 + 140 = 1490, so both
// kinds of row fit this width.
constexpr int pageWidth = 1500;
constexpr int textRows = 12;
constexpr int textRowHeight = 130;

// Text boxes of 200 characters, four to a row, with the fonts, sizes,
// alignments and decorations of a designed page; below twelve rows they
// start again from the top, so every page fits one canvas-sized image.
std::vector<std::unique_ptr<SKTText>> textPage(int count)
{
    const QString words = QStringLiteral("Fresh bread every morning, baked by hand in our stone oven. ");
    std::vector<std::unique_ptr<SKTText>> texts;
    for (int i = 0; i < count; ++i) {
        // Font, size, alignments and corner radius depend on i modulo 3, 8, 4 and 2, so the mix of
        // styles repeats every 24 texts. Horizontal alignment and column both use i % 4, so a
        // column keeps one alignment throughout.
        const QVariantMap properties{
            {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {360, 120}}").arg((i % 4) * 370).arg((i / 4) % textRows * textRowHeight)},
            {QStringLiteral("textString"), words.repeated(4).left(200)},
            {QStringLiteral("fontFamily"), i % 3 ? QStringLiteral("DejaVu Sans") : QStringLiteral("Helvetica Neue")},
            {QStringLiteral("fontSize"), QString::number(12 + i % 8)},
            {QStringLiteral("fontAlignment"), QString::number(i % 4)},
            {QStringLiteral("verticalAlignment"), QString::number(i % 3)},
            {QStringLiteral("lineSpacing"), QStringLiteral("1.25")},
            {QStringLiteral("opacity"), QStringLiteral("1")},
            {QStringLiteral("fontColor"), QStringLiteral("333333")},
            {QStringLiteral("cornerRadius"), QString::number(i % 2 * 8)},
        };
        texts.push_back(SKTText::initWithProperties(properties));
    }
    return texts;
}

// Lays out and draws every text of the page.
void BM_LayOutAndDrawTexts(benchmark::State &state)
{
    ensureApplication();
    const int count = int(state.range(0));
    const auto texts = textPage(count);
    QImage page(pageWidth, textRows * textRowHeight, QImage::Format_ARGB32_Premultiplied);
    const DrawingView view;
    for (auto _ : state) {
        page.fill(Qt::white);
        // The painter is destroyed at the end of each round, before the next fill touches the
        // page.
        QPainter painter(&page);
        for (const auto &text : texts) {
            text->drawingBounds();
            text->drawContentsInView(painter, &view, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LayOutAndDrawTexts)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Pictures of 1000 x 1000 pixels drawn scaled into boxes of 140 points.
void BM_DrawScaledImages(benchmark::State &state)
{
    ensureApplication();
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<SKTImage>> images;
    for (int i = 0; i < count; ++i) {
        const QVariantMap properties{
            {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {140, 140}}").arg((i % 10) * 150).arg((i / 10) * 150)},
            {QStringLiteral("contents"), ImageArchive::archive(BenchPhoto::picture(QSize(1000, 1000), quint32(i % 4 + 1)))},
            {QStringLiteral("opacity"), QStringLiteral("1")},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        };
        images.push_back(SKTImage::initWithProperties(properties));
    }
    // The extra row makes room for a last row that is not full: 105 pictures need 11 rows, and 105
    // / 10 gives only 10. For 100 pictures the page is 1650 high and its last row stays white.
    QImage page(pageWidth, (count / 10 + 1) * 150, QImage::Format_ARGB32_Premultiplied);
    const DrawingView view;
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (const auto &image : images) {
            image->drawingBounds();
            image->drawContentsInView(painter, &view, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawScaledImages)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
