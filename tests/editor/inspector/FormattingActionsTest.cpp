/*
 * Drives the tabbed inspector's controls in a real editor window and checks what reaches the
 * selected elements, the labels and the undo history. A test builds elements and hands them to
 * place(), which selects them and empties the history, then edits through choose(), type() or a
 * direct call on the window's action objects. The fixture owns the window and the seams that point
 * to it, so the seams are installed after the window exists and released before it goes. The
 * rotation test puts a hand-advanced scheduler in place of the clock.
 */
#include "../EditorTestSupport.h"

#include "canvas/SKTGraphicView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/EffectsActions.h"
#include "editor/inspector/FontActions.h"
#include "editor/inspector/MainSelection.h"
#include "editor/inspector/TabbedInspectorPages.h"
#include "model/TableSamples.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/ManualScheduler.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"

#include <QTest>

#include <functional>

namespace {

using namespace std::chrono_literals;

// An editor window with the tabbed inspector shown, in front, on a page of
// the elements a test adds; the inspector's controls drive the selection.
class FormattingActionsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        window = std::make_unique<SKTWindowController>(&document);
        window->show();
        window->activateWindow();
        // The window is the main one, as the document controller makes it.
        windowSeam = std::make_unique<ScopedSeam<WindowControllerServices>>(window.get());
        canvasSeam = std::make_unique<ScopedSeam<GraphicViewWindowServices>>(window.get());
        // Activation arrives through the event loop, so the proxy is polled for. A fatal failure
        // here makes GoogleTest skip the test body but still run TearDown().
        ASSERT_TRUE(TestWait::until([&] { return MainSelection::instance().proxy() == &inspector().selection(); }));
    }
    void TearDown() override
    {
        // Each seam was given the window's raw pointer, so it has to be released while the window
        // still exists.
        canvasSeam.reset();
        windowSeam.reset();
        window.reset();
        EditorWindowTest::TearDown();
    }

    // The cast relies on the factory seam below to supply this type; with another inspector a
    // reference cast throws std::bad_cast.
    FormattingInspector &inspector() { return dynamic_cast<FormattingInspector &>(window->inspector()); }
    InspectorControls &controls() { return inspector().controls(); }
    UndoManager &undo() { return document.undoManager(); }

    // The elements, in this order on the page, all selected; nothing to undo.
    void place(const std::vector<SKTDocument::GraphicPtr> &graphics)
    {
        SKTDocument::IndexSet indexes;
        for (int i = 0; i < int(graphics.size()); ++i)
            indexes << i;
        document.insertGraphics(graphics, indexes);
        window->_graphicView()->changeSelectionIndexes(indexes);
        // The insertion must not count as a step: tests below compare undo().count() and expect
        // canUndo() to turn false after their own edits.
        undo().removeAllActions();
    }
    // A control that only the side bar's panels place sends its action as
    // they make it send.
    static void sends(QWidget *control, const char *action)
    {
        // The action travels as a string in a dynamic property, which has to be set before the
        // control sends its edit.
        control->setProperty(TabbedInspectorPages::ActionProperty, QString::fromLatin1(action));
    }
    // The user's choice in a control: its value, then the edit.
    static void choose(BindableControl *control, const QVariant &value)
    {
        // The value goes in first, so that it is what the edit delivers. showValue() by itself
        // records no undo step, which the shadow test relies on when it sets two sliders this way.
        control->showValue(value);
        emit control->editSignals()->edited();
    }
    static void type(QLineEdit *field, const QString &text)
    {
        // Selecting the old text makes the typed keys replace it; Return commits the field.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static std::shared_ptr<SKTText> textBox(int fontSize = 12)
    {
        auto text = std::make_shared<SKTText>();
        text->setBounds({10, 10, 200, 40});
        text->setFontFamily(QStringLiteral("DejaVu Sans"));
        text->setFontSize(fontSize);
        text->setFontColor(Qt::black);
        text->contents().setString(QStringLiteral("Words"));
        text->refreshStyle();
        return text;
    }
    static std::shared_ptr<SKTImage> image()
    {
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        return SKTImage::initWithPosition({300, 10}, picture);
    }
    static std::shared_ptr<SKTTable> table() { return gridTable(2, 2); }
    static QList<float> cellOpacities(const SKTTable &grid)
    {
        QList<float> values;
        for (const myTextViewPointer &cell : grid.cellHelperArray())
            values << cell->opacity();
        return values;
    }

    // Declared before the seam because the seam takes its address: members are built in this order
    // and destroyed in reverse.
    FormattingInspectorFactory formattingInspectors;
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
    std::unique_ptr<SKTWindowController> window;
    std::unique_ptr<ScopedSeam<WindowControllerServices>> windowSeam;
    std::unique_ptr<ScopedSeam<GraphicViewWindowServices>> canvasSeam;
};

