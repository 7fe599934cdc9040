/*
 * Sends key presses, deletes, undos and redos to the canvas and checks which elements remain,
 * where they lie and which are selected. The fixture keeps a name for each element it places
 * through its helpers: remaining() reads the document as a list of names in document order, and
 * indexesOf() turns names back into the indexes the selection works with. Tests that run a table
 * of cases empty the document and the names together before each case, and then build the elements
 * anew.
 */
#include "CanvasInteraction.h"

#include "canvas/CanvasClipboard.h"
#include "model/kinds/SKTTable.h"
#include "platform/UndoManager.h"
#include "support/ScriptedDialogService.h"

#include <QHash>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// A section hangs together by two numbers: the group number it shares with its handle bar, and the
// section number it shares with the elements lying in it. The helpers below set one or both, so a
// test that changes these numbers changes what a delete takes along.
class KeyboardDeleteUndo : public CanvasInteraction {
protected:
    void key(Qt::Key key) { QTest::keyClick(&canvas, key); }

    // Names the elements so that what a delete leaves can be read as text.
    template <typename Graphic>
    Graphic *named(Graphic *graphic, const QString &name)
    {
        // The key is the address alone. An element that Undo restores as the same object therefore
        // gets its old name back, with no need to name it again.
        names.insert(graphic, name);
        return graphic;
    }
    QStringList remaining() const
    {
        // An element nobody named shows up as "?", so a stray one makes a comparison fail instead
        // of going unnoticed.
        QStringList left;
        for (const SKTDocument::GraphicPtr &g : document.graphics())
            left << names.value(g.get(), QStringLiteral("?"));
        return left;
    }
    IndexSet indexesOf(const QStringList &wanted) const
    {
        // Holds for the document as it is at the call: after an insert or delete the indexes must
        // be asked for again. A name that no element carries is skipped without a complaint, so a
        // misspelt one yields a smaller set.
        IndexSet indexes;
        for (int i = 0; i < document.graphicsCount(); ++i)
            if (wanted.contains(names.value(document.graphicAt(i))))
                indexes << i;
        return indexes;
    }

    SKTTable *section(const QString &name, int number, int group, const QRectF &bounds)
    {
        auto table = std::make_shared<SKTTable>();
        // The type is set before the table joins the document, so it arrives there as a section.
        table->setGridType(SKTTable::SectionGridType.toString());
        SKTTable *added = append(table, bounds, group);
        added->setSectionNumber(number);
        return named(added, name);
    }
    SKTText *handleBar(const QString &name, int group, const QRectF &bounds)
    {
        SKTText *bar = text(bounds, group);
        bar->setTextType(SKTGraphic::HandleBarTextType.toString());
        return named(bar, name);
    }
    SKTText *member(const QString &name, int sectionNumber, const QRectF &bounds)
    {
        SKTText *placed = text(bounds);
        placed->setSectionNumber(sectionNumber);
        return named(placed, name);
    }

    // Does not own the elements and is not pruned when one is deleted, which is what lets names
    // survive a delete and its undo.
    QHash<const SKTGraphic *, QString> names;
};

// The scheduler's clock is moved by hand, so no real time is waited for. Each nudge has to start
// the wait for the handles afresh: they are still hidden 400 ms after the last one and back at 500
// ms.
TEST_F(KeyboardDeleteUndo, ArrowKeysNudgeByOnePointAndHandlesReturnAfterTheLastNudge)
{
    SKTGraphic *shape = box({100, 100, 50, 50});
    canvas.changeSelectionIndexes({0});

    key(Qt::Key_Right);
    scheduler.advance(400ms);
    key(Qt::Key_Right);
    scheduler.advance(400ms);
    key(Qt::Key_Right);
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(103, 100));
    scheduler.advance(400ms);
    EXPECT_TRUE(canvas.isHidingHandles()) << "0.8 s after the first nudge, 0.4 s after the last";
    scheduler.advance(100ms);
    EXPECT_FALSE(canvas.isHidingHandles());

    // From (103, 100): up gives (103, 99), left (102, 99), and twice down (102, 101). With the
    // three presses before, that makes seven undo steps.
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(shape->bounds().topLeft(), QPointF(102, 101)) << "y grows downwards";
    EXPECT_EQ(undo().count(), 7) << "each press is a step of its own";
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Nudge"));
}

