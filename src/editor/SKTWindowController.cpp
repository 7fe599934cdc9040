#include "SKTWindowController.h"

#include "ActionBinding.h"
#include "ActionInvocation.h"
#include "AdjustCanvasSizeWindowController.h"
#include "CanvasAreaView.h"
#include "CanvasSizes.h"
#include "DocumentControllerServices.h"
#include "EditorInspector.h"
#include "EditorInspectorFactory.h"
#include "EditorMenus.h"
#include "EditorToolbar.h"
#include "EditorWindowLayout.h"
#include "FloatWindowController.h"
#include "FormatIconView.h"
#include "FormPreferences.h"
#include "HiddenWindow.h"
#include "ImageMasks.h"
#include "InsertPickers.h"
#include "LabelSheetCommands.h"
#include "LayerListView.h"
#include "ListingIconView.h"
#include "PageList.h"
#include "PageListingClipView.h"
#include "PageListingMenu.h"
#include "PageListingScrollview.h"
#include "PagePreferences.h"
#include "PageCanvasEdit.h"
#include "PagePrinter.h"
#include "PersonalizedPages.h"
#include "PhotoCatalogJob.h"
#include "PrintLayoutSheet.h"
#include "PrintTemplateCommands.h"
#include "PrintTemplatePopUps.h"
#include "ProfileRecords.h"
#include "QuibNSButton.h"
#include "SideBarHost.h"
#include "SitePageCommands.h"
#include "SitePdfExport.h"
#include "WebsitePreferences.h"

#include "canvas/GraphicSelection.h"
#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/RulerView.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionLayoutEngine.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/TextBoxArguments.h"
#include "canvas/factories/TextBoxFactory.h"
#include "codegen/ResponsiveSiteAssembly.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "editions/RuntimeState.h"
#include "editor/controls/PickerTile.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/EffectsActions.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/FontActions.h"
#include "editor/sidebar/FormatPanelCatalogue.h"
#include "features/ProfileViewController.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SharingService.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "print/PrintSettingsWindowController.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/DocumentSharing.h"
#include "publish/ImageMailer.h"
#include "publish/PageMailer.h"
#include "publish/PagePublisher.h"
#include "publish/PageExporter.h"
#include "publish/SiteSourceExport.h"
#include "publish/SourceCodePresenter.h"
#include "publish/preview/WebPreviewPresenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

#include <utility>

namespace {

constexpr const char *kUntitled = "Untitled";
constexpr char kTextContext[] = "SKTWindowController";
constexpr char kCouldNotOpenPage[] = "could not open page";
constexpr char kPageNotOpened[] = QT_TRANSLATE_NOOP("SKTWindowController", "The page “%1” could not be opened");
constexpr char kSingleDocumentMode[] =
    QT_TRANSLATE_NOOP("SKTWindowController", "Currently running in single document mode");
constexpr char kOpenWebsiteHowTo[] =
    QT_TRANSLATE_NOOP("SKTWindowController", "Please open website in multi-doc editor mode to add header and "
                                             "footer.\n\nFile Menu > Open... > Open Website");
constexpr char kShowMeHow[] = QT_TRANSLATE_NOOP("SKTWindowController", "Show Me How");
constexpr char kOk[] = QT_TRANSLATE_NOOP("SKTWindowController", "OK");
constexpr char kRecommendPublishAllMessage[] = "Recommend Publish All";
constexpr char kRecommendPublishAllText[] =
    "Changes have been detected in images used in the website, to ensure all images load properly, it's "
    "recommended you choose Publish All at this time";
constexpr char kPublishAllButton[] = "Publish All";
constexpr char kQuickRefreshButton[] = "Quick Refresh";
constexpr char kCancelButton[] = QT_TRANSLATE_NOOP("SKTWindowController", "Cancel");
// Where "Show Me How" leads; the address may be set under this key.
constexpr char kTutorialAddressKey[] = "MultiDocTutorialAddress";
constexpr char kTutorialAddress[] = "https://quib.example/tutorials/open-website";
constexpr QSize kSearchFieldSize{300, 30};

// The profile popover: its content's frame and opacity as it opens, and
// its place from the canvas area's top right corner.
constexpr QSize kProfileViewSize{200, 200};
constexpr double kProfileViewOpacity = 0.2;
constexpr int kProfileAnchorInset = 10;
constexpr int kProfileAnchorTop = 150;

// The own-mask panel and the report of masks that could not be read.
constexpr const char *kSelectImageTitle = QT_TRANSLATE_NOOP("SKTWindowController", "Select image");
constexpr const char *kMaskFileTypes[] = {"png", "PNG"};
constexpr const char *kUnreadableMask = QT_TRANSLATE_NOOP("SKTWindowController", "The mask could not be read.");

// The page-size sheet's refusal of a size.
constexpr const char *kUnusableCanvasSize =
    QT_TRANSLATE_NOOP("SKTWindowController", "The width and height must be whole numbers from 1 to 100,000.");

// The print controls' segments: segment 1 is A4 and eight cards a sheet.
constexpr const char *kPaperSegments[] = {QT_TRANSLATE_NOOP("SKTWindowController", "Letter"),
                                          QT_TRANSLATE_NOOP("SKTWindowController", "A4")};
constexpr const char *kCardsSegments[] = {QT_TRANSLATE_NOOP("SKTWindowController", "10 per Sheet"),
                                          QT_TRANSLATE_NOOP("SKTWindowController", "8 per Sheet")};

SegmentedControl *printSegments(QWidget *window, const char *const (&labels)[2])
{
    auto *control = new SegmentedControl(window);
    control->setSegmentCount(2);
    for (int segment = 0; segment < 2; ++segment)
        control->setLabel(segment, QCoreApplication::translate("SKTWindowController", labels[segment]));
    control->setSelectedSegment(0);
    control->hide();
    return control;
}

// The state of a check box or of a checkable item; none for other senders.
std::optional<bool> checkedState(const QObject *sender)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(sender); button && button->isCheckable())
        return button->isChecked();
    if (const auto *item = qobject_cast<const QAction *>(sender); item && item->isCheckable())
        return item->isChecked();
    return std::nullopt;
}

// The editions whose window is the photo catalogue's settings.
const QStringList &photoCatalogEditions()
{
    static const QStringList titles{"Fennet", "Glorran", "Brevisk"};
    return titles;
}

// The notifications the window answers, with the method each calls. Own
// document: only posts by the document the window was built for.
struct Observation {
    const char *name;
    bool ownDocumentOnly;
    const char *method;
};
constexpr Observation kObservations[] = {
    {NotificationNames::refreshDocIcon, true, "updateCurrentlySelectedQuibButton"},
    {NotificationNames::updateCurrentButtonColor, true, "updateCurrentButtonColor"},
    {NotificationNames::websiteUpdated, false, "refreshWebsite"},
    {NotificationNames::displayProfilePopover, true, "displayProfilePopover"},
    {NotificationNames::hideProfilePopover, true, "hideProfilePopover"},
    {NotificationNames::clearDragAndDropIcons, false, "clearDragAndDropIcons"},
    {NotificationNames::clearLayerListingIcons, false, "clearLayerListingIcons"},
    {NotificationNames::callRefreshTabs, false, "callRefreshTabs"},
    {NotificationNames::refreshInspectorPanel, false, "switchSideBarView"},
    {NotificationNames::unbindEverything, false, "unbindEverything"},
};

QString displayName(const SKTDocument *document)
{
    if (document && !document->windowTitle().isEmpty())
        return document->windowTitle();
    if (document && !document->location().pageName.isEmpty())
        return document->location().pageName;
    return QCoreApplication::translate("SKTWindowController", kUntitled);
}

// "RulerUnits", else the edition's units, else points.
QString initialRulerUnits()
{
    const QString stored = UserDefaults::standard().stringForKey(SKTWindowController::RulerUnitsKey);
    if (!stored.isEmpty())
        return stored;
    return gDefaultRulerUnits.isEmpty() ? RulerView::PointsUnit : gDefaultRulerUnits;
}

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// The submenu of that name below the items, at any depth; null when none.
QMenu *menuBarSubmenu(const QList<QAction *> &items, const QString &name)
{
    for (QAction *item : items) {
        QMenu *menu = item->menu();
        if (!menu)
            continue;
        if (menu->objectName() == name)
            return menu;
        if (QMenu *found = menuBarSubmenu(menu->actions(), name))
            return found;
    }
    return nullptr;
}

} // namespace

SKTWindowController::SKTWindowController(SKTDocument *document, QWidget *parent)
    : QMainWindow(parent),
      windowNibName_(photoCatalogEditions().contains(gAppDisplayName) ? PhotoCatalogInterface : DrawWindowInterface),
      grid_(new SKTGrid(this)),
      graphicsController_(new GraphicSelection(this)),
      zoomingScrollView_(new SKTZoomingScrollView),
      graphicView_(new SKTGraphicView)
{
    resize(DefaultSize);
    zoomingScrollView_->setGraphicView(graphicView_);
    layout_ = new EditorWindowLayout(zoomingScrollView_, this);
    setCentralWidget(layout_->splitView());
    connect(layout_, &EditorWindowLayout::sidebarResized, this, &SKTWindowController::respondToSubviewChange);
    printTemplatePopUps_ = std::make_unique<PrintTemplatePopUps>(this);
    printTemplateCommands_ = std::make_unique<PrintTemplateCommands>(*this);
    labelSheetCommands_ = std::make_unique<LabelSheetCommands>(*this);
    printLayoutSheet_ = std::make_unique<PrintLayoutSheet>(*this);
    menus_ = std::make_unique<EditorMenus>(menuBar(), graphicView_);
    connectionSettings_ = new ConnectionSettingsController(this);
    const auto formatControls = [this] { return inspector_ ? inspector_->formatControls() : nullptr; };
    effectsActions_ = std::make_unique<EffectsActions>(*graphicView_, formatControls);
    fontActions_ = std::make_unique<FontActions>(*graphicView_, formatControls);
    pagePreferences_ = new PagePreferences(*this);
    websitePreferences_ = new WebsitePreferences(*this);
    formPreferences_ = new FormPreferences(*this);
    profileRecords_ = new ProfileRecords(*this);
    setDocument(document);
    windowDidLoad();
}

