/*
 * Checks how the colour controls of the inspector turn page and element colours into buttons, and
 * how presses on them lead back to the element. Colour strings flow from the page or the last
 * selected element into the buttons; a pressed button sets a target and opens a grid of swatches,
 * and a clicked swatch writes to the selected element for that target. The fixture tests build the
 * Color page before they use its buttons, and call settle() after a selection change before they
 * read the result. Global settings steer what is built, so they are set first. The last three
 * tests drive the grid widget alone.
 */
#include "ColorTestSupport.h"

#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/PopUpButton.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/ColorSelector.h"
#include "model/kinds/SKTText.h"
#include "support/TestWait.h"

#include <QLabel>
#include <QTest>

namespace {

// Adds to the shared fixture a way to read the Color page as a list of texts, so that order,
// captions and button titles can be compared in one step.
class InspectorColorsTest : public ColorFixture {
protected:
    // The captions and buttons the Color page shows, top to bottom.
    QStringList shownOnColorPage() const
    {
        // The filter asks isHidden() and not isVisible(): a child of a page that is not on screen
        // is never visible, yet it counts as hidden only when it was hidden itself.
        QList<QWidget *> shown;
        for (QWidget *child : colorView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && (qobject_cast<QLabel *>(child) || qobject_cast<ColorSwatchButton *>(child)))
                shown << child;
        // findChildren() gives creation order, so the widgets are sorted by their y within the
        // page. A caption at y 30 thus comes before its button at y 55.
        std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QStringList texts;
        for (QWidget *child : shown)
            if (auto *label = qobject_cast<QLabel *>(child))
                texts << label->text();
            else
                texts << QStringLiteral("[%1]").arg(qobject_cast<ColorSwatchButton *>(child)->text());
        // Button titles stand in brackets, so a button with an empty title still appears, as "[]",
        // and cannot be mistaken for a missing one or for a caption.
        return texts;
    }
};

} // namespace

TEST_F(InspectorColorsTest, AButtonShowsItsColourWithItsHexTextInTheInvertedColour)
{
    // The title colour is the inverse of each channel: 0x80 becomes 0xFF - 0x80 = 0x7F, and red
    // (FF, 00, 00) becomes (00, FF, FF). A transparent or invalid colour has no inverse to show;
    // those rows expect the black set beforehand, and the pattern image in place of a filled one.
    const struct {
        const char *name;
        QColor color;
        QString title;
        QColor titleColor;
        bool clearPattern;
    } cases[] = {
        {"white", QColor(0xFF, 0xFF, 0xFF), "FFFFFF", Qt::black, false},
        {"black", QColor(0, 0, 0), "000000", Qt::white, false},
        {"middle grey", QColor(0x80, 0x80, 0x80), "808080", QColor(0x7F, 0x7F, 0x7F), false},
        {"red", QColor(0xFF, 0, 0), "FF0000", QColor(0, 0xFF, 0xFF), false},
        {"clear", QColor(Qt::transparent), "Clear", Qt::black, true},
        {"none yet", QColor(), "", Qt::black, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ColorSwatchButton button;
        button.setTitleColor(Qt::black);
        EXPECT_EQ(colors.createColorButton(c.color, &button), &button);
        EXPECT_EQ(button.text(), c.title);
        EXPECT_EQ(button.titleColor().rgb(), c.titleColor.rgb());
        // The button's frame is 230 wide, while the picture drawn for a plain colour is 200 by 30.
        EXPECT_EQ(button.geometry(), QRect(20, 55, 230, 30));
        const QImage image = button.image().toImage();
        if (c.clearPattern) {
            EXPECT_EQ(image, InspectorArtwork::namedImage(InspectorArtwork::LongClearGrid).toImage());
        } else {
            // The sizes must match before pixels are read: (100, 15) is the middle of the picture,
            // x 0 its left edge and y 29 its last row.
            ASSERT_EQ(image.size(), QSize(200, 30));
            EXPECT_EQ(image.pixelColor(100, 15), c.color);
            // A frame of one point in black shows inside.
            EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(100, 29), QColor(Qt::black));
        }
    }
}