TEST_F(KeyboardDeleteUndo, NudgesCarryGroupsAndLeaveLockedElementsAndEmptySelectionsAlone)
{
    SKTText *member = text({10, 10, 40, 20}, 4);
    SKTText *partner = text({100, 10, 40, 20}, 4);
    SKTText *locked = text({200, 10, 40, 20});
    // The locked element is selected as well, so only the lock can keep it where it is.
    locked->setMoveLock(1);

    key(Qt::Key_Down);
    EXPECT_EQ(undo().count(), 0) << "nothing selected: nothing happens";
    EXPECT_FALSE(canvas.isHidingHandles());

    canvas.changeSelectionIndexes({0, 2});
    key(Qt::Key_Down);
    EXPECT_EQ(member->bounds().topLeft(), QPointF(10, 11));
    EXPECT_EQ(partner->bounds().topLeft(), QPointF(100, 11)) << "the group moves by the same step";
    EXPECT_EQ(locked->bounds().topLeft(), QPointF(200, 10));
    EXPECT_EQ(selected(), IndexSet({0, 2}));

    key(Qt::Key_Right);
    // Two undos, because Down and Right were two steps: (11, 11) goes back to (10, 11) and then to
    // (10, 10). The selection ends as the member and its partner, though the partner was not
    // selected before; the locked element drops out since it did not move.
    canvas.undo();
    canvas.undo();
    EXPECT_EQ(member->bounds().topLeft(), QPointF(10, 10));
    EXPECT_EQ(partner->bounds().topLeft(), QPointF(100, 10));
    EXPECT_EQ(selected(), IndexSet({0, 1})) << "undo selects what moved back";
}

