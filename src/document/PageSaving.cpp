/*
 * Generates an open page's code, decides whether it has to be written, and writes the work files
 * and then the package. saveThisPage guards the work files and calls savePackage, which compares
 * the page with its stored form and hands a changed one to writePackage; that one packs at once or
 * through a queue. The methods share generated_, which each generation replaces, so text has to be
 * written before the next comparison generates again. They also share documentChangedCounter:
 * writing a page file raises it, a counted change forces a save, and a successful package write
 * sets it to zero.
 */
#include "PageSaving.h"

#include "CodeGenerationServices.h"
#include "KeptWorkEntries.h"
#include "PageFiles.h"
#include "PageOpening.h"
#include "PagePackingQueue.h"
#include "PageReferences.h"
#include "PageSnapshot.h"
#include "SKTDocument.h"
#include "UploadTextEncoder.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/WorkFolders.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "platform/FileCopy.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/PackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

constexpr char kTextContext[] = "PageSaving";
constexpr char kNoPackage[] = QT_TRANSLATE_NOOP("PageSaving", "No page document was given to save the page in.");
constexpr char kNotGenerated[] = QT_TRANSLATE_NOOP("PageSaving", "The code of the page “%1” could not be generated.");
constexpr char kFolderNotMade[] = QT_TRANSLATE_NOOP("PageSaving", "The folder “%1” could not be made.");
constexpr char kNoWorkingFolder[] = QT_TRANSLATE_NOOP("PageSaving", "There is no working folder for this run.");
constexpr char kReplaceCutMessage[] = QT_TRANSLATE_NOOP("PageSaving", "Replace the damaged page document “%1”?");
constexpr char kReplaceCutDetail[] =
    QT_TRANSLATE_NOOP("PageSaving", "Its page file stopped before its end when it was opened. Saving replaces it "
                                    "with the page as it is shown now; the pictures and files it holds are kept.");
constexpr char kReplace[] = QT_TRANSLATE_NOOP("PageSaving", "Replace");
constexpr char kCancel[] = QT_TRANSLATE_NOOP("PageSaving", "Cancel");
constexpr char kCutPackageKept[] =
    QT_TRANSLATE_NOOP("PageSaving", "The damaged page document “%1” was kept as it is: the changes are not saved.");
constexpr char kPicturesMissing[] = QT_TRANSLATE_NOOP("PageSaving", "Pictures Are Missing");
constexpr char kPicturesMissingDetail[] =
    QT_TRANSLATE_NOOP("PageSaving", "The page was saved, but it names files that are missing from its folder:\n\n%1\n\n"
                                    "Remove or replace the pictures they belong to.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("PageSaving", "OK");

const QString kHtmlExtension = QStringLiteral("html");
const QString kPhpExtension = QStringLiteral("php");

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

// An empty path stays empty, so a page without a package does not compare equal to a real package
// path.
QString absolutePath(const QString &path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); }

void post(const char *name, const SKTDocument *document)
{
    NotificationCenter::defaultCenter().post(QLatin1String(name), document);
}

// The media a page kept before it had a work folder go with it.
OperationResult copyFiles(const QString &from, const QString &to)
{
    // Takes the files directly in the folder; subfolders are not entered.
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString target = QDir(to).filePath(file.fileName());
        // A file already in the target folder wins over the kept one of the same name.
        if (QFileInfo::exists(target))
            continue;
        if (OperationResult copied = FileCopy::copy(file.filePath(), target, AtomicFile::Durability::WorkFile); !copied)
            return copied;
    }
    return OperationResult::success();
}

// Whether an element's template name is the page's name, or the page's file
// name that reading gives its elements.
bool isNamedAfter(const OptionalText &templateName, const QString &pageName)
{
    // With an empty page name the test below would match empty names and names such as ".html".
    if (!templateName || pageName.isEmpty())
        return false;
    const QString &name = *templateName;
    // For the page "home" the names "home" and "home.html" match, while "homepage" and
    // "home.a.html" do not: after the name and a dot, no second dot may follow.
    return name == pageName
           || (name.startsWith(pageName + QLatin1Char('.')) && !name.sliced(pageName.size() + 1).contains(u'.'));
}

