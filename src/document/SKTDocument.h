#pragma once

#include "FormSettings.h"
#include "MailSettings.h"
#include "PageFolder.h"
#include "PageImage.h"
#include "PageLocation.h"
#include "PageRecordLists.h"
#include "PageSettings.h"
#include "PublishingState.h"
#include "SavingState.h"
#include "model/core/SKTGraphic.h"
#include "model/records/myTextView.h"
#include "platform/OperationResult.h"
#include "platform/UndoManager.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PagePackingQueue;
class SKTCircle;
class SKTGalleryGrid;
class SKTImage;
class SKTLine;
class SKTMapTableOwner;
class SKTRectangle;
class SKTSlideshow;
class SKTTable;
class SKTText;

// The page being edited: its elements in stacking order (index 0 in front),
// its settings as the page file carries them, where it lies on disk, and the
// per-page state of saving, publishing, mail and profiles.
//
// Elements enter and leave only through insertGraphics() and
// removeGraphicsAtIndexes(), both undoable (an empty index set does
// nothing). Changes of an element's undoable attributes are recorded by the
// document itself, whoever makes them: the code that changes an element
// registers nothing. A user action becomes one
// undo step by opening an UndoGroup on undoManager() around its changes.
class SKTDocument : public QObject {
    Q_OBJECT

public:
    using GraphicPtr = std::shared_ptr<SKTGraphic>;
    // Ascending, without repeats.
    using IndexSet = QList<int>;

    explicit SKTDocument(QObject *parent = nullptr);
    ~SKTDocument() override;

    UndoManager &undoManager() { return undoManager_; }

    // --- Inspector edits -------------------------------------------------------
    // The readable name of a key for the Undo menu, or none.
    using KeyNamer = std::function<std::optional<QString>(const QString &key)>;
    // One edit in the inspector is one undo group. While it lasts, every key
    // an element changes is recorded (the first old value per element and
    // key), not only the element's undo keys, so that undoing the edit
    // restores what it wrote. names names the keys the element does not;
    // keys neither names are recorded without naming the step. Edits nest;
    // the names of the outermost one hold.
    void beginInspectorEdit(KeyNamer names);
    void endInspectorEdit();
    // Names the open step after a key an edit set in one of the element's
    // records (a table's cell) rather than on the element, as a change of
    // the element's key would name it.
    void nameEditOfKey(const SKTGraphic &graphic, const QString &key) { nameUndoAction(graphic, key); }

    // --- Elements ----------------------------------------------------------
    const std::vector<GraphicPtr> &graphics() const { return graphics_; }
    int graphicsCount() const { return int(graphics_.size()); }
    SKTGraphic *graphicAt(int index) const { return graphics_.at(size_t(index)).get(); }
    int indexOfGraphic(const SKTGraphic *graphic) const;

    // The elements take the given indexes (ascending, one per element, each at
    // most the count at its turn). An index set that breaks these rules is
    // refused whole: nothing changes and the answer is false.
    bool insertGraphics(const std::vector<GraphicPtr> &graphics, const IndexSet &indexes);
    // The indexes must be ascending, without repeats and on the page; else
    // nothing is removed and the answer is false.
    bool removeGraphicsAtIndexes(const IndexSet &indexes);
    void insertGraphic(GraphicPtr graphic, int index);
    void removeGraphicAtIndex(int index);
    // Behind every other element.
    void addInGraphics(GraphicPtr graphic);
    void clearAllGraphics();

    // The elements of the kind or of a kind derived from it, in stacking order.
    template <typename Kind>
    QList<Kind *> graphicsOfKind() const
    {
        QList<Kind *> result;
        for (const GraphicPtr &g : graphics_)
            if (auto *graphic = qobject_cast<Kind *>(g.get()))
                result << graphic;
        return result;
    }
    QList<SKTRectangle *> rectangles() const;
    QList<SKTCircle *> circles() const;
    QList<SKTLine *> lines() const;
    QList<SKTText *> textAreas() const;
    QList<SKTImage *> images() const;
    QList<SKTSlideshow *> slideshows() const;
    QList<SKTGalleryGrid *> galleries() const;
    QList<SKTTable *> tables() const;

    // The records the page reader filled for the last page read.
    const PageRecordLists &pageRecords() const { return pageRecords_; }
    PageRecordLists &pageRecords() { return pageRecords_; }

