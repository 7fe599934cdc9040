/*
 * Checks what the images stage writes for a page's pictures: style rules, double resolution rules,
 * markup, published blocks and picture files. Most tests build picture elements or TransformView
 * records, put them into a PageGenerationRun, call ImageCode::generateImageCode and compare the
 * run's parts with text written by hand. The stage also writes back to the elements (alt text,
 * template name, link option), so several tests look at the element after the run. The fixture at
 * the end goes one step further and hands the stage's lists to PageGenerator::writeFiles in a
 * temporary folder. Layout and style file modes are global flags, which must be set before the
 * stage runs.
 */
#include "CodegenTestSupport.h"

#include "codegen/core/PageGenerationRun.h"
#include "codegen/elements/ImageCode.h"
#include "model/records/TransformView.h"
#include "support/ScriptedDialogService.h"
#include "support/ElementKey.h"

#include <QDir>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace {

using namespace codegen_test;

// What the images stage wrote for a page.
struct ImagesWritten {
    QString rules;
    QString highResolutionRules;
    QString markup;
    // Copied from the run's sourceCodeArray. It stays empty for a plain page and is filled in the
    // published responsive run, where a table's picture adds nothing to it.
    QList<CodeWidgetHelper> blocks;
};

// Runs the images stage over the page's pictures (front-most first), then
// over the records, as the earlier stages append them.
ImagesWritten writeImages(SKTDocument &document, const QList<TransformView *> &records = {}, bool publish = false)
{
    // The name appears in the expected texts as the folder of each image address and as
    // templateName, so it is fixed here before the run is built.
    document.location().pageName = QStringLiteral("index");
    // The last argument says whether pictures changed. It is false here, since these tests look at
    // text only and write no files.
    PageGenerationRun run(document, QStringLiteral("index"), publish, false);
    for (SKTImage *image : document.images())
        run.imageViewArray << image;
    for (TransformView *record : records)
        run.imageViewArray << record;
    // The stage sorts the pictures itself, so the order in which they were appended above does not
    // decide the order of the rules.
    ImageCode::generateImageCode(run);
    return {run.parts.imageRules, run.parts.highResolutionRules, run.parts.imageMarkup, run.sourceCodeArray};
}

// Each call uses a fresh document, so nothing carries over between the cases of a test. The caller
// keeps its shared pointer and can inspect what the stage stored on the element after the document
// is gone.
ImagesWritten writeImage(const std::shared_ptr<SKTImage> &image)
{
    SKTDocument document;
    document.insertGraphic(image, 0);
    return writeImages(document);
}

// The rule of the picture of imageElement(), written by hand.
const QString plainImageRule = QStringLiteral(
    ".image3{position:absolute;left:10px;top:20px;z-index:1;imagename:image3;imagetype:PNG;width:200px;height:100px;"
    "reflection:0;reflection-fraction:0.000000;border-width:0px;border-style:none;border-color:#000000;fixed:0;"
    "box-shadow:0px 0px 0.000000px #000000;shadowOpacity:1.000000;shadowRadius:0.000000;shadowOffSetY:0;"
    "imageAlpha:1.000000;display:inline;retina:0;slideShowNumber:-99;groupNumber:-99;enlarge:0;galleryNumber:-99;"
    "galleryRowSpot:-99;galleryColumnSpot:-99;tableNumber:-99;templateName:index;backdrop:0;manualLayerIndex:0;"
    "originalHeight:100;bubbleFlag:0;bubbleShape:;imageMaskFlag:0;shadowBlurRadius:0.000000;"
    "shadowDistanceX:0.000000;shadowDistanceY:0.000000;rotationAngle:0.000000;responsiveResizeFlag:0;"
    "responsiveAlignmentFlag:0;sectionNumber:-99;sectionRowSpot:-99;sectionColumnSpot:-99;topPaddingStr:0;"
    "bottomPaddingStr:0;leftPaddingStr:0;rightPaddingStr:0;topMarginStr:0;bottomMarginStr:0;leftMarginStr:0;"
    "rightMarginStr:0;topPaddingTypeStr:%;bottomPaddingTypeStr:%;leftPaddingTypeStr:%;rightPaddingTypeStr:%;"
    "topMarginTypeStr:%;bottomMarginTypeStr:%;leftMarginTypeStr:%;rightMarginTypeStr:%;slideNumber:0;}\n\n");

