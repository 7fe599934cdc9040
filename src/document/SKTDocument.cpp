/*
 * Keeps the ordered elements of one page together with the undo history that can rebuild them.
 * Elements enter and leave through insertGraphics and removeGraphicsAtIndexes, which check the
 * indexes, register each other as the reversal, connect or cut the change observers and then
 * announce the result. A value change on an observed element runs through observeValueChange into
 * a table shared with the undo step, and setGraphicProperties plays that table back. The undo
 * manager's checkpoint clears the notes kept per undo group, so the next change starts a fresh
 * table. Opening, saving, snapshots, picture names and form fields are handed to helper classes,
 * with this class supplying page state and the dialogs around saving.
 */
#include "SKTDocument.h"

#include "DocumentWindowServices.h"
#include "FormFieldRecords.h"
#include "PageImagePool.h"
#include "PageExtent.h"
#include "PageOpening.h"
#include "PageSaving.h"
#include "PageSnapshot.h"
#include "TextTypes.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/core/SKTMapTableOwner.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "platform/DialogService.h"
#include "platform/PackageArchive.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

const QString formPageType = QStringLiteral("calvent");
const QString formPageExtension = QStringLiteral("php");
const QString webPreviewAction = QStringLiteral("showWebPreview:");
const QString untitledPageName = QStringLiteral("untitled");
const QString baseTemplateName = QStringLiteral("basetemplate");
const QString baseTemplatePageFile = QStringLiteral("basetemplate.html");

} // namespace

SKTDocument::SKTDocument(QObject *parent) : QObject(parent)
{
    // Without this reset, changes made after a checkpoint would go on filling the table of the
    // step before it, and no new step would be registered for them.
    connect(&undoManager_, &UndoManager::checkpoint, this, &SKTDocument::observeUndoManagerCheckpoint);
    NotificationCenter::defaultCenter().addObserver(this, NotificationNames::contactUpdatedMail,
                                                    [this](const Notification &) {
                                                        DocumentWindowServices::current().refreshRecipientList(this);
                                                    });
}

SKTDocument::~SKTDocument()
{
    // The connections are cut while the members still exist: the element lambdas use undoManager_
    // and the group's sets, which are destroyed before QObject would drop the connections by
    // itself.
    stopObservingGraphics(graphics_);
    // Undo steps hold closures over this document.
    undoManager_.removeAllActions();
}

// Compares by identity, not by value, in a linear search from the back of the page to the front.
// Gives -1 for an element that is not on the page, and for null too, since isValidInsertion lets
// no null element in.
int SKTDocument::indexOfGraphic(const SKTGraphic *graphic) const
{
    const auto it = std::find_if(graphics_.begin(), graphics_.end(),
                                 [graphic](const GraphicPtr &g) { return g.get() == graphic; });
    return it == graphics_.end() ? -1 : int(it - graphics_.begin());
}

// The indexes are the places the elements have once the whole group is in, in ascending order. On
// a page of A, B, inserting X and Y at 0 and 2 gives X, A, B and then X, A, Y, B. The same index
// set therefore fits the removal that undoes it.
bool SKTDocument::insertGraphics(const std::vector<GraphicPtr> &graphics, const IndexSet &indexes)
{
    if (!isValidInsertion(graphics, indexes)) {
        qWarning() << "Refused to insert elements at the indexes" << indexes << "of a page of" << graphicsCount();
        return false;
    }
    // Nothing changes: no undo step and no announcement.
    if (indexes.isEmpty())
        return true;
    for (qsizetype i = 0; i < indexes.size(); ++i)
        graphics_.insert(graphics_.begin() + indexes[i], graphics[size_t(i)]);

    // Run by Undo, removeGraphicsAtIndexes registers an insertion in its turn, so the two methods
    // supply each other's way back for Undo and Redo alike.
    undoManager_.registerUndo([this, indexes] { removeGraphicsAtIndexes(indexes); });
    if (std::any_of(graphics.begin(), graphics.end(),
                    [](const GraphicPtr &g) { return g->formType() == FormFieldRecords::SubmitType; }))
        registerSubmitButtonValueUndo();
    // Only an element new to the page keeps its changes out of the record.
    // One that Undo or Redo brings back, or that this group took off and
    // puts back, gets changes the step after must make again: Redo
    // replays the record, not the element.
    if (undoManager_.isUndoRegistrationEnabled() && !undoManager_.isUndoing() && !undoManager_.isRedoing()) {
        for (const GraphicPtr &g : graphics)
            if (!_undoGroupRemovedGraphics.contains(g.get()))
                _undoGroupInsertedGraphics.insert(g.get());
    }
    startObservingGraphics(graphics);
    // Announced last, so a receiver that looks at the page finds the list, the undo step and the
    // observers already in place.
    emit graphicsInserted(indexes);
    return true;
}

