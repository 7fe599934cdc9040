/*
 * Tests picture masks from the files on disk to the pictures on the page. Some tests call
 * ImageMasks directly for the file list and the grid's geometry; the rest send named actions to a
 * window, as its controls would, and then read the masks, the undo stack and the scripted dialogs.
 * The fixture prepares a selection of two pictures and a text box with an empty undo stack, so the
 * undo counts in the tests are exact. Mask files are drawn into a temporary folder, with opaque
 * areas placed so that one or two sampled pixels tell the masks apart.
 */
#include "EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "editor/ImageMasks.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "support/ScriptedDialogService.h"
#include "support/TestWait.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A mask file: opaque (red) over the given rectangle of a 20 x 20 picture,
// transparent elsewhere.
QString writeMask(const QDir &folder, const QString &name, const QRect &opaque)
{
    // The format needs an alpha channel, and a new QImage has undefined contents until it is
    // filled.
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the picture is saved.
    QPainter(&picture).fillRect(opaque, Qt::red);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

// Sorts by tag because the order of findChildren is the order of the child list, which need not be
// that of the tags.
QList<PickerTile *> tilesOf(const QWidget *grid)
{
    QList<PickerTile *> tiles = grid->findChildren<PickerTile *>();
    std::sort(tiles.begin(), tiles.end(), [](PickerTile *a, PickerTile *b) { return a->tag() < b->tag(); });
    return tiles;
}

// Found by object name; the result is null if the grid has no such button.
QPushButton *useMyOwnOf(const QWidget *grid) { return grid->findChild<QPushButton *>("useMyOwnButton"); }

// Two pictures and a text box on the page of a window, all selected.
class ImageMasksTest : public EditorWindowTest {
protected:
    // The base set-up runs first because the window built here depends on the edition globals it
    // sets.
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            auto image = std::make_shared<SKTImage>();
            QImage contents(40, 40, QImage::Format_ARGB32);
            contents.fill(Qt::blue);
            image->setInputImage(contents);
            // The pictures lie side by side, at x = 10 and x = 60.
            image->setBounds(QRectF(10 + 50 * i, 10, 40, 40));
            // Each graphic goes in at index 0 and pushes the earlier ones back, so in the end the
            // text box has index 0 and the pictures have 1 and 2.
            document.insertGraphic(image, 0);
            images << image.get();
        }
        auto textBox = std::make_shared<SKTText>();
        textBox->setBounds(QRectF(200, 10, 100, 40));
        document.insertGraphic(textBox, 0);
        text = textBox.get();
        // Forgets the steps of the insertions, so that count() in the tests covers only mask
        // changes.
        document.undoManager().removeAllActions();
        window = std::make_unique<SKTWindowController>(&document);
        window->graphicsController()->setSelectionIndexes({0, 1, 2});
    }

    // Makes a tile that stands in for a clicked one, carrying the file's path to the action. The
    // fixture owns it, and the pointer is valid only until the next call replaces it.
    PickerTile *tileFor(const QString &path)
    {
        tile = std::make_unique<PickerTile>();
        tile->setImagePath(path);
        return tile.get();
    }

    QTemporaryDir folder;
    // Plain pointers to graphics handed to the document; they are good only while something else
    // keeps the graphics alive.
    QList<SKTImage *> images;
    SKTText *text = nullptr;
    // A member of the derived fixture is destroyed before those of the base, so the window goes
    // before the document it shows.
    std::unique_ptr<SKTWindowController> window;
    std::unique_ptr<PickerTile> tile;
    // Declared before its seam, so it is still there when the seam is taken down.
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};

} // namespace