TEST_F(InspectorColorsTest, TheColorPageShowsItsCaptionsWithAButtonUnderEach)
{
    // The hover captions and buttons are listed only where the hover option is on, and the border
    // caption changes its words with the other flag. The row for Background holds the page's
    // colour, the others are empty as nothing is selected.
    const struct {
        bool hover;
        bool borderAndLine;
        QStringList shown;
    } cases[] = {
        {false, false, {"Last Color Hex Code:", "Text", "[]", "Shape", "[]", "Border", "[]", "Background", "[FFFFFF]"}},
        {false, true, {"Last Color Hex Code:", "Text", "[]", "Shape", "[]", "Border / Line", "[]", "Background", "[FFFFFF]"}},
        {true, false,
         {"Last Color Hex Code:", "Text", "[]", "Shape", "[]", "Border", "[]", "Background", "[FFFFFF]", "Hover Text", "[]", "Hover Shape",
          "[]"}},
    };
    // Has to be set before the page is built, since the Background button takes its title from
    // this string.
    pageColorHexString = QStringLiteral("FFFFFF");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown.join(' ').toStdString());
        // Both flags are set before buildColorPage(), which reads them; each round builds the page
        // again, so the buttons and labels are fetched anew afterwards.
        gHoverColorOptions = c.hover;
        gBorderColorOption = c.borderAndLine;
        buildColorPage();
        EXPECT_EQ(shownOnColorPage(), c.shown);
        // Every button is dressed and placed under its caption, shown or not.
        const QList<std::pair<ColorSwatchButton *, QPoint>> placed{
            {colors.selectedTextColorButton(), {35, 55}},       {colors.selectedShapeColorButton(), {35, 120}},
            {colors.selectedBorderColorButton(), {35, 185}},    {colors.canvasColorButton(), {35, 250}},
            {colors.selectedHoverTextColorButton(), {35, 315}}, {colors.selectedHoverColorButton(), {35, 380}},
        };
        // Buttons stand 65 apart from y 55 on: 55, 120, 185, 250, 315, 380. The hover pair keeps
        // its places at the end, so hiding it leaves no gap between the others. The page also
        // narrows the buttons to 200 from the 230 they have when made alone.
        for (const auto &[button, origin] : placed) {
            EXPECT_EQ(button->geometry(), QRect(origin, QSize(200, 30)));
            EXPECT_FALSE(button->image().isNull());
        }
        EXPECT_EQ(colors.colorLabel(ColorPick::Text)->geometry(), QRect(35, 30, 200, 20));
        EXPECT_EQ(colors.colorLabel(ColorPick::Text)->font().family(), "Heiti TC");
        EXPECT_EQ(colors.colorHexCodeTextField()->geometry(), QRect(160, 10, 250, 20));
        EXPECT_TRUE(colors.colorHexCodeTextField()->isReadOnly());
    }
}

TEST_F(InspectorColorsTest, TheCanvasButtonFollowsThePageColourAndSideBarEditionsOnlyKeepIt)
{
    buildColorPage();
    // The empty string and CLEAR0 both mean a transparent canvas. Red comes last on purpose: the
    // checks after the loop rely on the button still showing FF0000.
    const struct {
        QString hex;
        QString title;
        QColor canvasColor;
    } cases[] = {
        {"", "Clear", Qt::transparent},
        {"CLEAR0", "Clear", Qt::transparent},
        {"FF0000", "FF0000", Qt::red},
    };
    for (const auto &c : cases) {
        pageColorHexString = c.hex;
        colors.refreshColorButtons();
        EXPECT_EQ(colors.selectedCanvasColor(), c.canvasColor) << c.hex.toStdString();
        EXPECT_EQ(colors.canvasColorButton()->text(), c.title) << c.hex.toStdString();
    }
    // Red is the colour left by the last row, so its inverse, 00FFFF, is the title colour.
    EXPECT_EQ(colors.canvasColorButton()->titleColor(), QColor(0, 0xFF, 0xFF));

    // From here the same calls run in side bar mode: the stored colours change, the buttons do
    // not.
    gSidebarPaletteMode = true;
    page->element(0)->setTextHexColorString(QStringLiteral("0000FF"));
    page->selection.setSelectionIndexes({0});
    // The selection announces itself through the scheduler, so without this step the stored
    // colours would still be the old ones.
    settle();
    EXPECT_EQ(colors.selectedColors()[ColorPick::Text], QColor(Qt::blue));
    pageColorHexString = QStringLiteral("00FF00");
    colors.refreshColorButtons();
    EXPECT_EQ(colors.selectedCanvasColor(), QColor(Qt::green));
    // The canvas colour is green by now, but the title is still the one from before the mode was
    // switched on. The text button likewise stays empty although blue is stored for it.
    EXPECT_EQ(colors.canvasColorButton()->text(), "FF0000");
    EXPECT_EQ(colors.selectedTextColorButton()->text(), "");
}

