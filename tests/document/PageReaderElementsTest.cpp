/*
 * Reads page text with PageFileReader and checks what comes of it on two levels: the records and
 * page settings left on the document, and the elements that SKTGraphic::graphicsWithProperties
 * builds from the returned records. The document's lists hold the records by kind, in the order of
 * the page's rules, while the returned list is sorted by z-index, highest first. Reading also
 * renames pictures with duplicate or refused names and copies their files, so several tests build
 * a folder and compare it afterwards. The last two tests send the same text along two routes, with
 * and without dictionaries, and expect equal elements.
 */
#include "PageFixtures.h"

#include "document/DocumentWindowServices.h"
#include "document/PageFileReader.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/io/RecordConversion.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/PageRecords.h"
#include "support/FileTree.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// A small design-form page of the given head rules and body lines.
QString page(const QString &rules, const QString &body = {})
{
    // The body colour #123456 is the one that later tests look for when no background picture
    // replaces it.
    return QStringLiteral("<html><head>\n<style type=text/css>\n") + rules +
           QStringLiteral("\n</style></head>\n\n<body bgcolor=#123456 leftmargin=0>\n<div id=content>\n") + body +
           QStringLiteral("\n</div></body></html>\n");
}

// Rules are told by their class's beginning, whatever the picture's name.
QString imageRule(const QString &name, const QString &declarations = {})
{
    // Every rule made here has the same class, so a test can repeat a picture name freely. The
    // type PNG is already written; a test that wants another type has to take it out again.
    return QStringLiteral(".image{position:absolute;left:1px;top:2px;z-index:3;imagename:%1;imagetype:PNG;width:40px;"
                          "height:30px;%2}\n")
        .arg(name, declarations);
}

// A missing picture gives an invalid colour, which compares equal to QColor(), so a list of
// colours can show where no picture was read.
QColor colorOf(const QImage &image) { return image.isNull() ? QColor() : image.pixelColor(0, 0); }

// Keeps the order of the elements and also takes kinds derived from Kind. The pointers belong to
// the vector passed in and last no longer than it does.
template <typename Kind>
QList<Kind *> elementsOfKind(const std::vector<std::unique_ptr<SKTGraphic>> &graphics)
{
    QList<Kind *> found;
    for (const auto &graphic : graphics)
        if (auto *element = qobject_cast<Kind *>(graphic.get()))
            found << element;
    return found;
}

// A text box rule with random values, some declarations left out, so the
// reader meets odd reals, unset texts and absent keys.
QString randomTextRule(std::mt19937 &random, int n)
{
    // Gives 0 up to below - 1. The raw numbers of mt19937 are fixed by the C++ standard, so a seed
    // yields the same rules on each platform.
    const auto pick = [&random](int below) { return int(random() % unsigned(below)); };
    // Divides by 999983 rather than a round number, so the decimals run on: a draw of 500000 at
    // scale 1 is written 0.500008500. The result can pass the scale by a hair, since a draw may
    // exceed the divisor.
    const auto real = [&](double scale, double offset = 0) {
        return QString::number(offset + scale * pick(1000000) / 999983.0, 'f', 9);
    };
    // Padded with zeros to six digits: a draw of 255 becomes 0000ff.
    const auto hex = [&] { return QStringLiteral("%1").arg(pick(0x1000000), 6, 16, QLatin1Char('0')); };
    // The last is not a text-align value in CSS, so the reader also meets an alignment it may not
    // know.
    const QStringList aligns{"left", "center", "right", "justify", "middle"};
    // The entries of a braced list are evaluated from left to right, so the draws come in a fixed
    // order; adding or moving a line changes all the random pages. One text in eight is given to
    // the base template, and three in four get the group number -99.
    const QStringList declarations{
        QStringLiteral("left:%1px").arg(pick(2000) - 100), QStringLiteral("top:%1px").arg(pick(5000) - 100),
        QStringLiteral("z-index:%1").arg(pick(300)), QStringLiteral("font-size:%1px").arg(pick(90)),
        QStringLiteral("color:#%1").arg(hex()), QStringLiteral("width:%1px").arg(pick(900)),
        QStringLiteral("height:%1px").arg(pick(400)),
        QStringLiteral("font-family:\"%1\"").arg(pick(2) ? "DejaVu Sans" : "No Such Family"),
        QStringLiteral("padding:%1px").arg(pick(20)), QStringLiteral("border-style:%1").arg(pick(2) ? "solid" : "dashed"),
        QStringLiteral("border-width:%1px").arg(pick(6)), QStringLiteral("border-color:#%1").arg(hex()),
        QStringLiteral("text-align:%1").arg(aligns.at(pick(aligns.size()))),
        QStringLiteral("border-radius:%1px").arg(real(40)), QStringLiteral("fixed:%1").arg(pick(2)),
        QStringLiteral("shadowOpacity:%1").arg(real(1)), QStringLiteral("shadowRadius:%1").arg(real(12)),
        QStringLiteral("shadowOffSetY:%1").arg(pick(9) - 4), QStringLiteral("textAlpha:%1").arg(real(1)),
        QStringLiteral("line-height:%1").arg(pick(3) ? real(3) : QStringLiteral("normal")),
        QStringLiteral("groupNumber:%1").arg(pick(4) ? -99 : pick(9)),
        QStringLiteral("templateName:%1").arg(pick(8) ? "index" : "basetemplate"),
        QStringLiteral("manualLayerIndex:%1").arg(pick(5)),
        QStringLiteral("shapeBackgroundColor:%1").arg(pick(3) ? QStringLiteral("CLEAR0") : hex()),
        QStringLiteral("nlines:%1").arg(pick(3)), QStringLiteral("bubbleShape:%1").arg(pick(2) ? "" : "oval"),
        QStringLiteral("shadowBlurRadius:%1").arg(real(9)), QStringLiteral("rotationAngle:%1").arg(real(360, -180)),
        QStringLiteral("responsiveResizeFlag:%1").arg(pick(2)), QStringLiteral("sectionNumber:%1").arg(pick(3) - 99),
        QStringLiteral("onClickShow:%1").arg(pick(2) ? "" : "text3"),
        QStringLiteral("topPaddingStr:%1").arg(pick(30)), QStringLiteral("leftMarginTypeStr:%1").arg(pick(2) ? "%" : "pixel"),
        QStringLiteral("verticalAlignment:%1").arg(pick(3)),
        QStringLiteral("backgroundOpacity:%1").arg(pick(3) ? real(1) : QStringLiteral("0.000000")),
        QStringLiteral("formRequiredFlag:%1").arg(pick(2)), QStringLiteral("link:%1").arg(pick(2) ? "" : "page2.html"),
    };
    // The position stands in each rule; any other declaration is left out about one time in six,
    // so that absent keys are met too.
    QString rule = QStringLiteral(".text%1{position:absolute;").arg(n);
    for (const QString &declaration : declarations)
        if (pick(6) != 0)
            rule += declaration + u';';
    return rule + QStringLiteral("}\n");
}

