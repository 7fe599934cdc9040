/*
 * Turns a page package on disk into the elements and settings of a document. Control runs from
 * run() through locate(), which works out a Page value of paths and names, to readPageText() and
 * then apply(), the step that alters the document. Failures travel back as a translated text in an
 * error string. A page either lies already in the work folder of its site or, opened by itself, is
 * unpacked and placed in a folder of its own, which has to be taken away again if a later step
 * fails. Within apply() the order counts: clearing, location, flags, base template, profile,
 * elements, then the undo list.
 */
#include "PageOpening.h"

#include "DocumentWindowServices.h"
#include "PageFileReader.h"
#include "PageFileTrailer.h"
#include "PageFiles.h"
#include "PageImageWriter.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/Clock.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/PageTrailer.h"
#include "model/datacentre/UnpackedPage.h"
#include "model/datacentre/WorkFolders.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <numeric>

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP lines below. Those only mark the
// strings for extraction; text() looks them up under this name, and under another one they would
// show untranslated.
constexpr char kTextContext[] = "PageOpening";
constexpr char kNoPackage[] = QT_TRANSLATE_NOOP("PageOpening", "No page document was given.");
constexpr char kNotAPageDocument[] = QT_TRANSLATE_NOOP("PageOpening", "“%1” is not a page document.");
constexpr char kNoPageFile[] = QT_TRANSLATE_NOOP("PageOpening", "The page document “%1” holds no page file.");
constexpr char kUnreadablePageFile[] =
    QT_TRANSLATE_NOOP("PageOpening", "The page file of the page document “%1” cannot be read: %2");
constexpr char kCannotMakeFolder[] = QT_TRANSLATE_NOOP("PageOpening", "The folder “%1” could not be made.");
constexpr char kNoWorkingFolder[] = QT_TRANSLATE_NOOP("PageOpening", "There is no working folder for this run.");
constexpr char kCutPageMessage[] = QT_TRANSLATE_NOOP("PageOpening", "The page document “%1” is damaged");
constexpr char kCutPageDetail[] = QT_TRANSLATE_NOOP(
    "PageOpening", "Its page file stops before its end, so part of the page may be missing. Nothing is removed "
                   "from the page document, and saving asks before it replaces it.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("PageOpening", "OK");

const QString kHtmlExtension = QStringLiteral("html");
const QString kPhpExtension = QStringLiteral("php");
const QString kBaseTemplatePageFile = QStringLiteral("basetemplate.html");
const QString kBaseTemplateName = QStringLiteral("basetemplate");
// Compared with gDocumentExtension in convertOldProfile(): the old profile block is looked for
// only when the running edition's documents have one of these extensions.
const QStringList kProfileDocumentExtensions{QStringLiteral("vrelprofile"), QStringLiteral("profile")};
constexpr int kRotatedCanvas = 90;

// Translates when it is called, not when the constants are set up, so a message follows the
// translator installed at that moment.
QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// Leading and inner spaces stay: " My page  " becomes " My page". A name of nothing but white
// space becomes empty.
QString withoutTrailingSpace(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).isSpace())
        --end;
    return name.left(end);
}

// QFileInfo::exists() follows links and answers false for a link whose target is gone. The second
// test counts such a link as present, so its name is not handed out as free for a new page folder.
bool isThere(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// Removes the folder a failed opening placed and, for a page folder in a
// received site folder, that site folder when it holds nothing but its site
// file, so the next opening numbers its page as if this one had not been.
void removePlaced(const QString &folder, bool inReceivedSite)
{
    QDir(folder).removeRecursively();
    if (!inReceivedSite)
        return;
    QDir received = QFileInfo(folder).dir();
    // Hidden and system entries are listed too, so that anything left besides the site file, even
    // a file the user would not see, keeps the received folder from being removed.
    const QStringList left = received.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (left.isEmpty() || left == QStringList{WorkFolders::kSiteFileName})
        received.removeRecursively();
}

void post(const char *name, const SKTDocument *document)
{
    NotificationCenter::defaultCenter().post(QLatin1String(name), document);
}

} // namespace

PageOpening::PageOpening(SKTDocument &document, const QString &siteFolder)
    : document_(document), siteFolder_(siteFolder)
{
}