TEST_F(InspectorColorsTest, TheTargetFollowsThePopUpAndThePressedButton)
{
    // A target other than the expected one is set first, so that the 1 found after building must
    // come from the pop-up's first title, "Text".
    colors.setTarget(5);
    buildColorPage();
    PopUpButton *popUp = colors.colorSelectButton();
    // The place of a title in the pop-up is not its target number. "Text" is item 0 but target 1,
    // and "Shape" is item 1 but target 0; the titles are what gets matched.
    EXPECT_EQ(popUp->titles(), QStringList({"Text", "Shape", "Hover Background", "Hover Text", "Canvas", "Border"}));
    EXPECT_EQ(popUp->geometry(), QRect(3, 350, 250, 60));
    EXPECT_EQ(controls.colorSegmentedControl->titles(), QStringList({"Shape", "Text", "Canvas", "Hover"}));
    EXPECT_EQ(colors.target(), 1);

    // A button sets the target and opens a new grid; the pop-up stays.
    QTest::mouseClick(colors.canvasColorButton(), Qt::LeftButton);
    EXPECT_EQ(colors.target(), 4);
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Text");
    ASSERT_NE(colors.colorSelector(), nullptr);
    ASSERT_EQ(colors.colorSelector()->swatches().size(), 20);
    // The clear swatch comes first. It can be used for the canvas, target 4, but is disabled for
    // the border, target 5, as the second press shows.
    EXPECT_TRUE(colors.colorSelector()->swatches().first().enabled);
    // A guarded pointer, because the second press replaces this grid and the test has to see the
    // old one go. It may go a little later than the press, hence the wait below.
    const QPointer<ColorSelector> first = colors.colorSelector();
    QTest::mouseClick(colors.selectedBorderColorButton(), Qt::LeftButton);
    EXPECT_EQ(colors.target(), 5);
    EXPECT_FALSE(colors.colorSelector()->swatches().first().enabled);
    EXPECT_TRUE(TestWait::until([&] { return first.isNull(); }));

    // The rows depend on their order: the canvas and border rows expect the "Hover Background"
    // that the row before them chose.
    const struct {
        ColorSwatchButton *sender;
        QString popUpTitle;
        int target;
    } senders[] = {
        {colors.selectedShapeColorButton(), "Shape", 0},
        {colors.selectedHoverColorButton(), "Hover Background", 2},
        // Not one of the four: the pop-up stays, the target follows it.
        {colors.canvasColorButton(), "Hover Background", 2},
        {colors.selectedBorderColorButton(), "Hover Background", 2},
        {colors.selectedHoverTextColorButton(), "Hover Text", 3},
        {colors.selectedTextColorButton(), "Text", 1},
    };
    for (const auto &s : senders) {
        // Starting from 4 each time shows that the target is set by the call. For the canvas
        // button the result is 2, taken from the pop-up, and not the 4 that was there.
        colors.setTarget(4);
        colors.updateColorSelector(s.sender);
        EXPECT_EQ(popUp->titleOfSelectedItem(), s.popUpTitle);
        EXPECT_EQ(colors.target(), s.target) << s.popUpTitle.toStdString();
    }

    // A title that names no target keeps it.
    popUp->addItemWithTitle(QStringLiteral("Gradient"));
    // The last row left the pop-up on "Text" and the target at 1, so 1 is what an unknown title
    // must leave in place.
    popUp->selectItemWithTitle(QStringLiteral("Gradient"));
    colors.setTypeOfColorFlag();
    EXPECT_EQ(colors.target(), 1);
}

