#include "PictureCommandsTesting.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/CropImageDialog.h"
#include "canvas/ImageImportCommands.h"
#include "canvas/VideoBackgroundWindowController.h"
#include "canvas/factories/SectionVideoBackground.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"

#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

class ImageImportCommandsTest : public PictureCommandsTesting {
protected:
    void SetUp() override
    {
        PictureCommandsTesting::SetUp();
        canvas.show();
    }
    void TearDown() override
    {
        canvas.contextMenu()->close();
        PictureCommandsTesting::TearDown();
    }

    // A PDF whose pages have the point sizes, each filled with its colour.
    QString pdfFile(const QString &name, const QList<std::pair<QSizeF, QColor>> &pages)
    {
        const QString path = QDir(work.path()).filePath(name);
        QPdfWriter writer(path);
        writer.setResolution(72);
        const auto layout = [](const QSizeF &size) {
            return QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                               QPageLayout::Portrait, QMarginsF());
        };
        writer.setPageLayout(layout(pages.first().first));
        QPainter painter(&writer);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layout(pages.at(i).first));
                writer.newPage();
            }
            painter.fillRect(QRectF(QPointF(), pages.at(i).first), pages.at(i).second);
        }
        return path;
    }

    QList<SKTImage *> pictures() const { return canvas.images(); }

    // Right-clicks the element's middle and chooses the context menu's item
    // of the command.
    void chooseFromContextMenu(SKTGraphic *graphic, const QString &command)
    {
        canvas.changeSelectionIndexes({document.indexOfGraphic(graphic)});
        const QPoint at = graphic->bounds().center().toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas.mapToGlobal(at));
        QCoreApplication::sendEvent(&canvas, &event);
        QAction *item = canvas.contextMenu()->itemForCommand(command);
        ASSERT_NE(item, nullptr) << command.toStdString();
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << command.toStdString();
        item->trigger();
    }

    // A picture element added as the user adds one: image0, of the file's
    // size, with its original in the page folder.
    SKTImage *addedPicture(const QString &name, int width, int height)
    {
        dialogs.openAnswers = {QStringList{pictureFile(name, width, height)}};
        canvas.imageImportCommands().addNewImage();
        EXPECT_FALSE(pictures().isEmpty());
        return pictures().isEmpty() ? nullptr : pictures().first();
    }

    static QByteArray digest(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                              : QByteArray();
    }
};

// Files chosen for the photo tile land one step apart from the whole drop
// point, each under its own name, typed by their extensions as written; an
// unreadable file is named in one alert and takes no step. One Undo takes
// them all away.
TEST_F(ImageImportCommandsTest, PhotosDroppedFromFilesLandSideBySide)
{
    const QString broken = textFile("broken.jpg");
    dialogs.openAnswers = {QStringList{pictureFile("a.png", 40, 30), broken, pictureFile("logo.Png", 50, 20),
                                       pictureFile("c.gif", 10, 10)}};
    dropItems({"quib_photo"}, {100.7, 50.2});

    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, "Add image");
    EXPECT_EQ(dialogs.openPanels[0].prompt, "Select");
    EXPECT_TRUE(dialogs.openPanels[0].allowsMultipleSelection);
    const QList<SKTImage *> added = pictures();
    ASSERT_EQ(added.size(), 3);
    struct Expected {
        QRectF bounds;
        const char *type;
    };
    // Topmost first: the last file added.
    const Expected expected[] = {{{140, 50, 10, 10}, "PNG"}, {{120, 50, 50, 20}, "JPG"}, {{100, 50, 40, 30}, "PNG"}};
    QSet<QString> names;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(added[i]->bounds(), expected[i].bounds) << i;
        EXPECT_EQ(added[i]->imageType(), QString(expected[i].type)) << i;
        names << added[i]->imageName().value_or(QString());
        EXPECT_TRUE(QFileInfo(added[i]->originalImagePath()).isFile()) << i;
    }
    EXPECT_EQ(names.size(), 3);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(broken));

    canvas.undo();
    EXPECT_TRUE(pictures().isEmpty());
}