// --- Effects ------------------------------------------------------------------------

TEST_F(FormattingActionsTest, TheBorderTypeKeepsBorderWidthsInStep)
{
    auto thin = std::make_shared<SKTRectangle>();
    auto thick = std::make_shared<SKTRectangle>();
    thick->setBorderWidth(5);
    place({thin, thick});
    SegmentedControl *borderType = controls().borderSegmentedControl;

    // Segment 1 is dashed. The thin border has no width yet and goes from 0 to 2, while the thick
    // one already has a width and keeps 5.
    choose(borderType, 1);
    EXPECT_EQ(thin->borderStyle(), QLatin1String("dashed"));
    EXPECT_EQ(QList<int>({thin->borderWidth(), thick->borderWidth()}), QList<int>({2, 5}));
    choose(borderType, 3);
    EXPECT_EQ(QList<int>({thin->borderWidth(), thick->borderWidth()}), QList<int>({0, 0}));
    // One undo per choice: the first brings back widths 2 and 5 with the dashed style, the second
    // 0 and 5, and then nothing is left to undo.
    undo().undo();
    EXPECT_EQ(QList<int>({thin->borderWidth(), thick->borderWidth()}), QList<int>({2, 5}));
    EXPECT_EQ(thick->borderStyle(), QLatin1String("dashed"));
    undo().undo();
    EXPECT_EQ(QList<int>({thin->borderWidth(), thick->borderWidth()}), QList<int>({0, 5}));
    EXPECT_FALSE(undo().canUndo());

    // The side bar's "Line Pattern" does the same on a line.
    auto line = std::make_shared<SKTLine>();
    line->setBorderWidth(3);
    // Inserted at index 0, the line pushes the rectangles up, so selecting {0} picks the line
    // alone.
    document.insertGraphic(line, 0);
    window->_graphicView()->changeSelectionIndexes({0});
    SegmentedControl *pattern = controls().lineSegmentedControl;
    // The pattern control gets the border control's four labels in the same positions, so segment
    // 1 means dashed and segment 3 none here too.
    pattern->setSegmentCount(4);
    for (int i = 0; i < 4; ++i)
        pattern->setLabel(i, borderType->label(i));
    sends(pattern, "updateBorder");
    choose(pattern, 1);
    EXPECT_EQ(line->borderStyle(), QLatin1String("dashed"));
    EXPECT_EQ(line->borderWidth(), 3);
    choose(pattern, 3);
    EXPECT_EQ(line->borderWidth(), 0);
    EXPECT_EQ(line->borderStyle(), QLatin1String("none"));
}

