#pragma once

#include "SiteOpening.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class AboutWindowController;
class ActionRouter;
class AddPhotoSettingsWindowController;
class QColorDialog;
class ApplicationMenus;
class BundleInfo;
class CloudStorageSession;
class CustomizeCategoriesWindowController;
class DelegateSheets;
class MailSettingsController;
class HelpDesk;
class DocumentController;
class GalleryMaker;
class GridPanel;
class PageImportController;
class QMenu;
class QMenuBar;
class QWidget;
class ShopWindows;
class TemplateChooser;
class WelcomeWindowController;

// What the sites being opened and the template chooser keep in the
// application rather than in one window.
struct SKTAppDelegateState {
    QStringList pageNameArray;
    QStringList pageTitleArray;
    QStringList fileTimeArray;
    QString mainTemplateName;
    QString categoryFolder;
    bool templateLaunchNewDirectoryFlag = false;
    int uploadCounter = 0;
    QString sendMailResults;
    // The template chosen last in the template chooser; the commands that
    // make a site or a page from it clear it.
    std::optional<TemplateChoice> selectedTemplate;
    // The chooser's editor-type segment (0 a single document, 1 a site);
    // none while no segment is selected.
    std::optional<int> editorTypeSegment;
    // Whether the single-page chooser was opened for a page of its own (New
    // Single Page) rather than for a page the front window is adding.
    bool templateMakesOwnPage = false;
};

// The application itself: runs the launch in its order, owns the windows
// that belong to no site (the welcome window first) and the application
// menu, and answers the actions that reach the end of the responder chain.
// One lives for the whole run.
class SKTAppDelegate : public QObject {
    Q_OBJECT

public:
    SKTAppDelegate();
    ~SKTAppDelegate() override;

    ActionRouter &router() const { return *router_; }
    DocumentController &documentController() const { return *documentController_; }
    SKTAppDelegateState &state() { return state_; }
    ApplicationMenus &menus() const { return *menus_; }
    QMenu *mainAppMenu() const;
    WelcomeWindowController *welcomeWindowController() const { return welcomeWindowController_; }
    // Pages are never saved behind the user's back: off from the launch on.
    bool autosaves() const { return autosaves_; }

    // Before the event loop: the start-up data, then the edition's menus,
    // then the cloud-storage session of editions that carry a key.
    void applicationWillFinishLaunching(const BundleInfo &bundle);
    // As the event loop starts: no autosaving, an empty received-pages
    // folder, the Update item of direct-download builds, the welcome window.
    void applicationDidFinishLaunching();
    // Shows the welcome window when no window of the application is visible.
    void applicationDidBecomeActive();
    // The application runs on without editor windows: the welcome window
    // takes their place. Quit ends it, and so does closing the welcome
    // window while it is the only one, since no menu bar would be left.
    void applicationLastEditorWindowClosed();

    // Opens the page documents (the command line's files), each in its
    // window; the welcome window goes once one of them is open.
    void openFiles(const QStringList &paths);

    // Orders a shown welcome window out and shows a newly made one.
    Q_INVOKABLE void showWelcomeWindow(QObject *sender = nullptr);
    Q_INVOKABLE void dismissWelcomeWindow(QObject *sender = nullptr);
    // Opens the edition's product web site.
    Q_INVOKABLE void launchAppURL(QObject *sender = nullptr);
    // --- Templates -------------------------------------------------------------
    // The template chooser for a new site, and for a new page of the open
    // site; a request while the chooser is being prepared is refused.
    Q_INVOKABLE void showTemplateWebsite(QObject *sender = nullptr);
    Q_INVOKABLE void showTemplate(QObject *sender = nullptr);
    // The chooser's Select in single-page mode: the front editor window's
    // add-page sheet adds a page made from the chosen template to its site;
    // with no such sheet open the template opens as an untitled page named
    // after the main template.
    Q_INVOKABLE void selectedATemplate(QObject *sender = nullptr);
    // File > New Single Page: the chooser in single-page mode for a page
    // of its own, or for the site's base template.
    Q_INVOKABLE void startNewPage(QObject *sender = nullptr);
    Q_INVOKABLE void startNewTemplate(QObject *sender = nullptr);
    Q_INVOKABLE void cancelTemplateView(QObject *sender = nullptr);
    // The chosen template opened as an untitled page of no site; nothing
    // without a chosen template. The choice stays.
    Q_INVOKABLE void launchTemplate(QObject *sender = nullptr);
    // The edition's first starter document opened as an untitled page.
    Q_INVOKABLE void directlyLaunchSingleDocBlank(QObject *sender = nullptr);
    // The site templates as tiles; a tile asks for a new folder, copies its
    // site template there and opens it as a site.
    Q_INVOKABLE void showSiteLevelTemplate(QObject *sender = nullptr);
    void launchSelectedTemplateWebsite(int index);
    void proceedToLaunchSelectedTemplateWebsite(int index, const QString &siteFolderPath);
    TemplateChooser &templateChooser() const { return *templateChooser_; }

