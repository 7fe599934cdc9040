/*
 * Drives a slide show view through its public calls and buttons, with a scripted file dialog and a
 * fake host in place of the real ones. Choosing files queues a dialog answer; adding or replacing
 * then takes it, asks the host for an image name, writes the original into the host's page folder
 * and makes a slide. The tests compare the slide list, the arrows, the caption and the files on
 * disk.
 */
#include "canvas/QuibNSTextField.h"
#include "canvas/SlideShow.h"
#include "canvas/SlideShowHost.h"
#include "canvas/SlideStripView.h"

#include "model/datacentre/DataCentre.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Hands out image1, image2 and so on, and keeps the automatic flag the view switches. The counter
// is mutable because the naming call is const, and it tells a test how many names were asked for.
class FakeHost : public SlideShowHost {
public:
    QString getNextImageName() const override
    {
        // Only a null name means that none was fixed; an empty one still counts as fixed.
        if (!fixedName.isNull())
            return fixedName;
        return QStringLiteral("image%1").arg(++issued);
    }
    QString getCurrentDocPath() const override { return pageFolder; }
    int slideShowAutomaticFlag() const override { return automaticFlag; }
    void setSlideShowAutomaticFlag(int flag) override { automaticFlag = flag; }

    QString pageFolder;
    QString fixedName;
    mutable int issued = 0;
    int automaticFlag = 0;
};

class SlideShowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pageFolder.isValid() && pictures.isValid());
        host.pageFolder = pageFolder.path();
    }
    // The defaults are shared by the whole process, so settings left here would change the size of
    // images in later tests.
    void TearDown() override
    {
        UserDefaults::standard().removeObjectForKey(DataCentre::kMaxImageSizeKey);
        UserDefaults::standard().removeObjectForKey(DataCentre::kRetinaFlagKey);
    }

    // A picture file of the size in the pictures folder.
    QString pictureFile(const QString &name, const QSize &size = QSize(400, 300))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path, QFileInfo(name).suffix().toUpper() == "PNG" ? "PNG" : "JPG"));
        return path;
    }
    // Queues the answer for one panel. A panel that finds no answer counts as cancelled.
    void chooseFiles(const QStringList &paths) { dialogs.openAnswers.append(paths); }
    QString caption() const { return view.textView()->text(); }

    QTemporaryDir pageFolder;
    QTemporaryDir pictures;
    FakeHost host;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    // Declared last so that it is destroyed first, while the host it points to and the dialog
    // service still exist. The host's page folder is set only in SetUp, after the view has been
    // built.
    SlideShow view{QRect(20, 30, 400, 300), &host};
};

TEST_F(SlideShowTest, ANewViewShowsNoArrowsAndAnEmptyCaption)
{
    EXPECT_EQ(caption(), QLatin1String("Right click to edit slideshow (0/0)"));
    EXPECT_TRUE(view.nextButton()->isHidden());
    EXPECT_TRUE(view.previousButton()->isHidden());
    EXPECT_EQ(view.slideshowSize(), QRect(20, 30, 400, 300));
    // The arrows are placed within the view: 400 - 40 = 360 for the right one, with their tops at
    // half the height, 150.
    EXPECT_EQ(view.nextButton()->geometry(), QRect(360, 150, 40, 50));
    EXPECT_EQ(view.previousButton()->geometry(), QRect(0, 150, 40, 50));
    EXPECT_EQ(view.nextButton()->text(), QLatin1String(">"));
    QStringList commands;
    for (const QAction *action : view.slideshowMenu()->actions())
        commands << action->text();
    EXPECT_EQ(commands, QStringList({"Add Image", "Delete Image", "Replace Image", "Set Automatic"}));
}

