/*
 * Assembles an editor window around one document and keeps its parts in step. The constructor
 * builds the canvas, layout, menus and command families, then attaches the document, then loads
 * the rest of the interface; later steps use what earlier ones made. setDocument owns the services
 * that live as long as a document is attached, such as mailer, publisher and previews. Page
 * switching saves the shown page, points the same document at another file and reads it again.
 * Much of the remainder forwards requests to the canvas, inspector or families, and overloads
 * taking a document ignore one that isn't this window's.
 */
#include "SKTWindowController.h"

#include "ActionBinding.h"
#include "CanvasSizeCommands.h"
#include "DocumentCommands.h"
#include "DocumentControllerServices.h"
#include "EditorInspector.h"
#include "EditorInspectorFactory.h"
#include "EditorMenus.h"
#include "EditorToolbar.h"
#include "EditorWindowLayout.h"
#include "ExportCommands.h"
#include "FloatWindowController.h"
#include "GridAndRulerCommands.h"
#include "FormPreferences.h"
#include "ImageMaskCommands.h"
#include "InsertPickerCommands.h"
#include "InspectorPanelCommands.h"
#include "LabelSheetCommands.h"
#include "LayoutFormatCommands.h"
#include "ListingIconView.h"
#include "PageList.h"
#include "PageListingClipView.h"
#include "PageListingMenu.h"
#include "PageListingScrollview.h"
#include "PageBatchCommands.h"
#include "PagePreferences.h"
#include "PagePrinter.h"
#include "PreviewCommands.h"
#include "PrintLayoutSheet.h"
#include "PrintTemplateCommands.h"
#include "PrintTemplatePopUps.h"
#include "PublishingCommands.h"
#include "ProfileRecords.h"
#include "QuibNSButton.h"
#include "SideBarHost.h"
#include "SiteListCommands.h"
#include "SitePageCommands.h"
#include "SitePdfExport.h"
#include "WebsitePreferences.h"

#include "canvas/GraphicSelection.h"
#include "canvas/ImageImportCommands.h"
#include "canvas/ResponsiveAlignmentCommands.h"
#include "canvas/RulerView.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SectionCommands.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/factories/MailMergeTags.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SegmentedControl.h"
#include "editor/inspector/EffectsActions.h"
#include "editor/inspector/FlippedNSView.h"
#include "editor/inspector/FontActions.h"
#include "platform/ActionInvocation.h"
#include "platform/CommandFamily.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettingsController.h"
#include "publish/DocumentSharing.h"
#include "publish/ImageMailer.h"
#include "publish/PageMailer.h"
#include "publish/PagePublisher.h"
#include "publish/SourceCodePresenter.h"
#include "publish/preview/WebPreviewPresenter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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
// Where "Show Me How" leads; the address may be set under this key.
constexpr char kTutorialAddressKey[] = "MultiDocTutorialAddress";
constexpr char kTutorialAddress[] = "https://quib.example/tutorials/open-website";
constexpr QSize kSearchFieldSize{300, 30};

// The print controls' segments: segment 1 is A4 and eight cards a sheet.
constexpr const char *kPaperSegments[] = {QT_TRANSLATE_NOOP("SKTWindowController", "Letter"),
                                          QT_TRANSLATE_NOOP("SKTWindowController", "A4")};
constexpr const char *kCardsSegments[] = {QT_TRANSLATE_NOOP("SKTWindowController", "10 per Sheet"),
                                          QT_TRANSLATE_NOOP("SKTWindowController", "8 per Sheet")};

// The control starts hidden with segment 0 chosen, which is Letter or ten cards per sheet. The
// parameter is a reference to an array of exactly two labels, so a list of another length doesn't
// compile and the loop can't run past its end.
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
    // The method is held as text and looked up when the notification arrives, so renaming a method
    // without changing this table is not caught by the compiler.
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

// A set window title wins over the page name, and "Untitled" stands in when both are empty or
// there is no document. Callers may therefore pass null.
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
        // A menu's own name is tested before its submenus are searched, so with equal names the
        // outer one is found, and among siblings the first in menu order.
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
    menus_ = std::make_unique<EditorMenus>(menuBar(), graphicView_);
    // The families must exist before setDocument, which connects the publisher's signals to three
    // of them. They are created while the window has neither a document nor an inspector, so their
    // constructors can't count on either.
    makeCommandFamilies();
    setDocument(document);
    // Loading comes last because it reads the canvas size, page colour and site folder of the
    // attached document.
    windowDidLoad();
}