// Every element of each, in order, is of the same kind and answers alike:
// its dictionary, and every attribute by name.
void expectSameElements(const std::vector<std::unique_ptr<SKTGraphic>> &expected,
                        const std::vector<std::unique_ptr<SKTGraphic>> &actual, const QString &page)
{
    // The page's name or its text goes into the failure message, since a random page could not be
    // told from the index alone.
    SCOPED_TRACE(page.toStdString());
    // The loop below uses one index for both lists. This ends the helper, not the test that called
    // it, so the remaining pages are still compared.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const SKTGraphic &want = *expected[i];
        const SKTGraphic &got = *actual[i];
        // Elements of different kinds would differ in nearly all values, so the comparison stops
        // at the first such pair.
        ASSERT_STREQ(got.metaObject()->className(), want.metaObject()->className()) << i;
        EXPECT_EQ(got.properties(), want.properties()) << i;
        // The same list of keys is asked of each element, whatever its kind, so the answers to
        // keys foreign to a kind have to agree as well.
        for (const QString &key : SKTGraphic::attributeKeys())
            EXPECT_EQ(got.valueForKey(key), want.valueForKey(key)) << i << ' ' << key.toStdString();
    }
}

// Holds one document, which a test may read into several times, and a window service that answers
// with the base class's defaults.
class PageReaderElementsTest : public ::testing::Test {
protected:
    // The random rules name "index" as their template, so their texts belong to this page.
    void SetUp() override { document.location().pageName = QStringLiteral("index"); }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }
    QList<PageRecord> read(const QString &text, const QString &path = {})
    {
        // The records come back to the caller and are also left, by kind, in
        // document.pageRecords(). The path leads to the page's picture files.
        return PageFileReader(document).presentObjects(text, document.location().pageName, QString(),
                                                       document.location().pageName, path);
    }

    SKTDocument document;
    DocumentWindowServices window;
    // Declared after the window it points to, so it is undone first.
    ScopedSeam<DocumentWindowServices> windowSeam{&window};
};