// Serves graphics and their records alike; a type needs just templateName() and setTemplateName().
template <typename Named>
void renameTemplate(Named &named, const QString &from, const QString &to)
{
    // A match is replaced as a whole, so with "about" as the new name "home.html" becomes "about",
    // not "about.html". Names that do not match, such as a base template's, are left alone.
    if (isNamedAfter(named.templateName(), from))
        named.setTemplateName(to);
}

template <typename Records>
void renameRecordTemplates(const Records &records, const QString &from, const QString &to)
{
    for (const auto &record : records)
        renameTemplate(*record, from, to);
}

} // namespace

void PageSaving::renameTemplates(SKTDocument &document, const QString &from, const QString &to)
{
    // More than a shortcut: going on with equal names would still cut "home.html" down to "home".
    if (from == to)
        return;
    for (const SKTDocument::GraphicPtr &graphic : document.graphics()) {
        renameTemplate(*graphic, from, to);
        // Slides, gallery pictures and table cells carry template names of their own, so renaming
        // the graphic alone would leave them under the old page name. A new kind of element with
        // such records needs a branch here.
        if (auto *slideshow = qobject_cast<SKTSlideshow *>(graphic.get()))
            renameRecordTemplates(slideshow->imageArray(), from, to);
        else if (auto *gallery = qobject_cast<SKTGalleryGrid *>(graphic.get()))
            renameRecordTemplates(gallery->imageArray(), from, to);
        else if (auto *table = qobject_cast<SKTTable *>(graphic.get())) {
            renameRecordTemplates(table->cellHelperArray(), from, to);
            renameRecordTemplates(table->imageArray(), from, to);
        }
    }
}

QString PageSaving::ownElementsTemplateName(const SKTDocument &document)
{
    const PageLocation &location = document.location();
    if (!location.mainTemplateName.isEmpty())
        return location.mainTemplateName;
    // Just the last suffix is dropped: the package "my.page.x" gives "my.page".
    return document.fileURL().isEmpty() ? location.pageName : QFileInfo(document.fileURL()).completeBaseName();
}

PageSaving::PageSaving(SKTDocument &document) : document_(document) {}

PageSaving::~PageSaving() { CodeGenerationServices::current().giveBack(std::move(generated_)); }

GenerationOptions::Purpose PageSaving::purposeOf(bool publish)
{
    // The bool overloads reach these two purposes; another one has to be passed through the
    // overloads that take a Purpose.
    return publish ? GenerationOptions::Purpose::Publish : GenerationOptions::Purpose::Design;
}

void PageSaving::generate(GenerationOptions::Purpose purpose, bool imagesChanged)
{
    // The page name is read here, so a rename has to be made before the generation that should
    // carry it.
    const GenerationOptions options{document_.location().pageName, purpose, imagesChanged};
    CodeGenerationServices &generator = CodeGenerationServices::current();
    generator.prepare(document_, options);
    // The page generated before is done with: the new one takes its room.
    generator.giveBack(std::exchange(generated_, {}));
    generated_ = generator.generate(document_, options);
    // saveCSSFile writes the style text from the saving state, not from generated_. A generation
    // without a style sheet leaves the earlier text there.
    if (generated_.styleSheet)
        document_.savingState().fullCSSString = *generated_.styleSheet;
    generator.writeFiles(document_, generated_);
}

bool PageSaving::compareSource(bool publish) { return compareSource(purposeOf(publish)); }

bool PageSaving::compareSource(GenerationOptions::Purpose purpose)
{
    // Images are passed as unchanged when no change is counted, which spares that work for a page
    // that turns out to be the same.
    generate(purpose, document_.savingState().documentChangedCounter > 0);
    const PageLocation &location = document_.location();
    // The published form is compared with the page file, the design form with the file PageFiles
    // names for it, which is another file in the responsive editions.
    const QString stored =
        purpose != GenerationOptions::Purpose::Design ? location.pagePath : PageFiles(location).storedDesignForm();
    // Without a stored file there is nothing to equal, so the page counts as different.
    if (!stored.isEmpty() && areFileContentsTheSame(generated_.pageText, stored))
        return true;
    // On both ways out generated_ holds the page in the form asked for, which the callers then
    // write without generating again.
    generate(purpose, true);
    return false;
}

