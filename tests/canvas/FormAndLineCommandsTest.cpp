/*
 * Runs the form-field and line commands on a canvas and checks what they leave on the page and on
 * the undo stack. The fixture builds fields and lines directly, sends commands to the canvas by
 * name, and reads results back from the document, the context menu and the undo count. Tests that
 * count undo steps after building something clear the stack first, so that the count covers the
 * commands alone. Inserting, flag changes, option groups, menu visibility and palette entries are
 * each covered by their own test.
 */
#include "CanvasInteraction.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/TextCommands.h"
#include "canvas/factories/FormBuilder.h"
#include "model/kinds/SKTLine.h"
#include "editions/RuntimeState.h"
#include "editions/ShapeSelectionView.h"
#include "model/text/TextStorage.h"
#include "platform/ActionInvocation.h"
#include "support/TestWait.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QTest>

namespace {

// The menu and context-menu commands on form fields and lines, as the page
// window and a right click run them on the canvas.
class FormAndLineCommands : public CanvasInteraction {
protected:
    // The palette test assigns global palettes, which outlive the fixture's objects, so runtime
    // state is reset after each test, before the base class takes the canvas down.
    void TearDown() override
    {
        resetRuntimeState();
        CanvasInteraction::TearDown();
    }
    // A failed ASSERT here leaves only this helper: the calling test records the failure and
    // carries on with its next line.
    void command(const char *name) { ASSERT_TRUE(ActionInvocation::sendAction(&canvas, name)) << name; }
    // The page's texts in the order they were added.
    QList<SKTText *> added() const
    {
        // The document lists the newest text first. Tests index into the reversed copy, so
        // position 0 is the text added first.
        QList<SKTText *> texts = document.textAreas();
        std::reverse(texts.begin(), texts.end());
        return texts;
    }
    // Sets the form values directly instead of going through FormBuilder, so a test can pick any
    // combination. Fields left at the default bounds lie on top of each other, which does no harm
    // where they are selected by pointer.
    SKTText *field(const QString &formType, int formTag, int optionTag, const QRectF &bounds = {0, 0, 300, 40})
    {
        SKTText *made = text(bounds);
        made->setFormType(formType);
        made->setFormTag(formTag);
        made->setFormOptionTag(optionTag);
        return made;
    }
    SKTLine *line(bool beginArrow, bool endArrow)
    {
        SKTLine *made = append(std::make_shared<SKTLine>(), {0, 300, 100, 1});
        made->setDrawBeginArrow(beginArrow);
        made->setDrawEndArrow(endArrow);
        return made;
    }
    // The context menu's items shown for the selection, by command.
    QStringList shownItems()
    {
        CanvasContextMenu *menu = canvas.contextMenu();
        // Visibility is worked out for the current selection here, so this has to run before the
        // items are read.
        menu->validateMenuItems();
        QStringList shown;
        // The result follows the order of this list, not the menu's, and expected lists must be
        // written in the same order.
        for (const char *command : {"markAsReplyTo", "makeFormMandatory", "makeFormOptional",
                                    "addNewMultipleChoiceOption", "addNewCheckboxChoiceOption", "showArrowOptions",
                                    "drawStartArrow", "hideStartArrow", "drawEndArrow", "hideEndArrow"}) {
            const QAction *item = menu->itemForCommand(command);
            EXPECT_NE(item, nullptr) << command;
            if (item && item->isVisible())
                shown << command;
        }
        return shown;
    }
};

// Clearing the undo stack before and the page after each command lets every case start from zero.
// The multiple choice's 9 texts are a group label and four options of two texts each.
TEST_F(FormAndLineCommands, EveryInsertCommandIsOneUndoStep)
{
    const std::pair<const char *, int> cases[] = {
        {"addTextField", 2},    {"addEmailTextField", 2}, {"addParagraph", 2},
        {"addMultipleChoice", 9}, {"addCheckboxes", 9},   {"addSubmitButton", 1},
        {"addBotCheckerTextField", 3}, {"addLine", 1},    {"addLineDashed", 1},
        {"addLineDotted", 1},
    };
    for (const auto &[name, count] : cases) {
        undo().removeAllActions();
        command(name);
        EXPECT_EQ(document.graphicsCount(), count) << name;
        EXPECT_EQ(undo().count(), 1) << name;
        canvas.undo();
        EXPECT_EQ(document.graphicsCount(), 0) << name;
        canvas.redo();
        EXPECT_EQ(document.graphicsCount(), count) << name;
        document.clearAllGraphics();
    }
}

TEST_F(FormAndLineCommands, TheContextMenuShowsOnlyWhatTheSelectionSuits)
{
    SKTText *email = field("text", 1, -11);
    SKTText *mandatory = field("textarea", 2, -99);
    mandatory->setFormRequiredFlag(1);
    SKTText *groupLabel = field("textLabel", 3, -99);
    // This radio and the checkbox below are never selected. They share form tags 3 and 4 with the
    // labels, whose own type, textLabel, does not say which kind of group they belong to.
    field("radio", 3, 1);
    SKTText *checkboxLabel = field("textLabel", 4, 1);
    field("checkbox", 4, 1);
    SKTText *submit = field("submit", 5, 0);
    SKTLine *bare = line(false, false);
    SKTLine *arrowed = line(true, false);

    struct Case {
        const char *what;
        QList<SKTGraphic *> selection;
        QStringList shown;
    };
    // With several lines selected, an arrow command shows if at least one line can use it: the
    // bare line brings drawStartArrow, the arrowed one hideStartArrow, and hideEndArrow is missing
    // because neither has an end arrow. Adding a text box removes showArrowOptions but not the
    // commands that suit the line.
    const Case cases[] = {
        {"nothing selected", {}, {}},
        {"the e-mail field", {email}, {"markAsReplyTo", "makeFormMandatory"}},
        {"a mandatory paragraph", {mandatory}, {"makeFormOptional"}},
        {"a radio group's label", {groupLabel}, {"addNewMultipleChoiceOption"}},
        {"a checkbox option's label", {checkboxLabel}, {"addNewCheckboxChoiceOption"}},
        {"a submit button", {submit}, {}},
        {"two fields", {email, mandatory}, {}},
        {"a line without arrows", {bare}, {"showArrowOptions", "drawStartArrow", "drawEndArrow"}},
        {"lines with and without a start arrow", {bare, arrowed},
         {"showArrowOptions", "drawStartArrow", "hideStartArrow", "drawEndArrow"}},
        {"a line and a text box: no arrow menu", {arrowed, email}, {"hideStartArrow", "drawEndArrow"}},
    };
    for (const Case &c : cases) {
        select(c.selection);
        EXPECT_EQ(shownItems(), c.shown) << c.what;
    }
}

TEST_F(FormAndLineCommands, ARightClickOffersTheFormCommandsOfTheSelection)
{
    canvas.show();
    SKTText *email = field("text", 1, -11);
    const auto rightClick = [this](const QPoint &at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas.mapToGlobal(at));
        QCoreApplication::sendEvent(&canvas, &event);
    };
    // This point lies outside the field, which covers 300 x 40 from the origin; the later click at
    // (10, 10) lies on it.
    rightClick({400, 300});
    EXPECT_FALSE(canvas.contextMenu()->itemForCommand("markAsReplyTo")->isVisible()) << "nothing selected";
    EXPECT_EQ(canvas.lastTouchPoint(), QPointF(400, 300));
    canvas.contextMenu()->close();

