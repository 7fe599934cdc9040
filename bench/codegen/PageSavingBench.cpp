#include "codegen/PageGenerator.h"
#include "document/CodeGenerationServices.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "platform/AtomicFile.h"
#include "platform/BundleInfo.h"
#include "platform/Seam.h"

#include "../BenchPhoto.h"
#include "../model/BenchApplication.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSavedPictures = 100;
constexpr int kSavedPictureSide = 1000;
const QSize kCameraPhoto(4000, 3000);

// The web-site designer with a working folder of its own and the real
// generator, for as long as one benchmark runs.
class SavingRun {
public:
    SavingRun()
    {
        ensureApplication();
        BundleInfo bundle;
        bundle.displayName = QStringLiteral("HTML Quib Pro");
        bundle.version = QStringLiteral("5.2");
        EditionSetup::runAppSpecificSetups(bundle);
        gAppVersion = bundle.version;
        gWorkingFolderPath = root_.filePath(QStringLiteral("work"));
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        QDir().mkpath(gWorkingFolderPath);
    }
    ~SavingRun()
    {
        gWorkingFolderPath.clear();
        gReceivedPagesFolderName.clear();
    }
    SavingRun(const SavingRun &) = delete;
    SavingRun &operator=(const SavingRun &) = delete;

    QString package() const { return root_.filePath(QStringLiteral("Home.") + gDocumentExtension); }
    PageGenerator &generator() { return generator_; }

private:
    QTemporaryDir root_;
    PageGenerator generator_;
    ScopedSeam<CodeGenerationServices> generatorSeam_{&generator_};
};

// Text boxes of two lines in rows of five.
void addTextBoxes(SKTDocument &document, int count)
{
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int n = 0; n < count; ++n) {
        graphics.push_back(SKTText::initWithProperties({
            {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {180, 40}}").arg(20 + n % 5 * 190).arg(20 + n / 5 * 50)},
            {QStringLiteral("textString"), QStringLiteral("Text box number %1\nsecond line").arg(n)},
            {QStringLiteral("textType"), QStringLiteral("Text")},
            {QStringLiteral("templateName"), QStringLiteral("Home")},
        }));
        indexes << n;
    }
    document.insertGraphics(graphics, indexes);
}

// Photos side by side, each a window of its own onto one larger photo, so
// that no two are alike.
void addPictures(SKTDocument &document)
{
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    constexpr int step = 7;
    const QImage &photo = BenchPhoto::picture(QSize(kSavedPictureSide + 10 * step, kSavedPictureSide + 10 * step));
    for (int n = 0; n < kSavedPictures; ++n) {
        const QImage part = photo.copy(n % 10 * step, n / 10 % 10 * step, kSavedPictureSide, kSavedPictureSide);
        std::shared_ptr<SKTImage> picture = SKTImage::initWithProperties({
            {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {200, 200}}").arg(n % 5 * 210).arg(n / 5 * 210)},
            {QStringLiteral("imageName"), QStringLiteral("image%1").arg(n)},
            {QStringLiteral("imageType"), QStringLiteral("PNG")},
            {QStringLiteral("templateName"), QStringLiteral("Home")},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        });
        picture->setInputImage(part);
        graphics.push_back(picture);
        indexes << n;
    }
    document.insertGraphics(graphics, indexes);
}

// The first save gives the page its work folder, page file and package.
bool saveOnce(benchmark::State &state, SKTDocument &document, const QString &package)
{
    const OperationResult saved = document.saveThisPage(package, false);
    if (!saved)
        state.SkipWithError(qPrintable(saved.errorText()));
    return bool(saved);
}

