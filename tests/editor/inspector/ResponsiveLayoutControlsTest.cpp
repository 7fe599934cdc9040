/*
 * Drives the responsive layout controls of the formatting inspector in a real window and checks
 * the values that reach the model, with their undo steps. A choice in a control runs the action
 * named in its property, which changes the selected text, image or section; a section also hands
 * its grid values on to its cell. The fixture builds the document before the window, waits until
 * the window's selection is the main one, and only then gives the controls their items and
 * actions. Undo history is cleared before steps are counted.
 */
#include "../EditorTestSupport.h"

#include "canvas/SKTGraphicView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/InspectorControls.h"
#include "editor/inspector/MainSelection.h"
#include "editor/inspector/TabbedInspectorPages.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"

#include <QImage>
#include <QTest>
#include <QToolButton>

#include "../../model/TableSamples.h"
#include "support/TestWait.h"

namespace {

// A responsive page in a window with the formatting inspector, in front: a
// borderless section of one 300 x 200 cell (its inside runs from x 1 to
// 299) holding a text that keeps its size and a picture. The controls get
// their items and actions as a Format panel gives them.
class ResponsiveLayoutControlsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Set before the section, its members and the window are made, so that all of them are
        // made in responsive mode.
        gResponsiveLayoutMode = true;
        section = gridTable(1, 1, {{"gridType", "section"}}, 300, 200);
        section->setSectionNumber(1);
        section->setSelectable(true);
        // The cell gets the same section number as the section itself and as the text and image
        // placed in it.
        for (const myTextViewPointer &cell : section->cellHelperArray())
            cell->setSectionNumber(1);
        // Each insertion is at index 0 and pushes the earlier ones back, so the final order is
        // image, text, section.
        document.insertGraphic(section, 0);
        for (const std::shared_ptr<SKTGraphic> &member :
             {std::shared_ptr<SKTGraphic>(text), std::shared_ptr<SKTGraphic>(image)}) {
            member->setSectionNumber(1);
            member->setSelectable(true);
            member->setResponsiveResizeFlag(1);
            document.insertGraphic(member, 0);
        }
        text->setBounds({50, 50, 100, 30});
        text->setFormTag(SKTGraphic::NoMembership);
        text->setFormOptionTag(SKTGraphic::NoMembership);
        image->setBounds({20, 100, 200, 50});
        // A square picture in a box of 200 by 50 shows 50 by 50, which leaves 150 points of the
        // width free. The padding test counts on this.
        image->setInputImage(QImage(10, 10, QImage::Format_ARGB32));
        // Drops the steps recorded while the page was built, so that the tests can count their own
        // from zero.
        document.undoManager().removeAllActions();

