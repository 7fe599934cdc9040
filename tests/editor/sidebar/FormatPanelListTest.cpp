/*
 * Drives real editor windows to check that the Format side of the side bar builds the right panels
 * for a selection and that the controls in them edit the document. The fixture launches an
 * edition, fills a page and swaps in the formatting inspector; each test then opens a window,
 * selects elements and switches the side bar, which builds the list. The panels are rebuilt again
 * and again, while the controls belong to the window and move from one panel to the next. Edition
 * settings are globals, so they must be in place before a window is made.
 */
#include "../EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "editions/EditionSetup.h"
#include "editor/FormatIconView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/InspectorPanelCommands.h"
#include "editor/SideBarHost.h"
#include "editor/controls/CheckBoxControl.h"
#include "editor/controls/ColorSwatchButton.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/InspectorArtwork.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/QuibPopover.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/Stepper.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/ColorPick.h"
#include "editor/inspector/ColorSelector.h"
#include "editor/sidebar/FormatPanelControls.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTText.h"
#include "platform/BundleInfo.h"
#include "platform/UndoManager.h"

#include "../../model/TableSamples.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {

// The elements of the page, in page order.
enum Element { Text, Image, Rectangle, Section };

// An editor window of a launched side-bar edition with the formatting
// inspector, on a page of a text box, an image, a rectangle and a section.
class FormatPanelListTest : public EditorWindowTest {
protected:
    // Base set-up comes first, then the edition, then the page. Tests create their windows
    // themselves, so a test can still relaunch as another edition before its window exists.
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        launchAs("Tarnel");
        document.location().pageFileExtension = QStringLiteral("html");
        const std::shared_ptr<SKTGraphic> elements[] = {std::make_shared<SKTText>(), std::make_shared<SKTImage>(),
                                                        std::make_shared<SKTRectangle>(), section()};
        for (int i = 0; i < int(std::size(elements)); ++i) {
            // Elements start at y 0, 300, 600 and 900 and are 100 high, so they do not overlap.
            // Inserting at i keeps the document index equal to the Element value, which the tests
            // use as a selection index.
            elements[i]->setBounds(QRectF(10, 300 * i, 200, 100));
            document.insertGraphic(elements[i], i);
        }
        // Drops the undo steps recorded while filling the page, so that an undo() in a test
        // reverts the test's own edit and not an insertion.
        document.undoManager().removeAllActions();
    }

    // Resets the edition settings before applying the new ones, because the mask picker test
    // launches a second time after SetUp and must not inherit what the first launch left in the
    // globals.
    static void launchAs(const char *edition)
    {
        resetEditionSettings();
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(edition);
        EditionSetup::runAppSpecificSetups(bundle);
        gZoomFactorList = DataCentre::zoomFactorLabels();
        gDefaultZoomFactor = 1.0f;
        gInspectorInitiallyExpanded = true;
    }

    // The grid type is what makes this table count as a section. No cell is selected here, so its
    // kind is the section itself and not a section cell.
    static std::shared_ptr<SKTGraphic> section()
    {
        std::shared_ptr<SKTTable> table(gridTable(1, 2));
        table->setGridType(QStringLiteral("section"));
        return table;
    }

    // The cast is unchecked. It holds because the fixture puts FormattingInspectorFactory in the
    // inspector seam before a test creates its window.
    static FormattingInspector &inspector(SKTWindowController &window)
    {
        return static_cast<FormattingInspector &>(window.inspector());
    }
    static InspectorControls &controls(SKTWindowController &window) { return inspector(window).controls(); }

    // Selects the elements and shows the Format segment as the user picks it.
    static void showFormat(SKTWindowController &window, const SKTDocument::IndexSet &selected)
    {
        // The selection is set first so that the list is built for it. The segment is set next,
        // and the switch command is then called directly, since setting a segment from code is not
        // a user's click.
        window.graphicsController()->setSelectionIndexes(selected);
        window.sideBar().sidebarSwitchSegmentedControl()->setSelectedSegment(SideBarHost::FormatSegment);
        window.inspectorPanels().switchSideBarView();
    }

    // Titles come back in list order, so callers can compare order as well as content. Null
    // entries are skipped.
    static QStringList shownTitles(SKTWindowController &window)
    {
        QStringList titles;
        for (FormatIconView *panel : window.sideBar().gFormatPaletteIcons())
            if (panel)
                titles << panel->objectTitle();
        return titles;
    }
    // Gives nullptr when no panel of that title is shown, so callers check the result before using
    // it. Titles are distinct in the catalogue, so the first match is the only one.
    static FormatIconView *panel(SKTWindowController &window, const QString &title)
    {
        for (FormatIconView *panel : window.sideBar().gFormatPaletteIcons())
            if (panel && panel->objectTitle() == title)
                return panel;
        return nullptr;
    }

    // Widgets discarded with deleteLater() live on until their deferred delete event is handled.
    // No event loop runs between the steps of a test, so this delivers those events at once;
    // without it, old panels could still be counted as children.
    static void deleteDiscarded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before the seam that points at it: members are built in order and destroyed in
    // reverse, so the factory outlives its use by the seam.
    FormattingInspectorFactory formattingInspectors;
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
};

} // namespace

