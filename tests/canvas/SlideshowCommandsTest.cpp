#include "PictureCommandsTesting.h"

#include "canvas/PictureCommands.h"
#include "canvas/factories/SamplePictures.h"
#include "canvas/factories/SlideshowFactory.h"
#include "canvas/factories/SlideshowImages.h"
#include "canvas/menus/CanvasMenuPredicates.h"
#include "model/core/BoxModel.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "support/FileTree.h"
#include "support/OwnPictureBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

class SlideshowCommandsTest : public PictureCommandsTesting {
protected:
    // A slideshow of as many slides as asked, the last current, selected as
    // the context menu leaves it.
    SKTSlideshow *slideshow(int slides)
    {
        auto *made = append(std::make_shared<SKTSlideshow>(), {0, 0, 500, 250});
        for (int i = 0; i < slides; ++i) {
            auto slide = std::make_shared<TransformView>();
            slide->setImage(samplePicture(4, 4));
            slide->setImageName(QStringLiteral("old%1").arg(i));
            made->addIntoImageArray(slide);
        }
        selection.setSelectionIndexes({document.indexOfGraphic(made)});
        EXPECT_TRUE(canvas.pictureCommands().slideShowOptionsShown());
        return made;
    }
    QStringList names(const SKTSlideshow &show) const
    {
        QStringList found;
        for (const TransformViewPointer &slide : show.imageArray())
            found << slide->imageName().value_or(QString());
        return found;
    }
};

// A dropped slideshow is 500 x 250 at the whole point with our three
// slides in order, the last current; Insert > Slideshow adds the same. Each
// is one undo step.
TEST_F(SlideshowCommandsTest, NewSlideshowsArriveWithTheThreeSampleSlides)
{
    dropItems({"quib_slideshow"}, {30.6, 40.4});
    canvas.pictureCommands().addSlideshow();
    ASSERT_EQ(document.graphicsCount(), 2);
    EXPECT_EQ(undo().count(), 2);
    const QList<SKTSlideshow *> made = document.graphicsOfKind<SKTSlideshow>();
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[1]->bounds(), QRectF(30, 40, 500, 250));
    for (SKTSlideshow *show : made) {
        EXPECT_EQ(show->bounds().size(), QSizeF(500, 250));
        ASSERT_EQ(show->totalNumofSlides(), 3);
        EXPECT_EQ(show->currentImageIndex(), 0) << "a new slideshow shows its first slide";
        for (int number = 1; number <= 3; ++number) {
            const TransformViewPointer slide = show->imageArray()[number - 1];
            EXPECT_EQ(slide->image().convertToFormat(QImage::Format_RGB32),
                      SamplePictures::slide(number).convertToFormat(QImage::Format_RGB32))
                << "slide " << number;
            EXPECT_EQ(slide->imageEnlargeFlag(), 0);
            ASSERT_TRUE(slide->originalImagePath());
            EXPECT_TRUE(QFileInfo::exists(*slide->originalImagePath()));
        }
    }
    EXPECT_EQ(canvas.selectedSlideshow(), made[0]);
    EXPECT_EQ(QImageReader(QDir(work.path()).filePath("slide2.JPG")).format(), QByteArray("png"))
        << "PNG content under the JPG name";
    EXPECT_EQ(SlideshowFactory::slideshowProperties({}).value("textString"), QString("Right click to edit slideshow"));
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// In a section cell a slideshow takes the cell's width less 4 and is 496
// high.
TEST_F(SlideshowCommandsTest, InASectionCellASlideshowIs496High)
{
    gResponsiveLayoutMode = true;
    gSectionWidth = 1200;
    gSectionHeight = 400;
    dropItems({"quib_section1"}, {300, 100});
    const QList<SKTTable *> sections = document.graphicsOfKind<SKTTable>();
    ASSERT_EQ(sections.size(), 1);
    const QRectF content = BoxModel::of(*sections[0]).contentRect;
    dropItems({"quib_slideshow"}, content.center());
    const QList<SKTSlideshow *> made = document.graphicsOfKind<SKTSlideshow>();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->bounds().height(), 496);
    EXPECT_EQ(made[0]->sectionNumber(), sections[0]->sectionNumber());
}