    select({email});
    rightClick({10, 10});
    // The menu may appear only after the event has been handled, so its showing is waited for.
    EXPECT_TRUE(TestWait::until([this] { return canvas.contextMenu()->isVisible(); }));
    canvas.contextMenu()->itemForCommand("markAsReplyTo")->trigger();
    canvas.contextMenu()->close();
    EXPECT_EQ(email->markAsReplyToEmailFlag(), 1);
}

TEST_F(FormAndLineCommands, ANewOptionTakesTheNextOptionTagOfItsGroup)
{
    FormBuilder(canvas).addMultipleChoice({200, 100});
    // The texts arrive as group label, then option and label in turn, so index 2 further down is
    // the first option's label and a new pair lands at 9 and 10.
    SKTText *groupLabel = added().first();
    select({groupLabel});
    undo().removeAllActions();

    command("addNewMultipleChoiceOption");
    ASSERT_EQ(document.graphicsCount(), 11);
    SKTText *option = added()[9];
    SKTText *optionLabel = added()[10];
    EXPECT_EQ(option->formOptionTag(), 5) << "even when the group label is selected";
    EXPECT_EQ(optionLabel->formOptionTag(), 5);
    EXPECT_EQ(option->bounds().y(), 158);
    EXPECT_EQ(optionLabel->bounds().y(), 150);

    // The first option is selected, yet the new tag is 6: it follows the highest tag in the group,
    // 5 by now, while the position follows the selection.
    select({added()[2]});
    command("addNewMultipleChoiceOption");
    EXPECT_EQ(added().last()->formOptionTag(), 6);
    EXPECT_EQ(added().last()->bounds().y(), 147 + 40 + 10) << "below the selected option label";

    // Each added option is one step of two texts, so two undos take the page from 13 texts through
    // 11 back to 9.
    canvas.undo();
    canvas.undo();
    EXPECT_EQ(document.graphicsCount(), 9);
}

