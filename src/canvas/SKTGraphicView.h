#pragma once

#include "CanvasClipboard.h"
#include "CodeEditorWindowController.h"
#include "DrawingBoundsIndex.h"
#include "FrameRepaint.h"
#include "GraphicSelection.h"
#include "PageQueries.h"
#include "PopoverSlot.h"
#include "SKTGrid.h"
#include "SectionLayoutEngine.h"
#include "canvas/arrange/SelectionAlignment.h"
#include "canvas/arrange/StyleSources.h"
#include "canvas/factories/BadgeFactory.h"
#include "canvas/factories/FactoryCanvas.h"
#include "canvas/factories/FormBuilder.h"
#include "canvas/factories/ImageFactory.h"
#include "canvas/factories/LineArguments.h"
#include "canvas/factories/LineFactory.h"
#include "canvas/factories/PictureFailures.h"
#include "canvas/menus/CanvasHeldReferences.h"
#include "canvas/menus/CanvasMenuState.h"
#include "document/SKTDocument.h"
#include "model/drawing/DrawingView.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "platform/Scheduler.h"

#include <QBrush>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CanvasContextMenu;
class CanvasMenuPredicates;
class QAction;
class CanvasDrag;
class CanvasDropFactories;
class MultipleShapesPopover;
class SavedTextCommands;
class DropTarget;
class ImageImportCommands;
class GridSettingsWindows;
class PictureCommands;
class PropertyPopovers;
class QScrollArea;
class StackingMoves;
class SKTGraphic;
class SKTLine;
class SKTSlideshow;
class SKTText;
class SectionEditorWindowController;
struct TextBoxArguments;

// The design canvas: draws a page's elements back to front on the page colour
// and the grid, with the selection handles, and lets one element at a time be
// edited in place. It keeps no model of its own: the element array is the
// bound page document's and the selection the bound GraphicSelection's, and
// every edit goes through them.
//
// Redrawing is by rectangle: an element's change repaints its old and new
// drawing bounds, a selection change the elements whose selection state
// changed. Only binding, the grid and gRedrawOnGraphicChange repaint it all.
// While a drag is under way, what it marks is repainted once per frame
// (FrameRepaint). The elements are filed by drawing bounds
// (DrawingBoundsIndex), so a repaint, a hit test or a rubber band looks only
// at the elements near it.
//
// Coordinates are the page's: origin at its top left, y growing downwards.
// The widget is the canvas size times the view scale that the zooming scroll
// view sets.
//
// The mouse selects, moves, resizes and draws rubber bands (one CanvasDrag
// from press to release); the keyboard nudges and deletes. Each user action
// is one undo group, named after it.
//
// New elements come from the factories (canvas/factories), which reach the
// page through the canvas as their FactoryCanvas; the canvas keeps thin
// entry points under the commands' names. In the responsive layout they
// place elements through the canvas's SectionLayoutEngine, whose cell
// lookups make the section found the selected table. Drops are its
// DropTarget's.
class SKTGraphicView : public QWidget, public FactoryCanvas {
    Q_OBJECT

public:
    using IndexSet = SKTDocument::IndexSet;

    explicit SKTGraphicView(QWidget *parent = nullptr);
    ~SKTGraphicView() override;

    // --- Bindings ----------------------------------------------------------
    // Binding again first undoes the earlier binding.
    void bindGraphics(SKTDocument *document);
    void unbindGraphics();
    SKTDocument *boundDocument() const { return _graphicsContainer; }
    void bindSelectionIndexes(GraphicSelection *selection);
    void unbindSelectionIndexes();
    SKTGrid *grid() const { return _grid; }
    void setGrid(SKTGrid *grid);

    // --- Model access ------------------------------------------------------
    // Empty when unbound.
    const std::vector<SKTDocument::GraphicPtr> &graphics() const;
    // The page document behind the bound array, for inserting and removing
    // elements. Asking while unbound is a programming error: none then.
    SKTDocument *mutableGraphics() const;
    IndexSet selectionIndexes() const;
    // Every selection change goes through here; the inspector follows. The
    // canvas must be bound to a selection.
    void changeSelectionIndexes(const IndexSet &indexes);
    // The element's index joins or leaves the selection.
    void manuallySelectGraphic(SKTGraphic *graphic);
    void manuallyRemoveGraphic(SKTGraphic *graphic);
    // In index order: topmost first.
    QList<SKTGraphic *> selectedGraphics() const;
    // The bound page's elements of the kind, in stacking order; none when
    // unbound.
    template <typename Kind>
    QList<Kind *> graphicsOfKind() const
    {
        return _graphicsContainer ? _graphicsContainer->graphicsOfKind<Kind>() : QList<Kind *>();
    }
    QList<SKTText *> textAreas() const;
    QList<SKTImage *> images() const;
    QList<SKTSlideshow *> slideshows() const;
    QList<SKTGalleryGrid *> galleries() const;
    QList<SKTTable *> tables() const;
    // Hit tests, groups, sections and form options of the bound page, seen
    // with the current selection.
    PageQueries queries() const;
    // The bound page's elements by the drawing bounds this canvas last
    // learnt; brought up to date first.
    DrawingBoundsIndex &drawingBoundsIndex() const;
    // An element's drawing bounds at this canvas's zoom: below 100 % its
    // handles reach further.
    QRectF drawingBoundsOf(SKTGraphic &graphic) const;
    QRectF withHandleReach(const QRectF &drawingBounds) const;

