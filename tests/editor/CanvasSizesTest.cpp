/*
 * Checks how the editor sizes its canvas: by presets, by the size sheet, by resetting and by the
 * print sheet in use. The tests drive the window's canvas size commands, directly or by sending an
 * action, and then compare the view's frame size with the page settings of the document. Print
 * sizes pass through RecordingPrintServices, which notes each request and writes the default
 * canvas globals that the canvas then takes. Many steps start from the size, selection or stored
 * type left by the step before, so their order matters.
 */
#include "EditorTestSupport.h"

#include "canvas/SKTGraphicView.h"
#include "editions/PrintServices.h"
#include "editor/AdjustCanvasSizeWindowController.h"
#include "editor/CanvasSizeCommands.h"
#include "editor/CanvasSizes.h"
#include "editor/EditorToolbar.h"
#include "editor/controls/SegmentedControl.h"
#include "model/kinds/SKTRectangle.h"
#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A label catalogue that writes down what it is asked and sizes the print
// canvas as the catalogue does: the sheet's canvas, turned when the page or
// the sheet is rotated by 90 degrees.
class RecordingPrintServices : public PrintServices {
public:
    // Gives null for any name but the sheet's own, which is how a test reaches the case of a sheet
    // the catalogue lacks. The question is noted before the comparison, so failed lookups are
    // listed too.
    const LabelHelper *grabLabelHelper(const QString &description) override
    {
        asked << description;
        return description == sheet.printDescription ? &sheet : nullptr;
    }
    // Answers with the same sheet whatever is asked, so the choice of count and paper shows only
    // in asked, as in "8 on A4".
    const LabelHelper *grabLabelHelperBasedOnSelection(int count, const QString &paper) override
    {
        asked << QStringLiteral("%1 on %2").arg(count).arg(paper);
        return &sheet;
    }
    // Returns the rotation that the page ends up with, 90 or 0, which need not be the one passed
    // in.
    int resetPrintCanvas(const LabelHelper &helper, int canvasRotation) override
    {
        reset << helper.printDescription;
        // Either rotation turns the canvas, and both together still turn it once: 252 x 144
        // becomes 144 x 252, not 252 x 144 again.
        const bool turned = canvasRotation == 90 || helper.rotateDegree == 90;
        gCanvasDefaultWidth = turned ? helper.canvasHeight : helper.canvasWidth;
        gCanvasDefaultHeight = turned ? helper.canvasWidth : helper.canvasHeight;
        return turned ? 90 : 0;
    }

    LabelHelper sheet = [] {
        LabelHelper cards;
        cards.printDescription = QStringLiteral("Business Cards");
        cards.canvasWidth = 252;
        cards.canvasHeight = 144;
        return cards;
    }();
    QStringList asked;
    QStringList reset;
};

class CanvasSizesTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // The seams below are members, so the scripted dialogs and the recording catalogue are
        // installed before the window is built.
        window = std::make_unique<SKTWindowController>(&document);
    }

    QSizeF canvas() const { return window->_graphicView()->frameSize(); }
    AdjustCanvasSizeWindowController *openSheet()
    {
        window->canvasSizeCommands().showAdjustCanvasSheet();
        return window->canvasSizeCommands().adjustCanvasSizeWindowController();
    }

    std::unique_ptr<SKTWindowController> window;
    ScriptedDialogService dialogs;
    // Each seam follows the object it points to, so the object is built before the seam and
    // destroyed after it.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    RecordingPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
};

} // namespace

// The toolbar's presets change the canvas only; the e-mail widths become
// the default width and the stored e-mail type.
TEST_F(CanvasSizesTest, EveryPresetGivesItsCanvas)
{
    const struct {
        const char *command;
        QSizeF canvas;
        // The first three presets leave the default at the 1500 set before each case; a mail
        // preset puts its own width in its place.
        int defaultWidth;
        QString mailType;
    } cases[] = {
        {"setMobileCanvasSize", {450, 5000}, 1500, ""},
        {"setFullCanvasSize", {1250, 10000}, 1500, ""},
        {"setWideCanvasSize", {2500, 50000}, 1500, ""},
        {"setStandardMailCanvasSize", {700, 3000}, 700, "Standard"},
        {"setExtraWideMailCanvasSize", {900, 3000}, 900, "Extra Wide"},
        {"setFlexMailCanvasSize", {900, 3000}, 900, "Flex"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.canvas.width());
        gCanvasDefaultWidth = 1500;
        // Cleared for every case, or the type and width stored by one mail preset would still be
        // there for the next.
        document.pageSettings().mailCanvasSizeType.clear();
        document.pageSettings().mailCanvasWidth = 0;
        ActionInvocation::sendAction(window.get(), QString::fromLatin1(c.command));
        EXPECT_EQ(canvas(), c.canvas);
        EXPECT_EQ(document.pageSettings().defaultCanvasWidth(), c.defaultWidth);
        EXPECT_EQ(document.pageSettings().mailCanvasSizeType, c.mailType);
        EXPECT_EQ(document.pageSettings().docSpecificFixedCanvasFlag, 0);
    }
    EXPECT_EQ(CanvasSizes::presets().size(), 6);
}

