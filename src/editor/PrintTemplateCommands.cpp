/*
 * Gives the page shown the print template chosen in a pop-up and, if the user agrees, carries it
 * to the other pages. A choice is confirmed, applied as one undo step and saved; only then does
 * the template family decide whether to ask about the rest. A run over the pages opens each in the
 * window, changes its settings and saves it, stopping at the first failure. Canvas sizes travel
 * through globals: resetPrintCanvas() comes first, then setConfirmedCanvasSize() passes them to
 * the window.
 */
#include "PrintTemplateCommands.h"

#include "HiddenWindow.h"
#include "PageList.h"
#include "QuibNSButton.h"
#include "SKTWindowController.h"

#include "canvas/SKTZoomingScrollView.h"
#include "document/PageSettingsEdit.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BlankTrim.h"
#include "platform/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>

#include <memory>

namespace {

using Family = PrintTemplatePopUps::Family;

constexpr char kTextContext[] = "PrintTemplateCommands";
constexpr char kSelectionChanged[] = "Template Selection Changed";
constexpr char kSelectionChangedDetail[] =
    "New template selected: %1\nExisting template: %2\n\nAre you sure you wish to make this change?\n\n"
    "In order to meet size requirements for the newly selected template, your current canvas size may change.";
constexpr char kChange[] = "Change";
constexpr char kCancel[] = "Cancel";
constexpr char kYes[] = "Yes";
constexpr char kNo[] = "No";
constexpr char kOk[] = "OK";
constexpr char kRefreshDesigns[] = "Would you like to refresh all designs?";
constexpr char kRefreshDesignsDetail[] =
    "Would you like to refresh canvas dimensions for other designs saved in this project?";
constexpr char kRefreshPages[] = "Would you like to refresh all pages?";
constexpr char kRefreshPagesDetail[] = "Would you like to refresh canvas dimensions for other pages in this project?";
constexpr char kRefreshTabs[] = "Would you like to refresh other folding tabs?";
constexpr char kRefreshTabsDetail[] =
    "Would you like to auto adjust canvas dimensions for other designs (folding tabs) in this project?";
constexpr char kPageNotRefreshed[] = "%1 could not be saved";
constexpr char kPageNotRefreshedDetail[] = "The pages after it in the list keep the template they had.";
constexpr QLatin1String kLabelWord{"Label"};

// The English text is the key of the translation, so rewording one of the constants loses its
// translated form until the translation files follow.
QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Closes the progress window however the run ends.
class ProgressWindowScope {
public:
    ProgressWindowScope() { DataCentre::showProgressIndicator(); }
    ~ProgressWindowScope() { DataCentre::dismissProgressIndicator(); }
    // A copy would dismiss the progress window a second time, possibly while the run is still
    // going.
    ProgressWindowScope(const ProgressWindowScope &) = delete;
    ProgressWindowScope &operator=(const ProgressWindowScope &) = delete;
};

} // namespace

PrintTemplateCommands::PrintTemplateCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

QString PrintTemplateCommands::chosenSheetName(Family family, const QString &title)
{
    const QString trimmed = BlankTrim::trimmed(title);
    if (family != Family::Label)
        return trimmed;
    // The sheet name starts at the first "Label", matched with its capital: "Plain Label 12" has
    // it at 6 and gives "Label 12". A title without the word is used whole.
    const qsizetype label = trimmed.indexOf(kLabelWord);
    return label < 0 ? trimmed : trimmed.mid(label);
}

