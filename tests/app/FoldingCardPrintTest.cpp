#include "LaunchedAppTest.h"

#include "app/TemplateChooser.h"
#include "app/WelcomeWindowController.h"
#include "app/templates/TemplateIconButton.h"
#include "app/templates/TemplateWindowController.h"
#include "document/SKTDocument.h"
#include "editor/LabelSheetCommands.h"
#include "editor/PageList.h"
#include "editor/PrintTemplatePopUps.h"
#include "editor/QuibNSButton.h"

#include "support/FilePrintPanel.h"
#include "support/LaunchSeams.h"
#include "support/PdfProbe.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr char kCardEdition[] = "Kestrane Greeting Card Zezuvavi";
// Where a card's mark lies: this far in from its page's edge, in points.
constexpr qreal kMarkInset = 10;
constexpr qreal kMarkSide = 6;
// A page's picture holds this many pixels a point, as the card's canvas does
// (150 an inch).
constexpr qreal kPixelsPerPoint = 150.0 / 72;

enum Edge { Top, Right, Bottom, Left };

// Each card page's four marks, one colour per page and edge.
QColor cardMarkColour(int page, int edge) { return QColor::fromHsv(((page - 1) * 4 + edge) * 22, 255, 230); }

// A page on the printed paper: its rectangle in PDF points, and how many
// quarter turns anticlockwise it lies turned.
struct PlacedCardPage {
    int page;
    QRectF onPaper;
    int quarterTurns;
};

// The middle of the mark 10 points in from that edge of the rectangle.
QPointF markMiddle(const QRectF &rect, int edge)
{
    switch (edge) {
    case Top:
        return {rect.center().x(), rect.top() + kMarkInset};
    case Right:
        return {rect.right() - kMarkInset, rect.center().y()};
    case Bottom:
        return {rect.center().x(), rect.bottom() - kMarkInset};
    default:
        return {rect.left() + kMarkInset, rect.center().y()};
    }
}

// The greeting-card edition launched over the resources it installs, its
// card printed through a print panel that prints into a file.
class FoldingCardPrintTest : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        panel.path = QDir(folders.path()).filePath("printed.pdf");
    }

    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    SKTWindowController *window() const { return delegate->documentController().mainWindowController(); }

    // The picture of every page of the site named "1" to "4": white, with
    // its page's marks, of the size of its canvas.
    void markPagePictures(QSizeF pagePoints)
    {
        const QSize pixels = (pagePoints * kPixelsPerPoint).toSize();
        for (const SitePage &listed : window()->sitePages().siteIconArray()) {
            const int page = QFileInfo(listed.documentName).completeBaseName().toInt();
            QImage picture(pixels, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.scale(kPixelsPerPoint, kPixelsPerPoint);
            for (int edge = Top; edge <= Left; ++edge) {
                const QPointF middle = markMiddle(QRectF(QPointF(), pagePoints), edge);
                painter.fillRect(QRectF(middle - QPointF(kMarkSide, kMarkSide) / 2, QSizeF(kMarkSide, kMarkSide)),
                                 cardMarkColour(page, edge));
            }
            ASSERT_TRUE(picture.save(listed.imagePath, "PNG")) << listed.imagePath.toStdString();
        }
    }

    // The toolbar's Print, the alert answered; waits until the sheets are
    // handed over.
    void printCard(int answer)
    {
        QFile::remove(panel.path);
        seams.dialogs.alertAnswers = {answer};
        QSignalSpy ended(&window()->labelSheetCommands(), &LabelSheetCommands::compositionEnded);
        ASSERT_TRUE(clickToolbarItem(window(), "printCard"));
        ASSERT_TRUE(!ended.isEmpty() || ended.wait(120000));
    }

    // Every mark of the pages on the sheet lies on the paper, at its page's
    // place and turned as its page is.
    static void expectMarks(QPdfDocument &pdf, int sheet, const QList<PlacedCardPage> &pages)
    {
        const PdfProbe probe(pdf, sheet);
        const QRectF paper(QPointF(), probe.pageSize());
        for (const PlacedCardPage &placed : pages)
            for (int edge = Top; edge <= Left; ++edge) {
                SCOPED_TRACE(testing::Message() << "sheet " << sheet << ", page " << placed.page << ", edge " << edge);
                const QRectF found = probe.bounds(cardMarkColour(placed.page, edge));
                ASSERT_FALSE(found.isEmpty()) << "the mark is not on the paper";
                EXPECT_TRUE(paper.contains(found));
                const QPointF expected = markMiddle(placed.onPaper, (edge + 4 - placed.quarterTurns) % 4);
                EXPECT_NEAR(found.center().x(), expected.x(), 1.0);
                EXPECT_NEAR(found.center().y(), expected.y(), 1.0);
            }
    }

    LaunchSeams seams;
    FilePrintPanel panel;
    ScopedSeam<PrintPanel> panelSeam{&panel};
    QTemporaryDir folders;
};

