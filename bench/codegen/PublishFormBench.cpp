/*
 * Times the publishing of responsive pages, whole and in part. fillSections resets the shared
 * edition and runtime state, then builds a document of two-column sections holding either texts
 * and pictures or form labels and fields. Two benchmarks run the whole generator over it through
 * timePublishing; the third makes its blocks beforehand and times the arranging and joining of
 * sections alone. All three report the time per element and are fitted to a linear cost.
 */
#include "../BenchPhoto.h"

#include "codegen/PageGenerator.h"
#include "codegen/core/PageGenerationRun.h"
#include "codegen/responsive/ResponsivePasses.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "../model/BenchApplication.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString key(const char *text) { return QString::fromLatin1(text); }

// A box of 40 plus the gap of 20 below it.
constexpr int rowHeight = 60;

myTextViewPointer column(int x, int y, int height)
{
    auto cell = std::make_shared<myTextView>();
    cell->setOriginX(x);
    cell->setOriginY(y);
    cell->setWidth(500);
    cell->setHeight(height);
    // At the extra small size a cell takes all twelve grid columns, so the two stack; at the other
    // sizes six and six fill one row.
    cell->setXsGridColumns(12);
    cell->setSmallGridColumns(6);
    cell->setMediumGridColumns(6);
    cell->setLargeGridColumns(6);
    return cell;
}

// A responsive page of sections of two columns, each column a stack of text
// boxes and pictures 20 apart; a form page has labelled text fields instead,
// each label beside its field.
void fillSections(SKTDocument &document, int elements, int sections, bool form = false)
{
    // These settings are globals that outlast one benchmark, so the reset comes first and the
    // page's own values after it.
    resetEditionSettings();
    resetRuntimeState();
    gAppDisplayName = QStringLiteral("Tarnel");
    gAppVersion = QStringLiteral("5.2");
    gResponsiveLayoutMode = true;
    document.location().pageName = QStringLiteral("index");
    document.location().pageFileExtension = form ? QStringLiteral("php") : QStringLiteral("html");
    document.pageSettings().pageOfficialName = QStringLiteral("Home");
    const QImage &picture = BenchPhoto::picture(QSize(40, 20));

    // Rounded up so that an odd element still gets a row. 100 elements in 2 sections give 50 each,
    // 25 rows and a height of 25 * 60 + 40 = 1540, with the last box ending at 1500. The section
    // count must be above zero, and a count that divides the elements evenly keeps the sections
    // alike.
    const int perColumn = (elements / sections + 1) / 2;
    const int sectionHeight = perColumn * rowHeight + 40;
    std::vector<SKTDocument::GraphicPtr> graphics;
    for (int s = 0; s < sections; ++s) {
        const int top = s * sectionHeight;
        auto section = std::make_shared<SKTTable>();
        section->setGridType(QStringLiteral("section"));
        section->setBounds(QRectF(0, top, 1000, sectionHeight));
        section->setBackgroundHexColorString(QStringLiteral("EEEEEE"));
        section->setCellHelperArray({column(0, top, sectionHeight), column(500, top, sectionHeight)});
        graphics.push_back(section);
    }
    for (int i = 0; i < elements; ++i) {
        // Spreads the elements evenly, in order. With 100 elements, 2 sections and i = 73, s is
        // 146 / 100 = 1, inSection is 73 - 50 = 23, x is 510 and y is 1540 + 20 + 11 * 60 = 2220.
        const int s = i * sections / elements;
        const int inSection = i - s * elements / sections;
        const int x = (inSection % 2) * 500 + 10;
        const int y = s * sectionHeight + 20 + (inSection / 2) * rowHeight;
        const QString bounds = QStringLiteral("{{%1, %2}, {200, 40}}").arg(x).arg(y);
        if (form) {
            // Labels take even i and fields odd, so i = 72 and 73 share a row and both get form
            // tag 37. Sharing a row needs an even number of elements per section, such as 50 or
            // 100.
            const bool label = i % 2 == 0;
            graphics.push_back(SKTText::initWithProperties({
                {key("bounds"), bounds},
                {key("textString"), label ? QStringLiteral("Question %1").arg(i) : QString()},
                {key("fontFamily"), key("Helvetica Neue")},
                {key("fontSize"), key("14")},
                {key("opacity"), key("1")},
                {key("textType"), key("Text")},
                {key("formType"), label ? key("textLabel") : key("text")},
                {key("formTag"), QString::number(i / 2 + 1)},
                {key("formOptionTag"), key("-99")},
            }));
        } else if (i % 2) {
            // The enlarge flag is on for one picture in five: i = 1, 11, 21 and so on.
            std::shared_ptr<SKTImage> image = SKTImage::initWithProperties({
                {key("bounds"), bounds},
                {key("imageName"), QStringLiteral("image%1").arg(i)},
                {key("imageType"), key("PNG")},
                {key("opacity"), key("1")},
                {key("slideShowNumber"), key("-99")},
                {key("imageEnlargeFlag"), i % 10 == 1 ? key("1") : key("0")},
                {key("altText"), QStringLiteral("Boat %1").arg(i)},
            });
            image->setInputImage(picture);
            graphics.push_back(image);
        } else {
            graphics.push_back(SKTText::initWithProperties({
                {key("bounds"), bounds},
                {key("textString"), QStringLiteral("Boat %1 for sale").arg(i)},
                {key("fontFamily"), key("Helvetica Neue")},
                {key("fontSize"), key("14")},
                {key("opacity"), key("1")},
                {key("textType"), key("Text")},
            }));
        }
    }
    // The sections were pushed first, so they take the lowest indexes and the elements follow.
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < int(graphics.size()); ++i)
        indexes << i;
    document.insertGraphics(graphics, indexes);
}

