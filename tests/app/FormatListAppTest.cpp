/*
 * Works the side bar's Format list on a dropped text box and checks that edits reach the model,
 * the undo stack and the saved package. Each test starts from selectedTextBoxInFormatList, which
 * launches the application, drops and selects the text and waits for a titled panel; the other
 * helpers then find the widgets to use. Two tests save and reopen the page to compare values, one
 * measures the layout of the list, and one sends wheel events that must leave the page as it was.
 * A reopened page has its own objects, so its text is looked up again.
 */
#include "SavedPageTest.h"

#include "editor/FormatIconView.h"
#include "editor/FormattingInspector.h"
#include "editor/FormattingInspectorFactory.h"
#include "editor/controls/DialControl.h"
#include "editor/controls/NumberField.h"
#include "editor/controls/PopUpButton.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/ValueSlider.h"
#include "editor/inspector/TabbedInspectorPages.h"
#include "model/kinds/SKTText.h"
#include "platform/UndoManager.h"
#include "support/TestWait.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {

class FormatListAppTest : public SavedPageTest {
protected:
    // Titles must match exactly and null entries are passed over. A missing panel gives nullptr,
    // which lets the fixture poll this while the list is being filled.
    static FormatIconView *panel(SKTWindowController *window, const QString &title)
    {
        for (FormatIconView *shown : window->sideBar().gFormatPaletteIcons())
            if (shown && shown->objectTitle() == title)
                return shown;
        return nullptr;
    }
    static InspectorControls &controls(SKTWindowController *window)
    {
        // The cast is unchecked: it holds because the inspector seam of this fixture supplies the
        // factory for FormattingInspector.
        return static_cast<FormattingInspector &>(window->inspector()).controls();
    }
    // The first text the user placed: a section's handle bar is the
    // window's own.
    static SKTText *firstText(SKTWindowController *window)
    {
        // The lowest index wins when the page has several texts.
        for (int i = 0; i < window->document()->graphicsCount(); ++i)
            if (auto *text = qobject_cast<SKTText *>(window->document()->graphicAt(i));
                text && text->textType() != SKTGraphic::HandleBarTextType)
                return text;
        return nullptr;
    }
    static int indexOf(SKTWindowController *window, SKTGraphic *graphic)
    {
        for (int i = 0; i < window->document()->graphicsCount(); ++i)
            if (window->document()->graphicAt(i) == graphic)
                return i;
        return -1;
    }
    // A text box dropped on a new "Tarnel" page and selected, the side bar
    // on Format until the titled panel shows; none when a step fails.
    SKTText *selectedTextBoxInFormatList(SKTWindowController *&window, const QString &panelTitle)
    {
        // The window comes back through the reference, so a test can use it only after checking
        // that the returned text is not null.
        launch("Tarnel");
        window = openNewPage();
        if (!window || !dropTile(window, QStringLiteral("Text Box"), {300, 200}))
            return nullptr;
        SKTText *text = firstText(window);
        if (!text)
            return nullptr;
        SegmentedControl *sideBarSwitch = window->sideBar().sidebarSwitchSegmentedControl();
        // The segment's constant serves as the position among the switch's tool buttons, so the
        // buttons have to be found in segment order.
        QTest::mouseClick(sideBarSwitch->findChildren<QToolButton *>().at(SideBarHost::FormatSegment), Qt::LeftButton);
        window->_graphicView()->changeSelectionIndexes({indexOf(window, text)});
        // The panel may appear only after the event loop has turned, so each poll looks it up
        // afresh.
        return TestWait::until([&] { return panel(window, panelTitle) != nullptr; }) ? text : nullptr;
    }

    // The factory comes before the seam that points to it, so it outlives the seam.
    FormattingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};

} // namespace