// A page holding an element of every kind reads into elements whose
// tables, galleries and slideshows hold their cells, pictures and slides.
TEST_F(PageReaderElementsTest, APageOfEveryKindReadsIntoItsElements)
{
    // Set before the reading, since the table's picture is checked further down.
    gTableCellImages = true;
    const QString name = QStringLiteral("every-element.html");
    const QList<PageRecord> records = read(PageFixtures::text(name), PageFixtures::path(name));

    const PageSettings &settings = document.pageSettings();
    EXPECT_EQ(settings.backgroundImageFlag, 2);
    EXPECT_EQ(settings.backgroundImageType, QStringLiteral("PNG"));
    EXPECT_EQ(settings.backgroundImage.size(), QSize(16, 16));
    EXPECT_EQ(colorOf(settings.backgroundImage), QColor(250, 240, 230));
    // The body colour gives way to the background picture.
    EXPECT_EQ(settings.pageColor, QColor(Qt::white));
    // The colour written in the page is kept as text, although white is the one applied.
    EXPECT_EQ(settings.pageColorHexString, QStringLiteral("123456"));

    const PageRecordLists &lists = document.pageRecords();
    ASSERT_EQ(lists.imageViewArray.size(), 6);
    const TransformView &reflected = *lists.imageViewArray.at(0);
    // Two pictures were named image1: the first found in use takes the next
    // free name.
    EXPECT_EQ(reflected.imageName(), QStringLiteral("image6"));
    // The last of the two keeps the name, and the earlier one was changed: image1 to image5 were
    // taken, so it became image6. That single renaming is the one change counted below.
    EXPECT_EQ(lists.imageViewArray.at(5)->imageName(), QStringLiteral("image1"));
    EXPECT_EQ(document.savingState().documentChangedCounter, 1);
    EXPECT_EQ(reflected.frame(), QRectF(20, 40, 200, 100));
    EXPECT_EQ(colorOf(reflected.image()), QColor(200, 0, 0));
    EXPECT_EQ(colorOf(reflected.maskImage()), QColor(128, 128, 128));
    EXPECT_EQ(reflected.altText(), QStringLiteral("Home & away"));
    EXPECT_EQ(reflected.link(), QStringLiteral("https://example.com/\"home\""));
    EXPECT_EQ(reflected.linkOption(), QStringLiteral("_blank"));
    // This is the other picture first named image1, which kept its name.
    const TransformView &fixed = *lists.imageViewArray.at(5);
    EXPECT_EQ(fixed.scrollFlag(), 1);
    EXPECT_TRUE(fixed.moveLock());
    EXPECT_EQ(lists.imageViewArray.at(3)->frame().height(), 92);
    EXPECT_EQ(lists.imageViewArray.at(3)->altText(), QStringLiteral("Leaf"));

    ASSERT_EQ(records.size(), 15);
    QList<int> tags;
    for (const PageRecord &record : records)
        tags << PageRecords::tag(record);
    // Highest z-index first; std::greater lets equal values stand side by side.
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end(), std::greater<>()));

    const auto graphics = SKTGraphic::graphicsWithProperties(records, QStringLiteral("every-element"));
    const QList<SKTTable *> tables = elementsOfKind<SKTTable>(graphics);
    const QList<SKTGalleryGrid *> galleries = elementsOfKind<SKTGalleryGrid>(graphics);
    const QList<SKTSlideshow *> slideshows = elementsOfKind<SKTSlideshow>(graphics);
    const QList<SKTLine *> lines = elementsOfKind<SKTLine>(graphics);
    // Of the six pictures read, one goes to the table, one to the gallery and two to the
    // slideshow, which leaves two as elements of their own.
    const QList<SKTImage *> images = elementsOfKind<SKTImage>(graphics);
    const QList<SKTText *> texts = elementsOfKind<SKTText>(graphics);
    ASSERT_EQ(tables.size(), 1);
    ASSERT_EQ(galleries.size(), 1);
    ASSERT_EQ(slideshows.size(), 1);
    ASSERT_EQ(lines.size(), 1);
    // The gallery's picture (slideshow number -99 by hand) is its gallery's
    // only, no element of its own as well.
    EXPECT_EQ(images.size(), 2);
    EXPECT_EQ(texts.size(), 1);

    QStringList cells;
    for (const myTextViewPointer &cell : tables.first()->cellHelperArray())
        cells << cell->textView().string();
    // Cells are held row by row, whatever the z-index order of the records they came from.
    EXPECT_EQ(cells, QStringList({"A", "B", "C", "D"}));
    EXPECT_TRUE(tables.first()->moveLock());
    ASSERT_EQ(tables.first()->imageArray().size(), 1);
    EXPECT_EQ(tables.first()->imageArray().first()->imageName(), QStringLiteral("image5"));
    EXPECT_EQ(colorOf(tables.first()->imageArray().first()->image()), QColor(0, 0, 128));

    ASSERT_EQ(galleries.first()->imageArray().size(), 1);
    EXPECT_EQ(galleries.first()->imageArray().first()->imageName(), QStringLiteral("image4"));
    EXPECT_EQ(colorOf(galleries.first()->imageArray().first()->image()), QColor(0, 128, 0));

    QStringList slides;
    for (const TransformViewPointer &slide : slideshows.first()->imageArray())
        slides << slide->imageName().value_or(QString());
    // The slides keep an order of their own, not that of their names; the drawing below shows the
    // second, image2.
    EXPECT_EQ(slides, QStringList({"image3", "image2"}));
    EXPECT_EQ(colorOf(slideshows.first()->imageArray().at(1)->image()), QColor(10, 20, 30));
    // The page's rules name no opacity or border: the slideshow and the
    // gallery are drawn opaque and without a border, as before both were kept.
    const auto drawnAlone = [](SKTGraphic &element) {
        // The image is just as large as the element and starts out transparent, so a colour found
        // in it was painted by the element.
        QImage drawn(element.bounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // Moves the element's top left corner to the image's origin; without this an element
        // further down the page would be drawn outside the image.
        painter.translate(-element.bounds().topLeft());
        element.drawContentsInView(painter, nullptr, false);
        return drawn;
    };
    SKTSlideshow &slideshow = *slideshows.first();
    EXPECT_EQ(slideshow.opacity(), 1);
    EXPECT_EQ(slideshow.borderWidth(), 0);
    slideshow.setCurrentImageIndex(1);
    const QImage shownSlide = drawnAlone(slideshow);
    // The exact colour in the middle proves full opacity: a slide drawn partly transparent over
    // the clear image would have a lower alpha and not compare equal.
    EXPECT_EQ(shownSlide.pixelColor(shownSlide.width() / 2, shownSlide.height() / 2), QColor(10, 20, 30));
    EXPECT_EQ(galleries.first()->borderWidth(), 0);
    const QImage gallery = drawnAlone(*galleries.first());
    // Where the grid puts its picture is no matter here, so the image is searched until one pixel
    // has the picture's exact colour.
    bool opaquePicture = false;
    for (int y = 0; y < gallery.height() && !opaquePicture; ++y)
        for (int x = 0; x < gallery.width() && !opaquePicture; ++x)
            opaquePicture = gallery.pixelColor(x, y) == QColor(0, 128, 0);
    EXPECT_TRUE(opaquePicture);

    EXPECT_EQ(lines.first()->opacity(), 0.5);
    EXPECT_EQ(lines.first()->borderWidth(), 2);
}