// Writing the page learns a submit button's text as the form's; a button
// that Undo takes off the page takes the text it gave with it, or the page
// would go on writing the text of a button it no longer has.
void SKTDocument::registerSubmitButtonValueUndo()
{
    // The value is copied into the closure at this moment; later changes to the form settings do
    // not reach the recorded step.
    undoManager_.registerUndo(
        [this, value = formSettings_.formSubmitButtonValue] { restoreSubmitButtonValue(value); });
}

void SKTDocument::restoreSubmitButtonValue(const QString &value)
{
    // The value in force is recorded before it is overwritten. With "Send" recorded and "Order" in
    // force, Undo keeps "Order" for Redo and then puts "Send" back; the other order would record
    // "Send" for both directions.
    registerSubmitButtonValueUndo();
    formSettings_.formSubmitButtonValue = value;
}

// The indexes are places in the list as it is before the removal, in ascending order without
// duplicates. A bad index refuses the whole group, so the page is never left with half of it gone.
bool SKTDocument::removeGraphicsAtIndexes(const IndexSet &indexes)
{
    if (!isValidRemoval(indexes)) {
        qWarning() << "Refused to remove elements at the indexes" << indexes << "of a page of" << graphicsCount();
        return false;
    }
    if (indexes.isEmpty())
        return true;
    // These shared handles keep the elements alive until the method returns, even when undo
    // registration is off and no step holds them. The signal below hands out bare pointers, so a
    // receiver that keeps one has to know who owns the element afterwards.
    std::vector<GraphicPtr> removed;
    QList<SKTGraphic *> removedPointers;
    for (int index : indexes) {
        removed.push_back(graphics_[size_t(index)]);
        removedPointers << removed.back().get();
    }
    stopObservingGraphics(removed);
    // The closure owns the removed elements, so Undo brings back the same objects rather than
    // copies, and older steps that refer to them still apply.
    undoManager_.registerUndo([this, removed, indexes] { insertGraphics(removed, indexes); });
    for (SKTGraphic *g : std::as_const(removedPointers)) {
        // Pictures without a name are passed over. A name noted here stays noted when Undo puts
        // the element back, as insertGraphics does not touch this record.
        for (const PageImage &picture : PageImagePool::picturesOf(*g))
            if (picture.imageName)
                picturesTakenOff_.insert(*picture.imageName);
        g->cancelOverlapCheck();
        // An element both inserted and removed in one group changes sets here. If the group then
        // puts it back, insertGraphics finds it among the removed ones and its further changes are
        // recorded.
        _undoGroupInsertedGraphics.remove(g);
        _undoGroupRemovedGraphics.insert(g);
    }
    // Erased from the back, so the smaller indexes stay right. Taking 1 and 3 from A, B, C, D
    // leaves A, B, C and then A, C; from the front, index 3 would lie past the end after the first
    // erasure.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        graphics_.erase(graphics_.begin() + *it);
    emit graphicsRemoved(indexes, removedPointers);
    return true;
}

// Checked in full before insertGraphics touches the list. An empty group with no indexes passes.
bool SKTDocument::isValidInsertion(const std::vector<GraphicPtr> &graphics, const IndexSet &indexes) const
{
    if (graphics.size() != size_t(indexes.size()))
        return false;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        if (!graphics[size_t(i)])
            return false;
        // Strictly ascending order rules out duplicates as well as unsorted indexes; the
        // one-by-one insertion depends on it.
        if (i > 0 && indexes[i] <= indexes[i - 1])
            return false;
        // The upper limit grows with the elements already placed. On a page of two, the indexes 2
        // and 3 are fine, since 3 is the end once the first is in, while 3 alone is refused.
        if (indexes[i] < 0 || indexes[i] > graphicsCount() + i)
            return false;
    }
    return true;
}