OperationResult PageOpening::run()
{
    QString error;
    const std::optional<Page> page = locate(error);
    // There is no folder to remove at this point: when placing fails, locateSinglePage() takes its
    // own folder away before it returns.
    if (!page)
        return OperationResult::failure(error);
    const std::optional<QString> pageText = readPageText(*page, error);
    if (!pageText) {
        // Empty for a page read from its site's folder, so a failed reading never removes the
        // site. In responsive mode only the placed folder itself goes; otherwise the received site
        // folder around it is looked at as well.
        if (!page->placedFolder.isEmpty())
            removePlaced(page->placedFolder, !gResponsiveLayoutMode);
        return OperationResult::failure(error);
    }
    apply(*page, *pageText);
    // The copies its folder holds are those its last save made of its
    // pictures: the next save remakes only those of pictures changed since.
    PageImageWriter(document_).keepFilesAsRead();
    // A page file that stops early is still a successful opening: the elements that could be read
    // are in the document by now, and the user is told afterwards.
    if (document_.savingState().readFromCutPageFile)
        DialogService::current().runAlert({text(kCutPageMessage).arg(QFileInfo(document_.fileURL()).fileName()),
                                           text(kCutPageDetail),
                                           {text(kOk)},
                                           AlertRequest::Style::Warning});
    return OperationResult::success();
}

QString PageOpening::pageNameOf(const QString &packagePath)
{
    // completeBaseName() cuts at the last dot only, so a package "v1.2 .ext" gives "v1.2 " and
    // then, without the space, "v1.2".
    return withoutTrailingSpace(QFileInfo(packagePath).completeBaseName());
}

// Starts from the location the document already has, overrides what the package's suffix decides,
// and then takes one of two ways: the site's folder if there is one, else locateSinglePage().
std::optional<PageOpening::Page> PageOpening::locate(QString &error) const
{
    const QString package = document_.fileURL();
    if (package.isEmpty()) {
        error = text(kNoPackage);
        return std::nullopt;
    }
    const QFileInfo packageFile(package);
    const QString baseName = pageNameOf(package);
    // The name becomes part of folder and file paths further down, so one that is not a plain file
    // name is refused before any path is built from it.
    if (!DataCentre::isPlainFileName(baseName)) {
        error = text(kNotAPageDocument).arg(packageFile.fileName());
        return std::nullopt;
    }

    Page page;
    // These stand when the suffix matches neither case below: the type and extension then remain
    // those of the document's last location, and the page file name has no extension.
    page.pagePath = document_.location().pagePath;
    page.pageFileType = document_.location().pageFileType;
    page.pageFileExtension = document_.location().pageFileExtension;
    page.pageFileName = baseName;
    const QString suffix = packageFile.suffix();
    // The suffix decides the page file: a package "contact" with the form page extension leads to
    // "contact.php", one with the edition's own extension to "contact.html".
    if (suffix == QLatin1String(PackageArchive::formPageExtension)) {
        page.pageFileName = baseName + QLatin1Char('.') + kPhpExtension;
        page.pageFileType = suffix;
        page.pageFileExtension = kPhpExtension;
    } else if (!suffix.isEmpty() && suffix == gDocumentExtension) {
        page.pageFileName = baseName + QLatin1Char('.') + kHtmlExtension;
        page.pageFileType = suffix;
        page.pageFileExtension = kHtmlExtension;
    }

    // The package is unpacked here just to see which page file it holds. Nothing later may count
    // on this copy: locateSinglePage() recreates the same work folder.
    if (gResponsiveLayoutMode) {
        // A package without an HTML page file holds a form page.
        if (const OperationResult made = WorkFolders::recreate(WorkFolders::kTempFilesName); !made) {
            error = made.errorText();
            return std::nullopt;
        }
        const QDir unpacked(QDir(*WorkFolders::path(WorkFolders::kTempFilesName)).filePath(baseName));
        if (const OperationResult unpackedPage = PackageArchive::unzipDocument(package, unpacked.path()); !unpackedPage) {
            error = unpackedPage.errorText();
            return std::nullopt;
        }
        if (!QFileInfo::exists(unpacked.filePath(baseName + QLatin1Char('.') + kHtmlExtension))) {
            page.pageFileExtension = kPhpExtension;
            page.pageFileName = baseName + QLatin1Char('.') + kPhpExtension;
        }
    }

    // A later reading asks the window for its site; the first reading of a
    // site's first page has no window yet and is handed the site's folder.
    DocumentWindowServices &window = DocumentWindowServices::current();
    page.siteFolderPath = window.hasWindow(&document_) ? window.openWebsiteFolderTempPath(&document_) : siteFolder_;
    // With a site folder nothing is placed: the page file is expected there already, and
    // placedFolder stays empty. The page name comes from the file name, so "about.html" gives
    // "about".
    if (!page.siteFolderPath.isEmpty()) {
        page.pagePath = QDir(page.siteFolderPath).filePath(page.pageFileName);
        page.tempSavePathLocal = page.siteFolderPath;
        page.pageName = QFileInfo(page.pageFileName).completeBaseName();
        return page;
    }
    if (!locateSinglePage(page, baseName, error))
        return std::nullopt;
    return page;
}