TEST_F(FormAndLineCommands, FormFlagsAndArrowHeadsAreUndoneAsOneStep)
{
    FormBuilder(canvas).addEmailTextField({0, 0});
    FormBuilder(canvas).addEmailTextField({0, 100});
    // Each e-mail field is added as two texts with the field second, hence indexes 1 and 3. The
    // line is no text and does not shift them.
    SKTText *first = added()[1];
    SKTText *second = added()[3];
    SKTLine *arrowed = line(true, true);
    undo().removeAllActions();

    select({first});
    command("markAsReplyTo");
    command("makeFormMandatory");
    select({second});
    command("markAsReplyTo");
    // Only one field holds the reply-to mark: marking the second clears the first, and both
    // changes belong to the same undo step.
    EXPECT_EQ(std::pair(first->markAsReplyToEmailFlag(), second->markAsReplyToEmailFlag()), std::pair(0, 1));
    select({arrowed});
    command("hideStartArrow");
    command("hideEndArrow");
    EXPECT_FALSE(arrowed->drawBeginArrow() || arrowed->drawEndArrow());
    EXPECT_EQ(undo().count(), 5);

    // The five steps are undone from the last: the end arrow returns, then the start arrow, then
    // the mark goes back to the first field, then the first field becomes optional. Its own
    // marking, the oldest step, stays done.
    canvas.undo();
    EXPECT_TRUE(arrowed->drawEndArrow());
    EXPECT_FALSE(arrowed->drawBeginArrow());
    canvas.undo();
    canvas.undo();
    EXPECT_EQ(std::pair(first->markAsReplyToEmailFlag(), second->markAsReplyToEmailFlag()), std::pair(1, 0));
    EXPECT_EQ(first->formRequiredFlag(), 1);
    canvas.undo();
    EXPECT_EQ(first->formRequiredFlag(), 0);
    canvas.redo();
    EXPECT_EQ(first->formRequiredFlag(), 1);
}

TEST_F(FormAndLineCommands, PaletteMenusAddTheirEntryAndNothingOutsideThePalette)
{
    ShapeSelectionView entry;
    entry.frame = QRectF(0, 0, 100, 50);
    entry.fillColor = Qt::white;
    gDefaultShapePalette = {entry};
    gDefaultTextBoxPalette = {entry};
    canvas.textCommands().addNewShape(0);
    canvas.textCommands().addNewSelectedTextView(0);
    EXPECT_EQ(document.graphicsCount(), 2);
    EXPECT_EQ(undo().count(), 2);
    // With one entry in each palette, 1 is just past the end and -1 just before the start; neither
    // adds a graphic.
    canvas.textCommands().addNewShape(1);
    canvas.textCommands().addNewSelectedTextView(-1);
    EXPECT_EQ(document.graphicsCount(), 2);
}

} // namespace