// A text box in the responsive site designer shows its 21 panels stacked
// under the header, each with its icon and label, in a list as tall as
// they are plus three header heights, under the switch, as wide as the
// scroll bar leaves.
TEST_F(FormatPanelListTest, ATextBoxShowsItsPanelsStackedUnderTheHeader)
{
    // Launching as "Tarnel" yields the type word "Kestrane". The 21 titles below depend on both
    // settings, so a wrong launch stops the test here instead of failing panel by panel.
    ASSERT_TRUE(gSidebarPaletteMode);
    ASSERT_EQ(gPaletteEditionType, "Kestrane");
    SKTWindowController window(&document);
    showFormat(window, {Text});
    EXPECT_EQ(window.sideBar().sidebarSwitchSegmentedControl()->selectedSegment(), SideBarHost::FormatSegment);
    const QStringList titles = shownTitles(window);
    ASSERT_EQ(titles.size(), 21);
    EXPECT_EQ(titles.first(), "Font Style and Font Size");
    EXPECT_EQ(titles.last(), "Link Launch Window");

    // The list scrolls: the panels end where the scroll bar begins.
    const int width = window.sideBar().inspectorView()->width() -
                      window.sideBar().dragObjectsScrollView()->verticalScrollBar()->sizeHint().width();
    // Starts below the 20 high header. Nineteen panels of 100 and two of 160 then bring y to 20 +
    // 1900 + 320 = 2240.
    int y = 20;
    for (FormatIconView *shown : window.sideBar().gFormatPaletteIcons()) {
        const int height = shown->objectTitle() == "Padding" || shown->objectTitle() == "Margin" ? 160 : 100;
        EXPECT_EQ(shown->geometry(), QRect(0, y, width, height)) << shown->objectTitle().toStdString();
        EXPECT_TRUE(shown->isUsed());
        EXPECT_EQ(shown->iconImageView()->geometry(), QRect(10, 10, 30, 30));
        EXPECT_TRUE(shown->iconLabel()->text().contains(shown->objectTitle()));
        y += height;
    }
    FlippedNSView *documentView = window.dragObjectsClipView();
    // The remaining two header heights: 2240 + 40 = 2280.
    EXPECT_EQ(documentView->height(), y + 40);
    QLabel *header = inspector(window).formatPanelList().formatPanelLabelTextField();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "1 object selected");
    EXPECT_EQ(header->geometry(), QRect(0, 0, width, 20));
    EXPECT_EQ(window.dragObjectsScrollView()->geometry().top(), SideBarHost::SwitchHeight);
    // The match keeps a record for each of the 46 catalogue panels, shown or not; the 21 above are
    // the ones it marks as shown.
    EXPECT_EQ(inspector(window).formatPanelList().lastMatch().panels.size(), 46);

    // Nothing selected: the background colour alone under a two-line header.
    window.graphicsController()->setSelectionIndexes({});
    // The Format segment is not picked again here: the list already on show has to follow the
    // emptied selection.
    window.graphicTouched();
    EXPECT_EQ(shownTitles(window), QStringList({"Color - Background"}));
    // The same sum with a header of 40: three header heights and one panel give 3 * 40 + 100 =
    // 220.
    EXPECT_EQ(window.dragObjectsClipView()->height(), 220);
    EXPECT_EQ(inspector(window).formatPanelList().formatPanelLabelTextField()->height(), 40);
}