// A page opened by itself gets a page folder of its own in the received
// site folder of the present time.
bool PageOpening::locateSinglePage(Page &page, const QString &baseName, QString &error) const
{
    const QString package = document_.fileURL();
    if (const OperationResult made = WorkFolders::recreate(WorkFolders::kTempFilesName); !made) {
        error = made.errorText();
        return false;
    }
    // Here DataCentre places the page and answers with the path of its page file, from which the
    // folder, name and extension are all taken. An empty path means failure, with the reason in
    // error.
    if (gResponsiveLayoutMode) {
        const QString pagePath = DataCentre::migrateInputFileAndReturnPagePath(package, false, QString(), &error);
        if (pagePath.isEmpty())
            return false;
        const QFileInfo pageFile(pagePath);
        // Set so that run() can remove the folder if the page text then turns out to be
        // unreadable.
        page.placedFolder = pageFile.absolutePath();
        page.pagePath = pagePath;
        page.pageName = pageFile.completeBaseName();
        page.pageFileExtension = pageFile.suffix();
        page.tempSavePathLocal = pageFile.absolutePath();
        page.pageFileName = baseName;
        return true;
    }

    const QString unpacked = QDir(*WorkFolders::path(WorkFolders::kTempFilesName)).filePath(baseName);
    if (const OperationResult unpackedPage = PackageArchive::unzipDocument(package, unpacked); !unpackedPage) {
        error = unpackedPage.errorText();
        return false;
    }
    // Only the extension settled in locate() is looked for. When that is empty the package is
    // refused below, whatever the search found.
    const std::optional<QString> pageFile = UnpackedPage::findPageFile(unpacked, {page.pageFileExtension});
    if (page.pageFileExtension.isEmpty() || !pageFile) {
        error = text(kNoPageFile).arg(QFileInfo(package).fileName());
        return false;
    }
    // Made only after the package has proved to hold a page file, so a package without one neither
    // leaves an empty folder behind nor uses up a name.
    const std::optional<ReceivedPageFolder> received = makeReceivedPageFolder(baseName, error);
    if (!received)
        return false;
    // May differ from baseName when that name is taken. If "about" becomes "about4", the page file
    // is placed as "about4/about4.html", while pageFileName below stays "about.html".
    page.pageName = received->pageName;
    const QString &pageFolder = received->path;
    if (const OperationResult placed = UnpackedPage::place(unpacked, *pageFile, pageFolder, page.pageName); !placed) {
        // Has to happen here: the caller gets no Page after a failure, so run() would not know of
        // this folder.
        removePlaced(pageFolder, true);
        error = placed.errorText();
        return false;
    }
    page.placedFolder = pageFolder;
    page.pagePath = QDir(pageFolder).filePath(page.pageName + QLatin1Char('.') + page.pageFileExtension);
    page.tempSavePathLocal = pageFolder;
    page.pageFileName = baseName + QLatin1Char('.') + page.pageFileExtension;
    return true;
}

