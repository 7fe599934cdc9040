#include "CanvasInteraction.h"

#include "canvas/CanvasClipboard.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "factories/PictureSamples.h"
#include "model/io/ElementPasteboard.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"
#include "platform/BundleInfo.h"
#include "platform/PropertyList.h"
#include "support/ScriptedDialogService.h"

#include "../model/TableSamples.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

// A canvas with a page folder for pictures' originals, the user's answers
// scripted, the clipboard empty and nothing copied before.
class CanvasClipboardTest : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        ASSERT_TRUE(work.isValid());
        gWorkingFolderPath = work.path();
        canvas.setFrameSize(QSizeF(1200, 1600));
        clipboard().clear();
    }
    void TearDown() override
    {
        CanvasClipboard::lastCopy().tables.clear();
        CanvasClipboard::lastCopy().copyId.clear();
        clipboard().clear();
        CanvasInteraction::TearDown();
    }

    SKTTable *table(const QRectF &bounds, QLatin1String gridType = SKTTable::TableGridType)
    {
        return append(std::shared_ptr<SKTTable>(gridTable(1, 2, {{"gridType", QString(gridType)}})), bounds);
    }
    SKTImage *picture(const QRectF &bounds, const QString &name)
    {
        auto image = std::make_shared<SKTImage>();
        image->setInputImage(samplePicture(20, 10));
        image->setImageName(name);
        image->setImageType(QStringLiteral("PNG"));
        return append(image, bounds);
    }
    void select(SKTGraphicView &view, const QList<SKTGraphic *> &graphics)
    {
        IndexSet indexes;
        for (SKTGraphic *graphic : graphics)
            indexes << view.boundDocument()->indexOfGraphic(graphic);
        std::sort(indexes.begin(), indexes.end());
        view.changeSelectionIndexes(indexes);
    }
    // The page's elements that were not on it before, in page order.
    static QList<SKTGraphic *> addedTo(const SKTDocument &page, const QList<SKTGraphic *> &before)
    {
        QList<SKTGraphic *> added;
        for (const auto &graphic : page.graphics())
            if (!before.contains(graphic.get()))
                added << graphic.get();
        return added;
    }
    static QList<SKTGraphic *> elementsOf(const SKTDocument &page)
    {
        QList<SKTGraphic *> graphics;
        for (const auto &graphic : page.graphics())
            graphics << graphic.get();
        return graphics;
    }
    template <typename Kind>
    static Kind *onlyOne(const QList<SKTGraphic *> &graphics)
    {
        Kind *found = nullptr;
        for (SKTGraphic *graphic : graphics)
            if (auto *kind = qobject_cast<Kind *>(graphic)) {
                EXPECT_EQ(found, nullptr) << "more than one of the kind";
                found = kind;
            }
        return found;
    }

    QTemporaryDir work;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

// Each paste of the same copy goes one step further; the originals stay, a
// table comes back as a new table each time, each paste is one undo step,
// and undoing them leaves the page as it was. Where elements must not
// overlap, every paste lands on the copied places.
TEST_F(CanvasClipboardTest, RepeatedPastesCascadeFromTheCopyAndUndoOneByOne)
{
    for (const bool noOverlap : {false, true}) {
        SCOPED_TRACE(noOverlap ? "no overlap" : "absolute");
        gNoOverlapLayout = noOverlap;
        SKTText *original = text({100, 100, 80, 40});
        SKTTable *grid = table({300, 120, 100, 30});
        const QList<SKTGraphic *> page = elementsOf(document);
        select(canvas, {original, grid});
        canvas.clipboard().copy();

        const int steps = undo().count();
        QSet<SKTGraphic *> tableCopies{grid};
        for (int n = 1; n <= 3; ++n) {
            const QList<SKTGraphic *> before = elementsOf(document);
            canvas.clipboard().paste();
            const QList<SKTGraphic *> added = addedTo(document, before);
            ASSERT_EQ(added.size(), 2);
            const double step = noOverlap ? 0 : 10 * n;
            auto *textCopy = onlyOne<SKTText>(added);
            auto *tableCopy = onlyOne<SKTTable>(added);
            ASSERT_TRUE(textCopy && tableCopy);
            EXPECT_EQ(textCopy->bounds(), original->bounds().translated(step, step)) << n;
            EXPECT_EQ(tableCopy->bounds().topLeft(), grid->bounds().topLeft() + QPointF(step, step)) << n;
            EXPECT_FALSE(tableCopies.contains(tableCopy));
            tableCopies << tableCopy;
            EXPECT_EQ(selected(), (IndexSet{0, 1})) << "the pasted elements are on top and selected";
            EXPECT_EQ(undo().count(), steps + n);
            EXPECT_EQ(undo().undoActionName(), QStringLiteral("Paste"));
        }
        EXPECT_EQ(original->bounds(), QRectF(100, 100, 80, 40));
        EXPECT_EQ(grid->bounds().topLeft(), QPointF(300, 120));

        for (int n = 0; n < 3; ++n)
            undo().undo();
        EXPECT_EQ(elementsOf(document), page);

        IndexSet all;
        for (int index = 0; index < document.graphicsCount(); ++index)
            all << index;
        undo().disableUndoRegistration();
        document.removeGraphicsAtIndexes(all);
        undo().enableUndoRegistration();
        undo().removeAllActions();
    }
}