// Rebuilds leave one copy of each panel, in the list and in the view; the
// long-lived controls are the same objects, each pop-up with its items once.
TEST_F(FormatPanelListTest, RebuildsKeepOnePanelOfEachAndTheLongLivedControls)
{
    SKTWindowController window(&document);
    showFormat(window, {Text});
    InspectorControls &c = controls(window);
    // A QPointer turns null when its object is deleted. A raw pointer could go on comparing equal
    // to a new widget placed at the same address.
    const QPointer<ValueSlider> opacity = c.opacitySlider.data();
    const QPointer<PopUpButton> topPadding = c.topPaddingLevelPopupButton.data();
    ASSERT_TRUE(topPadding);
    for (int build = 0; build < 3; ++build) {
        // The same selection again still rebuilds the list, and the discarded panels are really
        // deleted before the next round.
        showFormat(window, {Text});
        deleteDiscarded();
    }
    EXPECT_EQ(shownTitles(window).size(), 21);
    // Searches the whole window, so a panel left behind outside the list's own array would raise
    // the count above 21.
    EXPECT_EQ(window.findChildren<FormatIconView *>().size(), 21);
    EXPECT_EQ(c.opacitySlider, opacity);
    EXPECT_EQ(c.topPaddingLevelPopupButton, topPadding);
    // The slider has moved into the newest Opacity panel. Had it stayed a child of a discarded
    // one, it would have been deleted along with it.
    EXPECT_EQ(c.opacitySlider->parentWidget(), panel(window, "Opacity"));
    EXPECT_EQ(topPadding->titles(), QStringList({"None", "Tiny", "Small", "Medium", "Large", "XL", "XXL"}));
    EXPECT_TRUE(inspector(window).bindings().isBound(topPadding));

    // A slide show: the carousel pop-ups keep their fifteen speeds.
    for (int build = 0; build < 2; ++build)
        FormatPanelControls(c, inspector(window).colors(), {})
            .fill(FormatPanelCatalogue::CarouselSettings, window.dragObjectsClipView(), 300);
    // Filled twice on the same controls; items appended on each fill would make 30.
    EXPECT_EQ(c.carouselSpeedButton->count(), 15);
    EXPECT_EQ(c.carouselSpeedButton->itemText(10), "20");
}

// Every control of the table takes its panel's frame (the wide ones the
// side bar's width less their margin), range, items, segments and action.
TEST_F(FormatPanelListTest, EveryTableControlTakesItsFrameRangeItemsAndAction)
{
    SKTWindowController window(&document);
    InspectorControls &c = controls(window);
    // Two passes, because the border colour option changes the upper limit of the width sliders.
    // The option is set before the controls object is made and prepared.
    for (bool borderColors : {false, true}) {
        gBorderColorOption = borderColors;
        FormatPanelControls panelControls(c, inspector(window).colors(), {});
        panelControls.prepare();
        // Stands in for a panel and lives for one pass. A QWidget deletes its children when
        // destroyed, which is why the controls are reclaimed at the end of the pass.
        QWidget view;
        for (const FormatPanelControls::Row &row : FormatPanelControls::rows()) {
            SCOPED_TRACE(row.name);
            // Filling goes by panel while the table goes by control, so a panel with several rows
            // is filled once for each of them. That also checks that a repeated fill leaves the
            // same result.
            panelControls.fill(row.panel, &view, 300);
            QWidget *control = row.control(c);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->parentWidget(), &view);
            // A stored width of zero or less is relative to the side bar. Adjusting the right edge
            // by 300 turns a width of -20 into 280 and leaves x, y and height alone.
            const QRect frame = row.frame.width() > 0 ? row.frame : row.frame.adjusted(0, 0, 300, 0);
            EXPECT_EQ(control->geometry(), frame);
            EXPECT_EQ(FormatPanelControls::actionOf(control), QString::fromLatin1(row.action));
            // Rows without items are left out of the comparison, so an empty list in the table
            // does not mean that the pop-up must be empty.
            if (auto *popUp = qobject_cast<PopUpButton *>(control); popUp && !row.items.isEmpty()) {
                EXPECT_EQ(popUp->titles(), row.items);
            }
            if (auto *slider = qobject_cast<ValueSlider *>(control)) {
                // Far above the range, so the value read back is the slider's own maximum.
                slider->setDoubleValue(1e9);
                // Rows marked widthRange ignore their maximum column: the limit is 30 with border
                // colours on and 10 with them off.
                const double top = row.widthRange ? (borderColors ? 30 : 10) : row.maximum;
                EXPECT_DOUBLE_EQ(slider->doubleValue(), top);
            }
            if (auto *segmented = qobject_cast<SegmentedControl *>(control); segmented && !row.segments.isEmpty()) {
                EXPECT_EQ(segmented->segmentCount(), row.segments.size());
            }
            // Labels of image segments are artwork names. A misspelt name would give a null image
            // and so a blank segment.
            if (row.look == FormatPanelControls::SegmentLook::Image) {
                for (const FormatPanelControls::Segment &segment : row.segments)
                    EXPECT_FALSE(InspectorArtwork::namedImage(QString::fromLatin1(segment.label)).isNull())
                        << segment.label;
            }
        }
        // Takes the controls back before the view is destroyed. They are needed for the next pass
        // and for the checks after the loop, and would otherwise be deleted as the view's
        // children.
        c.reclaim(&view);
    }
    EXPECT_EQ(c.borderSegmentedControl->titles(), QStringList({"solid", "dashed", "dotted", "none"}));
    EXPECT_EQ(c.borderSegmentedControl->geometry().width(), 280);
    EXPECT_TRUE(c.lineSpacingTextField->isReadOnly());
    EXPECT_FALSE(c.opacityTextField->isReadOnly());
    EXPECT_EQ(c.imageMaskButton->text(), "Mask Shape");
    EXPECT_EQ(c.rotationApplyCheckmark->text(), "Apply Rotation");
}