// Add New > Photo... places large pictures at the edition's inserted width,
// or 600 where it sets none; in a responsive edition the drop panel takes
// one file only.
TEST_F(ImageImportCommandsTest, NewPicturesAreFittedToTheInsertedWidth)
{
    const struct {
        int limit;
        QSizeF placed;
    } cases[] = {{0, {600, 300}}, {1000, {1000, 500}}};
    const QString big = pictureFile("big.jpg", 3000, 1500);
    for (const auto &c : cases) {
        gInsertedImageMaxSize = c.limit;
        dialogs.openAnswers = {QStringList{big}};
        canvas.imageImportCommands().addNewImage();
        ASSERT_FALSE(pictures().isEmpty());
        EXPECT_EQ(pictures().first()->bounds().size(), c.placed) << c.limit;
        EXPECT_EQ(pictures().first()->inputImage().size(), QSize(3000, 1500));
    }
    EXPECT_EQ(dialogs.openPanels.last().title, "Add one or multiple images");

    gResponsiveLayoutMode = true;
    dialogs.openAnswers = {std::nullopt};
    canvas.imageImportCommands().addNewImage_drag({10, 10});
    EXPECT_FALSE(dialogs.openPanels.last().allowsMultipleSelection);
}

// The pages of a PDF become JPG pictures from the last page to the first,
// 50 points apart, so page 1 lies furthest right and on top; a damaged
// document adds nothing and is named in one alert.
TEST_F(ImageImportCommandsTest, PdfPagesArriveLastFirstWithPageOneOnTop)
{
    const QString pdf = pdfFile("three.pdf", {{{200, 300}, Qt::red}, {{150, 250}, Qt::green}, {{100, 200}, Qt::blue}});
    dialogs.openAnswers = {QStringList{pdf}};
    dropItems({"quib_pdf"}, {10, 10});
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, "Add PDF file");
    EXPECT_EQ(dialogs.openPanels[0].allowedExtensions, (QStringList{"pdf", "PDF"}));
    const QList<SKTImage *> pages = pictures();
    ASSERT_EQ(pages.size(), 3);
    const QRectF expected[] = {{110, 10, 200, 300}, {60, 10, 150, 250}, {10, 10, 100, 200}};
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i]->bounds(), expected[i]) << i;
        EXPECT_EQ(pages[i]->imageType(), QString("JPG")) << i;
        EXPECT_EQ(pages[i]->inputImage().pixelColor(20, 20), colours[i]) << i;
    }
    EXPECT_EQ(document.graphicAt(0), pages[0]) << "page 1 is topmost";
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    const QString damaged = QDir(work.path()).filePath("damaged.pdf");
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("%PDF-1.4\nno document follows");
    out.close();
    dialogs.openAnswers = {QStringList{damaged}};
    dropItems({"quib_pdf"}, {10, 10});
    EXPECT_EQ(pictures().size(), 3);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(damaged));
}

// A page far wider than high comes in no wider than the largest inserted
// width; its height shrinks with it but stays a point, so it shows and can
// be clicked.
TEST_F(ImageImportCommandsTest, APdfPageFarWiderThanHighKeepsAPointOfHeight)
{
    dialogs.openAnswers = {QStringList{pdfFile("strip.pdf", {{{1300, 1}, Qt::red}})}};
    dropItems({"quib_pdf"}, {10, 10});
    const QList<SKTImage *> pages = pictures();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0]->bounds(), QRectF(10, 10, 600, 1));
}

