/*
 * Exercises the document as the owner of its elements and of their undo history. Tests insert,
 * change, move and remove elements, usually inside an UndoGroup or between beginInspectorEdit and
 * endInspectorEdit, then step through the undo manager and compare order, values, step counts and
 * names. A step exists once its group has closed, so undo is called after the group's scope ends.
 * Fakes for the canvas, the scheduler and the dialogs make delayed checks and questions run inside
 * the test, and edition globals are reset afterwards.
 */
#include "document/SKTDocument.h"

#include "document/FormFieldRecords.h"
#include "editions/EditionSettings.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextEditingSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Seam.h"
#include "support/ScriptedDialogService.h"

#include "../model/GraphicFakes.h"
#include "../model/TableSamples.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// An element whose undoable keys the test chooses; their readable names are
// the keys in upper case.
class UndoableShape : public SKTRectangle {
public:
    // Public, so that a test can change which properties are recorded while the element is already
    // on the page.
    QSet<QString> undoKeys{"bounds", "fillColor", "strokeWidth", "opacity"};
    QSet<QString> keysForValuesToObserveForUndo() const override { return undoKeys; }
    std::optional<QString> presentablePropertyNameForKey(const QString &key) const override
    {
        return key.toUpper();
    }
};

// The x position serves as the element's identity: xs() reads the stacking order of a page as a
// list of these numbers.
std::shared_ptr<UndoableShape> shape(double x)
{
    auto s = std::make_shared<UndoableShape>();
    s->setBounds({x, 0, 10, 10});
    return s;
}

QList<double> xs(const SKTDocument &doc)
{
    QList<double> result;
    for (const auto &g : doc.graphics())
        result << g->bounds().x();
    return result;
}

// The reset runs after a failed assertion too, so a test may switch edition globals on and leave
// them.
class DocumentTest : public ::testing::Test {
protected:
    void TearDown() override { resetEditionSettings(); }
    SKTDocument doc;
};

TEST_F(DocumentTest, InsertionsAndRemovalsAreUndoneAndRedoneExactly)
{
    EXPECT_TRUE(doc.graphics().empty());
    doc.addInGraphics(shape(1));
    doc.addInGraphics(shape(2));
    // The spies are attached after the first two additions, so they count just the signals of the
    // steps below.
    QSignalSpy inserted(&doc, &SKTDocument::graphicsInserted);
    QSignalSpy removed(&doc, &SKTDocument::graphicsRemoved);

    {
        UndoGroup group(doc.undoManager());
        // The indexes are positions in the finished list, so {0, 1, 2} puts the new elements in
        // front of 1 and 2. One call gives one signal carrying the whole set, and its undo gives
        // one removal signal with the same set.
        doc.insertGraphics({shape(10), shape(11), shape(12)}, {0, 1, 2});
    }
    EXPECT_EQ(xs(doc), QList<double>({10, 11, 12, 1, 2}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][0].value<SKTDocument::IndexSet>(), SKTDocument::IndexSet({0, 1, 2}));

    doc.undoManager().undo();
    EXPECT_EQ(xs(doc), QList<double>({1, 2}));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<SKTDocument::IndexSet>(), SKTDocument::IndexSet({0, 1, 2}));

    doc.undoManager().redo();
    EXPECT_EQ(xs(doc), QList<double>({10, 11, 12, 1, 2}));

    {
        UndoGroup group(doc.undoManager());
        // Both indexes refer to the list before the removal: 1 and 3 take out the elements with x
        // 11 and 1. Undo has to put each back at its own place, not side by side.
        doc.removeGraphicsAtIndexes({1, 3});
    }
    EXPECT_EQ(xs(doc), QList<double>({10, 12, 2}));
    doc.undoManager().undo();
    EXPECT_EQ(xs(doc), QList<double>({10, 11, 12, 1, 2}));
}

// Writing the page learns its submit button's text; Undo that takes the
// button off takes the text back, Redo gives it again, and other elements
// leave it alone.
TEST_F(DocumentTest, UndoingASubmitButtonTakesBackTheTextThePageLearnedOfIt)
{
    auto button = std::make_shared<SKTText>();
    button->setFormType(QString(FormFieldRecords::SubmitType));
    {
        UndoGroup group(doc.undoManager());
        doc.insertGraphics({button, shape(1)}, {0, 1});
    }
    // Set after the insertion's step has closed, as writing the page would do. Undo therefore has
    // to keep the text found when it runs, since the insertion itself knew nothing of it.
    doc.formSettings().formSubmitButtonValue = QStringLiteral("Send");
    {
        UndoGroup group(doc.undoManager());
        doc.insertGraphics({shape(2)}, {2});
    }

    // Takes off the plain shape of the second step, which must leave the button's text alone.
    doc.undoManager().undo();
    EXPECT_EQ(doc.graphicsCount(), 2);
    EXPECT_EQ(doc.formSettings().formSubmitButtonValue, QStringLiteral("Send"));
    doc.undoManager().undo();
    EXPECT_EQ(doc.graphicsCount(), 0);
    EXPECT_EQ(doc.formSettings().formSubmitButtonValue, QString());
    doc.undoManager().redo();
    EXPECT_EQ(doc.graphicsCount(), 2);
    EXPECT_EQ(doc.formSettings().formSubmitButtonValue, QStringLiteral("Send"));
    // A second undo after the redo shows that the text is taken back again and not just the first
    // time.
    doc.undoManager().undo();
    EXPECT_EQ(doc.formSettings().formSubmitButtonValue, QString());
}