    // --- Size and scale ----------------------------------------------------
    QSizeF frameSize() const { return _frameSize; }
    // The page's canvas size, in page coordinates.
    void setFrameSize(const QSizeF &size);
    double viewScale() const { return _viewScale; }
    void setViewScale(double scale);
    // The colour target of the window's inspector, handed to the elements
    // this canvas draws.
    int colorTarget() const { return _drawingView.colorTarget; }
    void setColorTarget(int target) { _drawingView.colorTarget = target; }
    // The widget pixels that show a rectangle of the page, and back.
    QRect viewRectForCanvasRect(const QRectF &rect) const;
    QRectF pageRectForViewRect(const QRect &rect) const;

    // --- Page and drawing state --------------------------------------------
    // The page background. A transparent page ("CLEAR0") has its colour
    // replaced when drawn: by the transparency pattern, by clear or by white.
    QBrush pageColor() const { return _pageColor; }
    void setPageColor(const QBrush &color) { _pageColor = color; }
    QString pageColorHexString() const { return _pageColorHexString; }
    void setPageColorHexString(const QString &hex) { _pageColorHexString = hex; }
    // Draw a transparent page clear instead of with the pattern (picture
    // export without watermark).
    bool clearBackground() const { return _clearBackground; }
    void setClearBackground(bool clear) { _clearBackground = clear; }
    // Off for a canvas that draws the page as it is published.
    void setShowsEditingAids(bool shows) { _drawingView.showsEditingAids = shows; }
    // Elements are not drawn while set; page colour and grid still are.
    bool pauseDrawGraphicFlag() const { return _pauseDrawGraphicFlag; }
    void setPauseDrawGraphicFlag(bool pause) { _pauseDrawGraphicFlag = pause; }
    // The folder of the page being edited, refreshed on every draw.
    QString tempPagePath() const { return _tempPagePath; }
    // The last mouse-down, mouse-move end or drop point on the page.
    QPointF lastTouchPoint() const override { return _lastTouchPoint; }
    void setLastTouchPoint(const QPointF &point) { _lastTouchPoint = point; }
    // What a paste cascades by: every mouse move of the selection adds its
    // displacement, so a pasted copy, moved and pasted again, cascades by
    // the user's own step.
    QPointF pasteCascadeDelta() const { return _clipboard.cascade().delta(); }
    void addToPasteCascadeDelta(const QPointF &delta) { _clipboard.cascade().addToDelta(delta); }
    // Selection handles are not drawn while set (during a mouse move and
    // shortly after a nudge). A change redraws the selection.
    bool isHidingHandles() const { return _isHidingHandles; }
    void setHidingHandles(bool hiding);
    // Whether a paint leaves out the elements that opaque ones above hide
    // wholly (as it does unless told otherwise); what it shows is the same
    // either way.
    bool cullsHiddenGraphics() const { return _cullsHiddenGraphics; }
    void setCullsHiddenGraphics(bool culls) { _cullsHiddenGraphics = culls; }
    // The rubber band being drawn; the zero rectangle when there is none.
    QRectF marqueeSelectionBounds() const { return _marqueeSelectionBounds; }
    void setMarqueeSelectionBounds(const QRectF &bounds);

    // --- Drawing -----------------------------------------------------------
    // Draws the page inside the rectangles (page coordinates; the painter
    // maps page coordinates to the device): page colour, grid, the elements
    // that reach into a rectangle from the back to the front, each clipped to
    // its drawing bounds, and the handles of the selected ones.
    void drawRect(QPainter &painter, const QList<QRectF> &dirtyRects);
    void setNeedsDisplayInRect(const QRectF &rect);

