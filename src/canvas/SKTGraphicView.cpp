/*
 * Shows a page's elements and turns mouse, keyboard, drop and undo input into changes of that
 * page. It works between two bindings, the document and the selection, and watches the elements'
 * signals to learn which parts to repaint. During a drag those parts collect in _dragRepaint,
 * otherwise they go to update(). Painting takes its candidates from a bounds index that is rebuilt
 * when the zoom differs from the one it was built at. A press chooses a marquee, resize or move
 * drag, later moves feed it, and endDrag finishes it before undo, unbinding or the next press.
 */
#include "SKTGraphicView.h"

#include "ArrangeCommands.h"
#include "CanvasClipboard.h"
#include "CanvasContextMenu.h"
#include "CanvasDropFactories.h"
#include "CanvasMenuValidator.h"
#include "DropTarget.h"
#include "ElementClip.h"
#include "FormFieldCommands.h"
#include "GraphicSelection.h"
#include "GraphicViewWindowServices.h"
#include "GridSettingsWindows.h"
#include "ImageImportCommands.h"
#include "InPlaceTextEditor.h"
#include "LineCommands.h"
#include "MarqueeDrag.h"
#include "MoveDrag.h"
#include "MultipleShapesPopover.h"
#include "OcclusionMask.h"
#include "PictureCommands.h"
#include "PropertyPopovers.h"
#include "ResizeDrag.h"
#include "SavedTextCommands.h"
#include "SectionCommands.h"
#include "SKTGrid.h"
#include "SKTZoomingScrollView.h"
#include "SnippetCommands.h"
#include "StyleCommands.h"
#include "TableCellMarks.h"
#include "TableCommands.h"
#include "TextCommands.h"
#include "UndoStrings.h"
#include "canvas/arrange/StackingMoves.h"
#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/core/WindowControllerServices.h"
#include "model/drawing/PaintReach.h"
#include "model/drawing/SelectionHandles.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextEditingSession.h"
#include "platform/DialogService.h"
#include "platform/PainterStateGuard.h"

#include <QDropEvent>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSet>

#include <algorithm>

namespace {

// The pattern that marks a transparent page: a checkerboard of 10-point
// squares in a 20-point cell.
const QImage &clearGridPattern()
{
    static const QImage pattern = [] {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QColor grey(204, 204, 204);
        painter.fillRect(0, 0, 10, 10, grey);
        painter.fillRect(10, 10, 10, 10, grey);
        return image;
    }();
    return pattern;
}

bool intersectsAny(const QRectF &rect, const QList<QRectF> &rects)
{
    // Rectangles that only share an edge do not count, as QRectF::intersects defines it.
    return std::any_of(rects.begin(), rects.end(), [&rect](const QRectF &r) { return r.intersects(rect); });
}

} // namespace

SKTGraphicView::SKTGraphicView(QWidget *parent)
    : QWidget(parent),
      _drawingBoundsIndex([this](SKTGraphic &graphic) { return drawingBoundsOf(graphic); }),
      _sections([this](SKTTable *section) { assignNewSelectedTable(section, QStringLiteral("sectionCell")); }),
      _dropFactories(std::make_unique<CanvasDropFactories>(*this)),
      _dropTarget(std::make_unique<DropTarget>(*this, *_dropFactories)),
      _arrangeCommands(new ArrangeCommands(*this)),
      _styleCommands(new StyleCommands(*this)),
      _propertyPopovers(new PropertyPopovers(*this)),
      _textCommands(new TextCommands(*this)),
      _formFieldCommands(new FormFieldCommands(*this)),
      _lineCommands(new LineCommands(*this)),
      _snippetCommands(new SnippetCommands(*this)),
      _tableCommands(new TableCommands(*this)),
      _sectionCommands(new SectionCommands(*this)),
      _gridSettingsWindows(new GridSettingsWindows(*this)),
      _pictureCommands(new PictureCommands(*this)),
      _imageImportCommands(new ImageImportCommands(*this)),
      _multipleShapes(new MultipleShapesPopover(*this)),
      _savedTexts(new SavedTextCommands(*this)),
      _clipboard(new CanvasClipboard(*this))
{
    // Qt does not clear the widget before a paint, so drawBackground has to fill every dirty
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    if (WindowControllerServices::current().hasEditorWindow())
        _tempPagePath = WindowControllerServices::current().grabCurrentDocPath();
}

SKTGraphicView::~SKTGraphicView()
{
    Scheduler::cancel(_handleShowingTimer);
    // The order matters: the drag and the editor finish while the page and selection are still
    // bound, and the bindings go last.
    endDrag();
    stopEditing();
    unbindGraphics();
    unbindSelectionIndexes();
}

// --- Bindings ---------------------------------------------------------------

void SKTGraphicView::bindGraphics(SKTDocument *document)
{
    // Dropping the old page first keeps its signals from reaching this view, and makes binding
    // null the same as unbinding.
    unbindGraphics();
    if (!document)
        return;
    _graphicsContainer = document;
    _sections.setPage(document);
    connect(document, &SKTDocument::graphicsInserted, this, &SKTGraphicView::graphicsInserted);
    connect(document, &SKTDocument::graphicsRemoved, this,
            [this](const IndexSet &, const QList<SKTGraphic *> &removed) { graphicsRemoved(removed); });
    // The elements went with the page: nothing of them can be finalised.
    connect(document, &QObject::destroyed, this, [this] {
        stopEditing();
        update();
    });
    QList<SKTGraphic *> all;
    for (const SKTDocument::GraphicPtr &g : document->graphics())
        all << g.get();
    startObservingGraphics(all);
    // Marks the index as stale, so the next use builds it from the new page.
    _drawingBoundsIndexZoom.reset();
    update();
}