bool PageSaving::areFileContentsTheSame(const QString &text, const QString &path)
{
    return PageTextCodec::fileHolds(path, text);
}

OperationResult PageSaving::saveThisPage(const QString &packagePath, bool publish, PagePackingQueue *packing)
{
    if (packagePath.isEmpty())
        return OperationResult::failure(text(kNoPackage));
    // Making the page's code writes its work files already: a save that
    // cannot make them all (a full disk) leaves them as they were, and the
    // page as named. A page never read has no work folder to keep yet.
    const PageLocation before = document_.location();
    std::optional<KeptWorkEntries> kept;
    if (!before.tempSavePathLocal.isEmpty()) {
        // The package's name is passed too, because a responsive save may rename the work files to
        // it halfway, and both sets have to be restorable.
        kept.emplace(before.tempSavePathLocal, workEntries(before, QFileInfo(packagePath).completeBaseName()));
        // If the entries cannot be kept, the save ends here, before a generation has written
        // anything.
        if (OperationResult ready = kept->ready(); !ready)
            return ready;
    }
    OperationResult saved = savePackage(packagePath, publish, packing);
    if (saved || !kept)
        return saved;
    // The elements are renamed back before the location is restored, since the location still
    // holds the name they have to be renamed from.
    if (document_.location().pageName != before.pageName)
        renameTemplates(document_, document_.location().pageName, before.pageName);
    document_.location() = before;
    // When restoring fails as well, the user gets both reasons, the save's own first.
    if (OperationResult restored = kept->restore(); !restored)
        return OperationResult::failure(saved.errorText() + QLatin1Char('\n') + restored.errorText());
    return saved;
}

OperationResult PageSaving::savePackage(const QString &packagePath, bool publish, PagePackingQueue *packing)
{
    // Runs before the decision below and generates the page, so work files may be written even
    // when the package is not.
    const bool same = compareSource(publish);
    const bool samePath = absolutePath(packagePath) == absolutePath(document_.fileURL());
    SavingState &state = document_.savingState();
    // The package is left alone if the text is the same, the path is the page's own and no change
    // is counted: saving "home.x" again does nothing, while saving the same page as "about.x"
    // writes it. gSuppressEditedState turns writing off whatever has changed.
    const bool changed = !gSuppressEditedState && !(same && samePath && state.documentChangedCounter <= 0);
    // An unchanged page does not reach the question about a damaged package.
    const CutPackage package = changed ? replacingCutPackage(packagePath) : CutPackage::Keep;
    // Returns before the document's address or names are changed, so nothing has to be taken back
    // here.
    if (package == CutPackage::Declined)
        return OperationResult::failure(text(kCutPackageKept).arg(QFileInfo(packagePath).fileName()));
    if (package == CutPackage::Replace) {
        const QString previousPackage = document_.fileURL();
        // Has to be read before setFileURL, because the name is derived from the package address
        // when there is no main template. Saving "home.x" as "about.x" gives "home" here and
        // "about" below; with a main template both are the same and the renaming does nothing.
        const QString previousName = ownElementsTemplateName(document_);
        document_.setFileURL(packagePath);
        // Elements named after the page before it had this package (a
        // generation stores the name in them) take the name reading the
        // package gives them.
        const QString name = ownElementsTemplateName(document_);
        renameTemplates(document_, previousName, name);
        if (OperationResult written = writePackage(packagePath, packing); !written) {
            // The address and the template names go back together, as the one is derived from the
            // other. The page stays marked as edited and its counted changes stay counted.
            document_.setFileURL(previousPackage);
            renameTemplates(document_, name, previousName);
            document_.setDocumentEdited(true);
            return written;
        }
        document_.updateWindowTitle();
        // Cleared after the write, since writing the page file raises the count itself.
        state.documentChangedCounter = 0;
        // The package has been replaced, so the next save to this path does not ask about it
        // again.
        state.cutPackages.remove(absolutePath(packagePath));
        // Reads the page file from the work folder, so it has to follow the writing.
        reportMissingPictures();
        // A save over the page's own package adds no new file to the site, so its listing is not
        // made again.
        if (!samePath)
            post(NotificationNames::websiteUpdated, &document_);
        if (gRefreshDocIconOnSave)
            post(NotificationNames::refreshDocIcon, &document_);
    }
    // Also reached when nothing was written, both for an unchanged page and for a damaged package
    // that is kept.
    document_.setDocumentEdited(false);
    document_.updateWindowTitle();
    return OperationResult::success();
}