// An owner without a number takes its position among the owners of its kind. A number that is
// written stays as it is, and the position it stands in is still counted.
TEST_F(PageReaderElementsTest, OwnersWithoutANumberAreNumberedInTheOrderOfTheirRules)
{
    // Each arg call fills the lowest marker left, so the first gives the class its number and the
    // second adds declarations, possibly none.
    const QString gallery = QStringLiteral(".galleryGrid%1{position:absolute;left:0px;top:0px;z-index:1;width:9px;height:9px;%2}\n");
    read(page(gallery.arg(0).arg(QString()) + gallery.arg(1).arg(QString()) +
              gallery.arg(2).arg(QStringLiteral("galleryNumber:7;")) + gallery.arg(3).arg(QString()) +
              QStringLiteral(".slideshow0{position:absolute;left:0px;top:0px;z-index:1;width:9px;height:9px;}\n"
                             ".tableGrid0{position:absolute;left:0px;top:0px;z-index:1;width:9px;height:9px;}\n"
                             ".tableGrid1{position:absolute;left:0px;top:0px;z-index:1;width:9px;height:9px;}\n")));
    QList<int> numbers;
    for (const GalleryGridViewPointer &record : document.pageRecords().galleryArray)
        numbers << record->galleryNumber();
    // The third gallery keeps its 7, and the fourth becomes 3, its position counted from 0, not 2
    // or 8.
    EXPECT_EQ(numbers, QList<int>({0, 1, 7, 3}));
    // Each kind is counted for itself: the slideshow starts at 0 again, and the second table is 1,
    // although four galleries came before them.
    EXPECT_EQ(document.pageRecords().slideshowArray.first()->slideShowNumber(), 0);
    EXPECT_EQ(document.pageRecords().tableArray.last()->tableNumber(), 1);
}

