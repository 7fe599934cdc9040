/*
 * Opens editor windows with the formatting inspector and drives it as a user would, with typed
 * keys, mouse clicks and menu items, then checks the fields, the model and the undo history.
 * Globals such as gInspectorInitiallyExpanded or gColorPalette are set before the window they
 * concern is opened. openWindow() waits for that window's selection to become the main one; a test
 * then selects elements, edits them and polls where fields and buttons catch up with the model
 * through later events. Windows share the fixture's document unless a test makes its own page.
 */
#include "../EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/EditorWindowLayout.h"
#include "editor/InspectorPanelCommands.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/BindingRow.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/MainSelection.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/inspector/ColorSelector.h"
#include "canvas/QuibNSTextField.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "support/TestWait.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// Editor windows with the formatting inspector, in front.
class FormattingInspectorTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        box->setBounds({10, 20, 100, 50});
        document.insertGraphic(box, 0);
        document.undoManager().removeAllActions();
    }

    std::unique_ptr<SKTWindowController> openWindow()
    {
        auto window = std::make_unique<SKTWindowController>(&document);
        window->show();
        window->activateWindow();
        FormattingInspector &inspector = formatting(*window);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that has to return one; after a timeout the window is still handed back.
        EXPECT_TRUE(TestWait::until([&] { return MainSelection::instance().proxy() == &inspector.selection(); }));
        return window;
    }
    static FormattingInspector &formatting(SKTWindowController &window)
    {
        return dynamic_cast<FormattingInspector &>(window.inspector());
    }
    // Direct children only: labels deeper inside a page do not count, so an empty list means the
    // column's own fields have not been placed.
    static QStringList labelsIn(const QWidget *column)
    {
        QStringList texts;
        for (const QLabel *label : column->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            texts << label->text();
        return texts;
    }
    // The keys go straight to the field without giving it focus; a test that checks focus has to
    // set it first.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Found by its shortcut because its text changes with the step to undo, as in "Undo Change of
    // Bounds". It looks one menu deep and gives null when nothing matches, so callers assert on
    // the result before using it.
    static QAction *undoItem(SKTWindowController &window)
    {
        for (QAction *menu : window.menuBar()->actions())
            if (menu->menu())
                for (QAction *item : menu->menu()->actions())
                    if (item->shortcut() == QKeySequence::Undo)
                        return item;
        return nullptr;
    }

    // The seam holds the factory's address, so the factory is declared first and destroyed after
    // it.
    FormattingInspectorFactory formattingInspectors;
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
    std::shared_ptr<SKTRectangle> box = std::make_shared<SKTRectangle>();
};

} // namespace

TEST_F(FormattingInspectorTest, TheSiteDesignersInspectorOpensOnTheSelectionAndEditsIt)
{
    gInspectorInitiallyExpanded = false;
    std::unique_ptr<SKTWindowController> window = openWindow();
    FormattingInspector &inspector = formatting(*window);
    QWidget *column = inspector.inspectorView();
    // A collapsed inspector already has its column, but with nothing placed in it; opening it is
    // what adds the fields.
    EXPECT_TRUE(window->windowLayout()->inspectorView()->isHidden());
    EXPECT_TRUE(labelsIn(column).isEmpty());

    window->inspectorPanels().toggleInspector();
    EXPECT_EQ(labelsIn(column), QStringList({"X", "Y", "Width", "Height"}));
    ASSERT_EQ(column->findChildren<FlippedNSView *>(Qt::FindDirectChildrenOnly).size(), 1);

    window->manuallySelectGraphic(box.get());
    InspectorControls &controls = inspector.controls();
    // The fields fill through the event loop, so one is polled for; the others are read without
    // waiting and must be filled by then.
    ASSERT_TRUE(TestWait::until([&] { return controls.originXTextField->text() == "10"; }));
    EXPECT_EQ(controls.originYTextField->text(), "20");
    EXPECT_EQ(controls.widthTextField->text(), "100");
    EXPECT_EQ(controls.heightTextField->text(), "50");
    EXPECT_EQ(controls.lockSegmentedControl->selectedSegment(), 0);
    // A touch on the canvas binds every control.
    EXPECT_EQ(inspector.bindings().boundCount(), 91);

    type(controls.originXTextField, "42");
    EXPECT_EQ(box->bounds(), QRectF(42, 20, 100, 50));
    QAction *undo = undoItem(*window);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), "Undo Change of Bounds");
    undo->trigger();
    EXPECT_EQ(box->bounds(), QRectF(10, 20, 100, 50));
    EXPECT_TRUE(TestWait::until([&] { return controls.originXTextField->text() == "10"; }));

    window->inspectorPanels().toggleInspector();
    // Closing the inspector releases every binding the selection had made, so a hidden column no
    // longer follows the model.
    EXPECT_EQ(inspector.bindings().boundCount(), 0);
}