    // --- Sites -------------------------------------------------------------
    // A new site: the checks, the editor-type choice, the save panel (an
    // existing folder is replaced only once the user confirms), then the
    // site opens with its first pages.
    Q_INVOKABLE void addNewWebsite(QObject *sender = nullptr);
    Q_INVOKABLE void saveNewWebsite(QObject *sender = nullptr) { addNewWebsite(sender); }
    // Opens the site folder: a new work folder holding every page unpacked,
    // the first page by name in an editor window on the site. A folder
    // without pages is reported, with a way to choose another. Pages of the
    // site open in windows of their own are saved or given up and closed
    // first; kept open, the site does not open. An empty first page gets
    // the label maker's address placeholder. False when the site was not
    // opened (its pages kept open, no work folder, its first pages not made):
    // then it is not recorded as the last saved site.
    bool launchSelectedWebsite(const QString &siteFolderPath, bool addStarterPages);
    // The folder panel, then the site chosen there.
    Q_INVOKABLE void openWebsite(QObject *sender = nullptr);
    Q_INVOKABLE void launchOpenPanelForLastSavedWebsite();
    // One page document, opened by itself in a window of its own.
    Q_INVOKABLE void openNewDoc(QObject *sender = nullptr);
    // Opens a copy of the getting-started document as an untitled page.
    Q_INVOKABLE void launchGettingStartedGuide(QObject *sender = nullptr);
    // Opens the blank page as an untitled page and names its main template.
    Q_INVOKABLE void launchUsingBaseTemplate(QObject *sender = nullptr);
    // The single-document start of the template chooser: the chosen
    // template as an untitled page, the welcome window gone; without a
    // choice, the edition's first starter document.
    Q_INVOKABLE void launchSingleDocTemplate(QObject *sender = nullptr);

    // --- Galleries -------------------------------------------------------------
    // The gallery editions' folder choice and scan (the toolbar's Photos and
    // the Photos menu's row send it too), the viewer editions' sample
    // opened as an untitled page.
    Q_INVOKABLE void selectInputPhotoFolder(QObject *sender = nullptr);
    Q_INVOKABLE void selectPhotosInputFolder(QObject *sender = nullptr) { selectInputPhotoFolder(sender); }
    Q_INVOKABLE void openSample(QObject *sender = nullptr);
    GalleryMaker &galleryMaker() const { return *galleryMaker_; }
    // The photo timeline's add-photo settings, made on first use; Add goes
    // to the front editor window.
    Q_INVOKABLE void showAddPhotoSettings(QObject *sender = nullptr);
    AddPhotoSettingsWindowController *addPhotoSettingsWindowController() const;

    // --- Page import -----------------------------------------------------------
    // The import window; its Import brings a published page back from its
    // web address into the open site, else as an untitled page.
    Q_INVOKABLE void showPageImport(QObject *sender = nullptr);
    Q_INVOKABLE void syncPage(QObject *sender = nullptr);
    Q_INVOKABLE void cancelImportView(QObject *sender = nullptr);
    PageImportController &pageImport() const { return *pageImport_; }

    // --- Grid ----------------------------------------------------------------
    // The grid panel of the front editor window's canvas, made on first use
    // and kept, shown or hidden.
    Q_INVOKABLE void showOrHideGridInspector(QObject *sender = nullptr);
    GridPanel *gridInspectorController() const;

    // --- Menus ---------------------------------------------------------------
    // Ticks the two placement items by "InsertNewAtEndFlag"; every item
    // stays enabled.
    Q_INVOKABLE bool validateMenuItem(QObject *item);
    Q_INVOKABLE void switchAddNewLayout_Current(QObject *sender = nullptr);
    Q_INVOKABLE void switchAddNewLayout_End(QObject *sender = nullptr);

    // File > Open (DocumentController::openDocument).
    Q_INVOKABLE void openDocument(QObject *sender = nullptr);
    // --- Contacts and image storage ------------------------------------------
    // Each sheet on the main window, else on the active one.
    Q_INVOKABLE void launchContactList(QObject *sender = nullptr);
    Q_INVOKABLE void cancelModalSheet(QObject *sender = nullptr);
    Q_INVOKABLE void launchImageSettingsModalSheet(QObject *sender = nullptr);
    Q_INVOKABLE void cancelImageSettingsModalSheet(QObject *sender = nullptr);
    // The image-storage choices of FTP and of cloud storage for the images
    // of e-mail pages.
    Q_INVOKABLE void selectedImageStorageFTPOption(QObject *sender = nullptr);
    Q_INVOKABLE void linkDropbox(QObject *sender = nullptr);
    DelegateSheets &delegateSheets() const { return *delegateSheets_; }
    // The mail account sheet on the main window, else on the active one;
    // also reached from the send's "Check SMTP Settings".
    Q_INVOKABLE void showMailSettings(QObject *sender = nullptr);
    MailSettingsController &mailSettings() const { return *mailSettings_; }
    Q_INVOKABLE void quit(QObject *sender = nullptr);
    // The About window of the edition, made on first use and kept.
    Q_INVOKABLE void orderFrontStandardAboutPanel(QObject *sender = nullptr);
    AboutWindowController *aboutWindowController() const { return aboutWindowController_.get(); }

