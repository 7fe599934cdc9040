/*
 * Times opening a large packed page and packing it again, with the pictures making up most of its
 * size. Both benchmarks share one PackagedPage, built on first use and kept until the process
 * ends, so building it stays outside the timed loops. prepareOpening has to run before
 * refreshDocument, since it sets the globals and clears the received pages of an earlier opening.
 * The opening benchmark does this for each iteration; the packing benchmark opens the page once,
 * then packs its folder repeatedly to one output path.
 */
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "platform/PackageArchive.h"

#include "../model/BenchApplication.h"
#include "BenchPageText.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kElements = 1000;
constexpr int kPictures = 100;
// The pictures come to 100 * 1,048,576 = 104,857,600 bytes, which is what each iteration reports
// as processed; page text and thumbnails are not counted.
constexpr qsizetype kPictureBytes = 1024 * 1024;

// A failed open or a short write ends the process, so no benchmark runs on an incomplete page.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Pictures that do not compress.
QByteArray noise(int seed)
{
    // The buffer can start uninitialized because fillRange overwrites all of it, 1,048,576 / 4 =
    // 262,144 words. This needs kPictureBytes to stay a multiple of 4. A given seed yields the
    // same bytes in every run.
    QByteArray bytes(kPictureBytes, Qt::Uninitialized);
    QRandomGenerator(quint32(seed)).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

// The page document Home.vorezevu of 1,000 text boxes and 100 pictures of
// 1 MB, and a working folder to open it in; made once.
class PackagedPage {
public:
    PackagedPage()
    {
        const QDir page(root_.filePath(QStringLiteral("page")));
        QDir().mkpath(page.filePath(QStringLiteral("Home")));
        write(page.filePath(QStringLiteral("Home.html")), BenchPageText::pageOfTextBoxes(kElements).toLatin1());
        // Seeds -1 and -2 wrap to large unsigned values, which keeps them apart from the picture
        // seeds 0 to 99.
        write(page.filePath(QStringLiteral("Home.png")), noise(-1).left(40 * 1024));
        write(page.filePath(QStringLiteral("Home@2x.png")), noise(-2).left(160 * 1024));
        for (int i = 0; i < kPictures; ++i)
            write(page.filePath(QStringLiteral("Home/image%1.png").arg(i)), noise(i));
        package_ = root_.filePath(QStringLiteral("Home.vorezevu"));
        if (!PackageArchive::zipDocument(page.filePath(QStringLiteral("Home")), package_))
            qFatal("cannot pack the page");
        QDir().mkpath(root_.filePath(QStringLiteral("work")));
    }

    QString package() const { return package_; }

    // The edition and a working folder emptied of earlier openings.
    void prepareOpening() const
    {
        gDocumentExtension = QStringLiteral("vorezevu");
        gWorkingFolderPath = root_.filePath(QStringLiteral("work"));
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        // Built from the globals assigned just above, so it must come after them.
        QDir(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName)).removeRecursively();
    }

    QString output() const { return root_.filePath(QStringLiteral("out/Home.vorezevu")); }

private:
    QTemporaryDir root_;
    QString package_;
};

const PackagedPage &packagedPage()
{
    static const PackagedPage page;
    return page;
}

// Unpacking the package into the work folders, placing the page and reading
// its elements onto the page document.
void BM_OpenPackagedPage(benchmark::State &state)
{
    ensureApplication();
    const PackagedPage &page = packagedPage();
    int elements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.prepareOpening();
        // Held by pointer so that the document can be destroyed below while the timer is paused.
        auto document = std::make_unique<SKTDocument>();
        document->setFileURL(page.package());
        state.ResumeTiming();

        if (const OperationResult opened = document->refreshDocument(); !opened) {
            state.SkipWithError(qPrintable(opened.errorText()));
            break;
        }
        elements = document->graphicsCount();

        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["elements"] = elements;
    state.SetBytesProcessed(state.iterations() * kPictures * kPictureBytes);
}
// The rate is based on wall-clock time, as waiting for the disk does not show in CPU time.
BENCHMARK(BM_OpenPackagedPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Packing the opened page again, as a save does.
void BM_PackOpenedPage(benchmark::State &state)
{
    ensureApplication();
    const PackagedPage &page = packagedPage();
    page.prepareOpening();
    SKTDocument document;
    document.setFileURL(page.package());
    if (const OperationResult opened = document.refreshDocument(); !opened) {
        state.SkipWithError(qPrintable(opened.errorText()));
        return;
    }
    // PackagedPage does not make the out folder, so it is created here before the first packing.
    QDir().mkpath(QFileInfo(page.output()).path());
    for (auto _ : state) {
        if (const OperationResult packed = DataCentre::zipDoc(page.output(), document.location().pagePath); !packed) {
            state.SkipWithError(qPrintable(packed.errorText()));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kPictures * kPictureBytes);
}
BENCHMARK(BM_PackOpenedPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