SKTWindowController::~SKTWindowController()
{
    // Drops the document's services while the families they are connected to still exist. If
    // closeEvent has already run, the document is null and this call returns at once.
    setDocument(nullptr);
    // The families go while the window's parts they reach are still there
    // (a label sheet's painting waits for its thread).
    qDeleteAll(CommandFamily::familiesOf(*this));
}

void SKTWindowController::makeCommandFamilies()
{
    // Some families are kept in members because other methods call them, others are only created.
    // The destructor deletes what CommandFamily::familiesOf reports and doesn't go through these
    // members.
    pageCommands_ = new SitePageCommands(*this);
    siteList_ = new SiteListCommands(*this);
    new DocumentCommands(*this);
    new GridAndRulerCommands(*this);
    new PreviewCommands(*this);
    publishing_ = new PublishingCommands(*this);
    new ExportCommands(*this);
    canvasSizeCommands_ = new CanvasSizeCommands(*this);
    labelSheetCommands_ = new LabelSheetCommands(*this);
    pdfExport_ = new SitePdfExport(*this);
    new PagePrinter(*this);
    printTemplateCommands_ = new PrintTemplateCommands(*this);
    printLayoutSheet_ = new PrintLayoutSheet(*this);
    new InsertPickerCommands(*this);
    profileRecords_ = new ProfileRecords(*this);
    new ImageMaskCommands(*this);
    inspectorPanels_ = new InspectorPanelCommands(*this);
    layoutFormat_ = new LayoutFormatCommands(*this);
    // The inspector is made later, in windowDidLoad. Passing a function instead of the controls
    // lets the effects and font actions ask at the time of use, and they get null until the
    // inspector is there.
    const auto formatControls = [this] { return inspector_ ? inspector_->formatControls() : nullptr; };
    effectsActions_ = new EffectsActions(*this, *graphicView_, formatControls);
    fontActions_ = new FontActions(*this, *graphicView_, formatControls);
    pageBatches_ = new PageBatchCommands(*this);
    connectionSettings_ = new ConnectionSettingsController(this);
    pagePreferences_ = new PagePreferences(*this);
    websitePreferences_ = new WebsitePreferences(*this);
    formPreferences_ = new FormPreferences(*this);
}

void SKTWindowController::windowDidLoad()
{
    // The order below matters in several places: the side bar takes the finished inspector, the
    // page list takes the search field, and the signals and delegates can be attached only once
    // the page list exists.
    showRulers();
    // setDocument connects only to later changes of the canvas size, so the size the document
    // already has is applied here.
    if (document_)
        observeDocumentCanvasSize(document_->canvasSize());
    graphicView_->bindSelectionIndexes(graphicsController_);
    graphicView_->setGrid(grid_);
    zoomingScrollView_->setFactor(gDefaultZoomFactor);
    selectedToolDidChange();
    graphicView_->setFocus();

    inspector_ = EditorInspectorFactory::current().makeInspector(*this, *layout_->inspectorView());
    // The side bar shares the inspector's view and takes the inspector by reference, so the
    // inspector has to be made first.
    sideBar_ = new SideBarHost(*layout_->inspectorView(), *inspector_, this);
    connect(sideBar_, &SideBarHost::segmentChosen, inspectorPanels_, &InspectorPanelCommands::switchSideBarView);
    inspector_->initializeInspectorElements();
    if (gSidebarPaletteMode)
        inspectorPanels_->createInspectorPanel();
    if (!gInspectorInitiallyExpanded) {
        inspectorPanels_->collapseInspector();
        // With the inspector collapsed at the start, only the template pack editions also give up
        // its width; in the others the window keeps its size and the canvas area gains the room.
        if (gTemplatePackMode)
            narrowByInspector();
    }
    observeNotifications();

    layout_->setSidebarWidth(gSidebarWidth);
    searchField_ = new QLineEdit(layout_->topSidebarView());
    searchField_->setGeometry(QRect(QPoint(0, 0), kSearchFieldSize));
    pageList_ = new PageList(*layout_, searchField_, this);
    // The search field filters the list by itself; the link and alt-text
    // fields show their text as not committed.
    connect(searchField_, &QLineEdit::textEdited, this,
            [this] { inspector_->markTextFields(EditorInspector::TextMark::Typing); });
    // A click on a page arrives here as a signal, so the PageSwitch result of switchToPage is
    // dropped on this path; the method reports failures itself.
    connect(pageList_, &PageList::pageChosen, this, &SKTWindowController::switchToPage);
    pageList_->clipView()->setMenu(PageListingMenu::make(this));
    pageList_->clipView()->setDelegate(pageCommands_);
    layout_->pageListingView()->setDelegate(pageCommands_);
    // The window listens to its own signal: a resized side bar emits it through
    // respondToSubviewChange, and the icons are laid out again for the current search text.
    connect(this, &SKTWindowController::refreshPageIconsRequested, this, &SKTWindowController::refreshPageIcons);
    refreshPageBackgroundColor();
    selectWhichToolBarToUse();
    // This finds the toolbar already made by the line above and only validates its items.
    setFormButtons();
    printTemplatePopUps_->fill(gPrintTemplateList);

    // Placed by the print layout of the card editions.
    paperSizeSegmentedControl_ = printSegments(this, kPaperSegments);
    numOfCardsPerSheetSegmentedControl_ = printSegments(this, kCardsSegments);

    // The first fitting is done by hand, since the later ones follow resize events and a window
    // that isn't shown yet receives none.
    windowDidResize();
}