    // --- Help and preferences ------------------------------------------------
    Q_INVOKABLE void launchUserGuide(QObject *sender = nullptr);
    Q_INVOKABLE void launchVideoTutorials(QObject *sender = nullptr);
    Q_INVOKABLE void showHelpAlert(QObject *sender = nullptr);
    Q_INVOKABLE void suggestFeature(QObject *sender = nullptr);
    // The feedback sheet on the main window, else on the active one.
    Q_INVOKABLE void launchFeedbackModalSheet(QObject *sender = nullptr);
    Q_INVOKABLE void cancelFeedbackModalSheet(QObject *sender = nullptr);
    Q_INVOKABLE void sendFeedback();
    HelpDesk &helpDesk() const { return *helpDesk_; }
    // A new preferences window at each showing.
    Q_INVOKABLE void showAppPreferencesWindow(QObject *sender = nullptr);
    // The text-category window, made on first use and kept.
    Q_INVOKABLE void showCustomizeCategoriesWindowController(QObject *sender = nullptr);
    Q_INVOKABLE void saveCategories(QObject *sender = nullptr);
    Q_INVOKABLE void resetCategories(QObject *sender = nullptr);
    CustomizeCategoriesWindowController *customizeCategoriesWindowController() const;

    // Alerts presenting other editions of the family.
    Q_INVOKABLE void launchWenlockVet(QObject *sender = nullptr);
    Q_INVOKABLE void launchVREL2PromotionMessage(QObject *sender = nullptr);
    Q_INVOKABLE void launchVRELVet2PromotionMessage(QObject *sender = nullptr);

    // Hand the front page over to a sibling editor, or tell how to get it.
    Q_INVOKABLE void checkIfBraskREDIsIntalled(QObject *sender = nullptr);
    Q_INVOKABLE void checkIfTarnelIsIntalled(QObject *sender = nullptr);

    // --- Shop ----------------------------------------------------------------
    Q_INVOKABLE void showShopProfile(QObject *sender = nullptr);
    Q_INVOKABLE void showProductListings(QObject *sender = nullptr);
    Q_INVOKABLE void showAddProduct(QObject *sender = nullptr);
    Q_INVOKABLE void showCategoryListings(QObject *sender = nullptr);
    Q_INVOKABLE void showAddCategory(QObject *sender = nullptr);
    // Writes the product catalogue and tells where.
    Q_INVOKABLE void previewShop(QObject *sender = nullptr);
    ShopWindows &shopWindows() const { return *shopWindows_; }

    // --- Colours -------------------------------------------------------------
    // The shared colour panel, not modal; each colour chosen in it goes to
    // the front editor window's canvas (changeColor).
    Q_INVOKABLE void orderFrontColorPanel(QObject *sender = nullptr);
    QColorDialog *colorPanel() const { return colorPanel_.get(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runAppSpecificMenuSetups();
    void installMenus(QMenuBar *bar) const;
    void openBlankStarterPage(const QString &siteFolderPath);
    void openUntitledCopy(const QString &path);
    // The save panel for a new site's folder in the user's documents; an
    // existing folder chosen there is removed once the user confirms. None
    // when the user cancels either.
    static std::optional<QString> askForNewSiteFolder();
    // Asks before an existing folder at the path goes; false keeps it.
    static bool confirmReplacingFolder(const QString &path);
    void insertUpdateMenuItem();
    void startCloudStorageSession();
    // Copies the package into the received-pages folder (over an earlier
    // copy) and opens the copy as an untitled page.
    void openUntitledCopyOf(const QString &packagePath);
    // The chooser in single-page mode, for a page of its own or for the
    // front window's add.
    void showSinglePageChooser(bool ownPage);
    // The window sheets are begun on: the main editor window, else the
    // active one.
    QWidget *sheetWindow() const;

    std::unique_ptr<ActionRouter> router_;
    std::unique_ptr<DocumentController> documentController_;
    std::unique_ptr<ApplicationMenus> menus_;
    std::unique_ptr<CloudStorageSession> cloudSession_;
    std::unique_ptr<ShopWindows> shopWindows_;
    std::unique_ptr<GalleryMaker> galleryMaker_;
    QPointer<AddPhotoSettingsWindowController> addPhotoSettings_;
    std::unique_ptr<TemplateChooser> templateChooser_;
    std::unique_ptr<QColorDialog> colorPanel_;
    std::unique_ptr<AboutWindowController> aboutWindowController_;
    std::unique_ptr<PageImportController> pageImport_;
    QPointer<WelcomeWindowController> welcomeWindowController_;
    std::unique_ptr<HelpDesk> helpDesk_;
    std::unique_ptr<DelegateSheets> delegateSheets_;
    std::unique_ptr<MailSettingsController> mailSettings_;
    QPointer<CustomizeCategoriesWindowController> customizeCategoriesWindowController_;
    QPointer<GridPanel> gridInspectorController_;
    SKTAppDelegateState state_;
    bool autosaves_ = false;
    // Set while Quit closes the windows, so that none comes back.
    bool quitting_ = false;
};