TEST_F(DocumentTest, ClearingRemovesEverythingAsOneUndoableRemoval)
{
    // Clearing a page without elements is allowed.
    doc.clearAllGraphics();
    EXPECT_TRUE(doc.graphics().empty());
    doc.addInGraphics(shape(1));
    doc.insertGraphic(shape(0), 0);
    // Drops the steps of the two additions, so the single undo below can only be that of the
    // clearing.
    doc.undoManager().removeAllActions();
    doc.clearAllGraphics();
    EXPECT_TRUE(doc.graphics().empty());
    doc.undoManager().undo();
    EXPECT_EQ(xs(doc), QList<double>({0, 1}));
}

TEST_F(DocumentTest, EmptyIndexSetsChangeNothingAndLeaveNoUndoStep)
{
    doc.insertGraphic(shape(0), 0);
    doc.undoManager().removeAllActions();
    // One counter for both signals: an empty set must not announce an insertion or a removal,
    // since listeners would act on nothing.
    int announcements = 0;
    QObject::connect(&doc, &SKTDocument::graphicsInserted, [&announcements] { ++announcements; });
    QObject::connect(&doc, &SKTDocument::graphicsRemoved, [&announcements] { ++announcements; });
    doc.removeGraphicsAtIndexes({});
    doc.insertGraphics({}, {});
    EXPECT_EQ(xs(doc), QList<double>{0});
    EXPECT_EQ(doc.undoManager().count(), 0);
    EXPECT_EQ(announcements, 0);
}

// A refused call must leave no trace, even when part of its indexes would have been good, because
// the list, the signals and the undo record have to agree.
TEST_F(DocumentTest, IndexSetsOutOfRangeUnsortedOrRepeatedAreRefusedWhole)
{
    doc.addInGraphics(shape(0));
    doc.addInGraphics(shape(1));
    doc.undoManager().removeAllActions();
    QSignalSpy inserted(&doc, &SKTDocument::graphicsInserted);
    QSignalSpy removed(&doc, &SKTDocument::graphicsRemoved);

    // The page holds two elements. An index may be at most the count at its turn: with {0, 4} the
    // first insertion would make the count 3, so 4 is too far, while {2, 3} further down is
    // accepted as 2 of 2 and then 3 of 3.
    const struct {
        const char *what;
        SKTDocument::IndexSet indexes;
    } insertions[] = {{"past the end", {3}},        {"negative", {-1}},         {"unsorted", {1, 0}},
                      {"repeated", {1, 1}},         {"past the end at its turn", {0, 4}}};
    for (const auto &c : insertions) {
        std::vector<SKTDocument::GraphicPtr> graphics;
        // As many elements as indexes are passed, so the indexes are the sole reason for the
        // refusal.
        for (qsizetype i = 0; i < c.indexes.size(); ++i)
            graphics.push_back(shape(9));
        EXPECT_FALSE(doc.insertGraphics(graphics, c.indexes)) << c.what;
    }
    EXPECT_FALSE(doc.insertGraphics({shape(9)}, {0, 1})) << "more indexes than elements";
    EXPECT_FALSE(doc.insertGraphics({nullptr}, {0})) << "no element";

    const struct {
        const char *what;
        SKTDocument::IndexSet indexes;
    } removals[] = {{"past the end", {2}}, {"negative", {-1}}, {"unsorted", {1, 0}}, {"repeated", {0, 0}}};
    for (const auto &c : removals)
        EXPECT_FALSE(doc.removeGraphicsAtIndexes(c.indexes)) << c.what;

    // For {0, 4} and the other mixed sets this also shows that the good index was not carried out
    // before the bad one was found.
    EXPECT_EQ(xs(doc), QList<double>({0, 1}));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(doc.undoManager().count(), 0);

    EXPECT_TRUE(doc.insertGraphics({shape(5), shape(6)}, {2, 3})) << "each at most the count at its turn";
    EXPECT_EQ(xs(doc), QList<double>({0, 1, 5, 6}));
}