void SKTWindowController::setDocument(SKTDocument *document)
{
    // Attaching the same document again is a no-op, so its services and any job they run are left
    // alone. It also makes a second detach with null harmless.
    if (document == document_)
        return;
    // Removes the connections for canvas size and title. Otherwise a document that was detached
    // but still alive would go on resizing this canvas and renaming this window.
    if (document_)
        disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    graphicsController_->setDocument(document);
    graphicView_->bindGraphics(document);
    menus_->setUndoManager(document ? &document->undoManager() : nullptr);
    // The image mailer was built on the mailer, the publisher and the source code presenter, so it
    // goes before any of them is replaced.
    imageMailer_.reset();
    sourceCode_.reset(document ? new SourceCodePresenter(document) : nullptr);
    previews_.reset(document ? new WebPreviewPresenter(document) : nullptr);
    // The publisher was built on the sharing object, which is replaced further down; it is
    // therefore released here and made anew once the new sharing object exists.
    publisher_.reset();
    mailer_.reset(document ? new PageMailer(*document, this) : nullptr);
    if (mailer_) {
        // The mail settings are opened by action name, so the window needs no knowledge of which
        // object answers.
        connect(mailer_.get(), &PageMailer::checkSmtpSettingsRequested, this,
                [this] { ActionBinding::current().sendAction(QStringLiteral("showMailSettings"), this); });
        // Importing contacts is offered only where the application has an action to launch the
        // contact list.
        mailer_->setContactsImportable(ActionBinding::current().offers(QStringLiteral("launchContactList")));
    }
    sharing_.reset(document ? new DocumentSharing(*document, this) : nullptr);
    publisher_.reset(document ? new PagePublisher(*document, *sharing_) : nullptr);
    if (publisher_) {
        // The receivers are families that stay for the window's whole life. The connections end
        // when the publisher is destroyed, so changing the document needs no separate disconnect
        // for them.
        connect(publisher_.get(), &PagePublisher::linksRequested, publishing_,
                &PublishingCommands::generateLinksToUploadedDocuments);
        connect(publisher_.get(), &PagePublisher::formSettingsRequested, formPreferences_,
                &FormPreferences::showFormPreferences);
        connect(publisher_.get(), &PagePublisher::connectionSettingsRequested, connectionSettings_,
                &ConnectionSettingsController::showPreferencesPanel);
        // The toolbar's publish command follows the job, not only activation.
        connect(publisher_.get(), &PagePublisher::publishingChanged, this, [this] {
            // The first publisher is made in the constructor, before the toolbar exists, hence the
            // test.
            if (toolbar_)
                toolbar_->validateItems();
        });
    }
    if (document) {
        // With a document present, the mailer, publisher and source code presenter were all
        // created above, so they can be dereferenced without a check.
        imageMailer_ = std::make_unique<ImageMailer>(*document, *mailer_, *publisher_, *sourceCode_);
        connect(mailer_.get(), &PageMailer::uploadPNGRequested, imageMailer_.get(), &ImageMailer::uploadPNG);
        connect(mailer_.get(), &PageMailer::sendEmailNowRequested, imageMailer_.get(), &ImageMailer::sendEmailNow);
    }
    // The title is set before the return for null, so a window that loses its document shows
    // "Untitled" and not the old name.
    setWindowTitle(displayName(document));
    if (!document)
        return;
    connect(document, &SKTDocument::canvasSizeChanged, this,
            [this] { observeDocumentCanvasSize(document_->canvasSize()); });
    connect(document, &SKTDocument::windowTitleChanged, this, &QWidget::setWindowTitle);
}