SKTWindowController::~SKTWindowController() { setDocument(nullptr); }

void SKTWindowController::windowDidLoad()
{
    showRulers();
    if (document_)
        observeDocumentCanvasSize(document_->canvasSize());
    graphicView_->bindSelectionIndexes(graphicsController_);
    graphicView_->setGrid(grid_);
    zoomingScrollView_->setFactor(gDefaultZoomFactor);
    selectedToolDidChange();
    graphicView_->setFocus();

    inspector_ = EditorInspectorFactory::current().makeInspector(*this, *layout_->inspectorView());
    sideBar_ = new SideBarHost(*layout_->inspectorView(), *inspector_, this);
    connect(sideBar_, &SideBarHost::segmentChosen, this, &SKTWindowController::switchSideBarView);
    initializeInspectorElements();
    if (gSidebarPaletteMode)
        createInspectorPanel();
    if (!gInspectorInitiallyExpanded) {
        collapseInspector();
        if (gTemplatePackMode)
            narrowByInspector();
    }
    observeNotifications();

    layout_->setSidebarWidth(gSidebarWidth);
    searchField_ = new QLineEdit(layout_->topSidebarView());
    searchField_->setGeometry(QRect(QPoint(0, 0), kSearchFieldSize));
    pageList_ = new PageList(*layout_, searchField_, this);
    connect(searchField_, &QLineEdit::textEdited, this, [this] { controlTextDidChange(searchField_); });
    connect(pageList_, &PageList::pageChosen, this, &SKTWindowController::switchToPage);
    pageCommands_ = new SitePageCommands(*this);
    pageList_->clipView()->setMenu(PageListingMenu::make(this));
    pageList_->clipView()->setDelegate(pageCommands_);
    layout_->pageListingView()->setDelegate(pageCommands_);
    connect(this, &SKTWindowController::refreshPageIconsRequested, this, &SKTWindowController::refreshPageIcons);
    refreshPageBackgroundColor();
    selectWhichToolBarToUse();
    setFormButtons();
    printTemplatePopUps_->fill(gPrintTemplateList);

    // Placed by the print layout of the card editions.
    paperSizeSegmentedControl_ = printSegments(this, kPaperSegments);
    numOfCardsPerSheetSegmentedControl_ = printSegments(this, kCardsSegments);

    profileViewController_ = new ProfileViewController(this);
    profileViewController_->hide();
    connect(profileViewController_->closeButton(), &QPushButton::clicked, this,
            &SKTWindowController::hideProfilePopover);

    windowDidResize();
}

void SKTWindowController::setDocument(SKTDocument *document)
{
    if (document == document_)
        return;
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    graphicsController_->setDocument(document);
    graphicView_->bindGraphics(document);
    menus_->setUndoManager(document ? &document->undoManager() : nullptr);
    imageMailer_.reset();
    sourceCode_.reset(document ? new SourceCodePresenter(document) : nullptr);
    previews_.reset(document ? new WebPreviewPresenter(document) : nullptr);
    publisher_.reset();
    mailer_.reset(document ? new PageMailer(*document, this) : nullptr);
    if (mailer_) {
        connect(mailer_.get(), &PageMailer::checkSmtpSettingsRequested, this,
                [this] { ActionBinding::current().sendAction(QStringLiteral("showMailSettings"), this); });
        mailer_->setContactsImportable(ActionBinding::current().offers(QStringLiteral("launchContactList")));
    }
    sharing_.reset(document ? new DocumentSharing(*document, this) : nullptr);
    publisher_.reset(document ? new PagePublisher(*document, *sharing_) : nullptr);
    if (publisher_) {
        connect(publisher_.get(), &PagePublisher::linksRequested, this,
                &SKTWindowController::generateLinksToUploadedDocuments);
        connect(publisher_.get(), &PagePublisher::formSettingsRequested, this,
                &SKTWindowController::showFormPreferences);
        connect(publisher_.get(), &PagePublisher::connectionSettingsRequested, this,
                &SKTWindowController::showPreferencesPanel);
        // The toolbar's publish command follows the job, not only activation.
        connect(publisher_.get(), &PagePublisher::publishingChanged, this, [this] {
            if (toolbar_)
                toolbar_->validateItems();
        });
    }
    if (document) {
        imageMailer_ = std::make_unique<ImageMailer>(*document, *mailer_, *publisher_, *sourceCode_);
        connect(mailer_.get(), &PageMailer::uploadPNGRequested, imageMailer_.get(), &ImageMailer::uploadPNG);
        connect(mailer_.get(), &PageMailer::sendEmailNowRequested, imageMailer_.get(), &ImageMailer::sendEmailNow);
    }
    setWindowTitle(displayName(document));
    if (!document)
        return;
    connect(document, &SKTDocument::canvasSizeChanged, this,
            [this] { observeDocumentCanvasSize(document_->canvasSize()); });
    connect(document, &SKTDocument::windowTitleChanged, this, &QWidget::setWindowTitle);
}

SKTDocument *SKTWindowController::document() const { return document_; }

bool SKTWindowController::hasWindow(const SKTDocument *document) const { return document && document == document_; }

std::optional<qsizetype> SKTWindowController::pageListIndex(const SKTDocument *document) const
{
    if (!hasWindow(document))
        return std::nullopt;
    return sitePages_.findCurrentlySelectedQuibButton(QFileInfo(document->fileURL()).fileName());
}

QString SKTWindowController::openWebsiteFolderTempPath(const SKTDocument *document) const
{
    return hasWindow(document) ? openWebsiteFolderTempPath() : QString();
}

EditionToolbars::HiddenGroups SKTWindowController::hiddenControls() const
{
    return EditionToolbars::hiddenGroupsFor(gAppDisplayName);
}

// --- Canvas ------------------------------------------------------------------

void SKTWindowController::observeDocumentCanvasSize(const QSizeF &size)
{
    graphicView_->setFrameSize(size);
    graphicView_->update();
}

double SKTWindowController::_zoomFactor() const { return zoomingScrollView_->factor(); }

void SKTWindowController::selectedToolDidChange() { zoomingScrollView_->viewport()->setCursor(Qt::ArrowCursor); }

void SKTWindowController::showRulers()
{
    zoomingScrollView_->setRulersVisible(true);
    const QString units = initialRulerUnits();
    zoomingScrollView_->horizontalRulerView()->setMeasurementUnits(units);
    zoomingScrollView_->verticalRulerView()->setMeasurementUnits(units);
}

// --- Page colour ---------------------------------------------------------------

void SKTWindowController::updateDocumentColor(const QColor &color, const QString &hexString)
{
    pageColorHexString_ = hexString;
    graphicView_->setPageColor(color);
    graphicView_->setPageColorHexString(hexString);
    graphicView_->update();
}

QColor SKTWindowController::getDocumentColor() const { return graphicView_->pageColor().color(); }

void SKTWindowController::refreshPageBackgroundColor()
{
    if (document_)
        updateDocumentColor(document_->pageSettings().pageColor, document_->pageSettings().pageColorHexString);
    resetZoomScrollViewSize();
    if (!document_ || document_->location().openWebsiteFolderTempPath.isEmpty())
        prepSingleDocWindow();
}

void SKTWindowController::refreshPageBackgroundColor(SKTDocument *document)
{
    if (hasWindow(document))
        refreshPageBackgroundColor();
}

// --- The application's current document ------------------------------------

QString SKTWindowController::grabCurrentDocPath() const
{
    SKTDocument *current = DocumentControllerServices::current().currentDocument();
    return current ? current->pageFolderPath().value_or(QString()) : QString();
}

void SKTWindowController::defineMainTemplateName(const QString &name)
{
    if (SKTDocument *current = DocumentControllerServices::current().currentDocument())
        current->location().mainTemplateName = name;
}

void SKTWindowController::definePageName(const QString &name)
{
    if (SKTDocument *current = DocumentControllerServices::current().currentDocument())
        current->location().pageName = name;
}

QString SKTWindowController::getDocumentPageName() const
{
    const SKTDocument *current = DocumentControllerServices::current().currentDocument();
    return current ? current->location().pageName : QString();
}

// --- Page list ----------------------------------------------------------------------

void SKTWindowController::refreshPageListingDisplay()
{
    const bool hadPages = !pageList_->siteIconArray().isEmpty();
    pageList_->refreshPageListingDisplay(sitePages_.siteIconArray(), openWebsiteFolderPath());
    if (!sitePages_.siteIconArray().isEmpty() && !hadPages)
        layout_->setSidebarWidth(gSidebarWidth);
    resetZoomScrollViewSize();
}

