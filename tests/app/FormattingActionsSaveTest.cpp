/*
 * Works the formatting controls with mouse and key events, and checks that the selected graphics
 * change, that the undo stack grows by the expected number of steps, and that the values are there
 * again after the page is saved and reopened. One test uses the inspector on a text box and a
 * table together, the other the side bar's Format panels on a text box and then a line. Both
 * install the inspector factory before launching, select graphics, and only then read the undo
 * baseline. Later counts build on earlier undos, so the order of the steps matters.
 */
#include "SavedPageTest.h"

#include "editor/EditorToolbar.h"
#include "editor/FormatIconView.h"
#include "editor/FloatWindowController.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PickerTile.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/EffectsActions.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"

#include <QTest>
#include <QToolButton>

namespace {

class FormattingActionsSaveTest : public SavedPageTest {
protected:
    // Gives null when the document holds no graphic of that kind, so callers must assert on the
    // result before they use it.
    template <typename Kind>
    static Kind *first(SKTWindowController *window)
    {
        const QList<Kind *> found = window->document()->graphicsOfKind<Kind>();
        return found.isEmpty() ? nullptr : found.first();
    }
    // The segment is a zero-based index into the control's child tool buttons, so this relies on
    // the buttons having been created in the order they are shown.
    static void click(SegmentedControl *control, int segment)
    {
        QTest::mouseClick(control->findChildren<QToolButton *>().at(segment), Qt::LeftButton);
    }
    // Plays a whole drag: pressed, moved, released. The change signal is sent by hand with the
    // value read back from the slider, so listeners get what the slider really holds rather than
    // the number asked for.
    static void slide(ValueSlider *slider, double value)
    {
        slider->setSliderDown(true);
        slider->showValue(value);
        emit slider->valueChanged(slider->value());
        slider->setSliderDown(false);
    }
    // Null entries in the side bar's list are skipped. A null result means that no panel with this
    // title is listed at the moment, which lets callers poll until it appears.
    static FormatIconView *panel(SKTWindowController *window, const QString &title)
    {
        for (FormatIconView *shown : window->sideBar().gFormatPaletteIcons())
            if (shown && shown->objectTitle() == title)
                return shown;
        return nullptr;
    }
    // The element selected alone, as a click on the canvas selects it.
    static void selectOnly(SKTWindowController *window, SKTGraphic *graphic)
    {
        // Selecting a graphic adds to the selection, so whatever was selected before has to be
        // cleared first.
        window->deSelectAllObjects();
        window->manuallySelectGraphic(graphic);
    }
};

} // namespace

