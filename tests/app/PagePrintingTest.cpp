#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/WelcomeWindowController.h"
#include "editor/EditorToolbar.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "print/PrintPaper.h"

#include "support/FilePrintPanel.h"
#include "support/ScriptedDialogService.h"

#include <QPdfDocument>
#include <QTemporaryDir>

namespace {

// The page printed as one picture from the toolbar's Print, into a file
// through the print panel.
class PagePrintingTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        panel.path = folder.filePath("page.pdf");
    }
    void TearDown() override
    {
        closeApplication();
        LaunchedAppTest::TearDown();
    }

    static bool clickPrint(SKTWindowController *window)
    {
        for (QAction *item : window->toolbar()->actions())
            if (ActionRouter::actionOf(item) == "printPage" && item->isEnabled()) {
                item->trigger();
                return true;
            }
        return false;
    }

    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam{&panel};
};

// A flyer on its template's paper: one sheet, turned with the canvas; a
// cancelled panel prints nothing.
TEST_F(PagePrintingTest, AFlyerPrintsOnOneSheetOfItsTemplatesPaper)
{
    SKTWindowController *window = launchWithPage("Kestrane Flyer Maker Pro");
    ASSERT_TRUE(window);
    ASSERT_TRUE(clickPrint(window));
    ASSERT_EQ(panel.shown, 1);
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 1);
    const LabelTemplatePointer &printTemplate = window->document()->pageSettings().labelTemplateHelper;
    ASSERT_TRUE(printTemplate && !printTemplate->paperSize.isEmpty());
    QSizeF paper = PrintPaper::pageSize(printTemplate->paperSize).size(QPageSize::Point);
    if (gCanvasDefaultWidth > gCanvasDefaultHeight)
        paper.transpose();
    EXPECT_EQ(printed.pagePointSize(0).toSize(), paper.toSize());
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    panel.prints = false;
    ASSERT_TRUE(QFile::remove(panel.path));
    ASSERT_TRUE(clickPrint(window));
    EXPECT_EQ(panel.shown, 2);
    EXPECT_FALSE(QFile::exists(panel.path));
}

} // namespace