// The toolbar control: segment 0 mobile, 1 full, any other wide; the e-mail
// control: 0, 1, 2, and nothing for any other segment.
TEST_F(CanvasSizesTest, SegmentsChooseThePresets)
{
    const QList<QAction *> segments = window->toolbar()->canvasSizeToolbarItem()->actions();
    ASSERT_EQ(segments.size(), 3);
    const QSizeF toolbarSizes[] = {{450, 5000}, {1250, 10000}, {2500, 50000}};
    for (int segment = 0; segment < 3; ++segment) {
        // setCanvasSize takes no segment and goes by the one checked here, so checking comes
        // first.
        segments.at(segment)->setChecked(true);
        window->canvasSizeCommands().setCanvasSize();
        EXPECT_EQ(canvas(), toolbarSizes[segment]) << segment;
    }
    for (const int segment : {-1, 3, 7})
        EXPECT_STREQ(CanvasSizes::toolbarPreset(segment).action, "setWideCanvasSize") << segment;

    SegmentedControl mail;
    // One segment more than there are mail sizes, so that the unused segment 3 can be selected.
    mail.setSegmentCount(4);
    const struct {
        int segment;
        QSizeF canvas;
        QString type;
    } mailCases[] = {{0, {700, 3000}, "Standard"},
                     {1, {900, 3000}, "Extra Wide"},
                     {2, {900, 3000}, "Flex"},
                     // Nothing changes.
                     {3, {900, 3000}, "Flex"}};
    // The order of the cases matters: segment 3 expects what segment 2 left behind. Extra Wide and
    // Flex share one size, so only the stored type tells them apart.
    for (const auto &c : mailCases) {
        mail.setSelectedSegment(c.segment);
        window->canvasSizeCommands().setMailCanvasSize(&mail);
        EXPECT_EQ(canvas(), c.canvas) << c.segment;
        EXPECT_EQ(document.pageSettings().mailCanvasSizeType, c.type) << c.segment;
    }
    document.pageSettings().mailCanvasSizeType = QStringLiteral("Standard");
    window->canvasSizeCommands().setCanvasSize();
    // The sender is the window, not a segmented control, so there is no segment to read and the
    // stored type stays.
    window->canvasSizeCommands().setMailCanvasSize(window.get());
    EXPECT_EQ(document.pageSettings().mailCanvasSizeType, "Standard");

    // The page reader's call: the stored type's width.
    const std::pair<QString, int> types[] = {{"Standard", 700}, {"Extra Wide", 900}, {"Flex", 900}, {"", 900}};
    // Of these types only "Standard" gives 700; an empty type gets 900 like the two wide ones.
    for (const auto &[type, width] : types) {
        document.pageSettings().mailCanvasSizeType = type;
        window->adjustCanvasSizeType(&document);
        EXPECT_EQ(canvas(), QSizeF(width, 3000)) << type.toStdString();
        EXPECT_EQ(document.pageSettings().defaultCanvasWidth(), width);
    }
}