// Two windows share the clipboard: the other window's first paste lands on
// the copied place, its second one step away; the copying window goes on
// with its own count.
TEST_F(CanvasClipboardTest, ASecondWindowStartsItsOwnCascade)
{
    SKTDocument otherPage;
    GraphicSelection otherSelection;
    otherSelection.setDocument(&otherPage);
    SKTGraphicView other;
    other.setFrameSize(QSizeF(1200, 1600));
    other.bindGraphics(&otherPage);
    other.bindSelectionIndexes(&otherSelection);

    SKTText *original = text({100, 100, 80, 40});
    select(canvas, {original});
    canvas.clipboard().copy();

    for (const double step : {0, 10}) {
        const QList<SKTGraphic *> before = elementsOf(otherPage);
        other.clipboard().paste();
        const QList<SKTGraphic *> added = addedTo(otherPage, before);
        ASSERT_EQ(added.size(), 1);
        EXPECT_EQ(added[0]->bounds(), original->bounds().translated(step, step));
    }
    canvas.clipboard().paste();
    EXPECT_EQ(document.graphics().front()->bounds(), original->bounds().translated(10, 10));
}

// A slideshow cannot be copied: one alert, worded for one element or
// several, and neither the clipboard nor the copied tables change, so the
// next paste still brings back the earlier copy.
TEST_F(CanvasClipboardTest, ASlideshowInTheSelectionRefusesTheCopy)
{
    SKTTable *copiedTable = table({300, 120, 100, 30});
    SKTText *other = text({100, 400, 80, 40});
    SKTTable *otherTable = table({300, 400, 100, 30});
    auto *slideshow = append(std::make_shared<SKTSlideshow>(), {500, 400, 100, 100});

    struct Case {
        const char *what;
        QList<SKTGraphic *> selection;
        QLatin1String detail;
    };
    const Case cases[] = {
        {"alone", {slideshow}, CanvasClipboard::SlideshowAlertDetailOne},
        {"with others", {other, otherTable, slideshow}, CanvasClipboard::SlideshowAlertDetailSeveral},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        select(canvas, {copiedTable});
        canvas.clipboard().copy();
        const QByteArray data = clipboard().mimeData()->data(ElementPasteboard::ZavidiPasteboardType);
        dialogs.alerts.clear();

        select(canvas, c.selection);
        canvas.clipboard().copy();
        ASSERT_EQ(dialogs.alerts.size(), 1);
        EXPECT_EQ(dialogs.alerts[0].message, QString(CanvasClipboard::SlideshowAlertMessage));
        EXPECT_EQ(dialogs.alerts[0].informativeText, QString(c.detail));
        EXPECT_EQ(clipboard().mimeData()->data(ElementPasteboard::ZavidiPasteboardType), data);
        ASSERT_EQ(CanvasClipboard::lastCopy().tables.size(), 1);
        EXPECT_EQ(CanvasClipboard::lastCopy().tables[0].get(), copiedTable);

        const QList<SKTGraphic *> before = elementsOf(document);
        canvas.clipboard().paste();
        const QList<SKTGraphic *> added = addedTo(document, before);
        ASSERT_EQ(added.size(), 1);
        EXPECT_TRUE(qobject_cast<SKTTable *>(added[0]));
    }
}