        window = std::make_unique<SKTWindowController>(&document);
        windowSeam.emplace(window.get());
        window->show();
        window->activateWindow();
        // The inspector becomes the main selection only some time after the window is activated.
        // If that fails, the assertion leaves SetUp() here and the controls are not dressed.
        ASSERT_TRUE(TestWait::until([&] { return MainSelection::instance().proxy() == &inspector().selection(); }));
        dressControls();
    }
    void TearDown() override
    {
        // The seam was given a plain pointer to the window, so it is released before the window is
        // destroyed.
        windowSeam.reset();
        window.reset();
        EditorWindowTest::TearDown();
    }

    // The cast to a reference throws if the window was made with another kind of inspector. It
    // relies on the factory seam below being in place before the window.
    FormattingInspector &inspector() { return dynamic_cast<FormattingInspector &>(window->inspector()); }
    InspectorControls &controls() { return inspector().controls(); }

    // Gives the controls the items and actions that the tests use. It needs the window and its
    // inspector, so it runs at the end of SetUp().
    void dressControls()
    {
        InspectorControls &c = controls();
        // The Format panel makes the Alignment control the first time it
        // shows it.
        if (!c.responsiveAlignmentControl)
            c.responsiveAlignmentControl = new SegmentedControl(window.get());
        c.responsiveAlignmentControl->setSegmentCount(4);
        // The segment index is also the value stored on the graphic: 0 Auto, 1 Left, 2 Center, 3
        // Right.
        for (int i = 0; i < 4; ++i)
            c.responsiveAlignmentControl->setLabel(i, QStringList{"Auto", "Left", "Center", "Right"}.at(i));
        setAction(c.responsiveAlignmentControl, "updateResponsiveAlignment");
        setAction(c.topPaddingTextField, "updateSectionPadding");
        setAction(c.topMarginTextField, "updateSectionPadding");
        QStringList columns;
        for (int n = 1; n <= 12; ++n)
            columns << QString::number(n);
        // One list for each group of four pop-ups, picked by i / 4: pop-up 5 is a shift pop-up and
        // gets list 1. That list starts with "0", so index 2 means "3" for columns, "2" for shifts
        // and "Pull" for the types.
        const QStringList items[] = {columns, QStringList{"0"} + columns, {"None", "Push", "Pull"}};
        const QList<PopUpButton *> popUps = gridPopUps();
        for (int i = 0; i < popUps.size(); ++i) {
            // Items already there are removed first; otherwise the indexes would not match the
            // lists above.
            popUps[i]->clear();
            popUps[i]->addItemsWithTitles(items[i / 4]);
            setAction(popUps[i], "updateSectionGridSettings");
        }
        // Comes last, once the pop-ups have their titles and the controls their actions.
        window->inspector().restoreBinding();
    }
    // The action is stored by name in a property of the widget, so a wrong name is not caught when
    // compiling.
    static void setAction(QWidget *control, const char *action)
    {
        control->setProperty(TabbedInspectorPages::ActionProperty, QString::fromLatin1(action));
    }
    // The column pop-ups, then the shift pop-ups, then the shift-type ones.
    QList<PopUpButton *> gridPopUps()
    {
        InspectorControls &c = controls();
        return {c.largeScreenPopupButton, c.mediumScreenPopupButton, c.smallScreenPopupButton,
                c.extraSmallScreenPopupButton, c.arrangeLargeScreenPopupButton, c.arrangeMediumScreenPopupButton,
                c.arrangeSmallScreenPopupButton, c.arrangeExtraSmallScreenPopupButton,
                c.arrangeLargeScreenPopupButton_type, c.arrangeMediumScreenPopupButton_type,
                c.arrangeSmallScreenPopupButton_type, c.arrangeExtraSmallScreenPopupButton_type};
    }
    // Clears the selection first, so the graphic is the only one selected, and then lets pending
    // events run before a control is used.
    void select(SKTGraphic *graphic)
    {
        window->deSelectAllObjects();
        window->manuallySelectGraphic(graphic);
        QCoreApplication::processEvents();
    }
    // Clicks the segment's own button as a user would, so the control's action runs too. Segments
    // and buttons are expected in the same order.
    void chooseAlignment(int segment)
    {
        QTest::mouseClick(controls().responsiveAlignmentControl->findChildren<QToolButton *>().at(segment),
                          Qt::LeftButton);
    }
    // Selecting the old text first makes the typed text replace it, and Return commits the value.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    UndoManager &undo() { return document.undoManager(); }

    // The factory and its seam are declared before the window, so they are in place when SetUp()
    // makes it and are destroyed after it.
    FormattingInspectorFactory formattingInspectors;
    ScopedSeam<EditorInspectorFactory> formattingSeam{&formattingInspectors};
    std::shared_ptr<SKTTable> section;
    std::shared_ptr<SKTText> text = std::make_shared<SKTText>();
    std::shared_ptr<SKTImage> image = std::make_shared<SKTImage>();
    std::unique_ptr<SKTWindowController> window;
    // Optional because it needs the window, which does not exist until SetUp().
    std::optional<ScopedSeam<WindowControllerServices>> windowSeam;
};

// "Center" is the text's own from then on: the section's next layout centres
// it in its cell; the padding field places it at once by the control, in the
// same undo step as its own value.
TEST_F(ResponsiveLayoutControlsTest, AnAlignedTextIsCentredInItsCellAndUndoPutsItBack)
{
    select(text.get());
    chooseAlignment(2);
    EXPECT_EQ(text->responsiveAlignment(), 2);
    EXPECT_EQ(text->bounds().x(), 50) << "texts wait for their section's layout";

    // The cell's inside is 298 wide from x 1, so a text of 100 starts at 1 + (298 - 100) / 2 =
    // 100. Its y and size stay as they were.
    window->reAlignAllSectionObjects();
    EXPECT_EQ(text->bounds(), QRectF(100, 50, 100, 30));

    // Moves the text off the centre again and clears the history, so the move to x 100 and the
    // single undo step can only come from the padding field.
    text->setBounds({10, 50, 100, 30});
    undo().removeAllActions();
    type(controls().topPaddingTextField, "5");
    EXPECT_EQ(text->topPadding(), 5);
    EXPECT_EQ(text->bounds().x(), 100);
    // One step has to hold both changes, because the single undo below must bring back the padding
    // and the position together.
    ASSERT_EQ(undo().count(), 1);
    undo().undo();
    EXPECT_EQ(text->bounds().x(), 10);
    EXPECT_EQ(text->topPadding(), 0);
}