// The folder's PNG files by name, five to a row at 50 points, tagged in that
// order and drawn dark grey where they are opaque; "Use My Own" under them.
TEST_F(ImageMasksTest, TheGridListsTheFolderByNameFiveToARow)
{
    const QDir dir(folder.path());
    // Written out of order, so the sorted result cannot come from the order of creation. Only the
    // left half of each is opaque, which the icon's pixels show below.
    for (const char *name : {"g.png", "b.png", "a.png", "f.png", "e.png", "d.png", "c.png"})
        writeMask(dir, QString::fromLatin1(name), QRect(0, 0, 10, 20));
    // None of these may be listed: the suffix must be exactly ".png" in lower case and at the end
    // of the name.
    for (const char *other : {"x.PNG", "y.png.bak", "z.txt"})
        writeMask(dir, QString::fromLatin1(other), QRect(0, 0, 20, 20));
    // A folder with a matching name must be left out too.
    dir.mkdir(QStringLiteral("w.png"));

    const QStringList files = ImageMasks::maskFiles(folder.path());
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, QStringList({"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png"}));

    // The callbacks write to these locals by reference, so they are declared before the grid and
    // outlive it.
    QList<int> picked;
    int ownAsked = 0;
    std::unique_ptr<FlippedNSView> grid(ImageMasks::grid(
        files, [&picked](PickerTile *tile) { picked << tile->tag(); }, [&ownAsked] { ++ownAsked; }));
    EXPECT_EQ(grid->size(), QSize(270, 400));
    const QList<PickerTile *> tiles = tilesOf(grid.get());
    ASSERT_EQ(tiles.size(), 7);
    // Tile k sits at x = 5 + 50 * (k % 5) and y = 50 * (k / 5). Tile 6, for example, is at x = 55,
    // y = 50.
    const QRect frames[] = {{5, 0, 50, 50},   {55, 0, 50, 50},  {105, 0, 50, 50}, {155, 0, 50, 50},
                            {205, 0, 50, 50}, {5, 50, 50, 50},  {55, 50, 50, 50}};
    for (int k = 0; k < tiles.size(); ++k) {
        EXPECT_EQ(tiles.at(k)->tag(), k);
        EXPECT_EQ(tiles.at(k)->geometry(), frames[k]) << k;
        EXPECT_EQ(tiles.at(k)->imagePath(), files.at(k));
    }
    const QImage icon = tiles.at(0)->image().toImage();
    ASSERT_EQ(icon.size(), QSize(50, 50));
    // The 20-pixel file is drawn at 50, so its opaque 10 columns cover 25. Column 10 lies inside
    // them and column 40 outside.
    EXPECT_EQ(icon.pixelColor(10, 25), QColor(Qt::darkGray));
    EXPECT_EQ(icon.pixelColor(40, 25).alpha(), 0);
    EXPECT_EQ(useMyOwnOf(grid.get())->geometry(), QRect(100, 360, 100, 30));
    EXPECT_EQ(useMyOwnOf(grid.get())->text(), "Use My Own");

    // Tile 5 is the first of the second row, so the click also shows that tags run on from row to
    // row.
    QTest::mouseClick(tiles.at(5), Qt::LeftButton);
    QTest::mouseClick(useMyOwnOf(grid.get()), Qt::LeftButton);
    EXPECT_EQ(picked, QList<int>({5}));
    EXPECT_EQ(ownAsked, 1);

    // A missing or empty folder: only "Use My Own".
    EXPECT_TRUE(ImageMasks::maskFiles(dir.filePath(QStringLiteral("missing"))).isEmpty());
    // The callbacks may be empty here because nothing is clicked. The button stays where it was
    // with seven tiles.
    std::unique_ptr<FlippedNSView> empty(ImageMasks::grid({}, {}, {}));
    EXPECT_TRUE(tilesOf(empty.get()).isEmpty());
    EXPECT_EQ(useMyOwnOf(empty.get())->geometry(), QRect(100, 360, 100, 30));
}

// However many masks there are, the grid grows to show them all, with
// "Use My Own" under the last row.
TEST_F(ImageMasksTest, EveryMaskOfALongListCanBeReached)
{
    // With five to a row, 35 masks fill 7 rows, or 350 points. The button starts 10 points below
    // that at 360, and the grid ends at 400. Each further row of five moves both down by 50. The
    // seven masks of the test above get the same 400, so that is the height of a short list as
    // well.
    const struct {
        int count;
        int height;
        int useMyOwnTop;
    } cases[] = {{35, 400, 360}, {40, 450, 410}, {45, 500, 460}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        QStringList files;
        // These paths name no real files; only the number and geometry of the tiles matter here.
        for (int i = 0; i < c.count; ++i)
            files << QStringLiteral("/masks/%1.png").arg(i, 2, 10, QLatin1Char('0'));
        std::unique_ptr<FlippedNSView> grid(ImageMasks::grid(files, {}, {}));
        EXPECT_EQ(grid->height(), c.height);
        const QRect useMyOwn = useMyOwnOf(grid.get())->geometry();
        EXPECT_EQ(useMyOwn.top(), c.useMyOwnTop);
        const QList<PickerTile *> tiles = tilesOf(grid.get());
        ASSERT_EQ(tiles.size(), c.count);
        for (const PickerTile *tile : tiles) {
            EXPECT_TRUE(grid->rect().contains(tile->geometry())) << tile->tag();
            // Guards against a last row that runs in under the button and could not be clicked.
            EXPECT_FALSE(tile->geometry().intersects(useMyOwn)) << tile->tag();
        }
        EXPECT_TRUE(grid->rect().contains(useMyOwn));
    }
}