void SKTWindowController::refreshPageIcons(const QString &searchText) { pageList_->refreshPageIcons(searchText); }

void SKTWindowController::adjustViewColumn(int n) { pageList_->adjustViewColumn(n); }

void SKTWindowController::resetAllButtons() { pageList_->resetAllButtons(); }

void SKTWindowController::updateCurrentlySelectedQuibButton()
{
    if (!document_)
        return;
    const QString fileName = QFileInfo(document_->fileURL()).fileName();
    const QString &title = document_->pageSettings().pageOfficialName;
    // The sitemaps take the site's titles from the listing, not from the tiles.
    if (const std::optional<qsizetype> index = sitePages_.findCurrentlySelectedQuibButton(fileName))
        sitePages_.siteIconArray()[*index].pageTitle = title;
    if (QuibNSButton *button = findCurrentlySelectedQuibButton(fileName))
        pageList_->updatePageButton(button, title);
}

void SKTWindowController::updateCurrentPageTitle()
{
    if (!document_)
        return;
    const QString fileName = QFileInfo(document_->fileURL()).fileName();
    const QString &title = document_->pageSettings().pageOfficialName;
    if (const std::optional<qsizetype> index = sitePages_.grabQuibButtonWithPageName(fileName))
        sitePages_.siteIconArray()[*index].pageTitle = title;
    if (QuibNSButton *button = grabQuibButtonWithPageName(fileName)) {
        button->page().pageTitle = title;
        if (button->pageTitleLabel())
            button->pageTitleLabel()->setText(title);
        button->update();
    }
}

QuibNSButton *SKTWindowController::findCurrentlySelectedQuibButton(const QString &fileName) const
{
    const std::optional<qsizetype> index = sitePages_.findCurrentlySelectedQuibButton(fileName);
    return index ? pageList_->buttonWithDocumentName(sitePages_.siteIconArray().at(*index).documentName) : nullptr;
}

QuibNSButton *SKTWindowController::grabQuibButtonWithPageName(const QString &documentName) const
{
    return pageList_->buttonWithDocumentName(documentName);
}

// --- Switching pages and refreshing the site ---------------------------------------

void SKTWindowController::launchSelected(QObject *sender) { switchToPage(qobject_cast<QuibNSButton *>(sender)); }

SKTWindowController::PageSwitch SKTWindowController::switchToPage(QuibNSButton *button)
{
    if (!document_ || !button)
        return PageSwitch::NotRead;
    // A page is edited in one window: the window showing it alone comes
    // forward instead.
    if (DocumentControllerServices::current().showWindowOfPackage(
            QDir(openWebsiteFolderPath()).filePath(button->pageName()), document_))
        return PageSwitch::NotRead;
    searchField_->clearFocus();
    graphicView_->setFocus();
    QuibNSButton *shownButton = grabQuibButtonWithPageName(QFileInfo(document_->fileURL()).fileName());
    resetAllButtons();
    button->setBorderFlag(true);

    document_->savingState().loopThroughFlag = loopThroughFlag_;
    if (!savePageBeingLeft()) {
        // Leaving would lose the page's changes.
        resetAllButtons();
        if (shownButton)
            shownButton->setBorderFlag(true);
        return PageSwitch::NotSaved;
    }
    if (openPageAt(QDir(openWebsiteFolderPath()).filePath(button->pageName()))) {
        refreshPageIcons(searchField_->text());
        setFormButtons();
        return PageSwitch::Switched;
    }
    qWarning() << kCouldNotOpenPage << button->pageName();
    resetAllButtons();
    if (shownButton)
        shownButton->setBorderFlag(true);
    return PageSwitch::NotRead;
}

bool SKTWindowController::saveCurrentPage()
{
    if (!document_)
        return false;
    bool saved = false;
    document_->saveDocument([&saved](bool didSave) { saved = didSave; });
    return saved;
}

// A responsive page is published from the form it was last saved with, so
// leaving it writes that form too, not only the design.
bool SKTWindowController::savePageBeingLeft()
{
    if (!gResponsiveLayoutMode || document_->fileURL().isEmpty())
        return saveCurrentPage();
    // Only the previews read this copy; the save below is what counts.
    static_cast<void>(document_->generatePublishVersion());
    return document_->askPageToSaveItself().succeeded();
}

bool SKTWindowController::openPageAt(const QString &pagePath)
{
    const QString shown = document_->fileURL();
    document_->setFileURL(pagePath);
    if (reloadDocument())
        return true;
    document_->setFileURL(shown);
    return false;
}

bool SKTWindowController::reloadDocument()
{
    const QString page = QFileInfo(document_->fileURL()).fileName();
    const OperationResult read = document_->refreshDocument();
    if (!read)
        DialogService::current().runAlert({text(kPageNotOpened).arg(page),
                                           read.errorText(),
                                           {text(kOk)},
                                           AlertRequest::Style::Warning});
    // The page is read from the current temporary folder now, or still from
    // the one it was read from before.
    sitePages_.removeEarlierTemporaryFolders(document_->location().openWebsiteFolderTempPath);
    return bool(read);
}

void SKTWindowController::refreshWebsite()
{
    if (openWebsiteFolderPath().isEmpty())
        return;
    const QString site = sitePages_.resetAndGrabCurrentWebsiteFolderPath();
    openWebsiteFolder_ = sitePages_.openWebsiteFolder();
    sitePages_.pickUpFileList(site);
    refreshPageListingDisplay();
    if (document_) {
        if (existInSiteIconArray(QFileInfo(document_->fileURL()).fileName())) {
            reloadDocument();
        } else if (const std::optional<QString> first = grabPathOfFirstFile(site)) {
            document_->setFileURL(*first);
            reloadDocument();
        }
    }
    setFormButtons();
    baseTemplateExistFlag_ = sitePages_.baseTemplateExists();
    // The site's commands follow its pages.
    if (toolbar_)
        toolbar_->validateItems();
}

void SKTWindowController::totalRefreshWebsite()
{
    if (!saveCurrentPage())
        return;
    refreshWebsite();
    loopThroughPages(false);
    refreshPageListingDisplay();
}

void SKTWindowController::forceRefreshWebsite()
{
    if (!saveCurrentPage())
        return;
    refreshWebsite();
    loopThroughPages(true);
    refreshPageListingDisplay();
}

void SKTWindowController::loopThroughPages(bool force)
{
    if (gResponsiveLayoutMode) {
        loopThroughPagesResponsive();
        return;
    }
    if (!document_)
        return;
    DataCentre::showProgressIndicator();
    const HiddenWindow hidden(this);
    loopThroughFlag_ = !force;
    const QList<QuibNSButton *> buttons = pageList_->siteIconArray();
    const int count = int(buttons.size());
    for (int i = 0; i < count; ++i) {
        QuibNSButton *button = buttons.at(i);
        if (sitePages_.isDueForRegeneration(button->page(), force) && switchToPage(button) == PageSwitch::NotSaved) {
            loopThroughFlag_ = false;
            DataCentre::dismissProgressIndicator();
            return;
        }
        DataCentre::updateProgressBar(i, count, button->pageName());
    }
    document_->savingState().loopThroughFlag = loopThroughFlag_;
    saveCurrentPage();
    loopThroughFlag_ = false;
    document_->savingState().loopThroughFlag = false;
    DataCentre::updateProgressBar(count, count, QString());
    DataCentre::updateProgressBar(count, count, QString());
}

void SKTWindowController::loopThroughPagesResponsive()
{
    const ResponsiveSiteAssembly assembly(openWebsiteFolderTempPath());
    for (const QuibNSButton *button : pageList_->siteIconArray())
        assembly.rebuildIfDue(button->page());
}

void SKTWindowController::sortByFileName() { sortAndRefresh(SitePages::kSortByFileName); }

void SKTWindowController::sortByDate() { sortAndRefresh(SitePages::kSortByModDate); }

void SKTWindowController::sortAndRefresh(const QString &sort)
{
    if (!saveCurrentPage())
        return;
    sitePages_.setSortListingBy(sort);
    refreshWebsite();
}

bool SKTWindowController::determinePageClicked()
{
    const ListingIconView *tile = grabPageClicked(pageList_->clipView()->lastTouchPoint());
    if (!tile || !tile->quibButton())
        return false;
    selectedVoreZevuButton_ = tile->quibButton();
    selectedPageName_ = tile->quibButton()->documentName();
    return true;
}

ListingIconView *SKTWindowController::grabPageClicked(const QPointF &point) const
{
    return pageList_->grabPageClicked(point);
}

QuibNSButton *SKTWindowController::selectedVoreZevuButton() const { return selectedVoreZevuButton_; }

void SKTWindowController::showMultiDocEditorAlert()
{
    const AlertRequest alert{text(kSingleDocumentMode),
                             text(kOpenWebsiteHowTo),
                             {text(kShowMeHow), text(kOk)},
                             AlertRequest::Style::Warning};
    if (DialogService::current().runAlert(alert) != 0)
        return;
    const QString stored = UserDefaults::standard().stringForKey(QString::fromLatin1(kTutorialAddressKey));
    QDesktopServices::openUrl(QUrl(stored.isEmpty() ? QString::fromLatin1(kTutorialAddress) : stored));
}

// --- Page commands -----------------------------------------------------------------

void SKTWindowController::showAddNewPageWindow() { pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::NewPage); }

void SKTWindowController::showAddNewFromTemplateWindow()
{
    pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::NewFromTemplate);
}

