/*
 * Keeps a record of each open page document together with its windows, and drops the record when
 * its last window is destroyed. Opening runs through addDocument, which records the document,
 * announces it, makes a window and shows it. The window in front is the main one, and makeMain
 * points four shared services at it; a window's destroyed signal leads to windowControllerClosed,
 * which takes them back. Close events pass through eventFilter first, where unsaved changes can
 * hold a window open. A record must exist before a window is made, because addWindowController
 * appends to it.
 */
#include "DocumentController.h"

#include "canvas/GraphicViewWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionCommands.h"
#include "document/DocumentWindowServices.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/SKTWindowController.h"
#include "model/core/WindowControllerServices.h"
#include "platform/DialogService.h"
#include "platform/PackageArchive.h"
#include "publish/SharingWindowServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP marks below: a lookup under another
// context finds no translation and returns the source text.
constexpr char kTextContext[] = "DocumentController";
constexpr char kOpenPanelTitle[] = QT_TRANSLATE_NOOP("DocumentController", "Open");
constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("DocumentController", "The page could not be opened");
constexpr char kOk[] = QT_TRANSLATE_NOOP("DocumentController", "OK");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

template <typename Services>
void uninstallIfInstalled(Services *services)
{
    // The pointer comparison lets a window behind the main one close without taking away the
    // services that the main window has installed since.
    if (Services::isInstalled() && &Services::current() == services)
        Services::uninstall();
}

