/*
 * Times MediaFolderScanner::scan on real files in a temporary folder, once in photo mode and once
 * in folder mode. Both benchmarks go through scanBenchmark, which asks pictureTree for its folder
 * before the timed loop. The tree of 10,000 files is built by whichever mode needs it first and
 * then serves both.
 */
#include "model/datacentre/MediaFolderScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A gallery folder of `files` pictures, a hundred to a sub-folder, made once
// per size and kept for the run.
QString pictureTree(int files)
{
    // Static because the library may call a benchmark function several times while it settles on a
    // number of iterations. The folders are deleted when the map is destroyed at program exit.
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    // A size not seen before gets an empty pointer in the map, which is the sign that its tree has
    // yet to be built.
    std::unique_ptr<QTemporaryDir> &tree = trees[files];
    if (!tree) {
        tree = std::make_unique<QTemporaryDir>();
        const QDir root(tree->path());
        for (int i = 0; i < files; ++i) {
            // Each multiple of 100 opens a new sub-folder before its first file is written: file
            // 250 is album002/p00250.jpg, in the folder made at 200.
            const QString folder = QString::asprintf("album%03d", i / 100);
            if (i % 100 == 0)
                root.mkdir(folder);
            QFile file(root.filePath(folder + QString::asprintf("/p%05d.jpg", i)));
            if (file.open(QIODevice::WriteOnly))
                file.write("jpg");
        }
    }
    return tree->path();
}

void scanBenchmark(benchmark::State &state, MediaFolderScanner::Mode mode)
{
    const QString folder = pictureTree(int(state.range(0)));
    int reports = 0;
    for (auto _ : state) {
        const auto result = MediaFolderScanner::scan(folder, mode, [&](int, int, const QString &) { ++reports; });
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ScanPhotoFolder(benchmark::State &state) { scanBenchmark(state, MediaFolderScanner::Mode::Photos); }
BENCHMARK(BM_ScanPhotoFolder)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Folder mode also sums every sub-folder's entries.
void BM_ScanFolderCatalogue(benchmark::State &state) { scanBenchmark(state, MediaFolderScanner::Mode::Folders); }
BENCHMARK(BM_ScanFolderCatalogue)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