TEST_F(FormattingInspectorTest, AnExpandedTabbedInspectorIsBuiltWithTheWindow)
{
    gInspectorInitiallyExpanded = true;
    std::unique_ptr<SKTWindowController> window = openWindow();
    EXPECT_FALSE(window->windowLayout()->inspectorView()->isHidden());
    QWidget *column = formatting(*window).inspectorView();
    EXPECT_EQ(labelsIn(column), QStringList({"X", "Y", "Width", "Height"}));
    // The inspector clips its pages at its own size.
    EXPECT_EQ(column->size(), QSize(270, 540));
    EXPECT_EQ(column->parentWidget(), window->windowLayout()->inspectorView());

    // The first window is already built and stays open. The next one's column stays empty,
    // although the inspector is still set to start expanded.
    gSidebarPaletteMode = true;
    std::unique_ptr<SKTWindowController> sideBarWindow = openWindow();
    EXPECT_TRUE(labelsIn(formatting(*sideBarWindow).inspectorView()).isEmpty());
}

TEST_F(FormattingInspectorTest, EditionsHideTheirLinkScrollAndTooltipControlsForTheLifeOfTheWindow)
{
    const QStringList all{"linkTextFieldLabel", "hyperLinkTextField", "linkOptionSegmentedControl",
                          "altTextField", "scrollSegmentedControl", "scrollTextFieldLabel"};
    const struct {
        const char *edition;
        QStringList hidden;
    } cases[] = {
        {"Pelloran Pro", all},
        {"Ulmeric", {"scrollSegmentedControl", "scrollTextFieldLabel"}},
        {"Wenlock", {"altTextField"}},
        {"HTML Quib Pro", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        gAppDisplayName = QString::fromLatin1(c.edition);
        std::unique_ptr<SKTWindowController> window = openWindow();
        // Closing and reopening three times shows that a hidden control does not come back when
        // the inspector is shown again.
        for (int reopen = 0; reopen < 3; ++reopen) {
            window->inspectorPanels().collapseInspector();
            window->inspectorPanels().reopenInspector();
        }
        const InspectorControls &controls = formatting(*window).controls();
        const std::pair<QString, QWidget *> placed[] = {
            {"linkTextFieldLabel", controls.linkTextFieldLabel},
            {"hyperLinkTextField", controls.hyperLinkTextField},
            {"linkOptionSegmentedControl", controls.linkOptionSegmentedControl},
            {"altTextField", controls.altTextField},
            {"scrollSegmentedControl", controls.scrollSegmentedControl},
            {"scrollTextFieldLabel", controls.scrollTextFieldLabel},
        };
        for (const auto &[name, control] : placed) {
            // isHidden() is also true for a widget that was never placed or shown, so the parent
            // check is needed to prove that the control really sits on a page.
            EXPECT_TRUE(qobject_cast<FlippedNSView *>(control->parentWidget())) << name.toStdString();
            // isHidden() reports the control's own state, not whether the page around it is on
            // screen.
            EXPECT_EQ(control->isHidden(), c.hidden.contains(name)) << name.toStdString();
        }
    }
}

TEST_F(FormattingInspectorTest, ASwatchPickedForTheShapeFillsTheTextBoxAndUndoRestoresIt)
{
    // Swatches are addressed by their position in this list: index 5, counted from 0, is 0000FF,
    // the blue expected below.
    gColorPalette = {"CLEAR0", "FFFFFF", "000000", "FF0000", "00FF00", "0000FF", "111111",
                     "222222", "333333", "444444", "555555", "666666", "777777", "888888",
                     "999999", "AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
    auto textBox = std::make_shared<SKTText>();
    textBox->setBounds({40, 40, 200, 60});
    // A colour is kept twice, as a QColor and as a hex string. Both start as white, so an undo
    // that restores just one of them is caught.
    textBox->setFillColor(Qt::white);
    textBox->setBackgroundHexColorString(QStringLiteral("FFFFFF"));
    document.insertGraphic(textBox, 0);
    document.undoManager().removeAllActions();
    std::unique_ptr<SKTWindowController> window = openWindow();
    FormattingInspector &inspector = formatting(*window);
    window->manuallySelectGraphic(textBox.get());

    const QList<QToolButton *> pages =
        inspector.controls().inspectorPanelSegmentedControl->findChildren<QToolButton *>();
    // The second button opens the Color page, which must replace the page before it as the
    // column's only direct FlippedNSView.
    QTest::mouseClick(pages.at(1), Qt::LeftButton);
    ASSERT_EQ(inspector.inspectorView()->findChildren<FlippedNSView *>(Qt::FindDirectChildrenOnly),
              QList<FlippedNSView *>({inspector.tabbedInspector().colorView()}));
    InspectorColors &colors = inspector.colors();
    // Pressing the shape button sets target 0, the fill; the grid of swatches is asked for after
    // that, when it must exist.
    QTest::mouseClick(colors.selectedShapeColorButton(), Qt::LeftButton);
    EXPECT_EQ(colors.target(), 0);
    ASSERT_NE(colors.colorSelector(), nullptr);
    ColorSelector *grid = colors.colorSelector();
    // The swatches are entries with a frame and not widgets of their own, so the click goes to the
    // grid, aimed at the centre of one frame.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatches().at(5).frame.center());

    EXPECT_EQ(textBox->fillColor(), QColor(Qt::blue));
    EXPECT_EQ(textBox->backgroundHexColorString(), "0000FF");
    // The button follows the selected element once its change is announced.
    EXPECT_TRUE(TestWait::until([&] { return colors.selectedShapeColorButton()->text() == "0000FF"; }));
    EXPECT_EQ(colors.colorHexCodeTextField()->text(), "0000FF");
    QAction *undo = undoItem(*window);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), "Undo Change of Fill Color");
    undo->trigger();
    EXPECT_EQ(textBox->fillColor(), QColor(Qt::white));
    EXPECT_EQ(textBox->backgroundHexColorString(), "FFFFFF");
    EXPECT_TRUE(TestWait::until([&] { return colors.selectedShapeColorButton()->text() == "FFFFFF"; }));
}