    // --- In-place editing ----------------------------------------------------
    // Shows the element's in-place editor, if it has one: a widget of its
    // own, or a text editor made from the text editing session it opens.
    // Nothing may be edited already.
    void startEditingGraphic(SKTGraphic *graphic);
    // The element takes back what was edited and the editor goes.
    void stopEditing();
    SKTGraphic *editingGraphic() const { return _editingGraphic; }
    QWidget *editingView() const { return _editingView; }

    // --- Keyboard: nudging and deleting ------------------------------------------
    // The arrow keys: one point, y growing downwards.
    void moveLeft() { moveSelectedGraphicsByX(-1, 0); }
    void moveRight() { moveSelectedGraphicsByX(1, 0); }
    void moveUp() { moveSelectedGraphicsByX(0, -1); }
    void moveDown() { moveSelectedGraphicsByX(0, 1); }
    // Moves the selection with its group members (no grid snapping), one
    // undo step "Nudge"; nothing without a selection.
    void moveSelectedGraphicsByX(double dx, double dy);
    // Hides the handles until HandleShowingDelay after the last call.
    void hideHandlesMomentarily();
    static constexpr std::chrono::milliseconds HandleShowingDelay{500};
    // The Delete command (delete is a word of the language): removes the
    // selection with the buttons of selected option labels and, in the
    // responsive layout, the handle bars and (once confirmed) the contents of
    // selected sections; one undo step "Delete". The layer list follows.
    void delete_();
    void deleteBackward() { delete_(); }
    void deleteForward() { delete_(); }
    // The option buttons of selected option labels join the selection.
    void fetchAllPartnerViews();
    // The handle bars of selected sections join the selection and, once the
    // user confirms, their contents; a refusal empties the selection.
    void checkForSelectedSections();

    // --- Undo and redo ------------------------------------------------------------
    // Undo or redo the page's last step and select what it brought back or
    // changed; the selection stays when it touched nothing that remains.
    void undo();
    void redo();

    // --- Selection commands of other parts of the window -----------------------------
    // The element at the index (a layer-list row) joins the selection.
    void manuallySelectObject(int objectIndex);

    // --- Table cells ----------------------------------------------------------------
    // The table, section or grid structure that table commands work on and
    // whose cells the mouse marks.
    SKTTable *selectedTable() const override { return _held.table; }
    // The caller names the command asking; it is not used.
    void assignNewSelectedTable(SKTTable *table, const QString &caller);
    // The gallery and the slideshow that picture commands work on.
    SKTGalleryGrid *selectedGalleryGrid() const { return _held.gallery; }
    void setSelectedGalleryGrid(SKTGalleryGrid *gallery) { _held.gallery = gallery; }
    SKTSlideshow *selectedSlideshow() const { return _held.slideshow; }
    void setSelectedSlideshow(SKTSlideshow *slideshow) { _held.slideshow = slideshow; }
    // The picture element whose click-to-enlarge state the context menu
    // shows.
    SKTImage *selectedImage() const { return _held.image; }
    void setSelectedImage(SKTImage *image) { _held.image = image; }
    // The HTML snippet the code editor works on, the text box of the saved
    // texts.
    SKTText *selectedSnippet() const { return _held.snippet; }
    SKTText *selectedTextbox() const { return _held.textbox; }
    // The text whose style the style commands and the branch command take.
    SKTText *styleTextbox() const { return _held.styleTextbox; }
    void setStyleTextbox(SKTText *text) { _held.styleTextbox = text; }
    // Exactly one table is selected, which becomes the selected table; true
    // unless it is a section or a drop-down menu.
    bool allowCellCheckmark();
    // Exactly one element is selected and it is the selected table, a
    // section.
    bool determineIfSectionHasAlreadyBeenSelected() const;
    void deselectAllSelectedTableCells();
    void deselectAllSelectedTableCellsExcept(SKTGraphic *table);
    // Toggles the mark of the selected table's cell under the last touch
    // point: one marked cell per section, several per table.
    void markSelectedTableCell();

    // --- Element factories ------------------------------------------------------------
    // What the factories ask of the canvas; the page must be bound.
    SKTDocument &document() override { return *mutableGraphics(); }
    std::optional<QPointF> visibleAreaOrigin() const override;
    double zoomFactor() const override { return _viewScale; }
    SectionLayoutEngine &sections() override { return _sections; }
    DialogService &dialogs() override;