void PrintTemplateCommands::templateSelectionUpdated(Family family)
{
    SKTDocument *document = window_.document();
    QComboBox *popUp = window_.printTemplatePopUps().popUp(family);
    // The row also serves as the index into gPrintTemplateList below, so pop-up and list must keep
    // the same order. No pop-up and no selection both give -1 and end here.
    const int index = popUp ? popUp->currentIndex() : -1;
    if (!document || index < 0 || index >= gPrintTemplateList.size())
        return;
    PageSettings &settings = document->pageSettings();
    const QString chosen = chosenSheetName(family, popUp->currentText());
    // Choosing the sheet the page already has asks nothing, saves nothing and leaves no undo step.
    if (chosen == settings.labelSheetName)
        return;
    const std::optional<int> answer = DialogService::current().runAlert(
        {text(kSelectionChanged), text(kSelectionChangedDetail).arg(chosen, settings.labelSheetName),
         {text(kChange), text(kCancel)}, AlertRequest::Style::Warning});
    // Button 0 is Change. Cancel and an alert closed without an answer both differ from 0, and the
    // pop-up, which already shows the new title, is put back to the page's template.
    if (answer != 0) {
        selectTemplateInPopUps(settings.labelTemplateHelper);
        return;
    }

    PrintServices &print = PrintServices::current();
    const LabelHelper *sheet = print.grabLabelHelper(chosen);
    const LabelTemplatePointer chosenTemplate = gPrintTemplateList.at(index);
    {
        // The page's template and the canvas of its sheet are one undo step:
        // Undo gives the page its template back, and the canvas that sheet's.
        const PageSettingsEdit edit(*document, {}, templateRestorer());
        // Sheet name and rotation change together or not at all: for a choice the catalogue lacks,
        // the page keeps both and takes only the template.
        if (sheet) {
            settings.labelSheetName = chosen;
            settings.canvasRotation = print.resetPrintCanvas(*sheet, settings.canvasRotation);
        }
        window_.setConfirmedCanvasSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
        if (family == Family::Label)
            showZoom();
        // The list's own template: the sheet's paper shows in the list too.
        if (sheet)
            chosenTemplate->paperSize = sheet->paperSize;
        settings.labelTemplateHelper = chosenTemplate;
        selectTemplateInPopUps(chosenTemplate);
    }
    // Saved after the block has closed the undo step, and before a run over the pages can move the
    // window away from this one.
    window_.saveCurrentPage();

    switch (family) {
    case Family::Label:
        // With a single page there is nothing else to refresh, so the question is left out.
        if (window_.sitePages().siteIconArray().size() > 1 && askToRefresh(kRefreshDesigns, kRefreshDesignsDetail)) {
            refreshAllPages(chosenTemplate, sheet);
            // The page shown is read again as its file now stands.
            if (document->refreshDocument())
                setCurrentTemplateSelectionValue();
        }
        break;
    case Family::Manual:
        if (askToRefresh(kRefreshPages, kRefreshPagesDetail))
            refreshAllPages(chosenTemplate, sheet);
        break;
    case Family::FoldingCard:
        if (askToRefresh(kRefreshTabs, kRefreshTabsDetail))
            refreshTabs(chosenTemplate, sheet);
        break;
    case Family::Flyer:
    case Family::BusinessCard:
    case Family::ECard:
    case Family::Envelope:
        break;
    }
    window_.refreshPageListingDisplay();
}

std::function<void(SKTDocument &)> PrintTemplateCommands::templateRestorer()
{
    // The family goes before its window: while it lives, so does the window.
    return [family = QPointer<PrintTemplateCommands>(this)](SKTDocument &page) {
        // An undo step can outlive this object or run when the window shows another document,
        // whose canvas and pop-ups must not take this page's template.
        if (!family || family->window_.document() != &page)
            return;
        // Goes first because it works out the canvas size that the next line reads from the
        // globals.
        family->setCurrentTemplateSelectionValue();
        family->window_.setConfirmedCanvasSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
    };
}

// Treats the page's stored template as the authority and brings sheet name, paper, rotation and
// pop-ups in line with it. The window is not told the new canvas size here; a caller that needs
// that does it afterwards, as templateRestorer() does.
void PrintTemplateCommands::setCurrentTemplateSelectionValue()
{
    SKTDocument *document = window_.document();
    if (!document || !document->pageSettings().labelTemplateHelper)
        return;
    PageSettings &settings = document->pageSettings();
    const LabelTemplatePointer printTemplate = settings.labelTemplateHelper;
    PrintServices &print = PrintServices::current();
    // A template of no sheet keeps its own paper and leaves the canvas.
    if (const LabelHelper *sheet = print.grabLabelHelper(printTemplate->templateDescription)) {
        settings.labelSheetName = printTemplate->templateDescription;
        printTemplate->paperSize = sheet->paperSize;
        settings.canvasRotation = print.resetPrintCanvas(*sheet, settings.canvasRotation);
    }
    selectTemplateInPopUps(printTemplate);
}

void PrintTemplateCommands::refreshTabs(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet)
{
    // After a failed run the window stays where the run stopped; only a complete one goes on to
    // show the first page of the list.
    if (!printTemplate || !applyToEveryPage(printTemplate, sheet, false))
        return;
    selectTemplateInPopUps(printTemplate);
    const QList<QuibNSButton *> buttons = window_.pageList().siteIconArray();
    if (!buttons.isEmpty())
        window_.switchToPage(buttons.first());
}

