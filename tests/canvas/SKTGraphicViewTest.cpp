/*
 * Drives a canvas bound to a document and a selection, and checks what it paints, which areas it
 * repaints and how selection, undo and in-place editing act on it. Tests of the picture call
 * render, which paints straight into an image with no window. Tests of repainting first show the
 * canvas, make one change and then ask the paint spy for the region that followed. Boxes go in by
 * index, and index 0 is the front, so each insertion at 0 moves the earlier boxes one index up.
 */
#include "CanvasTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/GraphicViewWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/UserDefaults.h"
#include "support/TestWait.h"

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 160, 0);

class GraphicViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        selection.setDocument(&document);
        canvas.setFrameSize(QSizeF(400, 300));
        canvas.bindGraphics(&document);
        canvas.bindSelectionIndexes(&selection);
    }
    // Tests switch edition globals such as gRedrawOnGraphicChange. Resetting them here also covers
    // a test that a failed assertion ends early.
    void TearDown() override { resetEditionSettings(); }

    // The page as the canvas draws it, pixel for pixel at scale 1.
    QImage render(QImage::Format format = QImage::Format_RGB32)
    {
        QImage image(400, 300, format);
        // Black marks pixels the canvas did not paint, since the page itself is white by default.
        // It is opaque too, so a transparent result in an ARGB image means that the canvas cleared
        // the pixel itself.
        image.fill(Qt::black);
        QPainter painter(&image);
        canvas.drawRect(painter, {QRectF(0, 0, 400, 300)});
        return image;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. Settling comes
    // last, so that the paints caused by showing the window are not taken for the effect of the
    // test's first change.
    void showCanvas()
    {
        canvas.show();
        ASSERT_TRUE(TestWait::exposed(&canvas));
        spy.settle();
    }
    // The document holds the shared pointer; the caller gets a plain pointer for changing the box
    // and asking for its bounds later.
    FilledBox *add(const QRectF &bounds, const QColor &fill, int index)
    {
        auto box = filledBox(bounds, fill);
        document.insertGraphic(box, index);
        return static_cast<FilledBox *>(box.get());
    }
    // Gives the area for the graphic's present state. A test that needs the old area must take it
    // before it moves or removes the graphic.
    QRegion regionOf(SKTGraphic *graphic) { return canvas.viewRectForCanvasRect(graphic->drawingBounds()); }

    // Members are destroyed in reverse order, so the spy and the canvas go before the selection
    // and the document they point to.
    SKTDocument document;
    GraphicSelection selection;
    SKTGraphicView canvas;
    PaintSpy spy{&canvas};
};

TEST_F(GraphicViewTest, ElementsAreDrawnBackToFrontOnThePageColour)
{
    // Blue covers 100 to 200 and red 50 to 150 on both axes. Pixel 120 lies in both, 180 in blue
    // alone, 60 in red alone, and (300, 250) in neither.
    add({100, 100, 100, 100}, blue, 0);
    add({50, 50, 100, 100}, red, 0); // index 0: in front
    const QImage page = render();
    EXPECT_EQ(page.pixelColor(120, 120), red) << "the lower index shows on top";
    EXPECT_EQ(page.pixelColor(180, 180), blue);
    EXPECT_EQ(page.pixelColor(60, 60), red);
    EXPECT_EQ(page.pixelColor(300, 250), QColor(Qt::white));

    canvas.setPauseDrawGraphicFlag(true);
    EXPECT_EQ(render().pixelColor(120, 120), QColor(Qt::white)) << "paused: page only";
}