TEST_F(DocumentTest, KindListsKeepStackingOrder)
{
    auto circle = std::shared_ptr<SKTCircle>(SKTCircle::initWithProperties({}));
    auto rect = std::shared_ptr<SKTRectangle>(SKTRectangle::initWithProperties({}));
    doc.addInGraphics(rect);
    doc.addInGraphics(circle);
    doc.addInGraphics(shape(3));
    EXPECT_EQ(doc.circles(), QList<SKTCircle *>{circle.get()});
    // The test's own shape derives from SKTRectangle and is listed with the rectangles, so a
    // kind's list takes in derived classes.
    EXPECT_EQ(doc.rectangles(), QList<SKTRectangle *>({rect.get(), qobject_cast<SKTRectangle *>(doc.graphicAt(2))}));
    EXPECT_EQ(doc.graphicsOfKind<SKTGraphic>().size(), 3);
    EXPECT_TRUE(doc.tables().isEmpty());
}

TEST_F(DocumentTest, CanvasSizeIsThePagesOwnOnlyWhenItsFlagIsOne)
{
    gCanvasDefaultWidth = 1500;
    gCanvasDefaultHeight = 30000;
    doc.pageSettings().docSpecificPageWidth = 640;
    doc.pageSettings().docSpecificPageHeight = 480;
    // The flag is compared with 1 and not with "other than 0": 2 and -1 give the edition's default
    // size just as 0 does.
    const struct {
        int flag;
        QSizeF size;
    } cases[] = {{0, {1500, 30000}}, {1, {640, 480}}, {2, {1500, 30000}}, {-1, {1500, 30000}}};
    for (const auto &c : cases) {
        doc.pageSettings().docSpecificFixedCanvasFlag = c.flag;
        EXPECT_EQ(doc.canvasSize(), c.size) << c.flag;
    }
}

TEST_F(DocumentTest, WebPreviewIsDisabledOnFormPagesOnly)
{
    EXPECT_TRUE(doc.validateToolbarItem("showWebPreview:"));
    // Either sign is enough: first the extension "php", then, with the extension back at "html",
    // the file type alone. Other toolbar items stay enabled.
    doc.location().pageFileExtension = "php";
    EXPECT_FALSE(doc.validateToolbarItem("showWebPreview:"));
    EXPECT_TRUE(doc.validateToolbarItem("showSourceCode:"));
    doc.location().pageFileExtension = "html";
    doc.location().pageFileType = "calvent";
    EXPECT_FALSE(doc.validateToolbarItem("showWebPreview:"));
}

// Saving is simulated: a save clears the edited state.
class SavingDocument : public SKTDocument {
public:
    int saves = 0;
    // Calls the completion at once, so the closing question has its outcome before
    // canCloseDocument returns.
    void saveDocument(const std::function<void(bool)> &completion) override
    {
        ++saves;
        setDocumentEdited(false);
        completion(true);
    }
};

TEST(DocumentClosing, AsksOnlyWhenEditedAndFollowsTheAnswer)
{
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> seam(&dialogs);
    SavingDocument doc;
    std::optional<bool> decision;
    // The decision is emptied before each attempt. A callback that does not come leaves it empty
    // and fails the comparison, instead of passing with the answer of the attempt before.
    const auto close = [&] {
        decision.reset();
        doc.canCloseDocument([&](bool shouldClose) { decision = shouldClose; });
    };

    close();
    EXPECT_EQ(decision, true);
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    doc.setDocumentEdited(true);
    // Answers are positions in the button list Yes, No, Cancel, used up in order: 2 cancels the
    // first close and 1 declines to save in the second.
    dialogs.alertAnswers = {2, 1};
    close(); // Cancel
    EXPECT_EQ(decision, false);
    close(); // No
    EXPECT_EQ(decision, true);
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[0].message, "This file has changed");
    EXPECT_EQ(dialogs.alerts[0].informativeText, "Do you want to save the changes?");
    EXPECT_EQ(dialogs.alerts[0].buttons, QStringList({"Yes", "No", "Cancel"}));

    dialogs.alertAnswers = {0};
    close(); // Yes: saved, and the page stays open
    EXPECT_EQ(decision, false);
    EXPECT_EQ(doc.saves, 1);
    // The save cleared the edited state, so this close goes through without a question and the
    // number of alerts stays at 3.
    close(); // nothing left to save
    EXPECT_EQ(decision, true);
    EXPECT_EQ(dialogs.alerts.size(), 3);

    // While this setting is on, marking the document as edited has no effect. This test does not
    // use the fixture, so it has to reset the settings itself.
    gSuppressEditedState = true;
    doc.setDocumentEdited(true);
    EXPECT_FALSE(doc.isDocumentEdited());
    resetEditionSettings();
}