std::optional<PageOpening::ReceivedPageFolder> PageOpening::makeReceivedPageFolder(const QString &baseName,
                                                                                   QString &error)
{
    const std::optional<QString> received = WorkFolders::receivedFolder(Clock::current().now());
    if (!received) {
        error = text(kNoWorkingFolder);
        return std::nullopt;
    }
    if (!gNoReceivedSiteFolder) {
        if (const OperationResult made = WorkFolders::makeReceivedSiteFolder(*received); !made) {
            error = made.errorText();
            return std::nullopt;
        }
    }
    const QDir receivedFolder(*received);
    ReceivedPageFolder folder;
    // The name is tested against what the received folder holds now, and the folder is made
    // straight after, which claims the name for this page.
    folder.pageName = UnpackedPage::freeName(
        baseName, [&receivedFolder](const QString &name) { return isThere(receivedFolder.filePath(name)); });
    folder.path = receivedFolder.filePath(folder.pageName);
    if (!WorkFolders::makePrivateFolder(folder.path)) {
        error = text(kCannotMakeFolder).arg(folder.path);
        return std::nullopt;
    }
    return folder;
}

// Read from the file saving compares with, so that a page saved unchanged
// and opened again is not written again.
std::optional<QString> PageOpening::readPageText(const Page &page, QString &error) const
{
    // A location of its own, filled from the Page, because the document's must stay as it is until
    // the text has been read.
    PageLocation location;
    location.pageName = page.pageName;
    location.pagePath = page.pagePath;
    location.tempSavePathLocal = page.tempSavePathLocal;
    location.pageFileExtension = page.pageFileExtension;
    const QString source = PageFiles(location).storedDesignForm();
    const QString packageName = QFileInfo(document_.fileURL()).fileName();
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        error = text(kNoPageFile).arg(packageName);
        return std::nullopt;
    }
    QString reason;
    std::optional<QString> pageText = PageTextCodec::readFile(source, &reason);
    // Both values go into one arg() call, which fills the places in a single pass; a "%2" inside a
    // package name is therefore not taken for the place of the reason.
    if (!pageText)
        error = text(kUnreadablePageFile).arg(packageName, reason);
    return pageText;
}

// Runs only once the text is in hand and has no way to fail, so all checks that may stop an
// opening belong before it.
void PageOpening::apply(const Page &page, const QString &pageText)
{
    post(NotificationNames::updateCurrentButtonColor, &document_);
    DocumentWindowServices::current().hideAllDocPanels(&document_);
    UndoManager &undo = document_.undoManager();
    // The old elements are removed without being recorded, so undo cannot bring them back into the
    // new page.
    undo.disableUndoRegistration();
    document_.clearAllGraphics();
    undo.enableUndoRegistration();

    PageLocation &location = document_.location();
    location.pageFileType = page.pageFileType;
    location.pageFileExtension = page.pageFileExtension;
    location.pagePath = page.pagePath;
    location.pageName = page.pageName;
    location.tempSavePathLocal = page.tempSavePathLocal;
    location.openWebsiteFolderTempPath = page.siteFolderPath;
    SavingState &saving = document_.savingState();
    // The absolute path is the key, so one package reached by a relative and by an absolute name
    // counts as the same.
    const QString package = QFileInfo(document_.fileURL()).absoluteFilePath();
    if (PageFileTrailer::isCutShort(pageText))
        saving.cutPackages.insert(package);
    // Asks the set, not this text alone: a package once read cut short keeps its mark in later
    // readings, as nothing here takes it out.
    saving.readFromCutPageFile = saving.cutPackages.contains(package);

    readPageFlags(page);
    // Needs the flag readPageFlags() has just set, and comes before the page's own elements, which
    // insertInFront() then puts at the front of whatever is there.
    if (page.pageFileName != kBaseTemplatePageFile && document_.pageSettings().useBaseTemplateFlag == 1)
        document_.applyAutoBaseTemplate();
    readProfile(page, pageText);
    insertInFront(document_, readElements(document_, pageText, page.pageName, page.siteFolderPath, page.pagePath,
                                          page.pageFileName));
    document_.canvasSizeDidChange();

    document_.updateWindowTitle();
    DocumentWindowServices::current().refreshPageBackgroundColor(&document_);
    // The elements stay where the page file puts them: laying the sections
    // out again here moved what the user had placed in them at every reading.
    undo.removeAllActions();
    // Comes after the steps that alter the document: what it shows now is what was read, so it
    // counts as unedited.
    document_.setDocumentEdited(false);
    announce();
}

