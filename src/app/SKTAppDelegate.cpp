/*
 * Serves as the application's hub: it takes menu and button actions, passes them to the helpers it
 * owns, and decides when the welcome window appears and when the program ends. Single pages and
 * whole sites take two routes. A page package is copied into the working folder and opened as an
 * untitled document, while a site folder goes through launchSelectedWebsite, which prepares a work
 * folder and opens the first page. The pending template choice and the main template name wait in
 * state_ between the chooser and the launch. The quitting_ flag keeps windows that close during a
 * quit from bringing the welcome window back.
 */
#include "SKTAppDelegate.h"

#include "AboutWindowController.h"
#include "ActionRouter.h"
#include "AdHocViewController.h"
#include "AppPreferencesWindowController.h"
#include "ApplicationMenus.h"
#include "CustomizeCategoriesWindowController.h"
#include "DelegateSheets.h"
#include "DocumentController.h"
#include "GridPanel.h"
#include "HelpDesk.h"
#include "PageImportController.h"
#include "PromotionAlerts.h"
#include "SKTConvenience.h"
#include "SiblingHandOff.h"
#include "TemplateChooser.h"
#include "WelcomeWindowController.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/factories/InsertionPoints.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/SKTWindowController.h"
#include "editor/SitePageCommands.h"
#include "features/AddPhotoSettingsWindowController.h"
#include "features/GalleryMaker.h"
#include "features/ShopWindows.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/CloudStorageSession.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/DialogService.h"
#include "platform/FileCopy.h"
#include "publish/MailSettingsController.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// The Update item goes this many places above the menu's end.
constexpr int kUpdateItemOffset = 2;

// text() looks strings up under this context, so it has to match the one written in each
// QT_TRANSLATE_NOOP below.
constexpr char kTextContext[] = "SKTAppDelegate";
constexpr char kNoTemplate[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "No template selected");
constexpr char kSelectTemplate[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "Please select a template");
constexpr char kOk[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "OK");
constexpr char kStarterNotMade[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "The new site's first page could not be made");
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "The new site's folder could not be made");
// The first place takes the folder's path and the second the system's reason, so a translation may
// swap their order but has to keep both.
constexpr char kFolderNotMadeFormat[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "The folder \"%1\" could not be made: %2");
constexpr char kNoFiles[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "No compatible files found");
// The %@ is replaced by hand in launchSelectedWebsite, not by QString::arg, so a translation has
// to carry it over unchanged.
constexpr char kNoFilesFormat[] =
    QT_TRANSLATE_NOOP("SKTAppDelegate", "Sorry this folder does not contain any compatible files:\n\n%@");
constexpr char kOpenAnother[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "Open Another Folder");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "Cancel");
constexpr char kYes[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "Yes");
constexpr char kSelectFolder[] =
    QT_TRANSLATE_NOOP("SKTAppDelegate", "Please select directory folder containing saved files");
// The space at the end is needed: confirmReplacingFolder appends the quoted name directly, giving
// for example: Confirm replacing folder "Shop".
constexpr char kConfirmReplacing[] = QT_TRANSLATE_NOOP("SKTAppDelegate", "Confirm replacing folder ");
constexpr char kReplacingExplained[] =
    QT_TRANSLATE_NOOP("SKTAppDelegate", "A folder with the same name exists already. Choosing to proceed will "
                                        "override its current contents.  Are you sure you wish to proceed?");
constexpr char kGreetingCardEdition[] = "Kestrane Greeting Card Zezuvavi";
constexpr char kBlankFolder[] = "blank";
constexpr char kBlankPage[] = "Blank.vorezevu";
constexpr char kStarterFolder[] = "starter";
constexpr char kGettingStartedPage[] = "GettingStarted.vorezevu";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Copies the resource over an earlier copy at the target; a copy that fails
// leaves no page to open, which opening it reports.
void replaceCopy(const QString &source, const QString &target)
{
    // Without the removal, a file left at the target by an earlier launch could be opened in place
    // of the page that was asked for.
    if (!FileCopy::copy(source, target, AtomicFile::Durability::WorkFile))
        QFile::remove(target);
}

// Popups and tool tips are top-level windows as well; if they counted, a visible one would keep
// applicationDidBecomeActive from showing the welcome window.
bool countsAsShown(const QWindow *window)
{
    return window->isVisible() && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

// Takes a service out of its global slot only if it is the very object given, so that a different
// one installed in the meantime stays. isInstalled is tested first because current() has nothing
// to refer to while the slot is empty.
template <typename Seam>
void uninstallIfInstalled(Seam *services)
{
    if (Seam::isInstalled() && &Seam::current() == services)
        Seam::uninstall();
}

} // namespace