    // Each adds to the bound page (nothing when unbound), selects nothing
    // and names no undo step: the command calling it is the undo group.
    SKTText *addTextBox(const TextBoxArguments &arguments);
    void addPersonalizationTag(const QString &tag, const QPointF &point);
    void addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                   int zoomBubbleFlag);
    ImageFactory::Result addImageIntoArray(const ImageArguments &arguments);
    void addIndividual_drag(const QPointF &point);
    void addQuibLink_drag(const QPointF &point);
    // The page's next free picture name; none when unbound.
    QString getNextImageName() const;
    // The stored original's path (OriginalImageStore); none when it could
    // not be stored.
    std::optional<QString> saveOriginalImage(const QImage &picture, const QString &imageName, const QString &type,
                                             const QSizeF &imageSize);
    // The video copied into the page folder under the selected section's
    // background video name (BackgroundVideoStore).
    std::optional<QString> saveOriginalBackgroundVideo(const QString &videoPath);
    // The page folder; empty when there is none.
    QString getCurrentDocPath();
    // Where menu commands insert (InsertionPoints); in the responsive layout
    // a section is made sure of there first (SectionGuarantee), so only
    // commands ask.
    QPointF calculateOriginPoint();
    // A text box or shape of the default palette entry at the index, one
    // undo step (PaletteFactory); nothing for an index outside the palette.
    void addNewSelectedTextView(int tag);
    void addNewShape(int tag);
    // The property of a sender that holds the index it stands for.
    static constexpr const char *SenderTagProperty = "tag";
    SKTText *convertTextViewToSKTGraphic(myTextView &record);
    // The form field groups (FormBuilder) at a point.
    void addTextField_drag(const QPointF &point);
    void addEmailTextField_drag(const QPointF &point);
    void addParagraph_drag(const QPointF &point);
    void addMultipleChoice_drag(const QPointF &point);
    void addCheckboxes_drag(const QPointF &point);
    void addSubmitButton_drag(const QPointF &point);
    void addBotCheckerTextField_drag(const QPointF &point);
    SKTLine *addTrueLine(const LineArguments &arguments);
    // The palette's line of the code at the drop point (LineFactory); none
    // for a code that is no line.
    SKTLine *addPaletteLine(const QString &code, const QPointF &point);

    // --- Sections -----------------------------------------------------------------------
    // The section's handle bar (SectionFactory), added into the command
    // that is making the section; nothing when unbound.
    void addHandleBarForSection(SKTTable *section);
    // A page read before it had a window got no handle bars for its sections
    // (they come through the window): each section without one gets a group
    // of its own and its bar. Nothing to undo, nothing edited.
    void giveSectionsTheirHandleBars();
    // The pages of the editor window's site, in page-list order.
    QList<SitePage> siteIconArray() const override;
    // The rectangle of the section cell under the point; the zero rectangle
    // when there is none (SectionLayoutEngine).
    QRectF grabOverLappingSectionCell(const QPointF &point) { return _sections.grabOverLappingSectionCell(point); }
    // Always false: the context menu offers no section editor. One selected
    // section becomes the selected table.
    bool showSectionEditorFlag();
    // Exactly one element is selected and it is a section or section
    // template.
    bool hasOneSectionSelected() const;
    // The section column editor on the one selected section, which becomes
    // the selected table; nothing when the selected table is no section.
    // Not a slot: the editor window answers the menu command.
    void configureSectionWindowController();
    // Writes the editor's columns into the selected section as one undo
    // step (SectionColumns) and closes the editor.
    void saveSectionEditorWindowController();
    void hideSectionEditorWindowController();
    // Made on first use, kept for the canvas's life; none before.
    SectionEditorWindowController *sectionEditorWindowController() const;

    // --- Galleries, slideshows and panels (PictureCommands) ------------------------------
    // Each adds on top of the bound page (nothing when unbound) and holds
    // what it made for the commands that follow: a gallery as the selected
    // gallery with the last touch point at its origin, a slideshow as the
    // selected slideshow, a photo panel as the selected table with the
    // touch point in its photo.
    void addImageGallery_drag(const QPointF &point);
    void addEnlargeablePhoto_drag(const QPointF &point);
    void addSlideshow_drag(const QPointF &point);
    void addCollapsibleTextPanel(const QPointF &point);
    void addCollapsibleImagePanel(const QPointF &point);
    void addPhoto_Hover_Caption(const QPointF &point);
    // Picture files into the selected gallery or table from the spot under
    // the last touch point, or as slides of the selected slideshow; nothing
    // when that has left the page. The caller tells the user of failures.
    PictureFailures proceedsToAddGalleryImages(const QStringList &paths);
    PictureFailures proceedsToAddGalleryImagesToTable(const QStringList &paths);
    PictureFailures proceedsToAddSlideshowImage(const QStringList &paths);
    // Whether the selected gallery's picture under the last touch point
    // can move one spot that way.
    bool moveImageUpShown() const;
    bool moveImageDownShown() const;
    bool moveImageLeftShown() const;
    bool moveImageRightShown() const;
    // One element is selected and it is a slideshow (with slides), which
    // becomes the selected slideshow.
    bool slideShowOptionsShown();
    bool slideShowImageEditingOptionsShown();
    // The selected image's click-to-enlarge flag is 1.
    bool isItAlreadyEnlarged() const;
    // The link popover's save: the current slide of the selected slideshow
    // takes the link, and the popover closes.
    void saveSlideLink(const QString &link);
    // --- Pictures from files and backgrounds (ImageImportCommands) ------------------------
    // An open panel, then the chosen pictures or PDF pages at the point.
    void addNewImage_drag(const QPointF &point);
    void addNewPDF_drag(const QPointF &point);
    // The selected section plays no video, then takes a chosen picture
    // behind its cells; the window that picks its video and picture.
    void addSectionBackgroundImage();
    void launchVideoBackgroundWindowController();
    bool doesSelectedTableContainBackgroundPattern() const;
    ImageImportCommands &imageImportCommands() { return *_imageImportCommands; }
    // The canvas's one popover.
    PopoverSlot &quibPopOver() { return _quibPopOver; }
    PictureCommands &pictureCommands() { return *_pictureCommands; }
    // The current slide of the held slideshow in the link popover.
    void linkSlide();

    // --- Property popovers (PropertyPopovers) ------------------------------------------------
    bool tooltipShown();
    void applyTooltip();
    void saveTooltip();
    void applyLayerIndex();
    void saveLayerIndex();
    bool linkShown();
    void applyLinkPopOver();
    void updateHyperLink();
    void saveLink();
    PropertyPopovers &propertyPopovers() { return *_propertyPopovers; }

    // --- Branches, zoom bubbles, snippet sizes and saved texts ----------------------------
    MultipleShapesPopover &multipleShapes() { return *_multipleShapes; }
    SavedTextCommands &savedTexts() { return *_savedTexts; }
    // One zoom bubble is selected and a picture lies under it.
    bool shouldShowCreateZoomBubble() const;
    // In the absolute layout, one HTML snippet is selected, which becomes
    // the selected snippet.
    bool showAutoAdjustSnippetSize();
    // --- Style copies, screen width and layer indexes ----------------------------------------
    bool grabCopyStyleShown() const;
    bool applyPasteStyleShown() const;
    const StyleSources &styleSources() const { return _styleSources; }
    // One text that is not (is) matched to the screen width.
    bool matchScreenWidthShown() const;
    bool unMatchScreenWidthShown() const;
    // Prepares existingZIndex, which the layer-index popover shows; true
    // with any selection.
    bool manualLayerIndexShown();
    QString existingZIndex() const { return _existingZIndex; }
    bool removeManualLayerIndexShown() const;

    // --- Context menu and menu validation ------------------------------------------------
    // The menu a right click opens, its items shown for the selection then.
    CanvasContextMenu *contextMenu();
    // What menu validation reads of the canvas and its page now; its
    // command predicates ask this canvas, which outlives the validation.
    CanvasMenuState menuState();
    // Shows or hides the item for the command's action, retitles it and
    // answers whether it is enabled (CanvasMenuValidation); an item the
    // edition hid for good stays hidden. The context menu's separators
    // follow the items that carry them.
    bool validateMenuItem(QAction *item, const QString &action);
    // The items named by their actions (object names), enabled or not.
    void validateMenuItems(const QList<QAction *> &items);
    // A main-menu item of one of the canvas's actions, as a menu opens or
    // its shortcut is pressed.
    Q_INVOKABLE bool validateMenuItem(QObject *item);
    // The property of a main-menu item that holds its action.
    static constexpr const char *MenuActionProperty = "routedAction";
    static constexpr const char *HiddenForGoodProperty = "hiddenForGood";
    // The code editor, once it was asked for.
    CodeEditorWindowController *codeEditorWindowController() const { return _codeEditorWindowController; }
    // The table and gallery grid windows, made on first use.
    GridSettingsWindows &gridSettingsWindows();
    // The last picture file made into an element.
    QString tempImagePath() const { return _tempImagePath; }
    void setTempImagePath(const QString &path) { _tempImagePath = path; }

    // --- Drops ----------------------------------------------------------------------
    DropTarget &dropTarget() { return *_dropTarget; }

    // --- Clipboard ----------------------------------------------------------------------
    // The table's deep copy on top of the page, one undo step (see
    // CanvasClipboard); none when unbound.
    SKTTable *duplicateTable(SKTTable *table, int y);