SKTDocument *SKTWindowController::document() const { return document_; }

QString SKTWindowController::documentDisplayName() const { return displayName(document_); }

// Null never matches, not even when the window itself has no document. The overloads that take a
// document rely on this to ignore requests meant for other windows.
bool SKTWindowController::hasWindow(const SKTDocument *document) const { return document && document == document_; }

// An empty result has two causes: the document belongs to another window, or its file name isn't
// among the site's pages. Callers can't tell them apart from the result alone.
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

// The edition's display name decides which groups are hidden, the same key that
// selectWhichToolBarToUse uses to pick the toolbar.
EditionToolbars::HiddenGroups SKTWindowController::hiddenControls() const
{
    return EditionToolbars::hiddenGroupsFor(gAppDisplayName);
}

// --- Canvas ------------------------------------------------------------------

void SKTWindowController::observeDocumentCanvasSize(const QSizeF &size)
{
    // Only the view is changed here. The document is not written, so this can run in answer to the
    // document's own size signal without causing another one.
    graphicView_->setFrameSize(size);
    graphicView_->update();
}

double SKTWindowController::_zoomFactor() const { return zoomingScrollView_->factor(); }

// The cursor is the plain arrow, whichever tool is chosen.
void SKTWindowController::selectedToolDidChange() { zoomingScrollView_->viewport()->setCursor(Qt::ArrowCursor); }

void SKTWindowController::showRulers()
{
    zoomingScrollView_->setRulersVisible(true);
    const QString units = initialRulerUnits();
    // Both rulers get the same unit, which is worked out once from the stored setting, the edition
    // or points.
    zoomingScrollView_->horizontalRulerView()->setMeasurementUnits(units);
    zoomingScrollView_->verticalRulerView()->setMeasurementUnits(units);
}

// --- Page colour ---------------------------------------------------------------

void SKTWindowController::updateDocumentColor(const QColor &color, const QString &hexString)
{
    // The hex text is kept in the window and on the canvas besides the colour itself, so all three
    // are to be changed together through this method.
    pageColorHexString_ = hexString;
    graphicView_->setPageColor(color);
    graphicView_->setPageColorHexString(hexString);
    graphicView_->update();
}

QColor SKTWindowController::getDocumentColor() const { return graphicView_->pageColor().color(); }

void SKTWindowController::showPageColor()
{
    if (!document_)
        return;
    const PageSettings &settings = document_->pageSettings();
    updateDocumentColor(settings.pageColor, settings.pageColorHexString);
    // The image needs both a flag above 0 and a picture that isn't null. It replaces only the
    // brush on the canvas; the hex text set just before still names the plain colour. If either
    // condition fails, the colour stays in place.
    if (settings.backgroundImageFlag > 0 && !settings.backgroundImage.isNull())
        graphicView_->setPageColor(QBrush(settings.backgroundImage));
}

void SKTWindowController::refreshPageBackgroundColor()
{
    showPageColor();
    resetZoomScrollViewSize();
    // A document without a temporary site folder is edited on its own, so the side bar with the
    // page list is collapsed. Besides the colour, this method therefore also settles the layout,
    // and it runs at loading.
    if (!document_ || document_->location().openWebsiteFolderTempPath.isEmpty())
        prepSingleDocWindow();
}

void SKTWindowController::refreshPageBackgroundColor(SKTDocument *document)
{
    if (hasWindow(document))
        refreshPageBackgroundColor();
}

void SKTWindowController::showPageSettings(SKTDocument *document)
{
    if (!hasWindow(document))
        return;
    // Unlike refreshPageBackgroundColor, this leaves the canvas area and the side bar as they are
    // and renews only what the page settings affect: colour, window title and the title in the
    // page list.
    showPageColor();
    document->updateWindowTitle();
    siteList().updateCurrentPageTitle();
}

// --- The application's current document ------------------------------------

QString SKTWindowController::grabCurrentDocPath() const
{
    // This group of methods works on the application's current document, which need not be the one
    // this window shows. Without a current document the getters return an empty string.
    SKTDocument *current = DocumentControllerServices::current().currentDocument();
    return current ? current->pageFolderPath().value_or(QString()) : QString();
}

