#include "PageImportController.h"

#include "DocumentController.h"
#include "ImportPageWindowController.h"

#include "app/pageimport/PageImport.h"
#include "app/pageimport/PageImportImages.h"
#include "canvas/factories/SlideshowImages.h"
#include "editions/RuntimeState.h"
#include "editor/SKTWindowController.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/QuibNSButton.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/BackgroundJob.h"
#include "platform/DialogService.h"
#include "platform/FileCopy.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr char kContext[] = "PageImportController";
constexpr char kImportsFolder[] = "importedPages";
constexpr char kNotAbleToImport[] = "Not able to import";
constexpr char kNotAbleExplained[] = "Please check to make sure:\n\n1.This page is compatible with HTML Quib\n2.You have "
                                     "internet connection and are able to access this URL\n3.URL is complete with "
                                     "file name and extension\n";
constexpr char kExampleAddress[] = "http://www.example.com/index.html";
constexpr char kPageExists[] = "A page named \"%1\" is already in this site.";
constexpr char kReplaceExplained[] = "Replacing it with the imported page cannot be undone.";
constexpr char kNotEveryPicture[] = "Some pictures were not imported";
constexpr char kLimitsExplained[] = "An import takes at most %1 pictures of a page, %2 MB of picture files and "
                                    "%3 million pixels of pictures read and sized. Left out:";
constexpr char kAndMore[] = " and %1 more";
constexpr qsizetype kLeftOutNamed = 20;
constexpr char kOk[] = "OK";
constexpr char kReplace[] = "Replace";
constexpr char kCancel[] = "Cancel";

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace

PageImportController::PageImportController(DocumentController &documents, QObject *poster, OpenUntitled openUntitled)
    : documents_(documents), poster_(poster), openUntitled_(std::move(openUntitled))
{
}

PageImportController::~PageImportController()
{
    // The worker writes into this run's folders; it ends before they go.
    if (job_) {
        stop_->store(true);
        job_->wait();
    }
    delete window_;
}

ImportPageWindowController *PageImportController::window() const { return window_; }

