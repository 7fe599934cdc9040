#include "SavedPageTest.h"

#include "app/ActionRouter.h"
#include "canvas/SKTGraphicView.h"
#include "document/SKTDocument.h"
#include "editor/FloatWindowController.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "support/TestWait.h"

#include <QImage>
#include <QTest>

namespace {

// A text box made with the toolbar's Text Box picker, typed into in its own
// editor and left with a click beside it, as the user makes one.
class ToolbarTextBoxTest : public SavedPageTest {
protected:
    SKTText *toolbarTextBox(SKTWindowController *window, const QString &typed)
    {
        if (!clickToolbarItem(window, QStringLiteral("showTextViewPopOver"))
            || !TestWait::active(window->floatWindowController()) || !pick(window, 0))
            return nullptr;
        SKTGraphicView *canvas = window->_graphicView();
        if (!TestWait::until([&] { return QApplication::focusWidget() == canvas; }))
            return nullptr;
        auto *box = textBoxIn(window);
        if (!box)
            return nullptr;
        const double scale = canvas->viewScale();
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, (box->bounds().center() * scale).toPoint());
        QWidget *editor = canvas->editingView();
        if (!editor)
            return nullptr;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        const QPointF beside = box->bounds().bottomRight() + QPointF(40, 40);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, (beside * scale).toPoint());
        return TestWait::until([&] { return canvas->editingView() == nullptr; }) ? box : nullptr;
    }

    // The edition launched afresh, a new page in its window with a typed
    // toolbar text box.
    SKTText *typedBoxOnNewPage(const char *edition, const QString &typed, SKTWindowController *&window)
    {
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        dialogs.alerts.clear();
        launch(QLatin1String(edition));
        window = openNewPage();
        return window ? toolbarTextBox(window, typed) : nullptr;
    }

    static SKTText *textBoxIn(SKTWindowController *window)
    {
        for (const auto &graphic : window->_graphicView()->graphics())
            if (auto *text = dynamic_cast<SKTText *>(graphic.get());
                text && text->textType() != SKTGraphic::HandleBarTextType)
                return text;
        return nullptr;
    }

    // The pixels of the box's text area on the canvas that stand out of its
    // fill, inside the guides drawn around the area.
    static int inkInside(SKTWindowController *window, SKTText *box)
    {
        SKTGraphicView *canvas = window->_graphicView();
        window->deSelectAllObjects();
        const QImage shown = canvas->grab().toImage();
        const QRectF text = box->textRect();
        const QRect area = QRectF(text.topLeft() * canvas->viewScale(), text.size() * canvas->viewScale())
                               .toAlignedRect()
                               .adjusted(3, 3, -3, -3)
                               .intersected(shown.rect());
        const QColor fill = shown.pixelColor(area.bottomRight() - QPoint(1, 1));
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                ink += std::abs(pixel.red() - fill.red()) + std::abs(pixel.green() - fill.green())
                               + std::abs(pixel.blue() - fill.blue())
                           > 96;
            }
        return ink;
    }
};

// The box takes the edition's font size, however tall that is, and shows
// what was typed into it on the canvas; the page saved and opened again,
// again and again, shows it so, at the place and size it was made, in a
// responsive edition and in an absolute-layout one.
TEST_F(ToolbarTextBoxTest, ATypedToolbarTextBoxShowsItsTextAndKeepsItsSizeWhenReopened)
{
    for (const char *edition : {"Brask Responsive Email Zezuvavi", "HTML Quib Pro"}) {
        SCOPED_TRACE(edition);
        SKTWindowController *window = nullptr;
        SKTText *box = typedBoxOnNewPage(edition, QStringLiteral("Hello"), window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->contents().string(), QStringLiteral("Hello"));
        EXPECT_GT(inkInside(window, box), 100) << "the typed text is drawn";
        const QRectF made = box->bounds();
        const QString package = saveAs(window, QStringLiteral("typed.") + gDocumentExtension);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            window = reopen(window, package);
            ASSERT_NE(window, nullptr);
            box = textBoxIn(window);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->bounds(), made);
            EXPECT_GT(inkInside(window, box), 100) << "the reopened text is drawn";
            // Counted changes make Save write the page whatever it compares to.
            window->document()->savingState().documentChangedCounter = 1;
            ASSERT_TRUE(choose(window, {"File", "Save"}));
        }
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();
    }
}

} // namespace
