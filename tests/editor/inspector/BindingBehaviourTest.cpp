/*
 * Checks how bound inspector controls follow the selection and write back to it, in cases that go
 * beyond a single table row: empty selections, paired controls, repeated binding, changes of the
 * main window, refused input and slider drags. restoreBinding() connects the controls to the main
 * selection. A change made on an element is looked for in the controls after settle(), whereas an
 * edit made in a control is expected on the element at once. The undo manager's count shows how
 * many steps an edit recorded.
 */
#include "InspectorTestSupport.h"

#include "editions/EditionSettings.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/BindingRow.h"
#include "canvas/QuibNSTextField.h"
#include "support/TestWait.h"

#include <QDialog>
#include <QSignalSpy>

namespace {

using BindingBehaviour = InspectorFixture;

// Rows whose control does not exist are not counted, so the result is the number of bindings that
// restoreBinding() should leave.
int rowsWithControls(const InspectorControls &controls)
{
    int count = 0;
    for (const BindingRow &row : BindingRow::table())
        count += row.control(controls) ? 1 : 0;
    return count;
}

} // namespace

TEST_F(BindingBehaviour, AnEmptySelectionShowsTheRowsPlaceholders)
{
    bindings.restoreBinding();
    EXPECT_EQ(controls.hyperLinkTextField->placeholderText(), "http://");
    EXPECT_EQ(controls.altTextField->placeholderText(), "Image Tooltip Text");
    // The geometry fields stay wholly blank with nothing selected, unlike the maximum width field
    // below, which says so in its placeholder.
    for (NumberField *field : {controls.originXTextField.data(), controls.originYTextField.data(),
                               controls.widthTextField.data(), controls.heightTextField.data()}) {
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(field->placeholderText().isEmpty());
    }
    EXPECT_EQ(controls.maxWidthTextField->placeholderText(), "No Selection");
    EXPECT_TRUE(controls.fontSizeStepper->isHidden());
    EXPECT_FALSE(controls.fontSizeStepper->isEnabled());

    // One element without a link or tooltip: the same texts; with a size,
    // the stepper shows.
    page->element(0)->setFontSize(12);
    page->selection.setSelectionIndexes({0});
    settle();
    EXPECT_TRUE(controls.hyperLinkTextField->text().isEmpty());
    EXPECT_EQ(controls.hyperLinkTextField->placeholderText(), "http://");
    EXPECT_EQ(controls.altTextField->placeholderText(), "Image Tooltip Text");
    EXPECT_EQ(controls.originYTextField->text(), "0");
    EXPECT_FALSE(controls.fontSizeStepper->isHidden());
    EXPECT_EQ(controls.fontSizeStepper->value(), 12);
}

// The box stands for an angle but writes only 1 or 0. In the other direction every angle except 0
// shows as ticked, so -45 does too.
TEST_F(BindingBehaviour, TheRotationCheckboxWritesOneAndZeroAndShowsAnyAngleAsOn)
{
    SKTGraphic *element = page->element(0);
    page->selection.setSelectionIndexes({0});
    bindings.restoreBinding();
    CheckBoxControl *rotation = controls.rotationApplyCheckmark;
    EXPECT_FALSE(rotation->isChecked());

    QTest::keyClick(rotation, Qt::Key_Space);
    EXPECT_EQ(element->rotationAngle(), 1.0f);
    QTest::keyClick(rotation, Qt::Key_Space);
    EXPECT_EQ(element->rotationAngle(), 0.0f);

    element->setRotationAngle(-45);
    settle();
    EXPECT_TRUE(rotation->isChecked());
}

TEST_F(BindingBehaviour, BorderAndLineWidthControlsFollowEachOther)
{
    page->selection.setSelectionIndexes({0});
    // The two sliders get different maxima on purpose. End on the first gives 10, which is its
    // maximum but only a third of the way along the second, so the test tells a shared value from
    // a shared slider position.
    controls.borderWidthSlider->setRange(0, 10);
    controls.lineWidthSlider->setRange(0, 30);
    bindings.restoreBinding();

    QTest::keyClick(controls.borderWidthSlider, Qt::Key_End);
    EXPECT_EQ(page->element(0)->borderWidth(), 10);
    settle();
    EXPECT_NEAR(controls.lineWidthSlider->doubleValue(), 10, 1e-3);
    EXPECT_EQ(controls.lineWidthTextField->text(), "10");
    EXPECT_EQ(controls.borderWidthTextField->text(), "10");
}