// Several initialisers dereference router_ and documentController_. Members are built in the order
// of their declaration, not of this list, so those two have to stay declared ahead of the members
// that receive them.
SKTAppDelegate::SKTAppDelegate()
    : router_(std::make_unique<ActionRouter>(this)),
      documentController_(std::make_unique<DocumentController>()),
      menus_(std::make_unique<ApplicationMenus>(*router_)), shopWindows_(std::make_unique<ShopWindows>()),
      galleryMaker_(std::make_unique<GalleryMaker>()),
      templateChooser_(std::make_unique<TemplateChooser>(*this, state_)),
      pageImport_(std::make_unique<PageImportController>(*documentController_, this,
                                                         [this](const QString &path) { openUntitledCopy(path); })),
      helpDesk_(std::make_unique<HelpDesk>(*router_)), delegateSheets_(std::make_unique<DelegateSheets>(*router_)),
      mailSettings_(std::make_unique<MailSettingsController>())
{
    connect(templateChooser_.get(), &TemplateChooser::siteTemplateChosen, this,
            &SKTAppDelegate::launchSelectedTemplateWebsite);
    connect(galleryMaker_.get(), &GalleryMaker::addPhotosRequested, this, [this] { showAddPhotoSettings(); });
    // Queued, so that the look at the open documents happens from the event loop once the closing
    // window's own handler has returned, not in the middle of the close.
    connect(galleryMaker_.get(), &GalleryMaker::settingsWindowClosed, this,
            &SKTAppDelegate::applicationLastEditorWindowClosed, Qt::QueuedConnection);
    ActionBinding::install(router_.get());
    DocumentControllerServices::install(documentController_.get());
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
    // Each editor window has a menu bar of its own, which is filled from the shared menus as soon
    // as the window is added.
    connect(documentController_.get(), &DocumentController::windowControllerAdded, this,
            [this](SKTWindowController *window) {
                installMenus(window->menuBar());
            });
    connect(documentController_.get(), &DocumentController::lastWindowClosed, this,
            &SKTAppDelegate::applicationLastEditorWindowClosed, Qt::QueuedConnection);
    // Qt would otherwise end the program with its last window. Here that moment brings the welcome
    // window back, and the program ends through quit().
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(documentController_.get(), &DocumentController::mainWindowChanged, this,
            [this](SKTWindowController *window) {
                // Window, document and view change together. With no main window all three become
                // null, so none of them is left over from the page that was in front before.
                router_->setFrontEditorWindow(window, window ? window->document() : nullptr,
                                              window ? window->_graphicView() : nullptr);
                if (!window)
                    menus_->showItemsWindowsHid();
                // The panel is made on first use, so until then there is nothing to update;
                // showOrHideGridInspector gives a new panel its first grid.
                if (gridInspectorController_)
                    gridInspectorController_->setGrid(window ? window->grid() : nullptr);
            });
}

SKTAppDelegate::~SKTAppDelegate()
{
    // It was built with a reference to the document controller, so it has to go before the
    // controller does.
    pageImport_.reset();
    // Editor windows close while the menus and the router they use still live.
    uninstallIfInstalled<DocumentControllerServices>(documentController_.get());
    documentController_.reset();
    // The router leaves its slot after the editor windows are gone, since they may still send
    // actions through it while closing.
    uninstallIfInstalled<ActionBinding>(router_.get());
    // These windows are held by pointers that do not own them, so they are deleted by hand.
    // Deleting one that was never made is a delete of null and does nothing.
    delete welcomeWindowController_;
    delete customizeCategoriesWindowController_;
    delete gridInspectorController_;
    // An edition without a cloud key has a null session here. That matches no installed one, so
    // the call changes nothing.
    uninstallIfInstalled<CloudStorageSession>(cloudSession_.get());
}

void SKTAppDelegate::orderFrontColorPanel(QObject *)
{
    // Built once and kept, so the change signal is connected a single time and the panel still has
    // its last colour when it is shown again.
    if (!colorPanel_) {
        colorPanel_ = std::make_unique<QColorDialog>();
        // Without OK and Cancel the dialog works as a live panel: a colour takes effect as it is
        // picked, with nothing to confirm.
        colorPanel_->setOptions(QColorDialog::NoButtons);
        colorPanel_->setWindowTitle(tr("Colors"));
        // Not through the responder chain: the panel's own fields hold the
        // focus while a colour is chosen.
        connect(colorPanel_.get(), &QColorDialog::currentColorChanged, this, [this] {
            // The front window is looked up at each change, so the colour goes to the page in
            // front at that moment, not to the one that was there when the panel opened. With no
            // page open the change is dropped.
            if (SKTWindowController *window = documentController_->mainWindowController())
                ActionRouter::sendActionTo(window->_graphicView(), QStringLiteral("changeColor"), colorPanel_.get());
        });
    }
    colorPanel_->show();
    colorPanel_->raise();
    colorPanel_->activateWindow();
}

void SKTAppDelegate::orderFrontStandardAboutPanel(QObject *)
{
    if (!aboutWindowController_)
        aboutWindowController_ = std::make_unique<AboutWindowController>();
    // The window is kept between calls, so its contents are renewed each time before it is shown.
    aboutWindowController_->refresh();
    aboutWindowController_->show();
    aboutWindowController_->raise();
    aboutWindowController_->activateWindow();
}