void SKTGraphicView::unbindGraphics()
{
    if (!_graphicsContainer)
        return;
    // Ended before the page is let go, since a drag's finish may still work on it.
    endDrag();
    QList<SKTGraphic *> all;
    for (const SKTDocument::GraphicPtr &g : _graphicsContainer->graphics())
        all << g.get();
    if (_editingGraphic && all.contains(_editingGraphic))
        stopEditing();
    stopObservingGraphics(all);
    // Removes the document's own connections; those of the elements were dropped just above.
    disconnect(_graphicsContainer, nullptr, this, nullptr);
    _graphicsContainer = nullptr;
    _sections.setPage(nullptr);
    _drawingBoundsIndex.clear();
    _drawingBoundsIndexZoom.reset();
    update();
}

void SKTGraphicView::bindSelectionIndexes(GraphicSelection *selection)
{
    unbindSelectionIndexes();
    if (!selection)
        return;
    _selectionIndexesContainer = selection;
    connect(selection, &GraphicSelection::selectionIndexesChanged, this, &SKTGraphicView::selectionIndexesChanged);
    update();
}

void SKTGraphicView::unbindSelectionIndexes()
{
    if (!_selectionIndexesContainer)
        return;
    disconnect(_selectionIndexesContainer, nullptr, this, nullptr);
    _selectionIndexesContainer = nullptr;
    update();
}

void SKTGraphicView::setGrid(SKTGrid *grid)
{
    if (grid == _grid)
        return;
    if (_grid)
        disconnect(_grid, nullptr, this, nullptr);
    _grid = grid;
    // Any change of the grid repaints the whole view, as its lines can lie anywhere on the page.
    if (grid)
        connect(grid, &SKTGrid::anyChanged, this, qOverload<>(&QWidget::update));
}

// --- Observation -------------------------------------------------------------

void SKTGraphicView::startObservingGraphics(const QList<SKTGraphic *> &graphics)
{
    for (SKTGraphic *graphic : graphics) {
        // The lambdas hold a plain pointer to the element. That element is also the sender, so Qt
        // drops the connection when it is destroyed.
        connect(graphic, &SKTGraphic::drawingBoundsChanged, this,
                [this, graphic](const QRectF &oldBounds, const QRectF &newBounds) {
                    graphicDrawingBoundsChanged(graphic, oldBounds, newBounds);
                });
        connect(graphic, &SKTGraphic::drawingContentsChanged, this,
                [this, graphic] { graphicDrawingContentsChanged(graphic); });
    }
}

void SKTGraphicView::stopObservingGraphics(const QList<SKTGraphic *> &graphics)
{
    for (SKTGraphic *graphic : graphics)
        disconnect(graphic, nullptr, this, nullptr);
}

void SKTGraphicView::graphicsInserted(const IndexSet &indexes)
{
    redrawAllOnGraphicChange();
    QList<SKTGraphic *> inserted;
    for (int index : indexes)
        inserted << _graphicsContainer->graphicAt(index);
    startObservingGraphics(inserted);
    // An index not built yet needs no update: its first use reads the whole page, these elements
    // included.
    if (_drawingBoundsIndexZoom)
        _drawingBoundsIndex.graphicsInserted(graphics(), indexes);
    for (SKTGraphic *graphic : std::as_const(inserted))
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    // Notes matter during undo and redo: reselectAfter collects them to select what the step
    // touched.
    for (SKTGraphic *graphic : std::as_const(inserted))
        _undoSelection.note(graphic);
}

void SKTGraphicView::graphicsRemoved(const QList<SKTGraphic *> &removed)
{
    redrawAllOnGraphicChange();
    stopObservingGraphics(removed);
    if (_drawingBoundsIndexZoom)
        _drawingBoundsIndex.graphicsRemoved(graphics(), removed);
    // The elements have left the page but still exist here, and their bounds tell which area to
    // repaint.
    for (SKTGraphic *graphic : removed)
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    if (_editingGraphic && removed.contains(_editingGraphic))
        stopEditing();
}

void SKTGraphicView::graphicDrawingBoundsChanged(SKTGraphic *graphic, const QRectF &oldAtFullSize,
                                                 const QRectF &newAtFullSize)
{
    // The signal gives bounds without handles; the room for them is added on both sides of the
    // change so that old handles are erased as well.
    const QRectF oldBounds = withHandleReach(oldAtFullSize);
    const QRectF newBounds = withHandleReach(newAtFullSize);
    redrawAllOnGraphicChange();
    if (_drawingBoundsIndexZoom)
        _drawingBoundsIndex.setDrawingBounds(graphic, newBounds);
    // A drag moves elements by a few points at a time: one rectangle around
    // both places keeps the frame's region simple (every piece of it costs
    // each element drawn in it), for two corners more.
    if (_drag && oldBounds.intersects(newBounds)) {
        setNeedsDisplayInRect(oldBounds.united(newBounds));
    } else {
        setNeedsDisplayInRect(oldBounds);
        setNeedsDisplayInRect(newBounds);
    }
    _undoSelection.note(graphic);
}

