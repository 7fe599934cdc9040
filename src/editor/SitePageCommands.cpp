/*
 * Carries out the page commands of a site window: adding, deleting, duplicating, reordering,
 * linking and retitling pages. A command typically changes files in the site folder and then has
 * SiteListCommands list the folder again, which is how new tiles and lost ones reach the window.
 * That listing drops unsaved edits, so a command that begins by saving the page shown stops when
 * the save fails. A page added through the sheet goes from showAddNewPageSheet to saveNewPage,
 * launchUsingBaseTemplate and openSitePage, with the sheet's controller carrying the choices
 * between them. An empty site folder stands for a window of a single document, where new pages are
 * opened as documents of their own.
 */
#include "SitePageCommands.h"

#include "ActionBinding.h"
#include "AddNewPageViewController.h"
#include "DocumentControllerServices.h"
#include "ListingIconView.h"
#include "PageList.h"
#include "PageListingClipView.h"
#include "PageNumberWindowController.h"
#include "QuibNSButton.h"
#include "SKTWindowController.h"
#include "SiteListCommands.h"

#include "canvas/SKTGraphicView.h"
#include "document/NewPageNames.h"
#include "document/NewSitePage.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/FileCopy.h"
#include "platform/PackageArchive.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "publish/ConnectionSettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Must stay equal to the context written in each QT_TRANSLATE_NOOP below: translate() looks texts
// up under it, and falls back to the source text when it finds nothing.
constexpr char kContext[] = "SitePageCommands";
constexpr char kOk[] = QT_TRANSLATE_NOOP("SitePageCommands", "OK");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("SitePageCommands", "Cancel");
constexpr char kPageNotMade[] = QT_TRANSLATE_NOOP("SitePageCommands", "The page “%1” could not be made");

constexpr char kBaseTemplateTitle[] = QT_TRANSLATE_NOOP("SitePageCommands", "Base Template");
constexpr char kHeaderTitle[] = QT_TRANSLATE_NOOP("SitePageCommands", "Header");
constexpr char kFooterTitle[] = QT_TRANSLATE_NOOP("SitePageCommands", "Footer");
constexpr char kAdd[] = QT_TRANSLATE_NOOP("SitePageCommands", "Add");
constexpr char kAddForm[] = QT_TRANSLATE_NOOP("SitePageCommands", "Add Form");
constexpr char kAddBlank[] = QT_TRANSLATE_NOOP("SitePageCommands", "Add Blank");

constexpr char kConfirmDeletion[] = QT_TRANSLATE_NOOP("SitePageCommands", "Confirm File Deletion");
constexpr char kDeleteQuestion[] = QT_TRANSLATE_NOOP("SitePageCommands", "Are you sure you want to delete selected?");
constexpr char kBaseTemplateWarning[] =
    QT_TRANSLATE_NOOP("SitePageCommands", "This is the base template, deleting this file will also impact any "
                                          "documents that are inheriting content from the base template.");
constexpr char kDelete[] = QT_TRANSLATE_NOOP("SitePageCommands", "Delete");
constexpr char kNeedsOneFile[] = QT_TRANSLATE_NOOP("SitePageCommands", "Active project needs at least one file");
constexpr char kStarterAdded[] =
    QT_TRANSLATE_NOOP("SitePageCommands", "You have deleted all the files in this folder.\n\nAn active project needs "
                                          "to have at least one file, a default starter document has been added.");
constexpr char kConfirmDuplication[] = QT_TRANSLATE_NOOP("SitePageCommands", "Confirm File Duplication");
constexpr char kDuplicateQuestion[] =
    QT_TRANSLATE_NOOP("SitePageCommands", "Are you sure you wish to duplicate \"%1\"?\n\nThis file is located at\n%2");
constexpr char kCopy[] = QT_TRANSLATE_NOOP("SitePageCommands", "Copy");
constexpr char kCopiedToClipboard[] = QT_TRANSLATE_NOOP("SitePageCommands", "Copied to Clipboard");

constexpr char kShowTemplate[] = "showTemplate";
constexpr char kLabelMakerEdition[] = "Kestrane Label Maker";
constexpr char kFormEdition[] = "Calvent Pro";
constexpr QPointF kPlaceHolderPoint{10, 10};

// The constants above hold source text only; the translation is looked up at the call, so a
// language loaded after start-up still takes effect.
QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