void SKTWindowController::defineMainTemplateName(const QString &name)
{
    // With no current document the name is dropped silently.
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
    // Read before the refresh, because the refresh fills the very list that is being asked.
    const bool hadPages = !pageList_->siteIconArray().isEmpty();
    pageList_->refreshPageListingDisplay(sitePages_.siteIconArray(), openWebsiteFolderPath());
    // The width is set only when the list goes from empty to filled. Going from 0 pages to 3 opens
    // the side bar at its standard width; going from 3 to 4 keeps the width the user has given it.
    if (!sitePages_.siteIconArray().isEmpty() && !hadPages)
        layout_->setSidebarWidth(gSidebarWidth);
    resetZoomScrollViewSize();
}

void SKTWindowController::refreshPageIcons(const QString &searchText) { pageList_->refreshPageIcons(searchText); }

void SKTWindowController::resetAllButtons() { pageList_->resetAllButtons(); }

QuibNSButton *SKTWindowController::findCurrentlySelectedQuibButton(const QString &fileName) const
{
    // The file name is first looked up in the site's page data, and the document name found there
    // leads to the button in the list. The result is null if either step finds nothing.
    const std::optional<qsizetype> index = sitePages_.findCurrentlySelectedQuibButton(fileName);
    return index ? pageList_->buttonWithDocumentName(sitePages_.siteIconArray().at(*index).documentName) : nullptr;
}

QuibNSButton *SKTWindowController::grabQuibButtonWithPageName(const QString &documentName) const
{
    return pageList_->buttonWithDocumentName(documentName);
}

// --- Switching pages ------------------------------------------------------------------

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
    // Found through the document's file name, which openPageAt changes on success, so it has to be
    // looked up before the page is opened.
    QuibNSButton *shownButton = grabQuibButtonWithPageName(QFileInfo(document_->fileURL()).fileName());
    resetAllButtons();
    button->setBorderFlag(true);

    // The saving state is given the window's flag before the save that follows reads it.
    document_->savingState().loopThroughFlag = loopThroughFlag_;
    // The same document object is used for the next page, so reading that page replaces what is in
    // memory; the save has to succeed first.
    if (!savePageBeingLeft()) {
        // Leaving would lose the page's changes.
        resetAllButtons();
        if (shownButton)
            shownButton->setBorderFlag(true);
        return PageSwitch::NotSaved;
    }
    if (openPageAt(QDir(openWebsiteFolderPath()).filePath(button->pageName()))) {
        // Passing the current search text keeps a filtered list filtered after the switch.
        refreshPageIcons(searchField_->text());
        // The new page may be a form page where the old one wasn't, or the reverse, so the toolbar
        // items are checked again.
        setFormButtons();
        return PageSwitch::Switched;
    }
    // The user has already seen the alert from reloadDocument, so only the log is written here.
    // The page that was to be left has been saved by now and remains open.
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
    // The callback writes to a local variable, so saveDocument must call it before returning. If
    // it doesn't call back, the save counts as failed and a page switch is called off.
    document_->saveDocument([&saved](bool didSave) { saved = didSave; });
    return saved;
}

// A responsive page is published from the form it was last saved with, so
// leaving it writes that form too, not only the design.
bool SKTWindowController::savePageBeingLeft()
{
    // Pages outside the responsive mode, and a document that has no file yet, take the ordinary
    // save.
    if (!gResponsiveLayoutMode || document_->fileURL().isEmpty())
        return saveCurrentPage();
    // Only the previews read this copy; the save below is what counts.
    static_cast<void>(document_->generatePublishVersion());
    return document_->askPageToSaveItself().succeeded();
}

bool SKTWindowController::openPageAt(const QString &pagePath)
{
    const QString shown = document_->fileURL();
    // refreshDocument reads from the document's file path, so the path is changed first. It is put
    // back if reading fails; otherwise the next save would write the old page's content to the new
    // page's path.
    document_->setFileURL(pagePath);
    if (reloadDocument())
        return true;
    document_->setFileURL(shown);
    return false;
}

bool SKTWindowController::reloadDocument()
{
    const QString page = QFileInfo(document_->fileURL()).fileName();
    // The alert is shown for a failed read only, whereas the folder clean-up below runs in both
    // cases.
    const OperationResult read = document_->refreshDocument();
    if (!read)
        DialogService::current().runAlert({text(kPageNotOpened).arg(page),
                                           read.errorText(),
                                           {text(kOk)},
                                           AlertRequest::Style::Warning});
    // The page is read from the current temporary folder now, or still from
    // the one it was read from before.
    sitePages_.removeEarlierTemporaryFolders(document_->location().openWebsiteFolderTempPath);
    // The result type is converted explicitly, and openPageAt uses the value to decide whether to
    // restore the old path.
    return bool(read);
}

