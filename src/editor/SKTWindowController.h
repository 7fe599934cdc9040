#pragma once

#include "EditionToolbars.h"
#include "MenuItemValidation.h"

#include "canvas/GraphicViewWindowServices.h"
#include "document/DocumentWindowServices.h"
#include "document/SitePages.h"
#include "editor/controls/SharedPopover.h"
#include "features/ProfileViewController.h"
#include "model/core/WindowControllerServices.h"
#include "publish/SharingWindowServices.h"
#include "publish/SitePublishList.h"
#include "publish/UploadedFilesAlert.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class AdjustCanvasSizeWindowController;
class ConnectionSettingsController;
class PagePreferences;
class ProfileRecords;
class FormPreferences;
class WebsitePreferences;
class EditorInspector;
class EffectsActions;
class FontActions;
class FloatWindowController;
class EditorMenus;
class EditorToolbar;
class SourceCodePresenter;
class WebPreviewPresenter;
class DocumentSharing;
class ImageMailer;
class PageMailer;
class PagePublisher;
class EditorWindowLayout;
class FlippedNSView;
class GraphicSelection;
class ListingIconView;
class PageList;
class PrintLayoutSheet;
class PrintSettingsWindowController;
class PrintTemplateCommands;
class LabelSheetCommands;
class PrintTemplatePopUps;
class QuibNSButton;
class QLineEdit;
class QScrollArea;
class SKTDocument;
class PhotoCatalogJob;
class PersonalizedPages;
class SKTGraphicView;
class SKTText;
class SKTGrid;
class SKTZoomingScrollView;
class SegmentedControl;
class SideBarHost;
class SitePageCommands;
class SiteSourceExport;

