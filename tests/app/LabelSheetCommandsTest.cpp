#include "PrintedToFile.h"
#include "ResourcesAppTest.h"

#include "app/ActionRouter.h"
#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/LabelHelper.h"
#include "editions/RuntimeState.h"
#include "editor/EditorToolbar.h"
#include "editor/FontOrnamentWindowController.h"
#include "editor/PrintLayoutSheet.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "editor/LabelSheetCommands.h"
#include "print/PrintPaper.h"
#include "print/PrintSettingsWindowController.h"

#include "support/PdfProbe.h"
#include "support/SiteFixture.h"
#include "support/TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrinter>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr char kThirty[] = "Label - 30 Per Letter Sheet";
// The label edition whose Print menu offers every sheet command.
constexpr char kLabelEdition[] = "Dunmere Pro";
// The thirty-label sheet: three labels of 2.625 inches with two gaps of
// 0.122047 across, ten of one inch down, in PDF points.
constexpr double kSheetWidth = (3 * 2.625 + 2 * 0.122047) * 72;
constexpr double kSheetHeight = 10 * 72;
// Where that block lies on letter paper, as printed: in the middle.
const QPointF kOnLetter((612 - kSheetWidth) / 2, (792 - kSheetHeight) / 2);

// A label edition with a site of label pages, its sheets printed through
// a print panel that prints into a file and saved through the save panel.
class LabelSheetCommandsTest : public ResourcesAppTest, protected PrintedToFile {
protected:
    // Saving a page writes its code.
    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};

    void SetUp() override
    {
        ResourcesAppTest::SetUp();
        panel.path = folders.filePath("printed.pdf");
    }

    SKTWindowController *openSite(const QStringList &names, const QString &edition = kLabelEdition,
                                  const QString &sheet = kThirty)
    {
        launch(edition);
        const QString root = folders.filePath(QString::number(++sites));
        SiteFixture fixture(root);
        for (const QString &name : names)
            fixture.addPage(name + '.' + gDocumentExtension, SiteFixture::pageText(name, 0, name, SiteFixture::labelMarkers(sheet)));
        const QString site = QDir(root).filePath("opened");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        delegate->launchSelectedWebsite(site, false);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        const auto listed = [window, &names] {
            return window && window->sitePages().siteIconArray().size() == names.size();
        };
        EXPECT_TRUE(TestWait::until(listed));
        EXPECT_TRUE(window && TestWait::exposed(window));
        return window;
    }

    // Each page's stored picture becomes a label of one colour, its lower
    // half of the second colour when one is given.
    void paintPageImages(SKTWindowController *window, const QList<QColor> &colours,
                         const QList<QColor> &lowerHalves = {})
    {
        const QList<SitePage> &pages = window->sitePages().siteIconArray();
        for (int i = 0; i < colours.size(); ++i) {
            QImage image(1575, 600, QImage::Format_RGB32);
            image.fill(colours.at(i));
            if (i < lowerHalves.size())
                QPainter(&image).fillRect(0, 300, 1575, 300, lowerHalves.at(i));
            ASSERT_TRUE(image.save(pages.at(i).imagePath, "PNG")) << pages.at(i).imagePath.toStdString();
        }
    }

    // Runs the command and waits until the composition is handed over.
    static bool runToEnd(SKTWindowController *window, const std::function<bool()> &command)
    {
        QSignalSpy ended(&window->labelSheetCommands(), &LabelSheetCommands::compositionEnded);
        // A command that starts nothing ends at once; the long bound is for
        // the machine's load, never reached when the composition works.
        return command()
               && (!ended.isEmpty() || !window->labelSheetCommands().isComposing() || ended.wait(120000));
    }

    // Format > Print Settings...: the offsets in print points, saved.
    static void setPrintOffsets(SKTWindowController *window, int top, int left)
    {
        ASSERT_TRUE(choose(window, {"Format", "Print Settings..."}));
        PrintSettingsWindowController *settings = window->printLayoutSheet().printSettingsWindowController();
        ASSERT_TRUE(settings);
        settings->topMarginOffsetTextField()->setText(QString::number(top));
        settings->leftMarginOffsetTextField()->setText(QString::number(left));
        settings->saveButton()->click();
    }

    static QSizeF pageSize(const QPdfDocument &pdf, int page) { return pdf.pagePointSize(page); }

    // The colour at a point of a page, in PDF points, on white paper.
    static QColor colourAt(QPdfDocument &pdf, int page, QPointF point)
    {
        const QSize size = pdf.pagePointSize(page).toSize();
        QImage paper(size, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, pdf.render(page, size));
        return paper.pixelColor(point.toPoint());
    }

    // Rendering may miss a colour by a step.
    static bool near(const QColor &found, const QColor &expected)
    {
        return std::abs(found.red() - expected.red()) <= 8 && std::abs(found.green() - expected.green()) <= 8
               && std::abs(found.blue() - expected.blue()) <= 8;
    }

    QStringList messages() const
    {
        QStringList asked;
        for (const AlertRequest &alert : dialogs.alerts)
            asked << alert.message;
        return asked;
    }

    int sites = 0;
};