bool SKTDocument::isValidRemoval(const IndexSet &indexes) const
{
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        // The erasure from the back relies on this order; a repeated index would take off a
        // neighbour as well.
        if (i > 0 && indexes[i] <= indexes[i - 1])
            return false;
        if (indexes[i] < 0 || indexes[i] >= graphicsCount())
            return false;
    }
    return true;
}

// A null element or an index out of range leaves the page unchanged with a warning in the log; the
// caller gets no result to test.
void SKTDocument::insertGraphic(GraphicPtr graphic, int index) { insertGraphics({std::move(graphic)}, {index}); }

void SKTDocument::removeGraphicAtIndex(int index) { removeGraphicsAtIndexes({index}); }

void SKTDocument::addInGraphics(GraphicPtr graphic) { insertGraphic(std::move(graphic), graphicsCount()); }

// Goes through the ordinary removal, so observers are cut, the signal is sent and one reversal is
// registered for the whole page. The index list is simply 0 to count - 1; the calls after it ask
// the emptied vector to give back its memory.
void SKTDocument::clearAllGraphics()
{
    IndexSet all(graphicsCount());
    std::iota(all.begin(), all.end(), 0);
    removeGraphicsAtIndexes(all);
    graphics_.clear();
    graphics_.shrink_to_fit();
}

QList<SKTRectangle *> SKTDocument::rectangles() const { return graphicsOfKind<SKTRectangle>(); }

QList<SKTCircle *> SKTDocument::circles() const { return graphicsOfKind<SKTCircle>(); }

QList<SKTLine *> SKTDocument::lines() const { return graphicsOfKind<SKTLine>(); }

QList<SKTText *> SKTDocument::textAreas() const { return graphicsOfKind<SKTText>(); }

QList<SKTImage *> SKTDocument::images() const { return graphicsOfKind<SKTImage>(); }

QList<SKTSlideshow *> SKTDocument::slideshows() const { return graphicsOfKind<SKTSlideshow>(); }

QList<SKTGalleryGrid *> SKTDocument::galleries() const { return graphicsOfKind<SKTGalleryGrid>(); }

QList<SKTTable *> SKTDocument::tables() const { return graphicsOfKind<SKTTable>(); }

// --- Reading the page ----------------------------------------------------------

OperationResult SKTDocument::refreshDocument(const QString &siteFolder)
{
    const OperationResult read = PageOpening(*this, siteFolder).run();
    // A failed read puts fileURL_ back to the page last read successfully. saveDocument writes to
    // fileURL_, so a later save does not go to the page that could not be read.
    if (read)
        readFileURL_ = fileURL_;
    else
        fileURL_ = readFileURL_;
    return read;
}

QString SKTDocument::replacePageNumbers(const QString &text) const
{
    // A page outside the page list has no number, and its text keeps the placeholder. Otherwise
    // the index is used as given: for 4, "Page [PAGE_NUMBER]" becomes "Page 4".
    const std::optional<qsizetype> index = DocumentWindowServices::current().pageListIndex(this);
    if (!index)
        return text;
    return QString(text).replace(QStringLiteral("[PAGE_NUMBER]"), QString::number(*index));
}

void SKTDocument::applyAutoBaseTemplate()
{
    const QString siteFolder = location_.openWebsiteFolderTempPath;
    const QString path = QDir(siteFolder).filePath(baseTemplatePageFile);
    // The test for an empty folder matters because QDir takes an empty path as the current
    // directory, where a file of the same name could be picked up instead.
    if (siteFolder.isEmpty() || !QFileInfo(path).isFile())
        return;
    // A base template that cannot be read counts as an empty one.
    QString pageText = PageTextCodec::readFile(path).value_or(QString());
    if (gPagesCarryLabelTemplate)
        pageText = replacePageNumbers(pageText);
    pageSettings_.baseTemplateCustomHeaderCode.clear();
    // The new elements are built in full before the old ones are taken off, and the handles here
    // own them until insertInFront puts them on the page.
    const std::vector<GraphicPtr> baseGraphics =
        PageOpening::readElements(*this, pageText, baseTemplateName, siteFolder, path, baseTemplateName);
    // Clearing stays out of the undo record, so Undo cannot bring the replaced elements back from
    // this removal. The disabling and enabling calls belong together; an early return between them
    // would leave the page without undo.
    undoManager_.disableUndoRegistration();
    clearAllGraphics();
    undoManager_.enableUndoRegistration();
    PageOpening::insertInFront(*this, baseGraphics);
    DocumentWindowServices::current().refreshPageBackgroundColor(this);
}