TEST_F(BindingBehaviour, RestoringOrUnbindingTwiceIsLikeOnce)
{
    SKTGraphic *element = page->element(0);
    page->selection.setSelectionIndexes({0});
    // Watching starts before the bindings are made, so the single change counted below also shows
    // that binding itself wrote nothing to the element.
    QSignalSpy changes(element, &SKTGraphic::valueChanged);

    bindings.restoreBinding();
    bindings.restoreBinding();
    // A second restore must replace the bindings and not add to them. A control bound twice would
    // raise this count, and could write one edit twice.
    EXPECT_EQ(bindings.boundCount(), rowsWithControls(controls));
    type(controls.maxWidthTextField, "640");
    EXPECT_EQ(element->maxWidth(), 640);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(page->document.undoManager().count(), 1);
    EXPECT_EQ(page->document.undoManager().undoActionName(), "Change of Maximum Width");

    bindings.unbindEverything();
    bindings.unbindEverything();
    EXPECT_EQ(bindings.boundCount(), 0);
    // Unbound: edits write nothing and the control keeps what it showed.
    type(controls.maxWidthTextField, "800");
    element->setOpacity(0.25);
    settle();
    EXPECT_EQ(element->maxWidth(), 640);
    EXPECT_EQ(page->document.undoManager().count(), 1);
    // Gives the unbound control a text that differs from the element's value. If a binding were
    // still alive, the next opacity change would replace 0.75 with 0.5.
    controls.opacityTextField->showValue(0.75);
    element->setOpacity(0.5);
    settle();
    EXPECT_EQ(controls.opacityTextField->text(), "0.75");
}

TEST_F(BindingBehaviour, WithNoMainWindowPlaceholdersShowAndEditsWriteNothing)
{
    page->selection.setSelectionIndexes({0});
    bindings.restoreBinding();
    EXPECT_EQ(controls.originXTextField->text(), "0");

    // The controls are checked without settle() here: losing the main selection has to empty them
    // immediately.
    MainSelection::instance().setProxy(nullptr);
    EXPECT_TRUE(controls.originXTextField->text().isEmpty());
    // The typed 99 has nowhere to go, so the field must drop it and become blank again, with the
    // element still at 0 and nothing to undo.
    type(controls.originXTextField, "99");
    EXPECT_EQ(page->element(0)->xPosition(), 0);
    EXPECT_TRUE(controls.originXTextField->text().isEmpty());
    EXPECT_FALSE(page->document.undoManager().canUndo());
}

TEST_F(BindingBehaviour, AnotherWindowBecomingMainRepointsTheControlsOfEveryWindow)
{
    InspectorPage other(1);
    // The x position 300 differs from the 0 on the first page, so the text of a field tells which
    // page it shows.
    other.element(0)->setBounds({300, 400, 10, 10});
    other.selection.setSelectionIndexes({0});
    page->selection.setSelectionIndexes({0});
    QWidget window, otherWindow;
    // Ties each page's selection to its window, so that activating the window makes that selection
    // the main one.
    page->proxy.followActivationOf(&window);
    other.proxy.followActivationOf(&otherWindow);
    // The other window's own inspector, in the background.
    InspectorControls otherControls;
    otherControls.initializeInspectorElements({});
    InspectorBindings otherBindings(otherControls);
    bindings.restoreBinding();
    otherBindings.restoreBinding();

    otherWindow.show();
    otherWindow.activateWindow();
    // Window activation is delivered through the event loop, so the test waits for it before
    // reading the controls.
    ASSERT_TRUE(TestWait::until([&] { return MainSelection::instance().proxy() == &other.proxy; }));
    EXPECT_EQ(controls.originXTextField->text(), "300");
    EXPECT_EQ(otherControls.originXTextField->text(), "300");
    // This field belongs to the first window's inspector, yet the edit must land in the other page
    // and on the other document's undo stack, because controls write to the main selection and not
    // to their own window's page.
    type(controls.originYTextField, "12");
    EXPECT_EQ(other.element(0)->yPosition(), 12);
    EXPECT_EQ(page->element(0)->yPosition(), 0);
    EXPECT_TRUE(other.document.undoManager().canUndo());
    EXPECT_FALSE(page->document.undoManager().canUndo());

    // A dialog in front leaves the main window as it is.
    QDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(TestWait::until([&] { return QApplication::activeWindow() == &dialog; }));
    // The dialog has no selection tied to it, so its activation must not clear or replace the main
    // one.
    EXPECT_EQ(MainSelection::instance().proxy(), &other.proxy);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(TestWait::until([&] { return MainSelection::instance().proxy() == &page->proxy; }));
    EXPECT_EQ(otherControls.originXTextField->text(), "0");
}