// A picture without bytes keeps its element and the page its reference,
// which Export and publishing then refuse; the user hears of it now, once.
void PageSaving::reportMissingPictures() const
{
    const PageLocation &location = document_.location();
    // Looks at the page file as written, not at the elements in memory.
    const QStringList missing = PageReferences::missingPictures(PageFiles(location).pageFile(), location.pageName);
    if (missing.isEmpty())
        return;
    DialogService::current().runAlert({text(kPicturesMissing),
                                       text(kPicturesMissingDetail).arg(missing.join(QLatin1Char('\n'))),
                                       {text(kOk)},
                                       AlertRequest::Style::Warning});
}

PageSaving::CutPackage PageSaving::replacingCutPackage(const QString &packagePath) const
{
    // Packages are listed by absolute path, so the lookup has to use the same form as the removal
    // after a save.
    if (!document_.savingState().cutPackages.contains(absolutePath(packagePath)))
        return CutPackage::Replace;
    // Without edits by the user there is nothing to lose, so the damaged package is kept and no
    // question is asked.
    if (!document_.isDocumentEdited())
        return CutPackage::Keep;
    const AlertRequest question{text(kReplaceCutMessage).arg(QFileInfo(packagePath).fileName()),
                                text(kReplaceCutDetail),
                                {text(kReplace), text(kCancel)},
                                AlertRequest::Style::Warning};
    // The answer 0 is the first button, Replace, so the order of the buttons above matters. Any
    // other answer declines.
    return DialogService::current().runAlert(question) == 0 ? CutPackage::Replace : CutPackage::Declined;
}

OperationResult PageSaving::writePackage(const QString &packagePath, PagePackingQueue *packing)
{
    // The steps below run in order and each is skipped once one has failed, so the first failure
    // is the one returned.
    OperationResult result = OperationResult::success();
    if (document_.location().tempSavePathLocal.isEmpty())
        result = prepareWorkFolder(packagePath);
    if (result)
        result = PageFiles::prepareAssetFolder(document_);
    // Taken from the document now and written later by finish, which may run on a worker thread.
    PageSnapshot::Thumbnails thumbnails;
    if (result)
        thumbnails = PageSnapshot(document_).thumbnails();
    if (result)
        result = writePageFiles();
    // Saved under another name, the responsive page's files take that name;
    // they are written again, since the page's name is part of its code and
    // the renaming drops its style file.
    if (result && gResponsiveLayoutMode && QFileInfo(packagePath).completeBaseName() != document_.location().pageName) {
        // The name is compared after the first write, so the page file to be renamed exists by
        // then.
        result = renameToPackage(packagePath);
        if (result)
            result = writePageFiles();
    }
    if (!result)
        return result;
    // What is left reads nothing of the page but its files.
    const PageFiles files(document_.location());
    // Points into the queue, which therefore has to outlive the work handed to it.
    QuickPngEncoder::EarlierPictures *earlier = packing ? &packing->earlierPictures() : nullptr;
    // Holds copies and neither this nor the document, which may be changed or saved again while it
    // waits. It is mutable because it moves the thumbnails out, so it can be run just once.
    auto finish = [thumbnails = std::move(thumbnails), files, pageName = document_.location().pageName, packagePath,
                   responsive = gResponsiveLayoutMode, earlier]() mutable {
        // The thumbnails are written before packing, and a failure here leaves the package
        // untouched.
        if (OperationResult written = std::move(thumbnails).write(files, pageName, earlier); !written)
            return written;
        return responsive ? PackageArchive::zipDocument_mailchimp(files.pageBase(), packagePath)
                          : PackageArchive::zipDocument(files.pageBase(), packagePath);
    };
    if (!packing)
        return finish();
    // A run of saves packs on worker threads, once the page's next save may
    // have begun: what is kept of the work files goes before.
    packing->add(QFileInfo(packagePath).fileName(), std::move(finish));
    // Success means here that the packing was queued; whether it worked is known to the queue.
    return OperationResult::success();
}