// The profile editions write their tables in a form of their own, beside
// the general grids.
TEST_F(PageReaderElementsTest, ProfileTablesAndTheirCellsInTheProfileEditions)
{
    // The rules hold one table in the profile form with three cells and one general grid without a
    // number. The 5000 columns are there to go beyond the reader's limit.
    const QString rules = QStringLiteral(
        ".table3{position:absolute;width:200px;height:60px;left:10px;top:20px;z-index:4;numOfRows:2;numOfColumns:5000;"
        "tableNumber:3;fixed:1;}\n"
        ".tableGrid0{position:absolute;left:0px;top:0px;z-index:1;width:9px;height:9px;}\n"
        ".ttext0{position:absolute;font-size:12px;font-family:\"DejaVu Sans\";color:#112233;border-style:dotted;"
        "background-color:#FFEEDD;tableNumber:3;rowNumber:0;columnNumber:1;}\n"
        ".ttext1{position:absolute;font-size:9px;font-family:Other;color:#000000;border-style:none;tableNumber:3;"
        "rowNumber:1;columnNumber:0;}\n"
        ".ttext2{position:absolute;font-size:9px;tableNumber:3;rowNumber:1;columnNumber:1;}\n");
    // The div for ttext2 comes once too early, before ttext1, and again in its turn. The first
    // cell has a line break and a closing tag that was never opened.
    const QString body = QStringLiteral("<div class=ttext0>Name<br>Surname</a></div>\n<div class=ttext2>skipped</div>\n"
                                        "<div class=ttext1>Age</div>\n<div class=ttext2>Late</div>");
    // The same document is read three times. The counts below hold only if each reading starts its
    // lists afresh.
    for (const char *extension : {"profile", "vrelprofile", "html"}) {
        SCOPED_TRACE(extension);
        gDocumentExtension = QLatin1String(extension);
        const bool profiles = gDocumentExtension != QLatin1String("html");
        read(page(rules, body));
        const PageRecordLists &lists = document.pageRecords();
        // Outside the profile editions the profile table and its cells are passed over, and just
        // the general grid remains.
        ASSERT_EQ(lists.tableArray.size(), profiles ? 2 : 1);
        ASSERT_EQ(lists.textViewArray.size(), profiles ? 3 : 0);
        if (!profiles)
            continue;
        const TableGridView &profile = *lists.tableArray.first();
        EXPECT_EQ(profile.frame(), QRectF(10, 20, 200, 60));
        // The tag is the z-index of the rule.
        EXPECT_EQ(profile.tag(), 4);
        // The 5000 columns asked for are cut to 1000.
        EXPECT_EQ(profile.numOfColumns(), 1000);
        EXPECT_EQ(profile.tableNumber(), 3);
        EXPECT_EQ(profile.moveLock(), 1);
        // The profile table stands first in the list, so the general grid, which names no number,
        // takes position 1.
        EXPECT_EQ(lists.tableArray.last()->tableNumber(), 1);
        const myTextView &first = *lists.textViewArray.at(0);
        EXPECT_TRUE(first.partOfTableFlag());
        // The br tag becomes a newline and the stray closing tag leaves no trace.
        EXPECT_EQ(first.textView().string(), QStringLiteral("Name\nSurname"));
        EXPECT_EQ(first.textView().backgroundColor(), QColor(0xFF, 0xEE, 0xDD));
        // Colours are kept twice, as a QColor and as the six digits without the hash sign.
        EXPECT_EQ(first.colorString(), QStringLiteral("FFEEDD"));
        EXPECT_EQ(first.textColorString(), QStringLiteral("112233"));
        EXPECT_EQ(first.textView().borderLine(), QStringLiteral("dotted"));
        EXPECT_EQ(first.rowSpot(), 0);
        EXPECT_EQ(first.columnSpot(), 1);
        EXPECT_EQ(first.textView().fontName(), QStringLiteral("DejaVu Sans"));
        // This cell's rule names no background, which gives a transparent one and not white.
        EXPECT_EQ(lists.textViewArray.at(1)->textView().backgroundColor(), QColor(Qt::transparent));
        EXPECT_EQ(lists.textViewArray.at(1)->textView().string(), QStringLiteral("Age"));
        // A line out of turn was passed over, so the cell after it is empty.
        EXPECT_EQ(lists.textViewArray.at(2)->textView().string(), QStringLiteral("Late"));
    }
}

// Pictures named twice: each one found in use takes the next free name and
// copies of its files in the page's own folder; names are counted once.
TEST_F(PageReaderElementsTest, DuplicatedNamesAreRenamedWithCopiesOfTheirFiles)
{
    QTemporaryDir work;
    const QDir folder(work.path());
    // The asset folder bears the page's name, which SetUp made "index".
    ASSERT_TRUE(folder.mkdir(QStringLiteral("index")));
    // Each file has a different text, so a copy made from the wrong one would show.
    FileTree::write(work.path(), {{"index/image2o.PNG", "original"}, {"index/image2@2x.PNG", "retina"},
                                  {"index/image2.PNG", "plain"}, {"index/image2_mask.png", "mask"}});
    document.location().pagePath = folder.filePath(QStringLiteral("index.html"));
    // Three rules share image2 and two share photo, and image7 sets where the free numbers begin.
    read(page(imageRule("image2") + imageRule("image2") + imageRule("image2") + imageRule("image7") +
              imageRule("photo") + imageRule("photo")));
    QStringList names;
    for (const TransformViewPointer &record : document.pageRecords().imageViewArray)
        names << record->imageName().value_or(QString());
    // The last holder of a name keeps it. Free numbers start one past the highest in use, here 7:
    // the first two image2 become image8 and image9, and the first photo, which has no number,
    // becomes image10.
    EXPECT_EQ(names, QStringList({"image8", "image9", "image2", "image7", "image10", "photo"}));
    // One change for each renaming: two of image2 and one of photo.
    EXPECT_EQ(document.savingState().documentChangedCounter, 3);
    const QMap<QString, QByteArray> files = FileTree::read(work.path());
    EXPECT_EQ(files.value("index/image8o.PNG"), "original");
    EXPECT_EQ(files.value("index/image9@2x.PNG"), "retina");
    EXPECT_EQ(files.value("index/image9.PNG"), "plain");
    // These rules set no imageMaskFlag, and the mask file is not copied to the new name.
    EXPECT_FALSE(files.contains("index/image8_mask.png"));
}

