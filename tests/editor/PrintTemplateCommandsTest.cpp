/*
 * Drives the print template pop-ups, the print settings window and the bleed switch of an open
 * site window, and checks what reaches the page in memory, its canvas and its saved text. A test
 * writes pages that carry template markers, opens the site, queues the answers to the coming
 * alerts and then picks a pop-up item. The choice passes through a confirmation and, depending on
 * the pop-up's family and the number of pages, a second question about the other pages. Answers
 * must be queued before the choice, because the alerts are answered while it runs. Templates and
 * print settings live in globals, which the fixture and the tests set directly.
 */
#include "SiteWindowFixture.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "editions/CataloguePrintServices.h"
#include "editor/FloatWindowController.h"
#include "editor/PageList.h"
#include "editor/PrintLayoutSheet.h"
#include "editor/PrintTemplateCommands.h"
#include "editor/PrintTemplatePopUps.h"
#include "platform/UndoManager.h"
#include "print/PrintSettingsWindowController.h"
#include "support/TestWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

namespace {

using Family = PrintTemplatePopUps::Family;

constexpr char kThirty[] = "Label - 30 Per Letter Sheet";
constexpr char kTen[] = "Label - 10 Per Letter Sheet";
constexpr char kFour[] = "Label - 4 Per Letter Sheet";

// The template markers a saved page carries.
QString markers(const QString &description, const QString &brand = {}, const QString &number = {})
{
    // The text places brand first and description last, while the parameters start with the
    // description, so the arg call reorders them. Passing all three in one arg call keeps a
    // percent sign in one value from being taken for a placeholder of the next.
    return QStringLiteral("\n//====LABEL_BRAND_START==%1==LABEL_BRAND_END\n"
                          "//====LABEL_TEMPLATENUMBER_START==%2==LABEL_TEMPLATENUMBER_END\n"
                          "//====LABEL_TEMPLATEDESCRIPTION_START==%3==LABEL_TEMPLATEDESCRIPTION_END\n")
        .arg(brand, number, description);
}

// Sites of a print edition, their pages on a sheet of the real catalogue;
// alerts answered from the script.
class PrintTemplateCommandsTest : public SiteWindowTest {
protected:
    // Assigns the template list afresh for each test, so a test may append to it or replace it
    // without affecting the next one.
    void SetUp() override
    {
        SiteWindowTest::SetUp();
        // Checks below depend on this density: ten inches come to 1440 pixels and a quarter inch
        // to 36.
        gPrintPixelsPerInch = 144.0f;
        print.loadPrintLabels();
        gPagesCarryLabelTemplate = true;
        // The order matters, since the tests choose by position: index 0 is the 30-label sheet
        // that openPages writes into its pages, 1 the 10-label sheet and 2 the 4-label sheet. Only
        // the first has a brand and number, so its pop-up title differs from its description.
        gPrintTemplateList = {makeLabelTemplate("Avery", "5160", kThirty, "na-letter"),
                              makeLabelTemplate("", "", kTen, "na-letter"),
                              makeLabelTemplate("", "", kFour, "na-letter")};
    }

    // Every page starts on the 30-label sheet, and the site opens on the first name given. The
    // list must not be empty, because first() needs an element.
    void openPages(const QStringList &names)
    {
        int x = 10;
        for (const QString &name : names)
            addPage(name, name.toUpper(), x += 10, markers(kThirty, "Avery", "5160"));
        openSite(names.first() + ".vorezevu");
    }

    // Acts as a user picking an item. QComboBox emits activated only for user interaction, so
    // setCurrentIndex alone would not count as a choice and the signal is emitted by hand. It goes
    // out even when the index is the current one, which lets a test pick the template already in
    // use.
    void choose(Family family, int index)
    {
        QComboBox *popUp = window->printTemplatePopUps().popUp(family);
        popUp->setCurrentIndex(index);
        emit popUp->activated(index);
    }

    // Reads the description back from the page's saved text, so it shows whether a change was
    // written, where document.pageSettings() shows only the open page in memory. If the page text
    // can't be had, an empty text is searched instead.
    QString sheetOnDisk(const QString &documentName) const
    {
        return DataCentre::grabMiddleString("//====LABEL_TEMPLATEDESCRIPTION_START==", "==LABEL_TEMPLATEDESCRIPTION_END",
                                            pageTextOnDisk(documentName).value_or(QString()));
    }

    QSizeF canvas() const { return window->_graphicView()->frameSize(); }