// What the unchanged-page check is measured against: one generation, its
// page handed back once compared, as saving does.
void BM_GenerateSavedPage(benchmark::State &state)
{
    SavingRun run;
    SKTDocument document;
    addTextBoxes(document, int(state.range(0)));
    if (!saveOnce(state, document, run.package()))
        return;
    const GenerationOptions options{document.location().pageName, GenerationOptions::Purpose::Design, false};
    run.generator().prepare(document, options);
    for (auto _ : state) {
        GeneratedPage page = run.generator().generate(document, options);
        benchmark::DoNotOptimize(page.pageText.size());
        run.generator().giveBack(std::move(page));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GenerateSavedPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Saving a page that has not changed since it was saved: one generation,
// one reading of the page file, nothing written.
void BM_SaveUnchangedPage(benchmark::State &state)
{
    SavingRun run;
    SKTDocument document;
    addTextBoxes(document, int(state.range(0)));
    if (!saveOnce(state, document, run.package()))
        return;
    for (auto _ : state) {
        if (const OperationResult saved = document.saveThisPage(run.package(), false); !saved) {
            state.SkipWithError(qPrintable(saved.errorText()));
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveUnchangedPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Saving a page of 100 pictures of 1000 x 1000 after a picture moved: the
// pictures, thumbnails and page file written and the package packed again.
void BM_SaveChangedPageOfPictures(benchmark::State &state)
{
    SavingRun run;
    SKTDocument document;
    addPictures(document);
    if (!saveOnce(state, document, run.package()))
        return;
    SKTGraphic *moved = document.graphicAt(0);
    for (auto _ : state) {
        moved->setBounds(moved->bounds().translated(state.iterations() % 2 ? -1 : 1, 0));
        ++document.savingState().documentChangedCounter;
        if (const OperationResult saved = document.saveThisPage(run.package(), false); !saved) {
            state.SkipWithError(qPrintable(saved.errorText()));
            break;
        }
    }
    state.counters["pictures"] = kSavedPictures;
}
BENCHMARK(BM_SaveChangedPageOfPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten camera photos as the toolbar's Image leaves them: each its file's own
// JPEG bytes as its stored original, shown 600 points wide.
void addCameraPhotos(SKTDocument &document, int count)
{
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int n = 0; n < count; ++n) {
        const quint32 seed = quint32(n + 1);
        std::shared_ptr<SKTImage> picture = SKTImage::initWithProperties({
            {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {600, 450}}").arg(n % 2 * 620).arg(200 + n / 2 * 470)},
            {QStringLiteral("imageName"), QStringLiteral("image%1").arg(n)},
            {QStringLiteral("imageType"), QStringLiteral("JPG")},
            {QStringLiteral("templateName"), QStringLiteral("Home")},
            {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
        });
        picture->setPicture(StoredPicture(BenchPhoto::picture(kCameraPhoto, seed), BenchPhoto::jpeg(kCameraPhoto, seed)));
        graphics.push_back(picture);
        indexes << n;
    }
    document.insertGraphics(graphics, indexes);
}

// Twenty text boxes and the benchmark's count of camera photos, saved once.
bool savePhotoPage(benchmark::State &state, SKTDocument &document, const QString &package)
{
    addTextBoxes(document, 20);
    addCameraPhotos(document, int(state.range(0)));
    return saveOnce(state, document, package);
}

// Save after one text of the page was edited, on a page that holds no photo
// and on one that holds ten camera photos, saved once before: the photos'
// files are as the last save wrote them, so the second saves in about the
// time of the first (the package holds more bytes).
void BM_SaveAfterTextEdit(benchmark::State &state)
{
    SavingRun run;
    SKTDocument document;
    if (!savePhotoPage(state, document, run.package()))
        return;
    auto *text = qobject_cast<SKTText *>(document.graphicAt(int(state.range(0))));
    if (!text) {
        state.SkipWithError("no text box");
        return;
    }
    int edits = 0;
    for (auto _ : state) {
        text->setScriptingContents(QStringLiteral("Text box edited %1").arg(++edits));
        ++document.savingState().documentChangedCounter;
        if (const OperationResult saved = document.saveThisPage(run.package(), false); !saved) {
            state.SkipWithError(qPrintable(saved.errorText()));
            break;
        }
    }
}
BENCHMARK(BM_SaveAfterTextEdit)->ArgName("photos")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under it: the package that save wrote, written again whole and
// synced, as every save replaces it, with no page made or read.
void BM_WriteSavedPackage(benchmark::State &state)
{
    SavingRun run;
    SKTDocument document;
    if (!savePhotoPage(state, document, run.package()))
        return;
    QFile package(run.package());
    if (!package.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no package");
        return;
    }
    const QByteArray bytes = package.readAll();
    const QString copy = run.package() + QStringLiteral(".copy");
    for (auto _ : state) {
        if (const OperationResult written = AtomicFile::write(copy, bytes); !written) {
            state.SkipWithError(qPrintable(written.errorText()));
            break;
        }
    }
    state.counters["package_MB"] = double(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_WriteSavedPackage)->ArgName("photos")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
