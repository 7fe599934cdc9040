/*
 * Times the building of photo grid pages and of a folder catalogue page, each at 1,000 and 10,000
 * items. Both benchmarks take made-up records from files() before their timed loop, so the loop
 * measures the build call alone. The paths in the records are invented and no file is created at
 * them. Each run hands its item count to the benchmark library, which fits the times of the two
 * sizes to a linear cost.
 */
#include "features/FolderCatalogPage.h"
#include "features/GalleryGridPages.h"

#include <benchmark/benchmark.h>

namespace {

// Record i is dated i seconds after the start and is 2,000,000 + i bytes long, so no two records
// share a path, a date or a size. Record 250 is IMG_250.jpg in the folder "Summer 2".
QList<QuibFileHelper> files(int count)
{
    QList<QuibFileHelper> list;
    list.reserve(count);
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        QuibFileHelper file;
        file.filePath = QStringLiteral("/home/user/Pictures/Summer %1/IMG_%2.jpg").arg(i / 100).arg(i);
        file.fileModDate = start.addSecs(i);
        file.fileModDateString = file.fileModDate.toString(QStringLiteral("MMM dd yyyy HH:mm:ss"));
        file.fileSizeBytes = quint64(2'000'000 + i);
        // The division is between integers, so the 10,000 records used at most here all read "2
        // MB".
        file.fileSize = QStringLiteral("%1 MB").arg(file.fileSizeBytes / 1'000'000);
        list.append(file);
    }
    return list;
}

// Items of range(0), 50 a page, with both captions.
void BM_PhotoGridPages(benchmark::State &state)
{
    const QList<QuibFileHelper> items = files(int(state.range(0)));
    GalleryGridSettings settings;
    settings.baseName = QStringLiteral("photo");
    settings.title = QStringLiteral("Summer");
    settings.perPageSegment = 4;
    settings.fileNameCaption = true;
    settings.timestampCaption = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(GalleryGridPages::build(items, settings));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhotoGridPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_FolderCatalogPage(benchmark::State &state)
{
    const QList<QuibFileHelper> folders = files(int(state.range(0)));
    FolderCatalogSettings settings;
    settings.baseName = QStringLiteral("catalog");
    settings.displayName = QStringLiteral("Brevisk");
    settings.inputFolder = QStringLiteral("/home/user");
    for (auto _ : state)
        benchmark::DoNotOptimize(FolderCatalogPage::build(folders, settings));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FolderCatalogPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