// The Alignment control pads the picture of a selected image at once.
TEST_F(ResponsiveLayoutControlsTest, AnImagesPaddingsFollowTheAlignmentControl)
{
    select(image.get());
    // The picture shows 50 wide in the 200-point box: 75 free on each side.
    for (const auto &[segment, left, right] : {std::tuple{3, 75, 0}, std::tuple{1, 0, 75}, std::tuple{2, 37, 37}}) {
        SCOPED_TRACE(segment);
        chooseAlignment(segment);
        EXPECT_EQ(image->responsiveAlignment(), segment);
        // The paddings are of type "%". Of the 200 points 150 are free, which is 75 percent: all
        // of it on one side for Right and Left, and half on each for Center, where 37.5 is
        // expected as 37.
        EXPECT_EQ(image->leftPadding(), left);
        EXPECT_EQ(image->rightPadding(), right);
        EXPECT_EQ(image->leftPaddingType(), QString("%"));
    }
    // The last round chose Center after Left, so one undo has to return to Left with its paddings
    // 0 and 75. The alignment and both paddings therefore belong to one step.
    undo().undo();
    EXPECT_EQ(image->responsiveAlignment(), 1);
    EXPECT_EQ(image->leftPadding(), 0);
    EXPECT_EQ(image->rightPadding(), 75);
}

// Each of the twelve grid pop-ups pushes the section's values into its
// cell, and Undo takes the cell's value back with the section's.
TEST_F(ResponsiveLayoutControlsTest, EveryGridPopUpPushesTheSectionsValuesIntoItsCells)
{
    select(section.get());
    const myTextViewPointer cell = section->cellHelperArray().first();
    // Works on a cell and on a section alike, so both can be compared as plain lists. A shift type
    // that is not set is listed as "-".
    const auto values = [](const auto &from) {
        return QStringList{QString::number(from.largeGridColumns()), QString::number(from.mediumGridColumns()),
                           QString::number(from.smallGridColumns()), QString::number(from.xsGridColumns()),
                           QString::number(from.largeGridColumns_shift()),
                           QString::number(from.mediumGridColumns_shift()),
                           QString::number(from.smallGridColumns_shift()), QString::number(from.xsGridColumns_shift()),
                           from.largeGridColumns_shiftType().value_or("-"),
                           from.mediumGridColumns_shiftType().value_or("-"),
                           from.smallGridColumns_shiftType().value_or("-"),
                           from.xsGridColumns_shiftType().value_or("-")};
    };
    const QStringList before = values(*cell);
    for (PopUpButton *popUp : gridPopUps()) {
        SCOPED_TRACE(gridPopUps().indexOf(popUp));
        // The item is selected by code, so the signal that a user's choice would send is emitted
        // by hand afterwards to run the action.
        popUp->selectItemAtIndex(2);
        emit popUp->activated(2);
        EXPECT_EQ(values(*cell), values(*section));
    }
    // The comparison in the loop would also hold if nothing had changed at all; this check rules
    // that out.
    EXPECT_NE(values(*cell), before);
    // The last four entries are the shift types, and item 2 of their pop-ups is "Pull".
    EXPECT_EQ(values(*cell).mid(8), QStringList({"Pull", "Pull", "Pull", "Pull"}));
    // One step for each pop-up, although each choice changes the section and its cell.
    EXPECT_EQ(undo().count(), 12);
    while (undo().canUndo())
        undo().undo();
    // Undoing all the steps has to restore the cell as well, not only the section that was
    // selected.
    EXPECT_EQ(values(*cell), before);
}

} // namespace
