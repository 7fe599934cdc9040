/*
 * Turns menu, toolbar and sheet actions into a canvas size and hands it to the window through
 * setConfirmedCanvasSize, the last step of every command that changes the size. CanvasSizes does
 * the choosing and parsing, and this class supplies the window's document and writes the page
 * settings. Presets and rotation change the settings under a PageSettingsEdit, so that Undo and
 * Redo can lay the canvas out again through the applier. The page-size sheet runs in two halves:
 * one method opens it and returns, and its buttons later call the save or cancel method.
 */
#include "CanvasSizeCommands.h"

#include "AdjustCanvasSizeWindowController.h"
#include "CanvasSizes.h"
#include "EditorToolbar.h"
#include "SKTWindowController.h"

#include "document/PageSettingsEdit.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "editor/controls/SegmentedControl.h"
#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The page-size sheet's refusal of a size.
constexpr const char *kUnusableCanvasSize =
    QT_TRANSLATE_NOOP("CanvasSizeCommands", "The width and height must be whole numbers from 1 to 100,000.");

} // namespace

CanvasSizeCommands::CanvasSizeCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void CanvasSizeCommands::applyCanvasPreset(const char *action)
{
    const CanvasSizes::Preset *preset = CanvasSizes::presetForAction(QString::fromLatin1(action));
    SKTDocument *document = window_.document();
    if (!preset || !document)
        return;
    // The edit has to exist before CanvasSizes::apply writes the settings, and it lives until the
    // function returns, so it spans the whole change. For the mobile, full and wide presets apply
    // writes nothing.
    const PageSettingsEdit edit(*document, {}, pageCanvasApplier());
    const QSize size = CanvasSizes::apply(*preset, document->pageSettings());
    window_.setConfirmedCanvasSize(size.width(), size.height());
}

std::function<void(SKTDocument &)> CanvasSizeCommands::pageCanvasApplier()
{
    // The family goes before its window: while it lives, so does the window.
    return [family = QPointer<CanvasSizeCommands>(this)](SKTDocument &page) {
        // The applier can be kept for a later Undo, so it holds a QPointer, which turns null when
        // the family is destroyed. The second test skips a page that the window no longer shows,
        // whose size would otherwise be put on another page's canvas.
        if (family && family->window_.document() == &page)
            family->applyPageCanvas(page);
    };
}

void CanvasSizeCommands::setCanvasSize()
{
    const EditorToolbar *toolbar = window_.toolbar();
    // Without a toolbar the segment is -1, which toolbarPreset treats like any value other than 0
    // and 1: the wide preset, 2500 by 50000.
    const CanvasSizes::Preset &preset = CanvasSizes::toolbarPreset(toolbar ? toolbar->selectedCanvasSizeSegment() : -1);
    applyCanvasPreset(preset.action);
}

void CanvasSizeCommands::setMailCanvasSize(QObject *sender)
{
    // The cast gives null for a null sender or one of another class, and then, as with a segment
    // outside 0 to 2, nothing changes.
    const auto *control = qobject_cast<const SegmentedControl *>(sender);
    if (const CanvasSizes::Preset *preset = control ? CanvasSizes::mailPreset(control->selectedSegment()) : nullptr)
        applyCanvasPreset(preset->action);
}

void CanvasSizeCommands::adjustCanvasSizeType()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    const QSize size = CanvasSizes::adjustCanvasSizeType(document->pageSettings());
    window_.setConfirmedCanvasSize(size.width(), size.height());
}

AdjustCanvasSizeWindowController *CanvasSizeCommands::adjustCanvasSizeWindowController() const
{
    return adjustCanvasSizeWindowController_;
}

void CanvasSizeCommands::showAdjustCanvasSheet()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    // Ending a sheet only hides it, so the previous one may still exist here as a child of the
    // window. deleteLater leaves the deletion to the event loop, so a sheet that is still handling
    // an event is not destroyed in the middle of it.
    if (adjustCanvasSizeWindowController_)
        adjustCanvasSizeWindowController_->deleteLater();
    auto *sheet = new AdjustCanvasSizeWindowController(&window_);
    adjustCanvasSizeWindowController_ = sheet;
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &CanvasSizeCommands::cancelAdjustCanvasWindowControllerSheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this,
            &CanvasSizeCommands::saveAdjustCanvasWindowControllerSheet);
    const CanvasSizes::SheetValues values = CanvasSizes::sheetValues(*document);
    sheet->widthTextField()->setText(QString::number(values.size.width()));
    sheet->heightTextField()->setText(QString::number(values.size.height()));
    using Sheet = AdjustCanvasSizeWindowController;
    sheet->adjustmentSegmentedControl()->setSelectedSegment(values.fixed ? Sheet::FixedSegment : Sheet::AutomaticSegment);
    // Called directly so that the fields match the starting segment without depending on whether
    // setSelectedSegment emits the edited signal.
    sheet->updateTypeOfCanvasSize();
    // open() returns at once instead of waiting for an answer, so everything above must be set up
    // first, and the outcome arrives through the two button connections.
    sheet->open();
}

