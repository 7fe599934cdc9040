#pragma once

#include "DrawingBoundsIndex.h"
#include "FrameRepaint.h"
#include "GraphicSelection.h"
#include "PageQueries.h"
#include "PopoverSlot.h"
#include "SKTGrid.h"
#include "SectionLayoutEngine.h"
#include "TouchedGraphics.h"
#include "canvas/factories/FactoryCanvas.h"
#include "canvas/menus/CanvasHeldReferences.h"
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
#include <memory>
#include <optional>

class ArrangeCommands;
class CanvasClipboard;
class CanvasContextMenu;
class CanvasDrag;
class CanvasDropFactories;
class DropTarget;
class FormFieldCommands;
class GridSettingsWindows;
class ImageImportCommands;
class LineCommands;
class MultipleShapesPopover;
class PictureCommands;
class PropertyPopovers;
class QScrollArea;
class SKTGraphic;
class SKTText;
class SavedTextCommands;
class SectionCommands;
class SnippetCommands;
class StyleCommands;
class TableCommands;
class TextCommands;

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
// page through the canvas as their FactoryCanvas. In the responsive layout
// they place elements through the canvas's SectionLayoutEngine, whose cell
// lookups make the section found the selected table. Drops are its
// DropTarget's.
//
// The commands the canvas answers live in its command families, made with
// it and kept for its life (CanvasCommandFamily): the responder chain and
// the context menu find a command in its family by its action name. The
// canvas itself answers only for its selection (Select All and none, undo
// and redo) and its rulers.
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
    GraphicSelection *boundSelection() const { return _selectionIndexesContainer; }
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
    // The indexes of those of the elements that are on the bound page, in
    // stacking order.
    IndexSet indexesOfGraphics(const QList<SKTGraphic *> &graphics) const;
    // The bound page's elements of the kind, in stacking order; none when
    // unbound.
    template <typename Kind>
    QList<Kind *> graphicsOfKind() const
    {
        return _graphicsContainer ? _graphicsContainer->graphicsOfKind<Kind>() : QList<Kind *>();
    }
    QList<SKTImage *> images() const;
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

    // --- Command families ----------------------------------------------------
    // The families of the commands the canvas answers: its context menu's,
    // and the main menus', toolbars' and pickers' through the responder
    // chain.
    ArrangeCommands &arrangeCommands() const { return *_arrangeCommands; }
    StyleCommands &styleCommands() const { return *_styleCommands; }
    PropertyPopovers &propertyPopovers() const { return *_propertyPopovers; }
    TextCommands &textCommands() const { return *_textCommands; }
    FormFieldCommands &formFieldCommands() const { return *_formFieldCommands; }
    LineCommands &lineCommands() const { return *_lineCommands; }
    SnippetCommands &snippetCommands() const { return *_snippetCommands; }
    TableCommands &tableCommands() const { return *_tableCommands; }
    SectionCommands &sectionCommands() const { return *_sectionCommands; }
    GridSettingsWindows &gridSettingsWindows() const { return *_gridSettingsWindows; }
    PictureCommands &pictureCommands() const { return *_pictureCommands; }
    ImageImportCommands &imageImportCommands() const { return *_imageImportCommands; }
    MultipleShapesPopover &multipleShapes() const { return *_multipleShapes; }
    SavedTextCommands &savedTexts() const { return *_savedTexts; }
    CanvasClipboard &clipboard() const { return *_clipboard; }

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
    QPointF pasteCascadeDelta() const;
    void addToPasteCascadeDelta(const QPointF &delta);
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
    // A drag under way ends, its undo group closed, before a command changes
    // what it drags.
    void endDrag();
    // The scroll area the canvas lies in; none.
    QScrollArea *enclosingScrollArea() const;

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
    // The delete keys: the Delete command (CanvasClipboard).
    void deleteBackward();
    void deleteForward();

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
    void setSelectedSnippet(SKTText *snippet) { _held.snippet = snippet; }
    SKTText *selectedTextbox() const { return _held.textbox; }
    // The text whose style the style commands and the branch command take.
    SKTText *styleTextbox() const { return _held.styleTextbox; }
    void setStyleTextbox(SKTText *text) { _held.styleTextbox = text; }
    // Every element the canvas holds for the commands, which menu
    // validation holds anew.
    CanvasHeldReferences &heldReferences() { return _held; }

    // --- Element factories ------------------------------------------------------------
    // What the factories ask of the canvas; the page must be bound.
    SKTDocument &document() override { return *mutableGraphics(); }
    std::optional<QPointF> visibleAreaOrigin() const override;
    double zoomFactor() const override { return _viewScale; }
    SectionLayoutEngine &sections() override { return _sections; }
    DialogService &dialogs() override;

    // The pages of the editor window's site, in page-list order.
    QList<SitePage> siteIconArray() const override;

    // The canvas's one popover.
    PopoverSlot &quibPopOver() { return _quibPopOver; }

    // --- Context menu and menu validation ------------------------------------------------
    // The menu a right click opens, its items shown for the selection then.
    CanvasContextMenu *contextMenu();
    // A main-menu item of one of the canvas's own actions, as a menu opens
    // or its shortcut is pressed (CanvasMenuValidator).
    Q_INVOKABLE bool validateMenuItem(QObject *item);
    // The property of a main-menu item that holds its action.
    static constexpr const char *MenuActionProperty = "routedAction";
    static constexpr const char *HiddenForGoodProperty = "hiddenForGood";
    // The last picture file made into an element.
    QString tempImagePath() const { return _tempImagePath; }
    void setTempImagePath(const QString &path) { _tempImagePath = path; }

    // --- Drops ----------------------------------------------------------------------
    DropTarget &dropTarget() { return *_dropTarget; }