// The Style and Effects pages restyle a text box and a table's cells as the
// user moves them, Edit > Undo takes the last move back, and the page saved
// and opened again keeps the rest.
TEST_F(FormattingActionsSaveTest, TheInspectorsEffectsAndFontsRestyleTheSelectionAndAreKept)
{
    // Declared before the seam that points to it, so that it is destroyed after the seam. Both
    // must be in place before the launch.
    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam(&inspectors);
    launch("HTML Quib Pro");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(choose(window, {"Add New", "Text Box..."}));
    ASSERT_TRUE(pick(window, 0));
    ASSERT_TRUE(choose(window, {"Add New", "Table", "Table"}));
    auto *text = first<SKTText>(window);
    auto *table = first<SKTTable>(window);
    ASSERT_TRUE(text && table);
    ASSERT_TRUE(choose(window, {"Format", "Show Inspector"}));
    window->deSelectAllObjects();
    window->manuallySelectGraphic(text);
    window->manuallySelectGraphic(table);
    // The cast is unchecked and holds only because the seam above supplies the inspectors.
    InspectorControls &controls = static_cast<FormattingInspector &>(window->inspector()).controls();
    UndoManager &undo = window->document()->undoManager();
    // Read after the text box and table were added, so their own steps stay out of the count.
    const int stepsBefore = undo.count();

    slide(controls.opacitySlider, 0.5);
    click(controls.shadowSegmentedControl, 1);
    controls.fontSizeTextbox->setFocus();
    // Without selecting the old number, the typed digits would be added to it instead of replacing
    // it.
    controls.fontSizeTextbox->selectAll();
    QTest::keyClicks(controls.fontSizeTextbox, "20");
    QTest::keyClick(controls.fontSizeTextbox, Qt::Key_Return);
    click(controls.textAlignmentSegmentedControl, 2);
    click(controls.borderSegmentedControl, 1);
    // Text and cells may start from different spacings, so each keeps its own value to compare
    // with after the undo.
    const float spacingBefore = text->lineSpacing();
    const float cellSpacingBefore = table->cellHelperArray().first()->lineSpacing();
    slide(controls.lineSpacingSlider, 1.5);
    // Opacity, shadow, font size, alignment, border and line spacing make six. A change that
    // reaches both the text box and the cells still counts once.
    EXPECT_EQ(undo.count(), stepsBefore + 6) << "one undo step each";

    // The tolerance leaves room for rounding: a half kept in eight bits would read 128/255, about
    // 0.502.
    EXPECT_NEAR(text->contents().style().color.alphaF(), 0.5, 0.01);
    EXPECT_EQ(text->contents().style().pointSize, 20);
    // Segment 2 shows up in three forms: this Qt flag, the word "right" on a cell, and the number
    // 2 on the reopened text box.
    EXPECT_EQ(text->contents().style().alignment, Qt::AlignRight);
    EXPECT_EQ(text->borderWidth(), 2);
    EXPECT_EQ(controls.lineSpacingTextField->text(), "1.50");
    for (const myTextViewPointer &cell : table->cellHelperArray()) {
        EXPECT_NEAR(cell->opacity(), 0.5, 0.01);
        EXPECT_TRUE(cell->shadowFlag());
        EXPECT_EQ(cell->fontSize(), 20);
        EXPECT_EQ(cell->textAlignment(), QLatin1String("right"));
        EXPECT_NEAR(cell->lineSpacing(), 1.5, 0.01);
    }

    // The menu title carries the name of the step to be undone, so finding it also shows that the
    // line spacing was the last one.
    ASSERT_TRUE(choose(window, {"Edit", "Undo Change of Line Spacing"}));
    EXPECT_FLOAT_EQ(text->lineSpacing(), spacingBefore);
    for (const myTextViewPointer &cell : table->cellHelperArray())
        EXPECT_FLOAT_EQ(cell->lineSpacing(), cellSpacingBefore) << "undo brings the cells back";

    // Saved after the undo, so the page holds the other five changes but not the new line spacing.
    const QString package = saveAs(window, QStringLiteral("styled.vorezevu"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    auto *reopenedText = first<SKTText>(opened);
    auto *reopenedTable = first<SKTTable>(opened);
    ASSERT_TRUE(reopenedText && reopenedTable);
    EXPECT_EQ(reopenedText->fontSize(), 20);
    EXPECT_EQ(reopenedText->fontAlignment(), 2);
    EXPECT_NEAR(reopenedText->opacity(), 0.5, 0.01);
    EXPECT_EQ(reopenedText->shadowFlag(), 1);
    EXPECT_EQ(reopenedText->borderWidth(), 2);
    for (const myTextViewPointer &cell : reopenedTable->cellHelperArray()) {
        EXPECT_EQ(cell->fontSize(), 20);
        EXPECT_EQ(cell->textAlignment(), QLatin1String("right"));
    }
}

// The side bar's Format panels place the controls only they hold: the
// detailed-shadow sliders, the rotation dial and "Apply Rotation", and
// "Line Pattern". Used from the keyboard there, each restyles the selection
// in one undo step, and the page saved and opened again keeps the result.
TEST_F(FormattingActionsSaveTest, TheFormatPanelsShadowRotationAndLinePatternRestyleTheSelectionAndAreKept)
{
    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam(&inspectors);
    launch("Kestrane Markup");
    SKTWindowController *window = openNewPage();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(dropTile(window, QStringLiteral("Text Box"), {300, 200}));
    // The window answers no line command yet; the line is placed as one drawn.
    auto drawn = std::make_shared<SKTLine>();
    drawn->setBounds({40, 300, 200, 2});
    // A width above zero is needed later, where one pattern segment has to bring it down to 0.
    drawn->setBorderWidth(3);
    window->document()->insertGraphic(drawn, window->document()->graphicsCount());
    auto *text = first<SKTText>(window);
    auto *line = first<SKTLine>(window);
    ASSERT_TRUE(text && line);
    ASSERT_NE(window->sideBar().sidebarSwitchSegmentedControl(), nullptr);
    click(window->sideBar().sidebarSwitchSegmentedControl(), SideBarHost::FormatSegment);
    selectOnly(window, text);
    // The panels follow the selection with some delay, so the test waits for one before touching
    // its controls.
    ASSERT_TRUE(TestWait::until([&] { return panel(window, "Rotation") != nullptr; }));
    InspectorControls &controls = static_cast<FormattingInspector &>(window->inspector()).controls();
    UndoManager &undo = window->document()->undoManager();
    const int stepsBefore = undo.count();
    const float offsetBefore = text->shadowHorizontalOffset();

    // The sliders' ends are the panels' ranges.
    ASSERT_EQ(controls.shadowBlurSlider->parentWidget(), panel(window, "Shadow Blur"));
    controls.shadowBlurSlider->setFocus();
    QTest::keyClick(controls.shadowBlurSlider, Qt::Key_End);
    controls.shadowHorizontalOffsetSlider->setFocus();
    QTest::keyClick(controls.shadowHorizontalOffsetSlider, Qt::Key_Home);
    EXPECT_EQ(undo.count(), stepsBefore + 2) << "one undo step each";
    // Moving the detailed sliders leaves the plain shadow flag off.
    EXPECT_EQ(text->shadowFlag(), 0);
    EXPECT_FLOAT_EQ(text->shadowRadius(), 10);
    EXPECT_FLOAT_EQ(text->shadowHorizontalOffset(), -10);
    EXPECT_EQ(controls.shadowHorizontalOffsetTextField->text(), "-10");
    // Takes back only the offset. The blur of 10 stays and is still there when the page is
    // reopened.
    undo.undo();
    EXPECT_FLOAT_EQ(text->shadowHorizontalOffset(), offsetBefore);
    EXPECT_FLOAT_EQ(text->shadowRadius(), 10);

    DialControl *dial = controls.rotationSlider;
    ASSERT_EQ(dial->parentWidget(), panel(window, "Rotation"));
    EXPECT_EQ(dial->maximum(), 360);
    dial->setFocus();
    QTest::keyClick(dial, Qt::Key_PageUp);
    EXPECT_TRUE(window->effectsActions().isRotationPending()) << "the dial sends its action";
    const float turned = float(dial->pageStep());
    // The angle is compared only once the pending rotation has settled, because its rounding comes
    // after the key press.
    QTRY_VERIFY_WITH_TIMEOUT(!window->effectsActions().isRotationPending(), TestWait::kBoundMs);
    EXPECT_FLOAT_EQ(text->rotationAngle(), turned);
    // Still two above the baseline: blur and offset made two, the offset was undone, and the turn
    // took its place.
    EXPECT_EQ(undo.count(), stepsBefore + 2) << "the turn and its rounding are one step";
    undo.undo();
    EXPECT_FLOAT_EQ(text->rotationAngle(), 0);
    undo.redo();
    EXPECT_FLOAT_EQ(text->rotationAngle(), turned);

    CheckBoxControl *applyRotation = controls.rotationApplyCheckmark;
    ASSERT_TRUE(applyRotation->isChecked());
    QTest::mouseClick(applyRotation, Qt::LeftButton);
    EXPECT_FLOAT_EQ(text->rotationAngle(), 0);
    EXPECT_EQ(undo.count(), stepsBefore + 3);
    undo.undo();
    EXPECT_FLOAT_EQ(text->rotationAngle(), turned);

    selectOnly(window, line);
    ASSERT_TRUE(TestWait::until([&] { return panel(window, "Line Pattern") != nullptr; }));
    SegmentedControl *pattern = controls.lineSegmentedControl;
    ASSERT_EQ(pattern->parentWidget(), panel(window, "Line Pattern"));
    const int lineWidth = line->borderWidth();
    ASSERT_GT(lineWidth, 0);
    // The index counts only the steps in effect. The undone checkbox step is still on the stack
    // and the next step replaces it, so a total that included it would not grow.
    const int stepsBeforePattern = undo.stack()->index();
    click(pattern, 3);
    EXPECT_EQ(line->borderWidth(), 0);
    EXPECT_EQ(undo.stack()->index(), stepsBeforePattern + 1);
    // Brings the width back first, so that the dashed pattern can be seen to leave it alone.
    undo.undo();
    EXPECT_EQ(line->borderWidth(), lineWidth);
    click(pattern, 1);
    EXPECT_EQ(line->borderStyle(), QLatin1String("dashed"));
    EXPECT_EQ(line->borderWidth(), lineWidth);

    // This edition saves a new page with File > Save.
    const QString package = packages.filePath(QStringLiteral("panels.zephyl"));
    dialogs.saveAnswers = {package};
    ASSERT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    auto *reopenedText = first<SKTText>(opened);
    auto *reopenedLine = first<SKTLine>(opened);
    ASSERT_TRUE(reopenedText && reopenedLine);
    EXPECT_EQ(reopenedText->shadowFlag(), 0);
    EXPECT_FLOAT_EQ(reopenedText->shadowRadius(), 10);
    EXPECT_FLOAT_EQ(reopenedText->rotationAngle(), turned);
    EXPECT_EQ(reopenedLine->borderStyle(), QLatin1String("dashed"));
}
