#include "EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "editor/FloatWindowController.h"
#include "editor/InsertPickers.h"
#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "model/kinds/SKTText.h"

#include <QPushButton>
#include <QTest>

namespace {

class InsertPickersTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        gDefaultFontSize = 14;
        gTextPaletteSampleTexts = {"Sample", "Heading"};
        gTextPaletteFonts = {"DejaVu Sans", "DejaVu Sans"};
        gTextPaletteTextColors = {"000000", "FFFFFF"};
        gTextPaletteFillColors = {"FFFFFF", "4682B4"};
        DataCentre::buildDefaultPalettes();
    }

    static QList<PickerTile *> tiles(const QWidget *view)
    {
        QList<PickerTile *> found = view->findChildren<PickerTile *>();
        std::sort(found.begin(), found.end(), [](PickerTile *a, PickerTile *b) { return a->tag() < b->tag(); });
        return found;
    }
    static PickerTile *tileOf(const SKTWindowController &window, int tag)
    {
        for (PickerTile *tile : tiles(window.floatWindowController()->mainView()))
            if (tile->tag() == tag)
                return tile;
        return nullptr;
    }
};

} // namespace

// Runs of seven shapes, one run per colour, 75 points apart; the shapes of
// a run 73 points apart from x = 5, each as large as its entry in whole
// points and drawn as it.
TEST_F(InsertPickersTest, TheShapeGridLaysOutRunsOfSevenAsLargeAsTheirEntries)
{
    ASSERT_EQ(gDefaultShapePalette.size(), 42);
    std::unique_ptr<FlippedNSView> grid(InsertPickers::shapeGrid(gDefaultShapePalette, {}));
    EXPECT_EQ(grid->size(), QSize(500, 500));
    const QList<PickerTile *> shown = tiles(grid.get());
    ASSERT_EQ(shown.size(), 42);
    const struct {
        int tag;
        QRect frame;
    } cases[] = {
        {0, {5, 0, 70, 70}},     {2, {151, 0, 70, 70}},  {3, {224, 0, 70, 52}}, {4, {297, 0, 52, 70}},
        {5, {370, 0, 70, 7}},    {6, {443, 0, 7, 70}},   {7, {5, 75, 70, 70}},  {12, {370, 75, 70, 7}},
        {41, {443, 375, 7, 70}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        const PickerTile *tile = shown.at(c.tag);
        EXPECT_EQ(tile->tag(), c.tag);
        EXPECT_EQ(tile->geometry(), c.frame);
        EXPECT_EQ(tile->image().size(), c.frame.size());
    }
    // A round shape: its fill in the middle, nothing in the corners.
    const QImage circle = shown.at(2)->image().toImage();
    EXPECT_EQ(circle.pixelColor(35, 35), gDefaultShapePalette.at(2).fillColor);
    EXPECT_EQ(circle.pixelColor(1, 1).alpha(), 0);
    const QImage square = shown.at(0)->image().toImage();
    EXPECT_EQ(square.pixelColor(0, 0), gDefaultShapePalette.at(0).fillColor);

    // A short last run shows what it has; an empty palette nothing.
    std::unique_ptr<FlippedNSView> shortGrid(InsertPickers::shapeGrid(gDefaultShapePalette.mid(0, 9), {}));
    const QList<PickerTile *> shortTiles = tiles(shortGrid.get());
    ASSERT_EQ(shortTiles.size(), 9);
    EXPECT_EQ(shortTiles.last()->geometry().topLeft(), QPoint(78, 75));
    std::unique_ptr<FlippedNSView> empty(InsertPickers::shapeGrid({}, {}));
    EXPECT_TRUE(tiles(empty.get()).isEmpty());
}

// The text boxes stand under each other, 5 points apart from y = 5, titled
// with their samples in their own font and colours.
TEST_F(InsertPickersTest, TheTextBoxListStandsItsEntriesUnderEachOther)
{
    ASSERT_EQ(gDefaultTextBoxPalette.size(), 2);
    std::unique_ptr<FlippedNSView> list(InsertPickers::textBoxList(gDefaultTextBoxPalette, {}));
    EXPECT_EQ(list->size(), QSize(400, 480));
    const QList<PickerTile *> shown = tiles(list.get());
    ASSERT_EQ(shown.size(), gDefaultTextBoxPalette.size());
    EXPECT_EQ(shown.at(0)->geometry(), QRect(0, 5, 400, 42));
    EXPECT_EQ(shown.at(1)->geometry(), QRect(0, 52, 400, 42));
    for (int i = 0; i < shown.size(); ++i) {
        const ShapeSelectionView &entry = gDefaultTextBoxPalette.at(i);
        EXPECT_EQ(shown.at(i)->text(), entry.textString);
        EXPECT_EQ(shown.at(i)->titleColor(), entry.textColor);
        EXPECT_EQ(shown.at(i)->backgroundColor(), entry.fillColor);
        ASSERT_TRUE(entry.font);
        EXPECT_EQ(shown.at(i)->font().family(), entry.font->family());
    }
}

// A click closes the window-modal sheet with code 1, then the canvas adds
// the entry of the tile's tag; Cancel closes it the same way and adds
// nothing. Each picker opens a new sheet.
TEST_F(InsertPickersTest, APickClosesTheSheetThenTheCanvasAddsTheEntry)
{
    SKTWindowController window(&document);
    window.show();
    auto existing = std::make_shared<SKTText>();
    document.insertGraphic(existing, 0);
    window.manuallySelectGraphic(existing.get());

    ActionInvocation::sendAction(&window, QStringLiteral("showShapePopOver"));
    FloatWindowController *sheet = window.floatWindowController();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &window);
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), 1);
    EXPECT_EQ(document.graphicsCount(), 1);
    EXPECT_EQ(window.graphicsController()->selectionIndexes(), SKTDocument::IndexSet({0}));

    const struct {
        const char *open;
        int tag;
        QSizeF size;
        QString background;
    } cases[] = {
        // The horizontal bar of the second colour.
        {"showShapePopOver", 12, {140, 14}, "FF8C00"},
        {"showTextViewPopOver", 1, {600, 126}, "4682B4"},
        // A white fill is clear.
        {"showTextViewPopOver", 0, {600, 126}, "CLEAR0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        const int before = document.graphicsCount();
        ActionInvocation::sendAction(&window, QString::fromLatin1(c.open));
        FloatWindowController *opened = window.floatWindowController();
        ASSERT_NE(opened, nullptr);
        PickerTile *tile = tileOf(window, c.tag);
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_EQ(opened->result(), 1);
        ASSERT_EQ(document.graphicsCount(), before + 1);
        auto *added = qobject_cast<SKTText *>(document.graphicAt(0));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->bounds().size(), c.size);
        EXPECT_EQ(added->backgroundHexColorString(), c.background);
        EXPECT_TRUE(document.undoManager().canUndo());
    }
}

// A palette without entries opens a sheet with only its Cancel button.
TEST_F(InsertPickersTest, AnEmptyPaletteShowsOnlyTheCancelButton)
{
    gDefaultShapePalette.clear();
    gDefaultTextBoxPalette.clear();
    SKTWindowController window(&document);
    for (const char *open : {"showShapePopOver", "showTextViewPopOver"}) {
        ActionInvocation::sendAction(&window, QString::fromLatin1(open));
        const FloatWindowController *sheet = window.floatWindowController();
        EXPECT_TRUE(tiles(sheet->mainView()).isEmpty());
        const QList<QAbstractButton *> buttons = sheet->findChildren<QAbstractButton *>();
        EXPECT_EQ(buttons, QList<QAbstractButton *>({sheet->cancelButton()}));
        ActionInvocation::sendAction(&window, QStringLiteral("cancelFloatWindowControllerSheet"));
    }
}