public slots:
    // The selectable elements (the top of the stacking order); the
    // inspector follows.
    void selectAll();
    // No element and no table cell stays selected.
    void deselectAll();
    // Undo or redo the page's last step and select what it brought back or
    // changed; the selection stays when it touched nothing that remains.
    void undo();
    void redo();
    // The rulers of the scroll view around the canvas come or go.
    void showOrHideRulers();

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
    void autoscroll(const QPointF &viewPoint);
    void unhideHandlesForTimer();

    // Selects what the step touched, a handle bar standing for its section
    // as under the mouse.
    void reselectAfter(void (UndoManager::*step)());

    void startObservingGraphics(const QList<SKTGraphic *> &graphics);
    void stopObservingGraphics(const QList<SKTGraphic *> &graphics);
    void graphicsInserted(const IndexSet &indexes);
    void graphicsRemoved(const QList<SKTGraphic *> &removed);
    void graphicDrawingBoundsChanged(SKTGraphic *graphic, const QRectF &oldBounds, const QRectF &newBounds);
    void graphicDrawingContentsChanged(SKTGraphic *graphic);
    void selectionIndexesChanged(const IndexSet &oldIndexes, const IndexSet &newIndexes);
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
    TouchedGraphics _undoSelection;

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
    std::unique_ptr<CanvasDropFactories> _dropFactories;
    std::unique_ptr<DropTarget> _dropTarget;
    ArrangeCommands *_arrangeCommands;
    StyleCommands *_styleCommands;
    PropertyPopovers *_propertyPopovers;
    TextCommands *_textCommands;
    FormFieldCommands *_formFieldCommands;
    LineCommands *_lineCommands;
    SnippetCommands *_snippetCommands;
    TableCommands *_tableCommands;
    SectionCommands *_sectionCommands;
    GridSettingsWindows *_gridSettingsWindows;
    PictureCommands *_pictureCommands;
    ImageImportCommands *_imageImportCommands;
    MultipleShapesPopover *_multipleShapes;
    SavedTextCommands *_savedTexts;
    // Holds the cascade state of pastes, which lives as long as the canvas.
    CanvasClipboard *_clipboard;
};
