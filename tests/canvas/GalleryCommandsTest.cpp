#include "PictureCommandsTesting.h"

#include "canvas/GalleryGridCaptionViewController.h"
#include "canvas/PictureCommands.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"

#include "../model/TableSamples.h"
#include "support/FileTree.h"
#include "support/OwnPictureBytes.h"
#include "support/TestWait.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

using Spots = std::vector<std::pair<int, int>>;

class GalleryCommandsTest : public PictureCommandsTesting {
protected:
    // The editions whose tables hold pictures, as most do.
    void SetUp() override
    {
        PictureCommandsTesting::SetUp();
        gTableCellImages = true;
    }

    SKTGalleryGrid *gallery(int columns, int rows, const QRectF &bounds = {0, 0, 300, 200})
    {
        auto *made = append(std::make_shared<SKTGalleryGrid>(), bounds);
        made->setNumOfGalleryColumns(columns);
        made->setNumOfGalleryRows(rows);
        made->setImageArray(TransformViewList());
        canvas.setSelectedGalleryGrid(made);
        return made;
    }
    // A picture at the spot, as the gallery's own.
    TransformViewPointer pictureAt(SKTGalleryGrid &grid, int row, int column)
    {
        auto picture = std::make_shared<TransformView>();
        picture->setImage(samplePicture(4, 4));
        picture->setRowSpot(row);
        picture->setColumnSpot(column);
        grid.addIntoImageArray(picture);
        return picture;
    }
    // The middle of the spot of a 300 x 200 gallery at the origin with 3
    // columns and 2 rows.
    static QPointF middleOf(int row, int column) { return QPointF(column * 100 + 50, row * 100 + 50); }
};

// A new gallery is 500 x 200 at the whole drop point, three columns by one
// row, with three copies of the placeholder photo in row 0, each under its
// own name with its own original; the enlargeable photo is one empty cell.
// Each is one undo step.
TEST_F(GalleryCommandsTest, NewGalleriesAndEnlargeablePhotosArriveAsTheirPaletteRowsSay)
{
    dropItems({"quib_gallery"}, {30.7, 40.2});
    ASSERT_EQ(document.graphicsCount(), 1);
    auto *made = qobject_cast<SKTGalleryGrid *>(document.graphicAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bounds(), QRectF(30, 40, 500, 200));
    EXPECT_EQ(made->numOfGalleryColumns(), 3);
    EXPECT_EQ(made->numOfGalleryRows(), 1);
    EXPECT_EQ(made->padding(), 5);
    EXPECT_EQ(made->shadowFlag(), 0);
    EXPECT_EQ(made->backdropLightingFlag(), 1);
    EXPECT_EQ(canvas.selectedGalleryGrid(), made);
    EXPECT_EQ(spots(made->imageArray()), Spots({{0, 0}, {0, 1}, {0, 2}}));
    QSet<QString> names;
    for (const TransformViewPointer &picture : made->imageArray()) {
        EXPECT_EQ(picture->imageType(), QString("PNG"));
        EXPECT_EQ(picture->image().size(), QSize(600, 400));
        EXPECT_EQ(picture->slideShowNumber(), -66);
        EXPECT_EQ(picture->imageEnlargeFlag(), 1);
        names << picture->imageName().value_or(QString());
        ASSERT_TRUE(picture->originalImagePath());
        EXPECT_TRUE(QFileInfo(*picture->originalImagePath()).isFile());
        EXPECT_EQ(QFileInfo(*picture->originalImagePath()).absolutePath(), QFileInfo(pageFile("")).absolutePath());
    }
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    dropItems({"quib_enlargeable_photo"}, {10.5, 700.9});
    ASSERT_EQ(document.graphicsCount(), 2);
    auto *photo = qobject_cast<SKTGalleryGrid *>(document.graphicAt(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->bounds(), QRectF(10, 700, 100, 150));
    EXPECT_EQ(photo->numOfGalleryColumns(), 1);
    EXPECT_EQ(photo->numOfGalleryRows(), 1);
    EXPECT_EQ(photo->shadowFlag(), 1);
    EXPECT_EQ(photo->backdropLightingFlag(), 2);
    EXPECT_TRUE(photo->imageArray().isEmpty());

    canvas.undo();
    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 0);
}