// Two windows side by side: each inspector has its own colour target, which
// its canvas hands to the text it draws. A border button pressed in one
// leaves the other window picking fills; the other's pick is one undo step
// on its own page that restores both halves of the colour.
TEST_F(FormattingInspectorTest, EachWindowPicksForItsOwnColourTarget)
{
    // Index 3, the swatch picked below, is FF0000.
    gColorPalette = {"CLEAR0", "FFFFFF", "000000", "FF0000", "00FF00", "0000FF", "111111",
                     "222222", "333333", "444444", "555555", "666666", "777777", "888888",
                     "999999", "AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
    gInspectorInitiallyExpanded = true;
    // Declared before the second window, which is given its address: locals are destroyed in
    // reverse order, so the page outlives the window.
    SKTDocument otherPage;
    QList<std::shared_ptr<SKTText>> texts;
    for (SKTDocument *page : {&document, &otherPage}) {
        auto text = std::make_shared<SKTText>();
        text->setBounds({40, 40, 200, 60});
        text->setFillColor(Qt::white);
        text->setBackgroundHexColorString(QStringLiteral("FFFFFF"));
        text->setBorderColor(Qt::black);
        text->setBorderHexColorString(QStringLiteral("000000"));
        page->insertGraphic(text, 0);
        page->undoManager().removeAllActions();
        texts << text;
    }
    std::unique_ptr<SKTWindowController> first = openWindow();
    auto second = std::make_unique<SKTWindowController>(&otherPage);
    second->show();
    first->manuallySelectGraphic(texts[0].get());
    second->manuallySelectGraphic(texts[1].get());
    InspectorColors &firstColors = formatting(*first).colors();
    InspectorColors &secondColors = formatting(*second).colors();
    for (SKTWindowController *window : {first.get(), second.get()}) {
        const QList<QToolButton *> pages =
            formatting(*window).controls().inspectorPanelSegmentedControl->findChildren<QToolButton *>();
        QTest::mouseClick(pages.at(1), Qt::LeftButton);
    }
    ASSERT_EQ(firstColors.target(), 1) << "a Color page starts on the text";
    ASSERT_EQ(secondColors.target(), 1);

    // The second window's button is pressed last. With one shared target both would now read 0;
    // instead the first keeps 5, the border, and the second has 0, the fill.
    QTest::mouseClick(firstColors.selectedBorderColorButton(), Qt::LeftButton);
    QTest::mouseClick(secondColors.selectedShapeColorButton(), Qt::LeftButton);
    EXPECT_EQ(firstColors.target(), 5);
    EXPECT_EQ(first->_graphicView()->colorTarget(), 5);
    EXPECT_EQ(secondColors.target(), 0);
    EXPECT_EQ(second->_graphicView()->colorTarget(), 0);

    ColorSelector *grid = secondColors.colorSelector();
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->swatches().at(3).frame.center());
    EXPECT_EQ(firstColors.target(), 5) << "the other window's pick leaves this one's target";
    EXPECT_EQ(texts[1]->fillColor(), QColor(Qt::red));
    EXPECT_EQ(texts[1]->backgroundHexColorString(), "FF0000");
    EXPECT_EQ(texts[1]->borderHexColorString(), "000000");
    EXPECT_EQ(texts[0]->fillColor(), QColor(Qt::white));
    EXPECT_EQ(texts[0]->borderHexColorString(), "000000");
    // The first page records nothing: neither pressing its border button nor the pick in the other
    // window is an edit there.
    EXPECT_EQ(document.undoManager().count(), 0);

    UndoManager &undo = otherPage.undoManager();
    // One step, though the pick wrote a QColor and a hex string and a target button was pressed
    // before it.
    ASSERT_EQ(undo.count(), 1);
    undo.undo();
    EXPECT_EQ(texts[1]->fillColor(), QColor(Qt::white));
    EXPECT_EQ(texts[1]->backgroundHexColorString(), "FFFFFF");
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(texts[1]->fillColor(), QColor(Qt::red));
    EXPECT_EQ(texts[1]->backgroundHexColorString(), "FF0000");
}