// Replace Image... keeps the element's origin and width and takes the new
// picture's proportions in the absolute layout (its bounds in the
// responsive one); the picture's type follows the file, a new original is
// written beside the old one, and one Undo restores picture, type and size.
TEST_F(ImageImportCommandsTest, ReplacingAPictureKeepsItsWidthAndUndoesWhole)
{
    const QString photo = pictureFile("photo.jpeg", 1000, 500);
    for (const bool responsive : {false, true}) {
        SCOPED_TRACE(responsive);
        SKTImage *image = addedPicture("start.png", 400, 300);
        ASSERT_NE(image, nullptr);
        image->setBounds({30, 40, 400, 300});
        const QString name = image->imageName().value_or(QString());
        const QString oldOriginal = pageFile(name + "o.PNG");
        ASSERT_TRUE(QFileInfo(oldOriginal).isFile());
        gResponsiveLayoutMode = responsive;

        dialogs.openAnswers = {QStringList{photo}};
        chooseFromContextMenu(image, "launchReplaceImage");
        EXPECT_EQ(image->bounds(), responsive ? QRectF(30, 40, 400, 300) : QRectF(30, 40, 400, 200));
        EXPECT_EQ(image->inputImage().size(), QSize(1000, 500));
        EXPECT_EQ(image->_contents().size(), QSize(1000, 500));
        EXPECT_EQ(image->imageType(), QString("JPG"));
        EXPECT_TRUE(QFileInfo(pageFile(name + "o.JPG")).isFile());
        EXPECT_TRUE(QFileInfo(oldOriginal).isFile());

        canvas.undo();
        EXPECT_EQ(image->bounds(), QRectF(30, 40, 400, 300));
        EXPECT_EQ(image->inputImage().size(), QSize(400, 300));
        EXPECT_EQ(image->imageType(), QString("PNG"));
        EXPECT_EQ(image->originalImagePath(), oldOriginal);
        canvas.redo();
        EXPECT_EQ(image->imageType(), QString("JPG"));
        EXPECT_EQ(image->inputImage().size(), QSize(1000, 500));
        gResponsiveLayoutMode = false;
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Replacing a picture by one of its type writes the new original over the
// old one under the picture's name; Undo gives that file back as it was and
// Redo the new one, so the stored original always matches the picture shown.
TEST_F(ImageImportCommandsTest, UndoOfAReplacementGivesBackTheOriginal)
{
    SKTImage *image = addedPicture("start.png", 400, 300);
    ASSERT_NE(image, nullptr);
    const QString original = pageFile(image->imageName().value_or(QString()) + "o.PNG");
    const QByteArray before = digest(original);
    dialogs.openAnswers = {QStringList{pictureFile("other.png", 64, 48)}};
    chooseFromContextMenu(image, "launchReplaceImage");
    ASSERT_EQ(image->imageType(), QString("PNG"));
    const QByteArray replaced = digest(original);
    ASSERT_NE(replaced, before);

    canvas.undo();
    EXPECT_EQ(digest(original), before);
    EXPECT_EQ(image->originalImagePath(), original);
    canvas.redo();
    EXPECT_EQ(digest(original), replaced);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// The crop dialog shows the picture; OK replaces it with the rectangle
// drawn, Cancel changes neither the picture nor its original.
TEST_F(ImageImportCommandsTest, TheCropDialogReplacesOnlyWhenConfirmed)
{
    SKTImage *image = addedPicture("start.png", 200, 100);
    ASSERT_NE(image, nullptr);
    const QString original = image->originalImagePath();
    const QByteArray before = digest(original);

    // Opens the dialog from the menu, draws from (10, 20) to (60, 70) and
    // ends it with the button.
    const auto crop = [&](QDialogButtonBox::StandardButton ending) {
        chooseFromContextMenu(image, "launchCropImagePanel");
        CropImageDialog *dialog = canvas.imageImportCommands().cropImageDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TestWait::exposed(dialog));
        QTest::mousePress(dialog->pictureArea(), Qt::LeftButton, {}, {10, 20});
        QTest::mouseMove(dialog->pictureArea(), {60, 70});
        QTest::mouseRelease(dialog->pictureArea(), Qt::LeftButton, {}, {60, 70});
        QTest::mouseClick(dialog->buttons()->button(ending), Qt::LeftButton);
    };
    crop(QDialogButtonBox::Cancel);
    EXPECT_EQ(image->inputImage().size(), QSize(200, 100));
    EXPECT_EQ(digest(original), before);

    crop(QDialogButtonBox::Ok);
    EXPECT_EQ(image->inputImage().size(), QSize(50, 50));
    EXPECT_EQ(image->inputImage().pixelColor(0, 0), samplePicture(200, 100).pixelColor(10, 20));
    EXPECT_NE(digest(original), before);
}

// Click to Enlarge > Dark Backdrop on two pictures and a text box sets the
// pictures only; Remove Click to Enlarge turns it off and keeps the
// backdrop. Each is one undo step.
TEST_F(ImageImportCommandsTest, ClickToEnlargeReachesThePicturesOfTheSelection)
{
    SKTImage *first = append(std::make_shared<SKTImage>(), {0, 0, 50, 50});
    SKTImage *second = append(std::make_shared<SKTImage>(), {100, 0, 50, 50});
    SKTText *box = text({200, 0, 50, 50});
    canvas.changeSelectionIndexes({0, 1, 2});
    canvas.imageImportCommands().setClickToEnlargeDark();
    for (SKTImage *image : {first, second}) {
        EXPECT_EQ(image->imageEnlargeFlag(), 1);
        EXPECT_EQ(image->backdropLightingFlag(), 1);
    }
    EXPECT_EQ(box->imageEnlargeFlag(), 0);
    EXPECT_EQ(box->backdropLightingFlag(), 0);

    canvas.imageImportCommands().disableClickToEnlarge();
    EXPECT_EQ(first->imageEnlargeFlag(), 0);
    EXPECT_EQ(first->backdropLightingFlag(), 1);
    canvas.undo();
    EXPECT_EQ(first->imageEnlargeFlag(), 1);
    canvas.undo();
    EXPECT_EQ(second->imageEnlargeFlag(), 0);
    EXPECT_EQ(second->backdropLightingFlag(), 0);
}

class SectionBackgroundTest : public ImageImportCommandsTest {
protected:
    void SetUp() override
    {
        ImageImportCommandsTest::SetUp();
        gResponsiveLayoutMode = true;
        gSectionWidth = 1200;
        gSectionHeight = 400;
        dropItems({"quib_section2"}, {300, 100});
        for (SKTTable *table : canvas.tables())
            if (table->isSection())
                section = table;
        ASSERT_NE(section, nullptr);
        ASSERT_EQ(section->bounds().width(), 1200);
        for (const myTextViewPointer &cell : section->cellHelperArray())
            cell->setBackgroundHexColorString(QStringLiteral("FF0000"));
        section->setBackgroundHexColorString(QStringLiteral("00FF00"));
        undo().removeAllActions();
    }

    QStringList cellColours() const
    {
        QStringList colours;
        for (const myTextViewPointer &cell : section->cellHelperArray())
            colours << cell->backgroundHexColorString().value_or(QString()) + "/" + cell->colorString();
        return colours;
    }

    SKTTable *section = nullptr;
};

// The pattern tile on a section clears its video, then the chosen picture
// becomes its background at the section's width under a new name, stored
// at that size; the section and its cells turn clear. Removing it keeps
// them clear and the file; Undo brings back picture and colours.
TEST_F(SectionBackgroundTest, ABackgroundPictureIsFittedToTheSectionAndRemovedAgain)
{
    section->setVideoBackground(QStringLiteral("old.mov"));
    const QStringList coloured = cellColours();
    dialogs.openAnswers = {QStringList{pictureFile("wide.jpeg", 2000, 1000)}};
    dropItems({"quib_backgroundpattern"}, section->bounds().center());

    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels[0].title, "Select image");
    EXPECT_EQ(section->videoBackground(), QString());
    const TransformViewPointer background = section->tableBackgroundImage();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->image().size(), QSize(1200, 600));
    EXPECT_EQ(background->imageType(), QString("JPG"));
    EXPECT_EQ(background->rowSpot(), -99);
    EXPECT_TRUE(background->forceNonRetinaFlag());
    const QString name = background->imageName().value_or(QString());
    EXPECT_FALSE(name.isEmpty());
    const QString stored = pageFile(name + "o.JPG");
    EXPECT_EQ(QImage(stored).size(), QSize(1200, 600));
    EXPECT_EQ(section->backgroundHexColorString(), QString("CLEAR0"));
    const QStringList clear(cellColours().size(), QStringLiteral("CLEAR0/CLEAR0"));
    EXPECT_EQ(cellColours(), clear);
    EXPECT_TRUE(canvas.imageImportCommands().doesSelectedTableContainBackgroundPattern());

    canvas.changeSelectionIndexes({document.indexOfGraphic(section)});
    canvas.imageImportCommands().removeTableBackgroundImage();
    EXPECT_EQ(section->tableBackgroundImage(), nullptr);
    EXPECT_FALSE(canvas.imageImportCommands().doesSelectedTableContainBackgroundPattern());
    EXPECT_EQ(cellColours(), clear);
    EXPECT_TRUE(QFileInfo(stored).isFile());

    canvas.undo();
    EXPECT_EQ(section->tableBackgroundImage(), background);
    canvas.undo();
    EXPECT_EQ(section->tableBackgroundImage(), nullptr);
    EXPECT_EQ(section->backgroundHexColorString(), QString("00FF00"));
    EXPECT_EQ(cellColours(), coloured);
}