// The buttons show the colours of the last selected element as the
// selection announces it, and follow its colour keys; showing them changes
// nothing on the element. With nothing selected they keep what they showed.
TEST_F(InspectorColorsTest, TheButtonsFollowTheLastSelectedElement)
{
    buildColorPage();
    SKTGraphic &first = *page->element(0);
    SKTGraphic &last = *page->element(1);
    first.setTextHexColorString(QStringLiteral("0000FF"));
    // Only the fill is set here, with no background colour text. The Shape button goes by the
    // text, so it is expected to be clear and not blue.
    last.setFillColor(Qt::blue);
    last.setTextHexColorString(QStringLiteral("FF0000"));
    last.setHoverTextColorString(QStringLiteral("CLEAR0"));
    last.setBorderHexColorString(QStringLiteral("00FF00"));
    const QColor clear(Qt::transparent);

    page->selectAll();
    settle();
    // A reference, not a copy: the later checks read the same object again after each settle().
    const InspectorColors::Colors &shown = colors.selectedColors();
    EXPECT_EQ(shown[ColorPick::Text], QColor(255, 0, 0));
    EXPECT_EQ(shown[ColorPick::Shape], clear) << "no background colour text";
    EXPECT_EQ(shown[ColorPick::HoverBackground], clear);
    EXPECT_EQ(shown[ColorPick::HoverText], clear);
    EXPECT_EQ(shown[ColorPick::Border], QColor(0, 255, 0));
    EXPECT_EQ(colors.selectedTextColorButton()->text(), "FF0000");
    // Still without a value after the colours were shown, so filling the buttons did not write a
    // default back to the element.
    EXPECT_FALSE(last.backgroundHexColorString().has_value());

    // Changed elsewhere (an undo, a script), the colour shows.
    last.setBackgroundHexColorString(QStringLiteral("0000FF"));
    settle();
    EXPECT_EQ(shown[ColorPick::Shape], QColor(Qt::blue));
    EXPECT_EQ(colors.selectedShapeColorButton()->text(), "0000FF");

    // Element 0 has blue text and the last one red, so the change to blue shows that the buttons
    // moved to the new selection.
    page->selection.setSelectionIndexes({0});
    settle();
    EXPECT_EQ(shown[ColorPick::Text], QColor(Qt::blue));
    // With an empty selection there is no element to read, and the blue of element 0 has to stay.
    page->selection.setSelectionIndexes({});
    settle();
    EXPECT_EQ(shown[ColorPick::Text], QColor(Qt::blue));
}