// The editor window of one page document, which edits one site: the canvas
// in its zooming scroll view with rulers and grid, the page list's side
// bar, the inspector column, the edition's toolbar and the window's menus.
// The window is built at once for its document; other code reaches it as
// the application's main window, through the window seams it answers
// while it is in front. Menu items and toolbar items send their actions
// through the application's action binding; the methods they name are the
// window's invokable ones.
class SKTWindowController : public QMainWindow,
                            public WindowControllerServices,
                            public DocumentWindowServices,
                            public GraphicViewWindowServices,
                            public SharingWindowServices {
    Q_OBJECT

public:
    static inline const QString RulerUnitsKey = QStringLiteral("RulerUnits");
    // The window's interface: the gallery generators' own once they have it.
    static inline const QString DrawWindowInterface = QStringLiteral("DrawWindow");
    static inline const QString PhotoCatalogInterface = QStringLiteral("PhotoCatalogSettingsWindowController");
    static constexpr QSize DefaultSize{1200, 800};

    // The window of the document (kept by the document controller, not
    // owned), built and laid out.
    explicit SKTWindowController(SKTDocument *document, QWidget *parent = nullptr);
    ~SKTWindowController() override;

    QString windowNibName() const { return windowNibName_; }
    SKTDocument *document() const;
    // Attaches the window to another document, or with null lets go of
    // its document: the canvas, the selection and the canvas-size
    // observation follow. Closing the window lets go first.
    void setDocument(SKTDocument *document);

    // --- Parts of the window ----------------------------------------------
    SKTGraphicView *_graphicView() const { return graphicView_; }
    SKTZoomingScrollView *_zoomingScrollView() const { return zoomingScrollView_; }
    SKTGrid *grid() const { return grid_; }
    GraphicSelection *graphicsController() const { return graphicsController_; }
    EditorWindowLayout *windowLayout() const { return layout_; }
    EditorToolbar *toolbar() const { return toolbar_; }
    PrintTemplatePopUps &printTemplatePopUps() const { return *printTemplatePopUps_; }
    PrintTemplateCommands &printTemplateCommands() const { return *printTemplateCommands_; }
    LabelSheetCommands &labelSheetCommands() const { return *labelSheetCommands_; }
    EditorInspector &inspector() const { return *inspector_; }
    // The window's one shared popover (quibPopOver).
    SharedPopover &sharedPopover() { return quibPopOver_; }
    QLineEdit *searchField() const { return searchField_; }
    // The side bar of the side-bar editions, in the inspector column.
    SideBarHost &sideBar() const { return *sideBar_; }
    // The side bar's current panel: its scroll view and document view.
    QScrollArea *dragObjectsScrollView() const;
    FlippedNSView *dragObjectsClipView() const;
    ConnectionSettingsController *connectionSettings() const { return connectionSettings_; }
    PagePreferences *pagePreferences() const { return pagePreferences_; }
    FormPreferences *formPreferences() const { return formPreferences_; }
    WebsitePreferences *websitePreferences() const { return websitePreferences_; }
    // What the edition hides of the inspector and the page list.
    EditionToolbars::HiddenGroups hiddenControls() const;

    // The zoom of the window's canvas.
    double _zoomFactor() const;

    // --- Canvas --------------------------------------------------------------
    void observeDocumentCanvasSize(const QSizeF &size);
    void selectedToolDidChange();

    // --- Page colour -------------------------------------------------------
    void updateDocumentColor(const QColor &color, const QString &hexString);
    QColor getDocumentColor() const;
    QString getDocumentColorHexString() const { return pageColorHexString_; }
    // The document's page colour on the canvas, then the layout that
    // follows a page load.
    void refreshPageBackgroundColor();

    // --- The application's current document -----------------------------
    void defineMainTemplateName(const QString &name);
    void definePageName(const QString &name);

    // --- Site ----------------------------------------------------------------
    // The site folder; empty in a window of a single page.
    QString openWebsiteFolderPath() const { return sitePages_.openWebsiteFolderPath(); }
    void setOpenWebsiteFolderPath(const QString &path) { sitePages_.setOpenWebsiteFolderPath(path); }
    // The name of the site's current temporary folder; empty in a window of
    // a single page.
    QString openWebsiteFolder() const { return openWebsiteFolder_; }
    void setOpenWebsiteFolder(const QString &name) { openWebsiteFolder_ = name; }
    QString openWebsiteFolderTempPath() const { return sitePages_.openWebsiteFolderTempPath(); }
    // The site's pages as listed last, and the page list showing them.
    SitePages &sitePages() { return sitePages_; }
    const SitePages &sitePages() const { return sitePages_; }
    PageList &pageList() const { return *pageList_; }

    // --- Page list -------------------------------------------------------------
    // Makes the page list's buttons for the pages listed last and lays them
    // out for the search field's text.
    Q_INVOKABLE void refreshPageListingDisplay();
    void refreshPageIcons(const QString &searchText);
    Q_INVOKABLE void view1Column() { adjustViewColumn(1); }
    Q_INVOKABLE void view2Column() { adjustViewColumn(2); }
    Q_INVOKABLE void view3Column() { adjustViewColumn(3); }
    void adjustViewColumn(int n);
    void resetAllButtons();
    // The tile of the page being edited shows it as saved.
    Q_INVOKABLE void updateCurrentlySelectedQuibButton();
    // The button of the page with that file name, else the first; none in
    // a site without pages.
    QuibNSButton *findCurrentlySelectedQuibButton(const QString &fileName) const;
    QuibNSButton *grabQuibButtonWithPageName(const QString &documentName) const;
    bool existInSiteIconArray(const QString &fileName) const { return sitePages_.existInSiteIconArray(fileName); }

    // --- Switching pages and refreshing the site --------------------------------
    // How a switch to another page ended.
    enum class PageSwitch { Switched, NotSaved, NotRead };
    // The action of the page buttons: the page shown is saved, then the
    // document is pointed at the clicked page and reads it; a page that
    // cannot be read leaves the window on the page it showed, and one that
    // cannot be saved is not left.
    Q_INVOKABLE void launchSelected(QObject *sender);
    PageSwitch switchToPage(QuibNSButton *button);
    // Lists the site again into a new temporary folder and reads the page
    // being edited from there, or the site's first page when its page
    // document went; the earlier temporary folders go once nothing reads
    // from them. Edits not saved are not kept: callers that must keep them
    // save first. Does nothing in a window of a single page.
    Q_INVOKABLE void refreshWebsite();
    // Save, refresh, regenerate the pages whose base template changed (or
    // every page) and show the list again.
    Q_INVOKABLE void totalRefreshWebsite();
    Q_INVOKABLE void forceRefreshWebsite();
    // Opens every page that is due (PageSwitch) behind the progress window,
    // the window itself hidden meanwhile, so that each is saved again when
    // the next one opens; the last one is saved at the end. A page that
    // cannot be saved ends the run there.
    void loopThroughPages(bool force);
    // The responsive editions' run: the published pages that the shared
    // header's or footer's last save left behind are rebuilt from their
    // fragment files (ResponsiveSiteAssembly), none of them opened.
    void loopThroughPagesResponsive();
    // The list ordered by name or by modification time, the page shown
    // saved first.
    Q_INVOKABLE void sortByFileName();
    Q_INVOKABLE void sortByDate();
    bool needToForceRefresh() const { return sitePages_.needToForceRefresh(); }
    // Whether the list's last context menu was asked for on a tile; then
    // that tile's page becomes the selected one.
    bool determinePageClicked();
    ListingIconView *grabPageClicked(const QPointF &point) const;
    QString selectedPageName() const { return selectedPageName_; }
    QuibNSButton *selectedVoreZevuButton() const;
    bool loopThroughFlag() const { return loopThroughFlag_; }
    bool baseTemplateExistFlag() const { return baseTemplateExistFlag_; }
    // Shared header and footer pages need a site: tells how to open one.
    void showMultiDocEditorAlert();
    // Saves the page shown; answers whether it was saved.
    bool saveCurrentPage();
    // Reads the document's page again; answers whether it was read (a page
    // that was not is reported).
    bool reloadDocument();
    // Reads the page of that package into the document; false, with the
    // page shown before kept, when it cannot be read (it is reported).
    bool openPageAt(const QString &pagePath);
    // Saves the page the window leaves for another; false when it was not
    // (a failure is reported).
    bool savePageBeingLeft();

    // --- Page commands -----------------------------------------------------------
    // Adding, deleting, duplicating, naming and moving the site's pages; the
    // routed actions below send them on. The page list's context menu
    // (PageListingMenu) offers them.
    SitePageCommands &pageCommands() const { return *pageCommands_; }
    Q_INVOKABLE void showAddNewPageWindow();
    Q_INVOKABLE void showAddNewFromTemplateWindow();
    Q_INVOKABLE void showAddNewFormWindow();
    Q_INVOKABLE void showAddBaseTemplateWindow();
    Q_INVOKABLE void showAddWebsiteHeader();
    Q_INVOKABLE void showAddWebsiteFooter();
    Q_INVOKABLE void addNewDirectlyFromTemplate();
    Q_INVOKABLE void directlyAddBlankPage();
    Q_INVOKABLE void insertBlankPage();
    Q_INVOKABLE void directlyAddHeader();
    Q_INVOKABLE void directlyAddFooter();
    Q_INVOKABLE void deletePage();
    Q_INVOKABLE void duplicatePage();
    Q_INVOKABLE void grabPageLink();
    Q_INVOKABLE void showAdjustPageNumberSheet();
    Q_INVOKABLE void updateCurrentButtonColor();
    Q_INVOKABLE void addPlaceHolder();

    // --- Menu commands -------------------------------------------------------
    // File > Save and Save As...: the page into its package (a new page asks
    // where first), or into one chosen; a failure is shown to the user.
    Q_INVOKABLE void saveDocument();
    Q_INVOKABLE void saveDocumentAs();
    Q_INVOKABLE void newDocumentWindow();
    Q_INVOKABLE void toggleGridConstraining();
    Q_INVOKABLE void toggleGridShowing();
    Q_INVOKABLE void updateRulers_points();
    Q_INVOKABLE void updateRulers_centimeters();
    Q_INVOKABLE void updateRulers_inches();
    // Opens the publishing connection sheet.
    Q_INVOKABLE void showPreferencesPanel();
    // Opens the page settings sheet of the page shown.
    Q_INVOKABLE void showPagePreferences();
    // The responsive editions' page settings window.
    Q_INVOKABLE void showPagePreferences_Responsive();
    // Opens the website settings sheet of the site.
    Q_INVOKABLE void showWebsitePreferences();
    // The page list's button of the page shown (by its package's file name)
    // and the site's listing take the page's title; nothing else changes.
    Q_INVOKABLE void updateCurrentPageTitle();
    // The page's code: the design form ("Source Code"; the mail's code in the
    // e-mail editions) and the published page (the "HTML" button).
    Q_INVOKABLE void showOrHideSourceCodeStatic();
    Q_INVOKABLE void showOrHideSourceCode();
    SourceCodePresenter *sourceCode() const { return sourceCode_.get(); }
    // The classic e-mail editions' Source Code: the image-map page, after
    // its picture is in place as for a send.
    Q_INVOKABLE void showMailSourceCode();
    ImageMailer *imageMailer() const { return imageMailer_.get(); }
    // The page in the web and the mobile preview windows.
    Q_INVOKABLE void showWebPreview();
    Q_INVOKABLE void showMobileWebPreview();
    // The photo timeline's Add (the add-photo settings' button is the
    // sender): the scanned photos onto the open site's day pages, then its
    // index page; nothing while a run is under way.
    Q_INVOKABLE void generatePhotoPages(QObject *sender = nullptr);
    // Generate after the contact sheet: one filled copy of the page shown
    // per selected contact address (PersonalizedPages); nothing while a run
    // is under way.
    Q_INVOKABLE void populatePersonalizedDocuments(QObject *sender = nullptr);
    PersonalizedPages *personalizedPages() const;
    WebPreviewPresenter *previews() const { return previews_.get(); }
    // The page's share panel and its tiles; publishing shows it after a
    // success (DocumentSharing::showPublished).
    DocumentSharing *sharing() const { return sharing_.get(); }
    // Publishing the page with its pictures or only its text and layout;
    // one job at a time (the commands are disabled while it runs).
    Q_INVOKABLE void publishSinglePageWithImages();
    Q_INVOKABLE void publishSinglePageNoImages();
    // The whole site, its pages regenerated first where needed; without
    // pictures the user is advised to send them after a forced regeneration.
    Q_INVOKABLE void publishWebsiteWithImages();
    Q_INVOKABLE void publishWebsiteNoImages();
    // Publish > "Send E-mail…" and the toolbar's Send: the recipient sheet.
    Q_INVOKABLE void showSendMailWindow();
    Q_INVOKABLE void sendHTMLEmail();
    // Files the user picks, into the page's folder on the server.
    Q_INVOKABLE void selectDocumentsToUpload();

    // --- Form pages ---------------------------------------------------------
    // The page is a form page: of the type "calvent" or published as "php".
    // Its form commands show only then, and the toolbar's Preview is off.
    bool showAddFormObjects() const;
    // Nothing: the command's items exist to be shown or hidden by the rule;
    // the toolbar's Form Objects button opens the Form Field submenu.
    Q_INVOKABLE void addFormObjects();
    // The page document's form preferences, when it answers them.
    Q_INVOKABLE void showFormPreferences();
    bool IsThisMultipleChoiceLabel(const SKTGraphic *text) const;
    SKTGraphic *grabRadioLabel(const SKTGraphic *text) const;
    // A linked text box in the fixed style of generated links.
    SKTText *addGraphicViewTextBox(const QString &text, const QString &link, const QRectF &frame, int groupNumber);
    PagePublisher *publisher() const { return publisher_.get(); }
    PageMailer *mailer() const { return mailer_.get(); }
    // The page's exports (PageExporter): its web files into a folder, a zip
    // archive, its picture as PDF, PNG or JPEG; and the re-compression of
    // its originals.
    Q_INVOKABLE void exportFileTo();
    Q_INVOKABLE void exportZip();
    Q_INVOKABLE void exportPDFPage();
    Q_INVOKABLE void exportPNGPage();
    Q_INVOKABLE void exportJPEGPage();
    Q_INVOKABLE void compressAllOriginals();
    // Export All Pages: the site's work folder into a folder the user
    // chooses (SiteSourceExport), copied while the window stays usable.
    Q_INVOKABLE void exportAllFileTo();
    SiteSourceExport *siteExport() const { return siteExport_.get(); }
    // Share...: the page's share panel over this window.
    Q_INVOKABLE void showSharingServices();
    // Applies to the menu item what the window's state makes of it:
    // enabled, hidden, checked and its title. Answers whether it is enabled.
    Q_INVOKABLE bool validateMenuItem(QObject *item);
    MenuItemValidation::Window menuValidationState() const;

    // --- Toolbar -------------------------------------------------------------
    // Installs the edition's toolbar, made once: the edition never changes.
    void selectWhichToolBarToUse();
    // The toolbar, its form buttons following the page shown.
    void setFormButtons();

    // --- Insert pickers and popovers ---------------------------------------
    // The shape and text-box pickers: the default palette's entries in a
    // new sheet over the window; a click closes the sheet, then the canvas
    // adds the entry of the tile's tag. Cancel adds nothing.
    Q_INVOKABLE void showShapePopOver() { selectDefaultShapes(); }
    Q_INVOKABLE void showTextViewPopOver() { selectDefaultTextViews(); }
    void selectDefaultShapes();
    void selectDefaultTextViews();
    Q_INVOKABLE void addShapeSelected(QObject *sender);
    Q_INVOKABLE void addTextViewSelected(QObject *sender);
    Q_INVOKABLE void cancelFloatWindowControllerSheet();
    // The sheet a picker showed last; it stays until the next one.
    FloatWindowController *floatWindowController() const;
    // Shows the shared popover, whose content its opener has set, below the
    // canvas area's top left corner.
    void showQuibPopOver();
    // The profile editions' popover: it stays until closed, near the canvas
    // area's right edge, and keeps its place there as the window resizes.
    Q_INVOKABLE void showProfilePopOver();
    void resetProfilePopoverPosition();
    QuibPopover *profilePopover() const { return profilePopover_; }
    // Its content, which the profile features fill.
    ProfileViewController *profileViewController() const { return profileViewController_; }

    // --- Profile records (ProfileRecords) -------------------------------------
    // New profile pages of animals (in the shared popover) and of people (in
    // a sheet), the open page's profile updated, and the profile popover
    // following the page read ("displayProfilePopover", "hideProfilePopover").
    ProfileRecords &profileRecords() const { return *profileRecords_; }
    Q_INVOKABLE void showAddNewPatientWindow();
    Q_INVOKABLE void showAddNewHumanPatientWindow();
    Q_INVOKABLE void saveNewPatientProfile();
    Q_INVOKABLE void saveNewHumanPatientProfile();
    Q_INVOKABLE void cancelAddNewHumanPatientWindowControllerSheet();
    Q_INVOKABLE void showUpdatePatientProfileWindow();
    Q_INVOKABLE void showUpdateHumanPatientProfileWindow();
    Q_INVOKABLE void saveUpdatedPatientProfile();
    Q_INVOKABLE void saveUpdatedHumanPatientProfile();
    Q_INVOKABLE void displayProfilePopover();
    Q_INVOKABLE void hideProfilePopover();

    // --- Canvas sizes ----------------------------------------------------------
    // The canvas's frame: origin (0, 0) and the size.
    void setConfirmedCanvasSize(int width, int height);
    // The toolbar's canvas-size control: its chosen segment's preset
    // (0 mobile, 1 full, any other wide). The presets change only the view.
    Q_INVOKABLE void setCanvasSize();
    Q_INVOKABLE void setMobileCanvasSize() { applyCanvasPreset("setMobileCanvasSize"); }
    Q_INVOKABLE void setFullCanvasSize() { applyCanvasPreset("setFullCanvasSize"); }
    Q_INVOKABLE void setWideCanvasSize() { applyCanvasPreset("setWideCanvasSize"); }
    // The e-mail widths, from a segmented control (0 standard, 1 extra wide,
    // 2 flex, any other nothing); they become the default width.
    Q_INVOKABLE void setMailCanvasSize(QObject *sender);
    Q_INVOKABLE void setStandardMailCanvasSize() { applyCanvasPreset("setStandardMailCanvasSize"); }
    Q_INVOKABLE void setExtraWideMailCanvasSize() { applyCanvasPreset("setExtraWideMailCanvasSize"); }
    Q_INVOKABLE void setFlexMailCanvasSize() { applyCanvasPreset("setFlexMailCanvasSize"); }
    // The e-mail width of the stored e-mail type.
    Q_INVOKABLE void adjustCanvasSizeType();
    // The page-size sheet: the page's own size, or the automatic one. Save
    // refuses sides that are no whole number from 1 to 100,000.
    Q_INVOKABLE void showAdjustCanvasSheet();
    Q_INVOKABLE void saveAdjustCanvasWindowControllerSheet();
    Q_INVOKABLE void cancelAdjustCanvasWindowControllerSheet();
    AdjustCanvasSizeWindowController *adjustCanvasSizeWindowController() const;
    // The page's own size when it has a usable one, else the default size.
    Q_INVOKABLE void resetCanvasSize();
    // The print page: the label sheet's size (from the paper and cards
    // controls in editions that choose the sheet by them), then the default
    // size; the rotations turn the print page by 90 degrees and back.
    Q_INVOKABLE void adjustPageSize();
    Q_INVOKABLE void rotateCanvas90Right() { rotateCanvas(90); }
    Q_INVOKABLE void rotateCanvas0() { rotateCanvas(0); }
    SegmentedControl *paperSizeSegmentedControl() const { return paperSizeSegmentedControl_; }
    // --- Label sheets (LabelSheetCommands) -------------------------------------
    // The page shown on every slot of the label sheet, or one page of the
    // site per slot, printed or saved as a PDF file; the sheet copy is the
    // sheet of the same label, saved.
    Q_INVOKABLE void printSheetWithSameLabels();
    Q_INVOKABLE void printSheetWithDifferentLabels();
    Q_INVOKABLE void exportSheetSameLabel();
    Q_INVOKABLE void exportSheetDifferentLabels();
    Q_INVOKABLE void exportPDFSheetCopy() { exportSheetSameLabel(); }
    // The greeting cards' print command and its three folding-card sheets.
    Q_INVOKABLE void printCard();
    Q_INVOKABLE void printFrontPage();
    Q_INVOKABLE void printInsidePage();
    Q_INVOKABLE void printQuarterFoldCard();
    // The business cards' print command and the spot picker.
    Q_INVOKABLE void printBusinessCard();
    Q_INVOKABLE void showPrintSinglePopOver();
    Q_INVOKABLE void exportSingleLabelSheet();
    // The site's pages as one PDF file (SitePdfExport): every page opened
    // and drawn, or from the pages' stored pictures.
    Q_INVOKABLE void generateTruePDFFile();
    Q_INVOKABLE void generateTruePDFFileFast();
    Q_INVOKABLE void putTogetherPDFFiles();
    Q_INVOKABLE void exportAllToPDF() { generateTruePDFFile(); }
    // The page shown, printed as one picture, and the site's pages printed
    // as a manual (PagePrinter).
    Q_INVOKABLE void printPage();
    Q_INVOKABLE void printManual();
    Q_INVOKABLE void printDocument() { printPage(); }
    // --- Print templates (PrintTemplateCommands) ------------------------------
    // The handlers of the seven template pop-ups, one per family of print
    // editions.
    Q_INVOKABLE void templateSelectionUpdated();
    Q_INVOKABLE void flyerTemplateSelectionUpdated();
    Q_INVOKABLE void manualTemplateSelectionUpdated();
    Q_INVOKABLE void foldingCardTemplateSelectionUpdated();
    Q_INVOKABLE void yestinCardTemplateSelectionUpdated();
    Q_INVOKABLE void yestinEcardTemplateSelectionUpdated();
    Q_INVOKABLE void corvaleEnvelopeTemplateSelectionUpdated();
    // The open page's template on the canvas values and in the pop-ups.
    Q_INVOKABLE void setCurrentTemplateSelectionValue();
    // Every page of the site takes the open page's template.
    Q_INVOKABLE void callRefreshTabs();
    // The print settings window (start slot and offsets), made on first use.
    Q_INVOKABLE void launchPrintSettings();
    PrintSettingsWindowController *printSettingsWindowController() const;
    // The print layout sheet of the card editions, with the bleed switch.
    Q_INVOKABLE void setupPrintLayoutView();
    Q_INVOKABLE void customizeBleedSettings();
    PrintLayoutSheet &printLayoutSheet() const { return *printLayoutSheet_; }
    SegmentedControl *numOfCardsPerSheetSegmentedControl() const { return numOfCardsPerSheetSegmentedControl_; }

    // --- Image masks ---------------------------------------------------------
    // The grid of the bundle's masks with "Use My Own".
    QWidget *setup_image_masks();
    // Shows the mask grid in the shared popover, closing what it showed:
    // to the left of the "Mask Shape" button of the last shown Image Mask
    // panel, else at the canvas area.
    Q_INVOKABLE void selectMaskImage();
    // The mask of the tile's image path on the selected image elements; a
    // file that cannot be read is reported and changes nothing.
    Q_INVOKABLE void applyMaskFilter(QObject *sender);
    // The PNG files the user picks, one after the other: the last one stays.
    Q_INVOKABLE void selectCustomImageAsMask();
    // The "Apply Mask" check box (the sender, or a checkable item): on gives
    // the selected image elements the default round mask, off none.
    Q_INVOKABLE void adjustMaskFilter(QObject *sender);

    // --- Layout --------------------------------------------------------------
    Q_INVOKABLE void toggleInspector();
    Q_INVOKABLE void toggleSidebarDrawer() { toggleInspector(); }
    Q_INVOKABLE void collapseInspector();
    Q_INVOKABLE void reopenInspector();
    void respondToInspectorViewChange() { switchSideBarView(); }
    // In a site window the canvas area is as wide as the canvas, or as what
    // the side bar and the inspector leave, whichever is smaller.
    void resetZoomScrollViewSize();
    void prepSingleDocWindow();
    void windowDidResize();
    // Another window of the application, or another application, took over
    // from this one (the window's own dialogs and popups do not count): the
    // page is saved unless the edition keeps one document.
    void windowDidResignMain();
    void respondToSubviewChange();

    // --- Inspector -----------------------------------------------------------
    void initializeInspectorElements();
    // Builds the inspector; in side-bar editions then shows the side bar's
    // chosen panel.
    void createInspectorPanel();
    void clearInspectorComponentViews();
    Q_INVOKABLE void unbindEverything();
    void restoreBinding();
    // Around a sharing service of the share panel, for this window's page.
    void unbindEverything(SKTDocument *document) override;
    void restoreBinding(SKTDocument *document) override;
    bool bringWindowToFront(SKTDocument *document) override;
    void deSelectAllObjects(SKTDocument *document) override;
    // The share panel's PDF book tiles, for this window's page.
    void generateTruePDFFile(SKTDocument *document) override;
    void generateTruePDFFileFast(SKTDocument *document) override;

    // --- Side bar (side-bar editions) ----------------------------------------
    // Shows the panel of the switch's segment: the objects palette, the
    // Format panels or the Layers list. Only side-bar editions have one.
    Q_INVOKABLE void switchSideBarView();
    // The objects palette for the window's page.
    void showObjectsList();
    void showFormattingOptions();
    void showLayers();
    void clearInspectorView();
    void removeAllInspectorSubViews();
    Q_INVOKABLE void clearDragAndDropScrollView();
    Q_INVOKABLE void clearDragAndDropIcons();
    Q_INVOKABLE void clearFormatDragAndDropIcons();
    Q_INVOKABLE void clearLayerListingIcons();
    // A layer row's action: its element joins the canvas's selection.
    Q_INVOKABLE void manuallySelectObject(QObject *sender);

    // --- Text-field commits ---------------------------------------------------
    // Editing in the main window ends, so the field's binding writes what
    // was typed into every selected element; the field turns green.
    Q_INVOKABLE void resignHyperLink();
    Q_INVOKABLE void resignAltText();
    // The Format panels' Apply buttons: the maximum width or section ID
    // typed is written into the selected elements without Return.
    Q_INVOKABLE void resignMaxWidthTextField();
    Q_INVOKABLE void resignSectionIDTextField();
    // Typing in the alt-text field or the page list's search field (which
    // filters the list by itself): the link and alt-text fields show their
    // text as not committed.
    void controlTextDidChange(QObject *control);
    // Lets go of the selection, then offers the Twitter sharing page with an
    // empty text; nothing in the program sends it.
    Q_INVOKABLE void testShareOnTwitter();
    // The level pop-ups' action: the selection takes the levels, on the
    // pop-up's side, and sections re-lay their objects.
    Q_INVOKABLE void updateMarginAndPadding(QObject *sender);
    Q_INVOKABLE void updatedMarginType(QObject *sender);

    // --- What elements ask of the window -----------------------------------
    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override;
    // Adds the element to the canvas's selection (takes it out of it).
    void manuallySelectGraphic(SKTGraphic *graphic) override;
    void manuallyRemoveGraphic(SKTGraphic *graphic) override;
    void addPlaceHolderAddress(const QPointF &point) override;
    void deSelectAllObjects() override;
    // These answer for the application's current document.
    QString getDocumentPageName() const override;
    QString grabCurrentDocPath() const override;
    QString getCurrentDocPath() const override { return grabCurrentDocPath(); }
    QString grabNextImageName() const override;
    int findNextGroupNumber() override;
    QList<SKTGraphic *> findObjectsInSection(SKTGraphic *section) override;
    SKTGraphic *grabHandleBarSection(SKTGraphic *graphic) const override;
    // The responsive layout's section requests go to the canvas's section engine.
    SKTGraphic *grabMySection(int sectionNumber) const override;
    SKTGraphic *grabTopMostObjectInSection(SKTGraphic *section) override;
    SKTGraphic *grabBottomMostObjectInSection(SKTGraphic *section) override;
    bool isThereGraphicAtNewLocation(SKTGraphic *graphic, const QRectF &rect) const override;
    bool isThereGraphicAtRect(const QRectF &rect) const override;
    void pushSectionObjectsDown(int sectionNumber, int delta) override;
    void identifyAndPushSectionsDownwardByOnePixel(const QRectF &band) override;
    void identifyAndPushSectionsDownwardByDifference(const QRectF &band) override;
    void shiftSectionHandle(SKTGraphic *section) override;
    void reAlignSectionObjects(SKTGraphic *section) override;
    void reAlignAllSectionObjects() override;
    void reAlignFormOptions() override;
    SKTGraphic *isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic) override;
    QRectF grabOverLappingSectionCell(const QPointF &point) override;
    QRectF grabSectionRect(const QPointF &point, const QRectF &proposed) override;
    bool isThereGraphicAtRect_includingSection(const QRectF &rect) const override;
    void identifyAndPushSectionsDownward(const QRectF &band) override;
    // After the canvas laid the section out again: its members go to their
    // place in their cells by their own alignment.
    void refocusResponsiveAlignment(SKTGraphic *section) override;
    // The Alignment control's action: the selected images' pictures are
    // padded by their alignment.
    Q_INVOKABLE void updateResponsiveAlignment();
    // The top padding and margin fields' action: the selected texts, images
    // and tables go to their place in their cells by the Alignment control.
    Q_INVOKABLE void updateSectionPadding();
    // The grid pop-ups' action: the selected sections' grid settings go to
    // their cells.
    Q_INVOKABLE void updateSectionGridSettings();
    // A new section's handle bar, from the canvas's section factory.
    void addHandleBarForSection(SKTTable *section) override;
    // Both refresh every table of the page (the table row and column
    // controls' action is refreshTable).
    Q_INVOKABLE void refreshTable();
    Q_INVOKABLE void refreshAllTable();
    // Format > Configure Section Grid…: the canvas's section column editor.
    Q_INVOKABLE void configureSectionWindowController();
    // The canvas's selected table loses its background picture; shown only
    // while it has one.
    Q_INVOKABLE void removeTableBackgroundPattern() override;
    bool doesSelectedTableContainBackgroundPattern() const override;

    // --- What the page document asks of the window -------------------------
    bool hasWindow(const SKTDocument *document) const override;
    QString openWebsiteFolderTempPath(const SKTDocument *document) const override;
    void refreshPageBackgroundColor(SKTDocument *document) override;
    void setConfirmedCanvasSize(SKTDocument *document, int width, int height) override;
    void adjustCanvasSizeType(SKTDocument *document) override;
    void setCurrentTemplateSelectionValue(SKTDocument *document) override;
    bool showAddFormObjects(const SKTDocument *document) const override;
    void hideAllDocPanels(SKTDocument *document) override;
    void refreshRecipientList(SKTDocument *document) override;
    std::optional<qsizetype> pageListIndex(const SKTDocument *document) const override;

    // --- What the canvas asks of the window --------------------------------
    void stopEditingInGraphicView() override;
    // The selection changed: the side bar's Format panels follow it, or a
    // shown tabbed inspector binds to it.
    void graphicTouched() override;
    // The page's elements changed in number or order: the Layers list
    // follows.
    void refreshLayerListing() override;
    // The site's pages, in page-list order.
    QList<SitePage> siteIconArray() const override { return sitePages_.siteIconArray(); }

    // --- Formatting actions ---------------------------------------------------
    // The inspector's effect, font and alignment controls end their edits in
    // these, by name (EffectsActions, FontActions).
    EffectsActions &effectsActions() const { return *effectsActions_; }
    FontActions &fontActions() const { return *fontActions_; }
    Q_INVOKABLE void updateBorder(QObject *sender);
    Q_INVOKABLE void updateReflection();
    Q_INVOKABLE void updateShadow();
    Q_INVOKABLE void updateDetailedShadow();
    Q_INVOKABLE void updateRotation();
    Q_INVOKABLE void proceedToUpdateRotation();
    Q_INVOKABLE void resetRotation();
    Q_INVOKABLE void updateOpacity();
    Q_INVOKABLE void updateLineSpacing();
    void showLineSpacing() override;
    Q_INVOKABLE void updateFontFamily();
    Q_INVOKABLE void updateFontStyle();
    Q_INVOKABLE void updateTextViewFontSize(QObject *sender);
    Q_INVOKABLE void updateFontSize();
    Q_INVOKABLE void updateTextAlignment();
    Q_INVOKABLE void touchBarUpdateFontSize(int value);
    Q_INVOKABLE void touchBarUpdateTextAlignment(int segment);
    Q_INVOKABLE int grabFirstSelectedFontSize() const;
    Q_INVOKABLE bool differentFontSizeSelected() const;