// The video tile opens the window for the section. Saving asks for the
// picture before the video; with both, the video is copied under the
// page's name and a number no other section plays, the picture applied and
// the window closed. Opening it again starts empty.
TEST_F(SectionBackgroundTest, TheVideoWindowChecksStoresAndApplies)
{
    document.location().pageName = QStringLiteral("index");
    const QString video = QDir(work.path()).filePath("clip.mp4");
    QFile out(video);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write("video data") > 0);
    out.close();

    dropItems({"quib_backgroundpattern_video"}, section->bounds().center());
    VideoBackgroundWindowController *window = canvas.imageImportCommands().videoBackgroundWindowController();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Add background video");

    QTest::mouseClick(window->saveBackgroundButton(), Qt::LeftButton);
    dialogs.openAnswers = {QStringList{pictureFile("poster.png", 400, 200)}};
    QTest::mouseClick(window->selectImageButton(), Qt::LeftButton);
    QTest::mouseClick(window->saveBackgroundButton(), Qt::LeftButton);
    QStringList asked;
    for (const AlertRequest &alert : dialogs.alerts)
        asked << alert.message;
    EXPECT_EQ(asked, (QStringList{"Please select image", "Please select video"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(section->videoBackground().value_or(QString()).isEmpty());

    dialogs.openAnswers = {QStringList{video}};
    QTest::mouseClick(window->selectVideoButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.openPanels.last().allowedExtensions, (QStringList{"mov", "MOV", "mp4", "MP4"}));
    EXPECT_TRUE(window->videoPathLabel()->text().contains(video));
    const QString expected = SectionVideoBackground::videoName(document, *section);
    QTest::mouseClick(window->saveBackgroundButton(), Qt::LeftButton);
    EXPECT_EQ(section->videoBackground(), expected);
    EXPECT_TRUE(expected.startsWith("index_background") && expected.endsWith(".mov"));
    EXPECT_TRUE(QFileInfo(pageFile(expected)).isFile());
    ASSERT_NE(section->tableBackgroundImage(), nullptr);
    EXPECT_EQ(section->tableBackgroundImage()->imageType(), QString("PNG"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.alerts.size(), 2);

    dropItems({"quib_backgroundpattern_video"}, section->bounds().center());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->videoPath().isEmpty() && window->imagePath().isEmpty());
    EXPECT_TRUE(window->videoPathLabel()->text().isEmpty() && window->imagePathLabel()->text().isEmpty());
}

// The stored name counts from the bottom of the page: a page "index" of 12
// elements whose section is at index 9 stores "index_background3.mov"; a
// number another section plays already moves to the next.
TEST(SectionVideoNameTest, NamesCountFromTheBottomAndSkipTakenNames)
{
    SKTDocument page;
    page.location().pageName = QStringLiteral("index");
    QList<SKTTable *> tables;
    for (int i = 0; i < 12; ++i) {
        auto table = std::make_shared<SKTTable>();
        tables << table.get();
        page.insertGraphic(table, page.graphicsCount());
    }
    SKTTable &section = *tables[9];
    EXPECT_EQ(SectionVideoBackground::videoName(page, section), "index_background3.mov");
    section.setVideoBackground(QStringLiteral("index_background3.mov"));
    EXPECT_EQ(SectionVideoBackground::videoName(page, section), "index_background3.mov") << "its own name is free";
    tables[0]->setVideoBackground(QStringLiteral("index_background3.mov"));
    tables[1]->setVideoBackground(QStringLiteral("index_background4.mov"));
    EXPECT_EQ(SectionVideoBackground::videoName(page, section), "index_background5.mov");
}

} // namespace