void PrintTemplateCommands::callRefreshTabs()
{
    const SKTDocument *document = window_.document();
    if (!document || !document->pageSettings().labelTemplateHelper)
        return;
    // Held in a variable of its own, because the run opens other pages and writes to the very
    // settings this was read from.
    const LabelTemplatePointer printTemplate = document->pageSettings().labelTemplateHelper;
    refreshTabs(printTemplate, PrintServices::current().grabLabelHelper(printTemplate->templateDescription));
}

void PrintTemplateCommands::refreshAllPages(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet)
{
    // Does not return to the page shown before: after a complete run the window is left on the
    // last page of the list.
    if (printTemplate)
        applyToEveryPage(printTemplate, sheet, true);
}

bool PrintTemplateCommands::applyToEveryPage(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet,
                                             bool reportProgress)
{
    // Declared before the hidden window so that it is destroyed after it: the editor is back in
    // sight before the progress window closes.
    std::unique_ptr<ProgressWindowScope> progress;
    std::unique_ptr<HiddenWindow> hidden;
    if (reportProgress) {
        progress = std::make_unique<ProgressWindowScope>();
        hidden = std::make_unique<HiddenWindow>(&window_);
    }
    const QList<QuibNSButton *> buttons = window_.pageList().siteIconArray();
    const int count = int(buttons.size());
    for (int i = 0; i < count; ++i) {
        const QString page = buttons.at(i)->pageName();
        // The order of the two tests matters: applying the template after a failed switch would
        // change the page still on show. If the third of five pages fails, the first two are
        // already saved with the template and the last two are untouched.
        if (window_.switchToPage(buttons.at(i)) != SKTWindowController::PageSwitch::Switched
            || !applyToOpenPage(printTemplate, sheet)) {
            // Both go before the alert, which would otherwise wait for an answer while the editor
            // is hidden and the progress window still open.
            hidden.reset();
            progress.reset();
            DialogService::current().runAlert({text(kPageNotRefreshed).arg(page), text(kPageNotRefreshedDetail),
                                               {text(kOk)}, AlertRequest::Style::Warning});
            return false;
        }
        if (reportProgress)
            DataCentre::updateProgressBar(i, count, page);
    }
    // The loop reports pages from 0, so four pages give 0 to 3 of 4; this last call fills the bar.
    if (reportProgress)
        DataCentre::updateProgressBar(count, count, QString());
    return true;
}

// Needs an open document, which the successful switch just before it provides. The settings are
// written directly, without the undo step that a choice in the pop-up gets. Without a sheet the
// page takes the template but keeps its sheet name and rotation.
bool PrintTemplateCommands::applyToOpenPage(const LabelTemplatePointer &printTemplate, const LabelHelper *sheet)
{
    SKTDocument *document = window_.document();
    PageSettings &settings = document->pageSettings();
    settings.labelTemplateHelper = printTemplate;
    if (sheet) {
        settings.labelSheetName = sheet->printDescription;
        settings.canvasRotation = PrintServices::current().resetPrintCanvas(*sheet, settings.canvasRotation);
    }
    window_.setConfirmedCanvasSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
    // The save belongs to a run over all pages, and writes the file even
    // when nothing else changed.
    document->savingState().loopThroughFlag = true;
    ++document->savingState().documentChangedCounter;
    document->setDocumentEdited(true);
    const bool saved = window_.saveCurrentPage();
    // Cleared whether or not the save succeeded, so that a later ordinary save is not taken for
    // part of a run.
    document->savingState().loopThroughFlag = false;
    return saved;
}

bool PrintTemplateCommands::askToRefresh(const char *message, const char *informativeText) const
{
    // An alert closed without an answer compares unequal to 0 and so counts as No.
    return DialogService::current().runAlert(
               {text(message), text(informativeText), {text(kYes), text(kNo)}, AlertRequest::Style::Warning})
           == 0;
}

void PrintTemplateCommands::showZoom() const
{
    const float zoom = gDefaultZoomFactor;
    // The label drops any fraction while the scale keeps it: a factor of 0.625 shows as "62%" but
    // still zooms by 0.625.
    window_._zoomingScrollView()->updateScale(QStringLiteral("%1%").arg(int(zoom * 100)), zoom);
}

void PrintTemplateCommands::selectTemplateInPopUps(const LabelTemplatePointer &printTemplate) const
{
    // A page without a template leaves the pop-ups as they are.
    if (printTemplate)
        window_.printTemplatePopUps().selectTitle(PrintTemplatePopUps::titleForTemplate(*printTemplate));
}