// A picture whose name the reader refuses takes the next free name. Its
// picture is read from the files of the written name when that is a plain
// file name (those of a type no picture is written as, such as "GIF", as
// the "PNG" it is read as), and those files are copied to the new name, the
// old ones staying; any other name reads and copies nothing.
TEST_F(PageReaderElementsTest, RefusedNamesTakeFreshNamesWithCopiesOfTheirFiles)
{
    QTemporaryDir work;
    const QDir folder(work.path());
    // A real picture this time, since the test looks at the colour that is read as well as at the
    // copied bytes.
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray png = DataCentre::PNGRepresentationOfImage(red).value();
    // The last file lies beside the page, outside its asset folder, under the very name that
    // "../image9" would reach.
    FileTree::write(work.path(), {{"index/photo.1o.PNG", png}, {"index/photo.1@2x.PNG", png},
                                  {"index/\u00fcbero.PNG", png}, {"image9o.PNG", png}});
    document.location().pagePath = folder.filePath(QStringLiteral("index.html"));
    // In the last rule the PNG type is taken out, so that GIF is the one type it names, while the
    // files on disk end in PNG.
    read(page(imageRule("photo.1") + imageRule("image4") + imageRule(QStringLiteral("\u00fcber")) +
              imageRule("../image9") +
              imageRule("photo.1", QStringLiteral("imagetype:GIF;")).replace(QStringLiteral("imagetype:PNG;"), QString())),
         document.location().pagePath);
    QStringList names;
    QList<QColor> colours;
    for (const TransformViewPointer &record : document.pageRecords().imageViewArray) {
        names << record->imageName().value_or(QString());
        colours << colorOf(record->image());
    }
    // The single accepted name, image4, stays and sets the start at 5. The 9 in the refused
    // "../image9" is not counted, or the fresh names would begin at image10.
    EXPECT_EQ(names, QStringList({"image5", "image4", "image6", "image7", "image8"}));
    // The two gaps differ in cause: image4 has no file, while the file for "../image9" exists and
    // is not read.
    EXPECT_EQ(colours, QList<QColor>({QColor(Qt::red), QColor(), QColor(Qt::red), QColor(), QColor(Qt::red)}));
    // Four of the five names were refused, and each new name counts as a change, even the one that
    // had no files to copy.
    EXPECT_EQ(document.savingState().documentChangedCounter, 4);
    const QMap<QString, QByteArray> files = FileTree::read(work.path());
    EXPECT_EQ(files.value("index/image5o.PNG"), png);
    EXPECT_EQ(files.value("index/image5@2x.PNG"), png);
    // Copied from the file with the umlaut in its name, so a name outside ASCII still finds its
    // files, although it is not kept.
    EXPECT_EQ(files.value("index/image6o.PNG"), png);
    // The old files stay; nothing outside the page's folder is copied.
    EXPECT_EQ(files.keys(), QStringList({"image9o.PNG", "index", "index/image5@2x.PNG", "index/image5o.PNG",
                                         "index/image6o.PNG", "index/image8@2x.PNG", "index/image8o.PNG",
                                         "index/photo.1@2x.PNG", "index/photo.1o.PNG", "index/\u00fcbero.PNG"}));
}

// A background line whose file is missing leaves the page without a
// background picture: the body colour applies.
TEST_F(PageReaderElementsTest, AMissingBackgroundFileGivesNoBackground)
{
    QTemporaryDir work;
    const QString path = QDir(work.path()).filePath(QStringLiteral("index.html"));
    // A background is set beforehand, so that the reading has to clear it and not merely leave it
    // unset.
    document.pageSettings().backgroundImageFlag = 2;
    document.pageSettings().backgroundImage = QImage(3, 3, QImage::Format_RGB32);
    read(page(QStringLiteral("body{background-image:url(index/background.PNG);}")), path);
    EXPECT_EQ(document.pageSettings().backgroundImageFlag, 0);
    EXPECT_TRUE(document.pageSettings().backgroundImage.isNull());
    // The body colour #123456 of the helper page.
    EXPECT_EQ(document.pageSettings().pageColor, QColor(0x12, 0x34, 0x56));
}

