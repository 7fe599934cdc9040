/*
 * Times the writing of a page's text for one kind of element at a time, and the writing of picture
 * files to disk. A fill function puts N elements into an empty document, the generator is prepared
 * on it once, and only the generate calls are timed. The fills vary their properties by the
 * remainder of the index, so a page mixes many combinations and is the same on every run. The
 * responsive runs switch a global layout mode on before filling and off again at the end, because
 * all benchmarks here share one process.
 */
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"
#include "model/text/TextStorage.h"
#include "../BenchPhoto.h"
#include "../model/BenchApplication.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Serves for property names and for their values alike, which the property lists take as strings,
// numbers and flags included.
QString key(const char *text) { return QString::fromLatin1(text); }

// The left edge wraps at 1500 while the top goes on growing by 4 per index: index 1600 at 200 x 50
// gives {{100, 6400}, {200, 50}}. Elements higher than 4 therefore overlap their neighbours.
QString boundsText(int i, int width, int height)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(i % 1500).arg(i * 4).arg(width).arg(height);
}

// Sets the application's global name and version as well as the page's own settings, so a fill
// calls it before it adds elements.
void preparePage(SKTDocument &document, const QString &extension = QStringLiteral("html"))
{
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    gAppVersion = QStringLiteral("5.2");
    document.location().pageName = QStringLiteral("index");
    document.location().pageFileExtension = extension;
    document.pageSettings().pageOfficialName = QStringLiteral("Home");
    document.pageSettings().encodingType = QStringLiteral("UTF-8");
}

void insertAll(SKTDocument &document, const std::vector<SKTDocument::GraphicPtr> &graphics)
{
    // The indexes run from 0 without gaps, one for each graphic, so the vector's order becomes the
    // order in the document.
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < int(graphics.size()); ++i)
        indexes << i;
    document.insertGraphics(graphics, indexes);
}

// Text boxes of two lines with borders, links, hover colours and paddings.
void fillTexts(SKTDocument &document, int count)
{
    preparePage(document);
    const char *borders[] = {"solid", "dashed", "dotted", "none"};
    std::vector<SKTDocument::GraphicPtr> texts;
    // The remainders differ, so the properties change at their own pace. Index 15 gets border
    // "none" of width 0, half opacity, a link, a hover colour and a top padding of 6. Links and
    // border widths both go by threes, so a linked text has width 0.
    for (int i = 0; i < count; ++i)
        texts.push_back(SKTText::initWithProperties({
            {key("bounds"), boundsText(i, 200, 50)},
            {key("textString"), QStringLiteral("Boat %1 for sale\n<b>new</b> sails").arg(i)},
            {key("fontFamily"), key("Helvetica Neue")},
            {key("fontSize"), key("14")},
            {key("opacity"), i % 5 ? key("1") : key("0.5")},
            {key("textType"), key("Text")},
            {key("borderStyle"), key(borders[i % 4])},
            {key("borderWidth"), QString::number(i % 3)},
            {key("link"), i % 3 ? QString() : QStringLiteral("page %1.html").arg(i)},
            {key("hoverColorString"), i % 2 ? key("FFFF00") : QString()},
            {key("topPadding"), QString::number(i % 9)},
        }));
    insertAll(document, texts);
}