TEST_F(FormattingActionsTest, TheDetailedShadowTurnsTheStandardShadowOffOnImagesAndTextBoxes)
{
    auto picture = image();
    auto text = textBox();
    auto grid = table();
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get()),
                                static_cast<SKTGraphic *>(grid.get())})
        graphic->setShadowFlag(1);
    place({picture, text, grid});
    InspectorControls &c = controls();
    c.shadowBlurSlider->setRange(0, 10);
    c.shadowHorizontalOffsetSlider->setRange(-10, 10);
    c.shadowVerticalOffsetSlider->setRange(-10, 10);
    c.shadowHorizontalOffsetSlider->showValue(-3);
    c.shadowVerticalOffsetSlider->showValue(6.5);
    sends(c.shadowBlurSlider, "updateDetailedShadow");

    // Only the blur slider sends an edit, yet all three values must arrive: radius 4, horizontal
    // offset -3 and vertical offset 6.5. The offsets are taken from their sliders as they stand.
    choose(c.shadowBlurSlider, 4);
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get())}) {
        EXPECT_EQ(graphic->shadowFlag(), 0);
        EXPECT_NEAR(graphic->shadowRadius(), 4, 1e-3);
        EXPECT_NEAR(graphic->shadowHorizontalOffset(), -3, 1e-3);
        EXPECT_NEAR(graphic->shadowVerticalOffset(), 6.5, 1e-3);
    }
    EXPECT_EQ(grid->shadowFlag(), 1) << "a table keeps its standard shadow";
    EXPECT_EQ(c.shadowHorizontalOffsetTextField->text(), "-3");
    // The label shows a whole number, 6 for 6.5, while the model keeps the fraction.
    EXPECT_EQ(c.shadowVerticalOffsetTextField->text(), "6");

    undo().undo();
    EXPECT_EQ(picture->shadowFlag(), 1);
    EXPECT_EQ(text->shadowFlag(), 1);
    EXPECT_EQ(picture->shadowRadius(), 0);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FormattingActionsTest, RotationIsRoundedOnceAfterTheSlidersLastMoveInTheSameUndoStep)
{
    // The scheduler is in place before the first slider move, so the delayed update lands on it
    // and runs only when the test advances time.
    ManualScheduler scheduler;
    ScopedSeam<Scheduler> schedulerSeam(&scheduler);
    auto picture = image();
    auto text = textBox();
    auto shape = std::make_shared<SKTRectangle>();
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get()),
                                static_cast<SKTGraphic *>(shape.get())})
        graphic->setRotationAngle(10);
    place({picture, text, shape});
    DialControl *dial = controls().rotationSlider;
    dial->setRange(0, 360);
    sends(dial, "updateRotation");
    EffectsActions &actions = window->effectsActions();

    // A drag of three moves: one update, a tenth of a second after the last.
    dial->setSliderDown(true);
    // The moves fall at 0, 50 and 100 ms and the loop ends at 150 ms. A wait counted from the
    // first move would have ended at 100 ms; because a new move starts it afresh, the update is
    // still pending and due at 200 ms.
    for (int angle : {30, 40, 45}) {
        dial->setSliderPosition(angle);
        scheduler.advance(50ms);
    }
    dial->setSliderDown(false);
    EXPECT_TRUE(actions.isRotationPending());
    EXPECT_EQ(controls().rotationAngleTextField->text(), "45");
    // Angles a finer slider would write: the update makes them whole on
    // images and text boxes.
    undo().disableUndoRegistration();
    // Written with undo registration off, so 45.7 leaves no step of its own and the count below
    // still measures the drag and its rounding.
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get()),
                                static_cast<SKTGraphic *>(shape.get())})
        graphic->setRotationAngle(45.7f);
    undo().enableUndoRegistration();
    // This makes 99 ms since the last move, so nothing is rounded yet; the 1 ms below completes
    // the 100 ms and runs the update.
    scheduler.advance(49ms);
    EXPECT_FLOAT_EQ(picture->rotationAngle(), 45.7f);
    dial->showValue(45);
    scheduler.advance(1ms);
    EXPECT_FALSE(actions.isRotationPending());
    EXPECT_FLOAT_EQ(picture->rotationAngle(), 45);
    EXPECT_FLOAT_EQ(text->rotationAngle(), 45);
    EXPECT_FLOAT_EQ(shape->rotationAngle(), 45.7f) << "a shape keeps the slider's angle";

    EXPECT_EQ(undo().count(), 1) << "the rounding joins the drag's step";
    undo().undo();
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get()),
                                static_cast<SKTGraphic *>(shape.get())})
        EXPECT_FLOAT_EQ(graphic->rotationAngle(), 10);
    undo().redo();
    EXPECT_FLOAT_EQ(picture->rotationAngle(), 45);

    // Clearing "Apply Rotation" stands every kind upright, in one step.
    CheckBoxControl *apply = controls().rotationApplyCheckmark;
    sends(apply, "resetRotation");
    // The box is first shown as checked, without an edit, so that choosing 0 is a real change from
    // on to off.
    apply->showValue(1);
    choose(apply, 0);
    for (SKTGraphic *graphic : {static_cast<SKTGraphic *>(picture.get()), static_cast<SKTGraphic *>(text.get()),
                                static_cast<SKTGraphic *>(shape.get())})
        EXPECT_FLOAT_EQ(graphic->rotationAngle(), 0);
    undo().undo();
    EXPECT_FLOAT_EQ(shape->rotationAngle(), 45.7f);
    EXPECT_FLOAT_EQ(text->rotationAngle(), 45);

    // A pending update goes with the window.
    dial->setSliderPosition(90);
    // The actions object and the dial belong to the window, so neither may be touched after the
    // resets below. TearDown() then finds empty pointers and does nothing with them.
    EXPECT_TRUE(actions.isRotationPending());
    canvasSeam.reset();
    windowSeam.reset();
    window.reset();
    // One second is far past the 100 ms wait, so an update still queued would run now, on a
    // destroyed window. The shape outlives the window through its shared pointers and keeps the
    // dial's 90.
    scheduler.advance(1s);
    EXPECT_FLOAT_EQ(shape->rotationAngle(), 90);
}

