#include "SKTAppDelegate.h"

#include "ActionRouter.h"
#include "AdHocViewController.h"
#include "PageWindow.h"
#include "WelcomeWindowController.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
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

namespace {

constexpr QSize kPageWindowSize{1200, 800};

// The Update item goes this many places above the menu's end.
constexpr int kUpdateItemOffset = 2;

bool countsAsShown(const QWindow *window)
{
    return window->isVisible() && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

// A window leaves the seam it answers when it goes.
template <typename Seam>
void leaveSeamWhenDestroyed(Seam *services, QObject *window, QObject *context)
{
    QObject::connect(window, &QObject::destroyed, context, [services] {
        if (Seam::isInstalled() && &Seam::current() == services)
            Seam::uninstall();
    });
}

} // namespace

SKTAppDelegate::SKTAppDelegate() : router_(std::make_unique<ActionRouter>(this))
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
}

SKTAppDelegate::~SKTAppDelegate()
{
    delete welcomeWindowController_;
    if (cloudSession_ && CloudStorageSession::isInstalled() && &CloudStorageSession::current() == cloudSession_.get())
        CloudStorageSession::uninstall();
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

void SKTAppDelegate::addNewWebsite(QObject *) { openPageWindow(); }

void SKTAppDelegate::showTemplateWebsite(QObject *) { openPageWindow(); }

void SKTAppDelegate::directlyLaunchSingleDocBlank(QObject *) { openPageWindow(); }

void SKTAppDelegate::selectedImageStorageFTPOption(QObject *)
{
    UserDefaults::standard().setObject(kUploadOptionKey, kFtpUploadOption);
    const std::optional<int> answer = DialogService::current().runAlert(
        {tr("FTP Selected"), tr("Image option updated to FTP"), {tr("Configure FTP Settings"), tr("OK")},
         AlertRequest::Style::Informational});
    if (answer == 0)
        ActionRouter::sendActionTo(frontPageWindow_, QStringLiteral("showPreferencesPanel"), this);
}

void SKTAppDelegate::quit(QObject *)
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void SKTAppDelegate::openPageWindow()
{
    auto *window = new PageWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMenuBar *menus = window->menuBar();
    menus->insertMenu(menus->actions().value(0), mainAppMenu_.get());
    window->installEventFilter(this);
    leaveSeamWhenDestroyed<WindowControllerServices>(window, window, this);
    leaveSeamWhenDestroyed<DocumentWindowServices>(window, window, this);
    leaveSeamWhenDestroyed<GraphicViewWindowServices>(window, window, this);
    bringForward(window);
    window->resize(kPageWindowSize);
    window->show();
    dismissWelcomeWindow();
}

void SKTAppDelegate::bringForward(PageWindow *window)
{
    frontPageWindow_ = window;
    router_->setFrontEditorWindow(window, window->document());
    WindowControllerServices::install(window);
    DocumentWindowServices::install(window);
    GraphicViewWindowServices::install(window);
}

bool SKTAppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        if (auto *window = qobject_cast<PageWindow *>(watched))
            bringForward(window);
    return QObject::eventFilter(watched, event);
}