void SKTAppDelegate::applicationWillFinishLaunching(const BundleInfo &bundle)
{
    // The data is set up ahead of the menus and the cloud session because both read edition-wide
    // values, such as gAppDisplayName and gDropboxAppKey.
    DataCentre::initializeData(bundle);
    runAppSpecificMenuSetups();
    startCloudStorageSession();
}

void SKTAppDelegate::applicationDidFinishLaunching()
{
    autosaves_ = false;
    // openUntitledCopyOf puts the copies it opens into this folder, so it is cleared before the
    // welcome window gives the user a way to start a page.
    DataCentre::clearReceivedPagesFolder();
    insertUpdateMenuItem();
    showWelcomeWindow();
}

void SKTAppDelegate::applicationDidBecomeActive()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // Hidden windows do not count either, so a welcome window that was dismissed earlier does not
    // stop a new one from appearing when no other window is shown.
    if (std::none_of(windows.begin(), windows.end(), countsAsShown))
        showWelcomeWindow();
}

void SKTAppDelegate::applicationLastEditorWindowClosed()
{
    // The call arrives queued, so things may have moved on: a document opened in the meantime, or
    // a quit under way, means the welcome window is not wanted.
    if (!quitting_ && documentController_->documents().isEmpty())
        showWelcomeWindow();
}

// Only the welcome window in front is watched (showWelcomeWindow), so it is
// known without reading the pointer that guards it: that pointer still holds
// the window while it is destroyed, and reading it then casts an object that
// is no longer a welcome window.
bool SKTAppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the welcome window with no document open ends the program. Hiding sends no close
    // event, so dismissWelcomeWindow does not get here. The quitting_ test stops a second round,
    // because quit() closes this window itself. The event is passed on afterwards, so the window
    // still closes normally.
    if (event->type() == QEvent::Close && !quitting_ && documentController_->documents().isEmpty())
        quit();
    return QObject::eventFilter(watched, event);
}

QMenu *SKTAppDelegate::mainAppMenu() const { return menus_->menu(QStringLiteral("mainAppMenu")); }

void SKTAppDelegate::runAppSpecificMenuSetups() { menus_->runAppSpecificMenuSetups(gAppDisplayName, gVideoTutorialsUrl); }

void SKTAppDelegate::installMenus(QMenuBar *bar) const { menus_->installInto(bar); }

void SKTAppDelegate::insertUpdateMenuItem()
{
    QMenu *appMenu = mainAppMenu();
    QAction *update = AdHocViewController::updateMenuItem(appMenu);
    if (!update)
        return;
    const QList<QAction *> items = appMenu->actions();
    // With 10 items the new one goes before index 8 and leaves two below it. With one item the
    // index is held at 0, and with none value() yields null, which insertAction treats as adding
    // at the end.
    appMenu->insertAction(items.value(qMax(0, int(items.size()) - kUpdateItemOffset)), update);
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
    // A new window is built on each call and the old one discarded. The filter comes off first, so
    // nothing the outgoing window still does can be taken for the user closing it. Its deletion is
    // deferred because the call may have come from one of its own controls.
    if (WelcomeWindowController *old = welcomeWindowController_) {
        old->removeEventFilter(this);
        old->hide();
        old->deleteLater();
    }
    auto *welcome = new WelcomeWindowController(*router_);
    // Closing destroys the window, whereas dismissWelcomeWindow merely hides it; a hidden one
    // lives on until the next showWelcomeWindow or the destructor removes it.
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcomeWindowController_ = welcome;
    welcome->installEventFilter(this);
    installMenus(welcome->menuBar());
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

// --- Templates -------------------------------------------------------------------

void SKTAppDelegate::showTemplateWebsite(QObject *) { templateChooser_->showTemplate(TemplateChooser::Mode::Site); }

void SKTAppDelegate::showTemplate(QObject *) { showSinglePageChooser(false); }

void SKTAppDelegate::showSinglePageChooser(bool ownPage)
{
    // The mode changes just when the chooser reports that it was shown, so a call that shows
    // nothing leaves the mode of the earlier one as it was. selectedATemplate reads it to decide
    // between a separate page and one added to the front window.
    if (templateChooser_->showTemplate(TemplateChooser::Mode::SinglePage))
        state_.templateMakesOwnPage = ownPage;
}

void SKTAppDelegate::cancelTemplateView(QObject *) { templateChooser_->cancelTemplateView(); }

void SKTAppDelegate::selectedATemplate(QObject *)
{
    if (!state_.selectedTemplate)
        return;
    SKTWindowController *window = documentController_->mainWindowController();
    // New Single Page's choice becomes a page of its own; a page the front
    // window adds, by its sheet or straight from the menu without one, is
    // made from the choice under the name the add gave it.
    if (state_.templateMakesOwnPage || !window || !window->pageCommands().addNewPageViewController()) {
        launchTemplate();
        if (SKTDocument *page = documentController_->currentDocument())
            page->location().mainTemplateName = state_.mainTemplateName;
        return;
    }
    templateChooser_->hide();
    // The choice is taken out of state_ before the page is made, so that a later launch does not
    // find it there and use it a second time.
    const TemplateChoice chosen = *std::exchange(state_.selectedTemplate, std::nullopt);
    window->pageCommands().saveNewPageAndChooseTemplate(chosen.categoryFolder, chosen.fileName);
}

void SKTAppDelegate::startNewPage(QObject *)
{
    // The name is set before the chooser opens, because selectedATemplate copies it to the new
    // page's location once a template is picked. Empty here means that the page follows no main
    // template, and it also wipes the base name a previous startNewTemplate left behind.
    state_.mainTemplateName.clear();
    showSinglePageChooser(true);
}

void SKTAppDelegate::startNewTemplate(QObject *)
{
    // The page made from the coming choice carries the base template's name in its location, which
    // sets it apart from one begun by startNewPage.
    state_.mainTemplateName = SKTGraphic::BaseTemplateName;
    showSinglePageChooser(true);
}

void SKTAppDelegate::launchTemplate(QObject *)
{
    // The path is worked out before the chooser is cancelled, so opening the page does not depend
    // on the choice still being in state_. Without a choice, or when no package is found for it,
    // the method ends here and the chooser stays as it is.
    const std::optional<QString> package =
        state_.selectedTemplate ? TemplateChooser::templatePackagePath(*state_.selectedTemplate) : std::nullopt;
    if (!package)
        return;
    cancelTemplateView();
    openUntitledCopyOf(*package);
}

void SKTAppDelegate::launchSingleDocTemplate(QObject *)
{
    // A pending choice takes precedence over the edition's own starter document.
    if (state_.selectedTemplate) {
        dismissWelcomeWindow();
        launchTemplate();
        return;
    }
    // Nothing chosen: the edition's own first page.
    templateChooser_->hide();
    directlyLaunchSingleDocBlank();
}

void SKTAppDelegate::directlyLaunchSingleDocBlank(QObject *)
{
    dismissWelcomeWindow();
    // value(0) gives an empty string when the edition lists no starter documents, and the test
    // below then ends the method. The same test turns down names that could lead out of the
    // templates folder: "blank/First" passes, "../First" and "/First" do not.
    const QString first = gStarterDocuments.value(0);
    // A starter document is a path inside the templates folder.
    if (first.isEmpty() || first.contains(QLatin1String("..")) || QDir::isAbsolutePath(first))
        return;
    openUntitledCopyOf(QDir(SiteOpening::templatesFolderPath()).filePath(first));
}

// The original package is left untouched, since a copy of it is what gets opened. The copy keeps
// the package's file name, so launching the same template again replaces the copy made before.
void SKTAppDelegate::openUntitledCopyOf(const QString &packagePath)
{
    const QString copy = QDir(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName))
                             .filePath(QFileInfo(packagePath).fileName());
    replaceCopy(packagePath, copy);
    openUntitledCopy(copy);
}