// Print > Sheet of Different Labels...: one page per slot from the start
// slot, the pages that do not fit on further sheets, each sheet in the
// middle of the template's letter paper at true size; "card.pdf" holds the
// last sheet.
TEST_F(LabelSheetCommandsTest, DifferentLabelsPrintFromTheStartSlotOnAsManySheetsAsThePagesNeed)
{
    SKTWindowController *window = openSite({"a", "b", "c"});
    ASSERT_TRUE(window);
    paintPageImages(window, {Qt::red, Qt::green, Qt::blue});
    gPrintStartRow = 10;
    gPrintStartColumn = 3;
    ASSERT_TRUE(runToEnd(window, [window] { return choose(window, {"Print", "Sheet of Different Labels..."}); }));

    EXPECT_EQ(panel.shown, 1);
    EXPECT_EQ(panel.paperShown.toSize(), QSize(612, 792));
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 2);
    EXPECT_EQ(pageSize(printed, 1).toSize(), QSize(612, 792));
    // The second sheet: pages b and c in its first two slots.
    const QPointF corner((612 - kSheetWidth) / 2, (792 - kSheetHeight) / 2);
    const double across = (2.625 + 0.122047) * 72;
    EXPECT_TRUE(near(colourAt(printed, 1, corner + QPointF(60, 36)), QColor(Qt::green)));
    EXPECT_TRUE(near(colourAt(printed, 1, corner + QPointF(60 + across, 36)), QColor(Qt::blue)));
    EXPECT_EQ(colourAt(printed, 1, corner + QPointF(60 + 2 * across, 36)), QColor(Qt::white));

    QPdfDocument card;
    ASSERT_EQ(card.load(QDir(gWorkingFolderPath).filePath(LabelSheetCommands::CardFileName)),
              QPdfDocument::Error::None);
    EXPECT_EQ(card.pageCount(), 1);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << messages().join(", ").toStdString();
}

// Format > Print Settings...: the offsets (print points, 144 per inch) move
// every label by their whole amount on the paper; without offsets the block
// of labels lies where the stock's labels are, half an inch from the top of
// the letter paper and in the middle across.
TEST_F(LabelSheetCommandsTest, PrintOffsetsMoveTheLabelsByTheirWholeAmount)
{
    SKTWindowController *window = openSite({"a"});
    ASSERT_TRUE(window);
    // A red page: printing saves it, and its picture with it.
    window->document()->pageSettings().pageColor = Qt::red;
    window->document()->pageSettings().pageColorHexString = "FF0000";
    const QPointF block((612 - kSheetWidth) / 2, 36);
    const struct {
        int top, left;
    } cases[] = {{0, 0}, {72, 36}, {-20, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << " / " << c.left);
        ASSERT_NO_FATAL_FAILURE(setPrintOffsets(window, c.top, c.left));
        ASSERT_TRUE(runToEnd(window, [window] { return choose(window, {"Print", "Sheet of the Same Label..."}); }));

        QPdfDocument printed;
        ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
        ASSERT_EQ(printed.pageCount(), 1);
        const PdfProbe page(printed, 0);
        EXPECT_EQ(page.pageSize().toSize(), QSize(612, 792));
        const QRectF labels = page.bounds(Qt::red);
        EXPECT_NEAR(labels.left(), block.x() + c.left / 2.0, 0.75);
        EXPECT_NEAR(labels.top(), block.y() + c.top / 2.0, 0.75);
        // The paper's edges cut what moves past them.
        EXPECT_NEAR(labels.width(), std::min(kSheetWidth, 612 - block.x() - c.left / 2.0), 1.0);
        EXPECT_NEAR(labels.height(), std::min(kSheetHeight, 792 - block.y() - c.top / 2.0), 1.0);
    }
}