// A link typed for three selected elements and committed with Return
// reaches all three and turns the field green; Undo takes it back. Typing
// in the page search or the alt-text field marks the text as not committed.
TEST_F(FormattingInspectorTest, ReturnCommitsTheLinkToEverySelectedElementAndMarksIt)
{
    gInspectorInitiallyExpanded = true;
    // With the fixture's box at index 0 this makes three elements, at 0, 1 and 2.
    for (int i = 1; i < 3; ++i)
        document.insertGraphic(std::make_shared<SKTRectangle>(), i);
    document.undoManager().removeAllActions();
    std::unique_ptr<SKTWindowController> window = openWindow();
    InspectorControls &controls = formatting(*window).controls();
    window->graphicsController()->setSelectionIndexes({0, 1, 2});
    QuibNSTextField *link = controls.hyperLinkTextField;
    NumberField *altText = controls.altTextField;
    ASSERT_TRUE(link && altText);
    // Read before any typing, as the yardstick for a field that has not been marked.
    const QColor defaultText = link->palette().color(QPalette::Text);
    // The committed colour is spelled out because Qt::green is 00FF00, a different green.
    const QColor green(0x00, 0x80, 0x00);

    // type() does not set focus, and the check that Return ends editing means nothing unless the
    // field had it.
    link->setFocus();
    type(link, "https://example.org");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document.graphicAt(i)->link(), OptionalText("https://example.org")) << i;
    EXPECT_EQ(link->palette().color(QPalette::Text), green);
    EXPECT_EQ(altText->palette().color(QPalette::Text), defaultText) << "the other field is left be";
    EXPECT_FALSE(link->hasFocus()) << "editing ended";

    QAction *undo = undoItem(*window);
    ASSERT_NE(undo, nullptr);
    // A single undo clears the link on all three elements, back to no value and not to an empty
    // string.
    undo->trigger();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document.graphicAt(i)->link(), std::nullopt) << i;

    // Typing in the search field recolours both fields, though neither was touched: blue for the
    // link, black for the alt text.
    QTest::keyClicks(window->searchField(), "a");
    EXPECT_EQ(link->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(altText->palette().color(QPalette::Text), QColor(Qt::black));

    type(altText, "A tip");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(document.graphicAt(i)->altText(), OptionalText("A tip")) << i;
    EXPECT_EQ(altText->palette().color(QPalette::Text), green);
    EXPECT_EQ(link->palette().color(QPalette::Text), QColor(Qt::blue)) << "typing in the alt text left it blue";
}