// A form page of groups of ten: a question with four options and their
// labels, then a required field with its label.
void fillFormFields(SKTDocument &document, int count)
{
    // The form page is the one fill that takes another extension than the default.
    preparePage(document, QStringLiteral("php"));
    std::vector<SKTDocument::GraphicPtr> fields;
    for (int i = 0; i < count; ++i) {
        const int group = i / 10;
        const int place = i % 10;
        // Captures by reference, so the bounds and the tag follow the loop's current index. The
        // tag is the group plus one: fields 0 to 9 share tag 1, fields 10 to 19 tag 2. The
        // required flag is set on labels and options too.
        const auto field = [&](const char *type, int option, const QString &text) {
            fields.push_back(SKTText::initWithProperties({{key("bounds"), boundsText(i, 200, 30)},
                                                          {key("textString"), text},
                                                          {key("fontFamily"), key("Helvetica Neue")},
                                                          {key("fontSize"), key("13")},
                                                          {key("opacity"), key("1")},
                                                          {key("textType"), key("Text")},
                                                          {key("formType"), key(type)},
                                                          {key("formTag"), QString::number(group + 1)},
                                                          {key("formOptionTag"), QString::number(option)},
                                                          {key("formRequiredFlag"), key("1")}}));
        };
        // Odd places from 1 to 7 are radio buttons and the even place after each is its label,
        // paired by the rounded-down option number: places 1 and 2 give option 1, places 7 and 8
        // give option 4. Place 0 is the question and place 9 the text field, both outside the
        // options.
        if (place == 0)
            field("textLabel", -99, QStringLiteral("Question %1").arg(group));
        else if (place <= 8)
            field(place % 2 ? "radio" : "textLabel", (place + 1) / 2, QStringLiteral("Option %1").arg(place));
        else if (place == 9)
            field("text", -99, QString());
    }
    insertAll(document, fields);
}

// Pictures of 200 x 100 with borders, shadows, links and alt texts.
void fillImages(SKTDocument &document, int count)
{
    preparePage(document);
    // One small picture serves all the images, so a page of 10000 needs no 10000 bitmaps.
    const QImage &picture = BenchPhoto::picture(QSize(40, 20));
    std::vector<SKTDocument::GraphicPtr> images;
    for (int i = 0; i < count; ++i) {
        // The names count down while the index counts up: with 100 images the first is image100
        // and the last image1, so the names are unique but not in page order. The alt text holds
        // double quotes, which cannot stand bare inside a double-quoted HTML attribute. One image
        // in ten has the enlarge flag.
        std::shared_ptr<SKTImage> image = SKTImage::initWithProperties({
            {key("bounds"), boundsText(i, 200, 100)},
            {key("imageName"), QStringLiteral("image%1").arg(count - i)},
            {key("imageType"), i % 2 ? key("PNG") : key("JPG")},
            {key("opacity"), i % 4 ? key("1") : key("0.3")},
            {key("slideShowNumber"), key("-99")},
            {key("imageEnlargeFlag"), i % 10 ? key("0") : key("1")},
            {key("borderWidth"), QString::number(i % 3)},
            {key("shadowFlag"), QString::number(i % 2)},
            {key("retinaFlag"), key("1")},
            {key("altText"), QStringLiteral("Boat \"%1\"").arg(i)},
            {key("link"), i % 3 ? QString() : QStringLiteral("boat %1.html").arg(i)},
        });
        // The bitmap is handed over apart from the property list, which carries only the name and
        // type.
        image->setInputImage(picture);
        images.push_back(image);
    }
    insertAll(document, images);
}

void fillLines(SKTDocument &document, int count)
{
    preparePage(document);
    std::vector<SKTDocument::GraphicPtr> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<SKTLine>();
        // A line is placed by its two end points instead of a bounds text: index 1 runs from (1.5,
        // 4) to (121.5, 34). The half points put fractions into the coordinates.
        line->setBeginPoint(QPointF(i % 1500 + 0.5, i * 4));
        line->setEndPoint(QPointF(i % 1500 + 120.5, i * 4 + 30));
        line->setBorderStyle(QStringLiteral("solid"));
        line->setBorderWidth(1 + i % 3);
        line->setBorderHexColorString(QStringLiteral("4F4C4C"));
        line->setGroupNumber(-99);
        // Every other line has an end arrow, so both cases are in the measured text.
        line->setDrawEndArrow(i % 2 == 0);
        lines.push_back(line);
    }
    insertAll(document, lines);
}