QString formExtension() { return QString::fromLatin1(PackageArchive::formPageExtension); }

// Cuts at the last dot: “about.us.html” gives “about.us”, and a name without a dot comes back
// whole.
QString baseNameOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// The counterpart of baseNameOf, without the dot: “about.us.html” gives “html”. A name without a
// dot gives an empty string, so callers put the dot back themselves.
QString suffixOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// The page file a page document of that name holds.
QString pageFileKind(const QString &extension)
{
    // The comparison is exact, case included; whatever is not the form extension, an empty one
    // too, counts as html.
    return extension == formExtension() ? QStringLiteral("php") : QStringLiteral("html");
}

// What each variant of the add-page sheet shows and presets.
struct SheetVariant {
    SitePageCommands::Sheet sheet;
    // When set, the sheet does not open unless the page shown could be saved.
    bool saveFirst;
    bool formPage;
    const char *fixedTitle; // none: an empty title to type
    const char *fixedName;  // none: the default name
    bool chooseTemplateShown;
    const char *addTitle; // none: no add button
    // Both WithBaseTemplate values show the box only in a site that has a base template.
    // OnWithBaseTemplate also ticks it, while AsLoadedWithBaseTemplate leaves it in the state the
    // controller came up with.
    enum class ApplyBox { OnWithBaseTemplate, AsLoadedWithBaseTemplate, Hidden } applyBox;
    // Governs two controls, the file name generation control and the launch page box. Shown gives
    // both, Hidden neither; LaunchBoxByEdition gives the first and leaves the box to
    // gHideMainLaunchPageCheckbox.
    enum class Naming { Shown, LaunchBoxByEdition, Hidden } naming;
};

using S = SitePageCommands::Sheet;
using Apply = SheetVariant::ApplyBox;
using Naming = SheetVariant::Naming;
// The rows are filled by position, so a field added to or moved within SheetVariant means changing
// each row. A new Sheet value needs a row of its own, or variantOf treats it as the first one.
constexpr SheetVariant kSheetVariants[] = {
    {S::NewPage, true, false, nullptr, nullptr, false, kAdd, Apply::OnWithBaseTemplate, Naming::LaunchBoxByEdition},
    {S::NewFromTemplate, true, false, nullptr, nullptr, true, nullptr, Apply::AsLoadedWithBaseTemplate,
     Naming::LaunchBoxByEdition},
    {S::NewForm, true, true, nullptr, nullptr, false, kAddForm, Apply::OnWithBaseTemplate, Naming::Shown},
    {S::BaseTemplate, false, false, kBaseTemplateTitle, "basetemplate", true, kAddBlank, Apply::Hidden, Naming::Hidden},
    {S::WebsiteHeader, false, false, kHeaderTitle, "website_shared_header", true, nullptr, Apply::Hidden,
     Naming::Hidden},
    {S::WebsiteFooter, false, false, kFooterTitle, "website_shared_footer", true, nullptr, Apply::Hidden,
     Naming::Hidden},
};

const SheetVariant &variantOf(S sheet)
{
    for (const SheetVariant &variant : kSheetVariants)
        if (variant.sheet == sheet)
            return variant;
    // A sheet without a row gets the NewPage row, so callers can use the reference without a
    // check.
    return kSheetVariants[0];
}

} // namespace

SitePageCommands::SitePageCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void SitePageCommands::readMenuState(MenuItemValidation::Window &state) const
{
    // A null tile under the list's last touch point means that no page was clicked, and the menu
    // state says so.
    state.pageTileClicked = window_.grabPageClicked(window_.pageList().clipView()->lastTouchPoint()) != nullptr;
}

// Empty in a window of a single document; the commands below test for that before they touch files
// of the site.
QString SitePageCommands::siteFolder() const { return window_.openWebsiteFolderPath(); }

bool SitePageCommands::savePageShown() const { return window_.saveCurrentPage(); }

// Joins the parts only when each passes isPlainFileName: category “A” and file “b.c” give “A/b.c”
// inside the templates folder. Otherwise the path is empty, which callers that copy the template
// themselves treat as having none. Whether the file exists is not looked at here.
QString SitePageCommands::templatePath(const QString &categoryFolder, const QString &templateFileName)
{
    if (!DataCentre::isPlainFileName(gTemplatesFolderName) || !DataCentre::isPlainFileName(categoryFolder)
        || !DataCentre::isPlainFileName(templateFileName))
        return QString();
    return QDir(BundleInfo::pathForResource(gTemplatesFolderName)).filePath(categoryFolder + QLatin1Char('/')
                                                                            + templateFileName);
}

