/*
 * Checks the services through which elements and the document reach the editor window's canvas.
 * With no window behind them, a table of calls must give neutral answers and leave the element
 * alone. With a window installed through ScopedSeam, calls go to
 * WindowControllerServices::current(), and the results are read back from the canvas, the sections
 * and the document. Later steps of that test build on the positions and selection left by earlier
 * ones.
 */
#include "EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/GraphicViewWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionLayoutEngine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include <QAction>

#include <functional>

#include "../model/TableSamples.h"

namespace {

class CanvasForwardsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // On for every test of this fixture unless the test turns it off, as the address test does
        // before it builds its window.
        gResponsiveLayoutMode = true;
    }

    // A section of one 300 x 200 cell at the origin, with the number.
    std::shared_ptr<SKTTable> section(int number, double y)
    {
        std::shared_ptr<SKTTable> table = gridTable(1, 1, {{"gridType", "section"}}, 300, 200);
        // The qualified call runs SKTGraphic's own setBounds, so an override in SKTTable would be
        // passed by. The size is taken from the table itself, so only the position changes:
        // section(2, 300) covers y 300 to 500.
        table->SKTGraphic::setBounds(QRectF(QPointF(0, y), table->bounds().size()));
        table->setSectionNumber(number);
        table->setSelectable(true);
        for (const myTextViewPointer &cell : table->cellHelperArray())
            cell->setSectionNumber(number);
        document.insertGraphic(table, document.graphicsCount());
        return table;
    }
};

// Without an editor window every request of elements and the document
// answers none, zero or false and changes nothing.
TEST_F(CanvasForwardsTest, WithoutAWindowEveryForwardGivesTheNullAnswer)
{
    WindowControllerServices none;
    GraphicViewWindowServices noCanvas;
    auto element = std::make_shared<SKTRectangle>();
    element->setBounds({10, 20, 30, 40});
    SKTGraphic *g = element.get();
    const QPointF p(15, 25);
    // Equal to the element's bounds, so it also serves to check after each call that the element
    // has not changed.
    const QRectF r(10, 20, 30, 40);
    struct Forward {
        const char *name;
        std::function<QVariant()> ask;
        QVariant answer;
    };
    // Lets a call without a result stand in the table: it returns an invalid QVariant, equal to
    // the {} answer. The inner lambda copies tell because the parameter is gone by the time the
    // table is run.
    const auto nothing = [](const std::function<void()> &tell) {
        return [tell] {
            tell();
            return QVariant();
        };
    };
    // Pointers are compared as integers, so that pointers to different types fit one QVariant
    // type.
    const auto pointer = [](const void *answer) { return QVariant::fromValue(quintptr(answer)); };
    // One answer is not empty, false, zero or null: isObjectStillInSameSectionGrid hands back the
    // element it was given.
    const Forward forwards[] = {
        {"stopEditingInGraphicView", nothing([&] { noCanvas.stopEditingInGraphicView(); }), {}},
        {"isThereGraphicAtNewLocation", [&] { return QVariant(none.isThereGraphicAtNewLocation(g, r)); }, false},
        {"grabSectionRect", [&] { return QVariant(none.grabSectionRect(p, r)); }, QRectF()},
        {"grabOverLappingSectionCell", [&] { return QVariant(none.grabOverLappingSectionCell(p)); }, QRectF()},
        {"isObjectStillInSameSectionGrid", [&] { return pointer(none.isObjectStillInSameSectionGrid(p, g)); },
         pointer(g)},
        {"reAlignSectionObjects", nothing([&] { none.reAlignSectionObjects(g); }), {}},
        {"reAlignAllSectionObjects", nothing([&] { none.reAlignAllSectionObjects(); }), {}},
        {"findObjectsInSection", [&] { return QVariant(int(none.findObjectsInSection(g).size())); }, 0},
        {"addPlaceHolderAddress", nothing([&] { none.addPlaceHolderAddress(p); }), {}},
        {"grabMySection", [&] { return pointer(none.grabMySection(1)); }, pointer(nullptr)},
        {"removeTableBackgroundPattern", nothing([&] { none.removeTableBackgroundPattern(); }), {}},
        {"doesSelectedTableContainBackgroundPattern",
         [&] { return QVariant(none.doesSelectedTableContainBackgroundPattern()); }, false},
        {"isThereGraphicAtRect", [&] { return QVariant(none.isThereGraphicAtRect(r)); }, false},
        {"identifyAndPushSectionsDownward", nothing([&] { none.identifyAndPushSectionsDownward(r); }), {}},
        {"isThereGraphicAtRect_includingSection",
         [&] { return QVariant(none.isThereGraphicAtRect_includingSection(r)); }, false},
        {"identifyAndPushSectionsDownwardByOnePixel",
         nothing([&] { none.identifyAndPushSectionsDownwardByOnePixel(r); }), {}},
        {"identifyAndPushSectionsDownwardByDifference",
         nothing([&] { none.identifyAndPushSectionsDownwardByDifference(r); }), {}},
        {"grabBottomMostObjectInSection", [&] { return pointer(none.grabBottomMostObjectInSection(g)); },
         pointer(nullptr)},
        {"grabTopMostObjectInSection", [&] { return pointer(none.grabTopMostObjectInSection(g)); }, pointer(nullptr)},
        {"pushSectionObjectsDown", nothing([&] { none.pushSectionObjectsDown(1, 10); }), {}},
        {"shiftSectionHandle", nothing([&] { none.shiftSectionHandle(g); }), {}},
        {"grabHandleBarSection", [&] { return pointer(none.grabHandleBarSection(g)); }, pointer(nullptr)},
        {"manuallySelectGraphic", nothing([&] { none.manuallySelectGraphic(g); }), {}},
        {"manuallyRemoveGraphic", nothing([&] { none.manuallyRemoveGraphic(g); }), {}},
        {"addHandleBarForSection", nothing([&] { none.addHandleBarForSection(nullptr); }), {}},
        {"findNextGroupNumber", [&] { return QVariant(none.findNextGroupNumber()); }, 0},
        {"refocusResponsiveAlignment", nothing([&] { none.refocusResponsiveAlignment(g); }), {}},
    };
    for (const Forward &forward : forwards) {
        SCOPED_TRACE(forward.name);
        EXPECT_EQ(forward.ask(), forward.answer);
        EXPECT_EQ(element->bounds(), r) << "nothing changes";
    }
    EXPECT_FALSE(none.hasEditorWindow());
}