// Tables of 10 x 10 formatted cells: N cells in all.
void fillTables(SKTDocument &document, int cellCount)
{
    preparePage(document);
    constexpr int side = 10;
    std::vector<SKTDocument::GraphicPtr> tables;
    // The count is of cells, not tables: 100 gives one table, 10000 gives a hundred. The division
    // rounds down, so a remainder is dropped and fewer than 100 cells give an empty page.
    for (int t = 0; t < cellCount / (side * side); ++t) {
        QVariantList cells;
        // The cells are appended row by row, and each also carries its row and column, so list
        // order and spots agree.
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                auto cell = std::make_shared<myTextView>();
                cell->setRowSpot(row);
                cell->setColumnSpot(column);
                cell->setWidth(60);
                cell->setHeight(30);
                cell->setFamilyName(QStringLiteral("Helvetica Neue"));
                cell->setFontSize(12);
                cell->setSnippetFormatFlag(true);
                cell->setTextHexColorString(QStringLiteral("333333"));
                // The colour changes by column and the opacity by row, which gives four
                // combinations in each table.
                cell->setBackgroundHexColorString(column % 2 ? QStringLiteral("FF0000") : QStringLiteral("CLEAR0"));
                cell->setBackgroundOpacity(row % 2 ? 1.0f : 0.5f);
                cell->setTextStorage(std::make_shared<TextStorage>(
                    AttributedText{QStringLiteral("Row %1 <b>column</b> %2").arg(row).arg(column), {}}));
                // The variant holds the shared pointer, not a copy of the cell.
                cells << QVariant::fromValue(cell);
            }
        }
        // An index of t * 80 makes the tops 320 apart, so tables 300 high leave a gap of 20. Table
        // 19 starts at x 20, as 1520 wraps at 1500, and y 6080. The padding alternates between 0
        // and 3.
        tables.push_back(SKTTable::initWithProperties({
            {key("bounds"), boundsText(t * 80, 600, 300)},
            {key("numOfRows"), QString::number(side)},
            {key("numOfColumns"), QString::number(side)},
            {key("padding"), QString::number(t % 2 * 3)},
            {key("cellArray"), cells},
        }));
    }
    insertAll(document, tables);
}

// HTML snippets, raw and formatted.
void fillSnippets(SKTDocument &document, int count)
{
    preparePage(document);
    std::vector<SKTDocument::GraphicPtr> snippets;
    // Odd snippets have the format flag and even ones do not, while every third has a hover text
    // colour. The text uses CRLF line ends, unlike the plain line feeds of the text boxes.
    for (int i = 0; i < count; ++i)
        snippets.push_back(SKTText::initWithProperties({
            {key("bounds"), boundsText(i, 300, 80)},
            {key("textString"), QStringLiteral("<div class=\"offer\">\r\n<b>Boat %1</b>\r\n</div>").arg(i)},
            {key("fontFamily"), key("Helvetica Neue")},
            {key("fontSize"), key("14")},
            {key("textType"), key("HTMLSnippet")},
            {key("snippetFormatFlag"), i % 2 ? key("1") : key("0")},
            {key("hoverTextColorString"), i % 3 ? QString() : key("00FF00")},
        }));
    insertAll(document, snippets);
}

// Makes a picture record with a name, a type and an original size but no bitmap, which is enough
// where only the page text is written. Galleries use the row and column; slideshows pass 0 for
// both and add a link.
TransformViewPointer benchPicture(int number, int row, int column)
{
    auto picture = std::make_shared<TransformView>();
    picture->setImageName(QStringLiteral("image%1").arg(number));
    picture->setImageType(QStringLiteral("JPG"));
    picture->setSelectable(true);
    picture->setRowSpot(row);
    picture->setColumnSpot(column);
    picture->setOriginalWidth(600);
    picture->setOriginalHeight(400);
    picture->setAltText(QStringLiteral("Boat %1").arg(number));
    return picture;
}

// Galleries of 10 x 10 pictures: N pictures in all.
void fillGalleries(SKTDocument &document, int pictureCount)
{
    preparePage(document);
    constexpr int side = 10;
    std::vector<SKTDocument::GraphicPtr> galleries;
    for (int g = 0; g < pictureCount / (side * side); ++g) {
        QVariantList pictures;
        // Numbers run on across the galleries, so no name repeats on a page. Picture 37 of gallery
        // 2 is image237 at row 3, column 7.
        for (int i = 0; i < side * side; ++i)
            pictures << QVariant::fromValue(benchPicture(g * side * side + i, i / side, i % side));
        std::shared_ptr<SKTGalleryGrid> gallery(SKTGalleryGrid::initWithProperties({
            {key("numOfGalleryRows"), QString::number(side)},
            {key("numOfGalleryColumns"), QString::number(side)},
            {key("padding"), key("4")},
            {key("imageArray"), pictures},
        }));
        // The tops are 620 apart for a height of 600, which leaves 20 between galleries.
        gallery->setBounds(QRectF(0, g * 620, 600, 600));
        galleries.push_back(gallery);
    }
    insertAll(document, galleries);
}

