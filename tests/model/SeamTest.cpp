/*
 * Checks both states of the window seam: with nothing installed, current() still gives a usable
 * object with neutral answers, and a ScopedSeam puts a fake in its place until the scope closes.
 */
#include "model/core/WindowControllerServices.h"

#include <gtest/gtest.h>

namespace {

class FakeWindow : public WindowControllerServices {
public:
    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override { return {12, 34}; }
    // Counts up before answering, so the first call gives 1, which cannot be mistaken for the
    // fallback's 0.
    int findNextGroupNumber() override { return ++groups; }
    int groups = 0;
};

TEST(Seams, WithoutAMainWindowRequestsAnswerNothing)
{
    ASSERT_FALSE(WindowControllerServices::isInstalled());
    auto &window = WindowControllerServices::current();
    EXPECT_FALSE(window.hasEditorWindow());
    EXPECT_EQ(window.grabLastTouchPoint(), QPointF(0, 0));
    EXPECT_EQ(window.findNextGroupNumber(), 0);
    EXPECT_TRUE(window.findObjectsInSection(nullptr).isEmpty());
    EXPECT_EQ(window.grabMySection(3), nullptr);
    EXPECT_FALSE(window.isThereGraphicAtRect({0, 0, 10, 10}));
    EXPECT_EQ(window.getDocumentPageName(), QString());
    // A made-up address: the fallback has to hand back the very pointer it is given, without
    // reading through it.
    auto *graphic = reinterpret_cast<SKTGraphic *>(0x1);
    EXPECT_EQ(window.isObjectStillInSameSectionGrid({5, 5}, graphic), graphic);
}

TEST(Seams, AnInstalledImplementationAnswersUntilItsScopeEnds)
{
    // Declared outside the inner block, so the fake outlives the scope that points to it.
    FakeWindow fake;
    {
        ScopedSeam<WindowControllerServices> scope(&fake);
        EXPECT_TRUE(WindowControllerServices::current().hasEditorWindow());
        EXPECT_EQ(WindowControllerServices::current().grabLastTouchPoint(), QPointF(12, 34));
        EXPECT_EQ(WindowControllerServices::current().findNextGroupNumber(), 1);
    }
    EXPECT_FALSE(WindowControllerServices::isInstalled());
    EXPECT_EQ(WindowControllerServices::current().grabLastTouchPoint(), QPointF(0, 0));
}

} // namespace