void SKTWindowController::showAddNewFormWindow() { pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::NewForm); }

void SKTWindowController::showAddBaseTemplateWindow()
{
    pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::BaseTemplate);
}

void SKTWindowController::showAddWebsiteHeader()
{
    pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::WebsiteHeader);
}

void SKTWindowController::showAddWebsiteFooter()
{
    pageCommands_->showAddNewPageSheet(SitePageCommands::Sheet::WebsiteFooter);
}

void SKTWindowController::addNewDirectlyFromTemplate() { pageCommands_->addNewDirectlyFromTemplate(); }

void SKTWindowController::directlyAddBlankPage() { pageCommands_->directlyAddBlankPage(); }

void SKTWindowController::insertBlankPage() { pageCommands_->insertBlankPage(); }

void SKTWindowController::directlyAddHeader() { pageCommands_->directlyAddHeader(); }

void SKTWindowController::directlyAddFooter() { pageCommands_->directlyAddFooter(); }

void SKTWindowController::deletePage() { pageCommands_->deletePage(); }

void SKTWindowController::duplicatePage() { pageCommands_->duplicatePage(); }

void SKTWindowController::grabPageLink() { pageCommands_->grabPageLink(); }

void SKTWindowController::showAdjustPageNumberSheet() { pageCommands_->showAdjustPageNumberSheet(); }

void SKTWindowController::updateCurrentButtonColor() { pageCommands_->updateCurrentButtonColor(); }

void SKTWindowController::addPlaceHolder() { pageCommands_->addPlaceHolder(); }

// --- Menu commands ---------------------------------------------------------------

void SKTWindowController::saveDocument()
{
    if (document_)
        document_->saveDocument([](bool) {});
}

void SKTWindowController::saveDocumentAs()
{
    if (document_)
        document_->saveDocumentAs([](bool) {});
}

void SKTWindowController::newDocumentWindow() { DocumentControllerServices::current().newDocumentWindow(document_); }

void SKTWindowController::toggleGridConstraining() { grid_->setConstraining(!grid_->isConstraining()); }

void SKTWindowController::toggleGridShowing() { grid_->setAlwaysShown(!grid_->isAlwaysShown()); }

void SKTWindowController::updateRulers_points() { setRulerUnits(RulerView::PointsUnit); }

void SKTWindowController::updateRulers_centimeters() { setRulerUnits(RulerView::CentimetersUnit); }

void SKTWindowController::updateRulers_inches() { setRulerUnits(RulerView::InchesUnit); }

void SKTWindowController::showPreferencesPanel() { connectionSettings_->showPreferencesPanel(); }

void SKTWindowController::showPagePreferences() { pagePreferences_->showPagePreferences(); }

void SKTWindowController::showPagePreferences_Responsive() { pagePreferences_->showPagePreferences_Responsive(); }

void SKTWindowController::showWebsitePreferences() { websitePreferences_->showWebsitePreferences(); }

void SKTWindowController::hideAllDocPanels(SKTDocument *document)
{
    if (!hasWindow(document))
        return;
    pagePreferences_->hidePagePreferencesPanel();
    pagePreferences_->hideResponsivePagePreferencesPanel();
    formPreferences_->hideFormPreferencesPanel();
}

void SKTWindowController::refreshRecipientList(SKTDocument *document)
{
    if (hasWindow(document) && mailer_)
        mailer_->refreshRecipientList();
}

void SKTWindowController::showOrHideSourceCodeStatic()
{
    if (!sourceCode_)
        return;
    if (gEmailCodeMode)
        sourceCode_->showResponsiveMailCode();
    else
        sourceCode_->showOrHideSourceCodeStatic();
}

void SKTWindowController::showMailSourceCode()
{
    if (imageMailer_)
        imageMailer_->showMailSourceCode();
}

void SKTWindowController::showOrHideSourceCode()
{
    if (sourceCode_)
        sourceCode_->showOrHideSourceCode();
}

void SKTWindowController::showWebPreview()
{
    if (previews_)
        previews_->showWebPreview();
}

void SKTWindowController::generatePhotoPages(QObject *sender)
{
    if (photoCatalogJob_ || gScannedMediaFiles.isEmpty() || !document_)
        return;
    const auto *button = qobject_cast<const QWidget *>(sender);
    const auto *settings = button ? qobject_cast<const AddPhotoSettingsWindowController *>(button->window()) : nullptr;
    photoCatalogJob_ =
        new PhotoCatalogJob(*this, gScannedMediaFiles, settings ? settings->options() : PhotoCaptionOptions());
    photoCatalogJob_->setParent(this);
    photoCatalogJob_->start();
}

void SKTWindowController::populatePersonalizedDocuments(QObject *)
{
    if (!personalizedPages_)
        personalizedPages_ = PersonalizedPages::populatePersonalizedDocuments(*this, gSelectedContacts);
}

PersonalizedPages *SKTWindowController::personalizedPages() const { return personalizedPages_; }

void SKTWindowController::showMobileWebPreview()
{
    if (previews_)
        previews_->showMobileWebPreview();
}

void SKTWindowController::exportFileTo()
{
    if (document_)
        PageExporter(*document_).exportFileTo();
}

void SKTWindowController::exportAllFileTo()
{
    if (!siteExport_)
        siteExport_ = std::make_unique<SiteSourceExport>();
    siteExport_->exportAllFileTo(openWebsiteFolderPath(), openWebsiteFolderTempPath(), sitePages_.siteIconArray());
}

void SKTWindowController::exportZip()
{
    if (document_)
        PageExporter(*document_).exportZip();
}

void SKTWindowController::exportPDFPage()
{
    if (document_)
        PageExporter(*document_).exportPDFPage();
}

void SKTWindowController::exportPNGPage()
{
    if (document_)
        PageExporter(*document_).exportPNGPage();
}

void SKTWindowController::exportJPEGPage()
{
    if (document_)
        PageExporter(*document_).exportJPEGPage();
}

void SKTWindowController::compressAllOriginals()
{
    if (document_)
        PageExporter(*document_).compressAllOriginals();
}

void SKTWindowController::showSharingServices()
{
    if (sharing_)
        sharing_->showShareWindowController();
}

void SKTWindowController::setRulerUnits(const QString &units)
{
    zoomingScrollView_->horizontalRulerView()->setMeasurementUnits(units);
    zoomingScrollView_->verticalRulerView()->setMeasurementUnits(units);
    UserDefaults::standard().setObject(RulerUnitsKey, units);
}

MenuItemValidation::Window SKTWindowController::menuValidationState() const
{
    MenuItemValidation::Window state = MenuItemValidation::Window::withEditionSwitches();
    state.documentDisplayName = displayName(document_);
    state.gridUsable = grid_->isUsable();
    state.gridConstraining = grid_->isConstraining();
    state.gridAlwaysShown = grid_->isAlwaysShown();
    state.siteHasPages = !sitePages_.siteIconArray().isEmpty();
    state.pageTileClicked = grabPageClicked(pageList_->clipView()->lastTouchPoint()) != nullptr;
    for (SKTGraphic *graphic : graphicView_->selectedGraphics())
        if (const auto *image = qobject_cast<const SKTImage *>(graphic); image && !image->maskImage().isNull())
            state.selectionMasked = true;
    state.publishing = publisher_ && publisher_->isPublishing();
    state.oneSectionSelected = graphicView_->hasOneSectionSelected();
    state.showsAddFormObjects = showAddFormObjects();
    state.selectedTableHasBackgroundPattern = doesSelectedTableContainBackgroundPattern();
    return state;
}

bool SKTWindowController::editsSite() const
{
    return !openWebsiteFolderPath().isEmpty()
           || (document_ && !document_->location().openWebsiteFolderTempPath.isEmpty());
}

bool SKTWindowController::validateMenuItem(QObject *item)
{
    auto *action = qobject_cast<QAction *>(item);
    if (!action)
        return true;
    // The item may be another window's too: what this window hid is its own.
    const QString routed = action->property(ActionBinding::ActionProperty).toString();
    const MenuItemValidation::Item shown{action->isEnabled(), actionsHiddenForGood_.contains(routed),
                                         action->isChecked(), action->text()};
    const MenuItemValidation::Item validated =
        MenuItemValidation::validateMenuItem(routed, shown, menuValidationState());
    // A site's window only waits for its pages.
    if (validated.hidden && MenuItemValidation::hidesForGood(routed) && !editsSite())
        actionsHiddenForGood_.insert(routed);
    if (!action->property(ActionBinding::HiddenForGoodProperty).toBool())
        action->setVisible(!validated.hidden);
    if (action->isCheckable())
        action->setChecked(validated.checked);
    if (validated.title != shown.title)
        action->setText(validated.title);
    // The page has its say on its toolbar items: form pages have no web preview.
    if (document_ && qobject_cast<EditorToolbar *>(action->parent())
        && !document_->validateToolbarItem(routed + QLatin1Char(':')))
        return false;
    return validated.enabled;
}

void SKTWindowController::publishSinglePageWithImages()
{
    if (publisher_)
        publisher_->prepforUpload(true);
}

void SKTWindowController::showSendMailWindow()
{
    if (mailer_)
        mailer_->showRecipientSettings();
}

void SKTWindowController::sendHTMLEmail() { showSendMailWindow(); }

void SKTWindowController::publishSinglePageNoImages()
{
    if (publisher_)
        publisher_->prepforUpload(false);
}