// The editor window answers with its canvas: its section engine, its
// selection and its selected table.
TEST_F(CanvasForwardsTest, TheWindowAnswersWithItsCanvas)
{
    SKTWindowController window(&document);
    // Declared after the window, so that the seam ends before the window it points to is
    // destroyed.
    ScopedSeam<WindowControllerServices> seam(&window);
    WindowControllerServices &services = WindowControllerServices::current();
    SKTGraphicView &canvas = *window._graphicView();
    std::shared_ptr<SKTTable> upper = section(1, 0);
    std::shared_ptr<SKTTable> lower = section(2, 300);
    auto box = std::make_shared<SKTRectangle>();
    box->setBounds({20, 320, 50, 30});
    box->setSectionNumber(2);
    box->setSelectable(true);
    document.insertGraphic(box, 0);

    const QRectF cell = canvas.sections().grabOverLappingSectionCell({20, 20});
    EXPECT_EQ(services.grabOverLappingSectionCell({20, 20}), cell);
    // The cell is 300 x 200 and loses 1 on each side: 300 - 2 = 298 and 200 - 2 = 198.
    EXPECT_EQ(cell, QRectF(1, 1, 298, 198)) << "inside a borderless section";
    // Asking for a cell also changes the canvas: the section found becomes the selected table.
    EXPECT_EQ(canvas.selectedTable(), upper.get()) << "the lookup chose the section";
    // y 250 lies in the gap between the sections, which cover 0 to 200 and 300 to 500.
    EXPECT_EQ(services.grabOverLappingSectionCell({20, 250}), QRectF());
    // Within a section the width asked for is replaced: 3 is left free on each side, 300 - 6 =
    // 294. The height of 40.5 becomes 36, and the top is at 22 for a point at 20. Outside a
    // section, as in the next line, the rectangle comes back unchanged.
    EXPECT_EQ(services.grabSectionRect({20, 20}, {0, 0, 80, 40.5}), QRectF(3, 22, 294, 36));
    EXPECT_EQ(services.grabSectionRect({20, 250}, {0, 0, 80, 40}), QRectF(0, 0, 80, 40));
    EXPECT_TRUE(services.isThereGraphicAtRect_includingSection({200, 100, 5, 5})) << "a section counts";
    EXPECT_FALSE(services.isThereGraphicAtRect({200, 100, 5, 5}));
    EXPECT_FALSE(services.isThereGraphicAtRect_includingSection({400, 250, 5, 5}));

    // The band covers y 250 to 350. The lower section starts at 300, inside it, and moves by 50 to
    // 350; the box, also numbered 2, goes with it from 320 to 370. The upper section ends at 200,
    // above the band.
    services.identifyAndPushSectionsDownward({0, 250, 300, 100});
    EXPECT_EQ(lower->bounds().y(), 350) << "the section meeting the band moves to its bottom";
    EXPECT_EQ(box->bounds().y(), 370) << "with their members";

    services.manuallySelectGraphic(box.get());
    services.manuallySelectGraphic(upper.get());
    EXPECT_EQ(canvas.selectedGraphics(), QList<SKTGraphic *>({box.get(), upper.get()}));
    services.manuallyRemoveGraphic(box.get());
    EXPECT_EQ(canvas.selectedGraphics(), QList<SKTGraphic *>({upper.get()}));
    EXPECT_FALSE(services.doesSelectedTableContainBackgroundPattern()) << "no picture behind the section";
}

// The label maker's new page gets its address placeholder when the window
// is sent the action; a page with elements gets none.
TEST_F(CanvasForwardsTest, TheAddressPlaceholderIsAddedThroughTheWindow)
{
    gResponsiveLayoutMode = false;
    gAppDisplayName = QStringLiteral("Kestrane Label Maker");
    SKTWindowController window(&document);
    ActionInvocation::sendAction(&window, QStringLiteral("addPlaceHolder"));
    // An assertion, because graphicAt(0) below needs an element.
    ASSERT_EQ(document.graphicsCount(), 1);
    EXPECT_EQ(document.graphicAt(0)->bounds().topLeft(), QPointF(10, 10));
    ActionInvocation::sendAction(&window, QStringLiteral("addPlaceHolder"));
    EXPECT_EQ(document.graphicsCount(), 1);
}

} // namespace
