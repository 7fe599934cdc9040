#include "ResourcesAppTest.h"

#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "publish/DocumentSharing.h"

#include "support/FilePrintPanel.h"
#include "support/PdfProbe.h"
#include "support/SiteFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QProcess>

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

    // The pages a, b and c are red, green and blue.
    SKTWindowController *openSite()
    {
        launch("Kestrane PDF Author");
        SiteFixture fixture(folders.filePath("fixture"));
        const QStringList names{"base", "a", "b", "c"};
        const QStringList colours{"#FFFFFF", "#FF0000", "#00FF00", "#0000FF"};
        for (int i = 0; i < names.size(); ++i)
            fixture.addPage(names.at(i) + '.' + gDocumentExtension,
                            SiteFixture::pageText(names.at(i)).replace("bgcolor=#FFFFFF", "bgcolor=" + colours.at(i)),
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
// base template, one sheet each, the PDF book's pages each fitted whole to
// the letter paper and in its middle: the page's colour covers the fitted
// area, and its text lies where the book has it, scaled alike.
TEST_F(SitePdfExportTest, TheManualPrintsTheBooksPagesButTheBaseTemplateFittedToThePaper)
{
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam(&panel);
    panel.path = folders.filePath("manual.pdf");
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    dialogs.saveAnswers = {folders.filePath("book.pdf")};
    window->sharing()->exportAllPDF();
    ASSERT_TRUE(clickToolbarItem(window, "printManual"));
    ASSERT_EQ(panel.shown, 1);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(window->windowOpacity(), 1.0);

    QPdfDocument book, manual;
    ASSERT_EQ(book.load(folders.filePath("book.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(manual.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(book.pageCount(), 3);
    ASSERT_EQ(manual.pageCount(), 3);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PdfProbe bookPage(book, i), printed(manual, i, 4);
        const QSizeF page = bookPage.pageSize();
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(printed.pageSize().toSize(), page.width() > page.height() ? QSize(792, 612) : QSize(612, 792));
        const qreal scale = std::min(printed.pageSize().width() / page.width(), printed.pageSize().height() / page.height());
        const QPointF corner((printed.pageSize().width() - page.width() * scale) / 2,
                             (printed.pageSize().height() - page.height() * scale) / 2);
        const auto onPaper = [&](const QRectF &inBook) {
            return QRectF(corner + inBook.topLeft() * scale, inBook.size() * scale);
        };
        const QRectF fitted = printed.bounds(colours.at(i));
        const QRectF expected = onPaper(bookPage.bounds(colours.at(i)));
        EXPECT_NEAR(fitted.left(), expected.left(), 1.0);
        EXPECT_NEAR(fitted.top(), expected.top(), 1.0);
        EXPECT_NEAR(fitted.right(), expected.right(), 1.0);
        EXPECT_NEAR(fitted.bottom(), expected.bottom(), 1.0);
        // The text's darkest dots, blended with the page's colour.
        const QRectF text = printed.bounds(Qt::black, 100);
        const QRectF bookText = onPaper(bookPage.bounds(Qt::black, 100));
        ASSERT_FALSE(bookText.isEmpty());
        EXPECT_NEAR(text.center().x(), bookText.center().x(), 1.5);
        EXPECT_NEAR(text.center().y(), bookText.center().y(), 1.5);
        EXPECT_NEAR(text.width(), bookText.width(), 2.0);
    }
}

} // namespace
