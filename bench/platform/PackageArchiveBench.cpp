/*
 * Times packing a saved page into a package in two layouts, and unpacking one of them. The page is
 * written to a temporary folder on first use and kept for the rest of the run, so the three
 * benchmarks share its files for a given picture count. Their packages and the unpacked folder go
 * beside the page in that same folder, under different names. Throughput is reported from the size
 * of the pictures alone.
 */
#include "platform/PackageArchive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kPictureBytes = 1024 * 1024;

// A saved page "home" in its work folder: range(0) pictures of 1 MB (PNG and
// JPEG names, noise inside, so nothing compresses), a page file, a style
// sheet and the thumbnails; made once per size in the benchmark's own
// temporary folder.
class BenchPage {
public:
    explicit BenchPage(int pictures)
    {
        // The folder has to exist first, because opening a file for writing does not create its
        // directories.
        QDir().mkpath(assetFolder());
        for (int i = 0; i < pictures; ++i)
            write(assetFolder() + QStringLiteral("/image%1%2").arg(i).arg(i % 2 ? QStringLiteral("o.jpg") : QStringLiteral(".png")),
                  noise(i));
        write(assetFolder() + QStringLiteral("/full.css"), QByteArray("div { position: absolute; }\n").repeated(2000));
        write(folder_.filePath(QStringLiteral("home.html")), QByteArray("<div class=\"element\">text</div>\n").repeated(5000));
        // The seeds -1 and -2 become large unsigned numbers, so the thumbnails repeat none of the
        // pictures' noise.
        write(folder_.filePath(QStringLiteral("home.png")), noise(-1).left(40 * 1024));
        write(folder_.filePath(QStringLiteral("home@2x.png")), noise(-2).left(160 * 1024));
        // Style sheet, page file and thumbnails are left out. They come to about 0.4 MB, little
        // beside the 10 MiB of ten pictures.
        bytes_ = pictures * kPictureBytes;
    }

    QString assetFolder() const { return folder_.filePath(QStringLiteral("home")); }
    QString path(const QString &name) const { return folder_.filePath(name); }
    qint64 pictureBytes() const { return bytes_; }

private:
    static QByteArray noise(int seed)
    {
        // The array starts uninitialized and is filled in 4-byte words, so kPictureBytes must stay
        // a multiple of 4 or the last bytes would be left unset. A fixed seed gives the same bytes
        // in every run.
        QByteArray bytes(kPictureBytes, Qt::Uninitialized);
        QRandomGenerator(quint32(seed)).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return bytes;
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A short write counts as a failure too, and qFatal ends the program, so no benchmark runs
        // on an incomplete page.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    QTemporaryDir folder_;
    qint64 bytes_ = 0;
};

BenchPage &benchPage(int pictures)
{
    static std::map<int, std::unique_ptr<BenchPage>> pages;
    // Looking up a new count inserts a null pointer, which is how the first use is recognized. The
    // library may call a benchmark several times while it settles on an iteration count, and later
    // calls find the page ready.
    auto &page = pages[pictures];
    if (!page)
        page = std::make_unique<BenchPage>(pictures);
    return *page;
}

void report(benchmark::State &state, const BenchPage &page)
{
    state.SetBytesProcessed(state.iterations() * page.pictureBytes());
}

// Packs the page in the absolute layout over the package of the last round.
void BM_PackAbsoluteLayout(benchmark::State &state)
{
    const BenchPage &page = benchPage(int(state.range(0)));
    for (auto _ : state) {
        if (!PackageArchive::zipDocument(page.assetFolder(), page.path(QStringLiteral("home.vorezevu"))))
            state.SkipWithError("pack failed");
    }
    report(state, page);
}
// Real time is used so that waiting for the disk counts, which CPU time would leave out.
BENCHMARK(BM_PackAbsoluteLayout)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PackResponsive(benchmark::State &state)
{
    const BenchPage &page = benchPage(int(state.range(0)));
    for (auto _ : state) {
        if (!PackageArchive::zipDocument_mailchimp(page.assetFolder(), page.path(QStringLiteral("home.zvp"))))
            state.SkipWithError("pack failed");
    }
    report(state, page);
}
BENCHMARK(BM_PackResponsive)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// Unpacks the responsive package into a new folder; removing it is not timed.
void BM_Unpack(benchmark::State &state)
{
    const BenchPage &page = benchPage(int(state.range(0)));
    // The package has a name of its own and is made here, so this benchmark also works when run
    // without the packing ones.
    const QString package = page.path(QStringLiteral("unpack.zvp"));
    if (!PackageArchive::zipDocument_mailchimp(page.assetFolder(), package))
        state.SkipWithError("pack failed");
    const QString destination = page.path(QStringLiteral("unpacked"));
    for (auto _ : state) {
        if (!PackageArchive::unzipDocument(package, destination))
            state.SkipWithError("unpack failed");
        state.PauseTiming();
        // Without the removal, later rounds would unpack over the files of the round before.
        QDir(destination).removeRecursively();
        state.ResumeTiming();
    }
    report(state, page);
}
BENCHMARK(BM_Unpack)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