// The address names the @2x file even though the picture is not marked as retina, and title and
// alt are written even when there is no text for them.
const QString plainMarkup = QStringLiteral(
    "<div class=image3><img src=\"index/image3@2x.PNG\" width=100% class=\"img-responsive\" title=\"\" "
    "alt=\"\"></div>\n");

// Derives an expected rule from the plain one. The pairs are applied in order to the text already
// changed, so a later fragment must match what the earlier ones left.
QString with(QString text, const QList<std::pair<QString, QString>> &replacements)
{
    for (const auto &[from, to] : replacements) {
        // A fragment that is missing or occurs twice would turn the expectation into something
        // else without notice, so each must occur exactly once at its turn.
        EXPECT_EQ(text.count(from), 1) << from.toStdString();
        text.replace(from, to);
    }
    return text;
}

// Starts from an element with no alt text at all and a foreign template name, because the stage
// settles both on the element itself besides writing them out.
TEST(ImageCode, APictureWritesEveryDeclarationAndItsImage)
{
    auto image = imageElement();
    image->setAltText(std::nullopt);
    image->setTemplateName(QStringLiteral("other.vorezevu"));
    const ImagesWritten written = writeImage(image);
    EXPECT_EQ(written.rules.toStdString(), plainImageRule.toStdString());
    EXPECT_EQ(written.markup, plainMarkup);
    EXPECT_TRUE(written.highResolutionRules.isEmpty());
    EXPECT_TRUE(written.blocks.isEmpty()) << "the published blocks are the responsive layout's";
    EXPECT_EQ(image->altText(), QString()) << "no alt text is stored as the empty one";
    EXPECT_EQ(image->templateName(), "index") << "a picture the user placed belongs to the page";
}