bool SKTWindowController::determinePageClicked()
{
    // Uses the last point touched in the page list, so it belongs right after the click it is to
    // resolve.
    const ListingIconView *tile = grabPageClicked(pageList_->clipView()->lastTouchPoint());
    // On a miss the earlier button and name stay as they were. Callers have to look at the result
    // before they use the selection.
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
    // Button 0 is "Show Me How". OK gives 1, and an empty answer differs from 0 as well, so both
    // return without opening anything.
    if (DialogService::current().runAlert(alert) != 0)
        return;
    // A stored address takes precedence over the built-in one.
    const QString stored = UserDefaults::standard().stringForKey(QString::fromLatin1(kTutorialAddressKey));
    QDesktopServices::openUrl(QUrl(stored.isEmpty() ? QString::fromLatin1(kTutorialAddress) : stored));
}

// --- The page's panels and the site ------------------------------------------------

void SKTWindowController::hideAllDocPanels(SKTDocument *document)
{
    if (!hasWindow(document))
        return;
    // Both kinds of page preferences are hidden without asking which one is open.
    pagePreferences_->hidePagePreferencesPanel();
    pagePreferences_->hideResponsivePagePreferencesPanel();
    formPreferences_->hideFormPreferencesPanel();
}

void SKTWindowController::refreshRecipientList(SKTDocument *document)
{
    if (hasWindow(document) && mailer_)
        mailer_->refreshRecipientList();
}

bool SKTWindowController::editsSite() const
{
    // Either sign is enough: the window has a site folder, or its document was read from a site's
    // temporary folder.
    return !openWebsiteFolderPath().isEmpty()
           || (document_ && !document_->location().openWebsiteFolderTempPath.isEmpty());
}

// --- Form pages ----------------------------------------------------------------------

bool SKTWindowController::showAddFormObjects() const { return document_ && document_->isFormPage(); }

bool SKTWindowController::showAddFormObjects(const SKTDocument *document) const
{
    return hasWindow(document) && showAddFormObjects();
}

// --- Toolbar -------------------------------------------------------------------------