signals:
    // The page list lays its tiles out again for the search text.
    void refreshPageIconsRequested(const QString &searchText);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void windowDidLoad();
    void showRulers();
    void setRulerUnits(const QString &units);
    void observeNotifications();
    void narrowByInspector();
    // Whether the window edits a site, also while its pages are being read.
    bool editsSite() const;
    void sortAndRefresh(const QString &sort);
    void beginFloatSheet(QWidget *view);
    // Closes the picker's sheet, then asks the canvas for the tile's entry.
    void addPickedEntry(QObject *tile, void (SKTGraphicView::*add)(QObject *));
    QRect profilePopoverAnchor() const;
    void applyCanvasPreset(const char *action);
    void rotateCanvas(int degrees);
    void applyPageCanvas();
    // Lays the canvas out for the page after Undo or Redo of its settings.
    std::function<void(SKTDocument &)> pageCanvasApplier();
    // Whether the file gave the selection its mask.
    bool applyMaskFile(const QString &path);
    void reportUnreadableMasks(const QStringList &paths);
    void publishAllPages(bool withImages);
    // The site's pages as publishing reads them, in page-list order.
    SitePublishList::Site publishedSite() const;
    // One undo step adds a linked text box per uploaded file.
    void generateLinksToUploadedDocuments(const QList<UploadedFilesAlert::Link> &links);

    QPointer<SKTDocument> document_;
    QString windowNibName_;
    SharedPopover quibPopOver_;
    QPointer<FloatWindowController> floatWindowController_;
    QPointer<QuibPopover> profilePopover_;
    QPointer<ProfileViewController> profileViewController_;
    QPointer<AdjustCanvasSizeWindowController> adjustCanvasSizeWindowController_;
    SegmentedControl *paperSizeSegmentedControl_ = nullptr;
    SegmentedControl *numOfCardsPerSheetSegmentedControl_ = nullptr;
    SKTGrid *grid_;
    GraphicSelection *graphicsController_;
    SKTZoomingScrollView *zoomingScrollView_;
    SKTGraphicView *graphicView_;
    EditorWindowLayout *layout_ = nullptr;
    EditorToolbar *toolbar_ = nullptr;
    std::unique_ptr<PrintTemplatePopUps> printTemplatePopUps_;
    std::unique_ptr<PrintTemplateCommands> printTemplateCommands_;
    std::unique_ptr<LabelSheetCommands> labelSheetCommands_;
    std::unique_ptr<PrintLayoutSheet> printLayoutSheet_;
    QPointer<PrintSettingsWindowController> printSettingsWindowController_;
    std::unique_ptr<EditorInspector> inspector_;
    std::unique_ptr<EditorMenus> menus_;
    ConnectionSettingsController *connectionSettings_;
    PagePreferences *pagePreferences_;
    FormPreferences *formPreferences_;
    WebsitePreferences *websitePreferences_;
    ProfileRecords *profileRecords_;
    // Made for each document the window shows, with the document's source window.
    std::unique_ptr<SourceCodePresenter> sourceCode_;
    // Likewise, with the document's last preview windows.
    std::unique_ptr<WebPreviewPresenter> previews_;
    std::unique_ptr<DocumentSharing> sharing_;
    // Holds on to sharing_, so it goes first.
    std::unique_ptr<PagePublisher> publisher_;
    std::unique_ptr<PageMailer> mailer_;
    std::unique_ptr<SiteSourceExport> siteExport_;
    // Holds on to the mailer, the publisher and the source window: last made,
    // first gone.
    std::unique_ptr<ImageMailer> imageMailer_;
    QLineEdit *searchField_ = nullptr;
    SideBarHost *sideBar_ = nullptr;
    QString pageColorHexString_;
    SitePages sitePages_;
    PageList *pageList_ = nullptr;
    QString openWebsiteFolder_;
    QString selectedPageName_;
    QPointer<QuibNSButton> selectedVoreZevuButton_;
    SitePageCommands *pageCommands_ = nullptr;
    bool loopThroughFlag_ = false;
    bool baseTemplateExistFlag_ = false;
    // The commands this window hid for the rest of its life.
    QSet<QString> actionsHiddenForGood_;
    std::unique_ptr<EffectsActions> effectsActions_;
    std::unique_ptr<FontActions> fontActions_;
    QPointer<PhotoCatalogJob> photoCatalogJob_;
    QPointer<PersonalizedPages> personalizedPages_;
};