// Each case builds one picture from a few changed properties and states only how its rule differs
// from plainImageRule. Everything not named in the replacements must stay as it was.
TEST(ImageCode, DeclarationsFollowThePicturesSettings)
{
    // The filter's odd last digit comes from single precision: 0.3 is held as about 0.300000012,
    // and a hundred times that rounds to about 30.0000019, printed with six places as 30.000002.
    // Reckoned in double precision it would end in 30.000001 and the case would fail.
    const QString translucent = QStringLiteral("fixed:0;opacity:0.300000;filter:alpha(opacity=30.000002);box-shadow");
    const struct {
        const char *name;
        QVariantMap properties;
        // Pairs of a fragment of plainImageRule and the text that takes its place.
        QList<std::pair<QString, QString>> replacements;
        // Set on the element once built, for bounds reading would not keep,
        // as the element base sets them: a picture itself keeps a point each
        // way.
        std::optional<QRectF> laidOut;
    } cases[] = {
        {"opacity 0.3 in single precision",
         {{key("opacity"), key("0.3")}},
         {{"fixed:0;box-shadow", translucent}, {"imageAlpha:1.000000", "imageAlpha:0.300000"},
          {"slideNumber:0;}", "}"}}},
        {"a border keeps the picture's proportion: 200 x 100 with 2 is 200 x 102",
         {{key("borderWidth"), key("2")}, {key("borderStyle"), key("solid")}},
         {{"height:100px", "height:102px"}, {"border-width:0px;border-style:none", "border-width:2px;border-style:solid"}}},
        {"a border on a picture resized between points keeps the proportion of the whole sizes read back",
         {{key("borderWidth"), key("2")}, {key("borderStyle"), key("solid")}},
         {{"width:200px;height:100px", "width:101px;height:76px"},
          {"border-width:0px;border-style:none", "border-width:2px;border-style:solid"},
          {"originalHeight:100", "originalHeight:76"}},
         QRectF(10, 20, 101.6, 76.99)},
        {"a border on a picture laid out without width has no proportion to keep",
         {{key("borderWidth"), key("2")}},
         {{"width:200px;height:100px", "width:-4px;height:96px"}, {"border-width:0px", "border-width:2px"}},
         QRectF(10, 20, 0, 100)},
        {"shadow", {{key("shadowFlag"), key("1")}},
         {{"box-shadow:0px 0px 0.000000px", "box-shadow:0px 2px 3.000000px"},
          {"shadowRadius:0.000000;shadowOffSetY:0", "shadowRadius:3.000000;shadowOffSetY:2"}}},
        {"reflection", {{key("reflection"), key("0.5")}},
         {{"reflection:0;reflection-fraction:0.000000", "reflection:1;reflection-fraction:0.500000"}}},
        {"fixed, locked, own layer",
         {{key("scrollFlag"), key("1")}, {key("moveLock"), key("1")}, {key("manualLayerIndex"), key("12")}},
         {{"position:absolute", "position:fixed"}, {"fixed:0;", "fixed:1;"}, {"z-index:1;", "z-index:12;"},
          {"manualLayerIndex:0", "manualLayerIndex:12"}}},
        {"enlarges with a white backdrop",
         {{key("imageEnlargeFlag"), key("1")}, {key("backdropLightingFlag"), key("0")}},
         {{"enlarge:0", "enlarge:1"}}},
        {"unset units are written empty",
         {{key("topPaddingType"), key("(null)")}, {key("rightMarginType"), key("pixel")}},
         {{"topPaddingTypeStr:%", "topPaddingTypeStr:"}, {"rightMarginTypeStr:%", "rightMarginTypeStr:pixel"}}},
        {"responsive settings and the box model",
         {{key("responsiveResizeFlag"), key("1")}, {key("responsiveAlignment"), key("2")}, {key("topMargin"), key("8")}},
         {{"responsiveResizeFlag:0;responsiveAlignmentFlag:0", "responsiveResizeFlag:1;responsiveAlignmentFlag:2"},
          {"topMarginStr:0", "topMarginStr:8"}}},
    };
    for (const auto &c : cases) {
        const auto image = imageElement(c.properties);
        // The qualified call goes past the picture's own setBounds, which would not keep such
        // sizes. With 101.6 x 76.99 the expected rule says 101 and 76, so fractions are cut off
        // and not rounded.
        if (c.laidOut)
            image->SKTGraphic::setBounds(*c.laidOut);
        const ImagesWritten written = writeImage(image);
        QString rules = written.rules;
        // An enlarging picture has further rules after its design rule. Keeping three characters
        // from the first closing brace leaves that brace and the two line feeds that end
        // plainImageRule.
        if (c.properties.contains(key("imageEnlargeFlag")))
            rules.truncate(rules.indexOf(u'}') + 3);
        EXPECT_EQ(rules.toStdString(), with(plainImageRule, c.replacements).toStdString()) << c.name;
    }
}

