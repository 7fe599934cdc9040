/*
 * Checks that preparing a page settles everything that generating it will read. The tests prepare
 * or draw a document, generate it, and compare the text, the element properties, the change
 * signals and digests of the files in the work folder. Some pages are random but seeded, others
 * are fixed mixes of text, pictures, galleries, slideshows and tables. Order matters throughout:
 * preparation comes before the counts and snapshots are taken, so that only what generation does
 * afterwards can show up as a difference.
 */
#include "CodegenTestSupport.h"

#include "document/PageSnapshot.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "support/GeneratedPages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <random>

namespace {

using namespace codegen_test;

using Files = QMap<QString, QByteArray>;

// Every file under the folder, by relative path, with a digest of its bytes.
Files snapshot(const QString &folder)
{
    // Keys are relative to the folder, so snapshots of two different temporary folders can be
    // compared directly.
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a
        // failed open the file is still listed, with the digest of no bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(folder).relativeFilePath(path),
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

TransformViewPointer picture(const QString &name, int row, int column)
{
    auto record = std::make_shared<TransformView>();
    record->setImageName(name);
    record->setImageType(QStringLiteral("PNG"));
    record->setRowSpot(row);
    record->setColumnSpot(column);
    record->setOriginalWidth(40);
    record->setOriginalHeight(20);
    // As read from a page file: owned by another template, not selectable
    // until the owner hands its own values down.
    record->setTemplateName(QStringLiteral("basetemplate"));
    record->setImage(redPicture(QSize(40, 20)));
    return record;
}

QVariantList listOf(const QList<TransformViewPointer> &pictures)
{
    // The variants carry shared pointers, so the element built from the list gets these very
    // records, not copies of them.
    QVariantList list;
    for (const TransformViewPointer &record : pictures)
        list << QVariant::fromValue(record);
    return list;
}

// A page of a text, a picture with a mask, a gallery of two pictures and a
// slideshow of two slides, its work folder at the path.
void fillPage(SKTDocument &document, const QString &workFolder)
{
    // The plain page is set up first and its work folder afterwards. The page's own folder is made
    // here, before any run writes pictures into it.
    makePlainPage(document);
    document.location().tempSavePathLocal = workFolder;
    QDir(workFolder).mkpath(QStringLiteral("index"));
    std::shared_ptr<SKTImage> image = imageElement({{QStringLiteral("borderHexColorString"), QStringLiteral("CLEAR0")}});
    image->setInputImage(redPicture(QSize(40, 20)));
    // The mask has the picture's size, 40 by 20, and makes the run write a mask file next to the
    // picture.
    QImage mask(40, 20, QImage::Format_ARGB32);
    mask.fill(Qt::black);
    image->setMaskImage(mask);

    // The gallery belongs to "index" while its records still say "basetemplate", so the output can
    // show whether the owner's values were handed down.
    std::shared_ptr<SKTGalleryGrid> gallery(SKTGalleryGrid::initWithProperties(
        {{QStringLiteral("numOfGalleryRows"), QStringLiteral("1")},
         {QStringLiteral("numOfGalleryColumns"), QStringLiteral("2")},
         {QStringLiteral("padding"), QStringLiteral("5")},
         {QStringLiteral("templateName"), QStringLiteral("index")},
         {QStringLiteral("imageArray"), listOf({picture(QStringLiteral("image5"), 0, 0),
                                                picture(QStringLiteral("image6"), 0, 1)})}}));
    gallery->setBounds(QRectF(10, 200, 300, 150));
    std::shared_ptr<SKTSlideshow> slideshow(SKTSlideshow::initWithProperties(
        {{QStringLiteral("templateName"), QStringLiteral("index")},
         {QStringLiteral("imageArray"), listOf({picture(QStringLiteral("image7"), -99, -99),
                                                picture(QStringLiteral("image8"), -99, -99)})}}));
    slideshow->setBounds(QRectF(350, 200, 200, 100));
    // The numbers are the positions of the four elements, in the same order as the list before
    // them.
    document.insertGraphics({textElement({{QStringLiteral("textHexColorString"), QStringLiteral("CLEAR0")}}), image,
                             gallery, slideshow},
                            {0, 1, 2, 3});
}

// Counts every change an element announces.
struct ChangeCount {
    // Connects to the elements present now; any inserted later are not counted. Build it after
    // preparation, or the changes preparation makes are counted too.
    explicit ChangeCount(const SKTDocument &document)
    {
        for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
            // Holds the address of this object, so a ChangeCount has to stay where it was built.
            // Its QObject member already prevents copying.
            const auto count = [this] { ++changes; };
            QObject::connect(graphic.get(), &SKTGraphic::valueChanged, &context, count);
            QObject::connect(graphic.get(), &SKTGraphic::drawingBoundsChanged, &context, count);
            QObject::connect(graphic.get(), &SKTGraphic::drawingContentsChanged, &context, count);
        }
    }
    // Receiver of the connections: when it is destroyed Qt drops them, so no element calls a
    // counter that is gone.
    QObject context;
    int changes = 0;
};

// A form page at random: texts of every form type and none, with links with
// and without a target, clear colours and unset unit words, among
// rectangles; each submit button says "Send" and its number.
void fillRandomTextPage(SKTDocument &document, unsigned seed)
{
    makePlainPage(document);
    document.location().pageFileExtension = QStringLiteral("php");
    std::mt19937 random(seed);
    const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    // No value and an empty string are separate entries here and in the lists below, because a
    // fallback may treat the two differently.
    const OptionalText formTypes[] = {std::nullopt,           QString(),
                                      QStringLiteral("textLabel"), QStringLiteral("radio"),
                                      QStringLiteral("checkbox"),  QStringLiteral("text"),
                                      QStringLiteral("password"),  QStringLiteral("textarea"),
                                      QStringLiteral("submit")};
    const OptionalText links[] = {std::nullopt, QString(), QStringLiteral("http://example.com/boats"),
                                  QStringLiteral("sails.html")};
    const OptionalText words[] = {std::nullopt, QString(), QStringLiteral("(null)"), QStringLiteral("pixel"),
                                  QStringLiteral("%")};
    const QString colours[] = {QStringLiteral("CLEAR0"), QStringLiteral("4F4C4C")};
    std::vector<SKTDocument::GraphicPtr> graphics;
    SKTDocument::IndexSet indexes;
    for (int i = 0; i < 60; ++i) {
        SKTDocument::GraphicPtr graphic;
        if (pick(8) == 0) {
            graphic = std::make_shared<SKTRectangle>();
        } else {
            const OptionalText type = formTypes[pick(9)];
            // A type without a value compares unequal to "submit". Buttons always get a text of
            // their own, for example "Send 7" for the eighth element, so the test can tell which
            // button's text was kept; about a quarter of the other texts are empty.
            const QString text = type == QStringLiteral("submit") ? QStringLiteral("Send %1").arg(i)
                                 : pick(4) == 0                    ? QString()
                                                                   : QStringLiteral("Text %1").arg(i);
            // Elements are 30 high and start 35 apart: the first covers 0 to 30 and the second
            // starts at 35, so they never overlap vertically, wherever they fall across the page.
            graphic = textElement({{QStringLiteral("textString"), text},
                                   {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {150, 30}}")
                                                                  .arg(pick(600))
                                                                  .arg(i * 35)}});
            graphic->setFormType(type);
            graphic->setTextHexColorString(colours[pick(2)]);
        }
        // A third of the elements get -99. The others share six tags, 0 to 5, so with 60 elements
        // several usually fall under the same tag.
        graphic->setFormTag(pick(3) == 0 ? -99 : pick(6));
        graphic->setFormOptionTag(pick(3) == 0 ? -99 : pick(3));
        graphic->setLink(links[pick(4)]);
        graphic->setLinkOption(pick(2) == 0 ? OptionalText() : OptionalText(QStringLiteral("_blank")));
        graphic->setBorderHexColorString(colours[pick(2)]);
        graphic->setTopPaddingType(words[pick(5)]);
        graphic->setRightMarginType(words[pick(5)]);
        graphics.push_back(graphic);
        indexes << i;
    }
    document.insertGraphics(graphics, indexes);
}