// The entries a save of the page writes, under its name and, in the
// responsive editions, under the name of the package it is saved as.
QStringList PageSaving::workEntries(const PageLocation &location, const QString &packageName)
{
    QStringList entries;
    PageLocation named = location;
    // Outside the responsive editions both names are the same and the check for duplicates drops
    // the second round. A responsive page "home" saved as "about" lists the files of both names,
    // up to eight paths instead of four.
    for (const QString &name : {location.pageName, gResponsiveLayoutMode ? packageName : location.pageName}) {
        // A name that is no plain file name names no entry of the page (an
        // empty one would name the work folder itself).
        if (!DataCentre::isPlainFileName(name))
            continue;
        // Changes the local copy; the document's location is not touched.
        named.pageName = name;
        const PageFiles files(named);
        for (const QString &path : {files.pageFile(), files.thumbnail(), files.doubleThumbnail(), files.assetFolder()})
            if (!entries.contains(path))
                entries << path;
    }
    return entries;
}

OperationResult PageSaving::writePageFiles()
{
    // In the responsive editions this pass writes the design form and the style file but no page
    // file, which is why a second pass follows.
    OperationResult result = savePagePreparation();
    // The responsive page file holds the published page; the package is
    // opened by it, so it is written whatever command saves.
    if (result && gResponsiveLayoutMode)
        result = savePageFile(true);
    return result;
}

// A page never read has no work folder yet: it gets one of its own, as a
// page opened by itself does, and the media it kept so far. It takes the
// name reading its package gives it, whatever it was called until now.
OperationResult PageSaving::prepareWorkFolder(const QString &packagePath)
{
    PageLocation &location = document_.location();
    // Asked for while the location still describes the page as it was.
    const std::optional<QString> keptMedia = document_.pageFolderPath();
    const QString name = PageOpening::pageNameOf(packagePath);
    // The name becomes part of paths, so it is checked before any folder is made from it.
    if (OperationResult named = PageFiles::checkPageName(name); !named)
        return named;
    QString error;
    const std::optional<PageOpening::ReceivedPageFolder> folder = PageOpening::makeReceivedPageFolder(name, error);
    if (!folder)
        return OperationResult::failure(error);
    // Put back below if the assets cannot be placed, so the page does not point to a half-filled
    // folder.
    const PageLocation previous = location;
    const QString packageType = QFileInfo(packagePath).suffix();
    location.pageName = name;
    location.tempSavePathLocal = folder->path;
    location.pageFileType = packageType;
    // A package of the form page type gets a "php" page file, others an "html" one.
    location.pageFileExtension =
        packageType == QLatin1String(PackageArchive::formPageExtension) ? kPhpExtension : kHtmlExtension;
    // Follows the fields above, because PageFiles works out the path from them.
    location.pagePath = PageFiles(location).pageFile();
    // The folder has to exist before the kept media can be copied into it.
    OperationResult placed = PageFiles::prepareAssetFolder(document_);
    if (placed && keptMedia)
        placed = copyFiles(*keptMedia, PageFiles(location).assetFolder());
    // The elements are renamed last, once nothing more can fail, so a failure has just the
    // location to undo.
    if (placed)
        renameTemplates(document_, previous.pageName, name);
    else
        location = previous;
    return placed;
}