// Elements and records are sorted together by the number in their names, as numbers: image2 comes
// before image10, which an order by text would turn round. A name without a number comes first.
TEST(ImageCode, PicturesComeInTheOrderOfTheirNumbers)
{
    SKTDocument document;
    auto tenth = imageElement({{key("imageName"), key("image10")}});
    auto second = imageElement({{key("imageName"), key("image2")}});
    auto unnumbered = imageElement({{key("imageName"), key("photo")}});
    document.insertGraphics({tenth, second, unnumbered}, {0, 1, 2});
    // A record stands for a picture that is no element of its own. It is appended after the
    // document's three pictures, yet its rule must come third of four, between image2 and image10.
    TransformView gallery(QRectF(0, 0, 90, 60));
    gallery.setImageName(QStringLiteral("image7"));
    gallery.setImageType(QStringLiteral("JPG"));
    gallery.setAlpha(1);
    // -99 marks a picture as belonging to no slideshow, gallery or table. Zero is a real number,
    // as the gallery number below shows, so the unused memberships are set to -99 explicitly.
    gallery.setSlideShowNumber(-99);
    gallery.setGalleryNumber(0);
    gallery.setTableNumber(-99);
    const ImagesWritten written = writeImages(document, {&gallery});
    QStringList classes;
    // Rules end in a blank line, so splitting there gives one piece per picture, and the text
    // before the brace is its class.
    for (const QString &rule : written.rules.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        classes << rule.section(u'{', 0, 0);
    EXPECT_EQ(classes, QStringList({".photo", ".image2", ".image7", ".image10"}));
}

// One record of each kind goes through the same run, so the test shows how membership alone
// changes position, layer, template name and markup.
TEST(ImageCode, SlidesGalleryAndTablePicturesWriteTheirPlace)
{
    SKTDocument document;
    // The left edge of 5.9 is written as 5px: positions are cut to whole points.
    TransformView slide(QRectF(5.9, 6, 300, 150));
    slide.setImageName(QStringLiteral("image1"));
    slide.setImageType(QStringLiteral("PNG"));
    // The slide's own alpha does not reach its rule: the check below expects imageAlpha:1.000000
    // in spite of the 0.5 set here.
    slide.setAlpha(0.5f);
    slide.setSlideShowNumber(1);
    slide.setSlideNumber(2);
    slide.setTableNumber(-99);
    slide.setGalleryNumber(-99);
    // A record's tag is written as its z-index, 4 here, 7 for the gallery's picture and 2 for the
    // table's.
    slide.setTag(4);
    slide.setTemplateName(QStringLiteral("basetemplate.vorezevu"));
    // The offset of 50, 60 is there to be dropped: the gallery picture's rule must say left:0px
    // and top:0px.
    TransformView gallery(QRectF(50, 60, 90, 60));
    gallery.setImageName(QStringLiteral("image2"));
    gallery.setImageType(QStringLiteral("JPG"));
    gallery.setAlpha(1);
    gallery.setSlideShowNumber(-99);
    gallery.setGalleryNumber(0);
    gallery.setRowSpot(1);
    gallery.setColumnSpot(2);
    gallery.setTableNumber(-99);
    gallery.setTag(7);
    // A selectable record belongs to the page, so its rule names the template index. The slide is
    // not made selectable and keeps its base template, less the file ending.
    gallery.setSelectable(true);
    TransformView cell(QRectF(0, 0, 40, 30));
    cell.setImageName(QStringLiteral("image3"));
    cell.setImageType(QStringLiteral("PNG"));
    cell.setAlpha(1);
    cell.setSlideShowNumber(-99);
    cell.setGalleryNumber(-99);
    cell.setTableNumber(3);
    cell.setTag(2);
    const ImagesWritten written = writeImages(document, {&slide, &gallery, &cell});
    const QStringList rules = written.rules.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    // Stops the test here if a rule is missing, since the checks below index the list.
    ASSERT_EQ(rules.size(), 3);
    EXPECT_TRUE(rules[0].startsWith(".image1{position:absolute;left:5px;top:6px;z-index:4;imagename:image1;"
                                    "imagetype:PNG;width:300px;height:150px;"))
        << "a slide sits at its place in its slideshow";
    EXPECT_TRUE(rules[0].contains("imageAlpha:1.000000;"));
    EXPECT_TRUE(rules[0].contains("slideShowNumber:1;"));
    EXPECT_TRUE(rules[0].contains("templateName:basetemplate;"));
    EXPECT_TRUE(rules[0].endsWith("slideNumber:2;}"));
    EXPECT_TRUE(rules[1].startsWith(".image2{position:absolute;left:0px;top:0px;z-index:7;"));
    EXPECT_TRUE(rules[1].contains("galleryNumber:0;galleryRowSpot:1;galleryColumnSpot:2;tableNumber:-99;"));
    EXPECT_TRUE(rules[1].contains("templateName:index;"));
    EXPECT_TRUE(rules[2].contains("z-index:2;"));
    // Row and column were not set on the table's record, and its rule gives them as 0 and not as
    // -99.
    EXPECT_TRUE(rules[2].contains("galleryNumber:-99;galleryRowSpot:0;galleryColumnSpot:0;tableNumber:3;"));
    EXPECT_EQ(written.markup, "<div class=image2><img src=\"index/image2@2x.JPG\" width=100% "
                              "class=\"img-responsive\" title=\"\" alt=\"\"></div>\n")
        << "only the gallery's picture stands in the page's body";
    // The file ending is taken off on the record too, not just in the written rule.
    EXPECT_EQ(slide.templateName(), "basetemplate");
}

// Links are trimmed and their inner blanks written as %20, while quotes and angle brackets in alt
// texts become entities, in title and alt alike.
TEST(ImageCode, LinksAltTextsAndFoldersOfTheMarkup)
{
    const struct {
        const char *name;
        QVariantMap properties;
        bool selectable;
        QString markup;
        // The link option expected on the element after the run. An empty one becomes _self only
        // when there is a real link; with the bare prefix it stays empty.
        QString linkOptionAfter;
    } cases[] = {
        {"cleaned link, a target for it",
         {{key("link"), key(" http://boats.example/a b.html ")}, {key("linkOption"), key("")},
          {key("altText"), key("Anna's \"fast\" boat <new>")}},
         true,
         "<div class=image3><a href=http://boats.example/a%20b.html target=_self><img src=\"index/image3@2x.PNG\" "
         "width=100% class=\"img-responsive\" title=\"Anna's &quot;fast&quot; boat &lt;new&gt;\" "
         "alt=\"Anna's &quot;fast&quot; boat &lt;new&gt;\"></a></div>\n",
         "_self"},
        {"the bare prefix is no link", {{key("link"), key("http://")}, {key("linkOption"), key("")}}, true,
         plainMarkup, ""},
        {"a base template's picture lies in its folder",
         {{key("templateName"), key("basetemplate.vorezevu")}},
         false,
         "<div class=image3><img src=\"basetemplate/image3@2x.PNG\" width=100% class=\"img-responsive\" title=\"\" "
         "alt=\"\"></div>\n",
         "_self"},
    };
    for (const auto &c : cases) {
        auto image = imageElement(c.properties);
        image->setSelectable(c.selectable);
        // The markup has to be generated first, because the check after it reads what the stage
        // stored on the element.
        EXPECT_EQ(writeImage(image).markup.toStdString(), c.markup.toStdString()) << c.name;
        EXPECT_EQ(image->linkOption(), c.linkOptionAfter) << c.name;
    }
}

// The stage always hands over the double resolution rule for a retina picture. Whether it is used
// is decided later, when the page or its style file is put together.
TEST(ImageCode, DoubleResolutionRulesOnlyInTheSeparateStyleFile)
{
    SKTDocument document;
    makePlainPage(document);
    document.insertGraphic(imageElement({{key("retinaFlag"), key("1")}, {key("shadowFlag"), key("1")}}), 0);
    // The rule repeats only position, size, layer and image. The shadow set on the element is
    // absent, and the layer is 2 where the design rule has 1.
    const QString retinaRule = QStringLiteral(
        ".image3{position:absolute;background-size:200px 100px !important;z-index:2;"
        "background:transparent url(\"index/image3@2x.PNG\");}");
    EXPECT_EQ(writeImages(document).highResolutionRules, retinaRule);

    const QString page = generateTwice(document);
    EXPECT_TRUE(page.contains(".image3{position:absolute;left:10px;top:20px;z-index:1;"));
    EXPECT_FALSE(page.contains("@media")) << "without a separate style file there are no such rules";
    EXPECT_TRUE(page.contains(plainMarkup));

    // With a separate style file the rule moves there inside its media query, and the page itself
    // must still hold none.
    gSeparateCssFile = true;
    const QString separate = generateTwice(document);
    const GeneratedPage generated = PageGenerator().generate(document, {QStringLiteral("index")});
    // A missing style sheet becomes an empty text, so the check below fails with a message instead
    // of reading an empty optional.
    const QString styleFile = generated.styleSheet.value_or(QString());
    EXPECT_TRUE(styleFile.contains("@media(-webkit-min-device-pixel-ratio: 2) {" + retinaRule + "}")) << styleFile.toStdString();
    EXPECT_FALSE(separate.contains("@media"));
}

// Runs the same document twice, first for a published page and then with a separate style file,
// since the design rules are written only in the second case.
TEST(ImageCode, EnlargingAndPublishedPicturesInTheResponsiveLayout)
{
    gResponsiveLayoutMode = true;
    SKTDocument document;
    // The bounds have fractions on purpose: the block's rectangle is expected as 1, 2, 30, 40,
    // each value cut to a whole number.
    auto enlarging = imageElement({{key("imageName"), key("image1")}, {key("imageEnlargeFlag"), key("1")},
                                   {key("backdropLightingFlag"), key("2")}, {key("bounds"), key("{{1.5, 2.5}, {30.7, 40.2}}")}});
    auto sized = imageElement({{key("imageName"), key("image2")}, {key("responsiveResizeFlag"), key("1")}});
    document.insertGraphics({enlarging, sized}, {0, 1});
    TransformView cell(QRectF(0, 0, 40, 30));
    cell.setImageName(QStringLiteral("image3"));
    cell.setImageType(QStringLiteral("PNG"));
    cell.setAlpha(1);
    cell.setSlideShowNumber(-99);
    cell.setGalleryNumber(-99);
    cell.setTableNumber(3);
    const ImagesWritten written = writeImages(document, {&cell}, true);

    // Two elements and one table record go in and two blocks come out. The size is asserted
    // because the blocks are indexed next.
    ASSERT_EQ(written.blocks.size(), 2) << "a table's picture gives no block of its own";
    EXPECT_EQ(written.blocks[0].rect, QRectF(1, 2, 30, 40));
    EXPECT_TRUE(written.blocks[0].bodyString.startsWith("<a class=index_image1 href=\"#popup_image1\" "));
    EXPECT_EQ(written.blocks[1].rect, QRectF(10, 20, 200, 100));
    EXPECT_EQ(written.blocks[1].responsiveResizeFlag, 1);
    EXPECT_TRUE(written.markup.contains(
        "<div class=image2><img src=\"index/image2@2x.PNG\" width=200 height=100 title=\"\" alt=\"\"></div>\n"))
        << "a picture of its own size carries it in the responsive layout";
    EXPECT_TRUE(written.rules.isEmpty()) << "the published page of its own takes no design rules";

    gSeparateCssFile = true;
    // Clears the global flag on any way out of the test, so later tests do not start with a
    // separate style file.
    const auto noStyleFile = qScopeGuard([] { gSeparateCssFile = false; });
    const QString styleFileRules = writeImages(document, {&cell}, true).rules;
    EXPECT_TRUE(styleFileRules.contains("\n.index_image1{border-width:0px;"))
        << "the style file's: an enlarging picture's rule and window rules follow its design rule";
    EXPECT_TRUE(styleFileRules.contains(".modal-backdrop{\nbackground-color: transparent;\n}\n"));
}

} // namespace