    // Lists the alerts asked so far in order, so that one comparison proves both which questions
    // came and that no others did.
    QStringList messages() const
    {
        QStringList asked;
        for (const AlertRequest &alert : dialogs.alerts)
            asked << alert.message;
        return asked;
    }

    // Declared before printSeam because members are destroyed in reverse order: the services must
    // outlive the seam that points to them.
    CataloguePrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
};

// A title joins brand, number and description, here "Avery", "5160" and the sheet name, and the
// pop-ups of all families show the same template.
TEST_F(PrintTemplateCommandsTest, ThePageOpensOnItsSheet)
{
    openPages({"a"});
    EXPECT_EQ(document.pageSettings().labelSheetName, kThirty);
    EXPECT_EQ(canvas(), QSizeF(1575, 600));
    for (int family = 0; family < PrintTemplatePopUps::FamilyCount; ++family)
        EXPECT_EQ(window->printTemplatePopUps().popUp(Family(family))->currentText(),
                  "Avery 5160 Label - 30 Per Letter Sheet");
}

TEST_F(PrintTemplateCommandsTest, TheSameItemOrCancelChangesNothing)
{
    openPages({"a", "b"});
    // Empties the record of saves, so the checks below see only those made by the choices.
    document.saved.clear();
    choose(Family::Label, 0);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << "the template in use asks nothing";
    EXPECT_TRUE(document.saved.isEmpty());

    // An answer is the position of a button: with "Change" and "Cancel", 1 cancels and 0 confirms.
    dialogs.alertAnswers = {1};
    choose(Family::Label, 1);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    const AlertRequest &asked = dialogs.alerts.first();
    EXPECT_EQ(asked.message, "Template Selection Changed");
    EXPECT_EQ(asked.informativeText,
              "New template selected: Label - 10 Per Letter Sheet\nExisting template: Label - 30 Per Letter Sheet\n\n"
              "Are you sure you wish to make this change?\n\nIn order to meet size requirements for the newly "
              "selected template, your current canvas size may change.");
    EXPECT_EQ(asked.buttons, QStringList({"Change", "Cancel"}));
    // After Cancel the sheet name, the template, the canvas and the pop-up must all still agree on
    // the old template, and nothing may be saved.
    EXPECT_EQ(document.pageSettings().labelSheetName, kThirty);
    EXPECT_EQ(document.pageSettings().labelTemplateHelper->templateDescription, kThirty);
    EXPECT_EQ(canvas(), QSizeF(1575, 600));
    EXPECT_TRUE(document.saved.isEmpty());
    EXPECT_EQ(window->printTemplatePopUps().popUp(Family::Label)->currentIndex(), 0) << "the pop-up shows it again";
}

TEST_F(PrintTemplateCommandsTest, TheLabelMakerAsksToRefreshOnlyASiteOfSeveralPages)
{
    openPages({"a"});
    dialogs.alertAnswers = {0};
    choose(Family::Label, 1);
    EXPECT_EQ(messages(), QStringList{"Template Selection Changed"}) << "one page: nothing more to ask";
    EXPECT_EQ(canvas(), QSizeF(1200, 600));
    EXPECT_EQ(window->_zoomingScrollView()->factorPopUpButton()->currentText(), "60%");
    // Compares the template objects themselves and not their descriptions, so a copy with equal
    // fields would fail.
    EXPECT_EQ(document.pageSettings().labelTemplateHelper, gPrintTemplateList.at(1)) << "the list's own template";
    EXPECT_EQ(sheetOnDisk("a.vorezevu"), kTen);
}

// A confirmed template is one undo step: Undo gives the page its template,
// its sheet and that sheet's canvas back, and Redo the new ones.
TEST_F(PrintTemplateCommandsTest, UndoGivesThePageItsTemplateAndCanvasBack)
{
    openPages({"a"});
    dialogs.alertAnswers = {0};
    choose(Family::Flyer, 1);
    UndoManager &undo = document.undoManager();
    // Stops here if nothing was recorded, since the undo and redo checks would then mean nothing.
    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    EXPECT_EQ(document.pageSettings().labelTemplateHelper->templateDescription, kThirty);
    EXPECT_EQ(document.pageSettings().labelSheetName, kThirty);
    EXPECT_EQ(canvas(), QSizeF(1575, 600));
    EXPECT_EQ(window->printTemplatePopUps().popUp(Family::Flyer)->currentIndex(), 0);
    EXPECT_TRUE(document.isDocumentEdited()) << "the page saved with the new template";
    undo.redo();
    EXPECT_EQ(document.pageSettings().labelTemplateHelper, gPrintTemplateList.at(1));
    EXPECT_EQ(document.pageSettings().labelSheetName, kTen);
    EXPECT_EQ(canvas(), QSizeF(1200, 600));
    EXPECT_EQ(window->printTemplatePopUps().popUp(Family::Flyer)->currentIndex(), 1);
}

// The two zeros answer "Change" and then "Yes". The saved text is checked for all three pages,
// because the open page alone would not show that the run reached the others.
TEST_F(PrintTemplateCommandsTest, YesCarriesTheTemplateToEveryPage)
{
    openPages({"a", "b", "c"});
    dialogs.alertAnswers = {0, 0};
    choose(Family::Label, 2);
    EXPECT_EQ(messages(), QStringList({"Template Selection Changed", "Would you like to refresh all designs?"}));
    EXPECT_EQ(dialogs.alerts.last().informativeText,
              "Would you like to refresh canvas dimensions for other designs saved in this project?");
    EXPECT_EQ(dialogs.alerts.last().buttons, QStringList({"Yes", "No"}));
    for (const QString page : {"a.vorezevu", "b.vorezevu", "c.vorezevu"})
        EXPECT_EQ(sheetOnDisk(page), kFour) << page.toStdString();
    const QString last = window->pageList().siteIconArray().last()->pageName();
    EXPECT_EQ(shownPage(), last) << "the window stays on the last page";
    EXPECT_EQ(canvas(), QSizeF(1050, 1500));
    // A template without brand and number is titled by its description alone, so the text equals
    // the sheet name with no leading blanks.
    for (int family = 0; family < PrintTemplatePopUps::FamilyCount; ++family)
        EXPECT_EQ(window->printTemplatePopUps().popUp(Family(family))->currentText(), kFour);
    EXPECT_EQ(window->windowOpacity(), 1.0);
}

TEST_F(PrintTemplateCommandsTest, ThePdfAuthorAsksToRefreshAndNoKeepsTheOtherPages)
{
    openPages({"a", "b"});
    // Confirms the template with 0 and then declines the refresh with 1, so just the shown page is
    // saved with the new sheet.
    dialogs.alertAnswers = {0, 1};
    choose(Family::Manual, 1);
    EXPECT_EQ(messages(), QStringList({"Template Selection Changed", "Would you like to refresh all pages?"}));
    EXPECT_EQ(dialogs.alerts.last().informativeText,
              "Would you like to refresh canvas dimensions for other pages in this project?");
    EXPECT_EQ(sheetOnDisk(shownPage()), kTen);
    const QString other = shownPage() == "a.vorezevu" ? "b.vorezevu" : "a.vorezevu";
    EXPECT_EQ(sheetOnDisk(other), kThirty) << "No leaves the other pages";
}

// With a single page the label family stops after the first question, but this family still asks
// the second, so two answers are queued.
TEST_F(PrintTemplateCommandsTest, ThePdfAuthorAsksEvenForOnePage)
{
    openPages({"a"});
    dialogs.alertAnswers = {0, 0};
    choose(Family::Manual, 1);
    EXPECT_EQ(messages(), QStringList({"Template Selection Changed", "Would you like to refresh all pages?"}));
    EXPECT_EQ(sheetOnDisk("a.vorezevu"), kTen);
}

// Unlike the label family, whose run ends on the last page, this one must return to the first page
// in the list.
TEST_F(PrintTemplateCommandsTest, FoldingTabsFollowAndTheFirstPageShowsAgain)
{
    openPages({"a", "b"});
    dialogs.alertAnswers = {0, 0};
    choose(Family::FoldingCard, 1);
    EXPECT_EQ(messages(), QStringList({"Template Selection Changed", "Would you like to refresh other folding tabs?"}));
    EXPECT_EQ(sheetOnDisk("a.vorezevu"), kTen);
    EXPECT_EQ(sheetOnDisk("b.vorezevu"), kTen);
    EXPECT_EQ(shownPage(), window->pageList().siteIconArray().first()->pageName());

    // The notification carries the open page's template to every page.
    document.pageSettings().labelTemplateHelper = gPrintTemplateList.at(2);
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::callRefreshTabs), nullptr);
    EXPECT_EQ(sheetOnDisk("a.vorezevu"), kFour);
    EXPECT_EQ(sheetOnDisk("b.vorezevu"), kFour);
    EXPECT_EQ(shownPage(), window->pageList().siteIconArray().first()->pageName());
}

