/*
 * Times tables being laid out and drawn, hit tested, and turned into property dictionaries and
 * back. Each benchmark gets its input from one builder of property maps, which
 * SKTTable::initWithProperties turns into tables. Most of them build the tables before the timed
 * loop; the page of sections builds them inside it, so construction counts there. Both drawing
 * benchmarks share one helper that paints a list of tables onto a white image.
 */
#include "model/drawing/DrawingView.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"

#include "BenchApplication.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int cellWidth = 60;
constexpr int cellHeight = 24;

// A table as the factories build one: every spot a cell with a short text,
// a bordered grid with spacing, one picture-free style.
QVariantMap tableProperties(int rows, int columns, int y = 0, const QString &gridType = QStringLiteral("table"))
{
    // Cells are added row by row, so the cell at (row, column) has index row * columns + column.
    // The map holds them through shared pointers, so a copy of the map refers to the same cells.
    QVariantList cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto cell = std::make_shared<myTextView>();
            cell->setRowSpot(row);
            cell->setColumnSpot(column);
            cell->setWidth(cellWidth);
            cell->setHeight(cellHeight);
            cell->setFamilyName(QStringLiteral("DejaVu Sans"));
            cell->setFontSize(12);
            cell->setLineSpacing(1.2f);
            cell->setTextAlignment(QStringLiteral("center"));
            cell->setTextColorString(QStringLiteral("333333"));
            cell->setBackgroundHexColorString(row % 2 ? QStringLiteral("F0F0F0") : QStringLiteral("FFFFFF"));
            cell->setBorderHexColorString(QStringLiteral("999999"));
            cell->setBorderWidth(1);
            cell->textView().setBorderLine(QStringLiteral("solid"));
            cell->setTextStorage(
                std::make_shared<TextStorage>(AttributedText{QStringLiteral("Cell %1.%2").arg(row).arg(column), {}}));
            cells.append(QVariant::fromValue(cell));
        }
    }
    // Each column takes 64 points, its cell and 4 more, and 2 are added at the end: 3 columns are
    // 194 wide, and 4 rows of 28 are 114 high. The image sizes and the hit point below use the
    // same 64 and 28, so a change here must be made there too.
    const int width = columns * (cellWidth + 2 + 2) + 2;
    const int height = rows * (cellHeight + 2 + 2) + 2;
    // Apart from the cells, the values are strings, the bounds included: one row of three columns
    // at y = 30 gives "{{0, 30}, {194, 30}}".
    return {
        {QStringLiteral("bounds"), QStringLiteral("{{0, %1}, {%2, %3}}").arg(y).arg(width).arg(height)},
        {QStringLiteral("numOfRows"), QString::number(rows)},
        {QStringLiteral("numOfColumns"), QString::number(columns)},
        {QStringLiteral("padding"), QStringLiteral("2")},
        {QStringLiteral("gridType"), gridType},
        {QStringLiteral("cellArray"), cells},
    };
}

void drawAll(const std::vector<std::unique_ptr<SKTTable>> &tables, QImage &image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    const DrawingView view;
    for (const auto &table : tables) {
        // The result is dropped; the call is here so that its work is part of each timed drawing.
        table->drawingBounds();
        table->drawContentsInView(painter, &view, false);
    }
}

// Lays out and draws one n x n table (each drawing lays the table out first).
void BM_LayOutAndDrawTable(benchmark::State &state)
{
    // Qt needs a GUI application object before it can draw text, so this comes before any
    // painting.
    ensureApplication();
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<SKTTable>> tables;
    tables.push_back(SKTTable::initWithProperties(tableProperties(n, n)));
    // For n = 20 the image is 1290 x 570 and the table 1282 x 562, so nothing is cut off at the
    // edges.
    QImage image(n * (cellWidth + 4) + 10, n * (cellHeight + 4) + 10, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        drawAll(tables, image);
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_LayOutAndDrawTable)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// Hit tests every cell of an n x n table, as the canvas does under the mouse.
void BM_TableSpotUnderPoint(benchmark::State &state)
{
    const int n = int(state.range(0));
    auto table = SKTTable::initWithProperties(tableProperties(n, n));
    table->drawingBounds();
    // The point is the same in every round and lies 7 points inside the table's right and bottom
    // edges: (1275, 555) for n = 20.
    for (auto _ : state)
        benchmark::DoNotOptimize(table->grabRowSpot(n * (cellWidth + 4) - 5, n * (cellHeight + 4) - 5));
}
BENCHMARK(BM_TableSpotUnderPoint)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// Writing the array form of a page of tables and building them back.
void BM_TablePropertiesRoundTrip(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<SKTTable>> tables;
    QList<SKTGraphic *> list;
    for (int i = 0; i < count; ++i) {
        // Tables are 114 high and start 120 apart, which leaves a gap of 6 between them.
        tables.push_back(SKTTable::initWithProperties(tableProperties(4, 3, i * 120)));
        // The raw pointers stay valid while the vector grows, because growing moves the unique
        // pointers and not the tables they own.
        list.append(tables.back().get());
    }
    for (auto _ : state) {
        const QVariantList dictionaries = SKTGraphic::propertiesWithGraphics(list);
        benchmark::DoNotOptimize(SKTGraphic::graphicsWithProperties(dictionaries));
    }
    // Items are whole tables here, each of 12 cells, whereas the drawing benchmark above counts
    // cells.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TablePropertiesRoundTrip)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Builds a responsive page of sections (one row of three columns each) from
// their dictionaries and draws it.
void BM_PageOfSections(benchmark::State &state)
{
    ensureApplication();
    const int count = int(state.range(0));
    std::vector<QVariantMap> dictionaries;
    // A section of one row is 30 high, so steps of 30 stack the sections without a gap.
    for (int i = 0; i < count; ++i)
        dictionaries.push_back(tableProperties(1, 3, i * 30, QStringLiteral("section")));
    QImage image(3 * (cellWidth + 4) + 10, count * 30 + 10, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The sections live for one round only, so destroying them is timed along with building
        // and drawing them.
        std::vector<std::unique_ptr<SKTTable>> sections;
        for (const QVariantMap &properties : dictionaries)
            sections.push_back(SKTTable::initWithProperties(properties));
        drawAll(sections, image);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PageOfSections)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