// Only text boxes, pictures, lines and the rebuilt tables are pasted; what
// is selected afterwards is exactly what was pasted.
TEST_F(CanvasClipboardTest, KindsThatAreNotPastedAreLeftOutOfPasteAndSelection)
{
    auto *gallery = append(std::make_shared<SKTGalleryGrid>(), {100, 300, 200, 100});
    SKTText *original = text({100, 100, 80, 40});
    select(canvas, {gallery, original});
    canvas.clipboard().copy();

    const QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().paste();
    const QList<SKTGraphic *> added = addedTo(document, before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(qobject_cast<SKTText *>(added[0]));
    EXPECT_EQ(canvas.selectedGraphics(), added);
}

// Files copied in a file manager: one picture file becomes a picture at
// (50, 50) in one step; several add nothing.
TEST_F(CanvasClipboardTest, OnePictureFilePastesAPictureSeveralNothing)
{
    const QString path = QDir(work.path()).filePath("sample.png");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(encodedPicture(samplePicture(40, 30), "png"));
    }
    for (const int files : {1, 2}) {
        SCOPED_TRACE(files);
        auto *data = new QMimeData;
        data->setUrls(QList<QUrl>(files, QUrl::fromLocalFile(path)));
        clipboard().setMimeData(data);
        const int steps = undo().count();
        const QList<SKTGraphic *> before = elementsOf(document);
        canvas.clipboard().paste();
        const QList<SKTGraphic *> added = addedTo(document, before);
        if (files == 1) {
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(qobject_cast<SKTImage *>(added[0]));
            EXPECT_EQ(added[0]->bounds().topLeft(), QPointF(50, 50));
            EXPECT_EQ(undo().count(), steps + 1);
        } else {
            EXPECT_TRUE(added.isEmpty());
            EXPECT_EQ(undo().count(), steps);
        }
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Duplicate: a table first in the selection is copied alone, in its own
// place; anything else is copied and pasted one step away, pictures under
// new names with originals of their own.
TEST_F(CanvasClipboardTest, DuplicateTakesATableFirstAloneElseCopiesAndPastes)
{
    SKTTable *grid = table({300, 120, 100, 30});
    SKTText *original = text({100, 100, 80, 40});
    SKTImage *image = picture({100, 200, 20, 10}, QStringLiteral("image1"));

    select(canvas, {grid, original});
    QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().duplicate();
    QList<SKTGraphic *> added = addedTo(document, before);
    ASSERT_EQ(added.size(), 1);
    ASSERT_TRUE(qobject_cast<SKTTable *>(added[0]));
    EXPECT_EQ(added[0]->bounds().topLeft(), grid->bounds().topLeft());

    select(canvas, {original, image});
    before = elementsOf(document);
    canvas.clipboard().duplicate();
    added = addedTo(document, before);
    ASSERT_EQ(added.size(), 2);
    auto *textCopy = onlyOne<SKTText>(added);
    auto *imageCopy = onlyOne<SKTImage>(added);
    ASSERT_TRUE(textCopy && imageCopy);
    EXPECT_EQ(textCopy->bounds(), original->bounds().translated(10, 10));
    EXPECT_EQ(imageCopy->bounds(), image->bounds().translated(10, 10));
    EXPECT_NE(imageCopy->imageName(), image->imageName());
    EXPECT_TRUE(QFileInfo(imageCopy->originalImagePath()).isFile());
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The copy of a table shares no record with the original: new cells, new
// picture names (distinct from the page's and from each other) with their
// originals written, the background copied, a section number of its own.
TEST_F(CanvasClipboardTest, ATableCopySharesNoRecordWithTheOriginal)
{
    picture({0, 0, 20, 10}, QStringLiteral("image1"));
    SKTTable *original = table({300, 120, 100, 30});
    QList<TransformViewPointer> cellPictures{tablePicture(0, 0), tablePicture(0, 1)};
    for (const TransformViewPointer &cellPicture : cellPictures) {
        cellPicture->setImage(samplePicture(20, 10));
        cellPicture->setImageName(QStringLiteral("image2"));
    }
    original->setImageArray(cellPictures);
    auto background = std::make_shared<TransformView>();
    background->setImage(samplePicture(30, 30));
    background->setImageName(QStringLiteral("image3"));
    original->setTableBackgroundImage(background);
    original->cellHelperArray()[0]->textStorage()->setString(QStringLiteral("first"));

    SKTTable *copy = canvas.clipboard().duplicateTable(*original, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(document.graphics().front().get(), copy);
    EXPECT_NE(copy->sectionNumber(), original->sectionNumber());

    ASSERT_EQ(copy->imageArray().size(), 2);
    ASSERT_TRUE(copy->tableBackgroundImage());
    QList<TransformViewPointer> copiedPictures = copy->imageArray();
    copiedPictures << copy->tableBackgroundImage();
    QSet<QString> names{QStringLiteral("image1"), QStringLiteral("image2"), QStringLiteral("image3")};
    for (const TransformViewPointer &copied : copiedPictures) {
        const QString name = copied->imageName().value_or(QString());
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
        EXPECT_TRUE(QFileInfo(copied->originalImagePath().value_or(QString())).isFile()) << name.toStdString();
        EXPECT_FALSE(cellPictures.contains(copied) || copied == background);
    }
    EXPECT_EQ(copy->tableBackgroundImage()->image().size(), QSize(30, 30));

    ASSERT_EQ(copy->cellHelperArray().size(), original->cellHelperArray().size());
    const myTextViewPointer &copiedCell = copy->cellHelperArray()[0];
    EXPECT_EQ(copiedCell->textStorage()->string(), QStringLiteral("first"));
    copiedCell->textStorage()->setString(QStringLiteral("edited"));
    EXPECT_EQ(original->cellHelperArray()[0]->textStorage()->string(), QStringLiteral("first"));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The copied tables go with the copy's own clipboard contents, wherever
// they are held: a clipboard manager taking the contents over keeps them,
// a picture another program puts there pastes without them.
TEST_F(CanvasClipboardTest, CopiedTablesComeBackOnlyWithTheirCopy)
{
    SKTTable *section = table({0, 100, 600, 200}, SKTTable::SectionGridType);
    select(canvas, {section});
    canvas.clipboard().copy();

    struct Case {
        const char *what;
        bool sameCopy;
    };
    for (const Case &c : {Case{"taken over by a clipboard manager", true}, Case{"another program's picture", false}}) {
        SCOPED_TRACE(c.what);
        auto *data = new QMimeData;
        if (c.sameCopy) {
            const QMimeData *held = clipboard().mimeData();
            for (const QString &format : held->formats())
                data->setData(format, held->data(format));
        } else {
            data->setImageData(samplePicture(40, 30));
        }
        clipboard().setMimeData(data);

        const QList<SKTGraphic *> before = elementsOf(document);
        canvas.clipboard().paste();
        const QList<SKTGraphic *> added = addedTo(document, before);
        if (c.sameCopy) {
            ASSERT_FALSE(added.isEmpty());
            EXPECT_TRUE(std::all_of(added.begin(), added.end(),
                                    [](SKTGraphic *graphic) { return qobject_cast<SKTTable *>(graphic); }));
        } else {
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(qobject_cast<SKTImage *>(added[0]));
            EXPECT_EQ(added[0]->bounds().topLeft(), QPointF(50, 50));
        }
    }
}

// Element data from any program: what is no list of elements, names no
// kind of ours, nests too deep or holds too many is refused whole, with
// nothing pasted and no undo step.
TEST_F(CanvasClipboardTest, HostileElementDataPastesNothing)
{
    QVariant bomb = QVariantList{};
    for (int depth = 0; depth < 200; ++depth)
        bomb = QVariantList{bomb};
    const QVariantMap unknown{{QString(SKTGraphic::ClassNameKey), QStringLiteral("NoSuchKind")},
                              {QStringLiteral("bounds"), QStringLiteral("{{0, 0}, {10, 10}}")}};
    const QVariantMap textBox{{QString(SKTGraphic::ClassNameKey), QStringLiteral("SKTText")},
                              {QStringLiteral("bounds"), QStringLiteral("{{0, 0}, {10, 10}}")}};

    struct Case {
        const char *what;
        QByteArray data;
        bool alert;
    };
    const Case cases[] = {
        {"no property list", QByteArray("bplist00\xff\xff\xff garbage", 20), true},
        {"a dictionary, not a list", PropertyList::toBinary(textBox), true},
        {"an unknown class", PropertyList::toBinary(QVariantList{unknown}), false},
        {"a nesting bomb", PropertyList::toBinary(bomb), true},
        {"too many elements",
         PropertyList::toBinary(QVariantList(CanvasClipboard::MaxPastedGraphics + 1, QVariant(textBox))), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.alerts.clear();
        auto *data = new QMimeData;
        data->setData(ElementPasteboard::ZavidiPasteboardType, c.data);
        clipboard().setMimeData(data);
        const int steps = undo().count();
        canvas.clipboard().paste();
        EXPECT_EQ(document.graphicsCount(), 0);
        EXPECT_EQ(undo().count(), steps);
        EXPECT_EQ(dialogs.alerts.size(), c.alert ? 1 : 0);
    }
}

// A picture's name and original path in element data are never taken: the
// pasted picture is named by the page and its original written in the
// page's folder.
TEST_F(CanvasClipboardTest, APastedPictureTakesNoNameOrPathFromTheData)
{
    SKTImage source;
    source.setInputImage(samplePicture(20, 10));
    source.setImageType(QStringLiteral("PNG"));
    source.setBounds({100, 100, 20, 10});
    QVariantMap properties =
        PropertyList::fromData(SKTGraphic::pasteboardDataWithGraphics({&source}))->toList().first().toMap();
    properties.insert(QString(SKTImage::OriginalImagePathKey), QStringLiteral("/etc/passwd"));
    properties.insert(QStringLiteral("imageName"), QStringLiteral("../../outside"));
    auto *data = new QMimeData;
    data->setData(ElementPasteboard::ZavidiPasteboardType, PropertyList::toBinary(QVariantList{properties}));
    clipboard().setMimeData(data);

    canvas.clipboard().paste();
    const QList<SKTImage *> pasted = document.graphicsOfKind<SKTImage>();
    ASSERT_EQ(pasted.size(), 1);
    const QString name = pasted[0]->imageName().value_or(QString());
    EXPECT_FALSE(name.isEmpty() || name.contains('/'));
    const QFileInfo original(pasted[0]->originalImagePath());
    EXPECT_TRUE(original.isFile());
    EXPECT_TRUE(original.absoluteFilePath().startsWith(QDir(work.path()).absolutePath()));
    EXPECT_EQ(QImage(original.absoluteFilePath()).size(), QSize(20, 10));
}

// Copied on another page, a text pasted here is this page's own: it keeps
// no template name, so the page writes its own, as reading it gives.
TEST_F(CanvasClipboardTest, APastedTextTakesNoTemplateNameFromTheData)
{
    SKTText *original = text({100, 100, 80, 40});
    original->setTemplateName(QStringLiteral("otherPage"));
    const QList<SKTGraphic *> before = elementsOf(document);
    select(canvas, {original});
    canvas.clipboard().copy();

    canvas.clipboard().paste();
    auto *pasted = onlyOne<SKTText>(addedTo(document, before));
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->templateName().value_or(QString()), QString());
}

// Cut is Copy, then Delete, in one step "Cut"; the cut table outlives its
// place on the page and still pastes. A refused copy deletes nothing.
TEST_F(CanvasClipboardTest, CutRemovesInOneStepAndTheCutTableStillPastes)
{
    SKTTable *grid = table({300, 120, 100, 30});
    SKTText *original = text({100, 100, 80, 40});
    auto *slideshow = append(std::make_shared<SKTSlideshow>(), {500, 400, 100, 100});

    select(canvas, {original, slideshow});
    canvas.clipboard().cut();
    EXPECT_EQ(document.graphicsCount(), 3);
    EXPECT_EQ(dialogs.alerts.size(), 1);

    select(canvas, {grid, original});
    const int steps = undo().count();
    canvas.clipboard().cut();
    EXPECT_EQ(elementsOf(document), QList<SKTGraphic *>{slideshow});
    EXPECT_EQ(undo().count(), steps + 1);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Cut"));

    canvas.clipboard().paste();
    const QList<SKTGraphic *> added = addedTo(document, {slideshow});
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(onlyOne<SKTTable>(added));
    EXPECT_TRUE(onlyOne<SKTText>(added));
}

// Originals that cannot be written are told once per paste; the pictures
// are pasted all the same.
TEST_F(CanvasClipboardTest, OriginalsThatCannotBeWrittenAreToldOnceAndThePicturesStay)
{
    picture({100, 100, 20, 10}, QStringLiteral("image1"));
    picture({100, 200, 20, 10}, QStringLiteral("image2"));
    canvas.changeSelectionIndexes({0, 1});
    canvas.clipboard().copy();
    const QString notAFolder = QDir(work.path()).filePath("file");
    {
        QFile out(notAFolder);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    gWorkingFolderPath = notAFolder;

    canvas.clipboard().paste();
    EXPECT_EQ(document.graphicsOfKind<SKTImage>().size(), 4);
    EXPECT_EQ(dialogs.alerts.size(), 1);
}

// Where pasted sections stack: copied sections come back one below the
// other from the insertion point down, 50 points apart, their elements
// following them; elements pasted into a section cell start at the
// insertion point and keep their vertical gaps.
class StackedPasteTest : public CanvasClipboardTest {
protected:
    void SetUp() override
    {
        CanvasClipboardTest::SetUp();
        BundleInfo bundle;
        bundle.displayName = QStringLiteral("Tarnel");
        bundle.identifier = QStringLiteral("org.quib.test");
        bundle.version = QStringLiteral("9.9");
        resetEditionSettings();
        EditionSetup::runAppSpecificSetups(bundle);
        ASSERT_TRUE(gStackPastedSections && gNoOverlapLayout && gResponsiveLayoutMode);
    }
    void TearDown() override
    {
        CanvasClipboardTest::TearDown();
        resetRuntimeState();
    }

    SKTTable *section(int number, const QRectF &bounds)
    {
        std::shared_ptr<SKTTable> grid = gridTable(1, 1, {{"gridType", "section"}}, int(bounds.width()),
                                                   int(bounds.height()));
        grid->SKTGraphic::setBounds(bounds);
        grid->setSectionNumber(number);
        grid->setSelectable(true);
        for (const myTextViewPointer &cell : grid->cellHelperArray())
            cell->setSectionNumber(number);
        place(grid, document.graphicsCount());
        return grid.get();
    }
    SKTText *member(int number, const QRectF &bounds)
    {
        SKTText *graphic = text(bounds);
        graphic->setSectionNumber(number);
        graphic->setSectionRowSpot(0);
        graphic->setSectionColumnSpot(0);
        return graphic;
    }
};

TEST_F(StackedPasteTest, CopiedSectionsStackFromTheInsertionPointWithTheirElements)
{
    SKTTable *upper = section(1, {0, 100, 600, 200});
    SKTTable *lower = section(2, {0, 400, 600, 150});
    SKTText *inUpper = member(1, {50, 150, 80, 40});
    SKTText *inLower = member(2, {60, 430, 80, 40});
    select(canvas, {upper, lower, inUpper, inLower});
    canvas.clipboard().copy();
    canvas.setLastTouchPoint({10, 1000.7});

    const QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().paste();
    const QList<SKTGraphic *> added = addedTo(document, before);
    QList<SKTTable *> sections;
    QList<SKTText *> texts;
    for (SKTGraphic *graphic : added) {
        if (auto *grid = qobject_cast<SKTTable *>(graphic))
            sections << grid;
        else if (auto *box = qobject_cast<SKTText *>(graphic))
            texts << box;
    }
    ASSERT_EQ(sections.size(), 2);
    ASSERT_EQ(texts.size(), 2);
    std::sort(sections.begin(), sections.end(),
              [](SKTTable *a, SKTTable *b) { return a->bounds().y() < b->bounds().y(); });
    std::sort(texts.begin(), texts.end(), [](SKTText *a, SKTText *b) { return a->bounds().y() < b->bounds().y(); });
    EXPECT_EQ(sections[0]->bounds().y(), 1000);
    EXPECT_EQ(sections[1]->bounds().y(), 1000 + 200 + 50);
    EXPECT_EQ(texts[0]->sectionNumber(), sections[0]->sectionNumber());
    EXPECT_EQ(texts[1]->sectionNumber(), sections[1]->sectionNumber());
    EXPECT_EQ(texts[0]->bounds().y() - sections[0]->bounds().y(), 50);
    EXPECT_EQ(texts[1]->bounds().y() - sections[1]->bounds().y(), 30);
}

TEST_F(StackedPasteTest, ElementsPastedIntoACellKeepTheirVerticalGaps)
{
    SKTTable *target = section(1, {0, 100, 600, 400});
    SKTText *first = text({50, 700, 80, 40});
    SKTText *second = text({70, 800, 80, 40});
    select(canvas, {first, second});
    canvas.clipboard().copy();
    canvas.setLastTouchPoint({100, 150});

    const QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().paste();
    QList<SKTGraphic *> added = addedTo(document, before);
    ASSERT_EQ(added.size(), 2);
    std::sort(added.begin(), added.end(),
              [](SKTGraphic *a, SKTGraphic *b) { return a->bounds().y() < b->bounds().y(); });
    EXPECT_EQ(added[0]->bounds().y(), 150);
    EXPECT_EQ(added[1]->bounds().y() - added[0]->bounds().bottom(), 60);
    EXPECT_EQ(added[0]->sectionNumber(), target->sectionNumber());
    EXPECT_EQ(added[1]->sectionNumber(), target->sectionNumber());
}

// A shape pasted into a cell keeps its size, as the toolbar's does, and
// what started at its top in the cell goes below it.
TEST_F(StackedPasteTest, AShapePastedIntoACellStaysRoundAboveWhatStartedThere)
{
    SKTTable *target = section(1, {0, 100, 600, 400});
    SKTText *words = member(1, {20, 150, 300, 40});
    words->updateTextString(QStringLiteral("Words"));
    SKTText *circle = text({50, 700, 140, 140});
    circle->updateTextString(QStringLiteral(" "));
    circle->setCornerRadius(70);
    select(canvas, {circle});
    canvas.clipboard().copy();
    canvas.setLastTouchPoint({100, 150});

    const QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().paste();
    const QList<SKTGraphic *> added = addedTo(document, before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0]->bounds().size(), QSizeF(140, 140));
    EXPECT_EQ(added[0]->bounds().y(), 150) << "at the insertion point";
    EXPECT_EQ(added[0]->sectionNumber(), target->sectionNumber());
    EXPECT_EQ(words->bounds().y(), 290) << "moved below the pasted circle";
}

// Pasted where no section lies, the elements get one of their own: the
// published page takes only what lies in section cells.
TEST_F(StackedPasteTest, ElementsPastedOutsideEverySectionGetASectionOfTheirOwn)
{
    section(1, {0, 100, 600, 400});
    SKTText *first = text({50, 700, 80, 40});
    SKTText *second = text({70, 800, 80, 40});
    select(canvas, {first, second});
    canvas.clipboard().copy();
    canvas.setLastTouchPoint({100, 2000});

    const QList<SKTGraphic *> before = elementsOf(document);
    canvas.clipboard().paste();
    const QList<SKTGraphic *> added = addedTo(document, before);
    ASSERT_EQ(added.size(), 3);
    const auto made = std::find_if(added.begin(), added.end(), [](SKTGraphic *graphic) { return graphic->isSection(); });
    ASSERT_NE(made, added.end()) << "a section at the insertion point";
    EXPECT_EQ((*made)->bounds().y(), 2000);
    EXPECT_NE((*made)->sectionNumber(), 1);
    for (SKTGraphic *graphic : added) {
        if (graphic == *made)
            continue;
        EXPECT_EQ(graphic->sectionNumber(), (*made)->sectionNumber());
        EXPECT_TRUE((*made)->bounds().contains(graphic->bounds().topLeft()));
    }
}

} // namespace