QList<QVariantMap> propertiesOf(const SKTDocument &document)
{
    // Keeps the order of the document's graphics, so two lists are equal only if both the
    // elements' order and their values are.
    QList<QVariantMap> properties;
    for (const SKTDocument::GraphicPtr &graphic : document.graphics())
        properties << graphic->properties();
    return properties;
}

} // namespace

// The preparation stores what the element stages fall back to without
// writing the page; a full run after it must find every fallback stored
// (nothing to change, nothing announced), and the front-most submit
// button's text kept for the form mailer.
TEST(PageGenerator, PreparationStoresWhatAFullRunWould)
{
    // The layout mode is a global. The guard puts the edition's settings back however the test
    // ends, so later tests do not inherit the responsive mode.
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const bool responsive : {false, true}) {
        for (const auto purpose : {GenerationOptions::Purpose::Design, GenerationOptions::Purpose::Publish}) {
            // Fifteen seeds, two layouts and two purposes make 60 pages. The trace prints all
            // three values, which is enough to rebuild a failing page.
            for (unsigned seed = 1; seed <= 15; ++seed) {
                SCOPED_TRACE(testing::Message() << responsive << " " << int(purpose) << " " << seed);
                gResponsiveLayoutMode = responsive;
                SKTDocument document;
                fillRandomTextPage(document, seed);
                // Starts from the value already stored, which is what must remain when the random
                // page has no submit button.
                QString frontSubmit = document.formSettings().formSubmitButtonValue;
                for (const SKTDocument::GraphicPtr &graphic : document.graphics())
                    if (graphic->formType() == QStringLiteral("submit")) {
                        frontSubmit = graphic->properties().value(SKTText::TextStringKey).toString();
                        // Graphics are listed from front to back, so the first button found is the
                        // front-most and the search ends there.
                        break;
                    }
                PageGenerator generator;
                const GenerationOptions options{QStringLiteral("index"), purpose};
                generator.prepare(document, options);
                EXPECT_EQ(document.formSettings().formSubmitButtonValue, frontSubmit);

                const QList<QVariantMap> prepared = propertiesOf(document);
                // Attached after preparation and just before the run, so any change counted was
                // made by generating.
                const ChangeCount count(document);
                const GeneratedPage page = generator.generate(document, options);
                EXPECT_FALSE(page.pageText.isEmpty());
                EXPECT_EQ(count.changes, 0);
                // Complements the count: this catches a value changed without a signal, while the
                // count catches one changed and then put back.
                EXPECT_EQ(propertiesOf(document), prepared);
            }
        }
    }
}