void SKTGraphicView::graphicDrawingContentsChanged(SKTGraphic *graphic)
{
    redrawAllOnGraphicChange();
    setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    _undoSelection.note(graphic);
}

void SKTGraphicView::selectionIndexesChanged(const IndexSet &oldIndexes, const IndexSet &newIndexes)
{
    redrawAllOnGraphicChange();
    IndexSet changed;
    // The algorithm needs both sets in ascending order. Going from {1, 2} to {2, 5} gives {1, 5},
    // so element 2, selected before and after, is not marked here.
    std::set_symmetric_difference(oldIndexes.begin(), oldIndexes.end(), newIndexes.begin(), newIndexes.end(),
                                  std::back_inserter(changed));
    setNeedsDisplayForGraphicsAt(changed);
}

void SKTGraphicView::redrawAllOnGraphicChange()
{
    if (gRedrawOnGraphicChange)
        update();
}

void SKTGraphicView::setNeedsDisplayForGraphicsAt(const IndexSet &indexes)
{
    const int count = _graphicsContainer ? _graphicsContainer->graphicsCount() : 0;
    // Old selection indexes may point past the end after elements were removed, so each is checked
    // against the current count.
    for (int index : indexes)
        if (index >= 0 && index < count)
            setNeedsDisplayInRect(drawingBoundsOf(*_graphicsContainer->graphicAt(index)));
}

void SKTGraphicView::setNeedsDisplayInRect(const QRectF &rect)
{
    // Empty rectangles are dropped here, so callers need not check.
    if (rect.isEmpty())
        return;
    // endDrag flushes what is marked here; outside a drag Qt's own update queue takes the
    // rectangle.
    if (_drag)
        _dragRepaint.mark(viewRectForCanvasRect(rect));
    else
        update(viewRectForCanvasRect(rect));
}

// --- Model access --------------------------------------------------------------

const std::vector<SKTDocument::GraphicPtr> &SKTGraphicView::graphics() const
{
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<SKTDocument::GraphicPtr> none;
    return _graphicsContainer ? _graphicsContainer->graphics() : none;
}

SKTDocument *SKTGraphicView::mutableGraphics() const
{
    // The assertion vanishes in release builds, where an unbound view hands out null.
    Q_ASSERT_X(_graphicsContainer, "SKTGraphicView::mutableGraphics",
               "An SKTGraphicView's 'graphics' property is not bound to anything.");
    return _graphicsContainer;
}

SKTGraphicView::IndexSet SKTGraphicView::selectionIndexes() const
{
    return _selectionIndexesContainer ? _selectionIndexesContainer->selectionIndexes() : IndexSet();
}

void SKTGraphicView::changeSelectionIndexes(const IndexSet &indexes)
{
    Q_ASSERT_X(_selectionIndexesContainer, "SKTGraphicView::changeSelectionIndexes",
               "An SKTGraphicView's 'selectionIndexes' property is not bound to anything.");
    if (!_selectionIndexesContainer)
        return;
    // The selection is set first, so the window services called next see the new one.
    _selectionIndexesContainer->setSelectionIndexes(indexes);
    if (WindowControllerServices::current().hasEditorWindow()) {
        GraphicViewWindowServices::current().graphicTouched();
        GraphicViewWindowServices::current().showLineSpacing();
    }
}

// A handle bar chosen from the layer list stands for its section, as it
// does under the mouse: a bar selected alone would be deleted or cut without
// its section, which reading the page back gives a new bar.
void SKTGraphicView::manuallySelectGraphic(SKTGraphic *graphic)
{
    // Without a page, or for an element that is not on it, the index is negative and the selection
    // stays.
    const int index = _graphicsContainer ? _graphicsContainer->indexOfGraphic(graphic) : -1;
    if (index >= 0)
        changeSelectionIndexes(queries().selectionWithBarsAsSections(selectionIndexes() << index));
}

void SKTGraphicView::manuallyRemoveGraphic(SKTGraphic *graphic)
{
    const int index = _graphicsContainer ? _graphicsContainer->indexOfGraphic(graphic) : -1;
    IndexSet indexes = selectionIndexes();
    // A changed selection is sent only when something was really removed.
    if (index >= 0 && indexes.removeAll(index) > 0)
        changeSelectionIndexes(indexes);
}

void SKTGraphicView::deselectAll()
{
    changeSelectionIndexes({});
    TableCellMarks(*this).deselectAllSelectedTableCells();
}

void SKTGraphicView::selectAll()
{
    if (!_graphicsContainer)
        return;
    const IndexSet indexes = StackingMoves(*_graphicsContainer).selectAllIndexes();
    // The inspector follows the selection change.
    if (!indexes.isEmpty())
        changeSelectionIndexes(indexes);
}

void SKTGraphicView::showOrHideRulers()
{
    // enclosingScrollArea stops at the nearest scroll area; if that is not a zooming one, nothing
    // happens.
    if (auto *scrollView = qobject_cast<SKTZoomingScrollView *>(enclosingScrollArea()))
        scrollView->setRulersVisible(!scrollView->rulersVisible());
}

void SKTGraphicView::manuallySelectObject(int objectIndex)
{
    if (_graphicsContainer && objectIndex >= 0 && objectIndex < _graphicsContainer->graphicsCount())
        changeSelectionIndexes(queries().selectionWithBarsAsSections(selectionIndexes() << objectIndex));
}