void SKTAppDelegate::showSiteLevelTemplate(QObject *) { templateChooser_->showSiteLevelTemplate(); }

void SKTAppDelegate::launchSelectedTemplateWebsite(int index)
{
    if (const std::optional<QString> path = askForNewSiteFolder())
        proceedToLaunchSelectedTemplateWebsite(index, *path);
}

void SKTAppDelegate::proceedToLaunchSelectedTemplateWebsite(int index, const QString &siteFolderPath)
{
    const QList<WebsiteObject> &sites = templateChooser_->templateSiteArray();
    // The index comes from a signal, so it is checked here: with 3 sites, 0 to 2 pass while -1 and
    // 3 are turned down. The folder name has to be a plain one because it is joined to the store's
    // path next.
    if (index < 0 || index >= sites.size() || !DataCentre::isPlainFileName(sites[index].websiteFolder))
        return;
    const QDir source(QDir(TemplateChooser::siteTemplateStorePath()).filePath(sites[index].websiteFolder));
    // A copy onto an existing path leaves what is there.
    if (!QFileInfo::exists(siteFolderPath))
        TemplateStore::copyFolder(source.path(), siteFolderPath);
    templateChooser_->hide();
    // False, because the template brings its own pages and needs no starter page added.
    launchSelectedWebsite(siteFolderPath, false);
}

void SKTAppDelegate::openDocument(QObject *)
{
    documentController_->openDocument();
    if (documentController_->currentDocument()) {
        dismissWelcomeWindow();
        templateChooser_->hide();
    }
}

void SKTAppDelegate::openFiles(const QStringList &paths)
{
    bool opened = false;
    // The call stands to the left of the ||, so each path is tried even after one has opened. The
    // other way round, the first success would skip the rest.
    for (const QString &path : paths)
        opened = documentController_->openDocumentWithContentsOfURL(path) || opened;
    if (opened)
        dismissWelcomeWindow();
}

// Picks the window that sheets attach to: the front editor window or, with no page open, whichever
// window is active. The result is null when there is neither.
QWidget *SKTAppDelegate::sheetWindow() const
{
    QWidget *window = documentController_->mainWindowController();
    return window ? window : QApplication::activeWindow();
}