void CanvasSizeCommands::saveAdjustCanvasWindowControllerSheet()
{
    AdjustCanvasSizeWindowController *sheet = adjustCanvasSizeWindowController_;
    SKTDocument *document = window_.document();
    if (!sheet || !document)
        return;
    const int segment = sheet->adjustmentSegmentedControl()->selectedSegment();
    const bool fixed = segment == AdjustCanvasSizeWindowController::FixedSegment;
    // Both sides are parsed even for the automatic size, but an unusable text matters only when
    // the fixed segment is chosen.
    const std::optional<int> width = CanvasSizes::typedSide(sheet->widthTextField()->text());
    const std::optional<int> height = CanvasSizes::typedSide(sheet->heightTextField()->text());
    // A size the canvas cannot take changes nothing; the sheet stays open.
    if (fixed && (!width || !height)) {
        DialogService::current().runAlert({QCoreApplication::translate("CanvasSizeCommands", kUnusableCanvasSize),
                                           {},
                                           {},
                                           AlertRequest::Style::Warning});
        return;
    }
    sheet->endSheet();
    PageSettings &settings = document->pageSettings();
    // The segment number itself is the stored flag: 1 is the value CanvasSizes tests for a page
    // with its own size. Typing 800 by 600 on the fixed segment stores 1, height 600 and width
    // 800; the automatic segment stores zeros for both sides, so no earlier size is left behind.
    settings.docSpecificFixedCanvasFlag = segment;
    settings.docSpecificPageHeight = fixed ? *height : 0;
    settings.docSpecificPageWidth = fixed ? *width : 0;
    // Saved with the page, so the page has changed.
    document->setDocumentEdited(true);
    // The check above has already returned if a fixed side was missing, so both optionals hold a
    // value here.
    if (fixed)
        window_.setConfirmedCanvasSize(*width, *height);
    else
        window_.setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}

void CanvasSizeCommands::cancelAdjustCanvasWindowControllerSheet()
{
    // The settings are untouched, since only the save method writes them. Cancel and Save both end
    // the sheet with code 1, so the dialog's result cannot tell them apart.
    if (adjustCanvasSizeWindowController_)
        adjustCanvasSizeWindowController_->endSheet();
}

void CanvasSizeCommands::resetCanvasSize()
{
    const SKTDocument *document = window_.document();
    // A window without a document still gets a size, the global default one.
    const QSize size = document ? CanvasSizes::pageCanvasSize(document->pageSettings())
                                : QSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
    window_.setConfirmedCanvasSize(size.width(), size.height());
}

void CanvasSizeCommands::adjustPageSize()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    PageSettings &settings = document->pageSettings();
    // Without a label sheet the stored rotation stays as it is, and the canvas still goes to the
    // default size.
    if (const LabelHelper *sheet =
            CanvasSizes::pageSizeSheet(settings, window_.paperSizeSegmentedControl()->selectedSegment(),
                                       window_.numOfCardsPerSheetSegmentedControl()->selectedSegment()))
        settings.canvasRotation = PrintServices::current().resetPrintCanvas(*sheet, settings.canvasRotation);
    // The defaults are read after resetPrintCanvas has run, so a default changed by that call is
    // the one used.
    window_.setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}

void CanvasSizeCommands::rotateCanvas(int degrees)
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    const PageSettingsEdit edit(*document, {}, pageCanvasApplier());
    // This is only the requested turn: applyPageCanvas passes it to resetPrintCanvas and stores
    // the answer in its place. The edit above must come first so that it covers both writes.
    document->pageSettings().canvasRotation = degrees;
    applyPageCanvas(*document);
}

// The print turn as the page's label sheet allows it, and the canvas of the
// page's settings.
void CanvasSizeCommands::applyPageCanvas(SKTDocument &document)
{
    PageSettings &settings = document.pageSettings();
    PrintServices &print = PrintServices::current();
    // The sheet is looked up by the page's stored name alone, whereas adjustPageSize may go by the
    // paper and cards controls. Undo and Redo come through here too, so the result must depend on
    // the page and not on what the controls show.
    if (const LabelHelper *sheet = print.grabLabelHelper(settings.labelSheetName))
        settings.canvasRotation = print.resetPrintCanvas(*sheet, settings.canvasRotation);
    window_.setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}