// A mask from the grid goes on every selected picture, white where the file
// is opaque and clear elsewhere; the text box keeps what it had. One undo
// step takes it off again.
TEST_F(ImageMasksTest, AMaskGoesOnEverySelectedPictureOnly)
{
    // Columns 0 to 9 are opaque, so of the pixels sampled below x = 5 must be white and x = 15
    // clear.
    const QString half = writeMask(QDir(folder.path()), QStringLiteral("half.png"), QRect(0, 0, 10, 20));
    ActionInvocation::sendAction(window.get(), QStringLiteral("applyMaskFilter"), tileFor(half));
    for (SKTImage *image : std::as_const(images)) {
        const QImage mask = image->maskImage();
        // The mask keeps the size of its file, not the 40 x 40 of the picture.
        ASSERT_EQ(mask.size(), QSize(20, 20));
        EXPECT_EQ(mask.pixelColor(5, 10), QColor(Qt::white));
        EXPECT_EQ(mask.pixelColor(15, 10).alpha(), 0);
    }
    // Two pictures changed, yet there is a single step, so one undo must clear both.
    EXPECT_EQ(document.undoManager().count(), 1);
    EXPECT_EQ(document.undoManager().undoActionName(), "Image Mask");
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    document.undoManager().undo();
    for (SKTImage *image : std::as_const(images))
        EXPECT_TRUE(image->maskImage().isNull());
    document.undoManager().redo();
    for (SKTImage *image : std::as_const(images))
        EXPECT_FALSE(image->maskImage().isNull());

    // Nothing to mask: no step.
    window->graphicsController()->setSelectionIndexes({0});
    // Index 0 is the text box, so the selection now holds no picture.
    ActionInvocation::sendAction(window.get(), QStringLiteral("applyMaskFilter"), tileFor(half));
    EXPECT_EQ(document.undoManager().count(), 1);
    EXPECT_EQ(text->maskFlag(), 0);
}

// The user's own files apply one after the other, so the last one stays; a
// file that is no picture is reported by name and the others still apply.
TEST_F(ImageMasksTest, OwnFilesApplyInTurnAndTheLastOneStays)
{
    const QDir dir(folder.path());
    const QString left = writeMask(dir, QStringLiteral("left.png"), QRect(0, 0, 10, 20));
    const QString top = writeMask(dir, QStringLiteral("top.png"), QRect(0, 0, 20, 10));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in ".png" but the bytes are no image, so the failure can only come from
    // reading the contents.
    file.write("not a picture");
    file.close();
    const QString right = writeMask(dir, QStringLiteral("right.png"), QRect(10, 0, 10, 20));

    // One answer for each time the panel opens: first the four files, then a cancel for the second
    // request at the end of the test.
    dialogs.openAnswers << QStringList({left, top, broken, right}) << std::nullopt;
    ActionInvocation::sendAction(window.get(), QStringLiteral("selectCustomImageAsMask"));
    ASSERT_EQ(dialogs.openPanels.size(), 1);
    EXPECT_EQ(dialogs.openPanels.first().title, "Select image");
    EXPECT_EQ(dialogs.openPanels.first().allowedExtensions, QStringList({"png", "PNG"}));
    EXPECT_TRUE(dialogs.openPanels.first().allowsMultipleSelection);
    EXPECT_FALSE(dialogs.openPanels.first().chooseDirectories);
    for (SKTImage *image : std::as_const(images)) {
        // The last file is opaque only in columns 10 to 19, so (15, 5) is white. The pixel (5, 5)
        // is opaque in both earlier masks; that it is clear shows that a mask replaces the one
        // before and is not merged with it.
        EXPECT_EQ(image->maskImage().pixelColor(15, 5), QColor(Qt::white));
        EXPECT_EQ(image->maskImage().pixelColor(5, 5).alpha(), 0);
    }
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().informativeText, "broken.png");
    // Three masks applied to two pictures still make one undo step.
    EXPECT_EQ(document.undoManager().count(), 1);

    // Cancelled: nothing changes.
    const QImage before = images.first()->maskImage();
    // Takes the second scripted answer, the cancel.
    ActionInvocation::sendAction(window.get(), QStringLiteral("selectCustomImageAsMask"));
    EXPECT_EQ(images.first()->maskImage(), before);
    EXPECT_EQ(document.undoManager().count(), 1);
}