QString SitePageCommands::blankTemplatePath()
{
    return templatePath(kBlankCategory, QStringLiteral("Blank.") + gDocumentExtension);
}

// An empty reason is allowed; the message then names the page and gives no cause.
void SitePageCommands::reportUnmadePage(const QString &fileName, const QString &reason) const
{
    DialogService::current().runAlert(
        {text(kPageNotMade).arg(fileName), reason, {text(kOk)}, AlertRequest::Style::Warning});
}

// --- Adding pages ---------------------------------------------------------------------

void SitePageCommands::showAddNewPageSheet(Sheet sheet)
{
    const SheetVariant &variant = variantOf(sheet);
    // The base template, header and footer sheets skip this save. In a site nothing is lost by it,
    // as launchUsingBaseTemplate saves before it builds the page.
    if (variant.saveFirst && !savePageShown())
        return;
    // A new controller for each opening: the connections made below would pile up on a reused one,
    // and a single click would then run saveNewPage several times.
    AddNewPageViewController *controller = replaceAddNewPageViewController();
    controller->basicSetup();

    // Has to come before the template name is set, which reads the type back: type “abc” leads to
    // the template “Blank.abc”.
    controller->setPageFileType(variant.formPage ? formExtension() : gDocumentExtension);
    controller->pageTitleTextField()->setText(variant.fixedTitle ? text(variant.fixedTitle) : QString());
    controller->pageTitleTextField()->setReadOnly(variant.fixedTitle != nullptr);
    controller->pageTitleTextField()->setEnabled(variant.fixedTitle == nullptr);
    controller->pageFileNameTextField()->setText(variant.fixedName ? QString::fromLatin1(variant.fixedName)
                                                                   : generateDefaultPageName());
    controller->mainLaunchpageCheckbox()->setChecked(false);
    controller->baseTemplateCheckbox()->setChecked(false);
    // The edition of this name takes its form templates from the blank category; in the others a
    // form page starts from the forms category.
    const bool formsInBlank = gAppDisplayName == QLatin1String(kFormEdition);
    controller->setSelectedTemplateCategoryFolder(variant.formPage && !formsInBlank ? kFormsCategory : kBlankCategory);
    controller->setSelectedTemplateName(QStringLiteral("Blank.") + controller->pageFileType());

    controller->chooseTemplateButton()->setVisible(variant.chooseTemplateShown);
    controller->addNewPageButton()->setVisible(variant.addTitle != nullptr);
    if (variant.addTitle)
        controller->addNewPageButton()->setText(text(variant.addTitle));
    const bool baseTemplate = window_.sitePages().baseTemplateExists();
    controller->applyBaseTemplateCheckbox()->setVisible(variant.applyBox != Apply::Hidden && baseTemplate);
    if (variant.applyBox == Apply::OnWithBaseTemplate && baseTemplate)
        controller->applyBaseTemplateCheckbox()->setChecked(true);
    controller->fileNameGenerationSegmentedControl()->setVisible(variant.naming != Naming::Hidden);
    controller->mainLaunchpageCheckbox()->setVisible(
        variant.naming == Naming::Shown || (variant.naming == Naming::LaunchBoxByEdition && !gHideMainLaunchPageCheckbox));

    connect(controller->cancelButton(), &QPushButton::clicked, this,
            &SitePageCommands::cancelAddNewPageWindowControllerSheet);
    connect(controller->addNewPageButton(), &QPushButton::clicked, this, &SitePageCommands::saveNewPage);
    // The button only sends the action. A template picked afterwards comes in through
    // saveNewPageAndChooseTemplate, which reads the remaining choices from the controller kept
    // here.
    connect(controller->chooseTemplateButton(), &QPushButton::clicked, this,
            [] { ActionBinding::current().sendAction(QString::fromLatin1(kShowTemplate), nullptr); });
    controller->open();
}

// Keeps a single controller at a time. The old one goes by deleteLater rather than delete, so that
// a signal of its own that led here can still finish.
AddNewPageViewController *SitePageCommands::replaceAddNewPageViewController()
{
    if (addNewPageViewController_)
        addNewPageViewController_->deleteLater();
    addNewPageViewController_ = new AddNewPageViewController(&window_);
    return addNewPageViewController_;
}