TEST_F(DocumentTest, ADragIsOneUndoStepNamedAfterItsProperty)
{
    auto s = shape(0);
    doc.addInGraphics(s);
    doc.undoManager().removeAllActions();
    {
        // Fifty changes of one property fall into one step. Undo goes back to the value before the
        // first change, x 0, and redo to the value after the last, x 50, without stopping between
        // them.
        UndoGroup drag(doc.undoManager());
        for (int x = 1; x <= 50; ++x)
            s->setBounds({double(x), 0, 10, 10});
    }
    EXPECT_EQ(doc.undoManager().count(), 1);
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of BOUNDS");
    doc.undoManager().undo();
    EXPECT_EQ(s->bounds(), QRectF(0, 0, 10, 10));
    doc.undoManager().redo();
    EXPECT_EQ(s->bounds(), QRectF(50, 0, 10, 10));
    // The name has to survive an undo and a redo, not just the first recording.
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of BOUNDS");
}

TEST_F(DocumentTest, SeveralPropertiesOfSeveralElementsUndoTogether)
{
    auto a = shape(0), b = shape(20);
    doc.addInGraphics(a);
    doc.addInGraphics(b);
    doc.undoManager().removeAllActions();
    {
        UndoGroup edit(doc.undoManager());
        a->setFillColor(Qt::red);
        b->setFillColor(Qt::blue);
        b->setStrokeWidth(4);
        // Nothing is counted while the group is open. The step appears when the scope ends, which
        // is why the name is read after the brace.
        EXPECT_EQ(doc.undoManager().count(), 0);
    }
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of Multiple Graphic Properties");
    {
        // Two properties of one element give the same name as several elements did above. The step
        // also changes the fill colour of the first step again, so the two undos must run back
        // from green over red to the original.
        UndoGroup edit(doc.undoManager());
        a->setStrokeWidth(3);
        a->setFillColor(Qt::green);
        a->setOpacity(0.5); // a third property keeps the name
    }
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of Multiple Graphic Properties");

    doc.undoManager().undo();
    doc.undoManager().undo();
    // These are the values a new rectangle starts with, so both steps have been taken back
    // completely.
    EXPECT_EQ(a->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(b->fillColor(), QColor(Qt::transparent));
    EXPECT_EQ(b->strokeWidth(), 1.0);
    EXPECT_EQ(a->opacity(), 1.0);
    doc.undoManager().redo();
    doc.undoManager().redo();
    EXPECT_EQ(a->fillColor(), QColor(Qt::green));
    EXPECT_EQ(b->fillColor(), QColor(Qt::blue));
    EXPECT_EQ(b->strokeWidth(), 4.0);
    EXPECT_EQ(a->strokeWidth(), 3.0);
    EXPECT_EQ(a->opacity(), 0.5);
}

TEST_F(DocumentTest, EqualValuesAndUnobservedKeysRegisterNothing)
{
    auto s = shape(0);
    doc.addInGraphics(s);
    doc.undoManager().removeAllActions();
    {
        UndoGroup edit(doc.undoManager());
        // Setting a value equal to the present one is no change, so the group closes without
        // leaving a step.
        s->setBounds(s->bounds());
        s->setCornerRadius(5); // not an undo key
    }
    EXPECT_FALSE(doc.undoManager().canUndo());

    // The element is already on the page when its set of keys changes, and the new set must hold
    // for the next change.
    s->undoKeys.insert("cornerRadius");
    s->undoKeys.remove("bounds");
    {
        UndoGroup edit(doc.undoManager());
        s->setCornerRadius(7);
        s->setBounds({5, 5, 5, 5});
    }
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of CORNERRADIUS");
    doc.undoManager().undo();
    // Undo returns to 5 and not to 0, because the earlier change to 5 was made while the key was
    // not recorded. The bounds keep their new value for the same reason.
    EXPECT_EQ(s->cornerRadius(), 5);
    EXPECT_EQ(s->bounds(), QRectF(5, 5, 5, 5));
}

TEST_F(DocumentTest, AnInspectorEditRecordsEveryKeyItChangesAsOneNamedStep)
{
    auto a = std::make_shared<SKTRectangle>(), b = std::make_shared<SKTRectangle>();
    doc.addInGraphics(a);
    doc.addInGraphics(b);
    doc.undoManager().removeAllActions();
    // Gives a readable name for one key and no value for the rest. A key without a name is still
    // recorded, as the mask flag shows, but it does not turn the step's name into the one for
    // several properties.
    const auto names = [](const QString &key) -> std::optional<QString> {
        if (key == "cornerRadius")
            return QStringLiteral("Corner Radius");
        return std::nullopt;
    };

    // Neither key is an undo key of rectangles; the mask flag has no name.
    doc.beginInspectorEdit(names);
    // Edits may be nested. The first end below closes just this inner one, so the changes after it
    // still go into the same step, and the step is registered at the outer end.
    doc.beginInspectorEdit(nullptr);
    a->setCornerRadius(4);
    b->setCornerRadius(4);
    doc.endInspectorEdit();
    a->setCornerRadius(6);
    a->setMaskFlag(1);
    doc.endInspectorEdit();
    doc.endInspectorEdit(); // one end too many changes nothing

    ASSERT_EQ(doc.undoManager().count(), 1);
    EXPECT_EQ(doc.undoManager().undoActionName(), "Change of Corner Radius");
    doc.undoManager().undo();
    EXPECT_EQ(a->cornerRadius(), 0);
    EXPECT_EQ(b->cornerRadius(), 0);
    EXPECT_EQ(a->maskFlag(), 0);
    doc.undoManager().redo();
    // Redo gives the last value of each element: the first went from 0 over 4 to 6, the second
    // stopped at 4.
    EXPECT_EQ(a->cornerRadius(), 6);
    EXPECT_EQ(b->cornerRadius(), 4);
    EXPECT_EQ(a->maskFlag(), 1);
    // Leaves the undo list empty, so the check after the next group can only find a step made by
    // that group.
    doc.undoManager().undo();
    EXPECT_EQ(a->cornerRadius(), 0);

    // Outside an edit the same keys are not recorded.
    {
        UndoGroup group(doc.undoManager());
        b->setCornerRadius(9);
    }
    EXPECT_FALSE(doc.undoManager().canUndo());
}

TEST_F(DocumentTest, CreatingAndSizingInOneGroupUndoesToNothing)
{
    {
        UndoGroup create(doc.undoManager());
        auto s = shape(0);
        doc.insertGraphic(s, 0);
        // The element was inserted in this same group, so the change of its bounds belongs to the
        // insertion's step. Undo must leave no second step for an element that is gone, and redo
        // must bring it back at 200 x 100 and not at its first 10 x 10.
        s->setBounds({0, 0, 200, 100});
        doc.undoManager().setActionName("Create");
    }
    EXPECT_EQ(doc.undoManager().count(), 1);
    doc.undoManager().undo();
    EXPECT_TRUE(doc.graphics().empty());
    EXPECT_FALSE(doc.undoManager().canUndo());
    doc.undoManager().redo();
    ASSERT_EQ(doc.graphicsCount(), 1);
    EXPECT_EQ(doc.graphicAt(0)->bounds(), QRectF(0, 0, 200, 100));
}

// An element changed and moved in stacking order in one step (taken off
// and put back, as the arranging commands and the sections do), in either
// order, undoes to where and what it was and redoes to where and what it
// became, however often: Undo brings the element back and Redo replays
// its changes from the record.
TEST_F(DocumentTest, AnElementChangedAndMovedInOneStepRedoesBoth)
{
    enum class Order { ChangeThenMove, MoveThenChange };
    for (const Order order : {Order::ChangeThenMove, Order::MoveThenChange}) {
        SCOPED_TRACE(order == Order::ChangeThenMove ? "changed, then moved" : "moved, then changed");
        SKTDocument page;
        auto moved = shape(40);
        page.addInGraphics(shape(0));
        page.addInGraphics(shape(20));
        page.addInGraphics(moved);
        page.undoManager().removeAllActions();
        // Both orders use the same two actions on the same object. When the move comes first, the
        // changes are made after the element has been taken off and put back, so recording has to
        // start again on its return.
        const auto change = [&] {
            moved->setBounds({45, 5, 10, 10});
            moved->setFillColor(Qt::red);
        };
        const auto move = [&] {
            // The moved element is the last of three, at index 2, and comes back at index 0, so
            // the order 0, 20, 40 becomes 45, 0, 20.
            page.removeGraphicAtIndex(2);
            page.insertGraphic(moved, 0);
        };
        {
            const UndoGroup step(page.undoManager());
            if (order == Order::ChangeThenMove) {
                change();
                move();
            } else {
                move();
                change();
            }
        }
        // The second round would fail if undoing or redoing altered the record itself, for example
        // by noting the replayed changes as new ones.
        for (int round = 0; round < 2; ++round) {
            page.undoManager().undo();
            EXPECT_EQ(xs(page), (QList<double>{0, 20, 40}));
            EXPECT_EQ(moved->fillColor(), QColor(Qt::transparent));
            page.undoManager().redo();
            EXPECT_EQ(xs(page), (QList<double>{45, 0, 20}));
            EXPECT_EQ(moved->fillColor(), QColor(Qt::red));
        }
    }
}

TEST_F(DocumentTest, RemovedElementsAreNoLongerObservedAndOpeningLeavesNothingToUndo)
{
    auto s = shape(0);
    // While registration is off, adding an element and changing it leave no step.
    doc.undoManager().disableUndoRegistration();
    doc.addInGraphics(s);
    s->setBounds({1, 1, 1, 1});
    doc.undoManager().enableUndoRegistration();
    EXPECT_FALSE(doc.undoManager().canUndo());

    doc.removeGraphicAtIndex(0);
    // Drops the removal's own step. If the removed element were still observed, the change that
    // follows would be the one thing to undo.
    doc.undoManager().removeAllActions();
    s->setBounds({2, 2, 2, 2});
    EXPECT_FALSE(doc.undoManager().canUndo());
}

// A section dragged onto another and taken off the page (Delete, or Undo of
// its addition) before its overlap check falls due: the undo record keeps it
// alive, and its check would realign the page's elements into the cells of
// a section that is no longer there.
TEST_F(DocumentTest, AnElementTakenOffThePageDropsItsWaitingOverlapCheck)
{
    // Both settings are switched on for the delayed overlap check this test waits for. The fixture
    // switches them off again.
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    FakeCanvas canvas;
    ManualScheduler scheduler;
    const ScopedSeam<WindowControllerServices> canvasSeam{&canvas};
    const ScopedSeam<Scheduler> schedulerSeam{&scheduler};
    auto upper = std::make_shared<FakeSection>();
    upper->setBounds({0, 0, 300, 100});
    upper->setSectionNumber(1);
    auto added = std::make_shared<FakeSection>();
    added->setBounds({0, 100, 300, 100});
    added->setSectionNumber(2);
    added->setSelectable(true);
    doc.addInGraphics(upper);
    doc.addInGraphics(added);
    canvas.elements = {upper.get(), added.get()};

    // Moves the second section from y 100 to y 70, so it covers the lowest 30 points of the first
    // one. The move does not check this at once but leaves one waiting call in the scheduler.
    SKTGraphic::translateGraphics({added.get()}, 0, -30);
    ASSERT_EQ(scheduler.pendingCount(), 1) << "the move waits for its check";
    doc.removeGraphicAtIndex(doc.indexOfGraphic(added.get()));
    // The fake canvas keeps its own list of elements, so the removal has to be repeated here for
    // it to match the page.
    canvas.elements = {upper.get()};
    // Moves the fake clock to the moment the check would have fallen due, without real waiting. A
    // check that was not dropped would run now and realign the elements.
    scheduler.advance(SKTGraphic::OverlapCheckDelay);

    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_TRUE(canvas.realignedSections.isEmpty()) << "nothing is realigned into the removed section";
    EXPECT_EQ(added->bounds(), QRectF(0, 70, 300, 100)) << "the removed section stays as it was taken off";
}

// The check that ends a move a moment later may settle the element into
// another section cell (numbers the page writes but no undo key): it joins
// the move's step, so Undo takes back both and Redo gives both again. A
// move undone before its check falls due is not checked any more.
TEST_F(DocumentTest, TheCheckThatEndsAMoveIsTakenBackWithIt)
{
    gResponsiveLayoutMode = true;
    gNoOverlapLayout = true;
    // The section engine settles an element into the cell of section 5.
    struct SettlingCanvas : FakeCanvas {
        // Stands in for the section engine's answer: whatever is asked about ends in section 5,
        // column 1. The values differ from the starting 2 and 0, so it is plain whether the check
        // has run.
        SKTGraphic *isObjectStillInSameSectionGrid(const QPointF &, SKTGraphic *graphic) override
        {
            graphic->setSectionNumber(5);
            graphic->setSectionColumnSpot(1);
            return graphic;
        }
    } canvas;
    ManualScheduler scheduler;
    const ScopedSeam<WindowControllerServices> canvasSeam{&canvas};
    const ScopedSeam<Scheduler> schedulerSeam{&scheduler};
    auto moved = shape(10);
    moved->setSelectable(true);
    moved->setSectionNumber(2);
    moved->setSectionColumnSpot(0);
    doc.addInGraphics(moved);
    doc.undoManager().removeAllActions();
    const QRectF before = moved->bounds();
    // Section number and column are read together as one pair, since both must go back and forth
    // with the bounds.
    const auto place = [&moved] { return QList<int>({moved->sectionNumber(), moved->sectionColumnSpot()}); };
    // The group closes before the check falls due, so the check's changes come after the step has
    // been registered and have to be added to it.
    const auto move = [&] {
        UndoGroup group(doc.undoManager());
        SKTGraphic::translateGraphics({moved.get()}, 0, 40);
    };

    move();
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    ASSERT_EQ(place(), QList<int>({5, 1})) << "the check settled it";
    EXPECT_EQ(doc.undoManager().count(), 1) << "one step";
    doc.undoManager().undo();
    EXPECT_EQ(moved->bounds(), before);
    EXPECT_EQ(place(), QList<int>({2, 0}));
    // The clock is not advanced for the redo: the section numbers come from the record and not
    // from a new check.
    doc.undoManager().redo();
    EXPECT_EQ(moved->bounds(), before.translated(0, 40));
    EXPECT_EQ(place(), QList<int>({5, 1}));

    // Starts the second part from the original place. The move is made and undone before the delay
    // has passed, and then the clock is run past the moment of its check.
    doc.undoManager().undo();
    move();
    doc.undoManager().undo();
    scheduler.advance(SKTGraphic::OverlapCheckDelay);
    EXPECT_EQ(moved->bounds(), before);
    EXPECT_EQ(place(), QList<int>({2, 0})) << "the move undone is not checked";
    // Recording a new step drops what could be redone, so a check that ran late and recorded
    // something would show here.
    EXPECT_TRUE(doc.undoManager().canRedo());
}

// A table's opacity reaches its checked cells, or all while none is
// checked: Undo and Redo give each cell the look it had, whichever cells
// are checked by then.
TEST_F(DocumentTest, UndoGivesEachCellTheLookItHadWhateverCellsAreCheckedNow)
{
    gTableCellSelection = true;
    std::shared_ptr<SKTTable> table = gridTable(1, 3);
    doc.addInGraphics(table);
    const auto alphas = [&table] {
        QList<double> all;
        for (const myTextViewPointer &cell : table->cellHelperArray())
            all << cell->alphaValue();
        return all;
    };
    const QList<double> before = alphas();
    ASSERT_EQ(before, QList<double>({1, 1, 1}));
    doc.beginInspectorEdit(nullptr);
    // No cell is checked, so the value reaches all three.
    table->setValueForKey(QStringLiteral("opacity"), 0.0);
    doc.endInspectorEdit();
    ASSERT_EQ(alphas(), QList<double>({0, 0, 0}));

    // Checks the middle cell after the edit. If undo simply set the table's opacity again, the
    // value would reach this one cell and leave the other two at 0.
    table->grabSelectedTableCellHelper(0, 1)->setSelected(true);
    doc.undoManager().undo();
    EXPECT_EQ(alphas(), before);
    EXPECT_EQ(table->opacity(), 1);
    doc.undoManager().redo();
    EXPECT_EQ(alphas(), QList<double>({0, 0, 0}));
}

// Undo of a reflection shows the picture without it again, at the size it
// had; Redo shows the reflection again, below the same picture.
TEST_F(DocumentTest, UndoOfAReflectionShowsThePictureWithoutIt)
{
    auto image = std::make_shared<SKTImage>();
    QImage picture(48, 36, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    image->setInputImage(picture);
    image->setBounds({10, 10, 48, 36});
    doc.addInGraphics(image);

    // Setting the value and building the picture happen in one edit, so the contents and the
    // bounds go back together in one undo.
    doc.beginInspectorEdit(nullptr);
    image->setValueForKey(QStringLiteral("reflection"), 1.0);
    image->applyReflection();
    doc.endInspectorEdit();
    // A full reflection adds the picture's height once more below it: 36 + 36 = 72, with the width
    // unchanged.
    ASSERT_EQ(image->_contents().size(), QSize(48, 72));
    ASSERT_EQ(image->bounds(), QRectF(10, 10, 48, 72));

    doc.undoManager().undo();
    EXPECT_EQ(image->_contents().size(), QSize(48, 36));
    EXPECT_EQ(image->bounds(), QRectF(10, 10, 48, 36));
    doc.undoManager().redo();
    EXPECT_EQ(image->_contents().size(), QSize(48, 72));
    EXPECT_EQ(image->originalImageRect(), QRectF(10, 10, 48, 36)) << "the picture's part of its bounds";
}

// A picture given a border width draws it solid; Undo of the width takes
// the style back too, though the picture was drawn in between.
TEST_F(DocumentTest, UndoOfAPicturesBorderWidthTakesItsStyleBack)
{
    auto image = std::make_shared<SKTImage>();
    image->setBounds({10, 10, 48, 36});
    image->setBorderStyle(QStringLiteral("none"));
    doc.addInGraphics(image);

    doc.beginInspectorEdit(nullptr);
    image->setValueForKey(QStringLiteral("borderWidth"), 4);
    doc.endInspectorEdit();
    QImage canvas(100, 100, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // Drawing is what turns the style from "none" to "solid", and it happens after the edit has
    // closed. Undo of the width therefore has to bring back a style that changed outside its own
    // step. The canvas is a mere target here and its pixels are not compared.
    image->drawContentsInView(painter, nullptr, false);
    painter.end();
    EXPECT_EQ(image->borderStyle(), QStringLiteral("solid"));

    doc.undoManager().undo();
    EXPECT_EQ(image->borderWidth(), 0);
    EXPECT_EQ(image->borderStyle(), QStringLiteral("none"));
}

// Typing in a table's cell edits the page (the close question knows of it)
// and is taken back, and brought back, as one step.
TEST_F(DocumentTest, TypingInATableCellIsOneUndoStepThatEditsThePage)
{
    SectionCanvas canvas;
    // The touch point decides which cell the editor opens. This one lies in the cell at 1, 1 of
    // the two by two table, whose text is compared below.
    canvas.touchPoint = QPointF(60, 40);
    ScopedSeam<WindowControllerServices> seam(&canvas);
    std::shared_ptr<SKTTable> table = gridTable(2, 2);
    {
        UndoGroup group(doc.undoManager());
        doc.insertGraphic(table, 0);
    }
    // Clears both the history and the edited state, so that what is found after typing was caused
    // by the typing.
    doc.undoManager().removeAllActions();
    doc.setDocumentEdited(false);
    const std::shared_ptr<TextStorage> cell = table->grabSelectedTableCellHelper(1, 1)->textStorage();
    const QString before = cell->string();

    // The test owns the editor it is given and deletes it through the pointer when the scope ends.
    std::unique_ptr<QObject> editor(table->newEditingViewWithSuperviewBounds(QRectF(0, 0, 800, 600)));
    auto *session = qobject_cast<TextEditingSession *>(editor.get());
    ASSERT_TRUE(session);
    // Two changes in one session stand for continued typing. Undo must go straight back to the
    // text before the first one, with no stop at "Ty".
    session->textDidChange(QStringLiteral("Ty"));
    session->textDidChange(QStringLiteral("Typed"));
    table->finalizeEditingView(session);
    EXPECT_TRUE(doc.isDocumentEdited());
    EXPECT_EQ(doc.undoManager().undoActionName(), QStringLiteral("Change of Text"));

    doc.undoManager().undo();
    EXPECT_EQ(cell->string(), before);
    // One undo has used up the whole history, which shows that the typing was a single step.
    EXPECT_FALSE(doc.undoManager().canUndo());
    doc.undoManager().redo();
    EXPECT_EQ(cell->string(), QStringLiteral("Typed"));
}

} // namespace

// A line resized by a drag that records every key it changes: its bounds
// are made from its points and the direction it points in, so only the
// points are recorded, and Undo and Redo give back the line as it was and
// as it became, however often, whichever way it pointed.
TEST_F(DocumentTest, ALineResizedByAnEditOfEveryKeyUndoesAndRedoesItsPoints)
{
    // The line starts level, from (109, 317) to (600, 317). The cases tilt it down at its end,
    // tilt it by raising its begin, and carry the end from x 600 to x 50, left of the begin, so
    // that it points the other way.
    const struct {
        const char *name;
        int handle;
        QPointF to;
    } cases[] = {
        {"the end moved off the level", SKTLine::EndHandle, {600, 342}},
        {"the begin moved above", SKTLine::BeginHandle, {107, 279}},
        {"the end moved back past the begin", SKTLine::EndHandle, {50, 300}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SKTDocument page;
        auto line = std::make_shared<SKTLine>();
        line->setBeginPoint({109, 317});
        line->setEndPoint({600, 317});
        page.addInGraphics(line);
        page.undoManager().removeAllActions();
        const QPointF begin = line->beginPoint();
        const QPointF end = line->endPoint();
        page.beginInspectorEdit(nullptr);
        // Goes halfway first, as a drag passes through points on its way. In the last case the
        // halfway point, x 325, is still right of the begin, so the line turns round between the
        // two calls and within the one edit.
        line->resizeByMovingHandle(c.handle, (c.to + (c.handle == SKTLine::EndHandle ? end : begin)) / 2);
        line->resizeByMovingHandle(c.handle, c.to);
        page.endInspectorEdit();
        // The points are read back from the line after the resize, so redo is compared with what
        // the line became and not with the point the handle was asked to reach.
        const QPointF resizedBegin = line->beginPoint();
        const QPointF resizedEnd = line->endPoint();
        // The second round shows that replaying the points does not change the record, whichever
        // way the line pointed when undo began.
        for (int round = 0; round < 2; ++round) {
            page.undoManager().undo();
            EXPECT_EQ(line->beginPoint(), begin);
            EXPECT_EQ(line->endPoint(), end);
            page.undoManager().redo();
            EXPECT_EQ(line->beginPoint(), resizedBegin);
            EXPECT_EQ(line->endPoint(), resizedEnd);
        }
    }
}