TEST_F(GraphicViewTest, EachElementIsClippedToItsDrawingBoundsAndOnlyReachingOnesAreDrawn)
{
    // An element that paints beyond its drawing bounds.
    class Spill : public FilledBox {
    public:
        using FilledBox::FilledBox;
        void drawContentsInView(QPainter &painter, const DrawingView *view, bool editing) override
        {
            ++draws;
            // Fills 50 to 200 on both axes, far past the drawing bounds of 93 to 157. The pixel at
            // 95 therefore keeps the green, while the one at 90 stays white only because the
            // canvas clips.
            painter.fillRect(bounds().adjusted(-50, -50, 50, 50), fillColor());
            FilledBox::drawContentsInView(painter, view, editing);
        }
        int draws = 0;
    };
    auto spill = std::make_shared<Spill>(QRectF(100, 100, 50, 50), green);
    document.insertGraphic(spill, 0);
    // The margin is 7 points on each side: 100 - 7 = 93 and 50 + 14 = 64.
    const QRectF drawingBounds = spill->drawingBounds();
    EXPECT_EQ(drawingBounds, QRectF(93, 93, 64, 64)) << "half a handle plus 2 at zoom 1";
    const QImage page = render();
    EXPECT_EQ(page.pixelColor(95, 95), green);
    EXPECT_EQ(page.pixelColor(90, 90), QColor(Qt::white));

    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    // The render above has already counted a draw.
    spill->draws = 0;
    // Neither rectangle touches the element, but one rectangle around both would, as it spans 0 to
    // 320 by 0 to 220. A count of 0 shows that the canvas tests the rectangles one by one.
    canvas.drawRect(painter, {QRectF(0, 0, 50, 50), QRectF(300, 200, 20, 20)});
    EXPECT_EQ(spill->draws, 0);
    // The second rectangle starts at 150, where the box itself ends, and meets only the margin
    // that runs on to 157.
    canvas.drawRect(painter, {QRectF(0, 0, 50, 50), QRectF(150, 150, 20, 20)});
    EXPECT_EQ(spill->draws, 1);
}

// Rotation and zoom change drawing bounds without announcing it; the next
// repaint still finds every element that reaches into it.
TEST_F(GraphicViewTest, UnannouncedDrawingBoundsStillCountWhenRepainting)
{
    class Counting : public FilledBox {
    public:
        using FilledBox::FilledBox;
        void drawContentsInView(QPainter &painter, const DrawingView *view, bool editing) override
        {
            ++draws;
            FilledBox::drawContentsInView(painter, view, editing);
        }
        int draws = 0;
    };
    auto box = std::make_shared<Counting>(QRectF(100, 100, 50, 50), green);
    document.insertGraphic(box, 0);
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    // This first full paint lets the canvas work out the unrotated drawing bounds, so the later
    // checks show that it does not rely on outdated ones.
    canvas.drawRect(painter, {QRectF(0, 0, 400, 300)}); // drawing bounds (93, 93, 64, 64)

    const QRectF beyondCorner(85, 85, 5, 5);
    box->draws = 0;
    canvas.drawRect(painter, {beyondCorner});
    EXPECT_EQ(box->draws, 0);
    // Turned by 45 degrees, a square of 50 spans about 70.7 points each way. With the handle
    // margin that is enough to reach the strip from 85 to 90.
    box->setRotationAngle(45);
    canvas.drawRect(painter, {beyondCorner});
    EXPECT_EQ(box->draws, 1) << "rotated, the corners reach further";

    box->setRotationAngle(0);
    // Paints once more unrotated, so that the next check starts from bounds of 93 again and the
    // zoom alone makes the difference.
    canvas.drawRect(painter, {QRectF(0, 0, 400, 300)});
    box->draws = 0;
    canvas.setViewScale(0.5); // handles of 20 points: drawing bounds (88, 88, 74, 74)
    // The rectangles for drawRect are in canvas points, not in scaled view points: 88 in the view
    // would be 176 on the canvas at this zoom, beyond the element's far edge at 162.
    canvas.drawRect(painter, {QRectF(88, 88, 2, 2)});
    EXPECT_EQ(box->draws, 1);
}