// A package's path in one spelling, links resolved where the file exists.
QString samePath(const QString &path)
{
    const QFileInfo info(path);
    // Empty when the path does not exist; the cleaned absolute path then stands in, so a missing
    // file can still be compared, though links in it stay unresolved.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

DocumentController::DocumentController(QObject *parent) : QObject(parent) {}

// Emptying documents_ first means windowControllerClosed finds no record while the windows die, so
// the lists walked here stay unchanged and neither documentRemoved nor lastWindowClosed is
// emitted. The documents go when the local vector leaves scope.
DocumentController::~DocumentController()
{
    // Windows go before their documents.
    const std::vector<OpenDocument> open = std::exchange(documents_, {});
    for (const OpenDocument &entry : open)
        for (SKTWindowController *window : entry.windows)
            delete window;
}

SKTDocument *DocumentController::openUntitledDocument() { return addDocument(std::make_unique<SKTDocument>()); }

SKTDocument *DocumentController::openDocumentWithContentsOfURL(const QString &path, const QString &siteFolder)
{
    // With no exception given, a package already on show is never read a second time.
    if (showWindowOfPackage(path, nullptr))
        return documentShowing(path);
    auto document = std::make_unique<SKTDocument>();
    document->setFileURL(path);
    // Reading comes before addDocument, so a failed page is destroyed here without any signal or
    // window.
    if (const OperationResult read = document->refreshDocument(siteFolder); !read) {
        reportOpeningFailure(read.errorText());
        return nullptr;
    }
    return addDocument(std::move(document));
}

void DocumentController::openDocument()
{
    // Guarded because the question and the open panel can let other events run, and the document
    // may be gone when they return. That is why it is tested again after each of them.
    QPointer<SKTDocument> shown = currentDocument();
    if (!shown) {
        if (const std::optional<QString> path = askForPackage())
            openDocumentWithContentsOfURL(*path);
        return;
    }
    shown->canCloseDocument([this, shown](bool shouldClose) {
        if (!shouldClose || !shown)
            return;
        const std::optional<QString> path = askForPackage();
        if (!path || !shown)
            return;
        // The shown document is excepted, so choosing its own package again goes on to read it
        // afresh in place.
        if (showWindowOfPackage(*path, shown))
            return;
        // A site window reads only its own site's pages; another site's page
        // opens in a window of its own.
        if (!isOfShownSite(*path, shown)) {
            openDocumentWithContentsOfURL(*path);
            return;
        }
        shown->setFileURL(*path);
        if (const OperationResult read = shown->refreshDocument(); !read)
            reportOpeningFailure(read.errorText());
    });
}

// Compares only the folder directly holding the package: with the site /a/site, /a/site/x belongs
// to it and /a/site/sub/x does not. No visible window, or no site in it, counts as a match.
bool DocumentController::isOfShownSite(const QString &packagePath, const SKTDocument *shown) const
{
    const SKTWindowController *window = shownWindow(shown);
    const QString site = window ? window->openWebsiteFolderPath() : QString();
    return site.isEmpty() || samePath(QFileInfo(packagePath).absolutePath()) == samePath(site);
}

SKTDocument *DocumentController::documentShowing(const QString &packagePath) const
{
    if (packagePath.isEmpty())
        return nullptr;
    const QString wanted = samePath(packagePath);
    for (const OpenDocument &entry : documents_) {
        const QString file = entry.document->fileURL();
        // Untitled documents have no path and hidden windows do not count, so neither can stop a
        // package from being opened.
        if (!file.isEmpty() && shownWindow(entry.document.get()) && samePath(file) == wanted)
            return entry.document.get();
    }
    return nullptr;
}

bool DocumentController::showWindowOfPackage(const QString &packagePath, const SKTDocument *except)
{
    SKTDocument *open = documentShowing(packagePath);
    if (!open || open == except)
        return false;
    showWindow(shownWindow(open));
    return true;
}

bool DocumentController::closeDocumentsInFolder(const QString &folderPath)
{
    const QString folder = samePath(folderPath);
    // documents() returns a list of its own, so records leaving documents_ do not disturb this
    // walk.
    for (SKTDocument *document : documents()) {
        const QString file = document->fileURL();
        if (file.isEmpty() || !shownWindow(document) || samePath(QFileInfo(file).absolutePath()) != folder)
            continue;
        // Stays false unless the callback has run by the time canCloseDocument returns, so a
        // missing answer counts as a refusal.
        bool closes = false;
        document->canCloseDocument([&closes](bool shouldClose) { closes = shouldClose; });
        // A refusal stops the closing only while changes remain; a page that was saved during the
        // question is no longer edited and goes on to close.
        if (!closes && document->isDocumentEdited())
            return false;
        // Saved or given up on the question: closing does not ask again.
        document->setDocumentEdited(false);
        for (SKTWindowController *window : windowControllers(document))
            window->close();
    }
    return true;
}

// Takes the first visible window in the order they were made. Qt counts a covered or minimized
// window as visible.
SKTWindowController *DocumentController::shownWindow(const SKTDocument *document) const
{
    for (SKTWindowController *window : windowControllers(document))
        if (window->isVisible())
            return window;
    return nullptr;
}

std::optional<QString> DocumentController::askForPackage()
{
    OpenPanelRequest request;
    request.title = text(kOpenPanelTitle);
    // An empty extension is skipped and a repeated one listed once, so the panel still gets a
    // proper filter when both kinds are the same.
    for (const QString &extension : {gDocumentExtension, QString::fromLatin1(PackageArchive::formPageExtension)})
        if (!extension.isEmpty() && !request.allowedExtensions.contains(extension))
            request.allowedExtensions.append(extension);
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen->first();
}

void DocumentController::reportOpeningFailure(const QString &errorText)
{
    DialogService::current().runAlert({text(kCannotOpen), errorText, {text(kOk)}, AlertRequest::Style::Warning});
}

SKTDocument *DocumentController::addDocument(std::unique_ptr<SKTDocument> document)
{
    // Taken before the move below, which leaves the unique_ptr empty.
    SKTDocument *added = document.get();
    documents_.push_back({std::move(document), {}});
    // Sent after the record is stored, so a listener can already look the document up. If a
    // listener makes a window, makeWindowControllers adds no second one.
    emit documentAdded(added);
    makeWindowControllers(added);
    for (SKTWindowController *window : windowControllers(added))
        showWindow(window);
    return added;
}

void DocumentController::makeWindowControllers(SKTDocument *document)
{
    if (windowControllers(document).isEmpty())
        addWindowController(document);
}

void DocumentController::newDocumentWindow(SKTDocument *document)
{
    // A document that is not in the records is ignored, since addWindowController needs the
    // record.
    if (find(document))
        showWindow(addWindowController(document));
}

QList<SKTDocument *> DocumentController::documents() const
{
    QList<SKTDocument *> open;
    for (const OpenDocument &entry : documents_)
        open.append(entry.document.get());
    return open;
}

QList<SKTWindowController *> DocumentController::windowControllers(const SKTDocument *document) const
{
    const OpenDocument *open = find(document);
    return open ? open->windows : QList<SKTWindowController *>();
}

SKTWindowController *DocumentController::mainWindowController() const { return mainWindow_; }

SKTDocument *DocumentController::currentDocument() const
{
    return mainWindow_ ? mainWindow_->document() : nullptr;
}

// The document must already be recorded. The window is returned hidden; showing it is left to the
// caller.
SKTWindowController *DocumentController::addWindowController(SKTDocument *document)
{
    auto *window = new SKTWindowController(document);
    window->_graphicView()->sectionCommands().giveSectionsTheirHandleBars();
    // Closing thus destroys the window, and the destroyed signal connected below is what cleans up
    // its record.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    find(document)->windows.append(window);
    // The seams it answers, taken while it is alive.
    const WindowSeams seams{window, window, window, window};
    // Captures plain values, because by the time destroyed is emitted the window can no longer be
    // converted to its service types.
    connect(window, &QObject::destroyed, this,
            [this, document, window, seams] { windowControllerClosed(document, window, seams); });
    emit windowControllerAdded(window);
    return window;
}

void DocumentController::showWindow(SKTWindowController *window)
{
    // Comes before show, so the services already answer for this window when it appears. The
    // activation event that follows finds it main and changes nothing.
    makeMain(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void DocumentController::makeMain(SKTWindowController *window)
{
    if (mainWindow_ == window)
        return;
    // Set before the installs and the signal, so listeners asking for currentDocument get the new
    // window's document.
    mainWindow_ = window;
    WindowControllerServices::install(window);
    DocumentWindowServices::install(window);
    GraphicViewWindowServices::install(window);
    SharingWindowServices::install(window);
    emit mainWindowChanged(window);
}

// The window is gone: it leaves the seams and the records first, so that
// whoever hears of it finds it nowhere, and its document goes with its last
// window. It is half destroyed by now: it is told apart by the pointer taken
// when it was made, never reached through.
void DocumentController::windowControllerClosed(SKTDocument *document, const SKTWindowController *closed,
                                                const WindowSeams &seams)
{
    uninstallIfInstalled(seams.elements);
    uninstallIfInstalled(seams.document);
    uninstallIfInstalled(seams.canvas);
    uninstallIfInstalled(seams.sharing);
    if (OpenDocument *open = find(document))
        open->windows.removeIf([closed](const SKTWindowController *window) { return window == closed; });
    if (mainWindow_ == closed) {
        mainWindow_ = nullptr;
        emit mainWindowChanged(nullptr);
    }
    // Searched afresh, because listeners to the signal above may have changed documents_ and moved
    // its records.
    const auto open = std::find_if(documents_.begin(), documents_.end(),
                                   [document](const OpenDocument &entry) { return entry.document.get() == document; });
    if (open == documents_.end() || !open->windows.isEmpty())
        return;
    // Moved out before the erase so that the document outlives its record: listeners get a live
    // pointer that is no longer in documents(), and it is destroyed on return.
    const std::unique_ptr<SKTDocument> closing = std::move(open->document);
    documents_.erase(open);
    emit documentRemoved(closing.get());
    if (documents_.empty())
        emit lastWindowClosed();
}

bool DocumentController::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<SKTWindowController *>(watched);
    if (window && event->type() == QEvent::WindowActivate)
        makeMain(window);
    if (window && event->type() == QEvent::Close && !canCloseWindow(window)) {
        // Ignoring the event and returning true keeps it from the window itself, so the window
        // stays open.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The last window of a page asks about the page's unsaved changes first, so
// that closing it or quitting never drops them unasked.
bool DocumentController::canCloseWindow(const SKTWindowController *window) const
{
    SKTDocument *document = window->document();
    const QList<SKTWindowController *> windows = windowControllers(document);
    // With two visible windows on one page, closing the first asks nothing and closing the second
    // asks. Hidden windows do not spare the question.
    const bool shownElsewhere = std::any_of(windows.begin(), windows.end(), [window](const SKTWindowController *other) {
        return other != window && other->isVisible();
    });
    if (!document || shownElsewhere)
        return true;
    bool shouldClose = false;
    document->canCloseDocument([&shouldClose](bool answer) { shouldClose = answer; });
    return shouldClose;
}

// Gives null for an unknown document. The pointer leads into the vector, so it must not be kept
// across an addition or removal.
DocumentController::OpenDocument *DocumentController::find(const SKTDocument *document)
{
    const auto open = std::find_if(documents_.begin(), documents_.end(),
                                   [document](const OpenDocument &entry) { return entry.document.get() == document; });
    return open == documents_.end() ? nullptr : &*open;
}

const DocumentController::OpenDocument *DocumentController::find(const SKTDocument *document) const
{
    return const_cast<DocumentController *>(this)->find(document);
}