TEST_F(PrintTemplateCommandsTest, APageThatCannotBeSavedStopsTheRunAndIsNamed)
{
    openPages({"a", "b", "c"});
    // Takes the order from the page list instead of from the names passed to openPages, since the
    // run is expected to follow the list.
    QStringList order;
    for (const QuibNSButton *button : window->pageList().siteIconArray())
        order << button->pageName();
    // The middle page fails, which leaves one page before it to prove the work done so far is kept
    // and one after it to prove the run stopped.
    const QString failing = order.at(1);
    document.failingPage = failing;
    // Answers "Change", then "Yes", then closes the alert that names the failing page.
    dialogs.alertAnswers = {0, 0, 0};
    choose(Family::Label, 2);
    ASSERT_EQ(dialogs.alerts.size(), 3);
    EXPECT_EQ(dialogs.alerts.last().message, failing + " could not be saved");
    EXPECT_EQ(sheetOnDisk(order.at(0)), kFour);
    EXPECT_EQ(sheetOnDisk(order.at(2)), kThirty) << "the run stops at the page";
    EXPECT_EQ(window->windowOpacity(), 1.0) << "the window shows again";
}

// The flyers' template names its paper "Tabloid-Oversize"; once applied,
// the list holds the sheet's "Tabloid Oversize".
TEST_F(PrintTemplateCommandsTest, AppliedTemplatesTakeTheSheetsPaperInTheList)
{
    // Appended before the site opens, so it is in the list from the start; after the three
    // standard templates it has index 3, the one chosen below.
    gPrintTemplateList << makeLabelTemplate("", "", "Tabloid Oversize - Landscape", "Tabloid-Oversize");
    openPages({"a"});
    dialogs.alertAnswers = {0};
    choose(Family::Flyer, 3);
    EXPECT_EQ(messages(), QStringList{"Template Selection Changed"}) << "flyers ask nothing more";
    EXPECT_EQ(gPrintTemplateList.at(3)->paperSize, "Tabloid Oversize");
    EXPECT_EQ(document.pageSettings().labelTemplateHelper, gPrintTemplateList.at(3));
    EXPECT_EQ(canvas(), QSizeF(2700, 1800));
}