// The sheet opens with the page's own size, or the content's extent and
// margin; the fields can be typed in only for a size of the page's own.
TEST_F(CanvasSizesTest, TheSheetOpensWithThePagesSize)
{
    const struct {
        const char *name;
        bool element;
        bool noMargin;
        int fixed;
        // The box reaches from 100 to 400 across and from 200 to 300 down. With a margin of 50
        // this gives 450 x 350, without it 400 x 300; the extent counts from the origin, not from
        // the box's own corner.
        QString width;
        QString height;
        int segment;
    } cases[] = {
        {"empty page", false, false, 0, "250", "100", 0},
        {"content", true, false, 0, "450", "350", 0},
        {"no export margin", true, true, 0, "400", "300", 0},
        {"own size", true, false, 1, "640", "480", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Inserted once and kept for the remaining cases, so the empty page has to come first.
        if (c.element && document.graphicsCount() == 0) {
            auto box = std::make_shared<SKTRectangle>();
            box->setBounds(QRectF(100, 200, 300, 100));
            document.insertGraphic(box, 0);
        }
        gNoExportMargin = c.noMargin;
        document.pageSettings().docSpecificFixedCanvasFlag = c.fixed;
        document.pageSettings().docSpecificPageWidth = c.fixed ? 640 : 0;
        document.pageSettings().docSpecificPageHeight = c.fixed ? 480 : 0;
        AdjustCanvasSizeWindowController *sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_EQ(sheet->widthTextField()->text(), c.width);
        EXPECT_EQ(sheet->heightTextField()->text(), c.height);
        EXPECT_EQ(sheet->adjustmentSegmentedControl()->selectedSegment(), c.segment);
        EXPECT_EQ(sheet->widthTextField()->isEnabled(), c.fixed == 1);
        EXPECT_EQ(sheet->heightTextField()->isReadOnly(), c.fixed == 0);
        window->canvasSizeCommands().cancelAdjustCanvasWindowControllerSheet();
        EXPECT_FALSE(sheet->isVisible());
        // Cancelling leaves a result of 1 as well, so that value does not show that a size was
        // saved.
        EXPECT_EQ(sheet->result(), 1);
    }
}

// Saving stores the page's own size and sizes the canvas; the automatic
// segment clears it whatever the fields hold. Sides that are no whole
// number from 1 to 100,000 are refused and change nothing.
TEST_F(CanvasSizesTest, SavingTheSheetStoresTheSizeOrRefusesIt)
{
    const struct {
        int segment;
        QString width;
        // Blanks around a number are accepted, as in " 600 ", but "12.5" is refused and not
        // rounded.
        QString height;
        bool saved;
        int flag;
        QSize stored;
        QSizeF canvas;
    } cases[] = {
        {1, "800", " 600 ", true, 1, {800, 600}, {800, 600}},
        {1, "100000", "1", true, 1, {100000, 1}, {100000, 1}},
        {0, "abc", "-5", true, 0, {0, 0}, {1500, 3000}},
        {1, "abc", "600", false, 1, {640, 480}, {640, 480}},
        {1, "800", "-5", false, 1, {640, 480}, {640, 480}},
        {1, "0", "600", false, 1, {640, 480}, {640, 480}},
        {1, "100001", "600", false, 1, {640, 480}, {640, 480}},
        {1, "12.5", "600", false, 1, {640, 480}, {640, 480}},
        {1, "", "600", false, 1, {640, 480}, {640, 480}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.width + "x" + c.height).toStdString());
        PageSettings &settings = document.pageSettings();
        // Each case starts from an own size of 640 x 480 that is also applied to the canvas, so a
        // refused entry must leave both at these values.
        settings.docSpecificFixedCanvasFlag = 1;
        settings.docSpecificPageWidth = 640;
        settings.docSpecificPageHeight = 480;
        window->canvasSizeCommands().resetCanvasSize();
        // Cleared after the set-up, so that the flag checked below reflects only the sheet.
        document.setDocumentEdited(false);
        dialogs.alerts.clear();

        AdjustCanvasSizeWindowController *sheet = openSheet();
        sheet->adjustmentSegmentedControl()->setSelectedSegment(c.segment);
        // setText works on disabled and read-only fields too, so the automatic case can hold text
        // that is no number.
        sheet->widthTextField()->setText(c.width);
        sheet->heightTextField()->setText(c.height);
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);

        EXPECT_EQ(sheet->isVisible(), !c.saved);
        EXPECT_EQ(dialogs.alerts.size(), c.saved ? 0 : 1);
        EXPECT_EQ(settings.docSpecificFixedCanvasFlag, c.flag);
        EXPECT_EQ(QSize(settings.docSpecificPageWidth, settings.docSpecificPageHeight), c.stored);
        EXPECT_EQ(canvas(), c.canvas);
        EXPECT_EQ(document.isDocumentEdited(), c.saved);
        window->canvasSizeCommands().cancelAdjustCanvasWindowControllerSheet();
    }
}