void SKTDocument::resetTemplateName(const QString &name)
{
    for (SKTText *text : textAreas())
        text->setTemplateName(name);
    for (SKTImage *image : images())
        image->setTemplateName(name);
    // Pictures inside a slideshow or a gallery are named through their container, in the inner
    // loops here and below. Rectangles and circles get no pass.
    for (SKTSlideshow *slideshow : slideshows()) {
        slideshow->setTemplateName(name);
        for (const TransformViewPointer &slide : slideshow->imageArray())
            slide->setTemplateName(name);
    }
    for (SKTGalleryGrid *gallery : galleries()) {
        gallery->setTemplateName(name);
        for (const TransformViewPointer &picture : gallery->imageArray())
            picture->setTemplateName(name);
    }
    for (SKTTable *table : tables())
        table->setTemplateName(name);
    for (SKTLine *line : lines())
        line->setTemplateName(name);
}

// With the title "Home" and the file "home%20page.html" the result is "Home (home page.html)", or
// just "Home" when gNameBasedFileNames is set. A title of blanks counts as none and the file name
// stands alone. Without a file the title is returned as it is, "%20" included.
QString SKTDocument::windowTitle() const
{
    const QString pageTitle =
        pageSettings_.pageOfficialName.trimmed().isEmpty() ? QString() : pageSettings_.pageOfficialName;
    if (fileURL_.isEmpty())
        return pageTitle;
    const QString fileName = QFileInfo(fileURL_).fileName();
    QString title = pageTitle;
    // The two-argument arg fills both places in one pass, so a "%20" within the title is not taken
    // for a place marker.
    if (pageTitle.isEmpty())
        title = fileName;
    else if (!gNameBasedFileNames)
        title = QStringLiteral("%1 (%2)").arg(pageTitle, fileName);
    return title.replace(QLatin1String("%20"), QLatin1String(" "));
}

void SKTDocument::updateWindowTitle()
{
    const QString title = windowTitle();
    // An empty title is not announced, so the window keeps the one it had.
    if (!title.isEmpty())
        emit windowTitleChanged(title);
}

QSizeF SKTDocument::canvasSize() const
{
    // Only the exact value 1 selects the page's own size; any other flag value falls to the
    // default width and height.
    if (pageSettings_.docSpecificFixedCanvasFlag == 1)
        return QSizeF(pageSettings_.docSpecificPageWidth, pageSettings_.docSpecificPageHeight);
    return QSizeF(pageSettings_.defaultCanvasWidth(), gCanvasDefaultHeight);
}

// One more than the highest number on the page, or 1 for an empty page. The search starts at the
// smallest int, so negative numbers count as well: a highest of -3 gives -2.
int SKTDocument::findNextGroupNumber() const
{
    if (graphics_.empty())
        return 1;
    int highest = std::numeric_limits<int>::min();
    for (const GraphicPtr &g : graphics_)
        highest = std::max(highest, g->groupNumber());
    // At the largest int the addition would overflow, which is undefined in C++, so the highest
    // number itself is returned there.
    return highest == std::numeric_limits<int>::max() ? highest : highest + 1;
}

int SKTDocument::findMaxScreenHeight() const { return PageExtent::findMaxScreenHeight(graphicPointers()); }

int SKTDocument::findMaxScreenWidth() const { return PageExtent::findMaxScreenWidth(graphicPointers()); }

int SKTDocument::findMinScreenX() const { return PageExtent::findMinScreenX(graphicPointers()); }

int SKTDocument::findMaxScreenWidthForArray(const QList<SKTGraphic *> &graphics)
{
    return PageExtent::findMaxScreenWidthForArray(graphics);
}

int SKTDocument::findMinScreenXForArray(const QList<SKTGraphic *> &graphics)
{
    return PageExtent::findMinScreenXForArray(graphics);
}

void SKTDocument::trimAllObjects(int dx, const QList<SKTGraphic *> &graphics)
{
    PageExtent::trimAllObjects(dx, graphics);
}

void SKTDocument::trimAndCenter()
{
    const QList<SKTGraphic *> all = graphicPointers();
    // The group joins the changes of the separate elements into one undo step.
    UndoGroup trim(undoManager_);
    PageExtent::trimAllObjects(PageExtent::findMinScreenX(all), all);
}