// Picture names and types from the page reach no file outside its folder,
// nor hidden ones, even when they are duplicated and renamed: a type that
// names a path is read as "PNG", and the picture renamed for its duplicate
// name copies its own original within the folder.
TEST_F(PageReaderElementsTest, HostileNamesTouchNothing)
{
    QTemporaryDir work;
    const QDir folder(work.path());
    // One file lies outside the page's folder and one is hidden inside it. Their contents are
    // words, so any copy would be recognised in the final listing.
    FileTree::write(work.path(), {{"x.PNG", "outside"}, {"xo.PNG", "outside"}, {"page/.hiddeno.PNG", "hidden"},
                                  {"page/image1o.PNG", "kept"}});
    document.location().pagePath = folder.filePath(QStringLiteral("page.html"));
    // Taken before the reading, so that the tree afterwards can be compared as a whole.
    const QMap<QString, QByteArray> before = FileTree::read(work.path());
    QString rules;
    // Two of the names come twice, to take the renaming of duplicates as well. The mask flag makes
    // the reader look for a second file under each name.
    for (const char *name : {"../x", "a/b", "/abs", ".hidden", "../x", ".hidden"})
        rules += imageRule(QLatin1String(name), QStringLiteral("imageMaskFlag:1;"));
    // The ordinary type is removed, which leaves the one that contains a path.
    rules += imageRule(QStringLiteral("image1"), QStringLiteral("imagetype:PNG/../x;"))
                 .replace(QStringLiteral("imagetype:PNG;"), QString());
    // A second image1 makes the one before it a duplicate, so that it has to be renamed and its
    // file copied.
    rules += imageRule(QStringLiteral("image1"));
    read(page(rules), folder.filePath(QStringLiteral("page.html")));
    const QList<TransformViewPointer> &records = document.pageRecords().imageViewArray;
    ASSERT_EQ(records.size(), 8);
    // Leaves out the last record. The one before it, whose file does exist, is empty too, because
    // the word "kept" is no picture.
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        EXPECT_TRUE(records.at(i)->image().isNull()) << i;
        EXPECT_TRUE(records.at(i)->maskImage().isNull()) << i;
    }
    // The single difference allowed is one copy. With image1 as the highest number in use, the six
    // refused names take image2 to image7, and the first image1 becomes image8.
    QMap<QString, QByteArray> after = before;
    after.insert(QStringLiteral("page/image8o.PNG"), "kept");
    EXPECT_EQ(FileTree::read(work.path()), after);
}

// The elements are read from values of their own, without building the
// records' dictionaries: they answer exactly as elements read from those
// dictionaries do, on every fixture page and on seeded random pages.
TEST_F(PageReaderElementsTest, ElementsReadWithoutDictionariesAnswerAsThoseReadFromThem)
{
    // Both routes are read under the same setting, so pictures in table cells are compared as
    // well.
    gTableCellImages = true;
    QList<std::pair<QString, QString>> pages; // name, path
    for (const QString &name : PageFixtures::all())
        pages.append({name, PageFixtures::path(name)});
    // A fixed seed, so a failing page comes up again in the next run.
    std::mt19937 random(56);
    QTemporaryDir work;
    for (int round = 0; round < 12; ++round) {
        QString rules;
        for (int n = 0; n < 40; ++n)
            rules += randomTextRule(random, n);
        // The random pages are written to disk so that the loop below can read them by path, just
        // as it reads the fixtures.
        const QString path = QDir(work.path()).filePath(QStringLiteral("random%1.html").arg(round));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Text is given to one class, text3; the other rules have no div in the body.
        file.write(page(rules, QStringLiteral("<div class=text3>Some <b>text</b></div>")).toUtf8());
        // Closing writes out what is still buffered, before the file is read again by its path.
        file.close();
        pages.append({QStringLiteral("random %1").arg(round), path});
    }
    // Counts the elements compared, so that two empty lists do not pass for agreement. Of 480
    // random texts about 50 name the base template (one in eight, with the declaration kept five
    // times in six), which leaves ample room above the 360 asked for.
    size_t compared = 0;
    for (const auto &[name, path] : std::as_const(pages)) {
        const QString text = PageTextCodec::readFile(path).value_or(QString());
        // Each way reads its own records: the conversion completes them.
        const QList<PageRecord> dictionaryRecords = read(text, path);
        // The longer route: the records are first turned into dictionaries, and the elements are
        // built from those.
        const auto fromDictionaries =
            SKTGraphic::graphicsWithProperties(RecordConversion::convertArrayToProperties(dictionaryRecords, name));
        const QList<PageRecord> records = read(text, path);
        expectSameElements(fromDictionaries, SKTGraphic::graphicsWithProperties(records, name), name);
        compared += fromDictionaries.size();
    }
    // Some random texts belong to the base template and are not kept.
    EXPECT_GE(compared, size_t(12 * 30));
}