// Resetting uses the page's own size only when both sides are above 0.
TEST_F(CanvasSizesTest, ResettingIgnoresAnUnusableOwnSize)
{
    const struct {
        int flag;
        int width;
        int height;
        QSizeF canvas;
    } cases[] = {
        {1, 640, 480, {640, 480}}, {0, 640, 480, {1500, 3000}}, {1, 0, 480, {1500, 3000}},
        {1, 640, -5, {1500, 3000}},
    };
    for (const auto &c : cases) {
        document.pageSettings().docSpecificFixedCanvasFlag = c.flag;
        document.pageSettings().docSpecificPageWidth = c.width;
        document.pageSettings().docSpecificPageHeight = c.height;
        // Gives the canvas 450 x 5000 first, a size no case expects, so a reset that did nothing
        // would fail.
        window->canvasSizeCommands().setMobileCanvasSize();
        window->canvasSizeCommands().resetCanvasSize();
        EXPECT_EQ(canvas(), c.canvas) << c.flag << " " << c.width << " " << c.height;
    }
}

// The print page size comes from the catalogue: by paper and cards in the
// editions that choose so (A4 with eight, Letter with ten), otherwise the
// sheet in use; a sheet the catalogue lacks leaves the default size.
TEST_F(CanvasSizesTest, ThePrintPageSizeAsksTheCatalogue)
{
    // Not looked up while gCardSheetBySegments is on: the catalogue is asked by count and paper
    // alone.
    document.pageSettings().labelSheetName = QStringLiteral("Business Cards");
    gCardSheetBySegments = true;
    window->paperSizeSegmentedControl()->setSelectedSegment(1);
    window->numOfCardsPerSheetSegmentedControl()->setSelectedSegment(1);
    window->canvasSizeCommands().adjustPageSize();
    window->paperSizeSegmentedControl()->setSelectedSegment(0);
    window->numOfCardsPerSheetSegmentedControl()->setSelectedSegment(0);
    window->canvasSizeCommands().adjustPageSize();
    EXPECT_EQ(print.asked, QStringList({"8 on A4", "10 on na-letter"}));
    EXPECT_EQ(print.reset, QStringList({"Business Cards", "Business Cards"}));
    EXPECT_EQ(canvas(), QSizeF(252, 144));

    print.asked.clear();
    gCardSheetBySegments = false;
    document.pageSettings().labelSheetName = QStringLiteral("Unknown Sheet");
    // The resets above left 252 x 144 in these globals; other values show that the canvas takes
    // the default size and not the cards'.
    gCanvasDefaultWidth = 1000;
    gCanvasDefaultHeight = 800;
    window->canvasSizeCommands().adjustPageSize();
    EXPECT_EQ(print.asked, QStringList({"Unknown Sheet"}));
    // reset was not cleared, so a size of 2 means that the unknown sheet added no entry.
    EXPECT_EQ(print.reset.size(), 2);
    EXPECT_EQ(canvas(), QSizeF(1000, 800));
}

// Turning the print page by 90 degrees swaps the canvas and turning it back
// restores it; a sheet turned of its own stays turned.
TEST_F(CanvasSizesTest, RotationSwapsTheCanvasAndRestoresIt)
{
    document.pageSettings().labelSheetName = QStringLiteral("Business Cards");
    window->canvasSizeCommands().rotateCanvas90Right();
    EXPECT_EQ(document.pageSettings().canvasRotation, 90);
    EXPECT_EQ(canvas(), QSizeF(144, 252));
    window->canvasSizeCommands().rotateCanvas0();
    EXPECT_EQ(document.pageSettings().canvasRotation, 0);
    EXPECT_EQ(canvas(), QSizeF(252, 144));
    EXPECT_EQ(print.asked, QStringList({"Business Cards", "Business Cards"}));

    print.sheet.rotateDegree = 90;
    // Asks for 0, but resetPrintCanvas returns 90 for a sheet with its own turn, and the page
    // stores the returned value and not the requested one.
    window->canvasSizeCommands().rotateCanvas0();
    EXPECT_EQ(document.pageSettings().canvasRotation, 90);
    EXPECT_EQ(canvas(), QSizeF(144, 252));
}