// A mail-merge sized print, 300 labels on ten sheets, is painted on a
// worker: the progress window shows the sheets done while the editor's
// thread runs, and offers to stop; stopping prints nothing and says
// nothing.
TEST_F(LabelSheetCommandsTest, ManySheetsArePaintedOnAWorkerWithTheirProgressShownAndCanBeStopped)
{
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
    SKTWindowController *window = openSite(names);
    ASSERT_TRUE(window);
    QList<QColor> colours;
    for (int i = 0; i < 300; ++i)
        colours << (i % 30 == 0 ? QColor(Qt::red) : QColor(Qt::green));
    paintPageImages(window, colours);
    const auto printAll = [window] { return choose(window, {"Print", "Sheet of Different Labels..."}); };
    ASSERT_TRUE(runToEnd(window, printAll));

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << messages().join(", ").toStdString();
    EXPECT_GE(progress.stoppableSteps, 1) << "the sheets done showed while they were painted";
    for (const QPoint &step : std::as_const(progress.steps))
        EXPECT_TRUE(step.x() > 0 && step.x() < step.y() && step.y() == 10) << step.x() << "/" << step.y();
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 10);
    // The first label of every sheet is red, where the sheet's first slot
    // is; printing saved the page shown, whose picture is then the page's.
    const QPointF block((612 - kSheetWidth) / 2, 36);
    for (int sheet : {1, 9}) {
        const QRectF first = PdfProbe(printed, sheet).bounds(Qt::red);
        EXPECT_NEAR(first.left(), block.x(), 0.75) << sheet;
        EXPECT_NEAR(first.top(), block.y(), 0.75) << sheet;
        EXPECT_NEAR(first.width(), 2.625 * 72, 1.0) << sheet;
        EXPECT_NEAR(first.height(), 72, 1.0) << sheet;
    }

    ASSERT_TRUE(QFile::remove(panel.path));
    const qsizetype stepsBefore = progress.steps.size();
    progress.onStep = [](ProgressIndicatorWindowController *shown) { shown->cancelButton()->click(); };
    ASSERT_TRUE(runToEnd(window, printAll));
    EXPECT_EQ(panel.shown, 2);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << messages().join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(panel.path)) << "a stopped print leaves no document";
    EXPECT_LT(progress.steps.size() - stepsBefore, 9) << "the painting stopped before the last sheet";
    EXPECT_FALSE(window->labelSheetCommands().isComposing());
}

// Cancel in the progress window that shows while the last sheet is
// composed, before the print panel: no panel, nothing printed, nothing
// said, and the work folder's last sheet as it was.
TEST_F(LabelSheetCommandsTest, StoppingBeforeThePrintPanelPrintsNothing)
{
    SKTWindowController *window = openSite({"a", "b", "c"});
    ASSERT_TRUE(window);
    paintPageImages(window, {Qt::red, Qt::green, Qt::blue});
    const QString card = QDir(gWorkingFolderPath).filePath(LabelSheetCommands::CardFileName);
    QFile earlier(card);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("the sheet composed before") > 0);
    earlier.close();
    for (const char *command : {"Sheet of Different Labels...", "Sheet of the Same Label..."}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(runToEnd(window, [this, window, command] {
            // The item triggered as a click does, without the click's turn
            // of the event loop: the Cancel comes before the last sheet is
            // handed over, however quickly it is composed.
            QMenu *menu = openMenu(window, "Print");
            QAction *item = menu ? itemTitled(menu->actions(), command) : nullptr;
            if (!item || !item->isEnabled())
                return false;
            item->trigger();
            menu->hide();
            ProgressIndicatorWindowController *shown = progress.last();
            if (!shown || !shown->cancelButton()->isVisible())
                return false;
            shown->cancelButton()->click();
            return true;
        }));
        EXPECT_EQ(panel.shown, 0);
        EXPECT_FALSE(QFileInfo::exists(panel.path));
        EXPECT_FALSE(window->labelSheetCommands().isComposing());
        QFile kept(card);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "the sheet composed before");
    }
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << messages().join(", ").toStdString();
}