// Insert > Gallery adds the same gallery where the menu commands insert.
TEST_F(GalleryCommandsTest, TheMenuAddsTheSameGalleryAsTheDrop)
{
    canvas.pictureCommands().addImageGallery();
    ASSERT_EQ(document.graphicsCount(), 1);
    auto *made = qobject_cast<SKTGalleryGrid *>(document.graphicAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bounds().size(), QSizeF(500, 200));
    EXPECT_EQ(spots(made->imageArray()), Spots({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(undo().count(), 1);
}

// Six files chosen for (0, 1) of a 3 x 2 gallery: the first five fill the
// spots from there in reading order, the sixth is ignored. A file dropped on
// an occupied spot replaces the picture there. Unreadable files take no spot
// and are named in one alert at the command's end.
TEST_F(GalleryCommandsTest, FilesFillTheSpotsFromThePointOnwards)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    QStringList files;
    for (int i = 1; i <= 6; ++i)
        files << pictureFile(QStringLiteral("p%1.png").arg(i), 10 * i, 10);
    dialogs.openAnswers << files;
    canvas.setLastTouchPoint(middleOf(0, 1));
    canvas.pictureCommands().addGalleryImage();
    EXPECT_EQ(spots(grid->imageArray()), Spots({{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    for (int i = 0; i < grid->imageArray().size(); ++i)
        EXPECT_EQ(grid->imageArray()[i]->originalWidth(), 10 * (i + 1)) << "the files in their order";

    const TransformViewPointer replaced = grid->grabSelectedImageAtSpot(1, 0);
    dropItems({textFile("notes.png"), pictureFile("new.png", 77, 10)}, middleOf(1, 0));
    EXPECT_EQ(grid->imageArray().size(), 5);
    EXPECT_FALSE(grid->imageArray().contains(replaced));
    ASSERT_NE(grid->grabSelectedImageAtSpot(1, 0), nullptr);
    EXPECT_EQ(grid->grabSelectedImageAtSpot(1, 0)->originalWidth(), 77);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("notes.png"));
}

// A photo or picture the user adds to a gallery or a table is stored as
// its own coded picture, cleaned of its owner's data, and kept with its
// record for a save that finds the file missing: not re-encoded from its
// pixels (the photo at another quality, the palette and 16-bit PNGs as
// 8-bit RGB, as they were).
TEST_F(GalleryCommandsTest, AddedFilesAreStoredAsTheirOwnCleanedPictures)
{
    const QList<OwnPictureBytes::File> files = OwnPictureBytes::files();
    QStringList paths;
    for (const OwnPictureBytes::File &file : files)
        paths << FileTree::writeFile(work.path(), QLatin1String(file.name), file.bytes);
    SKTGalleryGrid *grid = gallery(3, 2);
    dialogs.openAnswers << paths;
    canvas.setLastTouchPoint(middleOf(0, 0));
    canvas.pictureCommands().addGalleryImage();
    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    auto *table = append(made, QRectF(QPointF(0, 400), made->bounds().size()));
    canvas.assignNewSelectedTable(table, QStringLiteral("test"));
    table->drawingBounds();
    canvas.setLastTouchPoint(table->cellGrid().cellRect(0, 0).center());
    dialogs.openAnswers << paths;
    canvas.pictureCommands().addGalleryImageToTable();

    const std::pair<const char *, TransformViewList> targets[] = {{"gallery", grid->imageArray()},
                                                                   {"table", table->imageArray()}};
    for (const auto &[where, pictures] : targets) {
        ASSERT_EQ(pictures.size(), files.size()) << where;
        for (qsizetype i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(std::string(where) + " " + files[i].name);
            ASSERT_TRUE(pictures[i]->originalImagePath());
            QFile stored(*pictures[i]->originalImagePath());
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            const QByteArray bytes = stored.readAll();
            const QStringList faults = OwnPictureBytes::faults(bytes, files[i].bytes);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
            EXPECT_TRUE(pictures[i]->originalBytes() == bytes) << "kept with the record";
        }
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

// Files dropped together on a gallery or a table fill the spots from the
// one under the point, as chosen files do, instead of each replacing the
// one before.
TEST_F(GalleryCommandsTest, FilesDroppedTogetherFillTheSpotsFromThePoint)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    dropItems({pictureFile("a.png", 11, 8), pictureFile("b.png", 12, 8), pictureFile("c.png", 13, 8)},
              middleOf(0, 2));
    EXPECT_EQ(spots(grid->imageArray()), Spots({{0, 2}, {1, 0}, {1, 1}}));
    EXPECT_EQ(grid->imageArray()[2]->originalWidth(), 13);

    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    auto *table = append(made, QRectF(QPointF(0, 400), made->bounds().size()));
    table->drawingBounds();
    dropItems({pictureFile("d.png", 8, 8), pictureFile("e.png", 9, 9)}, table->cellGrid().cellRect(0, 1).center());
    EXPECT_EQ(spots(table->imageArray()), Spots({{0, 1}, {1, 0}}));
}

// The type comes from the name, exactly "png" or "PNG" giving "PNG", the
// picture from the content.
TEST_F(GalleryCommandsTest, TheTypeOfAPictureFollowsItsExtension)
{
    const struct {
        const char *name;
        const char *type;
    } cases[] = {{"a.Png", "JPG"}, {"b.gif", "JPG"}, {"c.PNG", "PNG"}, {"d.png", "PNG"}, {"e.jpeg", "JPG"}};
    SKTGalleryGrid *grid = gallery(3, 2);
    for (const auto &c : cases) {
        dropItems({pictureFile(c.name, 8, 8)}, middleOf(0, 0));
        const TransformViewPointer picture = grid->grabSelectedImageAtSpot(0, 0);
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_EQ(picture->imageType(), QString(c.type)) << c.name;
        EXPECT_TRUE(QFileInfo(*picture->originalImagePath()).fileName().endsWith(c.type)) << c.name;
    }
}

// A table takes the chosen files into its cells from the one under the
// point; the cell that takes a picture loses its text. A file dropped on a
// cell goes there.
TEST_F(GalleryCommandsTest, FilesOnATableFillItsCellsAndClearTheirTexts)
{
    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    auto *table = append(made, made->bounds());
    const QPointF secondCell = table->cellGrid().cellRect(0, 1).center();
    table->grabSelectedTableCellHelper(0, 1)->textStorage()->setString("kept?");
    canvas.assignNewSelectedTable(table, QStringLiteral("test"));
    canvas.setLastTouchPoint(secondCell);
    dialogs.openAnswers << QStringList{pictureFile("a.png", 8, 8), pictureFile("b.png", 9, 9)};
    canvas.pictureCommands().addGalleryImageToTable();
    EXPECT_EQ(spots(table->imageArray()), Spots({{0, 1}, {1, 0}}));
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 1)->textStorage()->string(), QString());
    EXPECT_EQ(table->imageArray()[0]->slideShowNumber(), SKTGraphic::NoMembership);

    canvas.pictureCommands().deleteTableImage();
    EXPECT_EQ(spots(table->imageArray()), Spots({{1, 0}}));
    dropItems({pictureFile("c.png", 12, 9)}, table->cellGrid().cellRect(1, 1).center());
    EXPECT_EQ(spots(table->imageArray()), Spots({{1, 0}, {1, 1}}));
}

// A drop on a gallery or a table is one undo step that restores all it
// changed: the pictures, and the texts of the cells that took pictures,
// with their formatting; redo does it again.
TEST_F(GalleryCommandsTest, ADropOnAGridIsOneUndoStepThatRestoresTheCellTexts)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    const TransformViewPointer first = pictureAt(*grid, 0, 0);
    dropItems({pictureFile("a.png", 11, 8), pictureFile("b.png", 12, 8)}, middleOf(0, 0));
    ASSERT_EQ(spots(grid->imageArray()), Spots({{0, 0}, {0, 1}}));
    canvas.undo();
    EXPECT_EQ(grid->imageArray(), TransformViewList{first});
    canvas.redo();
    EXPECT_EQ(spots(grid->imageArray()), Spots({{0, 0}, {0, 1}}));

    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    auto *table = append(made, QRectF(QPointF(0, 400), made->bounds().size()));
    table->drawingBounds();
    const myTextViewPointer cell = table->grabSelectedTableCellHelper(0, 1);
    const std::shared_ptr<TextStorage> typed = cell->textStorage();
    typed->setString("typed text");
    const int steps = undo().count();
    dropItems({pictureFile("d.png", 8, 8), pictureFile("e.png", 9, 9)}, table->cellGrid().cellRect(0, 1).center());
    ASSERT_EQ(spots(table->imageArray()), Spots({{0, 1}, {1, 0}}));
    ASSERT_EQ(cell->textStorage()->string(), QString());
    EXPECT_EQ(undo().count(), steps + 1);

    canvas.undo();
    EXPECT_TRUE(table->imageArray().isEmpty());
    EXPECT_EQ(cell->textStorage(), typed);
    EXPECT_EQ(cell->textStorage()->string(), QString("typed text"));
    canvas.redo();
    EXPECT_EQ(spots(table->imageArray()), Spots({{0, 1}, {1, 0}}));
    EXPECT_EQ(cell->textStorage()->string(), QString());
}

// Where tables hold no pictures, a picture dropped on one is refused with a
// message, and the table keeps its cells' texts.
TEST_F(GalleryCommandsTest, EditionsWithoutTablePicturesRefuseThem)
{
    gTableCellImages = false;
    std::shared_ptr<SKTTable> made(gridTable(2, 2, {{"gridType", "table"}}, 100, 100));
    auto *table = append(made, made->bounds());
    table->drawingBounds();
    table->grabSelectedTableCellHelper(0, 0)->textStorage()->setString("stays");
    dropItems({pictureFile("a.png", 8, 8)}, table->cellGrid().cellRect(0, 0).center());
    EXPECT_TRUE(table->imageArray().isEmpty());
    EXPECT_EQ(table->grabSelectedTableCellHelper(0, 0)->textStorage()->string(), QString("stays"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Tables cannot hold pictures in this edition.");
}

// Moves go one spot; onto a picture they swap. The predicates answer at
// the edges of the grid, and no for a spot without a picture.
TEST_F(GalleryCommandsTest, PicturesMoveAloneOrSwapWithinTheGrid)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    const TransformViewPointer first = pictureAt(*grid, 0, 0);
    const TransformViewPointer last = pictureAt(*grid, 1, 2);
    const auto shown = [&](const QPointF &point) {
        canvas.setLastTouchPoint(point);
        const PictureCommands &pictures = canvas.pictureCommands();
        using Direction = PictureCommands::Direction;
        return std::vector<bool>{pictures.moveImageShown(Direction::Up), pictures.moveImageShown(Direction::Down),
                                 pictures.moveImageShown(Direction::Left), pictures.moveImageShown(Direction::Right)};
    };
    EXPECT_EQ(shown(middleOf(0, 0)), std::vector<bool>({false, true, false, true}));
    EXPECT_EQ(shown(middleOf(1, 2)), std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(shown(middleOf(0, 1)), std::vector<bool>({false, false, false, false}));

    canvas.setLastTouchPoint(middleOf(0, 0));
    canvas.pictureCommands().moveImageRight();
    EXPECT_EQ(std::make_pair(first->rowSpot(), first->columnSpot()), std::make_pair(0, 1)) << "alone";
    canvas.setLastTouchPoint(middleOf(1, 2));
    canvas.pictureCommands().moveImageUp();
    canvas.setLastTouchPoint(middleOf(0, 2));
    canvas.pictureCommands().moveImageLeft();
    EXPECT_EQ(std::make_pair(last->rowSpot(), last->columnSpot()), std::make_pair(0, 1)) << "swapped";
    EXPECT_EQ(std::make_pair(first->rowSpot(), first->columnSpot()), std::make_pair(0, 2)) << "swapped";
    canvas.setLastTouchPoint(middleOf(0, 2));
    canvas.pictureCommands().moveImageRight();
    EXPECT_EQ(first->columnSpot(), 2) << "no spot beyond the edge";

    canvas.setLastTouchPoint(middleOf(0, 1));
    canvas.pictureCommands().deleteGalleryImage();
    EXPECT_EQ(grid->imageArray(), TransformViewList({first}));
}

// Moving or deleting a picture is one undo step; Undo puts the pictures
// back where they were and Redo does the edit again.
TEST_F(GalleryCommandsTest, MovesAndDeletesAreUndoneAndRedone)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    const TransformViewPointer first = pictureAt(*grid, 0, 0);
    const TransformViewPointer second = pictureAt(*grid, 0, 1);
    const auto placed = [&] { return Spots{{first->rowSpot(), first->columnSpot()}, {second->rowSpot(), second->columnSpot()}}; };
    const struct {
        const char *what;
        void (PictureCommands::*command)();
        Spots after;
        TransformViewList kept;
    } cases[] = {
        {"a swap", &PictureCommands::moveImageRight, {{0, 1}, {0, 0}}, {first, second}},
        {"a move alone", &PictureCommands::moveImageDown, {{1, 0}, {0, 1}}, {first, second}},
        {"a delete", &PictureCommands::deleteGalleryImage, {{0, 0}, {0, 1}}, {second}},
    };
    for (const auto &c : cases) {
        const int steps = undo().stack()->index();
        canvas.setLastTouchPoint(middleOf(0, 0));
        (canvas.pictureCommands().*c.command)();
        EXPECT_EQ(undo().stack()->index(), steps + 1) << c.what;
        EXPECT_EQ(placed(), c.after) << c.what;
        EXPECT_EQ(grid->imageArray(), c.kept) << c.what;
        canvas.undo();
        EXPECT_EQ(placed(), Spots({{0, 0}, {0, 1}})) << c.what << " undone";
        EXPECT_EQ(grid->imageArray(), TransformViewList({first, second})) << c.what << " undone";
        canvas.redo();
        EXPECT_EQ(placed(), c.after) << c.what << " redone";
        EXPECT_EQ(grid->imageArray(), c.kept) << c.what << " redone";
        canvas.undo();
    }
}

// A gallery made smaller keeps the pictures whose spots it still has; Undo
// gives back the others.
TEST_F(GalleryCommandsTest, AShrunkGalleryKeepsOnlyThePicturesItStillHasSpotsFor)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            pictureAt(*grid, row, column);
    const TransformViewList all = grid->imageArray();
    grid->setNumOfGalleryColumns(2);
    grid->setNumOfGalleryRows(1);
    canvas.pictureCommands().refreshGalleryImage();
    EXPECT_EQ(spots(grid->imageArray()), Spots({{0, 0}, {0, 1}}));
    canvas.undo();
    EXPECT_EQ(grid->imageArray(), all);
}

// The caption editor opens in the canvas's one popover, which stores an
// empty caption and link at once; Save stores the fields, one undo step,
// and closes it.
// Opening another popover closes the one shown.
TEST_F(GalleryCommandsTest, TheCaptionPopoverStoresEmptyTextsAtOnceAndTheFieldsOnSave)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    const TransformViewPointer picture = pictureAt(*grid, 0, 1);
    canvas.setLastTouchPoint(middleOf(0, 1));
    canvas.pictureCommands().configureGalleryImageCaption();
    EXPECT_EQ(picture->altText(), QString(""));
    EXPECT_EQ(picture->link(), QString(""));
    QPointer<QFrame> first = canvas.quibPopOver().quibPopOver();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(canvas.quibPopOver().isShown());

    canvas.pictureCommands().configureGalleryImageCaption();
    EXPECT_NE(canvas.quibPopOver().quibPopOver(), first.data());
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), TestWait::kBoundMs);

    GalleryGridCaptionViewController *editor = canvas.pictureCommands().galleryGridCaptionViewController();
    ASSERT_NE(editor, nullptr);
    editor->captionTextField()->setText("Harbour at dawn");
    editor->linkTextField()->setText("https://example.com/harbour");
    const int steps = undo().count();
    editor->saveButton()->click();
    EXPECT_EQ(picture->altText(), QString("Harbour at dawn"));
    EXPECT_EQ(picture->link(), QString("https://example.com/harbour"));
    EXPECT_FALSE(canvas.quibPopOver().isShown());

    EXPECT_EQ(undo().count(), steps + 1) << "the save is one undo step";
    canvas.undo();
    EXPECT_EQ(picture->altText(), QString(""));
    EXPECT_EQ(picture->link(), QString(""));
    canvas.redo();
    EXPECT_EQ(picture->altText(), QString("Harbour at dawn"));
    EXPECT_EQ(picture->link(), QString("https://example.com/harbour"));
}

