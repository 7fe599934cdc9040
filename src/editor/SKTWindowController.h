#pragma once

#include "EditionToolbars.h"

#include "canvas/GraphicViewWindowServices.h"
#include "document/DocumentWindowServices.h"
#include "document/SitePages.h"
#include "editor/controls/SharedPopover.h"
#include "model/core/WindowControllerServices.h"
#include "publish/SharingWindowServices.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <memory>

class CanvasSizeCommands;
class ConnectionSettingsController;
class DocumentSharing;
class EditorInspector;
class EditorMenus;
class EditorToolbar;
class EditorWindowLayout;
class EffectsActions;
class FlippedNSView;
class FloatWindowController;
class FontActions;
class FormPreferences;
class GraphicSelection;
class ImageMailer;
class InspectorPanelCommands;
class LabelSheetCommands;
class LayoutFormatCommands;
class ListingIconView;
class PageBatchCommands;
class PageList;
class PageMailer;
class PagePreferences;
class PagePublisher;
class PrintLayoutSheet;
class PrintTemplateCommands;
class PrintTemplatePopUps;
class ProfileRecords;
class PublishingCommands;
class QLineEdit;
class QScrollArea;
class QuibNSButton;
class SegmentedControl;
class SideBarHost;
class SiteListCommands;
class SitePageCommands;
class SitePdfExport;
class SKTDocument;
class SKTGraphicView;
class SKTGrid;
class SKTZoomingScrollView;
class SourceCodePresenter;
class WebPreviewPresenter;
class WebsitePreferences;