TEST_F(FormattingActionsTest, LineSpacingShowsItsValueOrDefaultAndFollowsTheSelection)
{
    auto text = textBox(10);
    auto spaced = textBox(10);
    spaced->setLineSpacing(2);
    spaced->refreshStyle();
    place({text, spaced});
    window->_graphicView()->changeSelectionIndexes({0});
    undo().removeAllActions();
    ValueSlider *slider = controls().lineSpacingSlider;
    NumberField *label = controls().lineSpacingTextField;

    const struct {
        double value;
        const char *shown;
    } cases[] = {{0, "Default"}, {-0.1, "Default"}, {1.5, "1.50"}};
    // Zero and a negative value read as Default; a positive one is shown with two decimals, so 1.5
    // becomes 1.50.
    for (const auto &c : cases) {
        choose(slider, c.value);
        EXPECT_EQ(label->text(), c.shown) << c.value;
    }
    // The line height is the spacing times the font size: 1.5 x 10 = 15.
    EXPECT_NEAR(text->contents().style().lineHeight, 15, 0.1) << "the text box is restyled";
    undo().undo();
    EXPECT_NEAR(text->lineSpacing(), -0.1, 0.01);

    // A new selection refreshes the label, and records nothing.
    const int steps = undo().count();
    const bool edited = document.isDocumentEdited();
    window->_graphicView()->changeSelectionIndexes({1});
    EXPECT_EQ(label->text(), "2.00");
    EXPECT_EQ(undo().count(), steps);
    EXPECT_EQ(document.isDocumentEdited(), edited);
}

