/*
 * Runs a page's export commands, from the file dialog through the checks to the closing alert.
 * Folder and zip exports need a saved page or template pack mode, and both call prepare so that
 * the page's files are ready and complete before anything is copied or packed. Picture exports
 * skip both steps, because they draw the document itself. Failures are collected as texts and end
 * in showFailures; the later steps are then not reached.
 */
#include "PageExporter.h"

#include "FormExtensionAlert.h"
#include "FormPasswordAlert.h"
#include "OriginalsCompression.h"
#include "OutsideSectionsAlert.h"
#include "PageImageExport.h"

#include "codegen/FrameworkLinks.h"
#include "codegen/OutsideSections.h"
#include "codegen/core/GenerationQueries.h"
#include "document/PageFiles.h"
#include "document/PageFolderExport.h"
#include "document/PageReferences.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr char kTextContext[] = "PageExporter";
constexpr char kExportFailed[] = QT_TRANSLATE_NOOP("PageExporter", "The Export Is Incomplete");
constexpr char kMissingFiles[] = QT_TRANSLATE_NOOP(
    "PageExporter", "The page names files that are missing from its folder, so nothing was exported:\n\n%1\n\n"
                    "Save the page again, or remove or replace the pictures they belong to.");
constexpr char kCompressionFailed[] = QT_TRANSLATE_NOOP("PageExporter", "Not All Images Were Compressed");
constexpr char kNoPicture[] = QT_TRANSLATE_NOOP("PageExporter", "No picture of the page “%1” could be made.");
constexpr char kSave[] = QT_TRANSLATE_NOOP("PageExporter", "Save");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PageExporter", "Cancel");
constexpr char kReplace[] = QT_TRANSLATE_NOOP("PageExporter", "Replace");
constexpr char kOk[] = QT_TRANSLATE_NOOP("PageExporter", "OK");
constexpr char kExportPrompt[] = QT_TRANSLATE_NOOP("PageExporter", "Export");
constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("PageExporter", "Select location for export");

const QString kZip = QStringLiteral("zip");

// Looks up the marked texts above at the time of use; the context must equal the one in their
// QT_TRANSLATE_NOOP marks, or no translation is found.
QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Gives the index of the pressed button, or nothing without an answer. Callers put the button that
// acts first and compare with 0, so a missing answer counts as declining.
std::optional<int> alert(const QString &message, const QString &informative, const QStringList &buttons)
{
    return DialogService::current().runAlert({message, informative, buttons, AlertRequest::Style::Warning});
}

} // namespace

// Keeps a reference, so the document must outlive the exporter. The callback may be empty and is
// tested before it is called.
PageExporter::PageExporter(SKTDocument &document, std::function<void()> showFormSettings)
    : document_(document), showFormSettings_(std::move(showFormSettings))
{
}

QString PageExporter::scriptsFolder() { return FrameworkLinks::resourceFolderPath(); }

// Returns false even when Save is chosen: the callback given to saveDocumentAs does nothing, so
// the export does not resume and the user starts it again.
bool PageExporter::isSavedOrTemplatePack() const
{
    if (!document_.fileURL().isEmpty() || gTemplatePackMode)
        return true;
    if (alert(NotSavedMessage, NotSavedText, {text(kSave), text(kCancel)}) == 0)
        document_.saveDocumentAs([](bool) {});
    return false;
}

// Prepares the plain presentation first and, in responsive mode, a second pass with true that runs
// only if the first succeeded. The missing media files are looked up after that, in the page file
// on disk.
bool PageExporter::prepare()
{
    OperationResult prepared = document_.prepForPresentation(false);
    if (prepared && gResponsiveLayoutMode)
        prepared = document_.prepForPresentation(true);
    if (!prepared) {
        showFailures(text(kExportFailed), {prepared.errorText()});
        return false;
    }
    const PageLocation &location = document_.location();
    const QStringList missing = PageReferences::missingMediaFiles(PageFiles(location).pageFile(), location.pageName);
    if (!missing.isEmpty())
        alert(NotExportedMessage, text(kMissingFiles).arg(missing.join(QLatin1Char('\n'))), {text(kOk)});
    // True only when no file is missing; the alert above has then been skipped.
    return missing.isEmpty();
}

void PageExporter::showFailures(const QString &message, const QStringList &failures)
{
    alert(message, failures.join(QLatin1Char('\n')), {text(kOk)});
}

QString PageExporter::proposedName() const
{
    const QString &pageName = document_.location().pageName;
    return pageName.isEmpty() ? document_.createFileName() : pageName;
}

void PageExporter::exportFileTo()
{
    if (!isSavedOrTemplatePack())
        return;
    OpenPanelRequest request;
    request.title = text(kExportTitle);
    request.prompt = text(kExportPrompt);
    request.chooseDirectories = true;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (chosen && !chosen->isEmpty())
        exportToFolder(chosen->first());
}