public slots:
    // The selectable elements (the top of the stacking order); the
    // inspector follows.
    void selectAll();
    // No element and no table cell stays selected.
    void deselectAll();
    // The stacking-order commands (StackingMoves), each one undo step; the
    // layer list follows. The first selected element moves one place past
    // the nearest element it overlaps.
    void bringForward();
    void sendBackward();
    // The selection, kept, goes above everything or just above the
    // base-template elements.
    void bringToFront();
    void sendToBack();

    // The alignment and sizing commands (SelectionAlignment), each one undo
    // step. The edges and sizes follow the selected element under the last
    // click (the first selected when none is under it); the centres follow
    // the first selected element. The form options return beside their
    // labels afterwards.
    void alignLeftEdges();
    void alignRightEdges();
    void alignTopEdges();
    void alignBottomEdges();
    void alignHorizontalCenters();
    void alignVerticalCenters();
    void alignHorizontalSpacing();
    void alignVerticalSpacing();
    void makeSameWidth();
    void makeSameHeight();
    void makeSameSize();
    // Each selected element snaps to the grid, or takes its natural size.
    void alignWithGrid();
    void makeNaturalSize();

    // Groups and locks (GroupArrangement), no undo step: the flags are no
    // undo keys. Locks and scroll locks reach the rest of each group.
    void groupObjects();
    void unGroupObjects();
    void lockObjects();
    void unLockObjects();
    void scrollLockObjects();
    void unScrollLockObjects();
    // The selection moves sideways to the middle of the page's content, of
    // the canvas, or of the rest of its group, as one undo step.
    void centerGroup();
    void centerOnCanvas();
    void centerWithinGroup();
    // The parent item of the position settings: nothing of its own.
    void positionSettingActions() {}

    // The rulers of the scroll view around the canvas come or go.
    void showOrHideRulers();
    // Every selected element takes the colour of the sender, a colour
    // dialog, as its fill; one undo step. Nothing for another sender.
    void changeColor(QObject *sender);

    // The selected text box and table become the style sources; pasting
    // gives their style to the selected texts and tables as one undo step.
    void grabCopyStyle();
    void applyPasteStyle();
    // The selected texts span the browser window, or no longer do; one
    // undo step each, the flag included.
    void matchScreenWidth();
    void unMatchScreenWidth();
    // The selection's manual layer indexes go; one undo step.
    void removeManualLayerIndex();

    // The clipboard commands (CanvasClipboard), each one undo step.
    void copy();
    void cut();
    void paste();
    void duplicate();

    // Menu commands: each is one undo group on the bound page.
    void addPerson_FirstName();
    void addPerson_LastName();
    void addPerson_CompanyName();
    void addPerson_Title();
    void addPerson_JobTitle();
    void addPerson_Email();
    void addPerson_Phone();
    void addPerson_Address_Street();
    void addPerson_Address_Country();
    void addPerson_Address_City();
    void addPerson_Address_Zipcode();
    void addPerson_Address_State();
    void addPerson_FullAddress();
    void addQuibLink();
    void addQuibLink2();
    void addQuibLink3();
    void addQuibLink4();
    // A text box or shape of the default palette entry whose index is the
    // sender's tag (a picker's tile, a menu item); nothing for a sender
    // without one.
    void addNewSelectedTextView(QObject *sender);
    void addNewShape(QObject *sender);
    // The form field groups where menu commands insert.
    void addTextField();
    void addEmailTextField();
    void addParagraph();
    void addMultipleChoice();
    void addCheckboxes();
    void addSubmitButton();
    void addBotCheckerTextField();
    // Context-menu commands on the selected form fields.
    void markAsReplyTo();
    void makeFormMandatory();
    void makeFormOptional();
    void addNewMultipleChoiceOption();
    void addNewCheckboxChoiceOption();
    // A solid, dashed or dotted line where menu commands insert.
    void addLine();
    void addLineDashed();
    void addLineDotted();
    // The arrow heads of the selected lines.
    void drawStartArrow();
    void hideStartArrow();
    void drawEndArrow();
    void hideEndArrow();
    void addYouTubeHTMLSnippet();
    void addPaypalSnippet();
    void addNewHTMLSnippet();
    // The four-column table where menu commands insert; the site's sitemap
    // in a row or a column.
    void addTable();
    void addTableOfSitemapHorizontal();
    void addTableOfSitemapVertical();
    // The table refresh (TableRefresh) of the selected table, of every
    // table, and of the selected table of contents.
    void refreshTable();
    void refreshAllTable();
    void refreshTableOfContents();
    // The selected table's structure (TableStructure) at the cell under the
    // last touch point, each one undo step: its column moves left or right,
    // its row up or down, a row or column is inserted there or it is
    // deleted, the table is transposed. The joins append the front one of
    // the two selected tables to the other.
    void moveTableRowLeft();
    void moveTableRowRight();
    void moveTableRowUp();
    void moveTableRowDown();
    void insertTableRow();
    void insertTableColumn();
    void deleteTableRow();
    void deleteTableColumn();
    void transformTable();
    void joinTablesVertically();
    void joinTablesHorizontally();
    // The grid windows (GridSettingsWindows) on the selected table and
    // gallery.
    void configureTableGrid();
    void configureGalleryGrid();
    // A gallery or a slideshow where menu commands insert.
    void addImageGallery();
    void addSlideshow();
    // Pictures chosen in an open panel into the selected gallery, table or
    // slideshow; the chosen picture in place of the gallery picture or the
    // slide.
    void addGalleryImage();
    void addGalleryImageToTable();
    void replaceGalleryImage();
    void addSlideshowImage();
    void replaceSlide();
    // The edits of the selected gallery's picture under the last touch
    // point; the table's picture there; the pruning after a gallery shrank.
    void moveImageUp();
    void moveImageDown();
    void moveImageLeft();
    void moveImageRight();
    void deleteGalleryImage();
    void deleteTableImage();
    void refreshGalleryImage();
    void configureGalleryImageCaption();
    void saveGalleryCaptions();
    // The selected slideshow's current slide, and its automatic play.
    void deleteSlide();
    void automateSlideShow();
    // Pictures chosen in an open panel where menu commands insert; the
    // selected picture replaced from a file or cropped; click-to-enlarge
    // on the selected pictures; the selected table's background picture
    // removed.
    void addNewImage();
    void launchReplaceImage();
    void launchCropImagePanel();
    void setClickToEnlargeLight();
    void setClickToEnlargeDark();
    void setClickToEnlargeClear();
    void disableClickToEnlarge();
    void removeTableBackgroundImage();
    // The code editor on the selected HTML snippet; its save writes the
    // edited code back into the snippet's own text, whose style stays.
    void showCodeEditor();
    void saveCodeEditor();
    // The formatting flag of the selected HTML snippets, set or cleared.
    void applyHTMLSnippetFormattingOption();
    void removeHTMLSnippetFormattingOption();
    // The branch popover beside the selected texts (MultipleShapesPopover),
    // or the alert that nothing fit is selected; its add button builds the
    // star as one undo step.
    void multiplyNewShapes();
    void addMultipleShapesSelected();
    // The selected zoom bubble's magnified picture (ZoomBubbleMagnifier),
    // rounded when the bubble is, as one undo step.
    void createZoomBubble();
    // The selected snippet's code takes its size (SnippetAutoSize), one
    // undo step.
    void autoAdjustSnippetSize();
    // The saved-text library (SavedTextCommands) and the held text box.
    void launchSavedTextWindow();
    void addToSavedTextWindow();
    void pullFromSavedText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // --- Mouse tracking ---------------------------------------------------------------
    QPointF pagePointForEvent(const QMouseEvent &event) const;
    // Every left press: ends editing, double clicks edit, single clicks
    // mark table cells, then selection and the drag that follows.
    void mouseDown(const QPointF &point, int clickCount, Qt::KeyboardModifiers modifiers);
    void selectAndTrackMouse(const std::optional<PageQueries::Hit> &hit, const QPointF &point, bool extending);
    void endDrag();
    void autoscroll(const QPointF &viewPoint);
    QScrollArea *enclosingScrollArea() const;
    // Runs a menu command's work on the bound page as one undo group.
    void runCommand(const std::function<void()> &work);
    void addTagCommand(QLatin1String tag);
    void addBadgeCommand(BadgeFactory::Badge badge);
    void addNewOptionCommand(FormBuilder::Choice choice);
    void setArrowCommand(LineFactory::ArrowEnd end, bool drawn);
    // The predicates of commands kept beside their commands.
    bool answersCommandPredicate(CommandPredicate predicate);
    bool applyMenuValidation(QAction *item, const QString &action, CanvasMenuPredicates &predicates);
    void setSnippetFormatting(bool flag);
    void unhideHandlesForTimer();
    // Marks an unmarked cell and shows its properties, or unmarks a marked
    // one; true when it marked.
    bool toggleCellMark(SKTTable &table, myTextView &cell);
    IndexSet indexesOfGraphics(const QList<SKTGraphic *> &graphics) const;
    // Runs a stacking-order move on the selection as one undo step, named by
    // the move's answer (none: the page's generic name).
    void restack(const std::function<std::optional<QString>(StackingMoves &, const IndexSet &)> &move);
    // Runs an alignment on a selection of at least the minimum as one undo
    // step with the name (none: the page's generic name), then lets the
    // form options follow when asked.
    void arrangeSelection(int minimum, const char *undoName,
                          const std::function<void(const SelectionAlignment &)> &work, bool reAlignsFormOptions);
    void alignEdges(SelectionAlignment::Edge edge, const char *undoName);
    // The centring move as one undo step under the page's generic name.
    void centre(const std::function<void(const QList<SKTGraphic *> &)> &move);
    void makeSame(bool width, bool height, const char *undoName);
    // The work on the selection as one undo step that records every value
    // it changes, not only the undo keys; nothing without a selection.
    void recordSelectionEdit(const std::function<void(const QList<SKTGraphic *> &)> &work);
    // Sets a flag on the selection and the rest of its groups, as one
    // recorded edit.
    void recordGroupFlag(void (*set)(const QList<SKTGraphic *> &, bool), bool on);

    // While collecting, the indexes of inserted and changed elements are
    // gathered so that an undo or redo can select what it touched.
    void startCollectingUndoSelectionIndexes();
    IndexSet takeUndoSelectionIndexes();
    void reselectAfter(void (UndoManager::*step)());

    void startObservingGraphics(const QList<SKTGraphic *> &graphics);
    void stopObservingGraphics(const QList<SKTGraphic *> &graphics);
    void graphicsInserted(const IndexSet &indexes);
    void graphicsRemoved(const QList<SKTGraphic *> &removed);
    void graphicDrawingBoundsChanged(SKTGraphic *graphic, const QRectF &oldBounds, const QRectF &newBounds);
    void graphicDrawingContentsChanged(SKTGraphic *graphic);
    void selectionIndexesChanged(const IndexSet &oldIndexes, const IndexSet &newIndexes);
    void noteChangeForUndoSelection(const IndexSet &indexes);
    void setNeedsDisplayForGraphicsAt(const IndexSet &indexes);
    void setNeedsDisplayForEditingViewFrameChange();
    void redrawAllOnGraphicChange();

    void resolvePageColor();
    void drawBackground(QPainter &painter, const QList<QRectF> &dirtyRects);
    void drawGraphics(QPainter &painter, const QList<QRectF> &dirtyRects);
    void drawMarquee(QPainter &painter);
    static constexpr double MarqueeLineWidth = 1.0;
    QWidget *editingViewFor(QObject *editor) const;

    QPointer<SKTDocument> _graphicsContainer;
    QPointer<GraphicSelection> _selectionIndexesContainer;
    QPointer<SKTGrid> _grid;

    QPointer<SKTGraphic> _editingGraphic;
    QPointer<QWidget> _editingView;
    // What the element handed over: the widget itself or its session.
    QPointer<QObject> _editingEditor;
    QRectF _editingViewFrame;
    std::optional<IndexSet> _undoSelectionIndexes;

    // Filed lazily: after binding, and anew when the zoom (which sizes the
    // handles in drawing bounds) has changed.
    mutable DrawingBoundsIndex _drawingBoundsIndex;
    mutable std::optional<double> _drawingBoundsIndexZoom;
    FrameRepaint _dragRepaint{*this};

    QSizeF _frameSize;
    double _viewScale = 1.0;
    QBrush _pageColor = Qt::white;
    QString _pageColorHexString;
    bool _clearBackground = false;
    bool _pauseDrawGraphicFlag = false;
    QString _tempPagePath;
    QPointF _lastTouchPoint;
    CanvasHeldReferences _held;
    StyleSources _styleSources;
    QString _existingZIndex;
    PopoverSlot _quibPopOver;
    QString _tempImagePath;
    std::unique_ptr<CanvasDrag> _drag;
    QRectF _marqueeSelectionBounds;
    bool _isHidingHandles = false;
    bool _cullsHiddenGraphics = true;
    Scheduler::TaskId _handleShowingTimer = 0;
    DrawingView _drawingView;
    SectionLayoutEngine _sections;
    CanvasContextMenu *_contextMenu = nullptr;
    QPointer<CodeEditorWindowController> _codeEditorWindowController;
    QPointer<SectionEditorWindowController> _sectionEditorWindowController;
    std::unique_ptr<CanvasDropFactories> _dropFactories;
    std::unique_ptr<DropTarget> _dropTarget;
    std::unique_ptr<PictureCommands> _pictureCommands;
    std::unique_ptr<ImageImportCommands> _imageImportCommands;
    std::unique_ptr<PropertyPopovers> _propertyPopovers;
    std::unique_ptr<MultipleShapesPopover> _multipleShapes;
    std::unique_ptr<SavedTextCommands> _savedTexts;
    std::unique_ptr<GridSettingsWindows> _gridSettingsWindows;
    // Holds the cascade state of pastes, which lives as long as the canvas.
    CanvasClipboard _clipboard{*this};
};