    // --- Reading the page ------------------------------------------------------
    // The page document package the page is read from and saved to; none
    // for a page never saved.
    QString fileURL() const { return fileURL_; }
    void setFileURL(const QString &path) { fileURL_ = path; }
    // (Re)reads the page from the package at fileURL() (PageOpening): its
    // elements, settings and work folders, with nothing left to undo. When
    // the package cannot be read the answer is a message for the user, the
    // document stays as it was and fileURL() goes back to the package last
    // read (none for a new page), so the page is never saved over a package
    // it could not read.
    OperationResult refreshDocument(const QString &siteFolder = {});
    // Replaces the page's elements by those of the open site's base
    // template ("basetemplate.html" in the site folder), which take the
    // template name "basetemplate"; nothing happens when it is not there.
    // No undo is recorded.
    void applyAutoBaseTemplate();
    // The text with every "[PAGE_NUMBER]" replaced by the page's position in
    // its window's page list (from 0, so the first page after the base
    // template reads 1); unchanged outside a site.
    QString replacePageNumbers(const QString &text) const;
    // Gives the elements of the kinds that carry a page's template name
    // (texts, images, slideshows and galleries with their pictures, tables,
    // lines) the name; rectangles and circles keep theirs.
    void resetTemplateName(const QString &name);
    // The title of the page's windows: the page title, followed by the
    // package's file name in parentheses unless the edition names files
    // after titles; the file name alone for a page without a title (a
    // title of blanks, as a profile without names gets, counts as none).
    QString windowTitle() const;
    // Announces windowTitle() when it is not empty.
    void updateWindowTitle();

    // --- Page queries --------------------------------------------------------
    // The page's own size when docSpecificFixedCanvasFlag is 1, else the
    // default canvas size: the e-mail page's width or the edition's, and the
    // edition's height.
    QSizeF canvasSize() const;
    // Announces a change of canvasSize() after a change of the values above.
    void canvasSizeDidChange() { emit canvasSizeChanged(); }
    QColor pageBackgroundColor() const { return pageSettings_.pageColor; }
    // One more than the highest group number on the page (so -98 when every
    // element is ungrouped); 1 for an empty page.
    int findNextGroupNumber() const;
    // The page's extent (PageExtent): the bottom edge lowest down, 50 when
    // nothing counts; the right edge farthest right, 200 when nothing counts;
    // the left edge farthest left, 0 when nothing counts.
    int findMaxScreenHeight() const;
    int findMaxScreenWidth() const;
    int findMinScreenX() const;
    // The same measures over a list of elements (1 for a right edge of 0, 0
    // for no left edge).
    static int findMaxScreenWidthForArray(const QList<SKTGraphic *> &graphics);
    static int findMinScreenXForArray(const QList<SKTGraphic *> &graphics);
    // Moves the elements that count left by dx, cut to whole points.
    static void trimAllObjects(int dx, const QList<SKTGraphic *> &graphics);
    // Moves the whole page left until its leftmost element starts at 0, as
    // one undo step.
    Q_INVOKABLE void trimAndCenter();
    // The elements in stacking order, as plain pointers.
    QList<SKTGraphic *> graphicPointers() const;
    bool isFormPage() const;
    // The page's base name: its package's name without the extension, else
    // its page file's, else the main template's, else "untitled".
    QString createFileName() const;
    // Every toolbar action is enabled except the web preview on form pages.
    bool validateToolbarItem(const QString &action) const;

    // --- Edited state and closing -------------------------------------------
    bool isDocumentEdited() const;
    // Marks the page as changed or unchanged since it was last saved.
    void setDocumentEdited(bool edited);
    // Asks, when the page has unsaved changes, whether to save it first, and
    // tells shouldClose whether the close may go on. "Yes" saves and keeps the
    // page open.
    void canCloseDocument(const std::function<void(bool shouldClose)> &shouldClose);

    // --- Saving (PageSaving) ------------------------------------------------
    // Saves the page into its package, or into one chosen in the save panel
    // when it has none (a cancelled panel saves nothing), then reports
    // whether it was saved. A failure is shown to the user.
    virtual void saveDocument(const std::function<void(bool didSave)> &completion);
    // Saves the page into a package chosen in the save panel.
    void saveDocumentAs(const std::function<void(bool didSave)> &completion);
    // The save before the page is left, previewed, published or printed:
    // into its package (in the responsive editions after writing the
    // published page). A failure is shown to the user and answered, so that
    // whatever was to follow can stop; a page without a package saves
    // nothing. Given a packing queue, the thumbnails and the package are
    // written by it.
    OperationResult askPageToSaveItself(PagePackingQueue *packing = nullptr);
    // The whole save into the package at the path (PageSaving).
    OperationResult saveThisPage(const QString &packagePath, bool publish, PagePackingQueue *packing = nullptr);
    OperationResult prepForPresentation(bool publish);
    OperationResult exportPublishVersion(const QString &path);
    OperationResult generatePublishVersion();

    // --- Pictures of the page (PageSnapshot) -------------------------------
    QImage imageWithSubviews() const;
    // Makes the image the page's thumbnails and announces its new icon.
    OperationResult saveCustomScreenshot(const QImage &image);

    // --- Settings and state, one value each --------------------------------
    // A change of the page's fixed canvas size is announced with
    // canvasSizeDidChange().
    PageSettings &pageSettings() { return pageSettings_; }
    const PageSettings &pageSettings() const { return pageSettings_; }
    PageLocation &location() { return location_; }
    const PageLocation &location() const { return location_; }
    SavingState &savingState() { return savingState_; }
    const SavingState &savingState() const { return savingState_; }
    PublishingState &publishingState() { return publishingState_; }
    const PublishingState &publishingState() const { return publishingState_; }
    FormSettings &formSettings() { return formSettings_; }
    const FormSettings &formSettings() const { return formSettings_; }
    MailSettings &mailSettings() { return mailSettings_; }
    const MailSettings &mailSettings() const { return mailSettings_; }