OperationResult PageSaving::renameToPackage(const QString &packagePath)
{
    PageLocation &location = document_.location();
    const QString newName = QFileInfo(packagePath).completeBaseName();
    QString error;
    // The package's suffix is replaced by the page file's: the package "about.x" with the
    // extension "html" gives "about.html".
    const QString renamed = DataCentre::prepAndRenameDoc(
        PageFiles(location).pageFile(), newName + QLatin1Char('.') + location.pageFileExtension, &error);
    // An empty result means failure. Nothing in the document has changed yet, so there is nothing
    // to undo.
    if (renamed.isEmpty())
        return OperationResult::failure(error);
    // Uses the old name from the location, so it has to come before the assignment below.
    renameTemplates(document_, location.pageName, newName);
    location.pageName = newName;
    location.pagePath = renamed;
    return OperationResult::success();
}

OperationResult PageSaving::savePagePreparation()
{
    if (OperationResult cleared = clearTempFolder(); !cleared)
        return cleared;
    // Set before the page is generated, so that this generation may write its images.
    document_.savingState().storeImageNowFlag = true;
    // The file paths are built from the name, so a page without one gets it before the first
    // write.
    if (document_.location().pageName.isEmpty())
        document_.location().pageName = document_.createFileName();
    if (OperationResult written = savePageFile(false); !written)
        return written;
    // Comes after the page file, since the generation made for that one puts the style text into
    // the saving state.
    return saveCSSFile();
}

OperationResult PageSaving::savePageFile(bool publish) { return savePageFile(purposeOf(publish), Encoding::Package); }

OperationResult PageSaving::savePageFile(GenerationOptions::Purpose purpose, Encoding encoding)
{
    // Each purpose other than Design is treated as a published form.
    const bool publish = purpose != GenerationOptions::Purpose::Design;
    const bool same = compareSource(purpose);
    OperationResult written = OperationResult::success();
    // A page equal to its stored form is not written again. The responsive design form is not
    // written here either, because the page file of those editions holds the published page.
    if (!same && (publish || !gResponsiveLayoutMode))
        written = directlySavePageFile(generated_.pageText, encoding);
    if (written && gResponsiveLayoutMode) {
        // A design form written here that differs from the stored one counts
        // as a change, so the next save packs it.
        const bool designSame = compareSource(false);
        // The comparison just made has replaced the published page in generated_ with the design
        // form. An empty one has to fail here, or it would overwrite the stored design form.
        written = generatedText();
        if (written)
            written = PageFiles::prepareAssetFolder(document_);
        if (written)
            written = AtomicFile::writeWorkFile(PageFiles(document_.location()).designForm(),
                                        PageTextCodec::encode(generated_.pageText));
        if (written && !designSame)
            ++document_.savingState().documentChangedCounter;
    }
    return written;
}

OperationResult PageSaving::generatedText() const
{
    // The generator reports no error of its own here, so an empty text is taken as the sign of
    // failure.
    if (generated_.pageText.isEmpty())
        return OperationResult::failure(text(kNotGenerated).arg(document_.location().pageName));
    return OperationResult::success();
}

OperationResult PageSaving::directlySavePageFile(const QString &pageText, Encoding encoding)
{
    // Checked before anything is written, so the existing page file is not replaced by an empty
    // one.
    if (pageText.isEmpty())
        return OperationResult::failure(text(kNotGenerated).arg(document_.location().pageName));
    if (OperationResult ready = PageFiles::prepareAssetFolder(document_); !ready)
        return ready;
    // The upload form follows the page's own encoding setting; the package form does not depend on
    // it.
    const QByteArray bytes = encoding == Encoding::Upload
                                 ? UploadTextEncoder::encode(pageText, document_.pageSettings().encodingType)
                                 : PageTextCodec::encode(pageText);
    if (OperationResult written = AtomicFile::writeWorkFile(PageFiles(document_.location()).pageFile(), bytes); !written)
        return written;
    // Counted once the file is written: the work file is now newer than the package, so the next
    // save packs it.
    ++document_.savingState().documentChangedCounter;
    return OperationResult::success();
}