TEST_F(FormattingActionsTest, OneCheckedCellAloneTakesWhatTheTableHandsOn)
{
    gTableCellSelection = true;
    auto grid = table();
    place({grid});
    InspectorControls &c = controls();
    // The list is fetched once and reused throughout, so undo and redo have to change these very
    // cells and not swap in new ones.
    const QList<myTextViewPointer> cells = grid->cellHelperArray();
    // Index 1 is the cell the loop checks, so the predicate must hold for it and fail for the
    // others.
    const auto firstCellOnly = [&](const std::function<bool(const myTextView &)> &changed) {
        for (int i = 0; i < cells.size(); ++i)
            EXPECT_EQ(changed(*cells[i]), i == 1) << "cell " << i;
    };
    // A row pairs a user's edit with a predicate that recognises its result. The predicate must be
    // false on an untouched cell, or the checks after undo could not pass.
    const struct {
        const char *name;
        std::function<void()> drive;
        std::function<bool(const myTextView &)> changed;
    } cases[] = {
        {"opacity", [&] { choose(c.opacitySlider, 0.5); },
         [](const myTextView &cell) { return std::abs(cell.opacity() - 0.5f) < 0.01f; }},
        {"shadow", [&] { choose(c.shadowSegmentedControl, 1); },
         [](const myTextView &cell) { return cell.shadowFlag(); }},
        {"line spacing", [&] { choose(c.lineSpacingSlider, 2); },
         [](const myTextView &cell) { return std::abs(cell.lineSpacing() - 2) < 0.01f; }},
        {"family",
         [&] {
             c.fontPopupButton->selectItemWithTitle(c.fontPopupButton->itemText(1));
             emit c.fontPopupButton->editSignals()->edited();
         },
         [&](const myTextView &cell) { return cell.familyName() == c.fontPopupButton->itemText(1); }},
    };
    // Each row runs through the same states: one cell checked, undone, none checked, undone and
    // redone, then undone again so the next row starts from untouched cells.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        cells[1]->setSelected(true);
        row.drive();
        firstCellOnly(row.changed);
        EXPECT_EQ(cells[1]->fontSize(), 12) << "the cell keeps its own size";
        undo().undo();
        for (const myTextViewPointer &cell : cells)
            EXPECT_FALSE(row.changed(*cell)) << "undo restores the cells";

        cells[1]->setSelected(false);
        row.drive();
        for (const myTextViewPointer &cell : cells)
            EXPECT_TRUE(row.changed(*cell)) << "with no cell checked, all";
        undo().undo();
        undo().redo();
        for (const myTextViewPointer &cell : cells)
            EXPECT_TRUE(row.changed(*cell)) << "redo hands on again";
        undo().undo();
    }
}

// --- Fonts and alignment -----------------------------------------------------------

TEST_F(FormattingActionsTest, FontActionsRestyleTextBoxesAndHandOnToTablesOnly)
{
    auto text = textBox(12);
    auto picture = image();
    auto grid = table();
    // The cells' text styled as the table's, as a built table's is.
    grid->refreshStyle();
    place({text, picture, grid});
    InspectorControls &c = controls();
    FontActions &fonts = window->fontActions();
    // Copies of the styles, taken before any action. The end of the test compares them by index,
    // so the cells must keep their order.
    QList<TextStyle> cellStyles;
    for (const myTextViewPointer &cell : grid->cellHelperArray())
        cellStyles << cell->textStorage()->style();

    const QString family = c.fontPopupButton->itemText(2);
    c.fontPopupButton->selectItemWithTitle(family);
    emit c.fontPopupButton->editSignals()->edited();
    EXPECT_EQ(text->contents().style().fontFamily, family);
    EXPECT_EQ(grid->cellHelperArray().first()->familyName(), family);

    type(c.fontSizeTextbox, "24");
    EXPECT_EQ(text->contents().style().pointSize, 24);
    EXPECT_EQ(grid->cellHelperArray().last()->fontSize(), 24);
    type(c.fontSizeTextbox, "big");
    EXPECT_EQ(text->fontSize(), 24) << "a size without a number is refused";
    window->fontActions().updateTextViewFontSize(c.fontSizeTextbox);
    EXPECT_EQ(text->fontSize(), 24);

    // The touch bar's slider: only the direction of its last move counts.
    const struct {
        int slider;
        int size;
    } moves[] = {{10, 26}, {25, 28}, {5, 26}, {5, 26}};
    // A move steps the size by 2 according to the slider's previous value. Starting from 24, 10
    // counts as up and gives 26, 25 is above 10 and gives 28, 5 is below 25 and gives 26, and a
    // second 5 is no move and leaves 26.
    for (const auto &move : moves) {
        window->fontActions().touchBarUpdateFontSize(move.slider);
        EXPECT_EQ(text->fontSize(), move.size) << move.slider;
        EXPECT_EQ(grid->cellHelperArray().first()->fontSize(), move.size) << move.slider;
        EXPECT_EQ(text->contents().style().pointSize, move.size);
    }
    EXPECT_EQ(fonts.lastSliderTouchBarValue(), 5);

    // Alignment 3 is justified in three notations: the number on the text box, Qt's flag in its
    // text style and a word on each cell.
    window->fontActions().touchBarUpdateTextAlignment(3);
    EXPECT_EQ(text->fontAlignment(), 3);
    EXPECT_EQ(text->contents().style().alignment, Qt::AlignJustify);
    for (const myTextViewPointer &cell : grid->cellHelperArray())
        EXPECT_EQ(cell->textAlignment(), QLatin1String("justify"));

    // Every action was one step; undoing them all brings the table's cells back.
    while (undo().canUndo())
        undo().undo();
    EXPECT_EQ(text->fontSize(), 12);
    EXPECT_EQ(text->contents().style().pointSize, 12);
    // A cell's own fields and its stored text style are both compared, since an undo could restore
    // one and leave the other.
    for (int i = 0; i < grid->cellHelperArray().size(); ++i) {
        const myTextView &cell = *grid->cellHelperArray().at(i);
        EXPECT_EQ(cell.fontSize(), 12);
        EXPECT_EQ(cell.familyName(), QLatin1String("DejaVu Sans"));
        EXPECT_EQ(cell.textAlignment(), QLatin1String("left"));
        EXPECT_TRUE(cell.textStorage()->style() == cellStyles.at(i)) << "the cell's text as it was";
    }
}