// Slideshows of 20 linked slides: N slides in all.
void fillSlideshows(SKTDocument &document, int slideCount)
{
    preparePage(document);
    constexpr int length = 20;
    std::vector<SKTDocument::GraphicPtr> slideshows;
    // The count is of slides: 100 gives 5 slideshows, 10000 gives 500, and a remainder below 20 is
    // dropped.
    for (int s = 0; s < slideCount / length; ++s) {
        QVariantList slides;
        for (int i = 0; i < length; ++i) {
            TransformViewPointer slide = benchPicture(s * length + i, 0, 0);
            // The link has blanks at both ends and one inside. Its number restarts in each
            // slideshow, while the picture's number runs on.
            slide->setLink(QStringLiteral(" http://boats.example/boat %1 ").arg(i));
            slides << QVariant::fromValue(slide);
        }
        std::shared_ptr<SKTSlideshow> slideshow(SKTSlideshow::initWithProperties({{key("imageArray"), slides}}));
        slideshow->setBounds(QRectF(0, s * 420, 600, 400));
        // Only the odd slideshows have the automatic flag, so a page holds both sorts.
        slideshow->setSlideShowAutomaticFlag(s % 2);
        slideshows.push_back(slideshow);
    }
    insertAll(document, slideshows);
}

// The design form of a page of N elements of one kind, with the pictures
// unchanged (no page folder: no files are touched).
void designForm(benchmark::State &state, const std::function<void(SKTDocument &, int)> &fill)
{
    ensureApplication();
    SKTDocument document;
    fill(document, int(state.range(0)));
    PageGenerator generator;
    // The last option stands for changed pictures; it is false here and true in the photo
    // benchmark below.
    const GenerationOptions options{QStringLiteral("index"), GenerationOptions::Purpose::Design, false};
    // Preparing needs the filled document and happens once, outside the loop, so its cost is not
    // in the result.
    generator.prepare(document, options);
    QString text;
    for (auto _ : state) {
        // The text lives outside the loop so that its size can be reported afterwards. Replacing
        // the previous run's text is part of the measured time.
        text = generator.generate(document, options).pageText;
        benchmark::DoNotOptimize(text.size());
    }
    // N is the number asked for in the fill's own unit, so for tables the linear fit is per cell,
    // not per table.
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(text.size());
}

// The registration macro takes a function of the state alone, so each kind gets a wrapper that
// binds its fill and names it in the report.
void BM_Texts(benchmark::State &state) { designForm(state, fillTexts); }
void BM_FormFields(benchmark::State &state) { designForm(state, fillFormFields); }
void BM_Images(benchmark::State &state) { designForm(state, fillImages); }
void BM_Lines(benchmark::State &state) { designForm(state, fillLines); }
void BM_Tables(benchmark::State &state) { designForm(state, fillTables); }
void BM_Snippets(benchmark::State &state) { designForm(state, fillSnippets); }
void BM_Galleries(benchmark::State &state) { designForm(state, fillGalleries); }
void BM_Slideshows(benchmark::State &state) { designForm(state, fillSlideshows); }