// Prepares a controller without opening its sheet: the default name and page type are set in
// advance, and saveNewPageAndChooseTemplate finds them there once a template is picked.
void SitePageCommands::addNewDirectlyFromTemplate()
{
    AddNewPageViewController *controller = replaceAddNewPageViewController();
    controller->setDirectlySelectFileName(generateDefaultPageName());
    controller->setPageFileType(gDocumentExtension);
    ActionBinding::current().sendAction(QString::fromLatin1(kShowTemplate), nullptr);
}

// Needs a controller from showAddNewPageSheet or addNewDirectlyFromTemplate and does nothing
// without one. The template's suffix replaces the page type chosen so far, so it must be set
// before saveNewPage builds the file name from it.
void SitePageCommands::saveNewPageAndChooseTemplate(const QString &categoryFolder, const QString &templateFileName)
{
    AddNewPageViewController *controller = addNewPageViewController_;
    if (!controller)
        return;
    controller->setSelectedTemplateName(templateFileName);
    controller->setSelectedTemplateCategoryFolder(categoryFolder);
    controller->setPageFileType(suffixOf(templateFileName));
    saveNewPage();
}

void SitePageCommands::saveNewPage()
{
    AddNewPageViewController *controller = addNewPageViewController_;
    if (!controller)
        return;
    // The sheet ends before the checks, so that a refusal is not shown on top of it. The
    // controller is still read afterwards, so ending the sheet must not delete it.
    cancelAddNewPageWindowControllerSheet();
    const QString name = controller->chosenFileName();
    // An empty name stays empty instead of becoming a bare “.ext”, so that the check can tell that
    // no name was given.
    const QString candidate = name.isEmpty() ? QString() : name + QLatin1Char('.') + controller->pageFileType();
    if (runNewFileCreationChecks(candidate))
        launchUsingBaseTemplate(controller);
}

void SitePageCommands::cancelAddNewPageWindowControllerSheet()
{
    if (addNewPageViewController_)
        addNewPageViewController_->endSheet();
}

// Creates nothing: it asks NewPageNames for a reason to refuse the name, shows that reason if
// there is one, and answers whether the caller may go on.
bool SitePageCommands::runNewFileCreationChecks(const QString &candidate) const
{
    const std::optional<NewPageNames::Refusal> refusal = NewPageNames::newFileCreationRefusal(siteFolder(), candidate);
    if (!refusal)
        return true;
    DialogService::current().runAlert(
        {refusal->message, refusal->informativeText, {text(kOk)}, AlertRequest::Style::Warning});
    return false;
}

void SitePageCommands::launchUsingBaseTemplate(AddNewPageViewController *controller)
{
    if (!controller)
        return;
    // saveNewPage has ended the sheet already; this serves a caller that comes here with the sheet
    // still open.
    if (controller->isVisible())
        controller->endSheet();
    window_.searchField()->clearFocus();
    window_._graphicView()->setFocus();
    const QString templateFile =
        templatePath(controller->selectedTemplateCategoryFolder(), controller->selectedTemplateName());
    // A responsive page, form pages included, is a package of the edition's
    // own kind whatever its template was: under any other extension the
    // site would not list it as one of its pages.
    const QString extension = gResponsiveLayoutMode ? gDocumentExtension : controller->pageFileType();
    const QString fileName = controller->chosenFileName() + QLatin1Char('.') + extension;
    // Without a site there is no folder to build the page in and no list to show it, so the
    // template is opened as a document instead.
    if (siteFolder().isEmpty()) {
        addPageInSingleDocumentMode(controller, templateFile, fileName);
        return;
    }
    // The page shown is left for the new one: it is kept first.
    if (!savePageShown())
        return;
    // The one box sets the three flags alike, {1, 1, 1} or {0, 0, 0}, unlike addBlankPage, which
    // sets just the first.
    const int applied = controller->applyBaseTemplateCheckbox()->isChecked() ? 1 : 0;
    // The kind of page file follows the type chosen, not the package's extension: a form page in
    // responsive mode is named with gDocumentExtension and still holds a php file.
    const OperationResult built = NewSitePage::buildFromTemplate(
        templateFile, pageFileKind(controller->pageFileType()), QDir(siteFolder()).filePath(fileName),
        {applied, applied, applied}, controller->pageTitleTextField()->text());
    if (!built) {
        reportUnmadePage(fileName, built.errorText());
        return;
    }
    openSitePage(fileName);
}