// Below 100 % the handles outgrow an element's drawing bounds; the canvas
// makes room for them at its own zoom, and never less than at 100 %.
TEST_F(GraphicViewTest, DrawingBoundsMakeRoomForTheHandlesAtTheCanvasZoom)
{
    FilledBox *box = add({10, 20, 100, 50}, red, 0);
    // The margin is 5 / zoom + 2 points, with the zoom taken as at most 1. At 0.5 it is 12, so x =
    // 10 - 12 = -2 and the width is 100 + 24 = 124. At 0.1 it is 52, and at 4 it stays 7.
    const struct {
        double zoom;
        QRectF expected;
    } cases[] = {
        {1, {3, 13, 114, 64}},
        {4, {3, 13, 114, 64}},
        {0.5, {-2, 8, 124, 74}},
        {0.1, {-42, -32, 204, 154}},
    };
    for (const auto &c : cases) {
        canvas.setViewScale(c.zoom);
        EXPECT_EQ(canvas.drawingBoundsOf(*box), c.expected) << c.zoom;
        // The index must follow the zoom as well, although no element has changed since it was
        // inserted.
        EXPECT_EQ(canvas.drawingBoundsIndex().drawingBoundsAt(0), c.expected) << c.zoom;
    }
}

TEST_F(GraphicViewTest, PageColourAndTheTransparentPage)
{
    // The checkerboard has squares of 10 points, so (5, 5) falls in a grey one and (15, 5) in the
    // white one beside it. Where the page has a single colour, both fields hold the same value.
    struct Case {
        const char *name;
        QString hex;
        bool transparentEdition;
        bool clearBackground;
        QColor atCheckerDark; // pixel (5, 5)
        QColor atCheckerLight; // pixel (15, 5)
    };
    const QColor checker(204, 204, 204);
    const QList<Case> cases = {
        {"ordinary colour", "FF0000", false, false, red, red},
        {"clear, edition without transparent pages", "CLEAR0", false, false, Qt::white, Qt::white},
        {"clear, transparent pages", "CLEAR0", true, false, checker, Qt::white},
        {"clear, clear background", "CLEAR0", true, true, QColor(0, 0, 0, 0), QColor(0, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        gTransparentPageColor = c.transparentEdition;
        // Green appears in no expected result, so a clear page that fell back to the plain page
        // colour would show up at once.
        canvas.setPageColor(c.hex == "CLEAR0" ? QColor(Qt::green) : red);
        canvas.setPageColorHexString(c.hex);
        canvas.setClearBackground(c.clearBackground);
        // The last case compares alpha as well, which an RGB32 image would not keep.
        const QImage page = render(QImage::Format_ARGB32);
        EXPECT_EQ(page.pixelColor(5, 5), c.atCheckerDark) << c.name;
        EXPECT_EQ(page.pixelColor(15, 5), c.atCheckerLight) << c.name;
        EXPECT_EQ(page.pixelColor(25, 25), c.atCheckerDark) << c.name << ": the pattern repeats every 20 points";
    }
    gTransparentPageColor = false;
    canvas.setPageColorHexString("CLEAR0");
    render();
    EXPECT_EQ(canvas.pageColor(), QBrush(Qt::white)) << "the replacement stays";
}

TEST_F(GraphicViewTest, TheGridIsDrawnOverThePageAndUnderTheElements)
{
    // Has to be stored before the grid is made, because a grid reads its settings when it is
    // constructed. The key is removed at the end since other tests share the same defaults.
    UserDefaults::standard().setObject(SKTGrid::DrawGridFlagKey, true);
    SKTGrid grid;
    grid.setColor(Qt::black);
    canvas.setGrid(&grid);
    add({0, 0, 20, 20}, red, 0);
    const QImage page = render();
    EXPECT_EQ(page.pixelColor(9, 30), QColor(Qt::black)) << "grid line x = 9";
    // This pixel is on the line x = 9 as well, but inside the red box, so red means that the
    // element was painted after the grid.
    EXPECT_EQ(page.pixelColor(9, 10), red);
    UserDefaults::standard().removeObjectForKey(SKTGrid::DrawGridFlagKey);
}

TEST_F(GraphicViewTest, SelectedElementsGetHandlesExceptTheOneEditedInPlace)
{
    // Each box goes in at index 0, which leaves edited at 0, selected at 1 and plain at 2.
    FilledBox *plain = add({20, 20, 60, 40}, red, 0);
    FilledBox *selected = add({120, 20, 60, 40}, red, 0);
    FilledBox *edited = add({220, 20, 60, 40}, red, 0);
    for (FilledBox *box : {plain, selected, edited})
        box->setSelectable(true);
    edited->offersEditor = true;
    canvas.changeSelectionIndexes({0, 1}); // edited and selected
    canvas.startEditingGraphic(edited);

    // Just inside each element's upper left corner: the white of a handle
    // on the red fill.
    const auto hasHandle = [this](SKTGraphic *box) {
        return render().pixelColor((box->bounds().topLeft() + QPointF(2, 2)).toPoint()) == QColor(Qt::white);
    };
    EXPECT_TRUE(hasHandle(selected));
    EXPECT_FALSE(hasHandle(edited));
    EXPECT_FALSE(hasHandle(plain));
    // The box stayed selected while it was edited, so its handles come back without a new
    // selection.
    canvas.stopEditing();
    EXPECT_TRUE(hasHandle(edited));
}

TEST_F(GraphicViewTest, AnElementChangeRepaintsItsOldAndNewDrawingBoundsOnly)
{
    FilledBox *box = add({10, 10, 50, 50}, red, 0);
    add({200, 200, 50, 50}, blue, 1);
    showCanvas();

    // Taken before the move, as regionOf would afterwards give only the new place. The box at 10
    // with its margin of 7 starts at 3 and is 64 wide.
    const QRegion before = regionOf(box);
    box->setBounds({100, 20, 50, 50});
    EXPECT_EQ(spy.nextPaint(), before + regionOf(box));
    EXPECT_EQ(before, QRegion(3, 3, 64, 64));

    box->setFillColor(green);
    EXPECT_EQ(spy.nextPaint(), regionOf(box)) << "a change of look repaints the element's area";

    SKTGraphic *inserted = add({300, 10, 20, 20}, green, 0);
    EXPECT_EQ(spy.nextPaint(), regionOf(inserted));
    const QRegion removed = regionOf(inserted);
    document.removeGraphicAtIndex(0);
    EXPECT_EQ(spy.nextPaint(), removed);
}

TEST_F(GraphicViewTest, ASelectionChangeRepaintsOnlyTheElementsWhoseSelectionChanged)
{
    FilledBox *back = add({10, 10, 50, 50}, red, 0);
    // Going in at index 0, this box pushes the first one to index 1. Selecting {1} therefore
    // repaints back, and adding 0 repaints front alone.
    FilledBox *front = add({200, 100, 50, 50}, blue, 0);
    add({300, 200, 50, 50}, green, 2);
    showCanvas();

    canvas.changeSelectionIndexes({1});
    EXPECT_EQ(spy.nextPaint(), regionOf(back));
    canvas.changeSelectionIndexes({0, 1});
    EXPECT_EQ(spy.nextPaint(), regionOf(front)) << "selecting a second element";
    canvas.changeSelectionIndexes({});
    EXPECT_EQ(spy.nextPaint(), regionOf(front) + regionOf(back)) << "deselecting everything";
}

TEST_F(GraphicViewTest, RedrawOnEveryChangeInEditionsThatAskForIt)
{
    FilledBox *box = add({10, 10, 50, 50}, red, 0);
    showCanvas();
    // Set after the canvas is shown, so the flag must be looked at when a change arrives. Without
    // it, only the box's own area would be repainted, as the test of element changes shows.
    gRedrawOnGraphicChange = true;
    box->setFillColor(blue);
    EXPECT_EQ(spy.nextPaint(), QRegion(canvas.rect()));
}

TEST_F(GraphicViewTest, RebindingDropsTheOldPagesObservations)
{
    FilledBox *old = add({10, 10, 50, 50}, red, 0);
    SKTDocument other;
    auto replacement = filledBox({100, 100, 50, 50}, blue);
    other.insertGraphic(replacement, 0);
    canvas.bindGraphics(&other);
    EXPECT_EQ(canvas.graphics().size(), 1u);
    EXPECT_EQ(canvas.graphics().front(), replacement);
    showCanvas();

    old->setBounds({20, 20, 50, 50});
    document.insertGraphic(filledBox({0, 0, 5, 5}, red), 0);
    // An empty region means that no paint came. Both a moved element and an inserted one on the
    // old page must leave the canvas alone.
    EXPECT_TRUE(spy.nextPaint().isEmpty()) << "the old page is no longer observed";
    replacement->setBounds({120, 100, 50, 50});
    EXPECT_FALSE(spy.nextPaint().isEmpty());

    // The second document is local to this test and goes away before the fixture's canvas, so the
    // canvas lets go of it here.
    canvas.unbindGraphics();
    EXPECT_TRUE(canvas.graphics().empty());
    EXPECT_EQ(canvas.mutableGraphics(), nullptr);
}

TEST_F(GraphicViewTest, InPlaceEditingStartsWithTheElementsEditorAndEndsWithIt)
{
    FilledBox *plain = add({10, 10, 50, 50}, red, 0);
    canvas.startEditingGraphic(plain);
    EXPECT_EQ(canvas.editingGraphic(), nullptr) << "no editor, no editing";

    FilledBox *editable = add({100, 100, 80, 40}, blue, 0);
    editable->offersEditor = true;
    canvas.changeSelectionIndexes({0, 1});
    canvas.startEditingGraphic(editable);
    QWidget *editor = canvas.editingView();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), &canvas);
    // At zoom 1 the editor covers the element's bounds, without the margin that drawing bounds add
    // for handles.
    EXPECT_EQ(editor->geometry(), QRect(100, 100, 80, 40));
    // The box notes how it was drawn only while it is being drawn, so each check of drawnAsEdited
    // needs a fresh render.
    render();
    EXPECT_TRUE(editable->drawnAsEdited);

    canvas.stopEditing();
    EXPECT_EQ(editable->finalizedEditor, editor);
    EXPECT_EQ(canvas.editingGraphic(), nullptr);
    EXPECT_EQ(canvas.editingView(), nullptr);
    render();
    EXPECT_FALSE(editable->drawnAsEdited);
}