QList<SKTGraphic *> SKTGraphicView::selectedGraphics() const
{
    QList<SKTGraphic *> selected;
    const auto &all = graphics();
    // Follows the order of the selection indexes and drops those outside the page, so a non-empty
    // result means a page is bound.
    for (int index : selectionIndexes())
        if (index >= 0 && size_t(index) < all.size())
            selected << all[size_t(index)].get();
    return selected;
}

QList<SKTImage *> SKTGraphicView::images() const { return graphicsOfKind<SKTImage>(); }

QList<SKTTable *> SKTGraphicView::tables() const { return graphicsOfKind<SKTTable>(); }

PageQueries SKTGraphicView::queries() const
{
    // Made anew at each call from the current selection, page, index and scale, so callers ask
    // again after changing one of them.
    return PageQueries(_graphicsContainer, selectionIndexes(), &drawingBoundsIndex(), _viewScale);
}

QRectF SKTGraphicView::withHandleReach(const QRectF &drawingBounds) const
{
    // The room for handles depends on the zoom, which is why the bounds index is tied to one.
    const double reach = SelectionHandles::extraReach(_viewScale);
    return drawingBounds.adjusted(-reach, -reach, reach, reach);
}

QRectF SKTGraphicView::drawingBoundsOf(SKTGraphic &graphic) const { return withHandleReach(graphic.drawingBounds()); }

DrawingBoundsIndex &SKTGraphicView::drawingBoundsIndex() const
{
    // A reset optional equals no number, so it forces a rebuild just as a changed zoom does.
    if (_drawingBoundsIndexZoom != _viewScale) {
        _drawingBoundsIndex.rebuild(graphics());
        _drawingBoundsIndexZoom = _viewScale;
    }
    return _drawingBoundsIndex;
}

SKTGraphicView::IndexSet SKTGraphicView::indexesOfGraphics(const QList<SKTGraphic *> &graphics) const
{
    // The result is in page order, whatever the order of the list; elements not on the page are
    // left out.
    const QSet<const SKTGraphic *> wanted(graphics.begin(), graphics.end());
    IndexSet indexes;
    const auto &all = this->graphics();
    for (size_t index = 0; index < all.size(); ++index)
        if (wanted.contains(all[index].get()))
            indexes << int(index);
    return indexes;
}

// --- Size and scale ----------------------------------------------------------------

void SKTGraphicView::setFrameSize(const QSizeF &size)
{
    // _frameSize stays in page units and the widget takes the scaled size: 600 by 800 at 1.5
    // becomes 900 by 1200.
    _frameSize = size;
    resize(viewRectForCanvasRect(QRectF(QPointF(), size)).size());
}

void SKTGraphicView::setViewScale(double scale)
{
    // The negated test also refuses NaN, and a scale above zero keeps the divisions by _viewScale
    // valid.
    if (!(scale > 0) || scale == _viewScale)
        return;
    _viewScale = scale;
    _drawingView.zoom = scale;
    // The page size is unchanged; the call resizes the widget for the new scale.
    setFrameSize(_frameSize);
    update();
}

QRect SKTGraphicView::viewRectForCanvasRect(const QRectF &rect) const
{
    // Rounded outwards so that no partly covered pixel is missed: from 10.2, a width of 5 at scale
    // 1.5 covers 15.3 to 22.8 and gives 15 to 23.
    return QRectF(rect.topLeft() * _viewScale, rect.size() * _viewScale).toAlignedRect();
}

QRectF SKTGraphicView::pageRectForViewRect(const QRect &rect) const
{
    return {QPointF(rect.topLeft()) / _viewScale, QSizeF(rect.size()) / _viewScale};
}

// --- Drawing -----------------------------------------------------------------------

void SKTGraphicView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // From here on drawing uses page coordinates.
    painter.scale(_viewScale, _viewScale);
    QList<QRectF> dirtyRects;
    // The region's separate rectangles are kept apart instead of using their bounding box, so
    // elements between them are not drawn.
    for (const QRect &r : event->region())
        dirtyRects << pageRectForViewRect(r);
    drawRect(painter, dirtyRects);
}

void SKTGraphicView::drawRect(QPainter &painter, const QList<QRectF> &dirtyRects)
{
    // Later layers cover earlier ones, so the grid lies over the background and under the
    // elements, with the marquee on top.
    drawBackground(painter, dirtyRects);
    if (_grid)
        for (const QRectF &rect : dirtyRects)
            _grid->drawRect(painter, rect);
    if (!_pauseDrawGraphicFlag)
        drawGraphics(painter, dirtyRects);
    drawMarquee(painter);
    // The path is read again at each paint, so it follows the editor window's current document.
    if (WindowControllerServices::current().hasEditorWindow())
        _tempPagePath = WindowControllerServices::current().grabCurrentDocPath();
}

void SKTGraphicView::resolvePageColor()
{
    // Only the clear token is resolved again at each background paint, so changes of the two flags
    // take effect then; any other page colour is used as it stands.
    if (_pageColorHexString != SKTGraphic::ClearColorToken)
        return;
    if (!gTransparentPageColor)
        _pageColor = QColor(Qt::white);
    else if (_clearBackground)
        _pageColor = QColor(Qt::transparent);
    else
        _pageColor = QBrush(clearGridPattern());
}