// Once prepared, a page is only read: its text is the same each time, no
// element announces a change and only saving writes files.
TEST(PageGenerator, GeneratingAPreparedPageChangesNothing)
{
    for (const auto purpose : {GenerationOptions::Purpose::Design, GenerationOptions::Purpose::Publish}) {
        SCOPED_TRACE(int(purpose));
        QTemporaryDir work;
        SKTDocument document;
        fillPage(document, work.path());
        PageGenerator generator;
        const GenerationOptions options{QStringLiteral("index"), purpose, true};
        generator.prepare(document, options);

        const ChangeCount count(document);
        // Taken after preparation, so files already in the folder at this point are not held
        // against generating.
        const Files before = snapshot(work.path());
        const GeneratedPage first = generator.generate(document, options);
        EXPECT_EQ(snapshot(work.path()), before) << "generating writes nothing";
        generator.writeFiles(document, first);
        const Files written = snapshot(work.path());
        // Confirms that the picture and its mask really were saved; otherwise the last comparison
        // could hold between two folders without them.
        ASSERT_TRUE(written.contains(QStringLiteral("index/image3@2x.PNG")));
        ASSERT_TRUE(written.contains(QStringLiteral("index/image3_mask.png")));

        // Runs with the saved files now in place, so the text must not depend on whether they
        // exist.
        const GeneratedPage second = generator.generate(document, options);
        EXPECT_FALSE(first.pageText.isEmpty());
        // Converted to std::string so that a failure prints readable text and the lines that
        // differ.
        EXPECT_EQ(second.pageText.toStdString(), first.pageText.toStdString());
        EXPECT_EQ(second.mediaInUse.size(), first.mediaInUse.size());
        EXPECT_EQ(count.changes, 0);
        EXPECT_EQ(snapshot(work.path()), written);
    }
}