// Time per element over N elements (the first argument), to see that the
// cost stays linear.
void countPerElement(benchmark::State &state)
{
    state.SetComplexityN(state.range(0));
    // Elements per second, inverted to seconds per element: 10 iterations of 1000 elements in 2 s
    // give 5000 a second, shown as 0.0002 s. Call this after the loop, when the iteration count is
    // complete.
    state.counters["per_element"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// N elements in S sections, from a hundred to ten thousand.
void pageSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({100, 2})->Args({1000, 20})->Args({10000, 100});
}

// Times the page's published form, each page handed back once written, as
// publishing does; answers the size of the last page.
qsizetype timePublishing(benchmark::State &state, SKTDocument &document)
{
    PageGenerator generator;
    const GenerationOptions options{QStringLiteral("index"), GenerationOptions::Purpose::Publish, false};
    // Done once outside the loop, so preparing is not timed.
    generator.prepare(document, options);
    qsizetype size = 0;
    for (auto _ : state) {
        GeneratedPage page = generator.generate(document, options);
        // Read before the page is moved away below.
        size = page.pageText.size();
        benchmark::DoNotOptimize(size);
        generator.giveBack(std::move(page));
    }
    countPerElement(state);
    return size;
}

// The published page of N elements in S sections (no site folder: no
// fragment files are written).
void BM_PublishForm(benchmark::State &state)
{
    ensureApplication();
    SKTDocument document;
    fillSections(document, int(state.range(0)), int(state.range(1)));
    state.counters["bytes"] = double(timePublishing(state, document));
}
BENCHMARK(BM_PublishForm)
    ->Apply(pageSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The published form page of N labelled fields (half of them labels) in S
// sections: each field finds its label in one index of the run.
void BM_PublishFormPage(benchmark::State &state)
{
    ensureApplication();
    SKTDocument document;
    fillSections(document, int(state.range(0)), int(state.range(1)), true);
    timePublishing(state, document);
}
BENCHMARK(BM_PublishFormPage)
    ->Apply(pageSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The sections of such a page arranged and joined, from the blocks its
// element stages made.
void BM_ArrangeSections(benchmark::State &state)
{
    ensureApplication();
    SKTDocument document;
    fillSections(document, int(state.range(0)), int(state.range(1)));
    QList<CodeWidgetHelper> blocks;
    {
        // This run serves only to look up stacking numbers, and ends before the timing starts. The
        // same number goes into the style's class name and the markup, so that the two match.
        PageGenerationRun run(document, QStringLiteral("index"), true, false);
        for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
            // Sections reach the timed run through its tableArray, so they get no block here.
            if (graphic->isSection())
                continue;
            CodeWidgetHelper block;
            block.rect = graphic->bounds();
            block.headerString = QStringLiteral(".index_text%1{font-size:14px;margin-top:0%;margin-bottom:0%;}")
                                     .arg(run.stacking.stackingNumber(*graphic));
            block.bodyString = QStringLiteral("<div class=index_text%1>Boat</div>\n")
                                   .arg(run.stacking.stackingNumber(*graphic));
            blocks << block;
        }
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Each iteration gets a fresh run, because the passes work on the arrays it holds, while
        // blocks stays as built for the next one. Creating the run is therefore part of the
        // measured time.
        PageGenerationRun run(document, QStringLiteral("index"), true, false);
        run.tableArray = document.tables();
        run.sourceCodeArray = blocks;
        ResponsivePasses::arrangeSections(run);
        bytes = ResponsivePasses::joinBlocks(run).body.size();
        benchmark::DoNotOptimize(bytes);
    }
    countPerElement(state);
}
BENCHMARK(BM_ArrangeSections)
    ->Apply(pageSizes)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