// For labels the brand and number before "Label" are dropped and surrounding blanks and tabs
// trimmed, so "Avery 5160 Label - 30 Per Letter Sheet" gives the bare sheet name. A title without
// that prefix stays whole. For flyers only the outer whitespace goes, so "Avery" remains part of
// the name.
TEST_F(PrintTemplateCommandsTest, ChosenSheetNames)
{
    const struct {
        Family family;
        const char *title;
        const char *sheet;
    } cases[] = {
        {Family::Label, "Avery 5160 Label - 30 Per Letter Sheet", kThirty},
        {Family::Label, "\tLabel - 4 Per Letter Sheet ", kFour},
        {Family::Label, "Post Card - 4\" x 6\"", "Post Card - 4\" x 6\""},
        {Family::Flyer, " Avery Label - 30 Per Letter Sheet\t", "Avery Label - 30 Per Letter Sheet"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrintTemplateCommands::chosenSheetName(c.family, c.title), c.sheet) << c.title;
}

// Follows the settings window through opening, saving, reopening and resetting. The fields and the
// globals differ after a reset: the start row shows "1" while the global holds 0, but a typed "3"
// is stored as 3.
TEST_F(PrintTemplateCommandsTest, PrintSettingsShowSaveAndReset)
{
    openPages({"a"});
    window->printLayoutSheet().launchPrintSettings();
    PrintSettingsWindowController *settings = window->printLayoutSheet().printSettingsWindowController();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), "Print Settings");
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->startingRowSpotTextField()->text(), "1");
    EXPECT_EQ(settings->startingColumnSpotTextField()->text(), "1");
    EXPECT_EQ(settings->topMarginOffsetTextField()->text(), "0");
    EXPECT_EQ(settings->leftMarginOffsetTextField()->text(), "0");

    settings->startingRowSpotTextField()->setText("3");
    settings->startingColumnSpotTextField()->setText("2");
    settings->topMarginOffsetTextField()->setText("72");
    // Far beyond the limit on purpose: ten inches at 144 pixels per inch is 1440, so -5000 is
    // stored as -1440, while 72 above is within range and is kept.
    settings->leftMarginOffsetTextField()->setText("-5000");
    settings->saveButton()->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(gPrintStartRow, 3);
    EXPECT_EQ(gPrintStartColumn, 2);
    EXPECT_EQ(gPrintTopOffset, 72);
    EXPECT_EQ(gPrintLeftOffset, -1440) << "offsets stay within ten inches";

    window->printLayoutSheet().launchPrintSettings();
    EXPECT_EQ(window->printLayoutSheet().printSettingsWindowController(), settings) << "made once";
    EXPECT_EQ(settings->startingRowSpotTextField()->text(), "3");
    settings->resetButton()->click();
    EXPECT_EQ(settings->startingRowSpotTextField()->text(), "1");
    EXPECT_EQ(settings->startingColumnSpotTextField()->text(), "1");
    EXPECT_EQ(settings->topMarginOffsetTextField()->text(), "0");
    EXPECT_EQ(settings->leftMarginOffsetTextField()->text(), "0");
    EXPECT_EQ(gPrintStartRow, 0);
    EXPECT_EQ(gPrintLeftOffset, 0);

    settings->startingRowSpotTextField()->setText("");
    settings->saveButton()->click();
    EXPECT_EQ(gPrintStartRow, 0) << "an empty field saves 0";
}