// The same in the responsive layout: its design form and published page.
void responsive(benchmark::State &state, const std::function<void(SKTDocument &, int)> &fill)
{
    ensureApplication();
    // Set before the fill and the preparation, so that the whole page is built and generated in
    // the same mode.
    gResponsiveLayoutMode = true;
    SKTDocument document;
    fill(document, int(state.range(0)));
    PageGenerator generator;
    // The second argument chooses the purpose: 0 writes the design form, 1 the published page.
    const bool publish = state.range(1) != 0;
    const GenerationOptions options{QStringLiteral("index"), publish ? GenerationOptions::Purpose::Publish : GenerationOptions::Purpose::Design, false};
    generator.prepare(document, options);
    QString text;
    for (auto _ : state) {
        text = generator.generate(document, options).pageText;
        benchmark::DoNotOptimize(text.size());
    }
    // The mode is global and would otherwise carry over into the benchmarks that run next.
    gResponsiveLayoutMode = false;
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(text.size());
}
void BM_ResponsiveTables(benchmark::State &state) { responsive(state, fillTables); }
void BM_ResponsiveSnippets(benchmark::State &state) { responsive(state, fillSnippets); }
void BM_ResponsiveGalleries(benchmark::State &state) { responsive(state, fillGalleries); }
void BM_ResponsiveSlideshows(benchmark::State &state) { responsive(state, fillSlideshows); }
BENCHMARK(BM_Texts)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FormFields)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Images)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Lines)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Tables)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Snippets)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Galleries)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Slideshows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// The product of three sizes and two purposes makes six runs: 100, 1000 and 10000 cells, each as
// design form and as published page.
BENCHMARK(BM_ResponsiveTables)
    ->ArgNames({"cells", "publish"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResponsiveSnippets)
    ->ArgNames({"snippets", "publish"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResponsiveGalleries)
    ->ArgNames({"pictures", "publish"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResponsiveSlideshows)
    ->ArgNames({"slides", "publish"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Twenty photos of 3000 x 2000 shown at 600 x 400, saved with the pictures
// changed: the first run writes every original, the later ones the
// double-resolution copies only.
void BM_PhotoFiles(benchmark::State &state)
{
    ensureApplication();
    const bool originalsPresent = state.range(0) == 1;
    // Deletes its folder when it goes out of scope. Being declared first, it outlives the document
    // and the generator that use the path.
    QTemporaryDir work;
    SKTDocument document;
    preparePage(document);
    // The other benchmarks here leave this path unset; the pictures are written beneath it.
    document.location().tempSavePathLocal = work.path();
    const QImage &photo = BenchPhoto::picture(QSize(3000, 2000));
    std::vector<SKTDocument::GraphicPtr> photos;
    // The photos stand in two columns, 620 apart across and 420 down: photo 5 is at (620, 840).
    for (int i = 0; i < 20; ++i) {
        std::shared_ptr<SKTImage> image = SKTImage::initWithProperties(
            {{key("bounds"), QStringLiteral("{{%1, %2}, {600, 400}}").arg(i % 2 * 620).arg(i / 2 * 420)},
             {key("imageName"), QStringLiteral("image%1").arg(i)},
             {key("imageType"), key("JPG")},
             {key("opacity"), key("1")},
             {key("slideShowNumber"), key("-99")},
             {key("imageEnlargeFlag"), key("0")}});
        image->setInputImage(photo);
        photos.push_back(image);
    }
    insertAll(document, photos);
    PageGenerator generator;
    const GenerationOptions options{QStringLiteral("index"), GenerationOptions::Purpose::Design, true};
    generator.prepare(document, options);
    // Each call generates the page anew and then writes its files, so the measured time covers
    // both steps.
    const auto writePictures = [&] { generator.writeFiles(document, generator.generate(document, options)); };
    // One untimed write puts the originals in place, so that even the first timed run finds them.
    if (originalsPresent)
        writePictures();
    for (auto _ : state) {
        // Without this, only the first run would write the originals. Clearing the page's folder
        // before each run, with the clock stopped, gives all runs the same work; on the first run
        // there is no folder yet and the removal does nothing.
        if (!originalsPresent) {
            state.PauseTiming();
            QDir(work.filePath(QStringLiteral("index"))).removeRecursively();
            state.ResumeTiming();
        }
        writePictures();
    }
    qint64 bytes = 0;
    // Counts the files directly in the page's folder, not those in folders below it, as the last
    // run left them.
    for (const QFileInfo &file : QDir(work.filePath(QStringLiteral("index"))).entryInfoList(QDir::Files))
        bytes += file.size();
    state.counters["folderBytes"] = double(bytes);
}
// The number of runs is fixed at three for each argument instead of being chosen by the library
// from the time a run takes.
BENCHMARK(BM_PhotoFiles)->ArgName("originalsPresent")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