void SKTAppDelegate::launchContactList(QObject *) { delegateSheets_->launchContactList(sheetWindow()); }

void SKTAppDelegate::cancelModalSheet(QObject *) { delegateSheets_->cancelModalSheet(); }

void SKTAppDelegate::launchImageSettingsModalSheet(QObject *)
{
    delegateSheets_->launchImageSettingsModalSheet(sheetWindow());
}

void SKTAppDelegate::cancelImageSettingsModalSheet(QObject *) { delegateSheets_->cancelImageSettingsModalSheet(); }

void SKTAppDelegate::selectedImageStorageFTPOption(QObject *)
{
    // Passes the front editor window without sheetWindow's fallback, so the argument is null when
    // no page is open.
    delegateSheets_->selectedImageStorageFTPOption(documentController_->mainWindowController());
}

void SKTAppDelegate::linkDropbox(QObject *) { delegateSheets_->linkDropbox(); }

void SKTAppDelegate::showMailSettings(QObject *) { mailSettings_->showMailSettings(sheetWindow()); }

// --- Help and preferences ----------------------------------------------------------

void SKTAppDelegate::launchUserGuide(QObject *) { helpDesk_->launchUserGuide(); }

void SKTAppDelegate::launchVideoTutorials(QObject *) { helpDesk_->launchVideoTutorials(); }

void SKTAppDelegate::showHelpAlert(QObject *) { helpDesk_->showHelpAlert(); }

void SKTAppDelegate::suggestFeature(QObject *) { qInfo("suggest feature"); }

void SKTAppDelegate::launchFeedbackModalSheet(QObject *) { helpDesk_->launchFeedbackModalSheet(sheetWindow()); }

void SKTAppDelegate::cancelFeedbackModalSheet(QObject *) { helpDesk_->cancelFeedbackModalSheet(); }

void SKTAppDelegate::sendFeedback() { helpDesk_->sendFeedback(); }

void SKTAppDelegate::showAppPreferencesWindow(QObject *)
{
    auto *window = new AppPreferencesWindowController;
    window->show();
    window->raise();
}

void SKTAppDelegate::showCustomizeCategoriesWindowController(QObject *)
{
    // The window is made once and reused, so saveCategories and resetCategories act on the one the
    // user has been editing. Before it exists, those two do nothing.
    if (!customizeCategoriesWindowController_)
        customizeCategoriesWindowController_ = new CustomizeCategoriesWindowController;
    customizeCategoriesWindowController_->show();
    customizeCategoriesWindowController_->raise();
}

CustomizeCategoriesWindowController *SKTAppDelegate::customizeCategoriesWindowController() const
{
    return customizeCategoriesWindowController_;
}

void SKTAppDelegate::saveCategories(QObject *)
{
    if (customizeCategoriesWindowController_)
        customizeCategoriesWindowController_->saveCategories();
}

void SKTAppDelegate::resetCategories(QObject *)
{
    if (customizeCategoriesWindowController_)
        customizeCategoriesWindowController_->resetCategories();
}

void SKTAppDelegate::launchWenlockVet(QObject *)
{
    PromotionAlerts::show(PromotionAlerts::Promotion::WenlockVet, gAppDisplayName);
}

void SKTAppDelegate::launchVREL2PromotionMessage(QObject *)
{
    PromotionAlerts::show(PromotionAlerts::Promotion::Wenlock2, gAppDisplayName);
}

void SKTAppDelegate::launchVRELVet2PromotionMessage(QObject *)
{
    PromotionAlerts::show(PromotionAlerts::Promotion::WenlockVet2, gAppDisplayName);
}

void SKTAppDelegate::checkIfBraskREDIsIntalled(QObject *)
{
    SiblingHandOff::offer(SiblingHandOff::Sibling::BraskRED, *router_);
}

void SKTAppDelegate::checkIfTarnelIsIntalled(QObject *)
{
    SiblingHandOff::offer(SiblingHandOff::Sibling::Tarnel, *router_);
}

void SKTAppDelegate::showShopProfile(QObject *) { shopWindows_->showShopProfile(); }

void SKTAppDelegate::showProductListings(QObject *) { shopWindows_->showProductListings(); }

void SKTAppDelegate::showAddProduct(QObject *) { shopWindows_->showAddProduct(); }

void SKTAppDelegate::showCategoryListings(QObject *) { shopWindows_->showCategoryListings(); }

void SKTAppDelegate::showAddCategory(QObject *) { shopWindows_->showAddCategory(); }

void SKTAppDelegate::previewShop(QObject *) { shopWindows_->previewShop(); }