// Print > Sheet Copy as PDF...: the page shown on every slot, saved where
// the user says with "PDF" added, the sheet at true size on its letter
// paper; a cancelled save writes nothing, a file that cannot be written is
// reported.
TEST_F(LabelSheetCommandsTest, TheSheetCopyIsSavedAsAPdfOfTheSheetsPaper)
{
    SKTWindowController *window = openSite({"a", "b"});
    ASSERT_TRUE(window);
    paintPageImages(window, {Qt::red, Qt::green});
    const QString chosen = folders.filePath("copy");
    dialogs.saveAnswers = {chosen, std::nullopt, folders.filePath("no/such/folder/copy.pdf")};
    const auto sheetCopy = [window] { return choose(window, {"Print", "Sheet Copy as PDF..."}); };
    ASSERT_TRUE(runToEnd(window, sheetCopy));

    ASSERT_EQ(dialogs.savePanels.size(), 1);
    EXPECT_EQ(dialogs.savePanels.first().proposedName, "LabelSheet");
    EXPECT_EQ(dialogs.savePanels.first().allowedExtensions, QStringList{"PDF"});
    QPdfDocument saved;
    ASSERT_EQ(saved.load(chosen + ".PDF"), QPdfDocument::Error::None);
    ASSERT_EQ(saved.pageCount(), 1);
    EXPECT_EQ(pageSize(saved, 0).toSize(), QSize(612, 792));
    const double across = (2.625 + 0.122047) * 72;
    for (int row : {0, 9})
        for (int column : {0, 2})
            EXPECT_TRUE(near(colourAt(saved, 0, kOnLetter + QPointF(60 + column * across, 36 + row * 72)),
                             QColor(Qt::red)))
                << row << "/" << column;
    EXPECT_EQ(panel.shown, 0);

    ASSERT_TRUE(runToEnd(window, sheetCopy));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "a cancelled save says nothing";
    ASSERT_TRUE(runToEnd(window, sheetCopy));
    ASSERT_EQ(messages(), QStringList{"The Sheet Was Not Saved"});
    EXPECT_TRUE(dialogs.alerts.first().informativeText.contains("copy.pdf"));
}