void SKTWindowController::publishWebsiteWithImages()
{
    if (!publisher_ || publisher_->isPublishing())
        return;
    if (needToForceRefresh())
        forceRefreshWebsite();
    publishAllPages(true);
}

void SKTWindowController::publishWebsiteNoImages()
{
    if (!publisher_ || publisher_->isPublishing())
        return;
    bool withImages = false;
    if (needToForceRefresh()) {
        forceRefreshWebsite();
        // The regeneration stays, whatever the answer.
        const std::optional<int> answer = DialogService::current().runAlert(
            {tr(kRecommendPublishAllMessage), tr(kRecommendPublishAllText),
             {tr(kPublishAllButton), tr(kQuickRefreshButton), tr(kCancelButton)}, AlertRequest::Style::Warning});
        if (answer != 0 && answer != 1)
            return;
        withImages = answer == 0;
    }
    publishAllPages(withImages);
}

void SKTWindowController::publishAllPages(bool withImages)
{
    publisher_->publishAllPages(withImages, [this] {
        loopThroughPages(false);
        return publishedSite();
    });
}

SitePublishList::Site SKTWindowController::publishedSite() const
{
    SitePublishList::Site site;
    for (const SitePage &page : sitePages_.siteIconArray())
        site.pages.append({page.pagePublishFileName, page.documentName, page.pageLocalFileName});
    site.pagesFolder = gResponsiveLayoutMode && document_ ? document_->location().tempSavePathLocal
                                                          : openWebsiteFolderTempPath();
    site.siteFolder = openWebsiteFolderPath();
    return site;
}

void SKTWindowController::selectDocumentsToUpload()
{
    if (publisher_)
        publisher_->selectDocumentsToUpload();
}

void SKTWindowController::generateLinksToUploadedDocuments(const QList<UploadedFilesAlert::Link> &links)
{
    if (!document_ || links.isEmpty())
        return;
    const UndoGroup group(document_->undoManager());
    for (const UploadedFilesAlert::Link &link : links)
        addGraphicViewTextBox(link.text, link.address, link.frame, SKTGraphic::NoMembership);
}

// --- Form pages ----------------------------------------------------------------------

bool SKTWindowController::showAddFormObjects() const { return document_ && document_->isFormPage(); }

bool SKTWindowController::showAddFormObjects(const SKTDocument *document) const
{
    return hasWindow(document) && showAddFormObjects();
}

void SKTWindowController::addFormObjects() {}

void SKTWindowController::showFormPreferences() { formPreferences_->showFormPreferences(); }

bool SKTWindowController::IsThisMultipleChoiceLabel(const SKTGraphic *text) const
{
    return graphicView_->queries().IsThisMultipleChoiceLabel(text);
}

SKTGraphic *SKTWindowController::grabRadioLabel(const SKTGraphic *text) const
{
    return graphicView_->queries().grabRadioLabel(text);
}

SKTText *SKTWindowController::addGraphicViewTextBox(const QString &text, const QString &link, const QRectF &frame,
                                                    int groupNumber)
{
    TextBoxArguments box = TextBoxFactory::plainTextBox();
    box.text = text;
    box.link = link;
    box.frame = frame;
    box.groupNumber = groupNumber;
    return graphicView_->addTextBox(box);
}

// --- Toolbar -------------------------------------------------------------------------

void SKTWindowController::selectWhichToolBarToUse()
{
    if (toolbar_)
        return;
    const EditionToolbars::Row *row = EditionToolbars::rowForDisplayName(gAppDisplayName);
    toolbar_ = new EditorToolbar(row ? *row : EditionToolbars::windowToolbar(), *printTemplatePopUps_, this);
    addToolBar(toolbar_);
    // Buttons of every window: the published page's code and the
    // publishing connection's settings.
    const std::pair<const char *, const char *> buttons[] = {{QT_TR_NOOP("HTML"), "showOrHideSourceCode"},
                                                             {QT_TR_NOOP("FTP"), "showPreferencesPanel"}};
    for (const auto &[name, action] : buttons) {
        QAction *button = toolbar_->addAction(tr(name));
        button->setObjectName(QString::fromLatin1(name));
        ActionBinding::current().bind(button, QString::fromLatin1(action));
    }
    // The menus are installed after the toolbar: the submenu is looked up as
    // the button opens.
    toolbar_->openMenuFrom(QStringLiteral("FormObjects"), [this] {
        return menuBarSubmenu(menuBar()->actions(), QStringLiteral("addNewFormObjectMenuItem"));
    });
}

void SKTWindowController::setFormButtons()
{
    selectWhichToolBarToUse();
    toolbar_->validateItems();
}

// --- Insert pickers and popovers -----------------------------------------------------

void SKTWindowController::selectDefaultShapes()
{
    beginFloatSheet(
        InsertPickers::shapeGrid(gDefaultShapePalette, [this](PickerTile *tile) { addShapeSelected(tile); }));
}

void SKTWindowController::selectDefaultTextViews()
{
    beginFloatSheet(
        InsertPickers::textBoxList(gDefaultTextBoxPalette, [this](PickerTile *tile) { addTextViewSelected(tile); }));
}

void SKTWindowController::beginFloatSheet(QWidget *view)
{
    if (floatWindowController_)
        floatWindowController_->deleteLater();
    floatWindowController_ = new FloatWindowController(this);
    floatWindowController_->beginSheet();
    floatWindowController_->addToMainView(view);
    connect(floatWindowController_->cancelButton(), &QPushButton::clicked, this,
            &SKTWindowController::cancelFloatWindowControllerSheet);
}

FloatWindowController *SKTWindowController::floatWindowController() const { return floatWindowController_; }

void SKTWindowController::cancelFloatWindowControllerSheet()
{
    if (floatWindowController_)
        floatWindowController_->endSheet();
}

void SKTWindowController::addShapeSelected(QObject *sender) { addPickedEntry(sender, &SKTGraphicView::addNewShape); }

void SKTWindowController::addTextViewSelected(QObject *sender)
{
    addPickedEntry(sender, &SKTGraphicView::addNewSelectedTextView);
}

void SKTWindowController::addPickedEntry(QObject *tile, void (SKTGraphicView::*add)(QObject *))
{
    cancelFloatWindowControllerSheet();
    (graphicView_->*add)(tile);
}

void SKTWindowController::showQuibPopOver()
{
    if (QuibPopover *popover = quibPopOver_.quibPopOver())
        popover->showRelativeToRect(QRect(0, 0, 1, 1), zoomingScrollView_, Qt::BottomEdge);
}

QRect SKTWindowController::profilePopoverAnchor() const
{
    return QRect(zoomingScrollView_->width() - kProfileAnchorInset, kProfileAnchorTop, 1, 1);
}

void SKTWindowController::showProfilePopOver()
{
    if (profilePopover_)
        profilePopover_->close();
    profileViewController_->setFixedSize(kProfileViewSize);
    auto *opacity = new QGraphicsOpacityEffect(profileViewController_);
    opacity->setOpacity(kProfileViewOpacity);
    profileViewController_->setGraphicsEffect(opacity);
    profilePopover_ = new QuibPopover(profileViewController_, this, QuibPopover::Behavior::ApplicationDefined,
                                      QuibPopover::Content::Lent);
    profileViewController_->show();
    profilePopover_->showRelativeToRect(profilePopoverAnchor(), zoomingScrollView_, Qt::LeftEdge);
}

void SKTWindowController::showAddNewPatientWindow() { profileRecords_->showAddNewPatientWindow(); }
void SKTWindowController::showAddNewHumanPatientWindow() { profileRecords_->showAddNewHumanPatientWindow(); }
void SKTWindowController::saveNewPatientProfile() { profileRecords_->saveNewPatientProfile(); }
void SKTWindowController::saveNewHumanPatientProfile() { profileRecords_->saveNewHumanPatientProfile(); }
void SKTWindowController::cancelAddNewHumanPatientWindowControllerSheet()
{
    profileRecords_->cancelAddNewHumanPatientWindowControllerSheet();
}
void SKTWindowController::showUpdatePatientProfileWindow() { profileRecords_->showUpdatePatientProfileWindow(); }
void SKTWindowController::showUpdateHumanPatientProfileWindow()
{
    profileRecords_->showUpdateHumanPatientProfileWindow();
}
void SKTWindowController::saveUpdatedPatientProfile() { profileRecords_->saveUpdatedPatientProfile(); }
void SKTWindowController::saveUpdatedHumanPatientProfile() { profileRecords_->saveUpdatedHumanPatientProfile(); }
void SKTWindowController::displayProfilePopover() { profileRecords_->displayProfilePopover(); }
void SKTWindowController::hideProfilePopover() { profileRecords_->hideProfilePopover(); }

void SKTWindowController::resetProfilePopoverPosition()
{
    if (profilePopover_ && profilePopover_->isShown())
        profilePopover_->setPositioningRect(profilePopoverAnchor());
}

// --- Canvas sizes ----------------------------------------------------------------------

void SKTWindowController::setConfirmedCanvasSize(int width, int height)
{
    observeDocumentCanvasSize(QSizeF(width, height));
}

void SKTWindowController::applyCanvasPreset(const char *action)
{
    const CanvasSizes::Preset *preset = CanvasSizes::presetForAction(QString::fromLatin1(action));
    if (!preset || !document_)
        return;
    const PageCanvasEdit edit(*document_, pageCanvasApplier());
    const QSize size = CanvasSizes::apply(*preset, document_->pageSettings());
    setConfirmedCanvasSize(size.width(), size.height());
}