// Every window is asked in turn; a page window that keeps its unsaved
// changes (Cancel) stops the quit. "Yes" saves the page and keeps its window,
// which then closes unasked once the page is saved.
void SKTAppDelegate::quit(QObject *)
{
    // Set before the first window closes. Otherwise the welcome window's close event would start a
    // second quit from inside this one.
    quitting_ = true;
    // The windows are gathered before the first is closed, because closing one may destroy it or
    // others. The guarded pointers turn null for those, and the loop below passes over them.
    QList<QPointer<QWidget>> shown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Desktop)
            shown << window;
    for (const QPointer<QWidget> &window : shown) {
        if (!window || !window->isVisible() || window->close())
            continue;
        // This point is reached when a window refused to close. A page whose document no longer
        // counts as edited was saved on the way, so it is closed a second time. A page still
        // edited, or a window of another kind, ends the loop and leaves the remaining windows
        // open.
        const auto *page = qobject_cast<const SKTWindowController *>(window.data());
        const bool saved = page && page->document() && !page->document()->isDocumentEdited();
        if (!saved || !window->close())
            break;
    }
    // The windows are listed afresh after the closing. A visible editor window holds the quit
    // back, whereas another kind of window that stayed open does not.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool kept = std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return qobject_cast<const SKTWindowController *>(window) && window->isVisible();
    });
    // Goes back to false when a page stays open, so that later closes behave as usual. It stays
    // true on a real quit, so that a queued applicationLastEditorWindowClosed does not show the
    // welcome window again.
    quitting_ = !kept;
    if (!kept)
        QCoreApplication::quit();
}

// --- Sites -------------------------------------------------------------------

void SKTAppDelegate::addNewWebsite(QObject *)
{
    // Editions with starter documents can make a first page without a choice, and the simplified
    // ones write their pages through the gallery. The rest need a template picked before there is
    // anything to build from.
    if (gStarterDocuments.isEmpty() && !state_.selectedTemplate && !gSimplifiedWindowEdition) {
        DialogService::current().runAlert(
            {text(kNoTemplate), text(kSelectTemplate), {text(kOk)}, AlertRequest::Style::Warning});
        return;
    }
    // Segment 0 turns single-document mode on and another segment turns it off. When no segment
    // was recorded, the mode keeps its value.
    if (gEditorTypeChoice && state_.editorTypeSegment)
        gChosenSingleDocumentMode = *state_.editorTypeSegment == 0;
    if (editsSingleDocuments()) {
        launchSingleDocTemplate();
        return;
    }
    const std::optional<QString> path = askForNewSiteFolder();
    if (!path)
        return;
    // The save panel offers only folders that exist: a parent typed in that
    // is not there is reported rather than made.
    std::error_code error;
    // The result is true just when this call made the folder; one that already exists gives false
    // without an error. The clean-up further down relies on this, so that it removes nothing that
    // was there before.
    const bool made = std::filesystem::create_directory(QFile::encodeName(*path).toStdString(), error);
    if (error) {
        const QString reason = QString::fromLocal8Bit(error.message());
        DialogService::current().runAlert({text(kFolderNotMade),
                                           text(kFolderNotMadeFormat).arg(*path, reason),
                                           {text(kOk)},
                                           AlertRequest::Style::Warning});
        return;
    }
    // The gallery editions write pages into the folder rather than edit them.
    if (gSimplifiedWindowEdition) {
        galleryMaker_->launchSimplifiedWindowController(*path);
    } else if (!launchSelectedWebsite(*path, true)) {
        // Nothing of the site was opened: the user stays where they were,
        // with no half-made folder left behind.
        if (made)
            QDir(*path).removeRecursively();
        return;
    }
    templateChooser_->hide();
    dismissWelcomeWindow();
}

std::optional<QString> SKTAppDelegate::askForNewSiteFolder()
{
    SavePanelRequest request;
    request.proposedName = gNewWebsiteDefaultName;
    request.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // A path ending in a slash has an empty file name, so "/Sites/Shop/" would put empty quotes in
    // the question about replacing. Cleaned to "/Sites/Shop", it shows "Shop".
    const QString path = QDir::cleanPath(*chosen);
    if (QFileInfo(path).isDir()) {
        if (!confirmReplacingFolder(path))
            return std::nullopt;
        // Agreeing deletes the old folder with its contents at once, before anything of the new
        // site exists. Refusing gives up the whole request, and the callers then stop as they do
        // for a cancelled panel.
        QDir(path).removeRecursively();
    }
    return path;
}

bool SKTAppDelegate::confirmReplacingFolder(const QString &path)
{
    const AlertRequest alert{text(kConfirmReplacing) + QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'),
                             text(kReplacingExplained),
                             {text(kYes), text(kCancel)},
                             AlertRequest::Style::Warning};
    // Yes is the first button and so answers 0. An alert that ends without an answer is unequal to
    // 0 and counts as a refusal, so the folder is kept.
    return DialogService::current().runAlert(alert) == 0;
}

