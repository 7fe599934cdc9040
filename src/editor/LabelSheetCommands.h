#pragma once

#include "editions/PrintSheetValues.h"
#include "print/LabelSheetPainter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class FontOrnamentWindowController;
class ProgressIndicatorWindowController;
class QThread;
class SKTWindowController;

// The label sheets of an editor window: the page shown on every slot of a
// sheet, or one page of the site per slot, printed or saved as a PDF file.
// The page images are placed and decoded on a worker thread while the
// progress window shows; the sheets come back to the main thread, which
// shows the print panel or the save panel. One composition at a time.
class LabelSheetCommands : public QObject {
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

    explicit LabelSheetCommands(SKTWindowController &window);
    ~LabelSheetCommands() override;

    // The print commands save the page first; different labels need a site.
    void printSheetWithSameLabels();
    void printSheetWithDifferentLabels();
    void exportSheetSameLabel();
    void exportSheetDifferentLabels();

    // The greeting cards: the pages "1" and "2" are the outside, "3" and "4"
    // the inside. A quarter fold prints every page, the outside upside
    // down; otherwise the user picks the outside or the inside.
    void printCard();
    void printFrontPage();
    void printInsidePage();
    void printQuarterFoldCard();

    // The business cards: a single card on spots the user picks, or a
    // full sheet.
    void printBusinessCard();
    // The spot picker over the window (made anew each time): its button
    // puts the page shown on the selected spots, printed, or for the
    // export saved as PDF.
    void showPrintSinglePopOver();
    void exportSingleLabelSheet();
    void printMultipleSelectedLabels();
    void cancelFontOrnamentWindowControllerSheet();
    FontOrnamentWindowController *fontOrnamentWindowController() const;

    bool isComposing() const { return worker_ != nullptr; }
    // A site is open; otherwise says how to open one, and offers to.
    bool isEditorInMultiDocMode();

signals:
    // The composition ended: handed to the print or save panel, or given up.
    void compositionEnded();

private:
    enum class Labels { Same, Different };
    enum class Output { Print, Export };
    struct Composed {
        LabelSheetPainter painter;
        bool cardWritten = false;
    };

    // The page saved (when asked) and the sheet refreshed: its values, or
    // none after saying why nothing can be placed.
    std::optional<PrintSheetValues> prepareSheet(bool savePage);
    void compose(Labels labels, Output output);
    // The pages of those names in list order (or last first), each turned
    // by its degrees; with everyPage all pages, the others unturned.
    void printCardPages(const QHash<QString, int> &turns, bool lastFirst, bool everyPage = false);
    QString cardTemplateDescription() const;
    void start(const LabelSheetPainter &composition, Output output);
    void selectDefaultLabelShapes(Output output);
    void handOver(Composed composed, Output output);
    void printLabelPage(LabelSheetPainter &painter);
    void exportPDF(LabelSheetPainter &painter);
    QString cardPath() const;

    SKTWindowController &window_;
    QThread *worker_ = nullptr;
    QPointer<ProgressIndicatorWindowController> progress_;
    QPointer<FontOrnamentWindowController> picker_;
    Output pickerOutput_ = Output::Print;
};