TEST_F(BindingBehaviour, AFontSizeIsWrittenOnlyFromAWholeNumberOfAtLeastOne)
{
    struct Case {
        const char *typed;
        int written; // 0: refused, the field shows 12 again
    };
    // Text after the leading digits and a leading space are accepted, so "14pt" gives 14 and " 9"
    // gives 9. Text without a number, zero, negative numbers and an empty field are refused.
    const Case cases[] = {{"abc", 0}, {"0", 0}, {"-3", 0}, {"", 0}, {"14pt", 14}, {" 9", 9}, {"400", 400}};
    SKTGraphic *element = page->element(0);
    page->selection.setSelectionIndexes({0});
    bindings.restoreBinding();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts again from 12. The undo stack is emptied after this reset, so
        // canUndo() below answers for the typed text alone.
        element->setFontSize(12);
        page->document.undoManager().removeAllActions();
        settle();
        type(controls.fontSizeTextbox, QString::fromLatin1(c.typed));
        EXPECT_EQ(element->fontSize(), c.written ? c.written : 12);
        EXPECT_EQ(controls.fontSizeTextbox->text(), QString::number(c.written ? c.written : 12));
        EXPECT_EQ(page->document.undoManager().canUndo(), c.written != 0);
    }
}

TEST_F(BindingBehaviour, ASliderDragIsOneUndoStep)
{
    SKTGraphic *a = page->element(0);
    SKTGraphic *b = page->element(1);
    page->selectAll();
    ValueSlider *slider = controls.opacitySlider;
    slider->setRange(0, 1);
    bindings.restoreBinding();

    // Marks the slider as held, so the position changes that follow belong to one drag until it is
    // released.
    slider->setSliderDown(true);
    for (int position : {9000, 6000, 2500})
        slider->setSliderPosition(position);
    // Position 2500 on the range 0 to 1 is 0.25. It is read while the slider is still held, so the
    // elements follow during the drag and not only at its end.
    EXPECT_NEAR(a->opacity(), 0.25, 1e-9);
    slider->setSliderDown(false);

    EXPECT_EQ(page->document.undoManager().count(), 1);
    EXPECT_EQ(page->document.undoManager().undoActionName(), "Change of Opacity");
    // One undo has to go back to the value before the drag, 1.0, and not to one of the stops at
    // 0.9 or 0.6.
    page->document.undoManager().undo();
    EXPECT_EQ(a->opacity(), 1.0);
    EXPECT_EQ(b->opacity(), 1.0);
}

TEST_F(BindingBehaviour, ADroppedPageDocumentBecomesALinkToItsPage)
{
    gDocumentExtension = QStringLiteral("vorezevu");
    struct Case {
        const char *path;
        const char *text;
    };
    // Only the last extension counts, and it is replaced only if it is the document extension:
    // archive.tar.vorezevu becomes archive.tar.html, while photo.png keeps its name. The folder is
    // dropped in each case.
    const Case cases[] = {{"/sites/a/About Us.vorezevu", "About Us.html"},
                          {"/sites/a/photo.png", "photo.png"},
                          {"/sites/a/archive.tar.vorezevu", "archive.tar.html"}};
    for (const Case &c : cases)
        EXPECT_EQ(QuibNSTextField::textForDroppedFile(QString::fromLatin1(c.path)), c.text);
}