// The pointers are borrowed, in page order, and hold nothing alive; use them before elements are
// removed.
QList<SKTGraphic *> SKTDocument::graphicPointers() const
{
    QList<SKTGraphic *> pointers;
    pointers.reserve(qsizetype(graphics_.size()));
    for (const GraphicPtr &g : graphics_)
        pointers << g.get();
    return pointers;
}

// The first name found wins: the file, then the page path, then the main template, then
// "untitled". Only the last extension is cut off, so "news.old.html" gives "news.old".
QString SKTDocument::createFileName() const
{
    if (!fileURL_.isEmpty())
        return QFileInfo(fileURL_).completeBaseName();
    if (!location_.pagePath.isEmpty())
        return QFileInfo(location_.pagePath).completeBaseName();
    if (!location_.mainTemplateName.isEmpty())
        return QFileInfo(location_.mainTemplateName).completeBaseName();
    return untitledPageName;
}

bool SKTDocument::isFormPage() const
{
    // Either sign is enough, the page type or the file extension, and both are compared with their
    // case.
    return location_.pageFileType == formPageType || location_.pageFileExtension == formPageExtension;
}

bool SKTDocument::validateToolbarItem(const QString &action) const
{
    return !(action == webPreviewAction && isFormPage());
}

// Two separate sources count: the explicit flag and the undo manager's distance from its clean
// point. After setDocumentEdited(true), undoing back to the clean point still leaves the page
// edited.
bool SKTDocument::isDocumentEdited() const
{
    if (gSuppressEditedState)
        return false;
    return edited_ || !undoManager_.isClean();
}

void SKTDocument::setDocumentEdited(bool edited)
{
    edited_ = edited;
    // Clearing the flag has to move the clean point too, or the steps already recorded would keep
    // the page marked as edited.
    if (!edited)
        undoManager_.setClean();
}