// Drawing hands a gallery's and a slideshow's values down to their pictures;
// preparation does so too, so a page never drawn writes the same text and
// the same files.
TEST(PageGenerator, APageNeverDrawnIsWrittenAsADrawnOne)
{
    // Builds a new document and folder on each call, so the two runs share no elements or files.
    // The snapshot holds digests, so it stays usable after the folder is deleted on return.
    const auto written = [](bool drawn) {
        QTemporaryDir work;
        SKTDocument document;
        fillPage(document, work.path());
        if (drawn) {
            // The picture itself is not needed; rendering is called for the values that drawing
            // leaves in the elements.
            EXPECT_FALSE(PageSnapshot::render(document, QSize(600, 400)).isNull());
        }
        PageGenerator generator;
        const QString text = generatePage(generator, document, {QStringLiteral("index"),
                                                                GenerationOptions::Purpose::Design, true});
        return std::pair(text, snapshot(work.path()));
    };
    const auto [neverDrawn, neverDrawnFiles] = written(false);
    const auto [drawn, drawnFiles] = written(true);
    EXPECT_EQ(neverDrawn.toStdString(), drawn.toStdString());
    // The names are compared before the contents, so a missing file is reported by its path rather
    // than as a difference of digests.
    EXPECT_EQ(neverDrawnFiles.keys(), drawnFiles.keys());
    EXPECT_EQ(neverDrawnFiles, drawnFiles);
    // Without this, two runs that both left out the gallery and slide pictures would still count
    // as equal.
    for (const char *file : {"index/image5@2x.PNG", "index/image6@2x.PNG", "index/image7@2x.PNG"})
        EXPECT_TRUE(neverDrawnFiles.contains(QLatin1String(file))) << file;
}

// What drawing leaves in texts and a table's cells (the height of their
// laid-out text, a responsive cell's kind) is written as drawing would
// leave it, whether or not the page was drawn since its texts changed (an
// Undo, or elements out of view), in both layouts.
TEST(PageGenerator, TextsAndCellsChangedSinceTheyWereDrawnAreWrittenAsDrawn)
{
    const auto reset = qScopeGuard([] { resetEditionSettings(); });
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive ? "responsive" : "absolute");
        gResponsiveLayoutMode = responsive;
        SKTDocument document;
        makePlainPage(document);
        std::shared_ptr<SKTText> text = textElement({{QStringLiteral("bounds"), QStringLiteral("{{10, 20}, {120, 200}}")}});
        std::shared_ptr<SKTText> snippet = textElement({{QStringLiteral("textType"), QStringLiteral("HTMLSnippet")},
                                                        {QStringLiteral("snippetFormatFlag"), QStringLiteral("1")},
                                                        {QStringLiteral("bounds"), QStringLiteral("{{150, 20}, {120, 200}}")}});
        // The cell pointers are kept because the test changes a cell's text through them after the
        // table is built, which relies on the table holding these same cells.
        QList<myTextViewPointer> cells = gridCells(1, 2, 80, 120);
        cells.at(0)->textStorage()->setString(QStringLiteral("Sails"));
        std::shared_ptr<SKTTable> table(SKTTable::initWithProperties(
            tableDictionary(1, 2, cells, {{QStringLiteral("bounds"), QStringLiteral("{{10, 300}, {200, 140}}")}})));
        document.insertGraphics({text, snippet, table}, {0, 1, 2});
        const auto writtenAfterDrawing = [&document] {
            EXPECT_FALSE(PageSnapshot::render(document, QSize(600, 500)).isNull());
            return generateTwice(document);
        };
        // The first round leaves the elements with values drawn for their old texts, which is what
        // makes them out of date after the change below.
        writtenAfterDrawing();

        // Four lines are taller than the texts drawn before, so a height left over from the first
        // drawing would show in the page.
        const QString lines = QStringLiteral("One\nTwo\nThree\nFour");
        text->contents().setString(lines);
        snippet->contents().setString(lines);
        cells.at(0)->textStorage()->setString(lines);
        // Has to come before the second drawing, which would refresh the stored heights and hide
        // any stale value.
        const QString neverDrawn = generateTwice(document);
        EXPECT_EQ(neverDrawn.toStdString(), writtenAfterDrawing().toStdString());
    }
}