// Brings a page file already in the site folder into view: listing the site gives it a tile, and
// the switch goes through that tile. Answers false without a document, when the listing has no
// such page, or when the switch does not end in Switched, so callers can hold back steps meant for
// the new page.
bool SitePageCommands::openSitePage(const QString &documentName)
{
    SKTDocument *document = window_.document();
    if (!document)
        return false;
    // The print template of the page left, before listing the site reads
    // that page again.
    const LabelTemplatePointer kept = document->pageSettings().labelTemplateHelper;
    window_.siteList().refreshWebsite();
    QuibNSButton *button = window_.grabQuibButtonWithPageName(documentName);
    if (!button) {
        reportUnmadePage(documentName, QString());
        return false;
    }
    if (window_.switchToPage(button) != SKTWindowController::PageSwitch::Switched)
        return false;
    // Done after the switch, when the document's settings are those of the page just opened. The
    // rotation is worked out again only if the print services know a sheet of that description.
    // Both are set in the document and not saved here.
    if (gPagesCarryLabelTemplate && kept) {
        document->pageSettings().labelTemplateHelper = kept;
        if (const LabelHelper *sheet = PrintServices::current().grabLabelHelper(kept->templateDescription))
            document->pageSettings().canvasRotation =
                PrintServices::current().resetPrintCanvas(*sheet, document->pageSettings().canvasRotation);
    }
    return true;
}

void SitePageCommands::addPageInSingleDocumentMode(AddNewPageViewController *controller, const QString &templateFile,
                                                   const QString &fileName)
{
    const QDir received(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName));
    QString target = received.filePath(fileName);
    // Looks for a free name by putting a number before the suffix: with “Page.html” taken it tries
    // “Page0.html”, then “Page1.html”, until one does not exist.
    for (int n = 0; QFileInfo::exists(target); ++n)
        target = received.filePath(QStringLiteral("%1%2.%3").arg(baseNameOf(fileName)).arg(n).arg(suffixOf(fileName)));
    if (templateFile.isEmpty()) {
        reportUnmadePage(fileName, QString());
        return;
    }
    if (OperationResult copied = FileCopy::copy(templateFile, target, AtomicFile::Durability::WorkFile); !copied) {
        reportUnmadePage(fileName, copied.errorText());
        return;
    }
    SKTDocument *opened = DocumentControllerServices::current().openDocumentWithContentsOfURL(target);
    if (!opened)
        return;
    opened->pageSettings().useBaseTemplateFlag = controller->applyBaseTemplateCheckbox()->isChecked() ? 1 : 0;
    // The copy in the received pages folder served only to open the document from; with the URL
    // cleared the document no longer points at it.
    opened->setFileURL(QString());
}

// Builds a page from the blank template, opens it and saves it. It returns nothing, so
// addBlankPageAt finds out from the page list whether the page was made.
void SitePageCommands::addBlankPage(const QString &fileName)
{
    if (!savePageShown())
        return;
    const OperationResult built = NewSitePage::buildFromTemplate(
        blankTemplatePath(), QStringLiteral("html"), QDir(siteFolder()).filePath(fileName), {1, 0, 0}, QString());
    if (!built) {
        reportUnmadePage(fileName, built.errorText());
        return;
    }
    if (!openSitePage(fileName))
        return;
    if (gPagesCarryLabelTemplate)
        addPlaceHolder();
    // Has to come before the refresh, which would drop what is only in the document so far: the
    // placeholder, and the print template that openSitePage carried over.
    savePageShown();
    window_.siteList().refreshWebsite();
    savePageShown();
}

// Puts a new blank page at the index, or last without one. With pages A, B, C and index 1, a new
// page N listed at the end is moved to give A, N, B, C. False means that no page of that name is
// listed.
bool SitePageCommands::addBlankPageAt(std::optional<qsizetype> index)
{
    // Kept in a variable because the default name depends on the site's contents: asked again once
    // the page exists, it could be another.
    const QString fileName = generateDefaultPageName() + QLatin1Char('.') + gDocumentExtension;
    addBlankPage(fileName);
    if (!window_.sitePages().grabQuibButtonWithPageName(fileName))
        return false;
    placePage(fileName, index.value_or(window_.sitePages().siteIconArray().size() - 1));
    // The move changed only the list in memory, so the order is written before the site is listed
    // anew.
    writePageOrderIfKept();
    window_.siteList().refreshWebsite();
    return true;
}