void SKTGraphicView::drawBackground(QPainter &painter, const QList<QRectF> &dirtyRects)
{
    resolvePageColor();
    const PainterStateGuard saved(painter);
    // Clear must clear, not leave what was there; the pattern is anchored to
    // the page's top left corner, so it does not crawl while scrolling.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrushOrigin(0, 0);
    for (const QRectF &rect : dirtyRects)
        painter.fillRect(rect, _pageColor);
}

void SKTGraphicView::drawGraphics(QPainter &painter, const QList<QRectF> &dirtyRects)
{
    const auto &all = graphics();
    DrawingBoundsIndex &index = drawingBoundsIndex();
    // The loop relies on ascending positions, 0 being the frontmost element. The list is a copy,
    // so refiling bounds in the loop does not disturb it.
    const std::vector<int> reached = index.indexesMeeting(dirtyRects);
    // On a crowded page most elements lie wholly under opaque ones above:
    // front to back, those are found and left out.
    std::optional<OcclusionMask> hidden;
    // While this stays empty, the loop below skips the hiding tests.
    if (_cullsHiddenGraphics)
        hidden = OcclusionMask::forPainter(painter);
    struct Drawn {
        SKTGraphic *graphic;
        QRectF drawingBounds;
        std::optional<QRectF> painted;
        bool isEditing;
        bool drawsHandles;
        bool overlayHidden;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(reached.size());
    const QTransform device = painter.deviceTransform();
    for (const int at : reached) {
        SKTGraphic &graphic = *all[size_t(at)];
        // Fresh, which also brings the element's box model up to date. Bounds
        // that changed unannounced are filed again and tested again.
        const QRectF drawingBounds = drawingBoundsOf(graphic);
        if (index.drawingBoundsAt(at) != drawingBounds) {
            index.setDrawingBounds(&graphic, drawingBounds);
            if (!intersectsAny(drawingBounds, dirtyRects))
                continue;
        }
        // An element under edit shows no handles even while selected.
        const bool isEditing = &graphic == _editingGraphic;
        const bool drawsHandles = !_isHidingHandles && !isEditing && _selectionIndexesContainer
                                  && _selectionIndexesContainer->containsIndex(at);
        // The clip against a region of many rectangles is much of a drag
        // frame's cost: spent only on elements that paint.
        if (!drawsHandles && graphic.paintsNothing())
            continue;
        const std::optional<QRectF> painted = graphic.paintedArea();
        bool overlayHidden = false;
        if (hidden) {
            const auto hides = [&](const QRectF &area) {
                return hidden->hidesPixels(PaintReach::onDevice(device, area).toAlignedRect());
            };
            // Where the element paints, when it can tell, is tighter than its
            // drawing bounds, which leave room for handles.
            const bool isHidden = drawsHandles || !painted ? hidden->hides(drawingBounds) : hides(*painted);
            // Being hidden is not enough: settleWithoutDrawing can refuse, and the element is then
            // drawn after all.
            if (isHidden && graphic.settleWithoutDrawing(&_drawingView, isEditing))
                continue;
            // A text's glyphs often lie under a box above while its fill shows.
            if (const std::optional<QRectF> overlay = graphic.overlayArea())
                overlayHidden = hides(*overlay);
            // Added after the element's own tests, so it can hide only elements still to come,
            // which lie below it.
            hidden->cover(graphic.opaqueArea(&_drawingView));
        }
        drawn.push_back({&graphic, drawingBounds, painted, isEditing, drawsHandles, overlayHidden});
    }
    // Back to front.
    for (auto at = drawn.rbegin(); at != drawn.rend(); ++at) {
        const PainterStateGuard saved(painter);
        // The clip is left out when there are no handles and couldCut finds nothing it could cut.
        // Where it is set, it narrows the clip already there instead of replacing it.
        if (at->drawsHandles || ElementClip::couldCut(device, at->drawingBounds, at->painted))
            painter.setClipRect(at->drawingBounds, Qt::IntersectClip);
        // A copy per element, so overlayHidden does not carry over to the next.
        DrawingView view = _drawingView;
        view.overlayHidden = at->overlayHidden;
        at->graphic->drawContentsInView(painter, &view, at->isEditing);
        // After the contents, so the handles lie on top of them.
        if (at->drawsHandles)
            at->graphic->drawHandlesInView(painter, &_drawingView);
    }
}

void SKTGraphicView::drawMarquee(QPainter &painter)
{
    // Null means both width and height are zero, so a marquee dragged along one axis is still
    // drawn.
    if (_marqueeSelectionBounds.isNull())
        return;
    const PainterStateGuard saved(painter);
    painter.setPen(QPen(palette().color(QPalette::Highlight), MarqueeLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(_marqueeSelectionBounds);
}

void SKTGraphicView::setMarqueeSelectionBounds(const QRectF &bounds)
{
    if (bounds == _marqueeSelectionBounds)
        return;
    // The frame's line lies half outside the rectangle.
    const auto frameArea = [](const QRectF &r) {
        return r.isNull() ? QRectF() : r.adjusted(-MarqueeLineWidth, -MarqueeLineWidth, MarqueeLineWidth, MarqueeLineWidth);
    };
    // The old frame and the new one are both marked; a null rectangle gives an empty area, which
    // setNeedsDisplayInRect ignores.
    setNeedsDisplayInRect(frameArea(_marqueeSelectionBounds));
    _marqueeSelectionBounds = bounds;
    setNeedsDisplayInRect(frameArea(bounds));
}

QPointF SKTGraphicView::pasteCascadeDelta() const { return _clipboard->cascade().delta(); }

void SKTGraphicView::addToPasteCascadeDelta(const QPointF &delta) { _clipboard->cascade().addToDelta(delta); }

void SKTGraphicView::setHidingHandles(bool hiding)
{
    if (hiding == _isHidingHandles)
        return;
    _isHidingHandles = hiding;
    // Only selected elements carry handles, so only their area is repainted.
    setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(selectedGraphics()));
}

// --- In-place editing ----------------------------------------------------------------

void SKTGraphicView::startEditingGraphic(SKTGraphic *graphic)
{
    Q_ASSERT_X(!_editingGraphic && !_editingView, "SKTGraphicView::startEditingGraphic",
               "-[SKTGraphicView startEditingGraphic:] is being mis-invoked.");
    // In release builds a call while an editor is open does nothing.
    if (!graphic || _editingView)
        return;
    QObject *editor = graphic->newEditingViewWithSuperviewBounds(QRectF(QPointF(), _frameSize));
    QWidget *view = editingViewFor(editor);
    // The element may return an editor this view cannot show; it is deleted here, and no editing
    // state has been set yet.
    if (!view) {
        delete editor;
        return;
    }
    _editingEditor = editor;
    _editingView = view;
    _editingGraphic = graphic;
    view->setParent(this);
    // Changing the parent hides a widget, so it has to be shown again.
    view->show();
    view->setFocus();
    _editingViewFrame = pageRectForViewRect(view->geometry());
    // Installed after the first frame is recorded, so the filter reports later moves and resizes
    // only.
    view->installEventFilter(this);
    setNeedsDisplayInRect(drawingBoundsOf(*graphic));
}

QWidget *SKTGraphicView::editingViewFor(QObject *editor) const
{
    // A text session gets a separate view made for it, while a widget editor is its own view.
    // stopEditing tells these two cases apart when it deletes them.
    if (auto *session = qobject_cast<TextEditingSession *>(editor))
        return new InPlaceTextEditor(session, _viewScale);
    auto *view = qobject_cast<QWidget *>(editor);
    // A widget places itself on the page; it shows at the canvas's scale.
    if (view)
        view->setGeometry(viewRectForCanvasRect(view->geometry()));
    return view;
}

void SKTGraphicView::stopEditing()
{
    // Lets callers stop editing at any time without asking whether an editor is open.
    if (!_editingView)
        return;
    QWidget *view = _editingView;
    QObject *editor = _editingEditor;
    view->removeEventFilter(this);
    // Asked before hide(), which takes the focus away from the widget.
    const bool hadFocus = view->isAncestorOf(focusWidget()) || view->hasFocus();
    view->hide();
    view->setParent(nullptr);
    if (hadFocus)
        setFocus();
    SKTGraphic *graphic = _editingGraphic;
    // Cleared before the element finalises its edit, so that a call back into stopEditing returns
    // at once.
    _editingGraphic = nullptr;
    _editingView = nullptr;
    _editingEditor = nullptr;
    if (graphic) {
        graphic->finalizeEditingView(editor);
        // Its handles show again.
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    }
    // Deferred deletion allows stopping from within one of the editor's own events. A widget that
    // is its own editor is scheduled once.
    view->deleteLater();
    if (editor && editor != view)
        editor->deleteLater();
}

bool SKTGraphicView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _editingView && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setNeedsDisplayForEditingViewFrameChange();
    // The event is observed, not consumed, so the editor still gets it.
    return QWidget::eventFilter(watched, event);
}

void SKTGraphicView::setNeedsDisplayForEditingViewFrameChange()
{
    const QRectF pageFrame = pageRectForViewRect(_editingView->geometry());
    // The union covers what the editor leaves as well as what it newly takes.
    setNeedsDisplayInRect(_editingViewFrame.united(pageFrame));
    _editingViewFrame = pageFrame;
}

// --- Mouse tracking ------------------------------------------------------------------

QPointF SKTGraphicView::pagePointForEvent(const QMouseEvent &event) const { return event.position() / _viewScale; }

void SKTGraphicView::mousePressEvent(QMouseEvent *event)
{
    // A press on the page is the canvas's own: it never reaches the area
    // beside the page.
    event->accept();
    if (event->button() == Qt::LeftButton)
        mouseDown(pagePointForEvent(*event), 1, event->modifiers());
}

void SKTGraphicView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Qt sends this event in place of the second press, so the click count is given here.
    if (event->button() == Qt::LeftButton)
        mouseDown(pagePointForEvent(*event), 2, event->modifiers());
}

