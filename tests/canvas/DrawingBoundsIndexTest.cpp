/*
 * Checks that the canvas's index of drawing bounds answers which elements meet a rectangle or lie
 * at a point just as a plain scan over the page does. The random test edits a page step by step
 * and, after each step, puts the same questions to the index and to the scan, which serves as the
 * reference. A second test pins the edge rules on an index filled by hand, and a third paints
 * several rectangles and looks at the drawing order and the pixels.
 */
#include "CanvasTestSupport.h"

#include "canvas/DrawingBoundsIndex.h"
#include "canvas/GraphicSelection.h"
#include "canvas/SKTGraphicView.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using IndexSet = SKTDocument::IndexSet;

// A page under edit on a canvas, changed at random through the page document
// and its undo manager, as the user's actions change it.
class RandomPage {
public:
    // The canvas is bound while the page is still empty, so the index has to follow the page
    // through its changes from the very first insert.
    explicit RandomPage(unsigned seed) : random_(seed)
    {
        selection_.setDocument(&document_);
        canvas_.setFrameSize(QSizeF(1600, 1600));
        canvas_.bindGraphics(&document_);
        canvas_.bindSelectionIndexes(&selection_);
    }
    ~RandomPage() { resetEditionSettings(); }

    // One step of the cycle: insert, move, resize, turn, delete, undo.
    QString step(int number)
    {
        // Ninety steps make fifteen rounds. Insert comes first so that move, resize and turn have
        // an element to work on in the first round. Undo directly follows delete, so elements also
        // have to come back at their old indexes.
        switch (number % 6) {
        case 0:
            return insert();
        case 1:
            return changeBounds("move", [this](const QRectF &b) { return b.translated(coordinate(-300, 300), coordinate(-300, 300)); });
        case 2:
            // The top left corner stays put while the size is drawn afresh, so an element can go
            // from ordinary to oversized and back.
            return changeBounds("resize", [this](const QRectF &b) { return QRectF(b.topLeft(), size()); });
        case 3:
            return turn();
        case 4:
            return remove();
        default:
            document_.undoManager().undo();
            return QStringLiteral("undo");
        }
    }

    // Questions start up to 200 points beyond the area where boxes are inserted (-200 to 1800), so
    // some of them can miss the whole page.
    QRectF rect() { return QRectF(QPointF(coordinate(-400, 2000), coordinate(-400, 2000)), size() * 2); }
    QPointF point() { return {coordinate(-400, 2000), coordinate(-400, 2000)}; }

    // What a scan of every element answers.
    std::vector<int> meetingByScan(const QRectF &rect) const
    {
        return scan([&rect](const QRectF &bounds) { return bounds.intersects(rect); });
    }
    std::vector<int> atByScan(const QPointF &point) const
    {
        return scan([&point](const QRectF &bounds) { return bounds.contains(point); });
    }