// Changes the list in memory only; a name not listed is ignored. The index is brought into range,
// so 9 among four pages becomes 3 and -1 becomes 0. A page that was found means the list is not
// empty, which keeps the upper bound from falling below zero.
void SitePageCommands::placePage(const QString &documentName, qsizetype index)
{
    QList<SitePage> &pages = window_.sitePages().siteIconArray();
    if (const std::optional<qsizetype> from = window_.sitePages().grabQuibButtonWithPageName(documentName))
        pages.move(*from, std::clamp<qsizetype>(index, 0, pages.size() - 1));
}

void SitePageCommands::writePageOrderIfKept() const
{
    if (gKeepPageOrderFile)
        window_.sitePages().writePageOrderIndexFile();
}

void SitePageCommands::directlyAddBlankPage()
{
    if (!siteFolder().isEmpty())
        addBlankPageAt(std::nullopt);
}

void SitePageCommands::insertBlankPage()
{
    if (siteFolder().isEmpty())
        return;
    // Stays empty when no tile was clicked, and the page then goes last. It is looked up before
    // the page is added, while it still names the clicked tile's place.
    std::optional<qsizetype> index;
    if (window_.determinePageClicked())
        index = window_.sitePages().grabQuibButtonWithPageName(window_.selectedPageName());
    addBlankPageAt(index);
}

void SitePageCommands::addPlaceHolder()
{
    SKTGraphicView *canvas = window_._graphicView();
    // Only an empty canvas in this edition gets the placeholder, so a page that already has
    // content is left alone.
    if (gAppDisplayName != QLatin1String(kLabelMakerEdition) || !canvas->graphics().empty())
        return;
    // A step of its own: the next edit of the placeholder, typing into it
    // first of all, is recorded, not taken for part of its making.
    const UndoGroup group(canvas->document().undoManager());
    window_.addPlaceHolderAddress(kPlaceHolderPoint);
}

void SitePageCommands::directlyAddHeader()
{
    // An empty page list is taken to mean that no site is open, where a shared header has no place
    // to go.
    if (window_.sitePages().siteIconArray().isEmpty())
        window_.showMultiDocEditorAlert();
    else
        addWebsiteHeaderPage(SiteFolder::kSharedHeaderName);
}

void SitePageCommands::directlyAddFooter()
{
    if (window_.sitePages().siteIconArray().isEmpty())
        window_.showMultiDocEditorAlert();
    else
        addWebsiteHeaderPage(SiteFolder::kSharedFooterName);
}

// Serves the header and the footer alike, the file name deciding which. The template has the same
// name as the page it becomes. A page already in the site is opened as it is, never overwritten.
void SitePageCommands::addWebsiteHeaderPage(const QString &fileName)
{
    if (!savePageShown())
        return;
    const QString target = QDir(siteFolder()).filePath(fileName);
    const QString source = templatePath(kHeaderAndFootersCategory, fileName);
    if (!QFileInfo::exists(target)) {
        // A missing template is turned into a failure without a reason, so that one report covers
        // it and a failed copy.
        const OperationResult copied =
            source.isEmpty() ? OperationResult::failure(QString()) : FileCopy::copy(source, target);
        if (!copied) {
            reportUnmadePage(fileName, copied.errorText());
            return;
        }
    }
    openSitePage(fileName);
}

// Only copies the blank template into the site folder: it neither lists the site, opens the page
// nor shows a message. The tests come before the copy in the chain, so an existing file is never
// replaced and answers false.
bool SitePageCommands::addABlankPage(const QString &fileName) const
{
    const QString source = blankTemplatePath();
    const QString target = QDir(siteFolder()).filePath(fileName);
    return DataCentre::isPlainFileName(fileName) && !source.isEmpty() && !QFileInfo::exists(target)
        && FileCopy::copy(source, target);
}

QString SitePageCommands::generateDefaultPageName() const
{
    return NewPageNames::generateDefaultPageName(siteFolder(), int(window_.sitePages().siteIconArray().size()));
}