// The link works one way: the label takes its button, but the button leaves its label. All four
// option elements share form tag 3, so it is the option tag that must tell the pairs apart;
// matching the form tag alone would also take "other radio".
TEST_F(KeyboardDeleteUndo, DeletingAnOptionLabelTakesItsButtonAlong)
{
    struct Case {
        const char *what;
        QStringList selection;
        QStringList remaining;
    };
    const Case cases[] = {
        {"an option label and its radio button", {"label"}, {"plain", "other label", "other radio"}},
        {"a plain text box alone", {"plain"}, {"label", "radio", "other label", "other radio"}},
        {"a radio button alone", {"radio"}, {"plain", "label", "other label", "other radio"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        document.clearAllGraphics();
        // Names of the previous case go too, as a new element may be given the address of a freed
        // one.
        names.clear();
        const auto option = [this](const QString &name, const char *form, int formTag, int optionTag, double x) {
            SKTText *t = named(text({x, 10, 40, 20}), name);
            t->setFormType(QString::fromLatin1(form));
            t->setFormTag(formTag);
            t->setFormOptionTag(optionTag);
        };
        named(text({0, 50, 40, 20}), QStringLiteral("plain"));
        option(QStringLiteral("label"), "textLabel", 3, 1, 0);
        option(QStringLiteral("radio"), "radio", 3, 1, 50);
        option(QStringLiteral("other label"), "textLabel", 3, 2, 100);
        option(QStringLiteral("other radio"), "radio", 3, 2, 150);

        canvas.changeSelectionIndexes(indexesOf(c.selection));
        key(Qt::Key_Backspace);
        EXPECT_EQ(remaining(), c.remaining);
    }
}

TEST_F(KeyboardDeleteUndo, ResponsiveSectionsGoWithTheirHandleBarsAndConfirmedContents)
{
    struct Case {
        const char *what;
        QStringList selection;
        // Index of the button pressed in the alert: 0 is Delete, 1 is Cancel, and no value means
        // the alert closed without an answer, which has to count as a refusal.
        std::optional<int> answer;
        QStringList remaining;
        int alerts;
    };
    // Document order, which is the order in which the loop below places the elements; the two must
    // be changed together.
    const QStringList all{"bar 1", "bar 2", "in 1", "also in 1", "in 3", "section 1", "section 2", "section 3"};
    const Case cases[] = {
        {"an empty section, no question", {"section 2"}, std::nullopt,
         {"bar 1", "in 1", "also in 1", "in 3", "section 1", "section 3"}, 0},
        {"a section with contents, confirmed", {"section 1"}, 0, {"bar 2", "in 3", "section 2", "section 3"}, 1},
        {"two such sections, one question", {"section 1", "section 3"}, 0, {"bar 2", "section 2"}, 1},
        {"two such sections, cancelled", {"section 1", "section 3"}, 1, all, 1},
        {"no answer keeps everything", {"section 1"}, std::nullopt, all, 1},
    };
    gResponsiveLayoutMode = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        document.clearAllGraphics();
        names.clear();
        handleBar(QStringLiteral("bar 1"), 11, {1204, 0, 50, 200});
        handleBar(QStringLiteral("bar 2"), 12, {1204, 200, 50, 100});
        member(QStringLiteral("in 1"), 1, {10, 10, 100, 20});
        member(QStringLiteral("also in 1"), 1, {10, 50, 100, 20});
        member(QStringLiteral("in 3"), 3, {10, 310, 100, 20});
        section(QStringLiteral("section 1"), 1, 11, {0, 0, 1200, 200});
        section(QStringLiteral("section 2"), 2, 12, {0, 200, 1200, 100});
        section(QStringLiteral("section 3"), 3, 13, {0, 300, 1200, 100}); // without a handle bar
        // Stops here if the setup went wrong, since a kept or missing name afterwards would prove
        // nothing about the delete.
        ASSERT_EQ(remaining(), all);

        ScriptedDialogService dialogs;
        dialogs.alertAnswers = {c.answer};
        // Declared after the dialogs it points to, so it is destroyed before them.
        const ScopedSeam<DialogService> dialogSeam(&dialogs);
        // The counter runs on from case to case, so each case compares with its value just before
        // the delete.
        const int refreshes = window.layerListRefreshCount;
        canvas.changeSelectionIndexes(indexesOf(c.selection));
        canvas.clipboard().delete_();

        EXPECT_EQ(remaining(), c.remaining);
        // Must stop the test on a mismatch, because the lines below read the first alert.
        ASSERT_EQ(dialogs.alerts.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(dialogs.alerts[0].message, QStringLiteral("Deleting Section"));
            EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Delete", "Cancel"}));
        }
        EXPECT_EQ(window.layerListRefreshCount, refreshes + 1) << "the layer list follows even a cancelled delete";
    }
}

TEST_F(KeyboardDeleteUndo, UndoBringsDeletedElementsBackSelectedAndRedoTakesThemAgain)
{
    named(box({10, 10, 20, 20}), QStringLiteral("a"));
    named(box({40, 10, 20, 20}), QStringLiteral("b"));
    named(box({70, 10, 20, 20}), QStringLiteral("c"));
    canvas.changeSelectionIndexes({0, 2});
    key(Qt::Key_Delete);
    EXPECT_EQ(remaining(), QStringList{"b"});
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Delete"));

    // Emptied first, so that the selection found after the undo can only come from the undo.
    canvas.changeSelectionIndexes({});
    canvas.undo();
    EXPECT_EQ(remaining(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(selected(), IndexSet({0, 2})) << "exactly the restored elements";

    canvas.redo();
    EXPECT_EQ(remaining(), QStringList{"b"});
    EXPECT_TRUE(selected().isEmpty());

    canvas.changeSelectionIndexes({});
    canvas.clipboard().delete_();
    EXPECT_EQ(undo().count(), 1) << "deleting nothing is no step";
}

// A step that inserts one element and moves another: Undo moves the other
// back, then takes the inserted one away, so the moved element's index
// changes while the step runs; what is selected afterwards is the element
// itself. A section's handle bar stands for its section.
TEST_F(KeyboardDeleteUndo, UndoAndRedoSelectTheTouchedElementsWhereTheyEndUp)
{
    gResponsiveLayoutMode = true;
    named(box({10, 10, 20, 20}), QStringLiteral("a"));
    SKTText *bar = handleBar(QStringLiteral("bar"), 11, {1204, 0, 50, 200});
    SKTTable *table = section(QStringLiteral("section"), 1, 11, {0, 0, 1200, 200});
    {
        // The group lives until the end of this block, which makes the insert and both moves a
        // single step before Undo is called.
        const UndoGroup group(undo());
        // Inserting at 0 pushes the others up by one: the section goes from index 2 to 3, and Undo
        // brings it back to 2. Indexes noted before the insert is taken away would select the
        // wrong element or none.
        document.insertGraphic(std::make_shared<FilledBox>(QRectF(0, 300, 20, 20), Qt::red), 0);
        names.insert(document.graphicAt(0), QStringLiteral("pasted"));
        table->setBounds({0, 50, 1200, 200});
        bar->setBounds({1204, 50, 50, 200});
    }
    ASSERT_EQ(remaining(), QStringList({"pasted", "a", "bar", "section"}));

    canvas.changeSelectionIndexes({});
    canvas.undo();
    EXPECT_EQ(remaining(), QStringList({"a", "bar", "section"}));
    EXPECT_EQ(selected(), indexesOf({"section"})) << "the section moved back, its bar standing for it";

    canvas.changeSelectionIndexes({});
    canvas.redo();
    // The bar moved as well but is absent here, as its section is selected in its place. The
    // inserted element counts as touched by the redo.
    EXPECT_EQ(selected(), indexesOf({"pasted", "section"}));
}

TEST_F(KeyboardDeleteUndo, LayerListRowsAddTheirElementToTheSelection)
{
    box({10, 10, 20, 20});
    box({40, 10, 20, 20});
    box({70, 10, 20, 20});
    canvas.changeSelectionIndexes({0});
    canvas.manuallySelectObject(2);
    EXPECT_EQ(selected(), IndexSet({0, 2}));
    // Index 3 is one past the last of three elements and -1 lies before the first, so both ends of
    // the range are tried.
    canvas.manuallySelectObject(3);
    canvas.manuallySelectObject(-1);
    EXPECT_EQ(selected(), IndexSet({0, 2})) << "a row of no element changes nothing";
}

} // namespace