// The checks run from refusal to question: form extension, prepared files, mail password, then
// name conflict. Nothing is written to the chosen folder before exportFiles, so leaving at an
// earlier step keeps the folder as it was.
void PageExporter::exportToFolder(const QString &folder)
{
    // The order matters: a page refused by the form check is not prepared at all.
    if (!FormExtensionAlert::allows(FormExtensionAlert::Purpose::Export, document_) || !prepare())
        return;
    const PageFolderExport files(document_, folder, scriptsFolder());
    if (files.lacksFormMailPassword()) {
        // A template pack's page may have no file of its own.
        const QString page = document_.fileURL().isEmpty() ? files.exportedPageFileName()
                                                           : QFileInfo(document_.fileURL()).fileName();
        // The export ends here whatever the answer; agreeing only opens the form settings, and the
        // user exports again afterwards.
        if (FormPasswordAlert::show(FormPasswordAlert::Purpose::Export, {page}, true) && showFormSettings_)
            showFormSettings_();
        return;
    }
    if (files.hasConflict()) {
        // The note about script files is added only for a page that needs the image popup script.
        const QString informative =
            ConflictText + (GenerationQueries::needImagePopupScript(document_) ? ScriptsText : QString());
        if (alert(ConflictMessage, informative, {text(kReplace), text(kCancel)}) != 0)
            return;
    }
    if (const QStringList failures = files.exportFiles(); !failures.isEmpty()) {
        showFailures(text(kExportFailed), failures);
        return;
    }
    // Sections matter only in responsive mode, so other exports count 0 and get the plain success
    // alert.
    const int leftOut = gResponsiveLayoutMode ? OutsideSections::count(document_) : 0;
    const QStringList buttons{ShowFolderButton, text(kOk)};
    const std::optional<int> answer =
        leftOut > 0 ? OutsideSectionsAlert::show(leftOut, buttons) : alert(ExportCompleteMessage, QString(), buttons);
    // Both alerts share the same buttons, so 0 is the folder button in either case.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void PageExporter::exportZip()
{
    if (!isSavedOrTemplatePack())
        return;
    SavePanelRequest request;
    // A page named Spring is proposed as Spring_MailChimpExport.
    request.proposedName = ZipNameFormat.arg(proposedName());
    request.allowedExtensions = {kZip, QStringLiteral("ZIP")};
    const std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    // The name is asked for first, so a cancelled panel spares the preparation.
    if (!chosen || !prepare())
        return;
    const OperationResult packed =
        PackageArchive::zipDocument_mailchimp(PageFiles(document_.location()).pageBase(), request.withAllowedExtension(*chosen));
    if (!packed)
        showFailures(text(kExportFailed), {packed.errorText()});
}

void PageExporter::exportPDFPage() { exportPicture(Picture::Pdf); }

void PageExporter::exportPNGPage() { exportPicture(Picture::Png); }

void PageExporter::exportJPEGPage() { exportPicture(Picture::Jpeg); }

// The panel's answer comes before any drawing, so cancelling costs nothing and has no side effect.
// PNG and JPEG go through generatePNG, which also replaces the page's mail image; PDF leaves that
// image alone.
void PageExporter::exportPicture(Picture kind)
{
    static const QStringList pdfTypes{QStringLiteral("PDF")};
    static const QStringList pngTypes{QStringLiteral("PNG"), QStringLiteral("png")};
    static const QStringList jpegTypes{QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("jpg"),
                                       QStringLiteral("jpeg")};
    const QStringList &types = kind == Picture::Pdf ? pdfTypes : kind == Picture::Png ? pngTypes : jpegTypes;
    SavePanelRequest request;
    request.proposedName = proposedName();
    request.allowedExtensions = types;
    const std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    if (!chosen)
        return;
    std::optional<QByteArray> data;
    if (kind == Picture::Pdf) {
        data = PageImageExport::pdfData(document_);
    } else {
        // false asks for a picture with the page colour in it, for PNG as well as JPEG.
        const QImage image = PageImageExport::generatePNG(document_, false);
        data = kind == Picture::Png ? DataCentre::PNGRepresentationOfImage(image)
                                    : DataCentre::JPEGRepresentationOfImage(image, 1.0f);
    }
    // Without data no file is touched, and the failure names the page instead of a path.
    const OperationResult written = data ? AtomicFile::write(request.withAllowedExtension(*chosen), *data)
                                         : OperationResult::failure(text(kNoPicture).arg(proposedName()));
    if (!written)
        showFailures(text(kExportFailed), {written.errorText()});
}

void PageExporter::compressAllOriginals()
{
    // An empty list also comes from a page where no picture was too wide, so the success message
    // appears then too.
    if (const QStringList failures = OriginalsCompression::compressAllOriginals(document_); !failures.isEmpty()) {
        showFailures(text(kCompressionFailed), failures);
        return;
    }
    alert(CompressedMessage, QString(), {text(kOk)});
}
