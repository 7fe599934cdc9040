#include "SKTAppDelegate.h"

#include "ActionRouter.h"
#include "AdHocViewController.h"
#include "DocumentController.h"
#include "WelcomeWindowController.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/CloudStorageSession.h"
#include "model/datacentre/DataCentre.h"
#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace {

// The Update item goes this many places above the menu's end.
constexpr int kUpdateItemOffset = 2;

bool countsAsShown(const QWindow *window)
{
    return window->isVisible() && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

template <typename Seam>
void uninstallIfInstalled(Seam *services)
{
    if (Seam::isInstalled() && &Seam::current() == services)
        Seam::uninstall();
}

} // namespace

SKTAppDelegate::SKTAppDelegate()
    : router_(std::make_unique<ActionRouter>(this)), documentController_(std::make_unique<DocumentController>())
{
    ActionBinding::install(router_.get());
    DocumentControllerServices::install(documentController_.get());
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
    connect(documentController_.get(), &DocumentController::windowControllerAdded, this,
            [this](SKTWindowController *window) {
                QMenuBar *menus = window->menuBar();
                menus->insertMenu(menus->actions().value(0), mainAppMenu_.get());
            });
    connect(documentController_.get(), &DocumentController::mainWindowChanged, this,
            [this](SKTWindowController *window) {
                router_->setFrontEditorWindow(window, window ? window->document() : nullptr);
            });
}

SKTAppDelegate::~SKTAppDelegate()
{
    // Editor windows close while the menus and the router they use still live.
    uninstallIfInstalled<DocumentControllerServices>(documentController_.get());
    documentController_.reset();
    uninstallIfInstalled<ActionBinding>(router_.get());
    delete welcomeWindowController_;
    uninstallIfInstalled<CloudStorageSession>(cloudSession_.get());
}

void SKTAppDelegate::applicationWillFinishLaunching(const BundleInfo &bundle)
{
    DataCentre::initializeData(bundle);
    buildMainAppMenu();
    startCloudStorageSession();
}

void SKTAppDelegate::applicationDidFinishLaunching()
{
    autosaves_ = false;
    DataCentre::clearReceivedPagesFolder();
    insertUpdateMenuItem();
    showWelcomeWindow();
}

void SKTAppDelegate::applicationDidBecomeActive()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::none_of(windows.begin(), windows.end(), countsAsShown))
        showWelcomeWindow();
}

void SKTAppDelegate::buildMainAppMenu()
{
    mainAppMenu_ = std::make_unique<QMenu>(gAppDisplayName);
    router_->bind(mainAppMenu_.get());
    router_->bind(mainAppMenu_->addAction(tr("Welcome Window")), QStringLiteral("showWelcomeWindow"));
    mainAppMenu_->addSeparator();
    QAction *quitItem = mainAppMenu_->addAction(tr("Quit %1").arg(gAppDisplayName));
    quitItem->setShortcut(QKeySequence::Quit);
    router_->bind(quitItem, QStringLiteral("quit"));
}

void SKTAppDelegate::insertUpdateMenuItem()
{
    QAction *update = AdHocViewController::updateMenuItem(mainAppMenu_.get());
    if (!update)
        return;
    const QList<QAction *> items = mainAppMenu_->actions();
    mainAppMenu_->insertAction(items.value(qMax(0, int(items.size()) - kUpdateItemOffset)), update);
}

// No cloud-storage library is linked: the session only records that the
// edition has its key, and never links.
void SKTAppDelegate::startCloudStorageSession()
{
    if (gDropboxAppKey.isEmpty())
        return;
    cloudSession_ = std::make_unique<CloudStorageSession>(gDropboxAppKey, gDropboxAppSecret,
                                                          CloudStorageSession::Root::AppFolder);
    CloudStorageSession::install(cloudSession_.get());
}

void SKTAppDelegate::showWelcomeWindow(QObject *)
{
    if (WelcomeWindowController *old = welcomeWindowController_) {
        old->hide();
        old->deleteLater();
    }
    auto *welcome = new WelcomeWindowController(*router_);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcomeWindowController_ = welcome;
    welcome->show();
    welcome->raise();
    welcome->activateWindow();
}

void SKTAppDelegate::dismissWelcomeWindow(QObject *)
{
    if (welcomeWindowController_)
        welcomeWindowController_->hide();
}

void SKTAppDelegate::launchAppURL(QObject *) { QDesktopServices::openUrl(QUrl(gProductWebsiteUrl)); }

void SKTAppDelegate::addNewWebsite(QObject *) { openUntitledPage(); }

void SKTAppDelegate::showTemplateWebsite(QObject *) { openUntitledPage(); }

void SKTAppDelegate::directlyLaunchSingleDocBlank(QObject *) { openUntitledPage(); }

void SKTAppDelegate::openDocument(QObject *)
{
    documentController_->openDocument();
    if (documentController_->currentDocument())
        dismissWelcomeWindow();
}

void SKTAppDelegate::openFiles(const QStringList &paths)
{
    bool opened = false;
    for (const QString &path : paths)
        opened = documentController_->openDocumentWithContentsOfURL(path) || opened;
    if (opened)
        dismissWelcomeWindow();
}

void SKTAppDelegate::selectedImageStorageFTPOption(QObject *)
{
    UserDefaults::standard().setObject(kUploadOptionKey, kFtpUploadOption);
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("FTP Selected"), tr("Image option updated to FTP"), {tr("Configure FTP Settings"), tr("OK")},
         AlertRequest::Style::Informational});
    if (answer == 0)
        ActionRouter::sendActionTo(documentController_->mainWindowController(), QStringLiteral("showPreferencesPanel"),
                                   this);
}

// A page window that keeps its unsaved changes (Cancel) stops the quit.
void SKTAppDelegate::quit(QObject *)
{
    QApplication::closeAllWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool kept = std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return qobject_cast<const SKTWindowController *>(window) && window->isVisible();
    });
    if (!kept)
        QCoreApplication::quit();
}

void SKTAppDelegate::openUntitledPage()
{
    documentController_->openUntitledDocument();
    dismissWelcomeWindow();
}