// A new card (the welcome window's first button, the first template): its
// four pages carry the card template the toolbar's pop-up shows, a
// horizontal half fold on letter paper. "Front and Back" prints the front
// upside down above the back on one sheet of upright letter paper, "Inside"
// pages 3 and 4 on another, every mark where the fold puts it.
TEST_F(FoldingCardPrintTest, ANewCardPrintsItsOutsideAndItsInsideEachOnOneFoldingSheet)
{
    launch(kCardEdition);
    seams.dialogs.saveAnswers = {QDir(folders.path()).filePath("Card")};
    WelcomeWindowController *welcome = delegate->welcomeWindowController();
    ASSERT_NE(welcome, nullptr);
    QTest::mouseClick(welcome->addNewWebsiteButton(), Qt::LeftButton);
    const auto chooser = [this]() -> TemplateWindowController * {
        TemplateWindowController *shown = delegate->templateChooser().window();
        return shown && shown->isVisible() && !delegate->templateChooser().isPreparing() ? shown : nullptr;
    };
    ASSERT_TRUE(TestWait::until([&] { return chooser() != nullptr; }, 60000));
    ASSERT_FALSE(chooser()->iconButtons().isEmpty());
    QTest::mouseClick(chooser()->iconButtons().first(), Qt::LeftButton);
    QTest::mouseClick(chooser()->selectButton(), Qt::LeftButton);
    ASSERT_TRUE(TestWait::until([this] { return window() && window()->sitePages().siteIconArray().size() == 4; },
                                60000));
    ASSERT_TRUE(TestWait::exposed(window()));

    const QString shown = window()->printTemplatePopUps().popUp(PrintTemplatePopUps::Family::FoldingCard)->currentText();
    EXPECT_EQ(shown, "Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")");
    for (QuibNSButton *button : window()->pageList().siteIconArray()) {
        SCOPED_TRACE(button->pageName().toStdString());
        ASSERT_EQ(window()->switchToPage(button), SKTWindowController::PageSwitch::Switched);
        const LabelTemplatePointer &carried = window()->document()->pageSettings().labelTemplateHelper;
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->templateDescription, shown);
    }
    ASSERT_NO_FATAL_FAILURE(markPagePictures({612, 396}));

    const struct {
        const char *tab;
        int answer;
        QList<PlacedCardPage> pages;
    } prints[] = {
        {"Front and Back", 0, {{1, {0, 0, 612, 396}, 2}, {2, {0, 396, 612, 396}, 0}}},
        {"Inside", 1, {{3, {0, 0, 612, 396}, 0}, {4, {0, 396, 612, 396}, 0}}},
    };
    for (const auto &print : prints) {
        SCOPED_TRACE(print.tab);
        ASSERT_NO_FATAL_FAILURE(printCard(print.answer));
        QPdfDocument printed;
        ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
        ASSERT_EQ(printed.pageCount(), 1);
        EXPECT_EQ(printed.pagePointSize(0).toSize(), QSize(612, 792));
        expectMarks(printed, 0, print.pages);
    }
}

// A card saved on the edition's letter page across (as cards were before
// they carried their fold): the pop-up shows no card template, and "Front
// and Back" prints each page on a sheet of its own, the sheet turned a
// quarter turn to lie whole on the upright letter paper.
TEST_F(FoldingCardPrintTest, ACardOnTheLetterPageAcrossPrintsEachSheetTurnedWholeOntoItsPaper)
{
    launch(kCardEdition);
    const QString root = QDir(folders.path()).filePath("old");
    SiteFixture fixture(root);
    for (const char *name : {"1", "2", "3", "4"})
        fixture.addPage(QStringLiteral("%1.%2").arg(name, gDocumentExtension),
                        SiteFixture::pageText(name, 0, name,
                                              "\n//====LABEL_BRAND_START====LABEL_BRAND_END\n"
                                              "//====LABEL_TEMPLATENUMBER_START====LABEL_TEMPLATENUMBER_END\n"
                                              "//====LABEL_TEMPLATEDESCRIPTION_START==US Letter - Landscape"
                                              "==LABEL_TEMPLATEDESCRIPTION_END\n"));
    delegate->launchSelectedWebsite(fixture.sitePath(), false);
    ASSERT_TRUE(TestWait::until([this] { return window() && window()->sitePages().siteIconArray().size() == 4; }));
    ASSERT_TRUE(TestWait::exposed(window()));
    EXPECT_EQ(window()->document()->pageSettings().labelTemplateHelper->templateDescription, "US Letter - Landscape");
    EXPECT_EQ(window()->printTemplatePopUps().popUp(PrintTemplatePopUps::Family::FoldingCard)->currentIndex(), -1)
        << "the pop-up shows no template the page does not carry";
    ASSERT_NO_FATAL_FAILURE(markPagePictures({792, 612}));

    ASSERT_NO_FATAL_FAILURE(printCard(0));
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 2);
    for (int sheet = 0; sheet < 2; ++sheet) {
        EXPECT_EQ(printed.pagePointSize(sheet).toSize(), QSize(612, 792));
        // The front is turned upside down on its sheet before the sheet
        // turns onto the paper.
        expectMarks(printed, sheet, {{sheet + 1, {0, 0, 612, 792}, sheet == 0 ? 3 : 1}});
    }
}

} // namespace