// The popover goes to the left of its anchor, centred on it, kept inside
// the screen.
TEST(PopoverSlotTest, ThePopoverSitsLeftOfItsAnchorInsideTheBounds)
{
    const QRect screen(0, 0, 1000, 800);
    EXPECT_EQ(PopoverSlot::placedFrame({500, 300, 100, 100}, {200, 50}, screen), QRect(300, 324, 200, 50));
    EXPECT_EQ(PopoverSlot::placedFrame({50, 10, 100, 20}, {200, 50}, screen), QRect(0, 0, 200, 50));
    EXPECT_EQ(PopoverSlot::placedFrame({50, 10, 100, 20}, {200, 50}, QRect()), QRect(-150, -6, 200, 50));
}

// A gallery that has left the page (kept alive by the undo step) is not
// filled or edited.
TEST_F(GalleryCommandsTest, AGalleryThatLeftThePageIsLeftAlone)
{
    canvas.pictureCommands().addImageGallery();
    SKTGalleryGrid *made = canvas.selectedGalleryGrid();
    ASSERT_NE(made, nullptr);
    canvas.undo();
    ASSERT_EQ(document.graphicsCount(), 0);
    canvas.setLastTouchPoint(made->bounds().topLeft() + QPointF(1, 1));
    EXPECT_TRUE(canvas.pictureCommands().proceedsToAddGalleryImages({pictureFile("a.png", 8, 8)}).isEmpty());
    canvas.pictureCommands().deleteGalleryImage();
    EXPECT_EQ(made->imageArray().size(), 3);
}