TEST_F(GraphicViewTest, RemovingTheEditedElementEndsEditing)
{
    FilledBox *editable = add({100, 100, 80, 40}, blue, 0);
    add({10, 10, 20, 20}, red, 1);
    editable->offersEditor = true;
    canvas.startEditingGraphic(editable);
    QWidget *editor = canvas.editingView();
    // The other box is at index 1, so its removal leaves the edited one at 0.
    document.removeGraphicAtIndex(1);
    EXPECT_EQ(canvas.editingGraphic(), editable) << "another element went";
    document.removeGraphicAtIndex(0);
    EXPECT_EQ(canvas.editingView(), nullptr);
    // Removal must finish the editor through the element, just as stopEditing does, and not merely
    // drop it.
    EXPECT_EQ(editable->finalizedEditor, editor);
}

TEST_F(GraphicViewTest, AMovingEditorRepaintsWhereItWasAndWhereItIs)
{
    FilledBox *editable = add({100, 100, 80, 40}, blue, 0);
    editable->offersEditor = true;
    showCanvas();
    canvas.startEditingGraphic(editable);
    // Clears the paints caused by the editor's appearance, so that the next region belongs to the
    // resize.
    spy.settle();
    canvas.editingView()->setGeometry(100, 100, 120, 60);
    EXPECT_TRUE(spy.nextPaint().contains(QRect(100, 100, 120, 60)));
}