// Print > Sheet Copy as PDF... writes the sheet as the print job of the same
// sheet puts it on paper: the same page, in points, with every label where
// the print job places it, offsets included, on the page template's paper
// turned as the sheet lies.
TEST_F(LabelSheetCommandsTest, TheSheetCopyIsTheSheetAsThePrintJobPlacesIt)
{
    const struct {
        const char *sheet;
        int top, left;
        QSize paper;
    } cases[] = {
        {kThirty, 72, 36, {612, 792}},
        {"Label - 21 Per A4 Sheet", 0, 0, {595, 842}},
        // A block wider than tall lies across the paper.
        {"Post Card - 6\" x 9\"", -20, 10, {842, 595}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        SKTWindowController *window = openSite({"a"}, "Kestrane Label Maker", QString::fromUtf8(c.sheet));
        ASSERT_TRUE(window);
        // A red page: printing saves it, and its picture with it.
        window->document()->pageSettings().pageColor = Qt::red;
        window->document()->pageSettings().pageColorHexString = "FF0000";
        ASSERT_NO_FATAL_FAILURE(setPrintOffsets(window, c.top, c.left));
        QFile::remove(panel.path);
        // The print job of the same sheet (the label maker's toolbar Print).
        ASSERT_TRUE(runToEnd(window, [window] {
            window->labelSheetCommands().printSheetWithSameLabels();
            return true;
        }));
        const QString copy = folders.filePath("copy.pdf");
        QFile::remove(copy);
        dialogs.saveAnswers = {copy};
        ASSERT_TRUE(runToEnd(window, [window] { return choose(window, {"Print", "Sheet Copy as PDF..."}); }));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << messages().join(", ").toStdString();

        QPdfDocument printed, saved;
        ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
        ASSERT_EQ(saved.load(copy), QPdfDocument::Error::None);
        ASSERT_EQ(saved.pageCount(), 1);
        const PdfProbe printedPage(printed, 0), savedPage(saved, 0);
        EXPECT_EQ(printedPage.pageSize().toSize(), c.paper);
        EXPECT_EQ(savedPage.pageSize().toSize(), c.paper);
        const QRectF printedLabels = printedPage.bounds(Qt::red);
        const QRectF savedLabels = savedPage.bounds(Qt::red);
        ASSERT_FALSE(printedLabels.isEmpty());
        EXPECT_NEAR(savedLabels.left(), printedLabels.left(), 0.75);
        EXPECT_NEAR(savedLabels.top(), printedLabels.top(), 0.75);
        EXPECT_NEAR(savedLabels.right(), printedLabels.right(), 0.75);
        EXPECT_NEAR(savedLabels.bottom(), printedLabels.bottom(), 0.75);
        // Each label of the first row, measured along a line through it.
        const double y = printedLabels.top() + 10;
        for (double x = 0.5; x < c.paper.width(); x += 0.5)
            ASSERT_EQ(PdfProbe::near(savedPage.at({x, y}), Qt::red), PdfProbe::near(printedPage.at({x, y}), Qt::red))
                << x << " / " << y;
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
        dialogs.alerts.clear();
    }
}

// A page picture that cannot be read leaves its label blank and is named;
// the rest of the sheet is saved.
TEST_F(LabelSheetCommandsTest, AnUnreadablePagePictureLeavesItsLabelBlankAndIsNamed)
{
    SKTWindowController *window = openSite({"a", "b", "c"});
    ASSERT_TRUE(window);
    paintPageImages(window, {Qt::red, Qt::green, Qt::blue});
    const QString missing = window->sitePages().siteIconArray().at(1).imagePath;
    ASSERT_TRUE(QFile::remove(missing));
    dialogs.saveAnswers = {folders.filePath("sheets.pdf")};
    ASSERT_TRUE(runToEnd(window, [window] {
        window->labelSheetCommands().exportSheetDifferentLabels();
        return true;
    }));

    ASSERT_EQ(messages(), QStringList{"Some Labels Are Blank"});
    EXPECT_TRUE(dialogs.alerts.first().informativeText.contains(QFileInfo(missing).fileName()));
    QPdfDocument saved;
    ASSERT_EQ(saved.load(folders.filePath("sheets.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(saved.pageCount(), 1);
    const double across = (2.625 + 0.122047) * 72;
    EXPECT_TRUE(near(colourAt(saved, 0, kOnLetter + QPointF(60, 36)), QColor(Qt::red)));
    EXPECT_EQ(colourAt(saved, 0, kOnLetter + QPointF(60 + across, 36)), QColor(Qt::white));
    EXPECT_TRUE(near(colourAt(saved, 0, kOnLetter + QPointF(60 + 2 * across, 36)), QColor(Qt::blue)));
}

// Without a site, different labels explain how to open one and print
// nothing; the same label is the page's own picture, printed on letter
// paper; a cancelled print panel ends it quietly.
TEST_F(LabelSheetCommandsTest, APageOfNoSitePrintsItsOwnPictureButNotDifferentLabels)
{
    SKTWindowController *window = launchWithPage(kLabelEdition);
    ASSERT_TRUE(window);
    dialogs.alertAnswers = {1};
    ASSERT_TRUE(choose(window, {"Print", "Sheet of Different Labels..."}));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts.first().message, LabelSheetCommands::MultiDocMessage);
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Open in multi-document mode", "Dismiss"}));
    EXPECT_FALSE(window->labelSheetCommands().isComposing());
    EXPECT_EQ(panel.shown, 0);

    ASSERT_TRUE(runToEnd(window, [window] { return choose(window, {"Print", "Sheet of the Same Label..."}); }));
    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 1);
    EXPECT_EQ(pageSize(printed, 0).toSize(), QSize(612, 792));

    panel.prints = false;
    ASSERT_TRUE(QFile::remove(panel.path));
    ASSERT_TRUE(runToEnd(window, [window] {
        window->labelSheetCommands().printSheetWithSameLabels();
        return true;
    }));
    EXPECT_EQ(panel.shown, 2);
    EXPECT_FALSE(QFileInfo::exists(panel.path));
    EXPECT_EQ(dialogs.alerts.size(), 1);
}

// A sheet without rows or columns places nothing: it is reported and no
// panel shows.
TEST_F(LabelSheetCommandsTest, ASheetWithoutLabelsIsReported)
{
    SKTWindowController *window = openSite({"a"});
    ASSERT_TRUE(window);
    gPrintRowsPerSheet = 0;
    window->document()->pageSettings().labelSheetName = QStringLiteral("No Such Sheet");
    window->labelSheetCommands().exportSheetSameLabel();
    EXPECT_EQ(messages(), QStringList{"No Labels To Print"});
    EXPECT_FALSE(window->labelSheetCommands().isComposing());
    EXPECT_TRUE(dialogs.savePanels.isEmpty());
}

// The greeting card's Print: the outside ("1", "2") or the inside ("3",
// "4") on one sheet of the fold's paper; a horizontal half fold turns the
// front upside down, a vertical fold puts the back first; a quarter fold
// prints every page, the outside upside down; the sheet lies across the
// paper for a vertical half fold and a horizontal quarter fold.
TEST_F(LabelSheetCommandsTest, FoldingCardsPrintTheirOutsideOrInsideOnOneSheet)
{
    const struct {
        const char *sheet;
        // The answer to the outside-or-inside alert; none for a quarter fold.
        std::optional<int> answer;
        QSize paper;
        // The middles of the first two slots in PDF points, and how far
        // above and below them to look.
        QPointF firstMiddle, secondMiddle;
        qreal half;
        // Expected at the top and the bottom of the first slot, then at
        // the top of the second.
        QColor firstTop, firstBottom, second;
    } cases[] = {
        {"Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")", 0, {612, 792}, {306, 198}, {306, 594}, 90,
         Qt::yellow, Qt::red, Qt::green},
        {"Card - Letter Sheet Horizontal Half Fold (8.5\" x 5.5\")", 1, {612, 792}, {306, 198}, {306, 594}, 90,
         Qt::blue, Qt::blue, Qt::cyan},
        {"Card - Letter Sheet Vertical Half Fold (5.5\" x 8.5\")", 0, {792, 612}, {198, 306}, {594, 306}, 150,
         Qt::green, Qt::green, Qt::red},
        {"Card - Letter Sheet Horizontal Quarter Fold (5.5\" x 4.25\")", std::nullopt, {792, 612}, {198, 153},
         {594, 153}, 60, Qt::yellow, Qt::red, Qt::green},
    };
    for (const auto &card : cases) {
        SCOPED_TRACE(testing::Message() << card.sheet << " " << card.answer.value_or(-1));
        SKTWindowController *window =
            openSite({"1", "2", "3", "4"}, "Kestrane Greeting Card Zezuvavi", QString::fromUtf8(card.sheet));
        ASSERT_TRUE(window);
        paintPageImages(window, {Qt::red, Qt::green, Qt::blue, Qt::cyan}, {Qt::yellow});
        dialogs.alerts.clear();
        if (card.answer)
            dialogs.alertAnswers = {*card.answer};
        QFile::remove(panel.path);
        QAction *print = nullptr;
        for (QAction *item : window->toolbar()->actions())
            if (ActionRouter::actionOf(item) == "printCard")
                print = item;
        ASSERT_TRUE(print && print->isEnabled());
        ASSERT_TRUE(runToEnd(window, [print] {
            print->trigger();
            return true;
        }));
        if (card.answer) {
            ASSERT_EQ(messages(), QStringList{"Preview and print Card"});
            EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Front and Back", "Inside", "Cancel"}));
        } else {
            EXPECT_TRUE(dialogs.alerts.isEmpty()) << "a quarter fold prints every page at once";
        }

        QPdfDocument printed;
        ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
        ASSERT_EQ(printed.pageCount(), 1);
        EXPECT_EQ(pageSize(printed, 0).toSize(), card.paper);
        const QPointF half(0, card.half);
        EXPECT_TRUE(near(colourAt(printed, 0, card.firstMiddle - half), card.firstTop));
        EXPECT_TRUE(near(colourAt(printed, 0, card.firstMiddle + half), card.firstBottom));
        EXPECT_TRUE(near(colourAt(printed, 0, card.secondMiddle - half), card.second));
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }
}

// The business card's Print, "Print A Single Card": the spot picker shows
// the sheet at a third of its size, a spot per slot; a second click takes
// a spot back; the page is printed on the spots selected, and "card.pdf"
// holds that sheet.
TEST_F(LabelSheetCommandsTest, TheSpotPickerPrintsThePageOnTheSpotsSelected)
{
    SKTWindowController *window = launchWithPage("Corvale Business Card Zezuvavi");
    ASSERT_TRUE(window);
    // A red page, so that its labels show.
    window->document()->pageSettings().pageColor = Qt::red;
    window->document()->pageSettings().pageColorHexString = "FF0000";
    dialogs.alertAnswers = {0};
    QAction *print = nullptr;
    for (QAction *item : window->toolbar()->actions())
        if (ActionRouter::actionOf(item) == "printBusinessCard")
            print = item;
    ASSERT_TRUE(print && print->isEnabled());
    print->trigger();
    ASSERT_EQ(messages(), QStringList{"Preview and print Card"});
    EXPECT_EQ(dialogs.alerts.first().buttons, QStringList({"Print A Single Card", "Print Full Sheet", "Cancel"}));

    FontOrnamentWindowController *picker = window->labelSheetCommands().fontOrnamentWindowController();
    ASSERT_TRUE(picker && TestWait::exposed(picker));
    const QList<QPushButton *> &spots = picker->buttonArray();
    ASSERT_EQ(spots.size(), 10);
    QStringList titles;
    for (int i = 0; i < spots.size(); ++i) {
        titles << spots.at(i)->text();
        EXPECT_EQ(spots.at(i)->property("tag").toInt(), i);
    }
    EXPECT_EQ(titles, QStringList({"1 x 1", "1 x 2", "2 x 1", "2 x 2", "3 x 1", "3 x 2", "4 x 1", "4 x 2", "5 x 1",
                                   "5 x 2"}));
    EXPECT_EQ(spots.at(1)->geometry().topLeft(), QPoint(168, 0)) << "3.5 inches at 48 points per inch";
    for (int spot : {0, 0, 1, 4})
        QTest::mouseClick(spots.at(spot), Qt::LeftButton);
    EXPECT_EQ(spots.at(0)->text(), "1 x 1");
    EXPECT_EQ(spots.at(1)->text(), "Selected");
    ASSERT_TRUE(runToEnd(window, [picker] {
        QTest::mouseClick(picker->printButton(), Qt::LeftButton);
        return true;
    }));

    QPdfDocument printed;
    ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 1);
    ASSERT_EQ(pageSize(printed, 0).toSize(), QSize(612, 792));
    // The 7 x 10 inch block in the middle of the letter paper.
    EXPECT_TRUE(near(colourAt(printed, 0, {432, 108}), QColor(Qt::red))) << "1 x 2";
    EXPECT_TRUE(near(colourAt(printed, 0, {180, 396}), QColor(Qt::red))) << "3 x 1";
    EXPECT_EQ(colourAt(printed, 0, {180, 108}), QColor(Qt::white)) << "1 x 1";
    QPdfDocument card;
    ASSERT_EQ(card.load(QDir(gWorkingFolderPath).filePath(LabelSheetCommands::CardFileName)),
              QPdfDocument::Error::None);
    EXPECT_EQ(card.pageCount(), 1);
}