// A colour button opens the grid in the window's shared popover, to the left
// of the button on the Color page; its swatches pick for the button's
// target, the clear one only where the target takes it. A second press
// closes the first grid; the button's colour is marked in the new one.
TEST_F(InspectorColorsTest, TheGridOfAButtonPicksForItsTarget)
{
    // The popover opens to the left of the button and a row of the grid is 20 swatches of 20
    // points, 400 wide, so the column is moved right to leave room for it.
    column.move(500, 20);
    column.show();
    buildColorPage();
    auto text = std::make_shared<SKTText>();
    page->document.insertGraphic(text, 0);
    // The text was inserted at index 0, in front of the page's own elements, so index 0 selects
    // it.
    page->selection.setSelectionIndexes({0});
    SKTGraphic *element = text.get();
    element->setFillColor(Qt::red);
    element->setBackgroundHexColorString(QStringLiteral("FF0000"));
    element->setTextHexColorString(QStringLiteral("00FF00"));

    // Fetches the grid on each call, because every press on a colour button makes a new one and an
    // earlier pointer would be stale.
    const auto clickSwatch = [this](int index) {
        ColorSelector *grid = colors.colorSelector();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatches().at(index).frame.center());
    };
    // The rows build on each other: the 0000FF picked for the text in the second row is still
    // expected in the third, where only the background changes.
    const struct {
        ColorSwatchButton *button;
        int swatch;
        QString background;
        QString text;
    } cases[] = {
        // Text: the clear swatch picks nothing, a colour is picked.
        {colors.selectedTextColorButton(), 0, "FF0000", "00FF00"},
        {colors.selectedTextColorButton(), 5, "FF0000", "0000FF"},
        // Shape: the clear swatch clears the fill.
        {colors.selectedShapeColorButton(), 0, "CLEAR0", "0000FF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.swatch);
        // A click outside an open grid only closes it.
        quibPopOver.close();
        QTest::mouseClick(c.button, Qt::LeftButton);
        ColorSelector *grid = colors.colorSelector();
        ASSERT_NE(grid, nullptr);
        // The popover must be the active window before a swatch is clicked.
        ASSERT_TRUE(TestWait::active(quibPopOver.quibPopOver()));
        EXPECT_EQ(colors.colorSelector()->window(), quibPopOver.quibPopOver());
        clickSwatch(c.swatch);
        EXPECT_EQ(element->backgroundHexColorString(), c.background);
        EXPECT_EQ(element->textHexColorString(), c.text);
        // A pick leaves the grid open.
        EXPECT_EQ(colors.colorSelector(), grid);
    }

    // Watches the popover of the last press, to see that the next one replaces it.
    const QPointer<QuibPopover> popover = quibPopOver.quibPopOver();
    ColorSwatchButton *shape = colors.selectedShapeColorButton();
    EXPECT_TRUE(popover->isVisible());
    // The popover is a window of its own with a frame in screen coordinates, so the button's frame
    // is mapped to the screen before the two are compared.
    const QRect buttonOnScreen(shape->mapToGlobal(QPoint(0, 0)), shape->size());
    // QRect::right() is the last column inside the frame. For a button starting at x 535 it has to
    // be 534, so the two touch without a gap or an overlap.
    EXPECT_EQ(popover->geometry().right(), buttonOnScreen.left() - 1);

    // The title is set by hand to a colour other than the element's background, which is CLEAR0 by
    // now. That swatch 5, 0000FF, is marked shows that the mark follows the button.
    shape->setText(QStringLiteral("0000FF"));
    colors.showColorSelectorPopOver(shape);
    EXPECT_TRUE(TestWait::until([&] { return popover.isNull(); }));
    ASSERT_TRUE(TestWait::active(quibPopOver.quibPopOver()));
    QList<int> marked;
    for (int i = 0; i < colors.colorSelector()->swatches().size(); ++i)
        if (colors.colorSelector()->swatches().at(i).bordered)
            marked << i;
    EXPECT_EQ(marked, QList<int>({5}));
}

TEST(ColorSelector, ShowsWholeRowsOfThePaletteAndMarksTheCurrentColour)
{
    // Makes 544 entries: CLEAR0 and 543 different colours, each the number i * 30 in six hex
    // digits. Entry 7 is 210, written 0000D2.
    QStringList palette{"CLEAR0"};
    for (int i = 1; i < 544; ++i)
        palette << QStringLiteral("%1").arg(i * 30, 6, 16, QLatin1Char('0')).toUpper();
    // A colour that occurs twice, so both of its swatches have to be marked.
    palette[41] = palette[7];
    // Only whole rows of 20 are shown: 544 entries give 27 rows, 540 points high, and the last 4
    // entries are left out. With 19 entries there is no row at all, and so nothing to mark. The
    // clear swatch gets no mark, whether the current colour reads "Clear" or "CLEAR0".
    const struct {
        int paletteSize;
        bool clearNotAllowed;
        QString current;
        QSize size;
        QList<int> marked;
    } cases[] = {
        {544, false, palette[7], {400, 540}, {7, 41}},
        {544, true, "Clear", {400, 540}, {}},
        {19, false, palette[3], {400, 0}, {}},
        {40, false, "CLEAR0", {400, 40}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paletteSize);
        const ColorSelector grid(palette.mid(0, c.paletteSize), c.clearNotAllowed, c.current);
        EXPECT_EQ(grid.size(), c.size);
        // One widget paints them all.
        EXPECT_TRUE(grid.findChildren<QWidget *>().isEmpty());
        // The height gives the number of rows and each row holds 20 swatches: 40 / 20 * 20 = 40.
        // The size has to fit, since the loop below uses the same index for the palette.
        ASSERT_EQ(grid.swatches().size(), c.size.height() / 20 * 20);
        QList<int> marked;
        for (int i = 0; i < grid.swatches().size(); ++i) {
            const ColorSelector::Swatch &swatch = grid.swatches().at(i);
            EXPECT_EQ(swatch.buttonColorString, palette.at(i));
            // Swatches run left to right, then down. Number 41 is in column 41 % 20 = 1 and row 41
            // / 20 = 2, so it starts at (20, 40).
            EXPECT_EQ(swatch.frame, QRect(i % 20 * 20, i / 20 * 20, 20, 20));
            // bottomRight() is the last point inside the frame, (19, 19) for the first swatch.
            // Neighbours must not claim each other's edge, and the address returned must be that
            // of the grid's own swatch.
            EXPECT_EQ(grid.swatchAt(swatch.frame.bottomRight()), &swatch);
            if (swatch.bordered)
                marked << i;
        }
        EXPECT_EQ(marked, c.marked);
        // The grid of 19 entries has no swatches, and first() must not be called on an empty list.
        if (!grid.swatches().isEmpty()) {
            EXPECT_EQ(grid.swatches().first().enabled, !c.clearNotAllowed);
        }
        // The height and the width are the first positions outside the grid. For the grid without
        // rows this is (0, 0), which also hits nothing.
        EXPECT_EQ(grid.swatchAt({0, c.size.height()}), nullptr);
        EXPECT_EQ(grid.swatchAt({400, 0}), nullptr);
    }
}