// The result tells addNewWebsite whether to clean up. False means the site was given up before its
// pages were listed; true covers all later endings, including a folder with no usable files.
// addStarterPages is true for a new, empty site and false for a copied template or an existing
// folder.
bool SKTAppDelegate::launchSelectedWebsite(const QString &siteFolderPath, bool addStarterPages)
{
    // Open documents of this folder are closed before its work folder is prepared. If they do not
    // all close, the method stops with nothing changed.
    if (!documentController_->closeDocumentsInFolder(siteFolderPath))
        return false;
    templateChooser_->forgetIcons();
    const QString workFolder = SiteOpening::makeSiteWorkFolder(siteFolderPath);
    // The pages are unpacked into the work folder; without one they would
    // land wherever the process happens to stand.
    if (workFolder.isEmpty()) {
        DialogService::current().runAlert(
            {WorkFolders::noWorkingFolderText(), QString(), {}, AlertRequest::Style::Critical});
        return false;
    }
    if (addStarterPages) {
        const OperationResult added = SiteOpening::addStarterBlankPage(siteFolderPath, state_.selectedTemplate);
        // Reset whether or not the page could be made, so that a choice that failed is not carried
        // into the next site.
        state_.selectedTemplate.reset();
        if (!added) {
            DialogService::current().runAlert(
                {text(kStarterNotMade), added.errorText(), {text(kOk)}, AlertRequest::Style::Warning});
            return false;
        }
    }
    // Stored before the pages are looked for, so that the panel behind "Open Another Folder"
    // starts out in this folder even if it turns out to hold none.
    UserDefaults::standard().setObject(WelcomeWindowController::kLastSavedWebsiteKey, siteFolderPath);
    state_.pageNameArray = SiteOpening::pickUpFileList(siteFolderPath, workFolder);
    if (state_.pageNameArray.isEmpty()) {
        const AlertRequest alert{text(kNoFiles),
                                 text(kNoFilesFormat).replace(QLatin1String("%@"), siteFolderPath),
                                 {text(kOpenAnother), text(kCancel)},
                                 AlertRequest::Style::Warning};
        // openWebsite leads back into this method with the folder picked next. The outer call
        // returns true however that ends, because false would make addNewWebsite remove a folder
        // it has just made.
        if (DialogService::current().runAlert(alert) == 0)
            openWebsite();
        return true;
    }
    const std::optional<QString> firstPage = grabPathOfFirstFile(siteFolderPath);
    if (!firstPage) {
        openBlankStarterPage(siteFolderPath);
        templateChooser_->hide();
        return true;
    }
    SKTDocument *document = documentController_->openDocumentWithContentsOfURL(*firstPage, workFolder);
    // The chooser's Open... leads here too: it goes whatever opened.
    templateChooser_->hide();
    const QList<SKTWindowController *> windows = documentController_->windowControllers(document);
    // True although no window came up: the folder already holds its pages, and reporting failure
    // would let addNewWebsite delete them if it made the folder.
    if (windows.isEmpty())
        return true;
    SKTWindowController *window = windows.first();
    // The window is given its folder before websiteUpdated is posted, so an observer that asks the
    // window for its site gets the new one.
    window->setOpenWebsiteFolderPath(siteFolderPath);
    NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), this);
    if (gAppDisplayName == QLatin1String(kGreetingCardEdition))
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::callRefreshTabs), this);
    // The label maker puts its address placeholder on an empty first page,
    // a new site's or a saved one's.
    ActionRouter::sendActionTo(window, QStringLiteral("addPlaceHolder"), this);
    dismissWelcomeWindow();
    return true;
}

// The folder lost its pages while it was being opened: an untitled blank
// page on the site instead.
void SKTAppDelegate::openBlankStarterPage(const QString &siteFolderPath)
{
    const QDir received(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName));
    const QString copy = received.filePath(QLatin1String(kBlankPage));
    replaceCopy(QDir(SiteOpening::templatesFolderPath()).filePath(QLatin1String(kBlankFolder) + QLatin1Char('/') +
                                                                 QLatin1String(kBlankPage)),
                copy);
    openUntitledCopy(copy);
    if (SKTWindowController *window = documentController_->mainWindowController())
        window->setOpenWebsiteFolderPath(siteFolderPath);
}

void SKTAppDelegate::openUntitledCopy(const QString &path)
{
    SKTDocument *document = documentController_->openDocumentWithContentsOfURL(path);
    if (!document)
        return;
    // Without a file URL the page counts as untitled, so the copy in the working folder is not
    // taken for the user's own saved file. If the copy does not open, the method returns earlier
    // and leaves the welcome window alone.
    document->setFileURL(QString());
    dismissWelcomeWindow();
}

void SKTAppDelegate::selectInputPhotoFolder(QObject *) { galleryMaker_->selectInputPhotoFolder(); }

void SKTAppDelegate::showAddPhotoSettings(QObject *)
{
    // The window destroys itself on closing, so this test relies on the pointer turning null at
    // that moment. The next call then builds a new window and binds its button again.
    if (!addPhotoSettings_) {
        addPhotoSettings_ = new AddPhotoSettingsWindowController;
        addPhotoSettings_->setAttribute(Qt::WA_DeleteOnClose);
        router_->bind(addPhotoSettings_->addButton(), QStringLiteral("generatePhotoPages"));
    }
    addPhotoSettings_->show();
    addPhotoSettings_->raise();
}

// Null until the settings are first asked for, so callers have to test the result.
AddPhotoSettingsWindowController *SKTAppDelegate::addPhotoSettingsWindowController() const
{
    return addPhotoSettings_;
}

