#include "EditorTestSupport.h"

#include "canvas/GraphicSelection.h"
#include "canvas/PageQueries.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "codegen/PageGenerator.h"
#include "editor/CanvasSizeCommands.h"
#include "model/kinds/SKTRectangle.h"
#include "support/GeneratedPages.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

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

    // The window's page holds one selected box.
    static void selectBox(SKTWindowController &window, SKTDocument &page, const QRectF &bounds)
    {
        auto box = std::make_shared<SKTRectangle>();
        box->setBounds(bounds);
        box->setSelectable(true);
        page.insertGraphic(box, 0);
        window.graphicsController()->setSelectionIndexes({0});
    }

    // How far on the screen the handle at the page point reaches: to the
    // farthest pixel of its red ring along the row through its centre.
    static int screenRadiusOfHandleAt(SKTWindowController &window, const QPointF &pagePoint)
    {
        SKTGraphicView *canvas = window._graphicView();
        const QPoint centre = (pagePoint * canvas->viewScale()).toPoint();
        const int reach = 20;
        QImage image(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        canvas->render(&image, QPoint(), QRegion(QRect(centre - QPoint(reach, reach), image.size())));
        int radius = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, reach);
            if (pixel.red() > 150 && pixel.green() < 120 && pixel.blue() < 120)
                radius = std::max(radius, std::abs(x - reach));
        }
        return radius;
    }

    SKTDocument otherDocument;
    std::unique_ptr<SKTWindowController> first;
    std::unique_ptr<SKTWindowController> second;
};

} // namespace

// A standard and a wide e-mail page open side by side keep their own widths:
// sized again from their pages, and in the page files they write.
TEST_F(TwoWindowsTest, EachMailPageKeepsItsOwnCanvasWidth)
{
    first->canvasSizeCommands().setStandardMailCanvasSize();
    second->canvasSizeCommands().setExtraWideMailCanvasSize();
    first->canvasSizeCommands().resetCanvasSize();
    second->canvasSizeCommands().resetCanvasSize();
    EXPECT_EQ(canvasOf(*first), QSizeF(700, 3000));
    EXPECT_EQ(canvasOf(*second), QSizeF(900, 3000));
    EXPECT_EQ(document.canvasSize(), QSizeF(700, 3000));
    EXPECT_EQ(otherDocument.canvasSize(), QSizeF(900, 3000));

    PageGenerator generator;
    document.location().pageName = otherDocument.location().pageName = QStringLiteral("index");
    EXPECT_TRUE(generatePage(generator, document, QStringLiteral("index")).contains("TYPE==Standard=="));
    EXPECT_TRUE(generatePage(generator, otherDocument, QStringLiteral("index")).contains("TYPE==Extra Wide=="));
}

// Side by side at 100 % and 200 %, each canvas sizes the handles of its own
// selection for its own zoom: the same on the screen, half as large on the
// page at 200 %, where a point just beside a corner no longer hits it.
TEST_F(TwoWindowsTest, EachCanvasDrawsAndHitsItsOwnHandles)
{
    const QRectF bounds(100, 100, 200, 100);
    selectBox(*first, document, bounds);
    selectBox(*second, otherDocument, bounds);
    first->_zoomingScrollView()->setFactor(1);
    second->_zoomingScrollView()->setFactor(2);

    for (SKTWindowController *window : {first.get(), second.get()}) {
        const int radius = screenRadiusOfHandleAt(*window, bounds.topLeft());
        EXPECT_GE(radius, 4) << window->_zoomFactor();
        EXPECT_LE(radius, 7) << window->_zoomFactor();
    }

    const struct {
        QPointF point;
        int handleAt100;
        int handleAt200;
    } cases[] = {
        {{96, 96}, 1, 0},      // 4 beside the corner: inside the hit square at 100 % only
        {{98, 98}, 1, 1},
        {{303, 150}, 5, 0},
        {{200, 101}, 2, 2},
    };
    for (const auto &c : cases) {
        const std::optional<PageQueries::Hit> atFirst = first->_graphicView()->queries().graphicUnderPoint(c.point);
        const std::optional<PageQueries::Hit> atSecond = second->_graphicView()->queries().graphicUnderPoint(c.point);
        EXPECT_EQ(atFirst ? atFirst->handle : 0, c.handleAt100) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(atSecond ? atSecond->handle : 0, c.handleAt200) << c.point.x() << "," << c.point.y();
    }
}