TEST_F(FormattingActionsTest, TheTouchBarNeverStepsASizeBelowOne)
{
    auto small = textBox(2);
    auto smallish = textBox(3);
    place({small, smallish});
    window->fontActions().touchBarUpdateFontSize(-5);
    // A step that would go below 1 is dropped, not cut short: 2 less 2 would be 0, so 2 stays 2
    // and does not become 1, while 3 reaches exactly 1.
    EXPECT_EQ(small->fontSize(), 2);
    EXPECT_EQ(smallish->fontSize(), 1);
}

TEST_F(FormattingActionsTest, TheFirstSelectedSizeAndWhetherSizesDiffer)
{
    auto picture = image();
    auto shape = std::make_shared<SKTRectangle>();
    shape->setFontSize(12);
    auto twelve = textBox(12);
    auto otherTwelve = textBox(12);
    auto fourteen = textBox(14);
    // Indexes on the page: picture 0, shape 1, the two 12-point boxes 2 and 3, the 14-point box 4.
    place({picture, shape, twelve, otherTwelve, fourteen});
    const struct {
        SKTDocument::IndexSet selected;
        int first;
        bool different;
    } cases[] = {
        {{}, 0, false},      {{2}, 12, false}, {{2, 4}, 12, true},
        {{1, 2}, 0, true},   {{2, 3}, 12, false}, {{0, 2}, 0, true},
    };
    // The size comes from the lowest selected index, so {2, 4} gives 12. A picture or shape there
    // counts as 0, even though this shape was given 12, so {1, 2} gives 0 and, as 0 is not 12,
    // also counts as different. An empty selection gives 0 and no difference.
    for (const auto &c : cases) {
        window->_graphicView()->changeSelectionIndexes(c.selected);
        EXPECT_EQ(window->fontActions().grabFirstSelectedFontSize(), c.first) << c.selected.size();
        EXPECT_EQ(window->fontActions().differentFontSizeSelected(), c.different) << c.selected.size();
    }

    // The stepper showing 31 shows the first selected size again.
    window->_graphicView()->changeSelectionIndexes({4});
    Stepper *stepper = controls().fontSizeStepper;
    stepper->showValue(31);
    window->fontActions().updateFontSize();
    EXPECT_EQ(stepper->value(), 14);
    // 30 is left as shown, where 31 fell back to 14, so the two calls pin the edge between them.
    stepper->showValue(30);
    window->fontActions().updateFontSize();
    EXPECT_EQ(stepper->value(), 30);
}

} // namespace
