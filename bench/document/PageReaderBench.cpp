#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "model/core/SKTGraphic.h"

#include "../BenchMemory.h"
#include "../model/BenchApplication.h"
#include "BenchPageText.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A page of that many text boxes, written to a file as a saved page is.
class BenchPage {
public:
    explicit BenchPage(int texts)
    {
        text = BenchPageText::pageOfTextBoxes(texts);
        path = folder.filePath(QStringLiteral("index.html"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLatin1());
    }

    QTemporaryDir folder;
    QString path;
    QString text;
};

QList<PageRecord> readPage(const BenchPage &page, SKTDocument &document)
{
    return PageFileReader(document).presentObjects(page.text, QStringLiteral("index"), QString(),
                                                   QStringLiteral("index"), page.path);
}

void BM_ReadPageOfTextBoxes(benchmark::State &state)
{
    ensureApplication();
    const BenchPage page(int(state.range(0)));
    for (auto _ : state) {
        SKTDocument document;
        benchmark::DoNotOptimize(readPage(page, document));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadPageOfTextBoxes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The whole way from the page text to the page's elements.
void BM_ReadPageOfTextBoxesIntoElements(benchmark::State &state)
{
    ensureApplication();
    const BenchPage page(int(state.range(0)));
    for (auto _ : state) {
        SKTDocument document;
        benchmark::DoNotOptimize(SKTGraphic::graphicsWithProperties(readPage(page, document), QStringLiteral("index")));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadPageOfTextBoxesIntoElements)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A page of N text boxes opened: read into elements that the page document
// holds. Reports the process's resident peak before and after, from
// getrusage; run alone (--benchmark_filter) the growth is what reading and
// holding the page takes at its peak.
void BM_ResidentPageOfTextBoxes(benchmark::State &state)
{
    ensureApplication();
    const BenchPage page(int(state.range(0)));
    const long before = peakResidentKilobytes();
    SKTDocument document;
    for (auto _ : state) {
        std::vector<SKTDocument::GraphicPtr> graphics;
        SKTDocument::IndexSet indexes;
        for (std::unique_ptr<SKTGraphic> &graphic :
             SKTGraphic::graphicsWithProperties(readPage(page, document), QStringLiteral("index"))) {
            indexes << int(graphics.size());
            graphics.push_back(std::move(graphic));
        }
        document.insertGraphics(graphics, indexes);
    }
    const long after = peakResidentKilobytes();
    state.counters["elements"] = double(document.graphicsCount());
    state.counters["peakBeforeMB"] = double(before) / 1024;
    state.counters["peakAfterMB"] = double(after) / 1024;
    state.counters["growthMB"] = double(after - before) / 1024;
}
BENCHMARK(BM_ResidentPageOfTextBoxes)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
