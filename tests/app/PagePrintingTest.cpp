#include "LaunchedAppTest.h"

#include "app/ActionRouter.h"
#include "app/WelcomeWindowController.h"
#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/CanvasSizeCommands.h"
#include "editor/EditorToolbar.h"

#include "support/FilePrintPanel.h"
#include "support/ScriptedDialogService.h"

#include <QPdfDocument>
#include <QTemporaryDir>

namespace {

// The page printed as one picture from the toolbar's Print, into a file
// through the print panel.
class PagePrintingTest : public LaunchedAppTest {
protected:
    // Saving a page writes its code; the print editions' pages take their
    // size from their sheet, as when the application launches.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};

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

    static bool clickPrint(SKTWindowController *window) { return clickToolbarItem(window, "printPage"); }

    QTemporaryDir folder;
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam{&panel};
};

// A flyer on its template's paper: one sheet, across the paper for a wide
// canvas; a cancelled panel prints nothing.
TEST_F(PagePrintingTest, AFlyerPrintsOnOneSheetOfItsTemplatesPaper)
{
    SKTWindowController *window = launchWithPage("Kestrane Flyer Maker Pro");
    ASSERT_TRUE(window);
    // The page on the legal flyer sheet, as its template chooses it.
    PageSettings &settings = window->document()->pageSettings();
    settings.labelSheetName = QStringLiteral("US Legal - Landscape");
    settings.labelTemplateHelper = makeLabelTemplate({}, {}, settings.labelSheetName, QStringLiteral("na-legal"));
    window->canvasSizeCommands().adjustPageSize();
    ASSERT_TRUE(clickPrint(window));
    ASSERT_EQ(panel.shown, 1);
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_EQ(printed.pagePointSize(0).toSize(), QSize(1008, 612)) << "legal paper across";
    EXPECT_TRUE(dialogs.alerts.isEmpty());

    panel.prints = false;
    ASSERT_TRUE(QFile::remove(panel.path));
    ASSERT_TRUE(clickPrint(window));
    EXPECT_EQ(panel.shown, 2);
    EXPECT_FALSE(QFile::exists(panel.path));
}

} // namespace