// A control of each kind, driven as the user does, changes the selected
// element through its binding in one undo step; Undo restores it.
TEST_F(FormatPanelListTest, ControlsChangeTheSelectionAndUndoRestoresIt)
{
    SKTWindowController window(&document);
    window.show();
    // Keyboard focus only takes effect in an active window, so the test waits for that before it
    // types or clicks.
    ASSERT_TRUE(TestWait::active(&window));
    showFormat(window, {Text});
    SKTGraphic *text = document.graphicAt(Text);
    // Selecting the old text first makes the typed value replace it. Return is what commits the
    // field.
    const auto type = [](QLineEdit *field, const QString &value) {
        field->selectAll();
        QTest::keyClicks(field, value);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // Values are read as QVariant so that numbers, strings and segment indexes go through one
    // loop. An unset optional string is read as an empty one.
    struct Case {
        const char *name;
        std::function<void(InspectorControls &)> edit;
        std::function<QVariant(SKTGraphic &)> read;
        QVariant before;
        QVariant after;
    };
    // The cases share one window and one text box. Each is undone before the next, so every
    // "before" is the value of a fresh element.
    const Case cases[] = {
        {"opacity field", [&](InspectorControls &c) { type(c.opacityTextField, "0.5"); },
         [](SKTGraphic &g) { return QVariant(g.opacity()); }, 1.0, 0.5},
        {"corner radius field", [&](InspectorControls &c) { type(c.cornerRadiusTextField, "12"); },
         [](SKTGraphic &g) { return QVariant(g.cornerRadius()); }, 0.0, 12.0},
        {"padding level pop-up",
         [](InspectorControls &c) {
             // Changing the index from code does not emit activated(), which Qt keeps for the
             // user's choice, so the case emits it itself. Index 3 of None, Tiny, Small, Medium is
             // "Medium".
             PopUpButton *level = c.topPaddingLevelPopupButton;
             level->setFocus();
             level->setCurrentIndex(3);
             emit level->activated(3);
         },
         [](SKTGraphic &g) { return QVariant(g.topPaddingLevelString().value_or(QString())); }, QString(),
         QStringLiteral("Medium")},
        {"line breaks pop-up",
         [](InspectorControls &c) {
             c.textLineBreakPopupButton->setCurrentIndex(1);
             emit c.textLineBreakPopupButton->activated(1);
         },
         [](SKTGraphic &g) { return QVariant(g.textLineBreakType().value_or(QString())); }, QString(),
         QStringLiteral("Ignore Line Breaks")},
        {"alignment segments",
         [](InspectorControls &c) {
             // Relies on the tool buttons being found in segment order: the third button is
             // segment 2, which is the value stored.
             QTest::mouseClick(c.responsiveAlignmentControl->findChildren<QToolButton *>().at(2), Qt::LeftButton);
         },
         [](SKTGraphic &g) { return QVariant(g.responsiveAlignment()); }, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(*text), c.before);
        c.edit(controls(window));
        EXPECT_EQ(c.read(*text), c.after);
        // A single undo has to bring the old value back, so an edit recorded as two steps would
        // fail the check that follows.
        document.undoManager().undo();
        EXPECT_EQ(c.read(*text), c.before);
    }
}

// The Apply buttons commit a typed maximum width and section ID without
// Return, as one undo step each.
TEST_F(FormatPanelListTest, ApplyCommitsTheTypedMaximumWidthAndSectionID)
{
    SKTWindowController window(&document);
    window.show();
    ASSERT_TRUE(TestWait::active(&window));
    // The field is a pointer to a member of the controls, so the table can name a control before
    // any window content is built. It is resolved against the window's controls once the panel is
    // shown.
    const struct {
        Element element;
        const char *panel;
        QPointer<NumberField> InspectorControls::*field;
        std::function<QString(SKTGraphic &)> read;
    } cases[] = {
        {Text, "Max Width", &InspectorControls::maxWidthTextField,
         [](SKTGraphic &g) { return QString::number(g.maxWidth()); }},
        {Section, "Section ID", &InspectorControls::sectionIDTextField,
         [](SKTGraphic &g) { return g.sectionIDString().value_or(QString()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.panel);
        // Each case needs its own element, because the Max Width panel is shown for the text box
        // and the Section ID panel for the section.
        showFormat(window, {c.element});
        FormatIconView *shown = panel(window, c.panel);
        ASSERT_NE(shown, nullptr);
        NumberField *field = controls(window).*(c.field);
        // The field must sit in the panel now shown; otherwise the Apply button found below would
        // not be the one next to it.
        ASSERT_EQ(field->parentWidget(), shown);
        const QString before = c.read(*document.graphicAt(c.element));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "640");
        // Typing alone must leave the model untouched; only then does the change after the click
        // prove that Apply made the commit. "640" serves both cases, as a number and as an ID.
        EXPECT_EQ(c.read(*document.graphicAt(c.element)), before) << "not yet";
        QPushButton *apply = shown->findChild<QPushButton *>();
        ASSERT_NE(apply, nullptr);
        EXPECT_EQ(apply->text(), "Apply");
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_EQ(c.read(*document.graphicAt(c.element)), "640");
        document.undoManager().undo();
        EXPECT_EQ(c.read(*document.graphicAt(c.element)), before);
    }
}

// Two windows keep their own panels: one's rebuild leaves the other's.
TEST_F(FormatPanelListTest, TwoWindowsKeepTheirOwnPanels)
{
    // The documents are declared before the windows and so outlive them. This one holds a single
    // image at index 0.
    SKTDocument other;
    other.insertGraphic(std::make_shared<SKTImage>(), 0);
    SKTWindowController first(&document);
    SKTWindowController second(&other);
    showFormat(first, {Text});
    showFormat(second, {0});
    // The first window is rebuilt after the second, and its discarded panels are deleted. If the
    // windows shared a panel list or controls, the second would now have lost its own.
    showFormat(first, {Text});
    deleteDiscarded();
    EXPECT_EQ(shownTitles(first).size(), 21);
    EXPECT_EQ(shownTitles(second), QStringList({"Alignment", "Opacity", "Hyperlink", "Link Launch Window",
                                                "Image Tooltip"}));
    for (FormatIconView *shown : second.sideBar().gFormatPaletteIcons())
        EXPECT_EQ(shown->window(), &second);
    // window() climbs to the top-level parent, so this shows in which window the slider really
    // sits.
    EXPECT_EQ(controls(second).opacitySlider->window(), &second);
    EXPECT_EQ(controls(first).opacitySlider->window(), &first);
}

// The colour panels hold the window's colour buttons; the grid a button
// opens points at it in its panel, and a pick dresses the button there.
TEST_F(FormatPanelListTest, TheColourGridAnchorsToThePanelsButton)
{
    // A page colour stored as "CLEAR0" must be shown on the button as the word "Clear".
    document.pageSettings().pageColorHexString = QStringLiteral("CLEAR0");
    SKTWindowController window(&document);
    window.show();
    ASSERT_TRUE(TestWait::active(&window));
    showFormat(window, {});
    InspectorColors &colors = inspector(window).colors();
    ColorSwatchButton *canvas = colors.canvasColorButton();
    EXPECT_EQ(canvas->parentWidget(), panel(window, "Color - Background"));
    EXPECT_EQ(canvas->text(), "Clear");

    showFormat(window, {Text});
    FormatIconView *textPanel = panel(window, "Color - Text");
    ColorSwatchButton *button = colors.selectedTextColorButton();
    ASSERT_EQ(button->parentWidget(), textPanel);
    // A margin of 20 on both sides: x is 20 and the width is the side bar's less 40.
    EXPECT_EQ(button->geometry(), QRect(20, 55, window.sideBar().inspectorView()->width() - 40, 30));
    QTest::mouseClick(button, Qt::LeftButton);
    QuibPopover *popover = window.sharedPopover().quibPopOver();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(colors.grabFormatIconView(button), textPanel);
    // The button's geometry is relative to its parent, so the popover's rectangle is in the
    // coordinates of the panel.
    EXPECT_EQ(popover->positioningRect(), button->geometry());

    ColorSelector *grid = colors.colorSelector();
    ASSERT_NE(grid, nullptr);
    // The buttons show the selection's colours once it is announced.
    ASSERT_TRUE(TestWait::until([&] { return !button->text().isEmpty(); }));
    // Read only after the wait. Taken earlier, the text could still be empty, and the comparison
    // after undo would be made against the wrong value.
    const QString before = button->text();
    // Hands the pick to the colours object directly instead of clicking a cell of the grid.
    colors.pickedAColor({QStringLiteral("FF0000")});
    EXPECT_EQ(button->parentWidget(), textPanel);
    EXPECT_EQ(button->text(), "FF0000");
    // Undo shows the colour as it was in the panel it stays in, once the
    // selection's changes are announced.
    document.undoManager().undo();
    EXPECT_TRUE(TestWait::until([&] { return button->text() == before; })) << button->text().toStdString();
    EXPECT_EQ(button->parentWidget(), textPanel);
}

// The mask picker points at the Mask Shape button of the shown Image Mask
// panel, one popover however often it is pressed; without the panel it
// opens at the canvas area.
TEST_F(FormatPanelListTest, TheMaskPickerPointsAtThePanelsMaskShapeButton)
{
    // Relaunched because the Image Mask panel is offered in the Markup edition and not in the
    // "Kestrane" one that SetUp starts. The page made by SetUp is kept.
    launchAs("Kestrane Markup");
    ASSERT_EQ(gPaletteEditionType, "Markup");
    SKTWindowController window(&document);
    // Actions reach this window only through the seam. Both objects are declared after the window,
    // so they are gone before it is destroyed.
    WindowActions actions(window);
    ScopedSeam<ActionBinding> actionSeam(&actions);
    window.show();
    ASSERT_TRUE(TestWait::active(&window));
    showFormat(window, {Image});
    FormatIconView *maskPanel = panel(window, "Image Mask");
    ASSERT_NE(maskPanel, nullptr);
    QPushButton *maskShape = controls(window).imageMaskButton;
    ASSERT_EQ(maskShape->parentWidget(), maskPanel);
    EXPECT_EQ(maskShape->geometry(), QRect(150, 55, 100, 25));

    QTest::mouseClick(maskShape, Qt::LeftButton);
    // Held weakly, since opening the next popover may delete this one.
    const QPointer<QuibPopover> first = window.sharedPopover().quibPopOver();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->positioningRect(), maskShape->geometry());

    // Pressed again: the first one closes as the second shows.
    ActionInvocation::sendAction(&window, QStringLiteral("selectMaskImage"));
    QuibPopover *second = window.sharedPopover().quibPopOver();
    // If the first popover has been deleted, data() is null and this demands that a second exists;
    // if it is still alive, this demands a different one.
    ASSERT_NE(second, first.data());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->positioningRect(), maskShape->geometry());
    // Closed popovers may still be among the top-level widgets, so only the visible ones are
    // counted.
    int shown = 0;
    for (QWidget *topLevel : QApplication::topLevelWidgets())
        shown += qobject_cast<QuibPopover *>(topLevel) && topLevel->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    second->close();

    // Showing the layers takes the Format panels away, which leaves the picker without a button to
    // point at.
    window.sideBar().sidebarSwitchSegmentedControl()->setSelectedSegment(SideBarHost::LayersSegment);
    window.inspectorPanels().switchSideBarView();
    ActionInvocation::sendAction(&window, QStringLiteral("selectMaskImage"));
    QuibPopover *atCanvas = window.sharedPopover().quibPopOver();
    ASSERT_NE(atCanvas, nullptr);
    // The fallback anchor is a single point at the origin instead of a button's frame.
    EXPECT_EQ(atCanvas->positioningRect(), QRect(0, 0, 1, 1));
}