// Three files added to two slides come after them in order, the last
// current.
TEST_F(SlideshowCommandsTest, AddedSlidesFollowTheOthersAndTheLastIsCurrent)
{
    SKTSlideshow *show = slideshow(2);
    dialogs.openAnswers << QStringList{pictureFile("a.png", 10, 8), pictureFile("b.gif", 20, 8),
                                       pictureFile("c.jpg", 30, 8)};
    canvas.pictureCommands().addSlideshowImage();
    ASSERT_EQ(show->totalNumofSlides(), 5);
    EXPECT_EQ(show->currentImageIndex(), 4);
    EXPECT_EQ(names(*show).mid(0, 2), QStringList({"old0", "old1"}));
    EXPECT_EQ(show->imageArray()[2]->originalWidth(), 10);
    EXPECT_EQ(show->imageArray()[4]->originalWidth(), 30);
    EXPECT_EQ(show->imageArray()[3]->imageType(), QString("JPG"));
    EXPECT_EQ(dialogs.openPanels[0].title, QString("Add one or more images to slideshow"));
    EXPECT_EQ(dialogs.openPanels[0].prompt, QString("Select"));
}

// Pictures dropped on a slideshow are one undo step, which takes them out
// and shows the slide shown before; redo puts them back.
TEST_F(SlideshowCommandsTest, ADropOnASlideshowIsOneUndoStep)
{
    SKTSlideshow *show = slideshow(2);
    show->setCurrentImageIndex(0);
    const int steps = undo().count();
    dropItems({pictureFile("a.png", 10, 8), pictureFile("b.png", 20, 8)}, {100, 100});
    ASSERT_EQ(show->totalNumofSlides(), 4);
    EXPECT_EQ(undo().count(), steps + 1);

    canvas.undo();
    EXPECT_EQ(names(*show), QStringList({"old0", "old1"}));
    EXPECT_EQ(show->currentImageIndex(), 0);
    canvas.redo();
    ASSERT_EQ(show->totalNumofSlides(), 4);
    EXPECT_EQ(show->imageArray()[3]->originalWidth(), 20);
}

// Deleting: the only slide leaves -1, the middle keeps the index, the last
// steps back; an index off the list removes nothing. A slide deleted is one
// undo step that gives back the slides and the index, and Redo takes it
// again.
TEST_F(SlideshowCommandsTest, DeletingTheCurrentSlideKeepsOrStepsBackTheIndex)
{
    const struct {
        int slides;
        int current;
        QStringList left;
        int index;
    } cases[] = {
        {1, 0, {}, -1},
        {3, 1, {"old0", "old2"}, 1},
        {3, 2, {"old0", "old1"}, 1},
        {3, 5, {"old0", "old1", "old2"}, 5},
        {3, -1, {"old0", "old1", "old2"}, -1},
    };
    for (const auto &c : cases) {
        SKTSlideshow *show = slideshow(c.slides);
        show->setCurrentImageIndex(c.current);
        const QStringList before = names(*show);
        const int steps = undo().count();
        canvas.pictureCommands().deleteSlide();
        EXPECT_EQ(names(*show), c.left) << c.slides << " at " << c.current;
        EXPECT_EQ(show->currentImageIndex(), c.index) << c.slides << " at " << c.current;
        const bool removed = c.left != before;
        ASSERT_EQ(undo().count(), steps + (removed ? 1 : 0)) << c.slides << " at " << c.current;
        if (!removed)
            continue;
        canvas.undo();
        EXPECT_EQ(names(*show), before) << c.slides << " at " << c.current << " undone";
        EXPECT_EQ(show->currentImageIndex(), c.current) << c.slides << " at " << c.current << " undone";
        canvas.redo();
        EXPECT_EQ(names(*show), c.left) << c.slides << " at " << c.current << " redone";
        EXPECT_EQ(show->currentImageIndex(), c.index) << c.slides << " at " << c.current << " redone";
    }
}