std::function<void(SKTDocument &)> SKTWindowController::pageCanvasApplier()
{
    return [window = QPointer<SKTWindowController>(this)](SKTDocument &page) {
        if (window && window->document() == &page)
            window->applyPageCanvas();
    };
}

void SKTWindowController::setCanvasSize()
{
    const CanvasSizes::Preset &preset =
        CanvasSizes::toolbarPreset(toolbar_ ? toolbar_->selectedCanvasSizeSegment() : -1);
    applyCanvasPreset(preset.action);
}

void SKTWindowController::setMailCanvasSize(QObject *sender)
{
    const auto *control = qobject_cast<const SegmentedControl *>(sender);
    if (const CanvasSizes::Preset *preset = control ? CanvasSizes::mailPreset(control->selectedSegment()) : nullptr)
        applyCanvasPreset(preset->action);
}

void SKTWindowController::adjustCanvasSizeType()
{
    if (!document_)
        return;
    const QSize size = CanvasSizes::adjustCanvasSizeType(document_->pageSettings());
    setConfirmedCanvasSize(size.width(), size.height());
}

void SKTWindowController::adjustCanvasSizeType(SKTDocument *document)
{
    if (hasWindow(document))
        adjustCanvasSizeType();
}

AdjustCanvasSizeWindowController *SKTWindowController::adjustCanvasSizeWindowController() const
{
    return adjustCanvasSizeWindowController_;
}

void SKTWindowController::showAdjustCanvasSheet()
{
    if (!document_)
        return;
    if (adjustCanvasSizeWindowController_)
        adjustCanvasSizeWindowController_->deleteLater();
    auto *sheet = new AdjustCanvasSizeWindowController(this);
    adjustCanvasSizeWindowController_ = sheet;
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &SKTWindowController::cancelAdjustCanvasWindowControllerSheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this,
            &SKTWindowController::saveAdjustCanvasWindowControllerSheet);
    const CanvasSizes::SheetValues values = CanvasSizes::sheetValues(*document_);
    sheet->widthTextField()->setText(QString::number(values.size.width()));
    sheet->heightTextField()->setText(QString::number(values.size.height()));
    using Sheet = AdjustCanvasSizeWindowController;
    sheet->adjustmentSegmentedControl()->setSelectedSegment(values.fixed ? Sheet::FixedSegment : Sheet::AutomaticSegment);
    sheet->updateTypeOfCanvasSize();
    sheet->open();
}

void SKTWindowController::saveAdjustCanvasWindowControllerSheet()
{
    AdjustCanvasSizeWindowController *sheet = adjustCanvasSizeWindowController_;
    if (!sheet || !document_)
        return;
    const int segment = sheet->adjustmentSegmentedControl()->selectedSegment();
    const bool fixed = segment == AdjustCanvasSizeWindowController::FixedSegment;
    const std::optional<int> width = CanvasSizes::typedSide(sheet->widthTextField()->text());
    const std::optional<int> height = CanvasSizes::typedSide(sheet->heightTextField()->text());
    // A size the canvas cannot take changes nothing; the sheet stays open.
    if (fixed && (!width || !height)) {
        DialogService::current().runAlert({tr(kUnusableCanvasSize), {}, {}, AlertRequest::Style::Warning});
        return;
    }
    sheet->endSheet();
    PageSettings &settings = document_->pageSettings();
    settings.docSpecificFixedCanvasFlag = segment;
    settings.docSpecificPageHeight = fixed ? *height : 0;
    settings.docSpecificPageWidth = fixed ? *width : 0;
    // Saved with the page, so the page has changed.
    document_->setDocumentEdited(true);
    if (fixed)
        setConfirmedCanvasSize(*width, *height);
    else
        setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}

void SKTWindowController::cancelAdjustCanvasWindowControllerSheet()
{
    if (adjustCanvasSizeWindowController_)
        adjustCanvasSizeWindowController_->endSheet();
}

void SKTWindowController::resetCanvasSize()
{
    const QSize size = document_ ? CanvasSizes::pageCanvasSize(document_->pageSettings())
                                 : QSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
    setConfirmedCanvasSize(size.width(), size.height());
}

void SKTWindowController::adjustPageSize()
{
    if (!document_)
        return;
    PageSettings &settings = document_->pageSettings();
    if (const LabelHelper *sheet = CanvasSizes::pageSizeSheet(settings, paperSizeSegmentedControl_->selectedSegment(),
                                                             numOfCardsPerSheetSegmentedControl_->selectedSegment()))
        settings.canvasRotation = PrintServices::current().resetPrintCanvas(*sheet, settings.canvasRotation);
    setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}

void SKTWindowController::printSheetWithSameLabels() { labelSheetCommands_->printSheetWithSameLabels(); }

void SKTWindowController::printSheetWithDifferentLabels() { labelSheetCommands_->printSheetWithDifferentLabels(); }

void SKTWindowController::exportSheetSameLabel() { labelSheetCommands_->exportSheetSameLabel(); }

void SKTWindowController::exportSheetDifferentLabels() { labelSheetCommands_->exportSheetDifferentLabels(); }

void SKTWindowController::printCard() { labelSheetCommands_->printCard(); }

void SKTWindowController::printFrontPage() { labelSheetCommands_->printFrontPage(); }

void SKTWindowController::printInsidePage() { labelSheetCommands_->printInsidePage(); }

void SKTWindowController::printQuarterFoldCard() { labelSheetCommands_->printQuarterFoldCard(); }

void SKTWindowController::printBusinessCard() { labelSheetCommands_->printBusinessCard(); }

void SKTWindowController::showPrintSinglePopOver() { labelSheetCommands_->showPrintSinglePopOver(); }

void SKTWindowController::exportSingleLabelSheet() { labelSheetCommands_->exportSingleLabelSheet(); }

void SKTWindowController::generateTruePDFFile() { SitePdfExport(*this).generateTruePDFFile(); }

void SKTWindowController::generateTruePDFFileFast() { SitePdfExport(*this).generateTruePDFFileFast(); }

void SKTWindowController::putTogetherPDFFiles() { SitePdfExport(*this).putTogetherPDFFiles(); }

void SKTWindowController::printPage() { PagePrinter(*this).printPage(); }

void SKTWindowController::printManual() { PagePrinter(*this).printManual(); }

void SKTWindowController::generateTruePDFFile(SKTDocument *document)
{
    if (document == document_)
        generateTruePDFFile();
}

void SKTWindowController::generateTruePDFFileFast(SKTDocument *document)
{
    if (document == document_)
        generateTruePDFFileFast();
}

void SKTWindowController::templateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::Label);
}

void SKTWindowController::flyerTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::Flyer);
}

void SKTWindowController::manualTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::Manual);
}

void SKTWindowController::foldingCardTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::FoldingCard);
}

void SKTWindowController::yestinCardTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::BusinessCard);
}

void SKTWindowController::yestinEcardTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::ECard);
}

void SKTWindowController::corvaleEnvelopeTemplateSelectionUpdated()
{
    printTemplateCommands_->templateSelectionUpdated(PrintTemplatePopUps::Family::Envelope);
}

void SKTWindowController::setCurrentTemplateSelectionValue() { printTemplateCommands_->setCurrentTemplateSelectionValue(); }

void SKTWindowController::setCurrentTemplateSelectionValue(SKTDocument *document)
{
    if (document == document_)
        printTemplateCommands_->setCurrentTemplateSelectionValue();
}

void SKTWindowController::callRefreshTabs() { printTemplateCommands_->callRefreshTabs(); }

void SKTWindowController::launchPrintSettings()
{
    if (!printSettingsWindowController_) {
        printSettingsWindowController_ = new PrintSettingsWindowController(this);
        printSettingsWindowController_->adjustSize();
        printSettingsWindowController_->move(geometry().center() - printSettingsWindowController_->rect().center());
    }
    printSettingsWindowController_->launchPrintSettings();
}

PrintSettingsWindowController *SKTWindowController::printSettingsWindowController() const
{
    return printSettingsWindowController_;
}

void SKTWindowController::setupPrintLayoutView()
{
    beginFloatSheet(printLayoutSheet_->setupPrintLayoutView());
    setCurrentTemplateSelectionValue();
}

void SKTWindowController::customizeBleedSettings() { printLayoutSheet_->customizeBleedSettings(); }

void SKTWindowController::rotateCanvas(int degrees)
{
    if (!document_)
        return;
    const PageCanvasEdit edit(*document_, pageCanvasApplier());
    document_->pageSettings().canvasRotation = degrees;
    applyPageCanvas();
}

// The print turn as the page's label sheet allows it, and the canvas of the
// page's settings.
void SKTWindowController::applyPageCanvas()
{
    PageSettings &settings = document_->pageSettings();
    PrintServices &print = PrintServices::current();
    if (const LabelHelper *sheet = print.grabLabelHelper(settings.labelSheetName))
        settings.canvasRotation = print.resetPrintCanvas(*sheet, settings.canvasRotation);
    setConfirmedCanvasSize(settings.defaultCanvasWidth(), gCanvasDefaultHeight);
}

// --- Image masks -----------------------------------------------------------------------

QWidget *SKTWindowController::setup_image_masks()
{
    return ImageMasks::grid(
        ImageMasks::maskFiles(ImageMasks::folder()), [this](PickerTile *tile) { applyMaskFilter(tile); },
        [this] { selectCustomImageAsMask(); });
}