TEST_F(GraphicViewTest, AnUndoSelectsTheElementsItBroughtBack)
{
    add({10, 10, 20, 20}, red, 0);
    add({40, 10, 20, 20}, blue, 1);
    add({70, 10, 20, 20}, green, 2);
    {
        // The block closes the group before the undo, so a single undo step brings both elements
        // back.
        UndoGroup group(document.undoManager());
        document.removeGraphicsAtIndexes({0, 2});
    }
    canvas.changeSelectionIndexes({0});
    canvas.undo();
    EXPECT_EQ(canvas.selectionIndexes(), SKTDocument::IndexSet({0, 2}));

    // Index 1 is the middle element. The redo removes its two neighbours, it moves to index 0, and
    // the selection moves with it.
    canvas.changeSelectionIndexes({1});
    canvas.redo();
    EXPECT_EQ(canvas.selectionIndexes(), SKTDocument::IndexSet({0})) << "a step that touched nothing left keeps the selection";
}

TEST_F(GraphicViewTest, SelectionChangesTellTheEditorWindow)
{
    // Stands in for both service interfaces and logs to one list, so the order of calls can be
    // checked across them.
    class Window : public WindowControllerServices, public GraphicViewWindowServices {
    public:
        bool hasEditorWindow() const override { return true; }
        void graphicTouched() override { calls << "graphicTouched"; }
        void showLineSpacing() override { calls << "showLineSpacing"; }
        QStringList calls;
    } window;
    ScopedSeam<WindowControllerServices> elementSeam(&window);
    ScopedSeam<GraphicViewWindowServices> canvasSeam(&window);
    SKTGraphic *box = add({10, 10, 20, 20}, red, 0);
    add({40, 10, 20, 20}, blue, 1);

    canvas.manuallySelectGraphic(box);
    EXPECT_EQ(canvas.selectedGraphics(), QList<SKTGraphic *>({box}));
    EXPECT_EQ(window.calls, QStringList({"graphicTouched", "showLineSpacing"}));
    canvas.manuallyRemoveGraphic(box);
    EXPECT_TRUE(canvas.selectionIndexes().isEmpty());
}