// The replacing slide's original is no wider than the user's limit (5000
// for a limit below 1); the index stays.
TEST_F(SlideshowCommandsTest, AReplacedSlideIsStoredWithinTheSizeLimit)
{
    const struct {
        int limit;
        QSize picture;
        QSize stored;
    } cases[] = {
        {600, {1200, 800}, {600, 400}},
        {600, {500, 800}, {500, 800}},
        {0, {1200, 800}, {1200, 800}},
    };
    for (const auto &c : cases) {
        UserDefaults::standard().setObject(DataCentre::kMaxImageSizeKey, c.limit);
        SKTSlideshow *show = slideshow(3);
        show->setCurrentImageIndex(1);
        dialogs.openAnswers << QStringList{pictureFile("big.jpg", c.picture.width(), c.picture.height())};
        canvas.pictureCommands().replaceSlide();
        EXPECT_EQ(dialogs.openPanels.last().prompt, QString("Add New"));
        ASSERT_EQ(show->totalNumofSlides(), 3);
        EXPECT_EQ(show->currentImageIndex(), 1);
        const TransformViewPointer slide = show->imageArray()[1];
        EXPECT_NE(slide->imageName(), QString("old1"));
        EXPECT_EQ(QSize(slide->originalWidth(), slide->originalHeight()), c.stored) << c.limit;
        const QString original = pageFile(*slide->imageName() + "o.JPG");
        EXPECT_EQ(QImageReader(original).size(), c.stored) << c.limit;
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Files added as slides, and a file replacing a slide, are stored as their
// own coded pictures, cleaned of their owners' data, and kept with their
// slides: not re-encoded from their pixels.
TEST_F(SlideshowCommandsTest, SlideFilesAreStoredAsTheirOwnCleanedPictures)
{
    const QList<OwnPictureBytes::File> files = OwnPictureBytes::files();
    QStringList paths;
    for (const OwnPictureBytes::File &file : files)
        paths << FileTree::writeFile(work.path(), QLatin1String(file.name), file.bytes);
    SKTSlideshow *show = slideshow(1);
    dialogs.openAnswers << paths;
    canvas.pictureCommands().addSlideshowImage();
    ASSERT_EQ(show->totalNumofSlides(), 1 + files.size());
    QList<std::pair<TransformViewPointer, QByteArray>> stored;
    for (qsizetype i = 0; i < files.size(); ++i)
        stored.append({show->imageArray()[1 + i], files[i].bytes});
    show->setCurrentImageIndex(0);
    dialogs.openAnswers << QStringList{paths.first()};
    canvas.pictureCommands().replaceSlide();
    stored.append({show->imageArray()[0], files.first().bytes});

    for (const auto &[slide, file] : stored) {
        SCOPED_TRACE(slide->imageName().value_or(QString()).toStdString());
        QFile original(pageFile(*slide->imageName() + "o." + *slide->imageType()));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        const QStringList faults = OwnPictureBytes::faults(bytes, file);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
        EXPECT_TRUE(slide->originalBytes() == bytes) << "kept with the slide";
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Originals that cannot be stored (the page folder is gone) do not stop
// the slides; each command tells it once.
TEST_F(SlideshowCommandsTest, OriginalsThatCannotBeStoredAreToldOncePerCommand)
{
    ASSERT_TRUE(QDir(pageFile("")).removeRecursively());
    // A file where the page's folder goes: no folder can be made there.
    QFile blocker(QFileInfo(pageFile("x")).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SKTSlideshow *show = slideshow(1);
    dialogs.openAnswers << QStringList{pictureFile("a.png", 10, 8), pictureFile("b.png", 20, 8)};
    canvas.pictureCommands().addSlideshowImage();
    EXPECT_EQ(show->totalNumofSlides(), 3);
    EXPECT_EQ(dialogs.alerts.size(), 1);

    dialogs.openAnswers << QStringList{pictureFile("c.png", 30, 8)};
    canvas.pictureCommands().replaceSlide();
    EXPECT_EQ(show->imageArray()[2]->originalWidth(), 30);
    EXPECT_EQ(dialogs.alerts.size(), 2);
}

// The predicates, the link and automatic play; the link and automatic play
// are undone as the page writes them.
TEST_F(SlideshowCommandsTest, PredicatesLinkAndAutomaticPlay)
{
    SKTSlideshow *empty = slideshow(0);
    EXPECT_TRUE(canvas.pictureCommands().slideShowOptionsShown());
    EXPECT_FALSE(canvas.pictureCommands().slideShowImageEditingOptionsShown());
    SKTSlideshow *show = slideshow(2);
    EXPECT_TRUE(canvas.pictureCommands().slideShowImageEditingOptionsShown());
    EXPECT_EQ(canvas.selectedSlideshow(), show);
    selection.setSelectionIndexes({document.indexOfGraphic(show), document.indexOfGraphic(empty)});
    EXPECT_FALSE(canvas.pictureCommands().slideShowOptionsShown());
    EXPECT_FALSE(canvas.pictureCommands().slideShowImageEditingOptionsShown());

    show->setCurrentImageIndex(0);
    canvas.pictureCommands().saveSlideLink("https://example.com/first");
    EXPECT_EQ(show->imageArray()[0]->link(), QString("https://example.com/first"));
    EXPECT_FALSE(show->imageArray()[1]->link());
    canvas.undo();
    EXPECT_FALSE(show->imageArray()[0]->link()) << "link undone";
    canvas.redo();
    EXPECT_EQ(show->imageArray()[0]->link(), QString("https://example.com/first")) << "link redone";

    EXPECT_FALSE(CanvasMenuPredicates::isItAlreadyEnlarged(canvas.heldReferences()));
    auto *picture = append(std::make_shared<SKTImage>(), {600, 0, 50, 50});
    canvas.setSelectedImage(picture);
    EXPECT_FALSE(CanvasMenuPredicates::isItAlreadyEnlarged(canvas.heldReferences()));
    picture->setImageEnlargeFlag(1);
    EXPECT_TRUE(CanvasMenuPredicates::isItAlreadyEnlarged(canvas.heldReferences()));

    const int before = show->slideShowAutomaticFlag();
    canvas.pictureCommands().automateSlideShow();
    EXPECT_NE(show->slideShowAutomaticFlag(), before);
    canvas.undo();
    EXPECT_EQ(show->slideShowAutomaticFlag(), before) << "automatic play undone";
    canvas.redo();
    EXPECT_NE(show->slideShowAutomaticFlag(), before) << "automatic play redone";
    canvas.pictureCommands().automateSlideShow();
    EXPECT_EQ(show->slideShowAutomaticFlag(), before);
}

// A slideshow that has left the page (kept alive by the undo step) takes
// no slides.
TEST_F(SlideshowCommandsTest, ASlideshowThatLeftThePageTakesNoSlides)
{
    canvas.pictureCommands().addSlideshow();
    SKTSlideshow *made = canvas.selectedSlideshow();
    ASSERT_NE(made, nullptr);
    canvas.undo();
    ASSERT_EQ(document.graphicsCount(), 0);
    dialogs.openAnswers << QStringList{pictureFile("a.png", 8, 8)};
    canvas.pictureCommands().addSlideshowImage();
    EXPECT_TRUE(canvas.pictureCommands().proceedsToAddSlideshowImage({pictureFile("b.png", 8, 8)}).isEmpty());
    canvas.pictureCommands().deleteSlide();
    EXPECT_EQ(made->totalNumofSlides(), 3);
    EXPECT_TRUE(dialogs.openPanels.isEmpty());
}

} // namespace