namespace {

// A page "index" in a throwaway work folder holding one picture with a mask.
class ImageFiles : public ::testing::Test {
protected:
    // The members are built before this body runs, so the picture already exists when it gets its
    // mask and joins the document. The fixture and the document then share it, and tests can
    // change it between saves.
    ImageFiles()
    {
        document.location().tempSavePathLocal = work.path();
        document.location().pageName = QStringLiteral("index");
        QImage mask(4, 2, QImage::Format_Grayscale8);
        mask.fill(Qt::white);
        image->setMaskImage(mask);
        document.insertGraphic(image, 0);
    }

    // Runs stage and save once and returns the names of the files in the page's folder, sorted by
    // name. A folder that was not created gives an empty list.
    QStringList writeFiles(bool imagesChanged)
    {
        PageGenerationRun run(document, QStringLiteral("index"), false, imagesChanged);
        for (SKTImage *picture : document.images())
            run.imageViewArray << picture;
        runStage(run);
        return QDir(work.filePath(QStringLiteral("index"))).entryList(QDir::Files, QDir::Name);
    }

    // The stage, then the files it asks for written as saving writes them.
    void runStage(PageGenerationRun &run)
    {
        // The stage only lists the pictures and masks to be written. The lists are then moved into
        // a GeneratedPage by hand, so files can be tested without generating a whole page.
        ImageCode::generateImageCode(run);
        GeneratedPage page;
        page.picturesToWrite = run.picturesToWrite;
        page.masksToWrite = run.masksToWrite;
        for (SKTImage *picture : document.images())
            page.mediaInUse << PageImage::of(*picture);
        PageGenerator().writeFiles(document, page);
    }