// Elements are built as their values are converted, owners and members
// first: pages of every kind, their rules shuffled and their owner numbers
// and z-indexes drawn anew (owners before or after their members, members
// of no owner, owners numbered "none"), read alike either way.
TEST_F(PageReaderElementsTest, ElementsBuiltAsConvertedAnswerAsThoseBuiltAfterAllAreConverted)
{
    gTableCellImages = true;
    const QString name = QStringLiteral("every-element");
    // The fixture's pictures are read once here and written anew into each round's folder.
    const QMap<QString, QByteArray> pictures = FileTree::read(PageFixtures::path(name));
    const QStringList lines = PageFixtures::text(name + QStringLiteral(".html")).split(u'\n');
    // The records are read in the order of their z-index.
    const QRegularExpression number(QStringLiteral("(tableNumber|galleryNumber|slideShowNumber|z-index):-?[0-9]+"));
    // The same rounds come up in each run with one standard library; std::shuffle may order the
    // rules differently with another.
    std::mt19937 random(5656);
    size_t compared = 0;
    for (int round = 0; round < 40; ++round) {
        QStringList rules;
        QStringList others;
        for (const QString &line : lines) {
            // Only rule lines that open with a position are shuffled and changed. The rest of the
            // page keeps its order.
            if (!line.startsWith(u'.') || !line.contains(QLatin1String("{position:"))) {
                others << line;
                continue;
            }
            // One rule in three is taken twice. Each copy draws its own numbers, so a doubled rule
            // may name two owners or lie at two depths.
            for (int copy = int(random() % 3 == 0); copy >= 0; --copy) {
                QString rule = line;
                QRegularExpressionMatch match;
                // Goes on from the end of the last replacement and stops when indexOf returns -1.
                for (qsizetype at = 0; (at = rule.indexOf(number, at, &match)) >= 0;) {
                    // Draws -1, 0 or 1. So small a range makes owners and members meet often and
                    // leaves many equal z-indexes.
                    const QString drawn = QStringLiteral("%1:%2").arg(match.captured(1)).arg(int(random() % 3) - 1);
                    // A drawn -1 is written as -99, the number for "none": galleryNumber:2 may
                    // become galleryNumber:-99.
                    rule.replace(at, match.capturedLength(), drawn.endsWith(QLatin1String("-1")) ? match.captured(1) + QStringLiteral(":-99") : drawn);
                    // The text with -99 is one character longer than drawn, so the search then
                    // resumes on its last digit. No key can begin there, so nothing is matched
                    // twice.
                    at += drawn.size();
                }
                rules << rule;
            }
        }
        std::shuffle(rules.begin(), rules.end(), random);
        const qsizetype styleLine = others.indexOf(QStringLiteral("<style type=text/css>"));
        // A position of -1 would put the rules at the very top of the page, outside the style
        // block.
        ASSERT_GE(styleLine, 0);
        // Each rule goes directly under the style line and pushes the earlier ones down, so they
        // end in the reverse of the shuffled order.
        for (const QString &rule : std::as_const(rules))
            others.insert(styleLine + 1, rule);
        const QString text = others.join(u'\n');
        QTemporaryDir work;
        QMap<QString, QByteArray> files;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            files.insert(name + u'/' + it.key(), it.value());
        files.insert(name + QStringLiteral(".html"), text.toUtf8());
        // The page and its pictures are on disk before either reading, since both are given the
        // path.
        FileTree::write(work.path(), files);
        const QString path = QDir(work.path()).filePath(name + QStringLiteral(".html"));
        // Kept apart from the reading below: the conversion completes the records it is given, and
        // shared ones would hide a difference.
        const QList<PageRecord> dictionaryRecords = read(text, path);
        const auto fromDictionaries =
            SKTGraphic::graphicsWithProperties(RecordConversion::convertArrayToProperties(dictionaryRecords, name));
        // The page's whole text serves as the label, so a failing round can be seen in full.
        expectSameElements(fromDictionaries, SKTGraphic::graphicsWithProperties(read(text, path), name), text);
        compared += fromDictionaries.size();
    }
    // An average of at least five elements a round, so that the rounds cannot pass by yielding
    // nothing.
    EXPECT_GE(compared, size_t(40 * 5));
}

} // namespace