void SKTWindowController::selectMaskImage()
{
    QuibPopover *popover = quibPopOver_.replace(setup_image_masks(), this);
    QWidget *button = inspector_->imageMaskButton();
    FormatIconView *anchor = nullptr;
    for (FormatIconView *panel : sideBar_->gFormatPaletteIcons())
        if (panel && panel->isUsed() && panel->dragAndDropCodeName() == FormatPanelCatalogue::ImageMaskCode)
            anchor = panel;
    // A panel the side bar let go of (another segment) anchors nothing.
    if (anchor && button && anchor->window() == this && anchor->isAncestorOf(button)) {
        popover->showRelativeToRect(QRect(button->mapTo(anchor, QPoint(0, 0)), button->size()), anchor,
                                    Qt::LeftEdge);
        return;
    }
    showQuibPopOver();
}

void SKTWindowController::applyMaskFilter(QObject *sender)
{
    const QString path = sender ? sender->property(PickerTile::ImagePathProperty).toString() : QString();
    if (!path.isEmpty() && !applyMaskFile(path))
        reportUnreadableMasks({path});
}

bool SKTWindowController::applyMaskFile(const QString &path)
{
    const std::optional<QImage> mask = ImageMasks::maskOfFile(path);
    if (mask)
        ImageMasks::applyMask(document_, graphicView_->selectedGraphics(), *mask, false);
    return mask.has_value();
}

void SKTWindowController::selectCustomImageAsMask()
{
    OpenPanelRequest request;
    request.title = tr(kSelectImageTitle);
    for (const char *type : kMaskFileTypes)
        request.allowedExtensions << QString::fromLatin1(type);
    request.allowsMultipleSelection = true;
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen)
        return;
    // One step for the whole choice.
    std::optional<UndoGroup> group;
    if (document_)
        group.emplace(document_->undoManager());
    QStringList unreadable;
    for (const QString &path : *chosen)
        if (!path.isEmpty() && !applyMaskFile(path))
            unreadable << path;
    group.reset();
    if (!unreadable.isEmpty())
        reportUnreadableMasks(unreadable);
}

void SKTWindowController::adjustMaskFilter(QObject *sender)
{
    const std::optional<bool> on = checkedState(sender);
    if (!on)
        return;
    if (!*on) {
        ImageMasks::applyMask(document_, graphicView_->selectedGraphics(), QImage(), false);
        return;
    }
    const QString path = QDir(ImageMasks::folder()).filePath(ImageMasks::DefaultMaskFile);
    const std::optional<QImage> mask = ImageMasks::maskOfFile(path);
    if (!mask) {
        reportUnreadableMasks({path});
        return;
    }
    ImageMasks::applyMask(document_, graphicView_->selectedGraphics(), *mask, true);
}

void SKTWindowController::reportUnreadableMasks(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    DialogService::current().runAlert(
        {tr(kUnreadableMask), names.join(QLatin1Char('\n')), {}, AlertRequest::Style::Warning});
}

// --- Layout --------------------------------------------------------------------------

void SKTWindowController::toggleInspector()
{
    if (layout_->isInspectorShown())
        collapseInspector();
    else
        reopenInspector();
}

void SKTWindowController::collapseInspector()
{
    unbindEverything();
    layout_->setInspectorShown(false);
    resetZoomScrollViewSize();
}

void SKTWindowController::reopenInspector()
{
    layout_->setInspectorShown(true);
    createInspectorPanel();
    resetZoomScrollViewSize();
}

void SKTWindowController::narrowByInspector()
{
    resize(width() - layout_->inspectorView()->width(), height());
}

void SKTWindowController::resetZoomScrollViewSize()
{
    if (openWebsiteFolder_.isEmpty())
        return;
    layout_->setCanvasAreaWidth(layout_->canvasAreaWidthFor(graphicView_->width()));
    resetCanvasSize();
}

void SKTWindowController::windowDidResize()
{
    resetZoomScrollViewSize();
    resetProfilePopoverPosition();
}

void SKTWindowController::prepSingleDocWindow() { layout_->collapseSidebar(); }

void SKTWindowController::respondToSubviewChange() { emit refreshPageIconsRequested(searchField_->text()); }

// --- Inspector ------------------------------------------------------------------------

void SKTWindowController::initializeInspectorElements() { inspector_->initializeInspectorElements(); }

void SKTWindowController::createInspectorPanel()
{
    inspector_->createInspectorPanel();
    if (gSidebarPaletteMode)
        switchSideBarView();
}

void SKTWindowController::clearInspectorComponentViews() { inspector_->clearInspectorComponentViews(); }

void SKTWindowController::unbindEverything() { inspector_->unbindEverything(); }

void SKTWindowController::restoreBinding() { inspector_->restoreBinding(); }

void SKTWindowController::unbindEverything(SKTDocument *document)
{
    if (hasWindow(document))
        unbindEverything();
}

void SKTWindowController::restoreBinding(SKTDocument *document)
{
    if (hasWindow(document))
        restoreBinding();
}

bool SKTWindowController::bringWindowToFront(SKTDocument *document)
{
    if (!hasWindow(document))
        return false;
    raise();
    activateWindow();
    return true;
}

void SKTWindowController::deSelectAllObjects(SKTDocument *document)
{
    if (hasWindow(document))
        deSelectAllObjects();
}

// --- Side bar -------------------------------------------------------------------------

QScrollArea *SKTWindowController::dragObjectsScrollView() const { return sideBar_->dragObjectsScrollView(); }

FlippedNSView *SKTWindowController::dragObjectsClipView() const { return sideBar_->dragObjectsClipView(); }

void SKTWindowController::switchSideBarView()
{
    if (!gSidebarPaletteMode)
        return;
    switch (sideBar_->selectedSegment()) {
    case SideBarHost::ObjectsSegment:
        showObjectsList();
        break;
    case SideBarHost::FormatSegment:
        showFormattingOptions();
        break;
    case SideBarHost::LayersSegment:
        showLayers();
        break;
    default:
        break;
    }
}

void SKTWindowController::showObjectsList()
{
    sideBar_->showObjectsList(document_ ? document_->location().pageFileExtension : QString());
}

void SKTWindowController::showFormattingOptions() { inspector_->showFormattingOptions(); }

void SKTWindowController::showLayers() { inspector_->showLayers(); }

void SKTWindowController::clearInspectorView() { sideBar_->clearInspectorView(); }

void SKTWindowController::removeAllInspectorSubViews() { sideBar_->removeAllInspectorSubViews(); }

void SKTWindowController::clearDragAndDropScrollView() { sideBar_->clearDragAndDropScrollView(); }

void SKTWindowController::clearDragAndDropIcons() { sideBar_->clearDragAndDropIcons(); }

void SKTWindowController::clearFormatDragAndDropIcons() { sideBar_->clearFormatDragAndDropIcons(); }

void SKTWindowController::clearLayerListingIcons() { sideBar_->clearLayerListingIcons(); }

void SKTWindowController::manuallySelectObject(QObject *sender)
{
    // A layer row's element decides, not the index it had when the list was
    // built: the list does not follow undo, redo or moves.
    if (const auto *list = qobject_cast<LayerListView *>(sender)) {
        const LayerRow *row = list->clickedRow();
        if (const std::shared_ptr<SKTGraphic> element = row ? row->element.lock() : nullptr)
            graphicView_->manuallySelectGraphic(element.get());
        return;
    }
    if (const auto *row = qobject_cast<FormatIconView *>(sender))
        graphicView_->manuallySelectObject(row->objectIndex());
}

// --- Text-field commits -----------------------------------------------------------

namespace {

// The main window's first responder lets go: a field being edited hands its
// text to its binding.
void endEditingInMainWindow()
{
    QWidget *main = QApplication::activeWindow();
    if (QWidget *focus = main ? main->focusWidget() : nullptr)
        focus->clearFocus();
}

} // namespace

void SKTWindowController::resignHyperLink()
{
    endEditingInMainWindow();
    inspector_->markTextFields(EditorInspector::TextMark::LinkCommitted);
}

void SKTWindowController::resignAltText()
{
    endEditingInMainWindow();
    inspector_->markTextFields(EditorInspector::TextMark::AltTextCommitted);
}

void SKTWindowController::resignMaxWidthTextField()
{
    inspector_->resignMaxWidthTextField();
    endEditingInMainWindow();
}

void SKTWindowController::resignSectionIDTextField()
{
    inspector_->resignSectionIDTextField();
    endEditingInMainWindow();
}

void SKTWindowController::controlTextDidChange(QObject *)
{
    inspector_->markTextFields(EditorInspector::TextMark::Typing);
}

void SKTWindowController::testShareOnTwitter()
{
    unbindEverything();
    // No callbacks are answered: the bindings wait for the next restore.
    SharingService::current().perform(SharingService::Name::PostOnTwitter, {SharingItem::plainText(QString())}, {});
}

void SKTWindowController::updateMarginAndPadding(QObject *sender)
{
    const QString side = inspector_->marginLevelControls().sideOf(sender);
    for (SKTGraphic *graphic : graphicView_->selectedGraphics()) {
        graphic->applyPaddingAndMargin(side);
        const auto *table = qobject_cast<SKTTable *>(graphic);
        if (table && table->isGridType(SKTTable::SectionGridType))
            reAlignSectionObjects(graphic);
    }
}