void SKTGraphicView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Moves after a press that started no drag, such as a Shift-click that deselected, do nothing.
    if (!_drag || !(event->buttons() & Qt::LeftButton))
        return;
    // autoscroll takes widget pixels, while dragTo takes page points.
    autoscroll(event->position());
    _drag->dragTo(pagePointForEvent(*event));
}

void SKTGraphicView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        endDrag();
}

void SKTGraphicView::contextMenuEvent(QContextMenuEvent *event)
{
    // Commands of the context menu insert and act where it was opened.
    _lastTouchPoint = QPointF(event->pos()) / _viewScale;
    event->accept();
    // contextMenu() creates the menu on first use, so _contextMenu is set by the time popup runs.
    if (contextMenu()->validateMenuItems())
        _contextMenu->popup(event->globalPos());
}

void SKTGraphicView::mouseDown(const QPointF &point, int clickCount, Qt::KeyboardModifiers modifiers)
{
    // A drag whose release never came (the pointer was taken away) ends here.
    endDrag();
    _lastTouchPoint = point;
    stopEditing();
    // Both bindings are needed, since the code below reads the page and writes the selection.
    if (!_graphicsContainer || !_selectionIndexesContainer)
        return;
    // Asked after stopEditing, so the hit reflects the page as the finished edit left it.
    const std::optional<PageQueries::Hit> hit = queries().graphicUnderPoint(point);
    SKTGraphic *graphic = hit ? hit->graphic : nullptr;
    if (auto *slideshow = qobject_cast<SKTSlideshow *>(graphic))
        slideshow->activateSlideshowArrows(_lastTouchPoint);
    // A double-click on an element edits it and starts no drag; on empty page it goes on like a
    // single click, but leaves the cell marks alone.
    if (clickCount >= 2) {
        if (graphic) {
            startEditingGraphic(graphic);
            return;
        }
    } else if (auto *table = qobject_cast<SKTTable *>(graphic); table && gTableCellSelection) {
        // Before the click changes the selection: only a click on the table
        // that already was the selection marks a cell.
        TableCellMarks marks(*this);
        // Compared before assignNewSelectedTable overwrites the held table; a click on another
        // table first clears the marks.
        if (table != _held.table)
            marks.deselectAllSelectedTableCells();
        assignNewSelectedTable(table, QStringLiteral("mouseDown"));
        marks.markSelectedTableCell();
    } else {
        TableCellMarks(*this).deselectAllSelectedTableCells();
    }
    selectAndTrackMouse(hit, point, modifiers & Qt::ShiftModifier);
    // A click in a table that stays selected may make another cell the
    // current one, whose link the inspector shows.
    if (hit && hit->isSelected && qobject_cast<SKTTable *>(graphic)
        && WindowControllerServices::current().hasEditorWindow())
        GraphicViewWindowServices::current().graphicTouched();
}

