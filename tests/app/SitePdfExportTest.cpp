#include "ResourcesAppTest.h"

#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "editor/SitePdfExport.h"
#include "publish/DocumentSharing.h"

#include "support/FilePrintPanel.h"
#include "support/PdfProbe.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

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
        EXPECT_TRUE(TestWait::until([window] { return window && window->sitePages().siteIconArray().size() == 4; }));
        if (window)
            for (SitePage &page : window->sitePages().siteIconArray())
                if (QFileInfo(page.documentName).completeBaseName() == "base")
                    page.pagePublishFileName = "basetemplate.html";
        return window;
    }

    // The widths in points of the pages but the base template, in list
    // order, as their stored double-size pictures give them; each page's
    // differs.
    static QList<int> listedWidths(const SKTWindowController *window)
    {
        QList<int> listed;
        for (const SitePage &page : window->sitePages().siteIconArray())
            if (page.pagePublishFileName != "basetemplate.html")
                listed << QImageReader(page.imagePath).size().width() / 2;
        return listed;
    }

    // The pictures of a PDF file in pixels, as pdfimages lists them.
    static QList<QSize> pdfImageSizes(const QString &path)
    {
        QProcess list;
        list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        if (!list.waitForFinished(60000) || list.exitCode() != 0)
            return {};
        QList<QSize> sizes;
        // page num type width height ...; two heading lines.
        const QList<QByteArray> lines = list.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines.mid(2)) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 4)
                sizes << QSize(fields.at(3).toInt(), fields.at(4).toInt());
        }
        return sizes;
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
// order, each page the size its double-size picture gives, proposed under
// the edition's name, or, in the share panel's fast export, the site's.
TEST_F(SitePdfExportTest, TheStoredPicturesMakeOnePageEachWithoutTheBaseTemplate)
{
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    dialogs.saveAnswers = {folders.filePath("together"), folders.filePath("fast.pdf")};
    window->pdfExport().putTogetherPDFFiles();
    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels.first().proposedName, "Kestrane PDF Author");
    EXPECT_EQ(pageWidths(folders.filePath("together.PDF")), listedWidths(window));

    dialogs.alertAnswers = {0};
    window->sharing()->exportAllPDFFast();
    ASSERT_EQ(dialogs.savePanels.size(), 2);
    EXPECT_EQ(dialogs.savePanels.last().proposedName, "Travel Notes");
    EXPECT_EQ(pageWidths(folders.filePath("fast.pdf")), listedWidths(window));
}

// The fast export places each page's double-size picture on a page of the
// page's own size and keeps it no finer than 150 dots per printed inch (144
// print points to the inch): its pictures are smaller than those of the
// book put together at full size, as pdfimages lists them.
TEST_F(SitePdfExportTest, TheFastExportsPicturesAreAtMost150DotsPerPrintedInch)
{
    SKTWindowController *window = openSite();
    ASSERT_TRUE(window);
    // Letter pages of 1224 x 1584 print points, stored at twice that.
    QImage noise(2448, 3168, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    for (const SitePage &page : window->sitePages().siteIconArray())
        ASSERT_TRUE(noise.save(page.imagePath, "PNG"));
    dialogs.saveAnswers = {folders.filePath("together.pdf"), folders.filePath("fast.pdf")};
    window->pdfExport().putTogetherPDFFiles();
    dialogs.alertAnswers = {0};
    window->sharing()->exportAllPDFFast();

    const QList<QSize> together = pdfImageSizes(folders.filePath("together.pdf"));
    const QList<QSize> fast = pdfImageSizes(folders.filePath("fast.pdf"));
    EXPECT_EQ(together, QList<QSize>(3, QSize(2448, 3168)));
    // The fast export saves the page shown first, which draws its picture
    // anew; the others keep theirs, 8.5 inches wide.
    const QList<int> widths = pageWidths(folders.filePath("fast.pdf"));
    ASSERT_EQ(fast.size(), 3);
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths.mid(1), QList<int>(2, 1224));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(fast.at(i).width(), widths.at(i) / 144.0 * 150, 2.0) << i;
    EXPECT_LT(QFileInfo(folders.filePath("fast.pdf")).size(), QFileInfo(folders.filePath("together.pdf")).size() / 2);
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