// In the responsive site designer a dropped text box, selected with the
// Format segment chosen, shows its panels; typing an opacity and applying a
// maximum width change the text box, Edit > Undo takes a change back, and
// the page saved and opened again keeps what the panels set.
TEST_F(FormatListAppTest, PanelsEditTheSelectedTextBoxAndTheSavedPageKeepsIt)
{
    SKTWindowController *window = nullptr;
    SKTText *text = selectedTextBoxInFormatList(window, QStringLiteral("Opacity"));
    ASSERT_NE(text, nullptr);
    // Counts the entries listed for a selected text box; adding or removing a panel there changes
    // this number.
    EXPECT_EQ(window->sideBar().gFormatPaletteIcons().size(), 21);

    InspectorControls &c = controls(window);
    // Makes sure the shared control sits in the side bar's panel, where the user would type,
    // before it is used.
    ASSERT_EQ(c.opacityTextField->parentWidget(), panel(window, "Opacity"));
    c.opacityTextField->setFocus();
    // Selecting the old text makes the typed digits replace it; otherwise they would be inserted
    // into what is there.
    c.opacityTextField->selectAll();
    QTest::keyClicks(c.opacityTextField, "0.4");
    QTest::keyClick(c.opacityTextField, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(text->opacity(), 0.4);
    // The menu title includes the action's name, so it is put together at the moment of use.
    // Opacity goes from 0.4 back to 1.0, and the Redo below restores 0.4 for the save.
    ASSERT_TRUE(choose(window, {"Edit", "Undo " + window->document()->undoManager().undoActionName()}));
    EXPECT_DOUBLE_EQ(text->opacity(), 1.0);
    ASSERT_TRUE(choose(window, {"Edit", "Redo " + window->document()->undoManager().redoActionName()}));
    EXPECT_DOUBLE_EQ(text->opacity(), 0.4);

    c.maxWidthTextField->setFocus();
    c.maxWidthTextField->selectAll();
    QTest::keyClicks(c.maxWidthTextField, "640");
    // The width is committed with the panel's button, not with Return as the opacity was.
    QPushButton *apply = panel(window, "Max Width")->findChild<QPushButton *>();
    ASSERT_NE(apply, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(text->maxWidth(), 640);

    const QString package = saveAs(window, QStringLiteral("formatted.zvp"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    SKTText *reopened = firstText(opened);
    ASSERT_NE(reopened, nullptr);
    EXPECT_DOUBLE_EQ(reopened->opacity(), 0.4);
    EXPECT_EQ(reopened->maxWidth(), 640);
}

// A list taller than the side bar scrolls: its panels and every control
// in them, the wide segments and long descriptions too, end where the
// vertical scroll bar begins.
TEST_F(FormatListAppTest, TheListIsLaidOutAtTheViewportsWidth)
{
    SKTWindowController *window = nullptr;
    ASSERT_NE(selectedTextBoxInFormatList(window, QStringLiteral("Opacity")), nullptr);
    QScrollArea *scroll = window->sideBar().dragObjectsScrollView();
    ASSERT_NE(scroll, nullptr);
    // The viewport loses width once the scroll bar shows, so measuring before that would give too
    // large a limit.
    ASSERT_TRUE(TestWait::until([scroll] { return scroll->verticalScrollBar()->isVisible(); }, 60000));
    const int visibleWidth = scroll->viewport()->width();
    EXPECT_EQ(scroll->widget()->width(), visibleWidth);
    for (FormatIconView *shown : window->sideBar().gFormatPaletteIcons()) {
        ASSERT_NE(shown, nullptr);
        for (const QWidget *control : shown->findChildren<QWidget *>()) {
            // Asks about visibility relative to the panel, so controls hidden inside it, whose
            // geometry may be stale, are left out.
            if (!control->isVisibleTo(shown))
                continue;
            // Maps the right edge through all parents into the list's coordinates: a control 80
            // wide at x 20 in a panel at x 10 ends at 110. This is one past its last pixel, so it
            // may equal the visible width.
            const int right = control->mapTo(scroll->widget(), QPoint(control->width(), 0)).x();
            EXPECT_LE(right, visibleWidth) << shown->objectTitle().toStdString() << ": "
                                           << control->metaObject()->className();
        }
    }
}

// "Text Vertical Alignment" shows only in the side bar: a click there moves
// the text box's text down in one undo step, and the saved page keeps it.
TEST_F(FormatListAppTest, TheVerticalAlignmentPanelRestylesTheTextBoxAndTheSavedPageKeepsIt)
{
    SKTWindowController *window = nullptr;
    SKTText *text = selectedTextBoxInFormatList(window, QStringLiteral("Text Vertical Alignment"));
    ASSERT_NE(text, nullptr);

    SegmentedControl *vertical = controls(window).verticalAlignmentSegmentedControl;
    ASSERT_EQ(vertical->parentWidget(), panel(window, "Text Vertical Alignment"));
    EXPECT_EQ(vertical->property(TabbedInspectorPages::ActionProperty).toString(), "updateTextAlignment");
    UndoManager &undo = window->document()->undoManager();
    // Dropping the text box may have left undo steps already, so the click is measured against
    // this count.
    const int stepsBefore = undo.count();
    const int before = text->verticalAlignment();
    QTest::mouseClick(vertical->findChildren<QToolButton *>().at(2), Qt::LeftButton);
    EXPECT_EQ(text->verticalAlignment(), 2);
    EXPECT_EQ(undo.count(), stepsBefore + 1);
    undo.undo();
    EXPECT_EQ(text->verticalAlignment(), before);
    // Puts the new alignment back, since the save below must store 2 and not the earlier value.
    undo.redo();

    const QString package = saveAs(window, QStringLiteral("aligned.zvp"));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    SKTWindowController *opened = reopen(window, package);
    ASSERT_NE(opened, nullptr);
    SKTText *reopened = firstText(opened);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->verticalAlignment(), 2);
}

// The wheel turned over the panels' pop-ups, sliders and dials of a saved
// page passes on to the list and changes nothing; a control the user
// focused takes it.
TEST_F(FormatListAppTest, TheWheelOverThePanelsChangesNothingUnlessAControlHasFocus)
{
    SKTWindowController *window = nullptr;
    SKTText *text = selectedTextBoxInFormatList(window, QStringLiteral("Opacity"));
    ASSERT_NE(text, nullptr);
    // Saving clears the edited mark, so a mark found after the wheel turns can only come from
    // them.
    saveAs(window, QStringLiteral("wheel.zvp"));
    ASSERT_FALSE(window->document()->isDocumentEdited());
    // A snapshot of all the properties shows a change whichever control made it.
    const QVariantMap before = text->properties();
    UndoManager &undo = window->document()->undoManager();
    const int steps = undo.count();
    QWidget *list = window->sideBar().dragObjectsScrollView()->widget();
    ASSERT_NE(list, nullptr);
    QList<QWidget *> values;
    for (QWidget *control : list->findChildren<QWidget *>())
        if (control->isVisible()
            && (qobject_cast<PopUpButton *>(control) || qobject_cast<ValueSlider *>(control)
                || qobject_cast<DialControl *>(control)))
            values << control;
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(values.size(), 3);
    const auto turn = [](QWidget *control) {
        const QPointF at = QRectF(control->rect()).center();
        // An angle of -120, in eighths of a degree, is one usual notch turned downwards, enough to
        // move a pop-up by one entry.
        QWheelEvent notch(at, control->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &notch);
        return notch.isAccepted();
    };
    for (QWidget *control : values) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(turn(control)) << "the wheel goes on to the list";
        // The wheel must not give focus either, or the next notch would be taken by the control.
        EXPECT_FALSE(control->hasFocus());
    }
    EXPECT_EQ(undo.count(), steps);
    EXPECT_TRUE(text->properties() == before);
    EXPECT_FALSE(window->document()->isDocumentEdited()) << "closing asks nothing: nothing changed";

    PopUpButton *focused = nullptr;
    // Takes the first pop-up that has a current entry and another after it: index 0 of 3 will do,
    // index 2 of 3 will not, as a notch down could not move it.
    for (QWidget *control : values)
        if (auto *popUp = qobject_cast<PopUpButton *>(control); popUp && !focused && popUp->currentIndex() >= 0
            && popUp->currentIndex() + 1 < popUp->count())
            focused = popUp;
    ASSERT_NE(focused, nullptr);
    focused->setFocus();
    // Focus arrives only once the window is active, so the notch waits for it.
    ASSERT_TRUE(TestWait::until([focused] { return focused->hasFocus(); }, 60000));
    const int index = focused->currentIndex();
    EXPECT_TRUE(turn(focused));
    EXPECT_EQ(focused->currentIndex(), index + 1) << "a focused pop-up takes the wheel";
}