void SKTWindowController::updatedMarginType(QObject *)
{
    for (SKTGraphic *graphic : graphicView_->selectedGraphics())
        graphic->autoConvertLeftMargins();
}

// --- Formatting actions ----------------------------------------------------------------

void SKTWindowController::updateBorder(QObject *sender) { effectsActions_->updateBorder(sender); }
void SKTWindowController::updateReflection() { effectsActions_->updateReflection(); }
void SKTWindowController::updateShadow() { effectsActions_->updateShadow(); }
void SKTWindowController::updateDetailedShadow() { effectsActions_->updateDetailedShadow(); }
void SKTWindowController::updateRotation() { effectsActions_->updateRotation(); }
void SKTWindowController::proceedToUpdateRotation() { effectsActions_->proceedToUpdateRotation(); }
void SKTWindowController::resetRotation() { effectsActions_->resetRotation(); }
void SKTWindowController::updateOpacity() { effectsActions_->updateOpacity(); }
void SKTWindowController::updateLineSpacing() { effectsActions_->updateLineSpacing(); }
void SKTWindowController::showLineSpacing() { effectsActions_->showLineSpacing(); }
void SKTWindowController::updateFontFamily() { fontActions_->updateFontFamily(); }
void SKTWindowController::updateFontStyle() { fontActions_->updateFontStyle(); }
void SKTWindowController::updateTextViewFontSize(QObject *sender) { fontActions_->updateTextViewFontSize(sender); }
void SKTWindowController::updateFontSize() { fontActions_->updateFontSize(); }
void SKTWindowController::updateTextAlignment() { fontActions_->updateTextAlignment(); }
void SKTWindowController::touchBarUpdateFontSize(int value) { fontActions_->touchBarUpdateFontSize(value); }
void SKTWindowController::touchBarUpdateTextAlignment(int segment) { fontActions_->touchBarUpdateTextAlignment(segment); }
int SKTWindowController::grabFirstSelectedFontSize() const { return fontActions_->grabFirstSelectedFontSize(); }
bool SKTWindowController::differentFontSizeSelected() const { return fontActions_->differentFontSizeSelected(); }

void SKTWindowController::graphicTouched()
{
    if (gSidebarPaletteMode) {
        if (sideBar_->selectedSegment() == SideBarHost::FormatSegment)
            showFormattingOptions();
        return;
    }
    if (!layout_->inspectorView()->isHidden())
        restoreBinding();
}

void SKTWindowController::refreshLayerListing()
{
    if (sideBar_->selectedSegment() == SideBarHost::LayersSegment)
        showLayers();
}

// --- Notifications -------------------------------------------------------------------

void SKTWindowController::observeNotifications()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const Observation &observation : kObservations) {
        if (observation.ownDocumentOnly && !document_)
            continue;
        center.addObserver(
            this, QString::fromLatin1(observation.name),
            [this, method = observation.method](const Notification &) { ActionInvocation::sendAction(this, method); },
            observation.ownDocumentOnly ? document_.data() : nullptr);
    }
}

// --- Window events -------------------------------------------------------------------

void SKTWindowController::closeEvent(QCloseEvent *event)
{
    NotificationCenter::defaultCenter().removeObserver(this);
    setDocument(nullptr);
    event->accept();
}

void SKTWindowController::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    windowDidResize();
}

void SKTWindowController::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (toolbar_)
            toolbar_->validateItems();
        if (menus_)
            menus_->validateItems(menuBar());
        return;
    }
    const QWidget *successor = QApplication::activeWindow();
    const Qt::WindowType kind = successor ? successor->windowType() : Qt::Window;
    if (kind != Qt::Dialog && kind != Qt::Sheet && kind != Qt::Popup && kind != Qt::Tool)
        windowDidResignMain();
}

void SKTWindowController::windowDidResignMain()
{
    if (!editsSingleDocuments() && document_)
        static_cast<void>(document_->askPageToSaveItself());
}

// --- What elements, the page document and the canvas ask ----------------------------

QPointF SKTWindowController::grabLastTouchPoint() const { return graphicView_->lastTouchPoint(); }

void SKTWindowController::manuallySelectGraphic(SKTGraphic *graphic) { graphicView_->manuallySelectGraphic(graphic); }

void SKTWindowController::manuallyRemoveGraphic(SKTGraphic *graphic) { graphicView_->manuallyRemoveGraphic(graphic); }

void SKTWindowController::addPlaceHolderAddress(const QPointF &point)
{
    MailMergeTags(*graphicView_).addFullAddress_drag(point);
}

void SKTWindowController::deSelectAllObjects() { graphicView_->deselectAll(); }

QString SKTWindowController::grabNextImageName() const { return graphicView_->getNextImageName(); }

int SKTWindowController::findNextGroupNumber() { return document_ ? document_->findNextGroupNumber() : 0; }

QList<SKTGraphic *> SKTWindowController::findObjectsInSection(SKTGraphic *section)
{
    return graphicView_->queries().findObjectsInSection(section);
}

SKTGraphic *SKTWindowController::grabHandleBarSection(SKTGraphic *graphic) const
{
    return graphicView_->queries().grabHandleBarSection(graphic);
}

SKTGraphic *SKTWindowController::grabMySection(int sectionNumber) const
{
    return graphicView_->sections().grabMySection(sectionNumber);
}

SKTGraphic *SKTWindowController::grabTopMostObjectInSection(SKTGraphic *section)
{
    return graphicView_->sections().grabTopMostObjectInSection(section);
}

SKTGraphic *SKTWindowController::grabBottomMostObjectInSection(SKTGraphic *section)
{
    return graphicView_->sections().grabBottomMostObjectInSection(section);
}

bool SKTWindowController::isThereGraphicAtNewLocation(SKTGraphic *graphic, const QRectF &rect) const
{
    return graphicView_->sections().isThereGraphicAtNewLocation(graphic, rect);
}

bool SKTWindowController::isThereGraphicAtRect(const QRectF &rect) const
{
    return graphicView_->sections().isThereGraphicAtRect(rect);
}

void SKTWindowController::pushSectionObjectsDown(int sectionNumber, int delta)
{
    graphicView_->sections().pushSectionObjectsDown(sectionNumber, delta);
}

void SKTWindowController::identifyAndPushSectionsDownwardByOnePixel(const QRectF &band)
{
    graphicView_->sections().identifyAndPushSectionsDownwardByOnePixel(band);
}

void SKTWindowController::identifyAndPushSectionsDownwardByDifference(const QRectF &band)
{
    graphicView_->sections().identifyAndPushSectionsDownwardByDifference(band);
}

void SKTWindowController::shiftSectionHandle(SKTGraphic *section) { graphicView_->sections().shiftSectionHandle(section); }

void SKTWindowController::reAlignSectionObjects(SKTGraphic *section)
{
    graphicView_->sections().reAlignSectionObjects(section);
}

void SKTWindowController::reAlignAllSectionObjects() { graphicView_->sections().reAlignAllSectionObjects(); }

void SKTWindowController::reAlignFormOptions() { graphicView_->sections().reAlignFormOptions(); }

void SKTWindowController::addHandleBarForSection(SKTTable *section) { graphicView_->addHandleBarForSection(section); }

void SKTWindowController::refreshTable() { graphicView_->refreshAllTable(); }

void SKTWindowController::refreshAllTable() { graphicView_->refreshAllTable(); }

void SKTWindowController::configureSectionWindowController() { graphicView_->configureSectionWindowController(); }

void SKTWindowController::removeTableBackgroundPattern() { graphicView_->removeTableBackgroundImage(); }

bool SKTWindowController::doesSelectedTableContainBackgroundPattern() const
{
    return graphicView_->doesSelectedTableContainBackgroundPattern();
}

SKTGraphic *SKTWindowController::isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic)
{
    return graphicView_->sections().isObjectStillInSameSectionGrid(point, graphic);
}

QRectF SKTWindowController::grabOverLappingSectionCell(const QPointF &point)
{
    return graphicView_->grabOverLappingSectionCell(point);
}

QRectF SKTWindowController::grabSectionRect(const QPointF &point, const QRectF &proposed)
{
    return graphicView_->sections().grabSectionRect(point, proposed);
}

bool SKTWindowController::isThereGraphicAtRect_includingSection(const QRectF &rect) const
{
    return graphicView_->sections().isThereGraphicAtRect_includingSection(rect);
}

void SKTWindowController::identifyAndPushSectionsDownward(const QRectF &band)
{
    graphicView_->sections().identifyAndPushSectionsDownward(band);
}

void SKTWindowController::refocusResponsiveAlignment(SKTGraphic *section)
{
    ResponsiveAlignmentCommands(*graphicView_).refocusResponsiveAlignment(section);
}

void SKTWindowController::updateResponsiveAlignment()
{
    ResponsiveAlignmentCommands(*graphicView_).updateResponsiveAlignment();
}

void SKTWindowController::updateSectionPadding()
{
    ResponsiveAlignmentCommands(*graphicView_).updateSectionPadding(inspector_->responsiveAlignmentSegment());
}

void SKTWindowController::updateSectionGridSettings()
{
    ResponsiveAlignmentCommands(*graphicView_).updateSectionGridSettings();
}

void SKTWindowController::setConfirmedCanvasSize(SKTDocument *document, int width, int height)
{
    if (hasWindow(document))
        setConfirmedCanvasSize(width, height);
}

void SKTWindowController::stopEditingInGraphicView() { graphicView_->stopEditing(); }