OperationResult PageSaving::saveCSSFile()
{
    // An edition without a separate style file has nothing to write, which counts as success.
    if (!gSeparateCssFile)
        return OperationResult::success();
    if (OperationResult ready = PageFiles::prepareAssetFolder(document_); !ready)
        return ready;
    const SavingState &state = document_.savingState();
    // Writes the text left by the latest generation, so a page has to be generated first. The
    // mobile flag takes part in choosing the file.
    return AtomicFile::writeWorkFile(PageFiles(document_.location()).styleFile(state.mobileVersionFlag),
                             PageTextCodec::encode(state.fullCSSString));
}

OperationResult PageSaving::clearTempFolder()
{
    // Without both paths there is nothing to clear, and the caller goes on as after a success.
    if (gTempSaveFolderPath.isEmpty() || gWorkingFolderPath.isEmpty())
        return OperationResult::success();
    const QString inside = QDir(gWorkingFolderPath).relativeFilePath(gTempSaveFolderPath);
    // With the working folder "/w", the folder "/w/temp" gives "temp" and is emptied. "/w" itself
    // gives "." and "/x" gives "../x", and both are left alone. A path on another Windows drive
    // stays absolute and is left alone too. Dropping a test here could delete files outside the
    // save folder.
    if (inside.isEmpty() || inside == QLatin1String(".") || inside.startsWith(QLatin1String(".."))
        || QDir::isAbsolutePath(inside))
        return OperationResult::success();
    // Takes the path relative to the working folder, as worked out above.
    return WorkFolders::recreate(inside);
}

OperationResult PageSaving::prepForPresentation(bool publish)
{
    return prepForPresentation(purposeOf(publish), Encoding::Package);
}

OperationResult PageSaving::prepForUpload(GenerationOptions::Purpose purpose)
{
    return prepForPresentation(purpose, Encoding::Upload);
}

OperationResult PageSaving::prepForPresentation(GenerationOptions::Purpose purpose, Encoding encoding)
{
    if (OperationResult ready = PageFiles::prepareAssetFolder(document_); !ready)
        return ready;
    // Has to precede savePageFile, which generates the page and its images.
    document_.savingState().storeImageNowFlag = true;
    return savePageFile(purpose, encoding);
}

OperationResult PageSaving::exportPublishVersion(const QString &path)
{
    // Generates without comparing, so the text is that of the page as it is now; images are passed
    // as unchanged.
    generate(GenerationOptions::Purpose::Publish, false);
    // An empty page ends the export before the file at the path is touched.
    if (OperationResult generated = generatedText(); !generated)
        return generated;
    // A form page's mailer keeps its placeholder: only the copies that leave
    // for a server or an export folder (OutgoingPageCopy) get the password.
    return AtomicFile::write(path,
                             UploadTextEncoder::encode(generated_.pageText, document_.pageSettings().encodingType));
}

OperationResult PageSaving::generatePublishVersion()
{
    PageLocation &location = document_.location();
    // The name given here stays with the page, since this is the document's own location.
    if (location.pageName.isEmpty())
        location.pageName = document_.createFileName();
    // The name becomes part of the path below, so one that is no plain file name is refused first.
    if (OperationResult named = PageFiles::checkPageName(location.pageName); !named)
        return named;
    const std::optional<QString> folder = WorkFolders::path(WorkFolders::kTempFilesName);
    if (!folder)
        return OperationResult::failure(text(kNoWorkingFolder));
    // The folder has to exist before the export writes into it.
    if (!WorkFolders::makePrivateFolder(*folder))
        return OperationResult::failure(text(kFolderNotMade).arg(*folder));
    // A page "home" with the extension "html" is written as "home.html", in place of an earlier
    // export of that name.
    return exportPublishVersion(QDir(*folder).filePath(location.pageName + QLatin1Char('.') + location.pageFileExtension));
}