TEST_F(SlideShowTest, AddedPicturesBecomeSlidesWithTheirOriginalsInThePageFolder)
{
    chooseFiles({pictureFile("a.png"), pictureFile("b.jpg"), pictureFile("c.PNG", {300, 600})});
    view.addNewSlide();

    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, QLatin1String("Add New"));
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions,
              QStringList({"jpg", "JPG", "png", "PNG", "jpeg", "JPEG", "GIF", "gif"}));
    EXPECT_TRUE(dialogs.openPanels[0].allowsMultipleSelection);

    ASSERT_EQ(view.imageArray().size(), 3);
    EXPECT_EQ(view.slideNumber(), 2);
    EXPECT_EQ(caption(), QLatin1String("Right click to edit slideshow (3/3)"));
    EXPECT_FALSE(view.previousButton()->isHidden());
    EXPECT_TRUE(view.nextButton()->isHidden());
    // Slides stand side by side, each 400 wide. Showing slide 2 scrolls by 2 * 400 = 800, so the
    // strip of 1200 is moved to x -800.
    EXPECT_EQ(view.scrollPosition(), 800);
    EXPECT_EQ(view.contentView()->geometry(), QRect(-800, 0, 1200, 300));
    EXPECT_EQ(view.contentView()->slides(), view.imageArray());

    const QStringList types = {"PNG", "JPG", "PNG"};
    for (int i = 0; i < 3; ++i) {
        const TransformView &slide = *view.imageArray()[i];
        EXPECT_EQ(slide.slideNumber(), i);
        EXPECT_EQ(view.grabSlide(i), view.imageArray()[i]);
        EXPECT_EQ(slide.imageName(), QStringLiteral("image%1").arg(i + 1));
        EXPECT_EQ(slide.imageType(), types[i]);
        EXPECT_EQ(slide.borderStyle(), QStringLiteral("none"));
        EXPECT_EQ(slide.link(), QString(""));
        EXPECT_EQ(slide.alpha(), 1.0f);
        const QString original = pageFolder.filePath(QStringLiteral("image%1o.%2").arg(i + 1).arg(types[i]));
        EXPECT_TRUE(QFileInfo::exists(original)) << original.toStdString();
    }
    EXPECT_EQ(QImageReader(pageFolder.filePath("image3o.PNG")).size(), QSize(300, 600));
    EXPECT_EQ(QImageReader(pageFolder.filePath("image2o.JPG")).format(), "jpeg");
    // Landscape slides fill the width and are centred vertically; the
    // portrait one fills the width on its long side, above the top edge.
    EXPECT_EQ(view.imageArray()[0]->frame(), QRectF(0, 0, 400, 300));
    EXPECT_EQ(view.imageArray()[1]->frame(), QRectF(400, 0, 400, 300));
    // The 300 x 600 picture has its long side scaled to 400, which gives 200 x 400. Centred in the
    // third slide it starts at 800 + 100 and, being 100 higher than the view, at y -50.
    EXPECT_EQ(view.imageArray()[2]->frame(), QRectF(800 + 100, -50, 200, 400));
    EXPECT_EQ(view.grabSlide(7), nullptr);
}

TEST_F(SlideShowTest, CancellingThePanelChangesNothing)
{
    view.addNewSlide();
    view.replaceCurrentSlide();
    EXPECT_EQ(dialogs.openPanels.size(), 2);
    EXPECT_TRUE(view.imageArray().isEmpty());
    EXPECT_EQ(host.issued, 0);
}

TEST_F(SlideShowTest, ArrowsStepAndDeletingKeepsTheSlideInViewInsideTheList)
{
    chooseFiles({pictureFile("a.png"), pictureFile("b.png"), pictureFile("c.png")});
    view.addNewSlide();
    const TransformViewList added = view.imageArray();

    view.previousButton()->click();
    view.previousButton()->click();
    // The arrow is hidden by now, so the method is called directly; at the first slide it must do
    // nothing.
    view.showPrevious();
    EXPECT_EQ(view.slideNumber(), 0);
    EXPECT_EQ(view.scrollPosition(), 0);
    EXPECT_TRUE(view.previousButton()->isHidden());
    EXPECT_FALSE(view.nextButton()->isHidden());

    // Deleting keeps the index, so the following slide moves into view; only when the index would
    // pass the end does it step back.
    view.deleteCurrentSlide();
    EXPECT_EQ(view.slideNumber(), 0);
    EXPECT_EQ(view.imageArray(), TransformViewList({added[1], added[2]}));
    EXPECT_EQ(caption(), QLatin1String("Right click to edit slideshow (1/2)"));

    view.nextButton()->click();
    view.deleteCurrentSlide();
    EXPECT_EQ(view.slideNumber(), 0) << "deleting the last slide shows the one before";
    EXPECT_EQ(view.imageArray(), TransformViewList{added[1]});
    EXPECT_TRUE(view.nextButton()->isHidden());
    EXPECT_TRUE(view.previousButton()->isHidden());

    view.deleteCurrentSlide();
    // One deletion more than there are slides, to show that an empty list is accepted.
    view.deleteCurrentSlide();
    EXPECT_TRUE(view.imageArray().isEmpty());
    EXPECT_EQ(caption(), QLatin1String("Right click to edit slideshow (0/0)"));
}

