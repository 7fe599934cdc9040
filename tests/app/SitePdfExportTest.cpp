#include "ResourcesAppTest.h"

#include "app/ActionRouter.h"
#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/EditorToolbar.h"
#include "editor/SKTWindowController.h"
#include "publish/DocumentSharing.h"

#include "support/FilePrintPanel.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

namespace {

// The PDF author with a site of a base template and three pages, each
// page's stored picture of its own size; the PDF books are saved through
// the save panel.
class SitePdfExportTest : public ResourcesAppTest {
protected:
    // Saving a page writes its code; the print editions' pages take their
    // size from their sheet, as when the application launches.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};

    SKTWindowController *openSite()
    {
        launch("Kestrane PDF Author");
        SiteFixture fixture(folders.filePath("fixture"));
        const QStringList names{"base", "a", "b", "c"};
        for (int i = 0; i < names.size(); ++i)
            fixture.addPage(names.at(i) + '.' + gDocumentExtension, SiteFixture::pageText(names.at(i)),
                            QSize(100 + 10 * i, 50));
        const QString site = folders.filePath("Travel Notes");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        delegate->launchSelectedWebsite(site, false);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(QTest::qWaitFor([window] { return window && window->sitePages().siteIconArray().size() == 4; }));
        if (window)
            for (SitePage &page : window->sitePages().siteIconArray())
                if (QFileInfo(page.documentName).completeBaseName() == "base")
                    page.pagePublishFileName = "basetemplate.html";
        return window;
    }

    // The stored pictures' widths of the pages but the base template, in
    // list order; each page's differs.
    static QList<int> listedWidths(const SKTWindowController *window)
    {
        QList<int> listed;
        for (const SitePage &page : window->sitePages().siteIconArray())
            if (page.pagePublishFileName != "basetemplate.html")
                listed << QImageReader(page.imagePath).size().width();
        return listed;
    }

    // The widths of the saved book's pages, in points.
    static QList<int> pageWidths(const QString &path)
    {
        QPdfDocument pdf;
        if (pdf.load(path) != QPdfDocument::Error::None)
            return {-1};
        QList<int> widths;
        for (int page = 0; page < pdf.pageCount(); ++page)
            widths << qRound(pdf.pagePointSize(page).width());
        return widths;
    }
};

// From the stored pictures: every page but the base template in list
// order, each page the picture's size, proposed under the edition's name,
// or, in the share panel's fast export, the site's.
TEST_F(SitePdfExportTest, TheStoredPicturesMakeOnePageEachWithoutTheBaseTemplate)
{
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    dialogs.saveAnswers = {folders.filePath("together"), folders.filePath("fast.pdf")};
    window->putTogetherPDFFiles();
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels.first().proposedName, "Kestrane PDF Author");
    EXPECT_EQ(pageWidths(folders.filePath("together.PDF")), listedWidths(window));

    dialogs.alertAnswers = {0};
    window->sharing()->exportAllPDFFast();
    ASSERT_EQ(dialogs.savePanels.size(), 2);
    EXPECT_EQ(dialogs.savePanels.last().proposedName, "Travel Notes");
    EXPECT_EQ(pageWidths(folders.filePath("fast.pdf")), listedWidths(window));
}

// The share panel's PDF book opens every page but the base template and
// draws it; the last page stays shown. A cancelled save writes nothing, a
// write that fails is reported.
TEST_F(SitePdfExportTest, TheFullBookOpensEveryPageAndKeepsTheLastShown)
{
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    dialogs.saveAnswers = {folders.filePath("book.pdf"), std::nullopt, folders.filePath("no/such/folder/book.pdf")};
    window->sharing()->exportAllPDF();
    EXPECT_EQ(pageWidths(folders.filePath("book.pdf")).size(), 3);
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), window->sitePages().siteIconArray().last().documentName)
        << "the last page stays shown";
    EXPECT_EQ(window->windowOpacity(), 1.0);

    window->sharing()->exportAllPDF();
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    window->sharing()->exportAllPDF();
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, "The PDF Was Not Saved");
}

// The PDF author's toolbar Print prints the manual: every page but the
// base template, one sheet each.
TEST_F(SitePdfExportTest, TheManualPrintsEveryPageButTheBaseTemplate)
{
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam(&panel);
    panel.path = folders.filePath("manual.pdf");
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    QAction *print = nullptr;
    for (QAction *item : window->toolbar()->actions())
        if (ActionRouter::actionOf(item) == "printManual")
            print = item;
    ASSERT_TRUE(print && print->isEnabled());
    print->trigger();

    ASSERT_EQ(panel.shown, 1);
    EXPECT_EQ(pageWidths(panel.path).size(), 3);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(window->windowOpacity(), 1.0);
}

} // namespace