// The editor window of one page document, which edits one site: the canvas
// in its zooming scroll view with rulers and grid, the page list's side
// bar, the inspector column, the edition's toolbar and the window's menus.
// The window is built at once for its document; other code reaches it as
// the application's main window, through the window seams it answers
// while it is in front. Menu items and toolbar items send their actions
// through the application's action binding; the window answers none itself:
// its command families (made with it, asked after it) do. The window keeps
// its state, its events, its layout, the page it shows and the seams.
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
    // The page's title, else its name, else "Untitled": the window's title.
    QString documentDisplayName() const;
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
    EditorInspector &inspector() const { return *inspector_; }
    // The window's one shared popover (quibPopOver).
    SharedPopover &sharedPopover() { return quibPopOver_; }
    QLineEdit *searchField() const { return searchField_; }
    // The side bar of the side-bar editions, in the inspector column.
    SideBarHost &sideBar() const { return *sideBar_; }
    // The side bar's current panel: its scroll view and document view.
    QScrollArea *dragObjectsScrollView() const;
    FlippedNSView *dragObjectsClipView() const;
    // What the edition hides of the inspector and the page list.
    EditionToolbars::HiddenGroups hiddenControls() const;

    // --- Command families ----------------------------------------------------
    // The window's commands, by what users see; each family answers its
    // actions and validates their items (WindowCommandFamily). These are
    // the ones other code calls on; the rest are found by action name.
    SitePageCommands &pageCommands() const { return *pageCommands_; }
    SiteListCommands &siteList() const { return *siteList_; }
    PublishingCommands &publishing() const { return *publishing_; }
    CanvasSizeCommands &canvasSizeCommands() const { return *canvasSizeCommands_; }
    LabelSheetCommands &labelSheetCommands() const { return *labelSheetCommands_; }
    SitePdfExport &pdfExport() const { return *pdfExport_; }
    PrintTemplateCommands &printTemplateCommands() const { return *printTemplateCommands_; }
    PrintLayoutSheet &printLayoutSheet() const { return *printLayoutSheet_; }
    ProfileRecords &profileRecords() const { return *profileRecords_; }
    InspectorPanelCommands &inspectorPanels() const { return *inspectorPanels_; }
    EffectsActions &effectsActions() const { return *effectsActions_; }
    FontActions &fontActions() const { return *fontActions_; }
    PageBatchCommands &pageBatches() const { return *pageBatches_; }
    ConnectionSettingsController *connectionSettings() const { return connectionSettings_; }
    PagePreferences *pagePreferences() const { return pagePreferences_; }
    FormPreferences *formPreferences() const { return formPreferences_; }
    WebsitePreferences *websitePreferences() const { return websitePreferences_; }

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
    // The document's page colour on the canvas: its background picture,
    // tiled, when it has one.
    void showPageColor();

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
    void refreshPageListingDisplay();
    void refreshPageIcons(const QString &searchText);
    void resetAllButtons();
    // The button of the page with that file name, else the first; none in
    // a site without pages.
    QuibNSButton *findCurrentlySelectedQuibButton(const QString &fileName) const;
    QuibNSButton *grabQuibButtonWithPageName(const QString &documentName) const;
    bool existInSiteIconArray(const QString &fileName) const { return sitePages_.existInSiteIconArray(fileName); }

    // --- Switching pages ---------------------------------------------------------
    // How a switch to another page ended.
    enum class PageSwitch { Switched, NotSaved, NotRead };
    // The page shown is saved, then the document is pointed at the button's
    // page and reads it; a page that cannot be read leaves the window on
    // the page it showed, and one that cannot be saved is not left.
    PageSwitch switchToPage(QuibNSButton *button);
    bool needToForceRefresh() const { return sitePages_.needToForceRefresh(); }
    // Whether the list's last context menu was asked for on a tile; then
    // that tile's page becomes the selected one.
    bool determinePageClicked();
    ListingIconView *grabPageClicked(const QPointF &point) const;
    QString selectedPageName() const { return selectedPageName_; }
    QuibNSButton *selectedVoreZevuButton() const;
    // While a run regenerates the site's pages, each page left is saved as
    // part of it (SavingState::loopThroughFlag).
    bool loopThroughFlag() const { return loopThroughFlag_; }
    void setLoopThroughFlag(bool flag) { loopThroughFlag_ = flag; }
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

    // Whether the window edits a site, also while its pages are being read.
    bool editsSite() const;
    // The site commands this window hid for the rest of its life (its
    // families' items; see WindowCommandFamily).
    bool hidesForGood(const QString &action) const { return actionsHiddenForGood_.contains(action); }
    void hideForGood(const QString &action) { actionsHiddenForGood_.insert(action); }

    // --- The page's presenters ---------------------------------------------------
    // Made for each document the window shows: its source window, its
    // image-map mail, its preview windows, its share panel (publishing shows
    // it after a success, DocumentSharing::showPublished), its publisher and
    // its mailer.
    SourceCodePresenter *sourceCode() const { return sourceCode_.get(); }
    ImageMailer *imageMailer() const { return imageMailer_.get(); }
    WebPreviewPresenter *previews() const { return previews_.get(); }
    DocumentSharing *sharing() const { return sharing_.get(); }
    PagePublisher *publisher() const { return publisher_.get(); }
    PageMailer *mailer() const { return mailer_.get(); }

    // --- Form pages ---------------------------------------------------------
    // The page is a form page: of the type "calvent" or published as "php".
    // Its form commands show only then, and the toolbar's Preview is off.
    bool showAddFormObjects() const;

    // --- Toolbar -------------------------------------------------------------
    // Installs the edition's toolbar, made once: the edition never changes.
    void selectWhichToolBarToUse();
    // The toolbar, its form buttons following the page shown.
    void setFormButtons();

    // --- Float sheet and popovers -------------------------------------------
    // The window's float sheet (the pickers', the print layout's): a new one
    // shows the view in place of the last, and stays until the next one.
    void beginFloatSheet(QWidget *view);
    void endFloatSheet();
    FloatWindowController *floatWindowController() const;
    // Shows the shared popover, whose content its opener has set, below the
    // canvas area's top left corner.
    void showQuibPopOver();

    // --- Canvas sizes ----------------------------------------------------------
    // The canvas's frame: origin (0, 0) and the size.
    void setConfirmedCanvasSize(int width, int height);
    // The print controls that choose the label sheet (paper and cards per
    // sheet), placed by the card editions' print layout.
    SegmentedControl *paperSizeSegmentedControl() const { return paperSizeSegmentedControl_; }
    SegmentedControl *numOfCardsPerSheetSegmentedControl() const { return numOfCardsPerSheetSegmentedControl_; }

    // --- Layout --------------------------------------------------------------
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
    // Around a sharing service of the share panel, for this window's page.
    void unbindEverything(SKTDocument *document) override;
    void restoreBinding(SKTDocument *document) override;
    bool bringWindowToFront(SKTDocument *document) override;
    void deSelectAllObjects(SKTDocument *document) override;
    // The share panel's PDF book tiles, for this window's page.
    void generateTruePDFFile(SKTDocument *document) override;
    void generateTruePDFFileFast(SKTDocument *document) override;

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
    // A new section's handle bar, from the canvas's section factory.
    void addHandleBarForSection(SKTTable *section) override;
    // The canvas's selected table loses its background picture.
    void removeTableBackgroundPattern() override;
    bool doesSelectedTableContainBackgroundPattern() const override;

    // --- What the page document asks of the window -------------------------
    bool hasWindow(const SKTDocument *document) const override;
    QString openWebsiteFolderTempPath(const SKTDocument *document) const override;
    void refreshPageBackgroundColor(SKTDocument *document) override;
    void showPageSettings(SKTDocument *document) override;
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
    // After every change of the canvas's selection (EffectsActions).
    void showLineSpacing() override;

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
    void observeNotifications();
    void narrowByInspector();
    // The window's command families, made with it, in the order they are
    // asked for an action.
    void makeCommandFamilies();

    QPointer<SKTDocument> document_;
    QString windowNibName_;
    SharedPopover quibPopOver_;
    QPointer<FloatWindowController> floatWindowController_;
    SegmentedControl *paperSizeSegmentedControl_ = nullptr;
    SegmentedControl *numOfCardsPerSheetSegmentedControl_ = nullptr;
    SKTGrid *grid_;
    GraphicSelection *graphicsController_;
    SKTZoomingScrollView *zoomingScrollView_;
    SKTGraphicView *graphicView_;
    EditorWindowLayout *layout_ = nullptr;
    EditorToolbar *toolbar_ = nullptr;
    std::unique_ptr<PrintTemplatePopUps> printTemplatePopUps_;
    std::unique_ptr<EditorInspector> inspector_;
    std::unique_ptr<EditorMenus> menus_;
    ConnectionSettingsController *connectionSettings_ = nullptr;
    PagePreferences *pagePreferences_ = nullptr;
    FormPreferences *formPreferences_ = nullptr;
    WebsitePreferences *websitePreferences_ = nullptr;
    ProfileRecords *profileRecords_ = nullptr;
    // Made for each document the window shows, with the document's source window.
    std::unique_ptr<SourceCodePresenter> sourceCode_;
    // Likewise, with the document's last preview windows.
    std::unique_ptr<WebPreviewPresenter> previews_;
    std::unique_ptr<DocumentSharing> sharing_;
    // Holds on to sharing_, so it goes first.
    std::unique_ptr<PagePublisher> publisher_;
    std::unique_ptr<PageMailer> mailer_;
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
    SiteListCommands *siteList_ = nullptr;
    PublishingCommands *publishing_ = nullptr;
    CanvasSizeCommands *canvasSizeCommands_ = nullptr;
    LabelSheetCommands *labelSheetCommands_ = nullptr;
    SitePdfExport *pdfExport_ = nullptr;
    PrintTemplateCommands *printTemplateCommands_ = nullptr;
    PrintLayoutSheet *printLayoutSheet_ = nullptr;
    InspectorPanelCommands *inspectorPanels_ = nullptr;
    LayoutFormatCommands *layoutFormat_ = nullptr;
    bool loopThroughFlag_ = false;
    // The commands this window hid for the rest of its life.
    QSet<QString> actionsHiddenForGood_;
    EffectsActions *effectsActions_ = nullptr;
    FontActions *fontActions_ = nullptr;
    PageBatchCommands *pageBatches_ = nullptr;
};