void PageImportController::showPageImport()
{
    if (!window_) {
        window_ = new ImportPageWindowController;
        connect(window_->importButton(), &QPushButton::clicked, this, &PageImportController::syncPage);
    }
    window_->setWindowTitle(ImportPageWindowController::kTitle);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PageImportController::syncPage()
{
    if (job_ || !window_)
        return;
    const QString address = PageImport::addressWithScheme(window_->urlTextField()->text().trimmed());
    window_->urlTextField()->setText(address);
    // Imports keep to a folder of their own: a page named like another
    // scratch folder of the received pages must not empty it.
    const std::optional<QString> pages = WorkFolders::path(gReceivedPagesFolderName);
    const std::optional<QString> received =
        pages ? std::optional(QDir(*pages).filePath(QLatin1String(kImportsFolder))) : std::nullopt;
    if (!received || !WorkFolders::makePrivateFolder(*received)) {
        DialogService::current().runAlert({WorkFolders::noWorkingFolderText(), {}, {text(kOk)}, AlertRequest::Style::Warning});
        return;
    }
    // A window without a site is no place for the page: its package would
    // lie in this run's work folder, which the next start removes.
    SKTWindowController *editor = documents_.mainWindowController();
    const QString site = editor ? editor->openWebsiteFolderPath() : QString();
    const std::optional<QString> documentPath = PageImport::documentPath(address, site.isEmpty() ? *received : site);
    if (!documentPath) {
        showNotAbleToSyncAlert();
        return;
    }
    intoSite_ = !site.isEmpty();
    receiver_ = intoSite_ ? editor : nullptr;
    // A page for the site is fetched beside the received pages first: only a
    // page that could be imported is worth asking to replace one.
    const QString fetched = intoSite_ ? QDir(*received).filePath(QFileInfo(*documentPath).fileName()) : *documentPath;
    const PageImportRequest request{address, window_->encodingControl()->selectedSegment(), *received, fetched,
                                    SlideshowImages::maxImageSize()};
    window_->importButton()->setEnabled(false);
    DataCentre::showProgressIndicator();
    const QPointer<PageImportController> self(this);
    const QString path = *documentPath;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stop_ = stop;
    job_ = BackgroundJob::run<PageImportResult>(
        [request, stop] { return PageImport::syncPageAction(request, *stop); },
        [self, request, stop, path](const PageImportResult &result) {
            if (!self)
                return;
            // Cancelled after its last step, the import still takes back
            // what it wrote.
            if (*stop || result.stopped) {
                PageImport::removeWritten(request, result.imported);
                self->finishImport(false, path, {});
                return;
            }
            self->finishImport(result.imported && self->placeInSite(request.documentPath, path), path,
                               result.leftOut);
        });
}

// The fetched package takes the place of the site's page of its name once
// the user agrees and the page being edited is saved; otherwise it goes.
bool PageImportController::placeInSite(const QString &fetched, const QString &documentPath)
{
    if (!intoSite_)
        return true;
    DataCentre::dismissProgressIndicator();
    const bool agreed = !QFileInfo::exists(documentPath) || confirmReplacingPage(documentPath);
    // The page being edited is kept before the site's pages are read again.
    const bool kept = agreed && (!receiver_ || receiver_->saveCurrentPage());
    bool placed = false;
    // The site's page is replaced whole or not at all.
    if (kept)
        placed = FileCopy::copy(fetched, documentPath).succeeded();
    QFile::remove(fetched);
    QDir(QDir(QFileInfo(fetched).path()).filePath(QFileInfo(fetched).completeBaseName())).removeRecursively();
    declined_ = !kept;
    return placed;
}

void PageImportController::cancelImportView()
{
    // A running import stops at its next step and takes back what it wrote.
    if (job_ && stop_)
        stop_->store(true);
    hideImportView();
}

void PageImportController::hideImportView()
{
    if (window_)
        window_->hide();
    DataCentre::dismissProgressIndicator();
}

void PageImportController::finishImport(bool imported, const QString &documentPath, const QStringList &leftOut)
{
    job_.clear();
    if (window_)
        window_->importButton()->setEnabled(true);
    if (!imported) {
        DataCentre::dismissProgressIndicator();
        const bool cancelled = stop_ && *stop_;
        if (!std::exchange(declined_, false) && !cancelled)
            showNotAbleToSyncAlert();
        stop_.reset();
        emit importEnded(false);
        return;
    }
    stop_.reset();
    hideImportView();
    if (!leftOut.isEmpty())
        showLeftOutAlert(leftOut);
    if (!intoSite_) {
        openUntitled_(documentPath);
    } else {
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), poster_.data());
        // The window may have closed meanwhile; the page stays in its site.
        if (receiver_)
            if (QuibNSButton *button = receiver_->grabQuibButtonWithPageName(QFileInfo(documentPath).fileName()))
                receiver_->switchToPage(button);
    }
    emit importEnded(true);
}

void PageImportController::showNotAbleToSyncAlert()
{
    DialogService::current().runAlert({text(kNotAbleToImport), text(kNotAbleExplained) + QLatin1String(kExampleAddress),
                                       {text(kOk)}, AlertRequest::Style::Warning});
}

void PageImportController::showLeftOutAlert(const QStringList &leftOut)
{
    const qsizetype named = std::min<qsizetype>(leftOut.size(), kLeftOutNamed);
    QString files = leftOut.first(named).join(QLatin1String(", "));
    if (leftOut.size() > named)
        files += text(kAndMore).arg(leftOut.size() - named);
    const QString limits =
        text(kLimitsExplained)
            .arg(PageImportImages::MostPictures)
            .arg(PageImportImages::MostBytesWritten >> 20)
            .arg(PageImportImages::MostPixels / 1'000'000);
    DialogService::current().runAlert(
        {text(kNotEveryPicture), limits + QLatin1Char('\n') + files, {text(kOk)}, AlertRequest::Style::Informational});
}

bool PageImportController::confirmReplacingPage(const QString &documentPath)
{
    const AlertRequest alert{text(kPageExists).arg(QFileInfo(documentPath).fileName()), text(kReplaceExplained),
                             {text(kReplace), text(kCancel)}, AlertRequest::Style::Warning};
    return DialogService::current().runAlert(alert) == 0;
}
