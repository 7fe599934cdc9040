/*
 * Checks that the zoom pop-up, the scroll view's factor and the canvas's scale stay in step,
 * whether the zoom comes from a key, a chosen item or a call to setFactor. It also covers mouse
 * presses beside the canvas, which go to the editor window as a fixed series of requests. A fake
 * window, installed for the length of a scope, records those requests in order.
 */
#include "canvas/GraphicViewWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/core/WindowControllerServices.h"
#include "support/TestWait.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records what the canvas and its scroll view ask of the editor window.
class FakeEditorWindow : public WindowControllerServices, public GraphicViewWindowServices {
public:
    bool hasEditorWindow() const override { return true; }
    void deSelectAllObjects() override { calls << "deSelectAllObjects"; }
    void stopEditingInGraphicView() override { calls << "stopEditingInGraphicView"; }
    void graphicTouched() override { calls << "graphicTouched"; }

    QStringList calls;
};

// Start-up stores the labels before any window is made.
struct ZoomLabels {
    // Fills a global, which TearDown clears again through resetRuntimeState.
    ZoomLabels() { gZoomFactorList = DataCentre::zoomFactorLabels(); }
};

class ZoomingScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas->setFrameSize(QSizeF(1500, 3000));
        scrollView.setGraphicView(canvas);
        scrollView.resize(600, 400);
    }
    void TearDown() override { resetRuntimeState(); }

    // Hands the key straight to the scroll view, so no focus is needed. The result is true only if
    // the key changed the zoom: it is false for other keys and at either end of the list.
    bool pressKey(Qt::Key key)
    {
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return scrollView.performKeyEquivalent(event);
    }

    // Members are built in this order, and the labels have to be stored before the scroll view
    // makes its pop-up.
    ZoomLabels labels;
    SKTZoomingScrollView scrollView;
    // The fixture never deletes the canvas; SetUp hands it to the scroll view.
    SKTGraphicView *canvas = new SKTGraphicView;
};

TEST_F(ZoomingScrollViewTest, ThePopUpOffersTheTwentySixLabelsWithTheirFactors)
{
    // There is no 95 per cent step.
    const struct {
        const char *label;
        double factor;
    } expected[] = {{"5%", 0.05},  {"10%", 0.10}, {"15%", 0.15},  {"20%", 0.20},  {"25%", 0.25},  {"30%", 0.30},
                    {"35%", 0.35}, {"40%", 0.40}, {"45%", 0.45},  {"50%", 0.50},  {"55%", 0.55},  {"60%", 0.60},
                    {"65%", 0.65}, {"70%", 0.70}, {"75%", 0.75},  {"80%", 0.80},  {"85%", 0.85},  {"90%", 0.90},
                    {"100%", 1.0}, {"125%", 1.25}, {"150%", 1.5}, {"200%", 2.0},  {"300%", 3.0},  {"400%", 4.0},
                    {"500%", 5.0}, {"600%", 6.0}};
    QComboBox *popUp = scrollView.factorPopUpButton();
    ASSERT_EQ(popUp->count(), int(std::size(expected)));
    for (int i = 0; i < popUp->count(); ++i) {
        EXPECT_EQ(popUp->itemText(i), QLatin1String(expected[i].label)) << i;
        // Compared as floats, because a factor such as 0.05 differs between float and double.
        EXPECT_FLOAT_EQ(float(popUp->itemData(i).toDouble()), float(expected[i].factor)) << expected[i].label;
    }
    EXPECT_EQ(popUp->currentText(), "100%");
}

TEST_F(ZoomingScrollViewTest, ZoomKeysStepThroughTheLabelsAndStopAtTheEnds)
{
    FakeEditorWindow window;
    ScopedSeam<GraphicViewWindowServices> seam(&window);

    EXPECT_TRUE(pressKey(Qt::Key_Equal));
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "125%");
    EXPECT_EQ(scrollView.factor(), 1.25);
    EXPECT_EQ(canvas->viewScale(), 1.25);

    EXPECT_TRUE(pressKey(Qt::Key_Minus));
    // Two steps down from 125% pass 100% and end at 90%.
    EXPECT_TRUE(pressKey(Qt::Key_Minus));
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "90%");
    // The factor travels as a float, so the double 0.9 would not compare equal.
    EXPECT_EQ(canvas->viewScale(), double(0.9f));

    scrollView.updateScale("5%", 0.05f);
    EXPECT_FALSE(pressKey(Qt::Key_Minus));
    EXPECT_EQ(scrollView.factor(), double(0.05f));
    scrollView.updateScale("600%", 6.0f);
    EXPECT_FALSE(pressKey(Qt::Key_Equal));
    EXPECT_EQ(scrollView.factor(), 6.0);
    EXPECT_FALSE(pressKey(Qt::Key_A));

    // Keys the canvas leaves alone reach the scroll view.
    QTest::keyClick(canvas, Qt::Key_Minus);
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "500%");
}

TEST_F(ZoomingScrollViewTest, ChoosingAnItemAppliesItsFactorAndTheCanvasScales)
{
    QComboBox *popUp = scrollView.factorPopUpButton();
    const int half = popUp->findText("50%");
    popUp->setCurrentIndex(half);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the test emits it.
    emit popUp->activated(half);
    scrollView.show();
    ASSERT_TRUE(TestWait::exposed(&scrollView));
    EXPECT_EQ(scrollView.factor(), 0.5);
    // Half of the 1500 by 3000 frame.
    EXPECT_EQ(canvas->size(), QSize(750, 1500));
    // The page area in view is twice the viewport.
    EXPECT_EQ(scrollView.documentVisibleRect().size(), QSizeF(scrollView.viewport()->size()) * 2);

    scrollView.horizontalScrollBar()->setValue(100);
    // Scroll bars count view pixels, so 100 of them at factor 0.5 are 200 canvas points.
    EXPECT_EQ(scrollView.documentVisibleRect().x(), 200);
}

TEST_F(ZoomingScrollViewTest, AFactorFollowedFromOutsideSelectsItsItem)
{
    scrollView.setFactor(0.3f);
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "30%");
    // Both calls must be ignored and leave 30% in force.
    scrollView.setFactor(0);
    scrollView.setFactor(-1);
    EXPECT_EQ(scrollView.factor(), double(0.3f)) << "a factor of 0 or less would divide by zero";
}

TEST_F(ZoomingScrollViewTest, AClickBesideTheCanvasEndsEditingAndDeselects)
{
    // A canvas this small leaves free space in the 600 by 400 scroll view, where the point (300,
    // 200) lies.
    canvas->setFrameSize(QSizeF(100, 100));
    scrollView.show();
    ASSERT_TRUE(TestWait::exposed(&scrollView));
    const QPoint beside(300, 200);
    ASSERT_FALSE(canvas->geometry().contains(beside));

    // No editor window is installed yet, and the press must simply pass without one.
    QTest::mousePress(scrollView.viewport(), Qt::LeftButton, {}, beside);
    {
        FakeEditorWindow window;
        ScopedSeam<WindowControllerServices> elementSeam(&window);
        ScopedSeam<GraphicViewWindowServices> canvasSeam(&window);
        QTest::mousePress(scrollView.viewport(), Qt::LeftButton, {}, beside);
        // Editing ends before the selection is cleared, and the window hears of the touch last.
        EXPECT_EQ(window.calls, QStringList({"stopEditingInGraphicView", "deSelectAllObjects", "graphicTouched"}));
        window.calls.clear();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_TRUE(window.calls.isEmpty()) << "a click on the page is the canvas's own";
    }
}

} // namespace