// The open panels: prompt "Select", their titles, several files except for
// the tables that hold one picture; Cancel changes nothing.
TEST_F(GalleryCommandsTest, TheOpenPanelsAskForOneOrMoreFiles)
{
    SKTGalleryGrid *grid = gallery(3, 2);
    canvas.setLastTouchPoint(middleOf(0, 0));
    dialogs.openAnswers << std::nullopt << QStringList{pictureFile("a.png", 8, 8), pictureFile("b.png", 9, 9)};
    canvas.pictureCommands().addGalleryImage();
    EXPECT_TRUE(grid->imageArray().isEmpty());
    canvas.pictureCommands().addGalleryImage();
    EXPECT_EQ(spots(grid->imageArray()), Spots({{0, 0}, {0, 1}}));
    ASSERT_EQ(dialogs.openPanels.size(), 2);
    EXPECT_EQ(dialogs.openPanels[1].prompt, QString("Select"));
    EXPECT_EQ(dialogs.openPanels[1].title, QString("Add one or more images to gallery"));
    EXPECT_TRUE(dialogs.openPanels[1].allowsMultipleSelection);

    dialogs.openAnswers << QStringList{pictureFile("c.png", 33, 9)};
    canvas.pictureCommands().replaceGalleryImage();
    EXPECT_EQ(grid->grabSelectedImageAtSpot(0, 0)->originalWidth(), 33);
    EXPECT_FALSE(dialogs.openPanels[2].allowsMultipleSelection);

    const struct {
        const char *gridType;
        bool multiple;
    } tables[] = {{"table", true}, {"navbar_fixed", false}, {"dropdownmenu", false}};
    for (const auto &c : tables) {
        auto *table =
            append(std::shared_ptr<SKTTable>(gridTable(1, 1, {{"gridType", c.gridType}})), {0, 400, 100, 100});
        canvas.assignNewSelectedTable(table, QStringLiteral("test"));
        dialogs.openAnswers << std::nullopt;
        canvas.pictureCommands().addGalleryImageToTable();
        EXPECT_EQ(dialogs.openPanels.last().title, QString("Add one or more images")) << c.gridType;
        EXPECT_EQ(dialogs.openPanels.last().allowsMultipleSelection, c.multiple) << c.gridType;
    }
}

} // namespace
