#pragma once

#include "WindowCommandFamily.h"

#include "editions/PrintSheetValues.h"
#include "print/LabelSheetPainter.h"

#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class FontOrnamentWindowController;
class ProgressIndicatorWindowController;
class QPrinter;
class QPushButton;
class QThread;

// The label sheets of an editor window: the page shown on every slot of a
// sheet, or one page of the site per slot, printed or saved as a PDF file.
// A worker thread composes the last sheet into the work folder while the
// progress window shows; the main thread then shows the print panel or the
// save panel, and the worker paints every sheet onto the printer or into
// the file, the progress window showing the sheets done. Both phases offer
// to stop, leaving the work folder's last sheet, the printer and the file
// as they were. One composition at a time. The window's Print menu and
// toolbar send these commands.
class LabelSheetCommands : public WindowCommandFamily {
    Q_OBJECT

public:
    // The save panel's proposed name and file type.
    static inline const QString SheetName = QStringLiteral("LabelSheet");
    static inline const QString PdfType = QStringLiteral("PDF");
    // The last sheet composed, in the work folder.
    static inline const QString CardFileName = QStringLiteral("card.pdf");
    static inline const QString MultiDocMessage = QStringLiteral("Please launch editor in multi-document mode");
    static inline const QString MultiDocText = QStringLiteral(
        "You're currently running in single document editor.  This feature requires the editor to be launched in "
        "multi-document mode:\nPlease choose \"Open in multi-document mode\" and select the \"directory\" (folder) "
        "containing saved files");
    static inline const QString OpenSiteButton = QStringLiteral("Open in multi-document mode");
    static inline const QString DismissButton = QStringLiteral("Dismiss");
    // Folding cards: the template description names the fold.
    static inline const QString VerticalFold = QStringLiteral("Vertical");
    static inline const QString QuarterFold = QStringLiteral("Quarter");
    static inline const QString CardMessage = QStringLiteral("Preview and print Card");
    static inline const QString CardTabText = QStringLiteral("Please select card tab");
    static inline const QString FrontAndBackButton = QStringLiteral("Front and Back");
    static inline const QString InsideButton = QStringLiteral("Inside");
    static inline const QString CancelButton = QStringLiteral("Cancel");
    static inline const QString BusinessCardText = QStringLiteral("Please select how you would like to print");
    static inline const QString SingleCardButton = QStringLiteral("Print A Single Card");
    static inline const QString FullSheetButton = QStringLiteral("Print Full Sheet");
    // The spot's own menu, and the hint beside the picker of the export.
    static constexpr char PrintSpotTitle[] = QT_TR_NOOP("Print on This Spot Only");
    static constexpr char SaveSpotTitle[] = QT_TR_NOOP("Save This Spot as PDF...");
    static constexpr char SingleLabelHint[] = QT_TR_NOOP(
        "Select the spots to fill and choose \u201cSave as PDF\u201d, or right-click a spot to save the page on "
        "that spot alone.");

    explicit LabelSheetCommands(SKTWindowController &window);
    ~LabelSheetCommands() override;

    // The print commands save the page first; different labels need a site.
    Q_INVOKABLE void printSheetWithSameLabels();
    Q_INVOKABLE void printSheetWithDifferentLabels();
    Q_INVOKABLE void exportSheetSameLabel();
    Q_INVOKABLE void exportSheetDifferentLabels();
    // Print > Sheet Copy as PDF...: the sheet of the same label, saved.
    Q_INVOKABLE void exportPDFSheetCopy() { exportSheetSameLabel(); }

    // The greeting cards: the pages "1" and "2" are the outside, "3" and "4"
    // the inside. A quarter fold prints every page, the outside upside
    // down; otherwise the user picks the outside or the inside.
    Q_INVOKABLE void printCard();
    Q_INVOKABLE void printFrontPage();
    Q_INVOKABLE void printInsidePage();
    Q_INVOKABLE void printQuarterFoldCard();

    // The business cards: a single card on spots the user picks, or a
    // full sheet.
    Q_INVOKABLE void printBusinessCard();
    // The spot picker over the window (made anew each time): its button
    // puts the page shown on the selected spots, printed, or for the
    // export saved as PDF.
    Q_INVOKABLE void showPrintSinglePopOver();
    Q_INVOKABLE void exportSingleLabelSheet();
    void printMultipleSelectedLabels();
    // From a spot's own menu: the page shown on that spot alone, printed or
    // saved as PDF; the last sheet in the work folder stays as it was.
    void printLabelSelected(QPushButton *spot);
    void exportSelectedSingleLabel(QPushButton *spot);
    void prepSingleLabelForPrinting(QPushButton *spot, bool print);
    void cancelFontOrnamentWindowControllerSheet();
    FontOrnamentWindowController *fontOrnamentWindowController() const;

    bool isComposing() const { return painter_ != nullptr; }
    // Stops the composition: nothing is printed or saved.
    void cancelComposition();
    // A site is open; otherwise says how to open one, and offers to.
    bool isEditorInMultiDocMode();

signals:
    // The composition ended: handed to the print or save panel, or given up.
    void compositionEnded();

private:
    enum class Labels { Same, Different };
    enum class Output { Print, Export };
    // Whether the composition's last sheet is written to the work folder.
    enum class Card { Written, Skipped };
    // The stored picture files of the labels, and one made for a page of
    // no site (image 0).
    struct PagePictures {
        QStringList files;
        QImage made;
    };

    // The page saved (when asked) and the sheet refreshed: its values, or
    // none after saying why nothing can be placed.
    std::optional<PrintSheetValues> prepareSheet(bool savePage);
    void compose(Labels labels, Output output);
    // The pages of those names in list order (or last first), each turned
    // by its degrees; with everyPage all pages, the others unturned.
    void printCardPages(const QHash<QString, int> &turns, bool lastFirst, bool everyPage = false);
    QString cardTemplateDescription() const;
    // The current page's picture; false after saying why there is none.
    bool currentPagePicture(PagePictures &pictures);
    void start(const LabelSheets &sheets, const PagePictures &pictures, float pixelsPerInch, Output output,
               Card card = Card::Written);
    void start(const LabelSheetPainter &composition, Output output, Card card = Card::Written);
    void selectDefaultLabelShapes(Output output);
    // Runs the work on a worker thread, then done on this thread with what
    // the work answered.
    void runOnWorker(std::function<bool()> work, std::function<void(bool)> done);
    // A fresh progress window that offers to stop.
    void showProgress();
    void handOver(bool cardWritten, Output output);
    // The paper a sheet goes on: the page template's, else the paper
    // control's, turned as the sheet lies (a folding card as it folds).
    QPageLayout sheetPaper() const;
    void printLabelPage();
    void exportPDF();
    // Paints the sheets on the worker: the painting answers whether it
    // succeeded; then the run ends, saying what went wrong.
    void paintSheets(std::function<bool(LabelSheetPainter &)> painting, const char *failureMessage,
                     const QString &failureText);
    void end();
    QString cardPath() const;

    QPointer<QThread> worker_;
    std::shared_ptr<LabelSheetPainter> painter_;
    std::unique_ptr<QPrinter> printer_;
    std::shared_ptr<std::atomic_bool> stop_;
    QPointer<ProgressIndicatorWindowController> progress_;
    QPointer<FontOrnamentWindowController> picker_;
    Output pickerOutput_ = Output::Print;
};
