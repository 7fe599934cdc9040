#include "CanvasBenchPage.h"

#include "../BenchMemory.h"
#include "../BenchPhoto.h"

#include "canvas/ImageImportCommands.h"
#include "canvas/factories/ImageImport.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "platform/DialogService.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

// A page folder to store originals in, with a canvas on its page.
struct BenchPage {
    BenchPage()
    {
        QDir(site.path()).mkdir("home");
        document.location().pagePath = QDir(site.path()).filePath("home.html");
        canvas.setFrameSize(QSizeF(1200, 1600));
        canvas.bindGraphics(&document);
    }
    ~BenchPage() { canvas.unbindGraphics(); }

    QTemporaryDir site;
    SKTDocument document;
    SKTGraphicView canvas;
};

// The 20 letter-size pages of a PDF, each with some text and shapes,
// rendered, named, stored as originals and placed.
void BM_AddTwentyPdfPages(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    const QString pdf = QDir(work.path()).filePath("pages.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        QPainter painter(&writer);
        for (int page = 0; page < 20; ++page) {
            if (page > 0)
                writer.newPage();
            painter.fillRect(QRect(40, 40, 400, 300), QColor::fromHsv(page * 17, 200, 220));
            painter.drawText(QPoint(60, 400), QStringLiteral("Page %1").arg(page + 1));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        BenchPage page;
        state.ResumeTiming();
        const PictureFailures failures = ImageImport(page.canvas).addNewPDF_drag(pdf, QPointF(10, 10));
        state.PauseTiming();
        if (!failures.isEmpty() || page.document.graphicsCount() != 20)
            state.SkipWithError("the pages were not added");
        state.ResumeTiming();
    }
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_AddTwentyPdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// A picture element given a 6000 x 4000 photo that comes from no file (a
// crop's): its original encoded anew.
void BM_ReplaceWithLargePhoto(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    const QImage &photo = BenchPhoto::picture(QSize(6000, 4000));
    // Made and let go outside the timing.
    std::optional<BenchPage> page;
    for (auto _ : state) {
        state.PauseTiming();
        page.reset();
        page.emplace();
        auto image = std::make_shared<SKTImage>();
        image->setBounds(QRectF(0, 0, 400, 300));
        image->setImageName(QStringLiteral("image0"));
        page->document.insertGraphic(image, 0);
        state.ResumeTiming();
        const auto failure = ImageImport(page->canvas)
                                 .replaceImage(*image,
                                               PictureFile::prepareLoaded(
                                                   {photo, {}}, ImageImport::placing(QStringLiteral("JPG"))),
                                               QStringLiteral("JPG"));
        state.PauseTiming();
        if (failure || image->inputImage().size() != photo.size())
            state.SkipWithError("the picture was not replaced");
        state.ResumeTiming();
    }
    page.reset();
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_ReplaceWithLargePhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

// The user's choice in the open panel: the files.
class ChosenFile : public DialogService {
public:
    explicit ChosenFile(const QStringList &paths) : paths_(paths) {}
    std::optional<QStringList> runOpenPanel(const OpenPanelRequest &) override { return paths_; }

private:
    QStringList paths_;
};

// The file in a folder of its own, for the run.
QString pictureFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The toolbar's Image on a new page, the file chosen in the open panel: read,
// named, its original stored and the element placed, as the user waits for
// it. Beside it, the floor: the file decoded alone. Placing takes at most
// twice the decoding.
void placeFile(benchmark::State &state, const QString &name, const QByteArray &bytes)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    const QString path = pictureFile(work, name, bytes);
    ChosenFile chosen({path});
    const ScopedSeam<DialogService> dialogs(&chosen);
    // Made and let go outside the timing. A first picture, untimed, loads
    // what any first picture of a run needs (the decoder, the undo record).
    std::optional<BenchPage> page;
    page.emplace();
    page->canvas.imageImportCommands().addNewImage();
    for (auto _ : state) {
        state.PauseTiming();
        page.reset();
        page.emplace();
        state.ResumeTiming();
        page->canvas.imageImportCommands().addNewImage();
        state.PauseTiming();
        const QList<SKTImage *> placed = page->document.graphicsOfKind<SKTImage>();
        if (placed.size() != 1 || placed.first()->inputImage().isNull())
            state.SkipWithError("the picture was not placed");
        state.ResumeTiming();
    }
    page.reset();
    state.SetBytesProcessed(state.iterations() * bytes.size());
    resetEditionSettings();
    resetRuntimeState();
}

void decodeFile(benchmark::State &state, const QString &name, const QByteArray &bytes)
{
    QTemporaryDir work;
    const QString path = pictureFile(work, name, bytes);
    // Untimed, as for placing.
    benchmark::DoNotOptimize(QImageReader(path).read());
    for (auto _ : state) {
        QImageReader reader(path);
        QImage picture;
        if (!reader.read(&picture))
            state.SkipWithError("the picture was not decoded");
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

const QSize kCameraPhoto(4000, 3000);
const QSize kWidePhoto(6000, 4000);
const QSize kPalettePicture(2000, 2000);
constexpr int kTenPhotos = 10;

// A camera's 12-megapixel photo as JPEG.
void BM_PlaceCameraPhoto(benchmark::State &state)
{
    placeFile(state, QStringLiteral("photo.jpg"), BenchPhoto::jpeg(kCameraPhoto));
}
BENCHMARK(BM_PlaceCameraPhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodeCameraPhoto(benchmark::State &state)
{
    decodeFile(state, QStringLiteral("photo.jpg"), BenchPhoto::jpeg(kCameraPhoto));
}
BENCHMARK(BM_DecodeCameraPhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

// A photo wider than the originals are stored, which its original is
// redrawn to.
void BM_PlaceWidePhoto(benchmark::State &state)
{
    placeFile(state, QStringLiteral("wide.jpg"), BenchPhoto::jpeg(kWidePhoto));
}
BENCHMARK(BM_PlaceWidePhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodeWidePhoto(benchmark::State &state)
{
    decodeFile(state, QStringLiteral("wide.jpg"), BenchPhoto::jpeg(kWidePhoto));
}
BENCHMARK(BM_DecodeWidePhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten camera photos chosen at once for the toolbar's Image, each shown at
// most 600 points wide: the memory the page holds for them once placed
// ("added_MB", resident memory added by the command), beside the time.
void BM_PlaceTenCameraPhotos(benchmark::State &state)
{
    Application application;
    QTemporaryDir work;
    gWorkingFolderPath = work.path();
    QStringList paths;
    for (int n = 1; n <= kTenPhotos; ++n)
        paths << pictureFile(work, QStringLiteral("photo%1.jpg").arg(n), BenchPhoto::jpeg(kCameraPhoto, quint32(n)));
    ChosenFile chosen(paths);
    const ScopedSeam<DialogService> dialogs(&chosen);
    std::optional<BenchPage> page;
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.reset();
        page.emplace();
        const double before = residentMiB();
        state.ResumeTiming();
        page->canvas.imageImportCommands().addNewImage();
        state.PauseTiming();
        added = std::max(added, residentMiB() - before);
        if (page->document.graphicsOfKind<SKTImage>().size() != kTenPhotos)
            state.SkipWithError("the pictures were not placed");
        state.ResumeTiming();
    }
    page.reset();
    state.counters["added_MB"] = added;
    resetEditionSettings();
    resetRuntimeState();
}
BENCHMARK(BM_PlaceTenCameraPhotos)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 2000 x 2000 PNG of 256 colours.
void BM_PlacePalettePng(benchmark::State &state)
{
    placeFile(state, QStringLiteral("palette.png"), BenchPhoto::palettePng(kPalettePicture));
}
BENCHMARK(BM_PlacePalettePng)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DecodePalettePng(benchmark::State &state)
{
    decodeFile(state, QStringLiteral("palette.png"), BenchPhoto::palettePng(kPalettePicture));
}
BENCHMARK(BM_DecodePalettePng)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