void SKTWindowController::selectWhichToolBarToUse()
{
    // The toolbar is made once per window, so repeated calls, such as those from setFormButtons,
    // don't add a second one.
    if (toolbar_)
        return;
    // An edition without a row of its own gets the standard window toolbar.
    const EditionToolbars::Row *row = EditionToolbars::rowForDisplayName(gAppDisplayName);
    toolbar_ = new EditorToolbar(row ? *row : EditionToolbars::windowToolbar(), *printTemplatePopUps_, this);
    addToolBar(toolbar_);
    // Buttons of every window: the published page's code and the
    // publishing connection's settings.
    const std::pair<const char *, const char *> buttons[] = {{QT_TR_NOOP("HTML"), "showOrHideSourceCode"},
                                                             {QT_TR_NOOP("FTP"), "showPreferencesPanel"}};
    for (const auto &[name, action] : buttons) {
        QAction *button = toolbar_->addAction(tr(name));
        // The object name keeps the untranslated text while the label is translated, so code can
        // look the button up in any language.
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
    // Creates the toolbar if needed, so validateItems has one to work on whatever the order of
    // calls.
    selectWhichToolBarToUse();
    toolbar_->validateItems();
}

// --- Float sheet and popovers -----------------------------------------------------

void SKTWindowController::beginFloatSheet(QWidget *view)
{
    // deleteLater leaves the deletion to the event loop, so a signal still being handled by the
    // old sheet can finish before its sender disappears.
    if (floatWindowController_)
        floatWindowController_->deleteLater();
    floatWindowController_ = new FloatWindowController(this);
    floatWindowController_->beginSheet();
    floatWindowController_->addToMainView(view);
    // The connection is made anew for each controller, because each sheet brings its own Cancel
    // button.
    connect(floatWindowController_->cancelButton(), &QPushButton::clicked, this, &SKTWindowController::endFloatSheet);
}

void SKTWindowController::endFloatSheet()
{
    // The member isn't cleared here; the next beginFloatSheet is what replaces the controller.
    if (floatWindowController_)
        floatWindowController_->endSheet();
}

FloatWindowController *SKTWindowController::floatWindowController() const { return floatWindowController_; }

void SKTWindowController::showQuibPopOver()
{
    // The popover hangs from a one by one rectangle in the top left corner of the scroll view, and
    // nothing happens when there is none.
    if (QuibPopover *popover = quibPopOver_.quibPopOver())
        popover->showRelativeToRect(QRect(0, 0, 1, 1), zoomingScrollView_, Qt::BottomEdge);
}

// --- Canvas sizes ----------------------------------------------------------------------

void SKTWindowController::setConfirmedCanvasSize(int width, int height)
{
    // The size goes to the canvas view only; the document's stored size isn't touched by this
    // call.
    observeDocumentCanvasSize(QSizeF(width, height));
}

void SKTWindowController::adjustCanvasSizeType(SKTDocument *document)
{
    if (hasWindow(document))
        canvasSizeCommands_->adjustCanvasSizeType();
}

void SKTWindowController::generateTruePDFFile(SKTDocument *document)
{
    if (document == document_)
        pdfExport_->generateTruePDFFile();
}

void SKTWindowController::generateTruePDFFileFast(SKTDocument *document)
{
    if (document == document_)
        pdfExport_->generateTruePDFFileFast();
}

void SKTWindowController::setCurrentTemplateSelectionValue(SKTDocument *document)
{
    if (document == document_)
        printTemplateCommands_->setCurrentTemplateSelectionValue();
}

// --- Layout --------------------------------------------------------------------------

void SKTWindowController::narrowByInspector()
{
    // Meant for just after the inspector has been collapsed: the window shrinks by the width of
    // the inspector's view and keeps its height.
    resize(width() - layout_->inspectorView()->width(), height());
}

void SKTWindowController::resetZoomScrollViewSize()
{
    // Without a site folder there is nothing to fit. Otherwise the canvas area is sized from the
    // present width of the canvas, then the canvas size is reset. Loading, resizing, a new page
    // list and a new background all come through here.
    if (openWebsiteFolder_.isEmpty())
        return;
    layout_->setCanvasAreaWidth(layout_->canvasAreaWidthFor(graphicView_->width()));
    canvasSizeCommands_->resetCanvasSize();
}

void SKTWindowController::windowDidResize()
{
    resetZoomScrollViewSize();
    // An open profile popover has to be placed again, because the window edges it was positioned
    // by have moved.
    profileRecords_->resetProfilePopoverPosition();
}

void SKTWindowController::prepSingleDocWindow() { layout_->collapseSidebar(); }

// Reached from the layout's sidebarResized signal. The search text goes along so that the icons
// are laid out again with the filter still applied.
void SKTWindowController::respondToSubviewChange() { emit refreshPageIconsRequested(searchField_->text()); }

// --- Inspector ------------------------------------------------------------------------

void SKTWindowController::unbindEverything(SKTDocument *document)
{
    if (hasWindow(document))
        inspector_->unbindEverything();
}

void SKTWindowController::restoreBinding(SKTDocument *document)
{
    if (hasWindow(document))
        inspector_->restoreBinding();
}

bool SKTWindowController::bringWindowToFront(SKTDocument *document)
{
    if (!hasWindow(document))
        return false;
    // raise only changes the stacking order; activateWindow is needed for the keyboard focus. The
    // result tells the caller whether this was the document's window, so it can go on looking if
    // not.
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

// The side bar is made in windowDidLoad, so this and the method above can be used only after
// loading.
FlippedNSView *SKTWindowController::dragObjectsClipView() const { return sideBar_->dragObjectsClipView(); }

// --- What the canvas asks of the inspector --------------------------------------------

void SKTWindowController::showLineSpacing() { effectsActions_->showLineSpacing(); }

void SKTWindowController::graphicTouched() { inspectorPanels_->graphicTouched(); }

void SKTWindowController::refreshLayerListing() { inspectorPanels_->refreshLayerListing(); }

// --- Notifications -------------------------------------------------------------------

void SKTWindowController::observeNotifications()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const Observation &observation : kObservations) {
        // Null as the sender is what the unrestricted entries pass. Without this test, an
        // own-document entry in a window without a document would answer posts from every
        // document.
        if (observation.ownDocumentOnly && !document_)
            continue;
        // The lambda copies the method's name pointer out of the table, which lasts as long as the
        // program. The window is registered as the observer, and closeEvent removes it by that
        // same pointer.
        center.addObserver(
            this, QString::fromLatin1(observation.name),
            [this, method = observation.method](const Notification &) { ActionInvocation::sendAction(this, method); },
            observation.ownDocumentOnly ? document_.data() : nullptr);
    }
}

// --- Window events -------------------------------------------------------------------