void SKTGraphicView::selectAndTrackMouse(const std::optional<PageQueries::Hit> &hit, const QPointF &point,
                                         bool extending)
{
    // Empty page and unpickable elements start a marquee. With Shift the present selection stays,
    // otherwise it is cleared first.
    if (!hit || !hit->graphic->isPickable()) {
        if (!extending)
            changeSelectionIndexes({});
        _drag = std::make_unique<MarqueeDrag>(*this, point);
        return;
    }
    // Handle 0 means the body was hit. Any other starts a resize and leaves the selection as it
    // is.
    if (hit->handle != 0) {
        _drag = std::make_unique<ResizeDrag>(*this, hit->graphic, hit->handle);
        return;
    }
    // What the mouse selects: a section's handle bar stands for its section.
    bool isSelected = hit->isSelected;
    if (extending) {
        IndexSet indexes = selectionIndexes();
        // Toggles the element: with {1, 4} selected, a Shift-click on 4 leaves {1} and starts no
        // drag.
        if (isSelected)
            indexes.removeAll(hit->index);
        else
            indexes << hit->index;
        changeSelectionIndexes(queries().selectionWithBarsAsSections(indexes));
        isSelected = !isSelected;
    } else if (!isSelected) {
        // A click on a selected element keeps the whole selection, so that
        // it can be dragged together.
        changeSelectionIndexes(queries().selectionWithBarsAsSections({hit->index}));
        isSelected = true;
    }
    // A Shift-click that deselected drags nothing.
    if (isSelected)
        _drag = std::make_unique<MoveDrag>(*this, point);
}

void SKTGraphicView::endDrag()
{
    if (!_drag)
        return;
    // Taken out of _drag first: while finish runs, a nested endDrag returns at once and repaint
    // requests go straight to update(). The drag object lives until this function ends, so its
    // destructor runs after finish and the flush.
    const std::unique_ptr<CanvasDrag> drag = std::move(_drag);
    drag->finish();
    // What the last frame of the drag marked shows at once.
    _dragRepaint.flush();
}

void SKTGraphicView::autoscroll(const QPointF &viewPoint)
{
    // Zero margins scroll just far enough to bring the pointer into view.
    if (QScrollArea *scrollArea = enclosingScrollArea())
        scrollArea->ensureVisible(int(viewPoint.x()), int(viewPoint.y()), 0, 0);
}

QScrollArea *SKTGraphicView::enclosingScrollArea() const
{
    // Walks up past the viewport that sits between the view and its scroll area.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto *scrollArea = qobject_cast<QScrollArea *>(ancestor))
            return scrollArea;
    return nullptr;
}

// --- Keyboard ------------------------------------------------------------------------