    QTemporaryDir work;
    SKTDocument document;
    std::shared_ptr<SKTImage> image = codegen_test::imageElement();
    ScriptedDialogService dialogs;
    // Declared after dialogs because it holds its address: members are destroyed in reverse order,
    // so the seam goes before the service it points to.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

// Picture files need three things at once: changed pictures, no loop through the site and a
// picture of the page itself. Each of the other cases takes one of them away and must leave just
// the mask.
TEST_F(ImageFiles, PictureFilesOnlyWhenThePicturesChangedMasksAlways)
{
    const QStringList all = {"image3@2x.PNG", "image3_mask.png", "image3o.PNG"};
    const struct {
        const char *name;
        bool imagesChanged;
        bool loopingThroughSite;
        bool selectable;
        QStringList files;
    } cases[] = {
        {"pictures unchanged: masks only", false, false, true, {"image3_mask.png"}},
        {"pictures changed", true, false, true, all},
        {"while looping through the site", true, true, true, {"image3_mask.png"}},
        {"a base template's picture", true, false, false, {"image3_mask.png"}},
    };
    for (const auto &c : cases) {
        // Files of the case before would otherwise still lie in the folder and be counted. The
        // saving state is replaced for the same reason, so no flag survives from one case to the
        // next.
        QDir(work.filePath(QStringLiteral("index"))).removeRecursively();
        document.savingState() = SavingState{};
        document.savingState().loopThroughFlag = c.loopingThroughSite;
        image->setSelectable(c.selectable);
        EXPECT_EQ(writeFiles(c.imagesChanged), c.files) << c.name;
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << c.name;
    }
}

// A folder where the retina copy goes makes its write fail. (A picture
// without pixels has nothing to write: the save names it instead.)
TEST_F(ImageFiles, APictureThatCouldNotBeWrittenRaisesTheAlertUntilIgnored)
{
    // Creates a folder under the very name of the retina file, with another folder inside it, so
    // no file can be opened there.
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("index/image3@2x.PNG/taken")));
    // The scripted answer to the alert is the one that sets ignoreImageSaveErrorFlag.
    dialogs.alertAnswers = {1};
    writeFiles(true);
    ASSERT_EQ(dialogs.alerts.size(), 1) << "the page would point at a missing picture";
    EXPECT_TRUE(document.savingState().ignoreImageSaveErrorFlag);
    // The obstacle is still in place, so this save fails in the same way; the count staying at 1
    // shows that the flag holds the alert back.
    writeFiles(true);
    EXPECT_EQ(dialogs.alerts.size(), 1) << "ignored for the page's life";
}

// Calls runStage directly, as writeFiles is tied to the folder index. Finding the picture under
// boats shows that the name was settled before any path was built from it.
TEST_F(ImageFiles, APageWithoutNameIsGivenOneFirst)
{
    document.location().pageName.clear();
    document.location().pagePath = work.filePath(QStringLiteral("boats.html"));
    PageGenerationRun run(document, QStringLiteral("boats"), false, true);
    run.imageViewArray << image.get();
    runStage(run);
    EXPECT_EQ(document.location().pageName, "boats");
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("boats/image3o.PNG"))));
}

} // namespace