TEST(ColorSelector, PaintsEachSwatchAndMarksOnlyTheMarkedOnes)
{
    const QStringList palette{"CLEAR0", "FF0000", "00FF00", "0000FF", "111111", "222222", "333333",
                              "444444", "555555", "666666", "777777", "888888", "999999", "AAAAAA",
                              "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE", "FFFFFF", "000000"};
    ColorSelector grid(palette, true, "00FF00");
    // grab() paints the widget into a picture without showing it on screen.
    const QImage picture = grid.grab().toImage();
    // The middle of a swatch shows its colour, also inside the mark.
    EXPECT_EQ(picture.pixelColor(30, 10), QColor(Qt::red));
    // The current colour is swatch 2, from x 40 to 59, and x 50 is its middle; x 390 is in the
    // last one, from 380.
    EXPECT_EQ(picture.pixelColor(50, 10), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(390, 10), QColor(Qt::black));
    // The current colour is framed, its neighbour not.
    EXPECT_NE(picture.pixelColor(41, 10), QColor(Qt::green));
    // Taken one point inside the left edge, as for the marked swatch at x 41, but in swatch 1,
    // which starts at x 20.
    EXPECT_EQ(picture.pixelColor(21, 10), QColor(Qt::red));
}

TEST(ColorSelector, AClickedSwatchIsPickedAndResetClearsTheMarks)
{
    gColorPalette = {"CLEAR0", "FFFFFF", "000000", "FF0000", "00FF00", "0000FF", "111111", "222222", "333333",
                     "444444", "555555", "666666", "777777", "888888", "999999", "AAAAAA", "BBBBBB", "CCCCCC",
                     "DDDDDD", "EEEEEE"};
    ColorSelector grid(gColorPalette, true, "FF0000");
    QList<QString> picked;
    QObject::connect(&grid, &ColorSelector::pickedAColor,
                     [&picked](const ColorSelector::Swatch &swatch) { picked << swatch.buttonColorString; });
    const auto click = [&grid](int index) {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.swatches().at(index).frame.center());
    };
    // Swatch 5 is 0000FF, the one pick expected from all the mouse actions here.
    click(5);
    // The disabled clear swatch picks nothing; a press taken elsewhere neither.
    click(0);
    // Press and release land on two different swatches, so neither of them counts as clicked.
    QTest::mousePress(&grid, Qt::LeftButton, {}, grid.swatches().at(6).frame.center());
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, grid.swatches().at(8).frame.center());
    EXPECT_EQ(picked, QList<QString>({"0000FF"}));
    // The mark is on FF0000, the colour given at the start. Picking swatch 5 did not move it.
    EXPECT_TRUE(grid.swatches().at(3).bordered);
    grid.resetAllColorButtons();
    grid.markSwatch(grid.swatches().at(9));
    // A swatch of no grid of this one marks nothing.
    grid.markSwatch({.buttonColorString = "FF0000"});
    // Swatch 3 has the same colour text as the stray swatch above and still stays unmarked, so
    // equal text is not enough to be marked.
    for (int i = 0; i < grid.swatches().size(); ++i)
        EXPECT_EQ(grid.swatches().at(i).bordered, i == 9) << i;
    // The palette is a global that this test replaced, so the settings are reset for the tests
    // that follow.
    resetEditionSettings();
}