// A text edited in place: the canvas builds the editor from the text's
// session, every keystroke reaches the text, and the end detaches it.
TEST_F(GraphicViewTest, ATextIsEditedInPlaceThroughItsSession)
{
    std::shared_ptr<SKTText> text = SKTText::initWithProperties(
        {{"bounds", "{{50, 60}, {200, 80}}"}, {SKTText::TextStringKey, "Hello"}, {"fontSize", "20"}});
    ASSERT_TRUE(text->canEditInPlace());
    document.insertGraphic(text, 0);
    // A zoom other than 1 makes the position and width checks fail if the editor were placed in
    // unscaled canvas points.
    canvas.setViewScale(2);

    canvas.startEditingGraphic(text.get());
    auto *editor = qobject_cast<QPlainTextEdit *>(canvas.editingView());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "Hello");
    EXPECT_EQ(editor->textCursor().selectedText(), "Hello") << "starts with everything selected";
    EXPECT_EQ(editor->pos(), canvas.viewRectForCanvasRect(text->textRect()).topLeft());
    EXPECT_EQ(editor->width(), canvas.viewRectForCanvasRect(text->textRect()).width());

    // The first key replaces the selected "Hello", so the text ends as "Bye" and not "HelloBye".
    QTest::keyClicks(editor, "Bye");
    EXPECT_EQ(text->contents().string(), "Bye");

    canvas.stopEditing();
    // The widget is still used after stopEditing, so that call must not delete it at once.
    editor->setPlainText("after the end");
    EXPECT_EQ(text->contents().string(), "Bye");
}

} // namespace