void SKTAppDelegate::openSample(QObject *)
{
    openUntitledCopyOf(QDir(SiteOpening::templatesFolderPath()).filePath(gSampleDocumentName));
}

void SKTAppDelegate::showPageImport(QObject *) { pageImport_->showPageImport(); }

void SKTAppDelegate::syncPage(QObject *) { pageImport_->syncPage(); }

void SKTAppDelegate::cancelImportView(QObject *) { pageImport_->cancelImportView(); }

void SKTAppDelegate::openWebsite(QObject *) { launchOpenPanelForLastSavedWebsite(); }

void SKTAppDelegate::launchOpenPanelForLastSavedWebsite()
{
    OpenPanelRequest request;
    request.title = text(kSelectFolder);
    request.directory = UserDefaults::standard().stringForKey(WelcomeWindowController::kLastSavedWebsiteKey);
    request.chooseDirectories = true;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (chosen && !chosen->isEmpty())
        launchSelectedWebsite(chosen->first(), false);
}

// Opens the chosen file itself and keeps its URL, unlike the template actions, which open an
// untitled copy. The welcome window stays when the panel is cancelled or the file does not open.
void SKTAppDelegate::openNewDoc(QObject *)
{
    OpenPanelRequest request;
    request.allowedExtensions = {gDocumentExtension, QString::fromLatin1(PackageArchive::formPageExtension)};
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen || chosen->isEmpty())
        return;
    if (documentController_->openDocumentWithContentsOfURL(chosen->first()))
        dismissWelcomeWindow();
}

void SKTAppDelegate::launchGettingStartedGuide(QObject *)
{
    const QDir working(gWorkingFolderPath);
    // The folder is removed and made again, so that pages left from an earlier visit do not mix
    // with the new one. mkdir makes a single level, which means the working folder itself has to
    // exist already.
    QDir(working.filePath(QLatin1String(kStarterFolder))).removeRecursively();
    working.mkdir(QLatin1String(kStarterFolder));
    const QString copy =
        SiteOpening::addGettingStartedPage(working.filePath(QLatin1String(kStarterFolder)), state_.selectedTemplate);
    // The choice was used for the guide's page and is cleared here, so it does not decide the
    // template of the next page or site.
    state_.selectedTemplate.reset();
    openUntitledCopy(copy);
}

void SKTAppDelegate::launchUsingBaseTemplate(QObject *)
{
    dismissWelcomeWindow();
    const QString copy =
        QDir(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName)).filePath(QLatin1String(kBlankPage));
    replaceCopy(QDir(SiteOpening::templatesFolderPath()).filePath(QLatin1String(kBlankFolder) + QLatin1Char('/') +
                                                                 QLatin1String(kBlankPage)),
                copy);
    openUntitledCopy(copy);
    // The name is recorded after opening, since the location belongs to the document. It is
    // whatever state_ holds at that time, for example the base name set by startNewTemplate.
    if (SKTDocument *current = documentController_->currentDocument())
        current->location().mainTemplateName = state_.mainTemplateName;
}

// --- Grid ------------------------------------------------------------------------

void SKTAppDelegate::showOrHideGridInspector(QObject *)
{
    // A new panel is given the front window's grid here, or null with no page open. From then on
    // the mainWindowChanged handler in the constructor keeps it in step.
    if (!gridInspectorController_) {
        gridInspectorController_ = new GridPanel;
        SKTWindowController *window = documentController_->mainWindowController();
        gridInspectorController_->setGrid(window ? window->grid() : nullptr);
    }
    SKTConvenience::showOrHideWindow(gridInspectorController_);
}

GridPanel *SKTAppDelegate::gridInspectorController() const { return gridInspectorController_; }

// --- Menus ---------------------------------------------------------------------

bool SKTAppDelegate::validateMenuItem(QObject *item)
{
    auto *action = qobject_cast<QAction *>(item);
    // Items that are not actions are left enabled; the method returns true for the others as well,
    // as it is here to set check marks, not to disable anything.
    if (!action)
        return true;
    const QString routed = ActionRouter::actionOf(action);
    // Both layout items mirror this one flag, so they cannot end up checked together: false ticks
    // the "Current" item, true the "End" item.
    const bool atEnd = UserDefaults::standard().boolForKey(QString(InsertionPoints::InsertNewAtEndKey));
    if (routed == QLatin1String("switchAddNewLayout_Current"))
        action->setChecked(!atEnd);
    else if (routed == QLatin1String("switchAddNewLayout_End"))
        action->setChecked(atEnd);
    return true;
}

void SKTAppDelegate::switchAddNewLayout_Current(QObject *)
{
    // The check marks are not touched here; they follow from the stored flag when validateMenuItem
    // next runs for the two items.
    UserDefaults::standard().setObject(QString(InsertionPoints::InsertNewAtEndKey), false);
    SettingsAlert::saveNow();
}

void SKTAppDelegate::switchAddNewLayout_End(QObject *)
{
    UserDefaults::standard().setObject(QString(InsertionPoints::InsertNewAtEndKey), true);
    SettingsAlert::saveNow();
}
