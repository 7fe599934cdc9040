/*
 * Turns pages into label sheets in two worker phases, with a print or save panel between them. The
 * commands check the page and sheet, choose pictures and slots, and meet in start, which sets
 * painter_ and stop_ and writes the last sheet to the work folder. Its result comes back to
 * handOver, which opens the panel; paintSheets then sends the worker out again for the real
 * output. The runs finish in end, which clears the shared state and emits compositionEnded. A set
 * painter_ marks a run under way, and stop_ is the one flag both phases watch.
 */
#include "LabelSheetCommands.h"

#include "CanvasSizeCommands.h"
#include "FontOrnamentWindowController.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/LabelSheetPlacement.h"
#include "editions/PrintSheetValues.h"
#include "editions/RuntimeState.h"
#include "editor/ActionBinding.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/controls/SharedPopover.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/ProgressIndicatorServices.h"
#include "platform/ui/ProgressIndicatorWindowController.h"
#include "print/PrintPanel.h"
#include "print/PrintPaper.h"
#include "publish/PageImageExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <algorithm>

namespace {

constexpr char kTextContext[] = "LabelSheetCommands";
constexpr char kNoLabelsMessage[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "No Labels To Print");
constexpr char kNoSlotsText[] = QT_TRANSLATE_NOOP(
    "LabelSheetCommands", "The page's label sheet has no rows or columns of labels. Choose a template for the page "
                          "and try again.");
constexpr char kNoPagesText[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "The site has no pages to put on the sheet.");
constexpr char kNoCardPagesText[] = QT_TRANSLATE_NOOP(
    "LabelSheetCommands", "The card's pages are the pages named 1 and 2 (outside) and 3 and 4 (inside); the site has "
                          "none of them.");
constexpr char kNoPictureText[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "No picture of the page could be made.");
constexpr char kBlankLabelsMessage[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "Some Labels Are Blank");
constexpr char kBlankLabelsText[] = QT_TRANSLATE_NOOP(
    "LabelSheetCommands", "These page pictures could not be read, so their labels stay blank:\n\n%1\n\n"
                          "Open and save those pages, then try again.");
constexpr char kNotSavedMessage[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "The Sheet Was Not Saved");
constexpr char kNotWrittenText[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "“%1” could not be written.");
constexpr char kNotPrintedMessage[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "The Sheet Was Not Printed");
constexpr char kNotPrintedText[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "The printer could not take the sheet.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("LabelSheetCommands", "OK");
constexpr char kOpenWebsiteAction[] = "openWebsite";
constexpr char kGreetingCardEdition[] = "Kestrane Greeting Card Zezuvavi";

// The messages above are marked for translation where they are defined but looked up here, at the
// time of use, under the same context name.
QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

void warn(const char *message, const QString &informative)
{
    DialogService::current().runAlert({text(message), informative, {text(kOk)}, AlertRequest::Style::Warning});
}

} // namespace

LabelSheetCommands::LabelSheetCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

// A composition under way is stopped before the window goes; its result
// is dropped with this object.
LabelSheetCommands::~LabelSheetCommands()
{
    // The flag is raised before the wait, so that the worker can leave early instead of holding up
    // the closing window until its sheets are finished. The wait also keeps this object's members
    // alive for as long as the worker may use them.
    if (worker_) {
        if (stop_)
            *stop_ = true;
        worker_->wait();
    }
}

void LabelSheetCommands::printSheetWithSameLabels() { compose(Labels::Same, Output::Print); }

void LabelSheetCommands::printSheetWithDifferentLabels()
{
    if (isEditorInMultiDocMode())
        compose(Labels::Different, Output::Print);
}

void LabelSheetCommands::exportSheetSameLabel() { compose(Labels::Same, Output::Export); }

void LabelSheetCommands::exportSheetDifferentLabels() { compose(Labels::Different, Output::Export); }

bool LabelSheetCommands::isEditorInMultiDocMode()
{
    if (!window_.openWebsiteFolderPath().isEmpty())
        return true;
    const AlertRequest alert{MultiDocMessage, MultiDocText, {OpenSiteButton, DismissButton},
                             AlertRequest::Style::Warning};
    // Answer 0 is the first button, OpenSiteButton. The result is false even then: the command
    // that asked is dropped and has to be chosen again once a site is open.
    if (DialogService::current().runAlert(alert) == 0) {
        window_.close();
        ActionBinding::current().sendAction(QString::fromLatin1(kOpenWebsiteAction), nullptr);
    }
    return false;
}

QString LabelSheetCommands::cardPath() const { return QDir(gWorkingFolderPath).filePath(CardFileName); }

std::optional<PrintSheetValues> LabelSheetCommands::prepareSheet(bool savePage)
{
    SKTDocument *document = window_.document();
    // A second run would replace the painter_ and stop_ that the first still relies on, so it is
    // turned away here without a message.
    if (isComposing() || !document)
        return std::nullopt;
    // The page's picture must be the page as it is now.
    if (savePage && !document->fileURL().isEmpty())
        window_.saveCurrentPage();
    // Runs before the values are read, so that they describe the sheet after the adjustment.
    window_.canvasSizeCommands().adjustPageSize();
    const PrintSheetValues values = PrintSheetValues::current();
    // Without a row or a column there is no slot to place a label on, so the callers get no values
    // to divide the sheet by.
    if (values.rowsPerSheet <= 0 || values.columnsPerSheet <= 0) {
        warn(kNoLabelsMessage, text(kNoSlotsText));
        return std::nullopt;
    }
    return values;
}

void LabelSheetCommands::compose(Labels labels, Output output)
{
    // True for a print, false for an export, so an export does not save the page first.
    const std::optional<PrintSheetValues> values = prepareSheet(output == Output::Print);
    if (!values)
        return;
    const LabelSheetPlacement placement(*values, window_.document()->pageSettings().canvasRotation);
    PagePictures pictures;
    if (labels == Labels::Different) {
        const QList<SitePage> &pages = window_.sitePages().siteIconArray();
        if (pages.isEmpty()) {
            warn(kNoLabelsMessage, text(kNoPagesText));
            return;
        }
        // A picture's place in this list is its image number for the painter, so the files must
        // stay in the order in which the slots are given out.
        for (const SitePage &page : pages)
            pictures.files << page.imagePath;
    } else if (!currentPagePicture(pictures)) {
        return;
    }
    start(labels == Labels::Same ? placement.sameLabels() : placement.differentLabels(int(pictures.files.size())),
          pictures, values->pixelsPerInch, output);
}

bool LabelSheetCommands::currentPagePicture(PagePictures &pictures)
{
    SKTDocument &document = *window_.document();
    const QList<SitePage> &pages = window_.sitePages().siteIconArray();
    // The page is looked up in the site by its file name without the folder; the answer is an
    // index into the same list, used just below.
    if (const std::optional<qsizetype> shown =
            window_.sitePages().findCurrentlySelectedQuibButton(QFileInfo(document.fileURL()).fileName())) {
        pictures.files << pages.at(*shown).imagePath;
        return true;
    }
    // A page of no site has no stored picture.
    pictures.made = PageImageExport::generatePNG(document, false);
    // A null image means the picture could not be made. The caller must then give up, as there is
    // neither a file nor an image to paint.
    if (pictures.made.isNull()) {
        warn(kNoLabelsMessage, text(kNoPictureText));
        return false;
    }
    return true;
}

void LabelSheetCommands::start(const LabelSheets &sheets, const PagePictures &pictures, float pixelsPerInch,
                               Output output, Card card)
{
    LabelSheetPainter painter(sheets, pictures.files, pixelsPerInch);
    // A made picture comes with an empty file list, so number 0 is free for it and is the image
    // the slots refer to.
    if (!pictures.made.isNull())
        painter.provideImage(0, pictures.made);
    start(painter, output, card);
}

void LabelSheetCommands::start(const LabelSheetPainter &composition, Output output, Card card)
{
    // From here isComposing answers true. The painter is shared because the second phase's worker
    // holds it as well, and the flag is new for each run, so an earlier stop cannot end this one.
    painter_ = std::make_shared<LabelSheetPainter>(composition);
    stop_ = std::make_shared<std::atomic_bool>(false);
    showProgress();
    // One label on one spot leaves the last sheet in the work folder as it
    // was; so does a stop.
    runOnWorker([last = painter_->lastSheet(), path = cardPath(), card, stop = stop_]() mutable {
        // The worker's copy of the last sheet holds its own share of the flag, which therefore
        // outlives a reset of stop_.
        last.setStopRequested([stop] { return stop->load(); });
        // A skipped card counts as written: nothing touches the file, and handOver has no failure
        // to report.
        return card == Card::Skipped || last.writePdf(path);
    },
                [this, output](bool cardWritten) { handOver(cardWritten, output); });
}

void LabelSheetCommands::runOnWorker(std::function<bool()> work, std::function<void(bool)> done)
{
    // The job may finish after this object is gone; the guarded pointer is then null and the
    // result is dropped.
    const QPointer<LabelSheetCommands> self(this);
    // Kept so that the destructor can wait for the thread. The second phase puts its own thread
    // here, after the first has handed back its result.
    worker_ = BackgroundJob::run<bool>(std::move(work), [self, done = std::move(done)](const bool &succeeded) {
        if (self)
            done(succeeded);
    });
}

void LabelSheetCommands::showProgress()
{
    progress_ = ProgressIndicatorServices::current().showProgressIndicator(true);
    if (progress_) {
        progress_->cancelButton()->show();
        // A run shows progress twice, in start and in paintSheets. The unique connection keeps a
        // button that is met again from being connected a second time.
        connect(progress_->cancelButton(), &QPushButton::clicked, this, &LabelSheetCommands::cancelComposition,
                Qt::UniqueConnection);
    }
}

void LabelSheetCommands::cancelComposition()
{
    // Raises the flag and nothing more. The run stays under way until the worker returns and end
    // clears it, so a new one cannot start in between.
    if (stop_)
        *stop_ = true;
}

QString LabelSheetCommands::cardTemplateDescription() const
{
    const SKTDocument *document = window_.document();
    const LabelTemplatePointer printTemplate = document ? document->pageSettings().labelTemplateHelper : nullptr;
    return printTemplate ? printTemplate->templateDescription : QString();
}

void LabelSheetCommands::printCard()
{
    if (isComposing() || !window_.document())
        return;
    // A quarter fold has both outside and inside on one sheet, so there is no side to ask about.
    if (cardTemplateDescription().contains(QuarterFold)) {
        printQuarterFoldCard();
        return;
    }
    const AlertRequest alert{CardMessage, CardTabText, {FrontAndBackButton, InsideButton, CancelButton},
                             AlertRequest::Style::Warning};
    // The answer is the button's index: 0 prints the outside, 1 the inside. Cancel, index 2, and a
    // closed alert without an answer both print nothing.
    const std::optional<int> answer = DialogService::current().runAlert(alert);
    if (answer == 0)
        printFrontPage();
    else if (answer == 1)
        printInsidePage();
}

void LabelSheetCommands::printFrontPage()
{
    const QString description = cardTemplateDescription();
    const bool vertical = description.contains(VerticalFold);
    // A vertical fold shows the back to the left of the front.
    const int frontTurn = vertical || description.contains(QuarterFold) ? 0 : 180;
    // With the site's pages in the order 1, 2, a vertical fold places 2 and then 1, both upright.
    // Another fold places 1 turned by 180 degrees and then 2 upright.
    printCardPages({{QStringLiteral("1"), frontTurn}, {QStringLiteral("2"), 0}}, vertical);
}

void LabelSheetCommands::printInsidePage() { printCardPages({{QStringLiteral("3"), 0}, {QStringLiteral("4"), 0}}, false); }

void LabelSheetCommands::printQuarterFoldCard()
{
    // Pages 1 and 2 are turned by 180 degrees; the others, such as 3 and 4, are not in the table
    // but are let in by the last argument.
    printCardPages({{QStringLiteral("1"), 180}, {QStringLiteral("2"), 180}}, false, true);
}

void LabelSheetCommands::printCardPages(const QHash<QString, int> &turns, bool lastFirst, bool everyPage)
{
    const std::optional<PrintSheetValues> values = prepareSheet(true);
    if (!values)
        return;
    // A copy, so reversing it below leaves the window's own page list in order.
    QList<SitePage> pages = window_.sitePages().siteIconArray();
    if (lastFirst)
        std::reverse(pages.begin(), pages.end());
    QStringList files;
    QList<int> pageTurns;
    for (const SitePage &page : std::as_const(pages)) {
        // The name without its last extension must match exactly: "1.html" gives "1" and is found,
        // while "1.old.html" gives "1.old" and is not.
        const QString name = QFileInfo(page.documentName).completeBaseName();
        if (!everyPage && !turns.contains(name))
            continue;
        // File and turn are appended together, so index i means the same page in both lists; the
        // loop below depends on it.
        files << page.imagePath;
        // A page without an entry gets 0, the default of value(), and so stays upright.
        pageTurns << turns.value(name);
    }
    if (files.isEmpty()) {
        warn(kNoLabelsMessage, text(kNoCardPagesText));
        return;
    }
    LabelSheetPainter painter(LabelSheetPlacement(*values).differentLabels(int(files.size())), files,
                              values->pixelsPerInch);
    for (int i = 0; i < pageTurns.size(); ++i)
        painter.turnImage(i, pageTurns.at(i));
    start(painter, Output::Print);
}

void LabelSheetCommands::printBusinessCard()
{
    const AlertRequest alert{CardMessage, BusinessCardText, {SingleCardButton, FullSheetButton, CancelButton},
                             AlertRequest::Style::Informational};
    // Index 0 opens the spot picker, 1 prints the full sheet; Cancel or no answer does nothing.
    const std::optional<int> answer = DialogService::current().runAlert(alert);
    if (answer == 0)
        showPrintSinglePopOver();
    else if (answer == 1)
        printSheetWithSameLabels();
}

void LabelSheetCommands::showPrintSinglePopOver()
{
    // A page that has no file yet is not saved here; the picker opens for it all the same.
    if (SKTDocument *document = window_.document(); document && !document->fileURL().isEmpty())
        window_.saveCurrentPage();
    selectDefaultLabelShapes(Output::Print);
}

void LabelSheetCommands::exportSingleLabelSheet()
{
    selectDefaultLabelShapes(Output::Export);
    // Without a document no picker was made, so there is nothing for the hint to explain.
    if (!picker_)
        return;
    auto *hint = new QLabel(tr(SingleLabelHint));
    hint->setWordWrap(true);
    hint->setMargin(12);
    hint->setFixedWidth(260);
    window_.sharedPopover().replace(hint, &window_);
    window_.showQuibPopOver();
}

void LabelSheetCommands::selectDefaultLabelShapes(Output output)
{
    if (!window_.document())
        return;
    window_.canvasSizeCommands().adjustPageSize();
    // Closes a picker left from an earlier command, so that two are not open at once.
    cancelFontOrnamentWindowControllerSheet();
    // The preview at a third of the sheet's print points with the usual divisor.
    const int divisor = int(gPrintScaleDivisor * 1.5f);
    // The divisor is cut to a whole number: a gPrintScaleDivisor of 2 gives 3, and one of 3 gives
    // 4.5, cut to 4.
    picker_ = new FontOrnamentWindowController(PrintSheetValues::current(), divisor, &window_);
    // The button's click carries no argument, so printMultipleSelectedLabels reads from here
    // whether to print or export.
    pickerOutput_ = output;
    if (output == Output::Export)
        picker_->printButton()->setText(tr("Save as PDF"));
    connect(picker_->printButton(), &QPushButton::clicked, this, &LabelSheetCommands::printMultipleSelectedLabels);
    // Each spot's own menu puts the page on that spot alone.
    for (QPushButton *spot : picker_->buttonArray()) {
        // With this policy Qt builds the context menu from the button's own actions, added below.
        // They have the button as parent and go when it goes.
        spot->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *printOne = new QAction(tr(PrintSpotTitle), spot);
        connect(printOne, &QAction::triggered, this, [this, spot] { printLabelSelected(spot); });
        auto *saveOne = new QAction(tr(SaveSpotTitle), spot);
        connect(saveOne, &QAction::triggered, this, [this, spot] { exportSelectedSingleLabel(spot); });
        spot->addActions({printOne, saveOne});
    }
    picker_->open();
}

void LabelSheetCommands::printLabelSelected(QPushButton *spot)
{
    // The picker is removed with deleteLater, not at once, so its button can still be asked for
    // its row and column in the next call.
    cancelFontOrnamentWindowControllerSheet();
    prepSingleLabelForPrinting(spot, true);
}

void LabelSheetCommands::exportSelectedSingleLabel(QPushButton *spot)
{
    cancelFontOrnamentWindowControllerSheet();
    prepSingleLabelForPrinting(spot, false);
}

void LabelSheetCommands::prepSingleLabelForPrinting(QPushButton *spot, bool print)
{
    const std::optional<PrintSheetValues> values = prepareSheet(false);
    PagePictures picture;
    // The picture is fetched after the sheet has proved usable, so the user sees one warning at
    // most.
    if (!values || !currentPagePicture(picture))
        return;
    const LabelSheetPlacement placement(*values, window_.document()->pageSettings().canvasRotation);
    // The picker keeps each button's place on the sheet as two properties of the button, and they
    // alone decide which slot is filled.
    start(placement.oneLabel(spot->property(FontOrnamentWindowController::RowProperty).toInt(),
                             spot->property(FontOrnamentWindowController::ColumnProperty).toInt()),
          picture, values->pixelsPerInch, print ? Output::Print : Output::Export, Card::Skipped);
}

FontOrnamentWindowController *LabelSheetCommands::fontOrnamentWindowController() const { return picker_; }

void LabelSheetCommands::cancelFontOrnamentWindowControllerSheet()
{
    // The guarded pointer turns null by itself once the deferred deletion has happened, so later
    // calls stop here.
    if (!picker_)
        return;
    picker_->endSheet();
    picker_->deleteLater();
}

void LabelSheetCommands::printMultipleSelectedLabels()
{
    if (!picker_ || isComposing() || !window_.document())
        return;
    // Read before the picker is closed, while its selection is still there to ask for.
    const QList<QPoint> spots = picker_->selectedSpots();
    cancelFontOrnamentWindowControllerSheet();
    SKTDocument &document = *window_.document();
    // The picture is made from the open document rather than taken from a stored file, so it shows
    // the page even when the page belongs to no site.
    const QImage image = PageImageExport::generatePNG(document, false);
    if (image.isNull()) {
        warn(kNoLabelsMessage, text(kNoPictureText));
        return;
    }
    window_.canvasSizeCommands().adjustPageSize();
    const PrintSheetValues values = PrintSheetValues::current();
    const LabelSheetPlacement placement(values, document.pageSettings().canvasRotation);
    start(placement.chosenSlots(spots), PagePictures{{}, image}, values.pixelsPerInch, pickerOutput_);
}

void LabelSheetCommands::handOver(bool cardWritten, Output output)
{
    // Stopped before the panel: nothing is asked, printed or saved.
    if (stop_->load()) {
        end();
        return;
    }
    // The progress window goes before a panel asks for input; paintSheets shows a new one
    // afterwards.
    ProgressIndicatorServices::current().dismissProgressIndicator(progress_);
    // A failed card does not end the run: the panel still opens, since the real output is painted
    // from painter_ and not from that file.
    if (!cardWritten)
        warn(kNotSavedMessage, text(kNotWrittenText).arg(QDir::toNativeSeparators(cardPath())));
    if (output == Output::Print)
        printLabelPage();
    else
        exportPDF();
}

QPageLayout LabelSheetCommands::sheetPaper() const
{
    const LabelTemplatePointer &printTemplate = window_.document()->pageSettings().labelTemplateHelper;
    const QString paper = PrintPaper::paperName(printTemplate ? printTemplate->paperSize : QString(),
                                                window_.paperSizeSegmentedControl()->selectedSegment());
    const QSizeF sheet = painter_->sheetSize();
    // Follows the sheet's longer side: 11 by 8.5 gives landscape, 8.5 by 11 portrait, and a square
    // sheet portrait too.
    QPageLayout::Orientation orientation =
        sheet.width() > sheet.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // In this edition the way the card folds overrides the orientation worked out from the sheet's
    // size.
    if (gAppDisplayName == QLatin1String(kGreetingCardEdition))
        orientation = PrintPaper::cardOrientation(printTemplate ? printTemplate->templateDescription : QString());
    return QPageLayout(PrintPaper::pageSize(paper), orientation, QMarginsF());
}

void LabelSheetCommands::printLabelPage()
{
    // A fresh printer per print: nothing one print sets reaches the next.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Full page puts the painter's origin at the corner of the paper instead of inside the
    // printer's margins, so the label positions count from the paper's edge.
    printer_->setFullPage(true);
    printer_->setPageLayout(sheetPaper());
    // Closing the panel without printing still has to go through end, or isComposing would stay
    // true and block later commands.
    if (!PrintPanel::current().runPrintPanel(*printer_, &window_)) {
        end();
        return;
    }
    // Read back after the panel, where the user may have picked other paper, and passed on with
    // margins of zero requested again.
    QPageLayout chosen = printer_->pageLayout();
    chosen.setMargins(QMarginsF());
    // The worker gets a plain pointer: printer_ keeps ownership and is released in end, after the
    // painting has returned.
    paintSheets([printer = printer_.get(), chosen](LabelSheetPainter &painter) {
        return painter.paintOnPaper(*printer, chosen);
    },
                kNotPrintedMessage, text(kNotPrintedText));
}

void LabelSheetCommands::exportPDF()
{
    SavePanelRequest request;
    request.proposedName = SheetName;
    request.allowedExtensions = {PdfType};
    const std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    // Giving up the save panel ends the run as a cancelled print does, with no file written.
    if (!chosen) {
        end();
        return;
    }
    const QString path = request.withAllowedExtension(*chosen);
    // The copy is the sheet as it is printed: printed at true size on the
    // label stock, its labels fall where the stock's are.
    paintSheets([path, paper = sheetPaper()](LabelSheetPainter &painter) { return painter.writePdf(path, paper); },
                kNotSavedMessage, text(kNotWrittenText).arg(QDir::toNativeSeparators(path)));
}

void LabelSheetCommands::paintSheets(std::function<bool(LabelSheetPainter &)> painting, const char *failureMessage,
                                     const QString &failureText)
{
    showProgress();
    // The first phase gave the stop check to a copy of the last sheet; the full painter gets its
    // own here, watching the same flag.
    painter_->setStopRequested([stop = stop_] { return stop->load(); });
    // Called while the worker paints, so the update is queued to this object's thread, where the
    // progress window lives. With three sheets the bar is updated after sheets 1 and 2.
    painter_->setSheetPainted([this](qsizetype done, qsizetype total) {
        // The window goes away at the last sheet; the end takes it away.
        if (done < total)
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    ProgressIndicatorServices::current().updateProgressBar(progress_, int(done), int(total),
                                                                           QString());
                },
                Qt::QueuedConnection);
    });
    // The worker shares ownership of the painter, so it stays valid for the whole painting.
    runOnWorker([painter = painter_, painting = std::move(painting)] { return painting(*painter); },
                [this, failureMessage, failureText](bool painted) {
                    // A stop is the user's own choice and brings no warning; other failures are
                    // reported before the run is cleared.
                    if (!painted && !painter_->stopped())
                        warn(failureMessage, failureText);
                    end();
                });
}

void LabelSheetCommands::end()
{
    ProgressIndicatorServices::current().dismissProgressIndicator(progress_);
    // Taken before the painter is released. A stopped run reports none, since its output was given
    // up anyway.
    const QStringList unreadable = painter_->stopped() ? QStringList() : painter_->unreadableFiles();
    painter_.reset();
    printer_.reset();
    stop_.reset();
    if (!unreadable.isEmpty())
        warn(kBlankLabelsMessage, text(kBlankLabelsText).arg(unreadable.join(QLatin1Char('\n'))));
    // Sent last, when the shared state is already cleared, so a receiver finds isComposing false
    // and may start the next run.
    emit compositionEnded();
}