    SKTDocument &document() { return document_; }
    SKTGraphicView &canvas() { return canvas_; }

private:
    double coordinate(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
    int count(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    // Mostly element-sized, now and then wider than the grid files.
    QSizeF size()
    {
        // One size in twenty is 2000 to 6000 points each way, which spans more than thirty cells
        // of 64 points.
        if (count(0, 19) == 0)
            return {coordinate(2000, 6000), coordinate(2000, 6000)};
        return {coordinate(0.5, 300), coordinate(0.5, 200)};
    }
    // Needs at least one element: on an empty page the range would be 0 to -1, which the
    // distribution does not allow. Callers check for that first.
    int anyIndex() { return count(0, document_.graphicsCount() - 1); }

    QString insert()
    {
        const int added = count(1, 4);
        std::vector<SKTDocument::GraphicPtr> graphics;
        IndexSet indexes;
        int next = 0;
        for (int i = 0; i < added; ++i) {
            // Indexes are final positions, ascending and distinct. The upper limit grows with i
            // because the boxes before this one are on the page by then: with 5 elements the first
            // draw is from 0 to 5, and if it gives 5, the second can only be 6.
            next = count(next, document_.graphicsCount() + i);
            indexes << next++;
            auto box = filledBox(QRectF(QPointF(coordinate(-200, 1800), coordinate(-200, 1800)), size()), Qt::red);
            // A quarter of the boxes are turned before the document gets them, so the index also
            // meets rotation at insertion and not just through turn().
            if (count(0, 3) == 0)
                box->setRotationAngle(float(coordinate(1, 359)));
            graphics.push_back(box);
        }
        // The group closes when the function returns, so one undo takes back the whole insertion
        // however many boxes it had.
        const UndoGroup group(document_.undoManager());
        document_.insertGraphics(graphics, indexes);
        return QStringLiteral("insert at %1").arg(indexesText(indexes));
    }

    // Changes the element itself, not the document's list, so the index must notice a change of
    // bounds that leaves the count and the order as they were.
    template <typename Change>
    QString changeBounds(const char *name, Change change)
    {
        if (document_.graphicsCount() == 0)
            return QStringLiteral("%1 on an empty page").arg(name);
        const int index = anyIndex();
        SKTGraphic *graphic = document_.graphicAt(index);
        const UndoGroup group(document_.undoManager());
        graphic->setBounds(change(graphic->bounds()));
        return QStringLiteral("%1 %2").arg(name).arg(index);
    }

    QString turn()
    {
        if (document_.graphicsCount() == 0)
            return QStringLiteral("turn on an empty page");
        const int index = anyIndex();
        // Half of the turns set the angle to zero, so that drawing bounds also go back to their
        // unturned size.
        document_.graphicAt(index)->setRotationAngle(count(0, 1) ? float(coordinate(1, 359)) : 0.0f);
        return QStringLiteral("turn %1").arg(index);
    }

    QString remove()
    {
        // Each element goes with a chance of one in five. The indexes are gathered before anything
        // is removed, so they all refer to the page as it stands now.
        IndexSet indexes;
        for (int index = 0; index < document_.graphicsCount(); ++index)
            if (count(0, 4) == 0)
                indexes << index;
        const UndoGroup group(document_.undoManager());
        document_.removeGraphicsAtIndexes(indexes);
        return QStringLiteral("delete %1").arg(indexesText(indexes));
    }

    static QString indexesText(const IndexSet &indexes)
    {
        QStringList texts;
        for (int index : indexes)
            texts << QString::number(index);
        return texts.join(QLatin1Char(','));
    }

    // Results are ascending and hold each index once. The tests compare whole vectors, so the
    // index must answer in that order too and without repeats.
    template <typename Test>
    std::vector<int> scan(Test test) const
    {
        std::vector<int> found;
        for (int index = 0; index < document_.graphicsCount(); ++index)
            if (test(document_.graphicAt(index)->drawingBounds()))
                found.push_back(index);
        return found;
    }

    // Every random choice draws from this one generator, questions included, so adding or removing
    // a draw changes all steps after it for a given seed.
    std::mt19937 random_;
    SKTDocument document_;
    GraphicSelection selection_;
    // Declared last and so destroyed first, while the document and the selection it is bound to
    // still exist.
    SKTGraphicView canvas_;
};

TEST(DrawingBoundsIndexTest, FindsWhatAScanOfThePageFindsThroughInsertsMovesResizesTurnsDeletesAndUndos)
{
    for (const unsigned seed : {1u, 7u, 42u, 1009u, 65537u, 2718281u}) {
        RandomPage page(seed);
        for (int number = 0; number < 90; ++number) {
            const QString step = page.step(number);
            // Names the seed and the step in any failure below. The first failed ASSERT ends the
            // test, so the trace shows the earliest step where index and scan part.
            SCOPED_TRACE(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(number).arg(step).toStdString());
            DrawingBoundsIndex &index = page.canvas().drawingBoundsIndex();
            // A missed insert or delete shows up here first, before any question about places is
            // asked.
            ASSERT_EQ(index.count(), page.document().graphicsCount());
            for (int question = 0; question < 8; ++question) {
                const QRectF rect = page.rect();
                ASSERT_EQ(index.indexesMeeting(rect), page.meetingByScan(rect))
                    << "rectangle " << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
                const QPointF point = page.point();
                ASSERT_EQ(index.indexesAt(point), page.atByScan(point)) << "point " << point.x() << ", " << point.y();
            }
            const QList<QRectF> rects{page.rect(), page.rect(), page.rect()};
            std::vector<int> byScan;
            for (int i = 0; i < page.document().graphicsCount(); ++i) {
                const QRectF bounds = page.document().graphicAt(i)->drawingBounds();
                // Stops at the first rectangle met, so an element reaching into two of them is
                // listed once, as the index must list it.
                if (std::any_of(rects.begin(), rects.end(), [&](const QRectF &r) { return bounds.intersects(r); }))
                    byScan.push_back(i);
            }
            ASSERT_EQ(index.indexesMeeting(rects), byScan) << "three rectangles, each element once";
        }
    }
}

// Edges count as inside for points and as touching only where areas overlap
// for rectangles, as for QRectF; cells are 64 points, so these lie on cell
// borders too.
TEST(DrawingBoundsIndexTest, EdgesAndCellBorders)
{
    SKTDocument document;
    document.insertGraphic(filledBox({0, 0, 10, 10}, Qt::red), 0); // drawing bounds (-7, -7, 24, 24)
    document.insertGraphic(filledBox({71, 71, 50, 50}, Qt::red), 1); // (64, 64, 64, 64)
    // This index belongs to no canvas, so rebuild() is what fills it.
    DrawingBoundsIndex index([](SKTGraphic &graphic) { return graphic.drawingBounds(); });
    index.rebuild(document.graphics());
    // The points below rely on drawing bounds reaching 7 points past the box on each side (71 - 7
    // = 64, 50 + 14 = 64). If that margin changes, the test stops here.
    ASSERT_EQ(document.graphicAt(1)->drawingBounds(), QRectF(64, 64, 64, 64));

    struct Case {
        QPointF point;
        std::vector<int> found;
    };
    // At (128, 128) the point belongs to the cell that begins where element 1 ends, yet the
    // element must be found. (17, 17) is the far corner of element 0, as -7 + 24 = 17. (40, 40)
    // shares a cell with element 0 but lies outside it.
    for (const Case &c : {Case{{64, 64}, {1}}, Case{{128, 128}, {1}}, Case{{128.01, 100}, {}}, Case{{17, 17}, {0}},
                          Case{{-7, 0}, {0}}, Case{{40, 40}, {}}})
        EXPECT_EQ(index.indexesAt(c.point), c.found) << c.point.x() << ", " << c.point.y();
    EXPECT_EQ(index.indexesMeeting(QRectF(128, 0, 10, 200)), std::vector<int>()) << "touching is not meeting";
    EXPECT_EQ(index.indexesMeeting(QRectF(127, 0, 10, 200)), std::vector<int>{1});
    EXPECT_EQ(index.indexesMeeting(QRectF(0, 0, 0, 0)), std::vector<int>()) << "an empty band meets nothing";
    // Negative sizes stand for the area from (120, 120) to (200, 200), which overlaps element 1 by
    // 8 points each way.
    EXPECT_EQ(index.indexesMeeting(QRectF(200, 200, -80, -80)), std::vector<int>{1}) << "drawn up and to the left";
    // Two billion points are over 31 million cells each way, far too many to visit one by one.
    EXPECT_EQ(index.indexesMeeting(QRectF(-1e9, -1e9, 2e9, 2e9)), (std::vector<int>{0, 1}));
}

// A repaint of several rectangles draws each element that reaches into one
// of them once, from the back to the front, and what is in front shows.
TEST(DrawingBoundsIndexTest, ARegionIsPaintedBackToFront)
{
    // Notes its colour at the moment it is drawn and then paints as usual, so one repaint can be
    // checked by order and by pixels.
    struct Recording : FilledBox {
        Recording(const QRectF &bounds, const QColor &fill, QList<QColor> &order)
            : FilledBox(bounds, fill), order_(order)
        {
        }
        void drawContentsInView(QPainter &painter, const DrawingView *view, bool editing) override
        {
            order_ << fillColor();
            FilledBox::drawContentsInView(painter, view, editing);
        }
        QList<QColor> &order_;
    };
    // Declared before the document, as the boxes in it keep a reference to this list.
    QList<QColor> order;
    SKTDocument document;
    // Each box is inserted at the current count, behind those before it, so red has index 0 and is
    // the frontmost.
    const QColor red(255, 0, 0), green(0, 160, 0), blue(0, 0, 255), grey(128, 128, 128);
    // Stacked diagonally, red in front; grey lies apart.
    for (const auto &[bounds, colour] : {std::pair{QRectF(100, 100, 100, 100), red}, {QRectF(150, 150, 100, 100), green},
                                          {QRectF(200, 200, 100, 100), blue}, {QRectF(350, 20, 30, 30), grey}})
        document.insertGraphic(std::make_shared<Recording>(bounds, colour, order), document.graphicsCount());
    SKTGraphicView canvas;
    canvas.setFrameSize(QSizeF(400, 400));
    canvas.bindGraphics(&document);

    QImage image(400, 400, QImage::Format_RGB32);
    // Black tells untouched pixels from the white page.
    image.fill(Qt::black);
    QPainter painter(&image);
    // One rectangle where red overlaps green, one where green overlaps blue.
    canvas.drawRect(painter, {QRectF(160, 160, 20, 20), QRectF(210, 210, 20, 20), QRectF(5, 380, 10, 10)});
    // Green reaches into the first two rectangles and is still drawn once.
    EXPECT_EQ(order, (QList<QColor>{blue, green, red}));
    EXPECT_EQ(image.pixelColor(170, 170), red);
    EXPECT_EQ(image.pixelColor(220, 220), green);
    // This pixel lies outside all three rectangles: an element that is drawn is drawn whole.
    EXPECT_EQ(image.pixelColor(260, 260), blue);
    EXPECT_EQ(image.pixelColor(365, 35), QColor(Qt::black)) << "grey reaches no rectangle";
    EXPECT_EQ(image.pixelColor(10, 385), QColor(Qt::white)) << "a rectangle with no element gets the page";
    // Reached even after a failed check, since the test uses EXPECT throughout.
    resetEditionSettings();
}

} // namespace