void SKTGraphicView::keyPressEvent(QKeyEvent *event)
{
    using Command = void (SKTGraphicView::*)();
    static const QHash<int, Command> commands{
        {Qt::Key_Left, &SKTGraphicView::moveLeft},          {Qt::Key_Right, &SKTGraphicView::moveRight},
        {Qt::Key_Up, &SKTGraphicView::moveUp},              {Qt::Key_Down, &SKTGraphicView::moveDown},
        {Qt::Key_Backspace, &SKTGraphicView::deleteBackward}, {Qt::Key_Delete, &SKTGraphicView::deleteForward},
    };
    // An unknown key gives a null command and goes to QWidget.
    const Command command = commands.value(event->key());
    // Modified keys are other commands (Shift-arrows extend text selections).
    if (!command || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    (this->*command)();
    event->accept();
}

void SKTGraphicView::moveSelectedGraphicsByX(double dx, double dy)
{
    const QList<SKTGraphic *> selection = selectedGraphics();
    // Past this point the page is bound, since selected elements come from it.
    if (selection.isEmpty())
        return;
    hideHandlesMomentarily();
    UndoManager &undoManager = _graphicsContainer->undoManager();
    // The group joins all moves and the action name into one undo step.
    const UndoGroup group(undoManager);
    SKTGraphic::translateGraphics(queries().graphicsWithGroupMembers(selection), dx, dy,
                                  SKTGraphic::SettleInto::OwnCell);
    undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Nudge")));
}

void SKTGraphicView::hideHandlesMomentarily()
{
    Scheduler &scheduler = Scheduler::current();
    // Each new nudge restarts the delay, so handles stay hidden as long as nudges come faster than
    // it runs out.
    scheduler.cancel(_handleShowingTimer);
    // The guarded pointer covers a view destroyed before the timer fires.
    _handleShowingTimer = scheduler.schedule(HandleShowingDelay, [view = QPointer<SKTGraphicView>(this)] {
        if (view)
            view->unhideHandlesForTimer();
    });
    setHidingHandles(true);
}

void SKTGraphicView::unhideHandlesForTimer()
{
    // The timer has fired, so there is nothing left to cancel.
    _handleShowingTimer = 0;
    setHidingHandles(false);
}

void SKTGraphicView::deleteBackward() { _clipboard->delete_(); }

void SKTGraphicView::deleteForward() { _clipboard->delete_(); }

// --- Undo and redo ---------------------------------------------------------------------

void SKTGraphicView::undo() { reselectAfter(&UndoManager::undo); }

void SKTGraphicView::redo() { reselectAfter(&UndoManager::redo); }

void SKTGraphicView::reselectAfter(void (UndoManager::*step)())
{
    if (!_graphicsContainer || !_selectionIndexesContainer)
        return;
    // A drag's open undo group ends before a step is taken back.
    endDrag();
    // The step's changes arrive as element signals, whose handlers note the elements between start
    // and take.
    _undoSelection.start();
    (_graphicsContainer->undoManager().*step)();
    const IndexSet touched = _undoSelection.take(*_graphicsContainer);
    // An empty answer leaves the selection as it was, rather than clearing it.
    if (!touched.isEmpty())
        changeSelectionIndexes(queries().selectionWithBarsAsSections(touched));
}

// --- Held elements and factories ----------------------------------------------------------

void SKTGraphicView::assignNewSelectedTable(SKTTable *table, const QString &) { _held.table = table; }

std::optional<QPointF> SKTGraphicView::visibleAreaOrigin() const
{
    // The canvas moves inside the scroll area's viewport as it scrolls.
    if (!enclosingScrollArea())
        return std::nullopt;
    // Scrolled down by 300 pixels the view sits at y -300, which at scale 2 is 150 page units.
    return QPointF(-pos()) / _viewScale;
}

DialogService &SKTGraphicView::dialogs() { return DialogService::current(); }

QList<SitePage> SKTGraphicView::siteIconArray() const { return GraphicViewWindowServices::current().siteIconArray(); }

// --- Context menu ------------------------------------------------------------------------------

CanvasContextMenu *SKTGraphicView::contextMenu()
{
    if (!_contextMenu)
        _contextMenu = new CanvasContextMenu(*this);
    return _contextMenu;
}

bool SKTGraphicView::validateMenuItem(QObject *item) { return CanvasMenuValidator(*this).validateMenuItem(item); }

// --- Drops ------------------------------------------------------------------------
// A drag stays welcome while it moves over the page even where it would not
// be taken, so that it is asked again at every move.

namespace {

// Nothing dropped is ever taken away from where it came from: a drop copies
// whenever the source allows it.
void answerDrag(QDropEvent &event, DropTarget::DragOperation operation)
{
    if (operation == DropTarget::DragOperation::None) {
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
        return;
    }
    // An operation other than Copy still becomes a copy if the source offers one, and falls back
    // on the proposed action if not.
    const bool copies = operation == DropTarget::DragOperation::Copy || (event.possibleActions() & Qt::CopyAction);
    event.setDropAction(copies ? Qt::CopyAction : event.proposedAction());
    event.accept();
}

} // namespace

void SKTGraphicView::dragEnterEvent(QDragEnterEvent *event)
{
    const DropTarget::DragOperation operation =
        _dropTarget->draggingEntered(*event->mimeData(), event->position() / _viewScale);
    answerDrag(*event, operation);
    // Overrides a refusal, because Qt sends no move events after an ignored enter.
    event->accept();
}

void SKTGraphicView::dragMoveEvent(QDragMoveEvent *event)
{
    // Unlike at entry, a refusal stands here: Qt goes on sending moves, and the next one is judged
    // afresh.
    answerDrag(*event, _dropTarget->draggingUpdated(event->position() / _viewScale));
}

void SKTGraphicView::dragLeaveEvent(QDragLeaveEvent *) { _dropTarget->draggingExited(); }

void SKTGraphicView::dropEvent(QDropEvent *event)
{
    _dropTarget->concludeDragOperation(*event->mimeData(), event->position() / _viewScale);
    answerDrag(*event, DropTarget::DragOperation::Generic);
}