// --- Deleting, duplicating, linking, naming -----------------------------------------

void SitePageCommands::tellOfAddedStarterPage() const
{
    DialogService::current().runAlert(
        {text(kNeedsOneFile), text(kStarterAdded), {text(kOk)}, AlertRequest::Style::Warning});
}

void SitePageCommands::deletePage()
{
    if (siteFolder().isEmpty() || !window_.determinePageClicked() || !savePageShown())
        return;
    // Taken before the steps below list the site again, so that the file deleted is the one the
    // user was asked about.
    const QString name = window_.selectedPageName();
    const QString path = QDir(siteFolder()).filePath(name);
    const QString warning = name == gBaseTemplateFileName ? text(kBaseTemplateWarning) : QString();
    const AlertRequest confirmation{text(kConfirmDeletion),
                                    QStringLiteral("%1\n%2\n\n%3").arg(text(kDeleteQuestion), path, warning),
                                    {text(kDelete), text(kCancel)},
                                    AlertRequest::Style::Warning};
    // The answer is the index of the button, so 0 is Delete. Changing the order of the two titles
    // above would turn Cancel into a deletion.
    if (DialogService::current().runAlert(confirmation) != 0)
        return;
    // Counted before the starter page is added, which would make the list two pages long.
    const bool lastPage = window_.sitePages().siteIconArray().size() == 1;
    // A site never goes without pages: without its replacement the last
    // page stays.
    if (lastPage && !addBlankPageAt(std::nullopt))
        return;
    QFile::remove(path);
    // Here the listing comes first: the order file is written from the list, which must have lost
    // the deleted page by then.
    window_.siteList().refreshWebsite();
    writePageOrderIfKept();
    if (lastPage)
        tellOfAddedStarterPage();
}

// Asks for no confirmation. Whether the whole site goes is judged by number alone, three names in
// a site of three pages for instance, so the caller must give each listed page once. In that case
// a blank page is added before anything is removed, and if that fails nothing is.
void SitePageCommands::deletePageArray(const QStringList &documentNames)
{
    if (siteFolder().isEmpty())
        return;
    const bool everyPage = documentNames.size() == window_.sitePages().siteIconArray().size();
    if (everyPage && !addBlankPageAt(std::nullopt))
        return;
    const QDir site(siteFolder());
    for (const QString &name : documentNames)
        if (DataCentre::isPlainFileName(name))
            QFile::remove(site.filePath(name));
    window_.siteList().refreshWebsite();
    if (everyPage)
        tellOfAddedStarterPage();
}

void SitePageCommands::duplicatePage()
{
    SKTDocument *document = window_.document();
    if (!document || siteFolder().isEmpty() || !window_.determinePageClicked())
        return;
    const QString name = window_.selectedPageName();
    if (!savePageShown())
        return;
    const QDir site(siteFolder());
    const AlertRequest confirmation{text(kConfirmDuplication),
                                    text(kDuplicateQuestion).arg(name, site.filePath(name)),
                                    {text(kCopy), text(kCancel)},
                                    AlertRequest::Style::Warning};
    if (DialogService::current().runAlert(confirmation) != 0)
        return;
    // The copy gets a fresh default name, not one made from the original's, but keeps its suffix
    // and so its kind of page.
    const QString copyName = generateDefaultPageName() + QLatin1Char('.') + suffixOf(name);
    // The mark goes into the copy alone: the page shown keeps inheriting.
    const bool baseTemplate = baseNameOf(name) == AddNewPageViewController::kBaseTemplateName;
    const OperationResult copied = NewSitePage::duplicate(site.filePath(name), pageFileKind(suffixOf(name)),
                                                          site.filePath(copyName), baseTemplate);
    if (!copied) {
        reportUnmadePage(copyName, copied.errorText());
        return;
    }
    // openSitePage has listed the site with the copy in it, so the order written now includes it.
    if (openSitePage(copyName))
        writePageOrderIfKept();
}

void SitePageCommands::grabPageLink()
{
    if (!window_.determinePageClicked())
        return;
    const QString name = window_.selectedPageName();
    const QString base = UserDefaults::standard().stringForKey(QString::fromLatin1(ConnectionKeys::baseurl));
    // The link carries the name of the page file, not of the package: “about” with the document
    // extension becomes “about.html” after the base URL, and a form page becomes “about.php”.
    const QString link = QStringLiteral("%1/%2.%3").arg(base, baseNameOf(name), pageFileKind(suffixOf(name)));
    QGuiApplication::clipboard()->setText(link);
    DialogService::current().runAlert({text(kCopiedToClipboard), link, {text(kOk)}, AlertRequest::Style::Warning});
}