// The flags are read from the page file by its path, not from the text already loaded. The base
// template page gets 0 for the first three without the file being asked, so it is not set to use
// itself.
void PageOpening::readPageFlags(const Page &page)
{
    PageSettings &settings = document_.pageSettings();
    const bool baseTemplatePage = page.pageFileName == kBaseTemplatePageFile;
    settings.inheritCustomHeaderCodeFlag = baseTemplatePage ? 0 : DataCentre::grabInheritCustomHeadercodeFlag(page.pagePath);
    settings.inheritMetadataFlag = baseTemplatePage ? 0 : DataCentre::grabInheritMetadataFlag(page.pagePath);
    settings.useBaseTemplateFlag = baseTemplatePage ? 0 : DataCentre::grabBaseTemplateStatusFlag(page.pagePath);
    settings.canvasRotation = DataCentre::grabRotateCanvas90Flag(page.pagePath) == 1 ? kRotatedCanvas : 0;
    settings.publishExt = DataCentre::grabPublishExt(page.pagePath);
    // Description and keywords have no flag of their own here; both follow the metadata flag,
    // which must be set first. Any value but 1 gives 0.
    settings.inheritMetaDescriptionFlag = settings.inheritMetadataFlag == 1 ? 1 : 0;
    settings.inheritMetaKeywordsFlag = settings.inheritMetadataFlag == 1 ? 1 : 0;
}

// An old profile page is converted once, in its page file; this reading
// goes on with the text as it was read.
void PageOpening::readProfile(const Page &page, const QString &pageText)
{
    PageSettings &settings = document_.pageSettings();
    // The title in an old profile block wins; without such a block the page's ordinary title is
    // taken.
    settings.pageOfficialName =
        convertOldProfile(page.pagePath, pageText).value_or(DataCentre::grabPageTitle(pageText));
    // Cleared first, so that no field of the page shown before lingers in the new one.
    settings.profileDictionary.clear();
    for (const QString &field : gProfileFieldNames)
        settings.profileDictionary.insert(field, PageTrailer::fieldValue(pageText, field));
}

std::optional<QString> PageOpening::convertOldProfile(const QString &pagePath, const QString &pageText)
{
    if (!kProfileDocumentExtensions.contains(gDocumentExtension) || !DataCentre::oldVrelprofileFlag(pageText))
        return std::nullopt;
    const Person person = DataCentre::grabOldVrelprofileData(pageText);
    // The new form is added before the old block is taken out, so a stop between the two leaves
    // the file with both and not with neither.
    DataCentre::appendStringToFile(pagePath, DataCentre::convertVrelprofileDataToNew(person));
    DataCentre::removeOldVrelprofileStringFromFile(pagePath);
    return DataCentre::grabPageTitleFromVrelprofile(person);
}

// Reads the page name from the document's location, so apply() must have stored it. The base
// template page hides the profile popover, other pages show it.
void PageOpening::announce()
{
    if (gProfilePopover)
        post(document_.location().pageName == kBaseTemplateName ? NotificationNames::hideProfilePopover
                                                                : NotificationNames::displayProfilePopover,
             &document_);
    if (gSidebarPaletteMode)
        post(NotificationNames::refreshInspectorPanel, &document_);
}

std::vector<SKTDocument::GraphicPtr> PageOpening::readElements(SKTDocument &document, const QString &pageText,
                                                               const QString &pageName, const QString &siteFolderPath,
                                                               const QString &pagePath, const QString &templateName)
{
    const QList<PageRecord> records =
        PageFileReader(document).presentObjects(pageText, pageName, siteFolderPath, pageName, pagePath);
    std::vector<SKTDocument::GraphicPtr> graphics;
    // Each element is moved out of the returned list, which lives until the loop ends; the list's
    // order becomes the order of insertion.
    for (std::unique_ptr<SKTGraphic> &graphic : SKTGraphic::graphicsWithProperties(records, templateName))
        graphics.push_back(std::move(graphic));
    return graphics;
}

void PageOpening::insertInFront(SKTDocument &document, const std::vector<SKTDocument::GraphicPtr> &graphics)
{
    // One index per element, counted from 0: three elements get 0, 1 and 2, and those already in
    // the document come after them. No elements give an empty set.
    SKTDocument::IndexSet indexes(qsizetype(graphics.size()));
    std::iota(indexes.begin(), indexes.end(), 0);
    document.undoManager().disableUndoRegistration();
    document.insertGraphics(graphics, indexes);
    document.undoManager().enableUndoRegistration();
}
