#include "canvas/GraphicViewWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/WindowControllerServices.h"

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
    void set_zoomFactor(double factor) override { zoomFactor = factor; }

    QStringList calls;
    double zoomFactor = 0;
};

// Start-up stores the labels before any window is made.
struct ZoomLabels {
    ZoomLabels() { gZoomFactorList = SKTZoomingScrollView::zoomFactorLabels(); }
};

class ZoomingScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gZoomFactor = 1.0f;
        canvas->setFrameSize(QSizeF(1500, 3000));
        scrollView.setGraphicView(canvas);
        scrollView.resize(600, 400);
    }
    void TearDown() override { resetRuntimeState(); }

    bool pressKey(Qt::Key key)
    {
        const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return scrollView.performKeyEquivalent(event);
    }

    ZoomLabels labels;
    SKTZoomingScrollView scrollView;
    SKTGraphicView *canvas = new SKTGraphicView;
};

TEST_F(ZoomingScrollViewTest, ThePopUpOffersTheTwentySixLabelsWithTheirFactors)
{
    const QStringList labels = SKTZoomingScrollView::zoomFactorLabels();
    ASSERT_EQ(labels.size(), 26);
    EXPECT_EQ(labels.first(), "5%");
    EXPECT_EQ(labels.at(labels.indexOf("90%") + 1), "100%");
    EXPECT_EQ(labels.last(), "600%");

    QComboBox *popUp = scrollView.factorPopUpButton();
    ASSERT_EQ(popUp->count(), 26);
    for (int i = 0; i < popUp->count(); ++i) {
        EXPECT_EQ(popUp->itemText(i), labels.at(i));
        EXPECT_EQ(float(popUp->itemData(i).toDouble()), SKTZoomingScrollView::factorForLabel(labels.at(i)));
    }
    EXPECT_EQ(SKTZoomingScrollView::factorForLabel("125%"), 1.25f);
    EXPECT_EQ(SKTZoomingScrollView::factorForLabel("5%"), 0.05f);
    EXPECT_EQ(popUp->currentText(), "100%");
}

TEST_F(ZoomingScrollViewTest, ZoomKeysStepThroughTheLabelsAndStopAtTheEnds)
{
    FakeEditorWindow window;
    ScopedSeam<GraphicViewWindowServices> seam(&window);

    EXPECT_TRUE(pressKey(Qt::Key_Equal));
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "125%");
    EXPECT_EQ(scrollView.factor(), 1.25);
    EXPECT_EQ(gZoomFactor, 1.25f);
    EXPECT_EQ(window.zoomFactor, 1.25);
    EXPECT_EQ(canvas->viewScale(), 1.25);

    EXPECT_TRUE(pressKey(Qt::Key_Minus));
    EXPECT_TRUE(pressKey(Qt::Key_Minus));
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "90%");
    EXPECT_EQ(gZoomFactor, 0.9f);

    scrollView.updateScale("5%", 0.05f);
    EXPECT_FALSE(pressKey(Qt::Key_Minus));
    EXPECT_EQ(gZoomFactor, 0.05f);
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
    emit popUp->activated(half);
    scrollView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scrollView));
    EXPECT_EQ(scrollView.factor(), 0.5);
    EXPECT_EQ(canvas->size(), QSize(750, 1500));
    // The page area in view is twice the viewport.
    EXPECT_EQ(scrollView.documentVisibleRect().size(), QSizeF(scrollView.viewport()->size()) * 2);

    scrollView.horizontalScrollBar()->setValue(100);
    EXPECT_EQ(scrollView.documentVisibleRect().x(), 200);
}

TEST_F(ZoomingScrollViewTest, AFactorFollowedFromOutsideSelectsItsItem)
{
    scrollView.setFactor(gZoomFactor = 0.3f);
    EXPECT_EQ(scrollView.factorPopUpButton()->currentText(), "30%");
    scrollView.setFactor(0);
    scrollView.setFactor(-1);
    EXPECT_EQ(scrollView.factor(), double(0.3f)) << "a factor of 0 or less would divide by zero";
}

TEST_F(ZoomingScrollViewTest, AClickBesideTheCanvasEndsEditingAndDeselects)
{
    canvas->setFrameSize(QSizeF(100, 100));
    scrollView.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scrollView));
    const QPoint beside(300, 200);
    ASSERT_FALSE(canvas->geometry().contains(beside));

    QTest::mousePress(scrollView.viewport(), Qt::LeftButton, {}, beside);
    {
        FakeEditorWindow window;
        ScopedSeam<WindowControllerServices> elementSeam(&window);
        ScopedSeam<GraphicViewWindowServices> canvasSeam(&window);
        QTest::mousePress(scrollView.viewport(), Qt::LeftButton, {}, beside);
        EXPECT_EQ(window.calls, QStringList({"stopEditingInGraphicView", "deSelectAllObjects", "graphicTouched"}));
        window.calls.clear();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_TRUE(window.calls.isEmpty()) << "a click on the page is the canvas's own";
    }
}

} // namespace