// The callback is called once on each path. A true answer comes in two cases: the page has no
// changes, or the user chose "No".
void SKTDocument::canCloseDocument(const std::function<void(bool shouldClose)> &shouldClose)
{
    DocumentWindowServices::current().hideAllDocPanels(this);
    if (!isDocumentEdited()) {
        shouldClose(true);
        return;
    }
    const AlertRequest alert{QStringLiteral("This file has changed"),
                             QStringLiteral("Do you want to save the changes?"),
                             {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")},
                             AlertRequest::Style::Warning};
    const std::optional<int> answer = DialogService::current().runAlert(alert);
    if (answer == 0) {
        // The page stays open after saving, whatever the outcome.
        saveDocument([shouldClose](bool) { shouldClose(false); });
        return;
    }
    // Index 1 is "No", which closes without saving. "Cancel" and an alert without an answer both
    // compare unequal and keep the page open; an empty optional never equals a number.
    shouldClose(answer == 1);
}

void SKTDocument::saveDocument(const std::function<void(bool didSave)> &completion)
{
    saveToChosenPackage(fileURL_.isEmpty() ? askForPackage() : std::optional<QString>(fileURL_), completion);
}

void SKTDocument::saveDocumentAs(const std::function<void(bool didSave)> &completion)
{
    saveToChosenPackage(askForPackage(), completion);
}

void SKTDocument::saveToChosenPackage(const std::optional<QString> &packagePath,
                                      const std::function<void(bool didSave)> &completion)
{
    // No path means the save panel was left without a choice. That counts as not saved, but brings
    // up no alert, unlike a save that fails.
    if (!packagePath) {
        completion(false);
        return;
    }
    const OperationResult saved = reported(saveThisPage(*packagePath, false));
    updateWindowTitle();
    completion(saved.succeeded());
}

// The package's extension is the edition's, or the form pages' own.
std::optional<QString> SKTDocument::askForPackage() const
{
    const QString extension = isFormPage() ? QString::fromLatin1(PackageArchive::formPageExtension) : gDocumentExtension;
    SavePanelRequest request;
    request.title = tr("Save");
    QString proposed = fileURL_.isEmpty() ? pageSettings_.pageOfficialName : QFileInfo(fileURL_).completeBaseName();
    // A page title is free text and may not do as a file name, so one that fails the check is
    // replaced by "untitled".
    if (!DataCentre::isPlainFileName(proposed))
        proposed = untitledPageName;
    request.directory = fileURL_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                           : QFileInfo(fileURL_).absolutePath();
    request.proposedName = extension.isEmpty() ? proposed : proposed + QLatin1Char('.') + extension;
    if (!extension.isEmpty())
        request.allowedExtensions = {extension};
    std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    // The comparison is exact, case included, and looks at the last suffix alone. With the
    // extension "abc", "page" becomes "page.abc" and "page.txt" becomes "page.txt.abc".
    if (chosen && !extension.isEmpty() && QFileInfo(*chosen).suffix() != extension)
        *chosen += QLatin1Char('.') + extension;
    return chosen;
}

OperationResult SKTDocument::askPageToSaveItself(PagePackingQueue *packing)
{
    // A page without a file has nowhere to be written without asking, so it is passed over as a
    // success and does not stop a caller that saves several pages.
    if (fileURL_.isEmpty())
        return OperationResult::success();
    if (gResponsiveLayoutMode) {
        // In responsive mode the publishing step comes first, and its failure ends the method
        // before the package is written. The alert has been shown by then; the caller just gets
        // the result.
        if (OperationResult published = reported(prepForPresentation(true)); !published)
            return published;
    }
    return reported(saveThisPage(fileURL_, false, packing));
}

// Shows an alert for a failure and hands the result on unchanged, so it can be wrapped around a
// call. A direct call of saveThisPage or prepForPresentation shows none from here.
OperationResult SKTDocument::reported(OperationResult result)
{
    if (!result)
        DialogService::current().runAlert(
            {tr("The page could not be saved"), result.errorText(), {tr("OK")}, AlertRequest::Style::Warning});
    return result;
}

OperationResult SKTDocument::saveThisPage(const QString &packagePath, bool publish, PagePackingQueue *packing)
{
    return PageSaving(*this).saveThisPage(packagePath, publish, packing);
}

OperationResult SKTDocument::prepForPresentation(bool publish) { return PageSaving(*this).prepForPresentation(publish); }

OperationResult SKTDocument::exportPublishVersion(const QString &path)
{
    return PageSaving(*this).exportPublishVersion(path);
}

OperationResult SKTDocument::generatePublishVersion() { return PageSaving(*this).generatePublishVersion(); }

QImage SKTDocument::imageWithSubviews() const { return PageSnapshot::imageWithSubviews(*this); }

OperationResult SKTDocument::saveCustomScreenshot(const QImage &image)
{
    return PageSnapshot(*this).saveCustomScreenshot(image);
}

// --- Pictures ------------------------------------------------------------------

QString SKTDocument::getNextImageName(const QList<PageImage> &furtherImages) const
{
    return PageImagePool(*this, furtherImages).nextImageName();
}

bool SKTDocument::isImageNameAlreadyInUse(const PageImage &image, const QList<PageImage> &furtherImages) const
{
    return PageImagePool(*this, furtherImages).isNameInUse(image);
}

// --- Form fields -----------------------------------------------------------------

myTextViewPointer SKTDocument::createNewTextField(int x, int y, int width, int height) const
{
    return FormFieldRecords::createNewTextField(x, y, width, height);
}

myTextViewPointer SKTDocument::createNewParagraph(int x, int y, int width, int height) const
{
    return FormFieldRecords::createNewParagraph(x, y, width, height);
}

myTextViewPointer SKTDocument::createCheckbox(int x, int y) const { return FormFieldRecords::createCheckbox(x, y); }

myTextViewPointer SKTDocument::createRadioButton(int x, int y) const
{
    return FormFieldRecords::createRadioButton(x, y);
}

myTextViewPointer SKTDocument::createSubmitButton(int x, int y) const
{
    // The tag and group number come from the elements now on the page, and this method adds
    // nothing to it. Two buttons made before either is inserted therefore get the same numbers.
    return FormFieldRecords::createSubmitButton(x, y, findNextFormTag(), findNextGroupNumber(),
                                                formSettings_.formSubmitButtonValue);
}

myTextViewPointer SKTDocument::createNewTextLabel(int x, int y) const
{
    return FormFieldRecords::createNewTextLabel(x, y);
}

myTextViewPointer SKTDocument::createNewBotCheckerTextLabel(int x, int y) const
{
    return FormFieldRecords::createNewBotCheckerTextLabel(x, y);
}

// Looks at text elements of the plain text type. With none, or with a negative highest tag, the
// answer is 1; a highest of 0 also gives 1, and 4 gives 5. Unlike group numbers, negative tags do
// not continue upwards.
int SKTDocument::findNextFormTag() const
{
    std::optional<int> highest;
    for (const SKTText *text : textAreas())
        if (text->textType() == TextTypes::Text)
            highest = std::max(highest.value_or(text->formTag()), text->formTag());
    return !highest || *highest < 0 ? 1 : *highest + 1;
}

int SKTDocument::findLastOptionTag(int formTag) const
{
    // The option methods work on the page's text view records, whereas findNextFormTag reads the
    // elements themselves.
    return FormFieldRecords::findLastOptionTag(pageRecords_.textViewArray, formTag);
}

void SKTDocument::syncAllOptionForms() { FormFieldRecords::syncAllOptionForms(pageRecords_.textViewArray); }

void SKTDocument::updateFormOption2(const myTextViewPointer &label)
{
    FormFieldRecords::updateFormOption2(pageRecords_.textViewArray, label);
}

// --- Automatic undo of element changes ------------------------------------

void SKTDocument::startObservingGraphics(const std::vector<GraphicPtr> &graphics)
{
    for (const GraphicPtr &g : graphics) {
        // The element's own shared handle rides with the connection, so a
        // change needs no search of the page.
        connect(g.get(), &SKTGraphic::valueChanged, this,
                [this, weak = std::weak_ptr<SKTGraphic>(g)](const QString &key, const QVariant &oldValue) {
                    // The handle is weak because the element's own connection stores this lambda:
                    // a shared one would make the element keep itself alive. When the element is
                    // already being destroyed the lock fails and the change is dropped.
                    if (const GraphicPtr graphic = weak.lock())
                        observeValueChange(graphic, key, oldValue);
                });
        // The check that ends a move runs a moment after the move's step
        // closed: it joins that step while it is still the newest to undo,
        // and records every value it changes, section places included,
        // which are no undo keys.
        auto joined = std::make_shared<bool>(false);
        connect(g.get(), &SKTGraphic::lateMoveEndWillRun, this, [this, joined] {
            *joined = undoManager_.reopenNewestStep();
            beginInspectorEdit(nullptr);
        });
        // Closes in the reverse order of the opening: the inspector edit first, then the reopened
        // step, and that one only if reopenNewestStep succeeded. The flag is shared by both
        // lambdas and reset here for the next move.
        connect(g.get(), &SKTGraphic::lateMoveEndDidRun, this, [this, joined] {
            endInspectorEdit();
            if (std::exchange(*joined, false))
                undoManager_.endUndoGrouping();
        });
    }
}

void SKTDocument::stopObservingGraphics(const std::vector<GraphicPtr> &graphics)
{
    for (const GraphicPtr &g : graphics)
        disconnect(g.get(), nullptr, this, nullptr);
}

void SKTDocument::beginInspectorEdit(KeyNamer names)
{
    // In nested edits the outermost one supplies the names; an inner namer is ignored. Each level
    // still opens an undo group of its own, so each begin needs its end.
    if (inspectorEditDepth_++ == 0)
        inspectorKeyNames_ = std::move(names);
    undoManager_.beginUndoGrouping();
}

void SKTDocument::endInspectorEdit()
{
    // An end without a begin is ignored. Otherwise it would close a group opened by someone else
    // and push the depth below zero.
    if (inspectorEditDepth_ == 0)
        return;
    undoManager_.endUndoGrouping();
    if (--inspectorEditDepth_ == 0)
        inspectorKeyNames_ = nullptr;
}

// Dropping the table here lets go of this document's handle alone. The undo step registered for it
// holds its own and keeps the old values.
void SKTDocument::observeUndoManagerCheckpoint()
{
    _undoGroupHasChangesToMultipleProperties = false;
    _undoGroupPresentablePropertyName.clear();
    _undoGroupOldPropertiesPerGraphic.reset();
    _undoGroupInsertedGraphics.clear();
    _undoGroupRemovedGraphics.clear();
}

void SKTDocument::observeValueChange(const GraphicPtr &graphic, const QString &key, const QVariant &oldValue)
{
    // The element's undo keys are asked at each change, so a key added to or
    // removed from its set is followed from then on. Elements announce real
    // changes only, so equal values never arrive here.
    if (!recordsEveryKey() && !graphic->keysForValuesToObserveForUndo().contains(key))
        return;
    // Applies during inspector edits as well: recording every key still leaves out those the
    // element reports as set by others.
    if (graphic->isSetByOtherUndoKeys(key))
        return;
    // Undoing this group takes the element off the page whole, so its earlier values are not
    // needed.
    if (_undoGroupInsertedGraphics.contains(graphic.get()))
        return;
    if (!undoManager_.isUndoRegistrationEnabled())
        return;

    // One table and one undo step serve the whole group. The closure shares the table rather than
    // copying it, so old values added after the registration are still replayed.
    if (!_undoGroupOldPropertiesPerGraphic) {
        auto owner = std::make_shared<SKTMapTableOwner>();
        _undoGroupOldPropertiesPerGraphic = owner;
        undoManager_.registerUndo(
            [this, owner, everyKey = recordsEveryKey()] { setGraphicProperties(owner, everyKey); });
    }
    QVariantMap &oldValues = _undoGroupOldPropertiesPerGraphic->valuesFor(graphic);
    // The first old value wins. If x goes from 10 to 20 and then to 30, the table keeps 10, and
    // Undo goes straight back to it.
    if (!oldValues.contains(key))
        oldValues.insert(key, oldValue);

    // Changes made by Undo or Redo leave the action name alone.
    if (!undoManager_.isUndoing() && !undoManager_.isRedoing())
        nameUndoAction(*graphic, key);
}

void SKTDocument::nameUndoAction(const SKTGraphic &graphic, const QString &key)
{
    // Three answers are told apart: a name, an empty name meaning that the key stays silent, and
    // none, which sends the question on to the inspector's namer.
    std::optional<QString> name = graphic.presentablePropertyNameForKey(key);
    // A key that goes with another one (a table's cells following its
    // setting) leaves the step the name that key gives.
    if (name && name->isEmpty())
        return;
    if (!name && inspectorKeyNames_)
        name = inspectorKeyNames_(key);
    if (!name) {
        // An inspector edit also records keys outside the undo set, and those may go without a
        // name. An undo key that nobody names is a mistake in the element's class and is logged.
        if (!graphic.keysForValuesToObserveForUndo().contains(key))
            return;
        qCritical().noquote()
            << QStringLiteral("[[%1 class] keysForValuesToObserveForUndo] returns a set that includes @\"%2\", "
                              "but [[%1 class] presentablePropertyNameForKey:@\"%2\"] returns nil.")
                   .arg(QLatin1String(graphic.metaObject()->className()), key);
        return;
    }
    // A first "Width" gives "Change of Width", and a second "Width" alters nothing. A "Height"
    // after it switches to the text for multiple properties, sets the flag and clears the name,
    // after which neither branch applies until the next checkpoint.
    if (!_undoGroupPresentablePropertyName.isEmpty()) {
        if (!_undoGroupHasChangesToMultipleProperties && _undoGroupPresentablePropertyName != *name) {
            undoManager_.setActionName(tr("Change of Multiple Graphic Properties"));
            _undoGroupHasChangesToMultipleProperties = true;
            _undoGroupPresentablePropertyName.clear();
        }
    } else if (!_undoGroupHasChangesToMultipleProperties) {
        undoManager_.setActionName(tr("Change of %1").arg(*name));
        _undoGroupPresentablePropertyName = *name;
    }
}

// Setting the values makes the elements announce changes again, and observeValueChange gathers
// what they replace into a new table. That table is the step for the opposite direction.
void SKTDocument::setGraphicProperties(const std::shared_ptr<SKTMapTableOwner> &owner, bool everyKey)
{
    // What an inspector edit recorded may lie outside the undo keys: its
    // reversal is recorded whole as well.
    if (everyKey)
        ++replayingEveryKey_;
    for (const auto &[graphic, values] : owner->mapTable) {
        // The move Undo or Redo takes back or makes again was checked with
        // it, or is not to be checked any more.
        graphic->cancelOverlapCheck();
        graphic->setValuesForKeys(values);
    }
    // A counter rather than a flag, paired with the increment above, so the recording of every key
    // ends with the replay that asked for it.
    if (everyKey)
        --replayingEveryKey_;
}