    // --- Pictures ------------------------------------------------------------
    // The next free picture name (PageImagePool) among the page's pictures
    // and the further ones not yet on the page.
    QString getNextImageName(const QList<PageImage> &furtherImages = {}) const;
    bool isImageNameAlreadyInUse(const PageImage &image, const QList<PageImage> &furtherImages = {}) const;
    // The folder of the page's media (PageFolder); none when there is none.
    std::optional<QString> pageFolderPath() { return pageFolder_.path(location_.pagePath); }
    std::optional<QString> existingPageFolderPath() const { return pageFolder_.existingPath(location_.pagePath); }
    // The names of the pictures of every element taken off the page since
    // it opened, which Undo or Redo may bring back.
    const QSet<QString> &picturesTakenOff() const { return picturesTakenOff_; }

    // --- Form fields ------------------------------------------------------------
    // New records of form fields (FormFieldRecords); the submit button
    // takes the next form tag and group number and the form's button text.
    myTextViewPointer createNewTextField(int x, int y, int width, int height) const;
    myTextViewPointer createNewParagraph(int x, int y, int width, int height) const;
    myTextViewPointer createCheckbox(int x, int y) const;
    myTextViewPointer createRadioButton(int x, int y) const;
    myTextViewPointer createSubmitButton(int x, int y) const;
    myTextViewPointer createNewTextLabel(int x, int y) const;
    myTextViewPointer createNewBotCheckerTextLabel(int x, int y) const;
    // One above the highest form tag of the page's "Text" texts; 1 when there
    // is none or it is negative.
    int findNextFormTag() const;
    // The text records of the page read last (pageRecords()), among them a
    // stored form page's fields.
    const QList<myTextViewPointer> &textViewArray() const { return pageRecords_.textViewArray; }
    QList<myTextViewPointer> &textViewArray() { return pageRecords_.textViewArray; }
    int findLastOptionTag(int formTag) const;
    void syncAllOptionForms();
    void updateFormOption2(const myTextViewPointer &label);

signals:
    void graphicsInserted(const SKTDocument::IndexSet &indexes);
    // The removed elements are still alive while this is emitted.
    void graphicsRemoved(const SKTDocument::IndexSet &indexes, const QList<SKTGraphic *> &removed);
    void canvasSizeChanged();
    void windowTitleChanged(const QString &title);

private:
    bool isValidInsertion(const std::vector<GraphicPtr> &graphics, const IndexSet &indexes) const;
    bool isValidRemoval(const IndexSet &indexes) const;
    void startObservingGraphics(const std::vector<GraphicPtr> &graphics);
    void stopObservingGraphics(const std::vector<GraphicPtr> &graphics);
    void observeValueChange(const GraphicPtr &graphic, const QString &key, const QVariant &oldValue);
    void observeUndoManagerCheckpoint();
    void registerSubmitButtonValueUndo();
    void restoreSubmitButtonValue(const QString &value);
    void setGraphicProperties(const std::shared_ptr<SKTMapTableOwner> &owner, bool everyKey);
    void nameUndoAction(const SKTGraphic &graphic, const QString &key);
    bool recordsEveryKey() const { return inspectorEditDepth_ > 0 || replayingEveryKey_ > 0; }
    std::optional<QString> askForPackage() const;
    void saveToChosenPackage(const std::optional<QString> &packagePath,
                             const std::function<void(bool didSave)> &completion);
    static OperationResult reported(OperationResult result);

    UndoManager undoManager_;
    std::vector<GraphicPtr> graphics_;
    PageSettings pageSettings_;
    PageLocation location_;
    SavingState savingState_;
    PublishingState publishingState_;
    FormSettings formSettings_;
    MailSettings mailSettings_;
    PageFolder pageFolder_;
    PageRecordLists pageRecords_;
    QString fileURL_;
    // The package of the last reading that succeeded.
    QString readFileURL_;
    bool edited_ = false;

    // The current undo group (since the last checkpoint). The elements it
    // brought onto the page as new, whose changes undoing their insertion
    // takes back anyway; and those it took off, which are not new when they
    // come back (a move in stacking order).
    QSet<const SKTGraphic *> _undoGroupInsertedGraphics;
    QSet<const SKTGraphic *> _undoGroupRemovedGraphics;
    QSet<QString> picturesTakenOff_;
    std::shared_ptr<SKTMapTableOwner> _undoGroupOldPropertiesPerGraphic;
    QString _undoGroupPresentablePropertyName;
    bool _undoGroupHasChangesToMultipleProperties = false;

    // Inspector edits under way, their key names, and replays of recorded
    // values (undo and redo of such edits record every key again).
    int inspectorEditDepth_ = 0;
    KeyNamer inspectorKeyNames_;
    int replayingEveryKey_ = 0;
};