void SKTWindowController::closeEvent(QCloseEvent *event)
{
    // The observers go first, so that a notification posted while the document is being detached
    // doesn't reach a window that is half taken down.
    NotificationCenter::defaultCenter().removeObserver(this);
    setDocument(nullptr);
    // The close is accepted without a question; by this point the document and its services are
    // already detached.
    event->accept();
}

void SKTWindowController::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the window first, so the fitting below works with the new sizes.
    QMainWindow::resizeEvent(event);
    windowDidResize();
}

void SKTWindowController::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Commands may have become possible or impossible while another window was in front, so
    // toolbar and menus are checked again on activation. Either may still be missing while the
    // window is being built.
    if (isActiveWindow()) {
        if (toolbar_)
            toolbar_->validateItems();
        if (menus_)
            menus_->validateItems(menuBar());
        return;
    }
    const QWidget *successor = QApplication::activeWindow();
    // No active window means that the whole application lost the focus, and that is treated like a
    // change to another ordinary window. For example, switching to another program counts as
    // leaving the page, while opening a dialog, sheet, popup or tool window doesn't, since the
    // user is still working on the page.
    const Qt::WindowType kind = successor ? successor->windowType() : Qt::Window;
    if (kind != Qt::Dialog && kind != Qt::Sheet && kind != Qt::Popup && kind != Qt::Tool)
        windowDidResignMain();
}

void SKTWindowController::windowDidResignMain()
{
    // Leaving the window saves the page without being asked, except where single documents are
    // edited. The page switch doesn't depend on this; it does its own save.
    if (!editsSingleDocuments() && document_)
        static_cast<void>(document_->askPageToSaveItself());
}

// --- What elements, the page document and the canvas ask ----------------------------

QPointF SKTWindowController::grabLastTouchPoint() const { return graphicView_->lastTouchPoint(); }

void SKTWindowController::manuallySelectGraphic(SKTGraphic *graphic) { graphicView_->manuallySelectGraphic(graphic); }

void SKTWindowController::manuallyRemoveGraphic(SKTGraphic *graphic) { graphicView_->manuallyRemoveGraphic(graphic); }

void SKTWindowController::addPlaceHolderAddress(const QPointF &point)
{
    // The tag helper is built for this one call and works directly on the canvas.
    MailMergeTags(*graphicView_).addFullAddress_drag(point);
}

void SKTWindowController::deSelectAllObjects() { graphicView_->deselectAll(); }

QString SKTWindowController::grabNextImageName() const
{
    // Asks the document bound to the canvas; setDocument binds the same one that the window holds.
    // With none bound the name is empty.
    const SKTDocument *page = graphicView_->boundDocument();
    return page ? page->getNextImageName() : QString();
}

// The result is 0 when there is no document.
int SKTWindowController::findNextGroupNumber() { return document_ ? document_->findNextGroupNumber() : 0; }

QList<SKTGraphic *> SKTWindowController::findObjectsInSection(SKTGraphic *section)
{
    // Look-ups that only read go to the canvas's queries; the methods that follow, which deal with
    // the position of sections, go to its sections object.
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

void SKTWindowController::addHandleBarForSection(SKTTable *section)
{
    graphicView_->sectionCommands().addHandleBarForSection(section);
}

// Removal is a formatting command and goes through the layout family, while the question whether a
// pattern is present, just below, is answered by the canvas's image import commands.
void SKTWindowController::removeTableBackgroundPattern() { layoutFormat_->removeTableBackgroundPattern(); }

bool SKTWindowController::doesSelectedTableContainBackgroundPattern() const
{
    return graphicView_->imageImportCommands().doesSelectedTableContainBackgroundPattern();
}

SKTGraphic *SKTWindowController::isObjectStillInSameSectionGrid(const QPointF &point, SKTGraphic *graphic)
{
    return graphicView_->sections().isObjectStillInSameSectionGrid(point, graphic);
}

QRectF SKTWindowController::grabOverLappingSectionCell(const QPointF &point)
{
    return graphicView_->sections().grabOverLappingSectionCell(point);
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
    // Like the mail merge helper, this command object lives only for the call and keeps nothing
    // between calls.
    ResponsiveAlignmentCommands(*graphicView_).refocusResponsiveAlignment(section);
}

void SKTWindowController::setConfirmedCanvasSize(SKTDocument *document, int width, int height)
{
    // Another window's document must not resize this canvas, so the size is passed on only for
    // this window's own.
    if (hasWindow(document))
        setConfirmedCanvasSize(width, height);
}

void SKTWindowController::stopEditingInGraphicView() { graphicView_->stopEditing(); }

