#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"

#include "../model/BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A page of lines, shapes, texts and pictures in turn, with its settings;
// the stages that write the other kinds widen this mix as they come.
void fillPage(SKTDocument &document, int count)
{
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    gAppVersion = QStringLiteral("5.2");
    document.location().pageName = QStringLiteral("index");
    document.location().pageFileExtension = QStringLiteral("html");
    PageSettings &settings = document.pageSettings();
    settings.pageOfficialName = QStringLiteral("Home");
    settings.metaKeywords = QStringLiteral("boats, sails");
    settings.metaDescription = QString::fromUtf8("Boats \u00A9 2024 \u201Csails\u201D");
    settings.encodingType = QStringLiteral("UTF-8");
    settings.customHeaderCode = QStringLiteral("<script>track()</script>\n<meta name=x content=y>");
    settings.centreFlag = 1;

    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < count; ++i) {
        const QRectF bounds(i % 1500 + 0.5, i * 3.5, 120 + i % 40, 45.5);
        SKTDocument::GraphicPtr graphic;
        switch (i % 4) {
        case 0: {
            auto line = std::make_shared<SKTLine>();
            line->setBeginPoint(bounds.topLeft());
            line->setEndPoint(bounds.bottomRight());
            line->setDrawEndArrow(i % 8 == 0);
            graphic = line;
            break;
        }
        case 1:
            graphic = std::make_shared<SKTRectangle>();
            break;
        case 2:
            graphic = std::make_shared<SKTText>();
            graphic->setTextType(QStringLiteral("Text"));
            break;
        default:
            graphic = std::make_shared<SKTImage>();
            graphic->setImageName(QStringLiteral("image%1").arg(i));
            graphic->setImageType(QStringLiteral("PNG"));
            graphic->setSlideShowNumber(-99);
            graphic->setGalleryNumber(-99);
            break;
        }
        if (i % 4 != 0)
            graphic->setBounds(bounds);
        graphic->setBorderStyle(QStringLiteral("solid"));
        graphic->setBorderWidth(1 + i % 3);
        graphic->setBorderHexColorString(QStringLiteral("4F4C4C"));
        graphic->setGroupNumber(i % 7 ? -99 : i / 7);
        graphic->setTemplateName(QStringLiteral("main.html"));
        graphics.push_back(graphic);
        indexes << i;
    }
    document.insertGraphics(graphics, indexes);
}

// A page of N elements, ready for its design form to be written.
struct DesignPage {
    explicit DesignPage(int count)
    {
        ensureApplication();
        fillPage(document, count);
        generator.prepare(document, options);
    }

    GeneratedPage generate() { return generator.generate(document, options); }

    SKTDocument document;
    PageGenerator generator;
    const GenerationOptions options{QStringLiteral("index"), GenerationOptions::Purpose::Design, false};
};

// The design form of a page of N elements, as saving and the source view
// write it and then hand it back (no page folder: no files are touched).
void BM_DesignForm(benchmark::State &state)
{
    DesignPage designPage(int(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state) {
        GeneratedPage page = designPage.generate();
        size = page.pageText.size();
        benchmark::DoNotOptimize(size);
        designPage.generator.giveBack(std::move(page));
    }
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_DesignForm)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The least any writer of that page does: its text copied once into room
// kept from the last run. How this grows from 1,000 to 10,000 elements is
// the machine's memory, not the generator, and bounds what the design form
// itself can show.
void BM_CopyOfDesignForm(benchmark::State &state)
{
    const QString page = DesignPage(int(state.range(0))).generate().pageText;
    QString copy(page.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::copy(page.cbegin(), page.cend(), copy.begin());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(page.size());
}
BENCHMARK(BM_CopyOfDesignForm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