void SitePageCommands::updateCurrentButtonColor()
{
    const SKTDocument *document = window_.document();
    if (!document)
        return;
    // All borders are cleared before one is set, so the page left does not stay marked. If the
    // document's file has no button, none is marked.
    window_.resetAllButtons();
    if (QuibNSButton *button = window_.findCurrentlySelectedQuibButton(QFileInfo(document->fileURL()).fileName()))
        button->setBorderFlag(true);
}

void SitePageCommands::showAdjustPageNumberSheet()
{
    const SKTDocument *document = window_.document();
    if (!document)
        return;
    if (pageNumberWindowController_)
        pageNumberWindowController_->deleteLater();
    auto *sheet = new PageNumberWindowController(&window_);
    pageNumberWindowController_ = sheet;
    connect(sheet->cancelButton(), &QPushButton::clicked, this,
            &SitePageCommands::cancelAdjustPageNumberWindowControllerSheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this,
            &SitePageCommands::saveAdjustPageNumberWindowControllerSheet);
    // Both fields are filled in, but saving reads back the title alone.
    sheet->pageTitleTextField()->setText(document->pageSettings().pageOfficialName);
    sheet->pageFileNameTextField()->setText(document->location().pageName);
    sheet->open();
}

void SitePageCommands::saveAdjustPageNumberWindowControllerSheet()
{
    PageNumberWindowController *sheet = pageNumberWindowController_;
    SKTDocument *document = window_.document();
    if (!sheet || !document)
        return;
    sheet->endSheet();
    const QString title = sheet->pageTitleTextField()->text();
    // An unchanged title ends here, so pressing save without typing neither marks the document
    // edited nor writes it.
    if (title == document->pageSettings().pageOfficialName)
        return;
    // The title must be in the settings before the save below, or the file would keep the old one.
    document->pageSettings().pageOfficialName = title;
    document->setDocumentEdited(true);
    savePageShown();
}

void SitePageCommands::cancelAdjustPageNumberWindowControllerSheet()
{
    if (pageNumberWindowController_)
        pageNumberWindowController_->endSheet();
}

// --- Moving pages -------------------------------------------------------------------------

void SitePageCommands::rearrangePageOrder(const QString &pageName, const QPointF &dropPoint)
{
    // A drop that hits no tile, or a tile without a button, moves nothing.
    const ListingIconView *tile = window_.grabPageClicked(dropPoint);
    if (tile && tile->quibButton())
        movePage({pageName}, tile->quibButton()->documentName());
}

// Moves the last of the names to the target's index; any others stay where they are. In A, B, C,
// D, dropping A on C gives B, C, A, D, and dropping D on B gives A, D, B, C: a page moved forward
// lands behind its target, one moved back lands before it.
void SitePageCommands::movePage(const QStringList &pageNames, const QString &targetDocumentName)
{
    if (pageNames.isEmpty() || siteFolder().isEmpty())
        return;
    SitePages &pages = window_.sitePages();
    const std::optional<qsizetype> target = pages.grabQuibButtonWithPageName(targetDocumentName);
    // Both pages must be listed; that is settled before the save, so a drop that cannot work
    // writes nothing.
    if (!target || !pages.grabQuibButtonWithPageName(pageNames.last()) || !savePageShown())
        return;
    placePage(pageNames.last(), *target);
    writePageOrderIfKept();
    window_.siteList().refreshWebsite();
}

void SitePageCommands::grabDraggedInPage(const QString &pagePath)
{
    if (siteFolder().isEmpty() || !savePageShown())
        return;
    const QString name = QFileInfo(pagePath).fileName();
    const QString target = QDir(siteFolder()).filePath(name);
    // A file that is not a page document, or whose name the site already has, is passed over
    // without a message, and the page in the site stays as it was. The site is listed again either
    // way.
    if (SiteFolder::isPageDocumentName(name) && !QFileInfo::exists(target))
        if (OperationResult copied = FileCopy::copy(pagePath, target); !copied)
            reportUnmadePage(name, copied.errorText());
    window_.siteList().refreshWebsite();
}