TEST_F(SlideShowTest, ReplacingPutsTheNewSlideInTheOldOnesPlace)
{
    chooseFiles({pictureFile("a.png"), pictureFile("b.png")});
    view.addNewSlide();
    view.showPrevious();
    const TransformViewPointer kept = view.imageArray()[1];

    chooseFiles({pictureFile("c.jpg")});
    view.replaceCurrentSlide();
    ASSERT_EQ(view.imageArray().size(), 2);
    // The host's counter runs on, so the third name proves that a new slide was made rather than
    // the old one given another picture.
    EXPECT_EQ(view.imageArray()[0]->imageName(), QStringLiteral("image3"));
    EXPECT_EQ(view.imageArray()[0]->slideNumber(), 0);
    EXPECT_EQ(view.imageArray()[1], kept);
    EXPECT_FALSE(view.contentView()->slides().contains(nullptr));
    EXPECT_EQ(view.contentView()->slides(), view.imageArray());
}

TEST_F(SlideShowTest, SetAutomaticSwitchesTheHostsFlag)
{
    // Any value but 0 counts as on, so 2 is switched to 0 as well.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto &[before, after] : cases) {
        host.automaticFlag = before;
        view.switchSlideshowAsAutomatic();
        EXPECT_EQ(host.automaticFlag, after) << before;
    }
}

TEST_F(SlideShowTest, OriginalsAreLimitedToTheMaximumSizeWhenOneIsSet)
{
    const QImage picture = QImage(pictureFile("wide.png", {300, 200}));
    UserDefaults::standard().removeObjectForKey(DataCentre::kMaxImageSizeKey);
    view.createNewSlideshowImage(picture, SlideShow::PngType);
    EXPECT_EQ(QImageReader(pageFolder.filePath("image1o.PNG")).size(), QSize(300, 200)) << "no setting, no limit";

    // The limit applies to the longer side and keeps the proportions: 300 x 200 becomes 150 x 100.
    // The slide still fills the view's width, with a height of 400 * 2 / 3 cut to 266.
    UserDefaults::standard().setObject(DataCentre::kMaxImageSizeKey, 150);
    UserDefaults::standard().setObject(DataCentre::kRetinaFlagKey, 1);
    const TransformViewPointer slide = view.createNewSlideshowImage(picture, SlideShow::JpgType);
    EXPECT_EQ(QImageReader(pageFolder.filePath("image2o.JPG")).size(), QSize(150, 100));
    EXPECT_TRUE(slide->retinaFlag());
    EXPECT_EQ(slide->frame(), QRectF(0, 0, 400, 266));
}

TEST_F(SlideShowTest, ImageNamesThatAreNoPlainFileNamesWriteNoFile)
{
    const QImage picture = QImage(pictureFile("a.png", {20, 10}));
    QDir page(pageFolder.path());
    ASSERT_TRUE(page.mkdir("inner"));
    // The page folder is one level down inside the temporary folder, so a file written through the
    // parent path would appear there, where the last check looks for it.
    host.pageFolder = page.filePath("inner");
    for (const QString &name : {QStringLiteral("../escape"), QStringLiteral("sub/name"), QStringLiteral("back\\slash"),
                                QStringLiteral("")}) {
        host.fixedName = name;
        const TransformViewPointer slide = view.createNewSlideshowImage(picture, SlideShow::PngType);
        EXPECT_EQ(slide->imageName(), name) << "the slide is made all the same";
    }
    EXPECT_TRUE(QDir(host.pageFolder).isEmpty());
    EXPECT_EQ(page.entryList(QDir::Files), QStringList());
}

} // namespace