TEST_F(PrintTemplateCommandsTest, TheBleedSwitchGrowsAndRestoresTheCanvas)
{
    // Replaces the whole list, so the business card is the one template there is and the page's
    // markers name it.
    gPrintTemplateList = {makeLabelTemplate("", "", "Business Card - 10 Per Letter Sheet", "na-letter")};
    addPage("a", "A", 10, markers("Business Card - 10 Per Letter Sheet"));
    openSite("a.vorezevu");
    EXPECT_EQ(canvas(), QSizeF(1050, 600));

    window->printLayoutSheet().setupPrintLayoutView();
    QCheckBox *bleed = window->printLayoutSheet().bleedCheckbox();
    ASSERT_NE(bleed, nullptr);
    EXPECT_EQ(bleed->text(), "Set canvas size to include 0.25\" bleed");
    EXPECT_FALSE(bleed->isChecked());
    bleed->click();
    EXPECT_TRUE(gPrintBleed);
    // Both sides grow by 36 pixels, a quarter inch at 144 pixels per inch: 1050 becomes 1086 and
    // 600 becomes 636.
    EXPECT_EQ(canvas(), QSizeF(1086, 636));

    window->printLayoutSheet().setupPrintLayoutView();
    QCheckBox *again = window->printLayoutSheet().bleedCheckbox();
    // The old pointer is compared only as an address; after the view is set up again, work with
    // the new switch. Its state must come from gPrintBleed or the like, not from the earlier
    // widget.
    EXPECT_NE(again, bleed) << "a new switch each time";
    EXPECT_TRUE(again->isChecked());
    again->click();
    EXPECT_FALSE(gPrintBleed);
    EXPECT_EQ(canvas(), QSizeF(1050, 600));
    window->endFloatSheet();
}

// The wheel over the template pop-up changes no sheet unless the pop-up
// has keyboard focus: the page keeps its template and nothing is asked.
TEST_F(PrintTemplateCommandsTest, TheWheelOverAnUnfocusedTemplatePopUpChangesNothing)
{
    openPages({"a", "b"});
    document.saved.clear();
    QComboBox *popUp = window->printTemplatePopUps().popUp(Family::Label);
    popUp->show();
    // Sends one wheel notch downwards, which on a combo box means the next item, and returns
    // whether the event was accepted. sendEvent delivers it directly, so the result is known on
    // return.
    const auto turn = [popUp] {
        const QPointF at = QRectF(popUp->rect()).center();
        QWheelEvent notch(at, popUp->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(popUp, &notch);
        return notch.isAccepted();
    };
    EXPECT_FALSE(turn());
    EXPECT_EQ(popUp->currentIndex(), 0);
    EXPECT_FALSE(popUp->hasFocus()) << "the wheel gives no focus";
    EXPECT_TRUE(dialogs.alerts.isEmpty());
    EXPECT_EQ(document.pageSettings().labelSheetName, kThirty);
    EXPECT_TRUE(document.saved.isEmpty());

    // Cancels the confirmation that the second turn is expected to bring.
    dialogs.alertAnswers = {1};
    window->activateWindow();
    popUp->setFocus();
    // Focus can arrive some time after the request, once the window is active, so the test waits
    // for it; without focus the second turn would only repeat the first case.
    ASSERT_TRUE(TestWait::until([popUp] { return popUp->hasFocus(); }, 60000));
    EXPECT_TRUE(turn());
    EXPECT_EQ(messages(), QStringList{"Template Selection Changed"}) << "a focused pop-up takes the wheel";
}

} // namespace