// Off takes the mask away; on gives the bundle's round mask, whatever mask
// the pictures had from the grid before.
TEST_F(ImageMasksTest, TheCheckBoxGivesTheRoundMaskOrNone)
{
    // Opaque all over, so it differs from the round mask at the corners.
    const QString square = writeMask(QDir(folder.path()), QStringLiteral("square.png"), QRect(0, 0, 20, 20));
    ActionInvocation::sendAction(window.get(), QStringLiteral("applyMaskFilter"), tileFor(square));
    // A checkable action plays the check box; its checked state tells the handler what to do.
    QAction applyMask;
    applyMask.setCheckable(true);

    applyMask.setChecked(false);
    ActionInvocation::sendAction(window.get(), QStringLiteral("adjustMaskFilter"), &applyMask);
    for (SKTImage *image : std::as_const(images))
        EXPECT_TRUE(image->maskImage().isNull());

    applyMask.setChecked(true);
    ActionInvocation::sendAction(window.get(), QStringLiteral("adjustMaskFilter"), &applyMask);
    const std::optional<QImage> round =
        ImageMasks::maskOfFile(QDir(ImageMasks::folder()).filePath(QStringLiteral("circle4.png")));
    // Stops the test here if the file could not be read, because the optional is dereferenced
    // below.
    ASSERT_TRUE(round) << "the build draws the bundle's masks";
    for (SKTImage *image : std::as_const(images)) {
        EXPECT_EQ(image->maskImage(), *round);
        EXPECT_EQ(image->maskFlag(), 1);
        const QImage mask = image->maskImage();
        // The centre must be white and a pixel near the corner clear, which a fully opaque mask
        // would fail.
        EXPECT_EQ(mask.pixelColor(mask.width() / 2, mask.height() / 2), QColor(Qt::white));
        EXPECT_EQ(mask.pixelColor(1, 1).alpha(), 0);
    }
    EXPECT_EQ(text->maskFlag(), 0);
    // One step each for the square mask, switching off and switching on.
    EXPECT_EQ(document.undoManager().count(), 3);

    // A sender that is no check box changes nothing.
    ActionInvocation::sendAction(window.get(), QStringLiteral("adjustMaskFilter"), nullptr);
    EXPECT_EQ(document.undoManager().count(), 3);
}

// The grid opens in the window's shared popover, closing what it showed.
TEST_F(ImageMasksTest, TheGridOpensInTheSharedPopover)
{
    // The popover's visibility is tested below, so the window it belongs to is shown first.
    window->show();
    ActionInvocation::sendAction(window.get(), QStringLiteral("selectMaskImage"));
    // A QPointer becomes null when its object is deleted, which lets the end of the test see the
    // first popover go.
    const QPointer<QuibPopover> first = window->sharedPopover().quibPopOver();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    const QList<PickerTile *> tiles = tilesOf(first->contentView());
    EXPECT_EQ(tiles.size(), ImageMasks::maskFiles(ImageMasks::folder()).size());
    EXPECT_GE(tiles.size(), 1);
    // Waits for the popover to become active before its geometry is read and a tile is clicked.
    ASSERT_TRUE(TestWait::active(first));
    // The popover shows the whole grid, not a collapsed corner of it.
    const QWidget *grid = first->contentView();
    EXPECT_EQ(grid->size(), QSize(270, 400));
    EXPECT_TRUE(first->rect().contains(grid->geometry()));

    // A pick leaves it open.
    QTest::mouseClick(tiles.first(), Qt::LeftButton);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(images.first()->maskImage().isNull());

    // A second request while the first popover is still open must replace it.
    ActionInvocation::sendAction(window.get(), QStringLiteral("selectMaskImage"));
    // Polls because the old popover need not be deleted by the time the action returns.
    EXPECT_TRUE(TestWait::until([&] { return first.isNull(); }));
    EXPECT_NE(window->sharedPopover().quibPopOver(), nullptr);
}