// Print > "Single Label...": the picker's button saves the page on the
// spots selected as a PDF of the sheet's paper.
TEST_F(LabelSheetCommandsTest, ASingleLabelIsSavedOnTheSpotSelected)
{
    SKTWindowController *window = launchWithPage(kLabelEdition);
    ASSERT_TRUE(window);
    window->document()->pageSettings().pageColor = Qt::red;
    window->document()->pageSettings().pageColorHexString = "FF0000";
    ASSERT_TRUE(choose(window, {"Print", "Single Label..."}));
    FontOrnamentWindowController *picker = window->labelSheetCommands().fontOrnamentWindowController();
    ASSERT_TRUE(picker && TestWait::exposed(picker));
    ASSERT_EQ(picker->buttonArray().size(), 30);
    EXPECT_EQ(picker->printButton()->text(), "Save as PDF");
    QTest::mouseClick(picker->buttonArray().at(1), Qt::LeftButton);
    dialogs.saveAnswers = {folders.filePath("single.pdf")};
    ASSERT_TRUE(runToEnd(window, [picker] {
        QTest::mouseClick(picker->printButton(), Qt::LeftButton);
        return true;
    }));

    QPdfDocument saved;
    ASSERT_EQ(saved.load(folders.filePath("single.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(saved.pageCount(), 1);
    EXPECT_EQ(pageSize(saved, 0).toSize(), QSize(612, 792));
    const double across = (2.625 + 0.122047) * 72;
    EXPECT_EQ(colourAt(saved, 0, kOnLetter + QPointF(60, 36)), QColor(Qt::white));
    EXPECT_TRUE(near(colourAt(saved, 0, kOnLetter + QPointF(60 + across, 36)), QColor(Qt::red)));
    EXPECT_EQ(panel.shown, 0);
}

// Print > "Single Label...": beside the picker a popover says how to use
// it; a spot's own menu prints the page on that spot alone or saves it as
// PDF, measured where the printed sheet has the slot; the last sheet in the
// work folder is left alone.
TEST_F(LabelSheetCommandsTest, ASpotsOwnMenuPrintsOrSavesThePageOnThatSpotAlone)
{
    SKTWindowController *window = launchWithPage(kLabelEdition);
    ASSERT_TRUE(window);
    window->document()->pageSettings().pageColor = Qt::red;
    window->document()->pageSettings().pageColorHexString = "FF0000";
    const QString card = QDir(gWorkingFolderPath).filePath(LabelSheetCommands::CardFileName);
    QFile::remove(card);
    const double across = (2.625 + 0.122047) * 72;
    const QPointF block((612 - kSheetWidth) / 2, 36);

    // Row 2, column 3 saved as PDF; row 4, column 1 printed.
    const struct {
        int spot;
        const char *action;
        QPointF inSheet;
    } cases[] = {{5, LabelSheetCommands::SaveSpotTitle, {2 * across, 72}},
                 {9, LabelSheetCommands::PrintSpotTitle, {0, 3 * 72}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(choose(window, {"Print", "Single Label..."}));
        QPointer<FontOrnamentWindowController> picker = window->labelSheetCommands().fontOrnamentWindowController();
        ASSERT_TRUE(picker && TestWait::exposed(picker));
        const QuibPopover *hint = window->sharedPopover().quibPopOver();
        ASSERT_TRUE(hint && hint->isShown());
        EXPECT_TRUE(qobject_cast<QLabel *>(hint->contentView())->text().contains("right-click a spot"));
        QPushButton *spot = picker->buttonArray().at(c.spot);
        QAction *chosen = nullptr;
        for (QAction *action : spot->actions())
            if (action->text() == LabelSheetCommands::tr(c.action))
                chosen = action;
        ASSERT_TRUE(chosen);
        EXPECT_EQ(spot->actions().size(), 2);
        dialogs.saveAnswers = {folders.filePath("spot.pdf")};
        ASSERT_TRUE(runToEnd(window, [chosen] {
            chosen->trigger();
            return true;
        }));
        EXPECT_TRUE(!picker || !picker->isVisible()) << "the picker closed";

        const bool printed = c.action == LabelSheetCommands::PrintSpotTitle;
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(printed ? panel.path : folders.filePath("spot.pdf")), QPdfDocument::Error::None);
        ASSERT_EQ(pdf.pageCount(), 1);
        const PdfProbe page(pdf, 0);
        const QRectF label = page.bounds(Qt::red);
        EXPECT_NEAR(label.left(), block.x() + c.inSheet.x(), 0.75);
        EXPECT_NEAR(label.top(), block.y() + c.inSheet.y(), 0.75);
        EXPECT_NEAR(label.width(), 2.625 * 72, 1.0);
        EXPECT_NEAR(label.height(), 72, 1.0);
    }
    EXPECT_EQ(panel.shown, 1);
    EXPECT_FALSE(QFileInfo::exists(card));
}

// The toolbar's Print of each edition that prints whole sheets of the page
// shown: the page template's paper (else the paper control's), turned as
// the block of labels lies, and the block of the sheet's catalogue row in
// its middle at true size.
TEST_F(LabelSheetCommandsTest, EachEditionsPrintPutsTheBlockOfItsCatalogueRowInTheMiddleOfItsPaper)
{
    const struct {
        const char *edition;
        const char *action;
        // The answer to the edition's alert, if it asks one.
        std::optional<int> answer;
    } cases[] = {
        {"Corvale Business Card Zezuvavi", "printBusinessCard", 1},
        {"Corvale Envelope Zezuvavi", "printSheetWithSameLabels", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        SKTWindowController *window = launchWithPage(c.edition);
        ASSERT_TRUE(window);
        window->document()->pageSettings().pageColor = Qt::red;
        window->document()->pageSettings().pageColorHexString = "FF0000";
        dialogs.alerts.clear();
        if (c.answer)
            dialogs.alertAnswers = {*c.answer};
        QFile::remove(panel.path);
        ASSERT_TRUE(runToEnd(window, [&] { return clickToolbarItem(window, c.action); }));

        const QString sheet = window->document()->pageSettings().labelSheetName;
        const LabelHelper *row = print.grabLabelHelper(sheet);
        ASSERT_TRUE(row) << sheet.toStdString();
        const QSizeF block((row->printNumOfColumnsPerSheet * row->printSingleLabelWidthInch
                            + (row->printNumOfColumnsPerSheet - 1) * row->printLabelColumnSpacingInch) * 72,
                           (row->printNumOfRowsPerSheet * row->printSingleLabelHeightInch
                            + (row->printNumOfRowsPerSheet - 1) * row->printLabelRowSpacingInch) * 72);
        // The paper is the page's template's, else the paper control's.
        const LabelTemplatePointer &printTemplate = window->document()->pageSettings().labelTemplateHelper;
        QSizeF paper = PrintPaper::pageSize(PrintPaper::paperName(printTemplate ? printTemplate->paperSize : QString(),
                                                                  window->paperSizeSegmentedControl()->selectedSegment()))
                           .size(QPageSize::Point);
        if ((block.width() > block.height()) != (paper.width() > paper.height()))
            paper.transpose();
        QPdfDocument printed;
        ASSERT_EQ(printed.load(panel.path), QPdfDocument::Error::None);
        ASSERT_EQ(printed.pageCount(), 1);
        const PdfProbe page(printed, 0);
        EXPECT_NEAR(page.pageSize().width(), paper.width(), 0.5);
        EXPECT_NEAR(page.pageSize().height(), paper.height(), 0.5);
        const QRectF labels = page.bounds(Qt::red);
        EXPECT_NEAR(labels.left(), (paper.width() - block.width()) / 2, 0.75);
        EXPECT_NEAR(labels.top(), (paper.height() - block.height()) / 2, 0.75);
        EXPECT_NEAR(labels.width(), block.width(), 1.0);
        EXPECT_NEAR(labels.height(), block.height(), 1.0);
        closeApplication();
        delegate = std::make_unique<SKTAppDelegate>();
    }
}

} // namespace
