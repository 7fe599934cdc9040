#include "EditorTestSupport.h"

#include "canvas/SKTGraphicView.h"
#include "codegen/PageGenerator.h"
#include "support/GeneratedPages.h"

namespace {

class TwoWindowsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        first = std::make_unique<SKTWindowController>(&document);
        second = std::make_unique<SKTWindowController>(&otherDocument);
    }

    static QSizeF canvasOf(SKTWindowController &window) { return window._graphicView()->frameSize(); }

    SKTDocument otherDocument;
    std::unique_ptr<SKTWindowController> first;
    std::unique_ptr<SKTWindowController> second;
};

} // namespace

// A standard and a wide e-mail page open side by side keep their own widths:
// sized again from their pages, and in the page files they write.
TEST_F(TwoWindowsTest, EachMailPageKeepsItsOwnCanvasWidth)
{
    first->setStandardMailCanvasSize();
    second->setExtraWideMailCanvasSize();
    first->resetCanvasSize();
    second->resetCanvasSize();
    EXPECT_EQ(canvasOf(*first), QSizeF(700, 3000));
    EXPECT_EQ(canvasOf(*second), QSizeF(900, 3000));
    EXPECT_EQ(document.canvasSize(), QSizeF(700, 3000));
    EXPECT_EQ(otherDocument.canvasSize(), QSizeF(900, 3000));

    PageGenerator generator;
    document.location().pageName = otherDocument.location().pageName = QStringLiteral("index");
    EXPECT_TRUE(generatePage(generator, document, QStringLiteral("index")).contains("TYPE==Standard=="));
    EXPECT_TRUE(generatePage(generator, otherDocument, QStringLiteral("index")).contains("TYPE==Extra Wide=="));
}
