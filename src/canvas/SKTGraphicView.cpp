#include "SKTGraphicView.h"

#include "CanvasContextMenu.h"
#include "CanvasDropFactories.h"
#include "CodeEditorWindowController.h"
#include "DropTarget.h"
#include "ElementClip.h"
#include "GraphicSelection.h"
#include "GraphicViewWindowServices.h"
#include "ImageImportCommands.h"
#include "GridSettingsWindows.h"
#include "InPlaceTextEditor.h"
#include "MarqueeDrag.h"
#include "MoveDrag.h"
#include "MultipleShapesPopover.h"
#include "OcclusionMask.h"
#include "PictureCommands.h"
#include "PropertyPopovers.h"
#include "QuibNSTextField.h"
#include "SectionEditorWindowController.h"
#include "ResizeDrag.h"
#include "SavedTextCommands.h"
#include "SKTGrid.h"
#include "SKTZoomingScrollView.h"
#include "UndoStrings.h"
#include "canvas/arrange/GroupArrangement.h"
#include "canvas/arrange/ManualLayerIndexes.h"
#include "canvas/arrange/ScreenWidthMatching.h"
#include "canvas/arrange/SelectionAlignment.h"
#include "canvas/arrange/StackingMoves.h"
#include "canvas/commands/SnippetAutoSize.h"
#include "canvas/commands/ZoomBubbleMagnifier.h"
#include "canvas/factories/BackgroundVideoStore.h"
#include "canvas/factories/ImageImport.h"
#include "canvas/factories/InsertionPoints.h"
#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/OriginalImageStore.h"
#include "canvas/factories/RecordedEdit.h"
#include "canvas/factories/SectionColumns.h"
#include "canvas/factories/PaletteFactory.h"
#include "canvas/factories/SectionFactory.h"
#include "canvas/factories/SitemapFactory.h"
#include "canvas/factories/SnippetFactory.h"
#include "canvas/factories/TableFactory.h"
#include "canvas/factories/TableRefresh.h"
#include "canvas/factories/TableStructure.h"
#include "canvas/factories/TextBoxFactory.h"
#include "canvas/factories/TextRecordFactory.h"
#include "canvas/factories/ZoomBubbleFactory.h"
#include "canvas/menus/CanvasMenuPredicates.h"
#include "canvas/menus/CanvasMenuValidation.h"
#include "document/TextTypes.h"

#include "editions/EditionSettings.h"
#include "model/core/SKTGraphic.h"
#include "model/core/WindowControllerServices.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/drawing/PaintReach.h"
#include "model/drawing/SelectionHandles.h"
#include "model/text/TextEditingSession.h"
#include "platform/DialogService.h"
#include "platform/PainterStateGuard.h"

#include <QAction>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QDebug>
#include <QDropEvent>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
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
    return std::any_of(rects.begin(), rects.end(), [&rect](const QRectF &r) { return r.intersects(rect); });
}

} // namespace

SKTGraphicView::SKTGraphicView(QWidget *parent)
    : QWidget(parent),
      _drawingBoundsIndex([this](SKTGraphic &graphic) { return drawingBoundsOf(graphic); }),
      _sections([this](SKTTable *section) { assignNewSelectedTable(section, QStringLiteral("sectionCell")); }),
      _dropFactories(std::make_unique<CanvasDropFactories>(*this)),
      _dropTarget(std::make_unique<DropTarget>(*this, *_dropFactories)),
      _pictureCommands(std::make_unique<PictureCommands>(*this)),
      _imageImportCommands(std::make_unique<ImageImportCommands>(*this)),
      _propertyPopovers(std::make_unique<PropertyPopovers>(*this)),
      _multipleShapes(std::make_unique<MultipleShapesPopover>(*this)),
      _savedTexts(std::make_unique<SavedTextCommands>(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    if (WindowControllerServices::current().hasEditorWindow())
        _tempPagePath = WindowControllerServices::current().grabCurrentDocPath();
}

SKTGraphicView::~SKTGraphicView()
{
    Scheduler::cancel(_handleShowingTimer);
    endDrag();
    stopEditing();
    unbindGraphics();
    unbindSelectionIndexes();
}

// --- Bindings ---------------------------------------------------------------

void SKTGraphicView::bindGraphics(SKTDocument *document)
{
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
    _drawingBoundsIndexZoom.reset();
    update();
}

void SKTGraphicView::giveSectionsTheirHandleBars()
{
    if (!_graphicsContainer || !gResponsiveLayoutMode || !gSectionGroups)
        return;
    SKTDocument &page = *_graphicsContainer;
    QList<SKTTable *> barless;
    for (SKTTable *table : page.tables())
        if (table->sectionKind() == SKTGraphic::SectionKind::Section && !queries().grabHandleBarForSection(table))
            barless << table;
    if (barless.isEmpty())
        return;
    const bool edited = page.isDocumentEdited();
    UndoManager &undo = page.undoManager();
    undo.disableUndoRegistration();
    for (SKTTable *table : std::as_const(barless)) {
        table->setGroupNumber(page.findNextGroupNumber());
        SectionFactory(*this).addHandleBarForSection(*table);
    }
    undo.enableUndoRegistration();
    page.setDocumentEdited(edited);
}

void SKTGraphicView::unbindGraphics()
{
    if (!_graphicsContainer)
        return;
    endDrag();
    QList<SKTGraphic *> all;
    for (const SKTDocument::GraphicPtr &g : _graphicsContainer->graphics())
        all << g.get();
    if (_editingGraphic && all.contains(_editingGraphic))
        stopEditing();
    stopObservingGraphics(all);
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
    if (grid)
        connect(grid, &SKTGrid::anyChanged, this, qOverload<>(&QWidget::update));
}

// --- Observation -------------------------------------------------------------

void SKTGraphicView::startObservingGraphics(const QList<SKTGraphic *> &graphics)
{
    for (SKTGraphic *graphic : graphics) {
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
    if (_drawingBoundsIndexZoom)
        _drawingBoundsIndex.graphicsInserted(graphics(), indexes);
    for (SKTGraphic *graphic : std::as_const(inserted))
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    noteChangeForUndoSelection(indexes);
}

void SKTGraphicView::graphicsRemoved(const QList<SKTGraphic *> &removed)
{
    redrawAllOnGraphicChange();
    stopObservingGraphics(removed);
    if (_drawingBoundsIndexZoom)
        _drawingBoundsIndex.graphicsRemoved(graphics(), removed);
    for (SKTGraphic *graphic : removed)
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    if (_editingGraphic && removed.contains(_editingGraphic))
        stopEditing();
}

void SKTGraphicView::graphicDrawingBoundsChanged(SKTGraphic *graphic, const QRectF &oldAtFullSize,
                                                 const QRectF &newAtFullSize)
{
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
    if (_undoSelectionIndexes && _graphicsContainer)
        noteChangeForUndoSelection({_graphicsContainer->indexOfGraphic(graphic)});
}

void SKTGraphicView::graphicDrawingContentsChanged(SKTGraphic *graphic)
{
    redrawAllOnGraphicChange();
    setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    if (_undoSelectionIndexes && _graphicsContainer)
        noteChangeForUndoSelection({_graphicsContainer->indexOfGraphic(graphic)});
}

void SKTGraphicView::selectionIndexesChanged(const IndexSet &oldIndexes, const IndexSet &newIndexes)
{
    redrawAllOnGraphicChange();
    IndexSet changed;
    std::set_symmetric_difference(oldIndexes.begin(), oldIndexes.end(), newIndexes.begin(), newIndexes.end(),
                                  std::back_inserter(changed));
    setNeedsDisplayForGraphicsAt(changed);
}

void SKTGraphicView::redrawAllOnGraphicChange()
{
    if (gRedrawOnGraphicChange)
        update();
}

void SKTGraphicView::noteChangeForUndoSelection(const IndexSet &indexes)
{
    if (!_undoSelectionIndexes)
        return;
    for (int index : indexes)
        if (index >= 0 && !_undoSelectionIndexes->contains(index))
            _undoSelectionIndexes->append(index);
}

void SKTGraphicView::setNeedsDisplayForGraphicsAt(const IndexSet &indexes)
{
    const int count = _graphicsContainer ? _graphicsContainer->graphicsCount() : 0;
    for (int index : indexes)
        if (index >= 0 && index < count)
            setNeedsDisplayInRect(drawingBoundsOf(*_graphicsContainer->graphicAt(index)));
}

void SKTGraphicView::setNeedsDisplayInRect(const QRectF &rect)
{
    if (rect.isEmpty())
        return;
    if (_drag)
        _dragRepaint.mark(viewRectForCanvasRect(rect));
    else
        update(viewRectForCanvasRect(rect));
}

void SKTGraphicView::startCollectingUndoSelectionIndexes() { _undoSelectionIndexes = IndexSet(); }

SKTGraphicView::IndexSet SKTGraphicView::takeUndoSelectionIndexes()
{
    IndexSet indexes = _undoSelectionIndexes.value_or(IndexSet());
    _undoSelectionIndexes.reset();
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// --- Model access --------------------------------------------------------------

const std::vector<SKTDocument::GraphicPtr> &SKTGraphicView::graphics() const
{
    static const std::vector<SKTDocument::GraphicPtr> none;
    return _graphicsContainer ? _graphicsContainer->graphics() : none;
}

SKTDocument *SKTGraphicView::mutableGraphics() const
{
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
    _selectionIndexesContainer->setSelectionIndexes(indexes);
    if (WindowControllerServices::current().hasEditorWindow()) {
        GraphicViewWindowServices::current().graphicTouched();
        GraphicViewWindowServices::current().showLineSpacing();
    }
}

void SKTGraphicView::manuallySelectGraphic(SKTGraphic *graphic)
{
    const int index = _graphicsContainer ? _graphicsContainer->indexOfGraphic(graphic) : -1;
    if (index >= 0)
        changeSelectionIndexes(selectionIndexes() << index);
}

void SKTGraphicView::manuallyRemoveGraphic(SKTGraphic *graphic)
{
    const int index = _graphicsContainer ? _graphicsContainer->indexOfGraphic(graphic) : -1;
    IndexSet indexes = selectionIndexes();
    if (index >= 0 && indexes.removeAll(index) > 0)
        changeSelectionIndexes(indexes);
}

void SKTGraphicView::deselectAll()
{
    changeSelectionIndexes({});
    deselectAllSelectedTableCells();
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

void SKTGraphicView::bringForward()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.bringForward(selected.first());
        return std::optional<QString>();
    });
}

void SKTGraphicView::sendBackward()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.sendBackward(selected.first());
        return std::optional<QString>();
    });
}

void SKTGraphicView::bringToFront()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.bringToFront(selected);
        return std::optional<QString>(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Bring To Front")));
    });
}

void SKTGraphicView::sendToBack()
{
    restack([](StackingMoves &order, const IndexSet &selected) {
        order.sendToBack(selected);
        return std::optional<QString>(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Send To Back")));
    });
}

void SKTGraphicView::arrangeSelection(int minimum, const char *undoName,
                                      const std::function<void(const SelectionAlignment &)> &work,
                                      bool reAlignsFormOptions)
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    if (_graphicsContainer && selected.size() >= minimum && !selected.isEmpty()) {
        UndoManager &undoManager = _graphicsContainer->undoManager();
        const UndoGroup group(undoManager);
        work(SelectionAlignment(selected));
        if (undoName)
            undoManager.setActionName(undoString(undoName));
    }
    if (reAlignsFormOptions)
        WindowControllerServices::current().reAlignFormOptions();
}

void SKTGraphicView::alignEdges(SelectionAlignment::Edge edge, const char *undoName)
{
    arrangeSelection(
        2, undoName,
        [this, edge](const SelectionAlignment &alignment) {
            alignment.alignEdges(edge, *alignment.reference(lastTouchPoint()));
        },
        true);
}

void SKTGraphicView::makeSame(bool width, bool height, const char *undoName)
{
    arrangeSelection(
        2, undoName,
        [this, width, height](const SelectionAlignment &alignment) {
            const SKTGraphic &reference = *alignment.reference(lastTouchPoint());
            if (width)
                alignment.makeSameSize(SelectionAlignment::Axis::Horizontal, reference);
            if (height)
                alignment.makeSameSize(SelectionAlignment::Axis::Vertical, reference);
        },
        true);
}

void SKTGraphicView::alignLeftEdges()
{
    alignEdges(SelectionAlignment::Edge::Left, QT_TRANSLATE_NOOP("UndoStrings", "Align Left Edges"));
}

void SKTGraphicView::alignRightEdges()
{
    alignEdges(SelectionAlignment::Edge::Right, QT_TRANSLATE_NOOP("UndoStrings", "Align Right Edges"));
}

void SKTGraphicView::alignTopEdges()
{
    alignEdges(SelectionAlignment::Edge::Top, QT_TRANSLATE_NOOP("UndoStrings", "Align Top Edges"));
}

void SKTGraphicView::alignBottomEdges()
{
    alignEdges(SelectionAlignment::Edge::Bottom, QT_TRANSLATE_NOOP("UndoStrings", "Align Bottom Edges"));
}

void SKTGraphicView::alignHorizontalCenters()
{
    arrangeSelection(
        2, QT_TRANSLATE_NOOP("UndoStrings", "Align Horizontal Centers"),
        [](const SelectionAlignment &alignment) { alignment.alignCenters(SelectionAlignment::Axis::Horizontal); },
        true);
}

void SKTGraphicView::alignVerticalCenters()
{
    arrangeSelection(
        2, QT_TRANSLATE_NOOP("UndoStrings", "Align Vertical Centers"),
        [](const SelectionAlignment &alignment) { alignment.alignCenters(SelectionAlignment::Axis::Vertical); },
        true);
}

void SKTGraphicView::alignHorizontalSpacing()
{
    arrangeSelection(
        2, nullptr,
        [](const SelectionAlignment &alignment) { alignment.alignSpacing(SelectionAlignment::Axis::Horizontal); },
        true);
}

void SKTGraphicView::alignVerticalSpacing()
{
    arrangeSelection(
        2, nullptr,
        [](const SelectionAlignment &alignment) { alignment.alignSpacing(SelectionAlignment::Axis::Vertical); },
        true);
}

void SKTGraphicView::makeSameWidth() { makeSame(true, false, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Width")); }

void SKTGraphicView::makeSameHeight() { makeSame(false, true, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Height")); }

// Both sizes in one step, named as the height's.
void SKTGraphicView::makeSameSize() { makeSame(true, true, QT_TRANSLATE_NOOP("UndoStrings", "Make Same Height")); }

void SKTGraphicView::alignWithGrid()
{
    if (!_grid || !_grid->canAlign())
        return;
    arrangeSelection(
        1, QT_TRANSLATE_NOOP("UndoStrings", "Grid Selected Graphics"),
        [this](const SelectionAlignment &) {
            for (SKTGraphic *graphic : selectedGraphics())
                graphic->setBounds(_grid->alignedRect(graphic->bounds()));
        },
        false);
}

void SKTGraphicView::makeNaturalSize()
{
    arrangeSelection(
        1, QT_TRANSLATE_NOOP("UndoStrings", "Make Natural Size"),
        [this](const SelectionAlignment &) {
            for (SKTGraphic *graphic : selectedGraphics())
                graphic->makeNaturalSize();
        },
        false);
}

// Group, lock and scroll flags are no undo keys of the elements; recorded
// all the same, so the page is marked edited and the step can be undone.
void SKTGraphicView::groupObjects()
{
    recordSelectionEdit([this](const QList<SKTGraphic *> &selected) {
        GroupArrangement::groupObjects(selected, _graphicsContainer->findNextGroupNumber());
    });
}

void SKTGraphicView::unGroupObjects() { recordSelectionEdit(&GroupArrangement::unGroupObjects); }

void SKTGraphicView::lockObjects() { recordGroupFlag(&GroupArrangement::setMoveLock, true); }

void SKTGraphicView::unLockObjects() { recordGroupFlag(&GroupArrangement::setMoveLock, false); }

void SKTGraphicView::scrollLockObjects() { recordGroupFlag(&GroupArrangement::setScrollFlag, true); }

void SKTGraphicView::unScrollLockObjects() { recordGroupFlag(&GroupArrangement::setScrollFlag, false); }

void SKTGraphicView::recordGroupFlag(void (*set)(const QList<SKTGraphic *> &, bool), bool on)
{
    recordSelectionEdit([this, set, on](const QList<SKTGraphic *> &selected) {
        set(queries().graphicsWithGroupMembers(selected), on);
    });
}

void SKTGraphicView::centre(const std::function<void(const QList<SKTGraphic *> &)> &move)
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    if (!_graphicsContainer || selected.isEmpty())
        return;
    const UndoGroup group(_graphicsContainer->undoManager());
    move(selected);
}

void SKTGraphicView::centerGroup()
{
    centre([this](const QList<SKTGraphic *> &selected) {
        GroupArrangement::centerGroup(selected, _graphicsContainer->graphicPointers());
    });
}

void SKTGraphicView::centerOnCanvas()
{
    const int canvasWidth =
        _graphicsContainer ? _graphicsContainer->pageSettings().defaultCanvasWidth() : gCanvasDefaultWidth;
    centre([canvasWidth](const QList<SKTGraphic *> &selected) {
        GroupArrangement::centerOnCanvas(selected, canvasWidth);
    });
}

void SKTGraphicView::centerWithinGroup()
{
    centre([this](const QList<SKTGraphic *> &selected) {
        GroupArrangement::centerWithinGroup(selected, queries().findMatchingGroupObjects(selected.first()));
    });
}

void SKTGraphicView::showOrHideRulers()
{
    if (auto *scrollView = qobject_cast<SKTZoomingScrollView *>(enclosingScrollArea()))
        scrollView->setRulersVisible(!scrollView->rulersVisible());
}

void SKTGraphicView::changeColor(QObject *sender)
{
    const auto *panel = qobject_cast<QColorDialog *>(sender);
    const QList<SKTGraphic *> selected = selectedGraphics();
    if (!panel || !_graphicsContainer || selected.isEmpty())
        return;
    const UndoGroup group(_graphicsContainer->undoManager());
    for (SKTGraphic *graphic : selected)
        graphic->setColor(panel->currentColor());
}

void SKTGraphicView::recordSelectionEdit(const std::function<void(const QList<SKTGraphic *> &)> &work)
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    if (!_graphicsContainer || selected.isEmpty())
        return;
    const UndoGroup group(_graphicsContainer->undoManager());
    const RecordedEdit edit(*_graphicsContainer);
    work(selected);
}

bool SKTGraphicView::grabCopyStyleShown() const { return StyleSources::grabCopyStyleShown(selectedGraphics()); }

bool SKTGraphicView::applyPasteStyleShown() const { return _styleSources.applyPasteStyleShown(selectedGraphics()); }

void SKTGraphicView::grabCopyStyle()
{
    QList<SKTDocument::GraphicPtr> selected;
    const auto &all = graphics();
    for (int index : selectionIndexes())
        if (index >= 0 && size_t(index) < all.size())
            selected << all[size_t(index)];
    _styleSources.grabCopyStyle(selected);
}

void SKTGraphicView::applyPasteStyle()
{
    recordSelectionEdit([this](const QList<SKTGraphic *> &selected) {
        _styleSources.applyPasteStyle(selected, _graphicsContainer->undoManager());
    });
}

bool SKTGraphicView::matchScreenWidthShown() const
{
    return ScreenWidthMatching::matchScreenWidthShown(selectedGraphics());
}

bool SKTGraphicView::unMatchScreenWidthShown() const
{
    return ScreenWidthMatching::unMatchScreenWidthShown(selectedGraphics());
}

void SKTGraphicView::matchScreenWidth() { recordSelectionEdit(&ScreenWidthMatching::matchScreenWidth); }

void SKTGraphicView::unMatchScreenWidth() { recordSelectionEdit(&ScreenWidthMatching::unMatchScreenWidth); }

bool SKTGraphicView::manualLayerIndexShown()
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    _existingZIndex = ManualLayerIndexes::existingZIndex(selected);
    return !selected.isEmpty();
}

bool SKTGraphicView::removeManualLayerIndexShown() const
{
    return ManualLayerIndexes::removeManualLayerIndexShown(selectedGraphics());
}

void SKTGraphicView::removeManualLayerIndex() { recordSelectionEdit(&ManualLayerIndexes::removeManualLayerIndex); }

void SKTGraphicView::restack(const std::function<std::optional<QString>(StackingMoves &, const IndexSet &)> &move)
{
    const IndexSet selected = selectionIndexes();
    if (!_graphicsContainer || !_selectionIndexesContainer || selected.isEmpty())
        return;
    endDrag();
    // The moved elements stay selected wherever they land.
    const QList<SKTGraphic *> kept = selectedGraphics();
    {
        UndoManager &undoManager = _graphicsContainer->undoManager();
        const UndoGroup group(undoManager);
        StackingMoves order(*_graphicsContainer);
        const std::optional<QString> name = move(order, selected);
        changeSelectionIndexes(indexesOfGraphics(kept));
        if (name)
            undoManager.setActionName(*name);
    }
    GraphicViewWindowServices::current().refreshLayerListing();
}

void SKTGraphicView::manuallySelectObject(int objectIndex)
{
    if (_graphicsContainer && objectIndex >= 0 && objectIndex < _graphicsContainer->graphicsCount())
        changeSelectionIndexes(selectionIndexes() << objectIndex);
}

QList<SKTGraphic *> SKTGraphicView::selectedGraphics() const
{
    QList<SKTGraphic *> selected;
    const auto &all = graphics();
    for (int index : selectionIndexes())
        if (index >= 0 && size_t(index) < all.size())
            selected << all[size_t(index)].get();
    return selected;
}

QList<SKTText *> SKTGraphicView::textAreas() const { return graphicsOfKind<SKTText>(); }

QList<SKTImage *> SKTGraphicView::images() const { return graphicsOfKind<SKTImage>(); }

QList<SKTSlideshow *> SKTGraphicView::slideshows() const { return graphicsOfKind<SKTSlideshow>(); }

QList<SKTGalleryGrid *> SKTGraphicView::galleries() const { return graphicsOfKind<SKTGalleryGrid>(); }

QList<SKTTable *> SKTGraphicView::tables() const { return graphicsOfKind<SKTTable>(); }

PageQueries SKTGraphicView::queries() const
{
    return PageQueries(_graphicsContainer, selectionIndexes(), &drawingBoundsIndex(), _viewScale);
}

QRectF SKTGraphicView::withHandleReach(const QRectF &drawingBounds) const
{
    const double reach = SelectionHandles::extraReach(_viewScale);
    return drawingBounds.adjusted(-reach, -reach, reach, reach);
}

QRectF SKTGraphicView::drawingBoundsOf(SKTGraphic &graphic) const { return withHandleReach(graphic.drawingBounds()); }

DrawingBoundsIndex &SKTGraphicView::drawingBoundsIndex() const
{
    if (_drawingBoundsIndexZoom != _viewScale) {
        _drawingBoundsIndex.rebuild(graphics());
        _drawingBoundsIndexZoom = _viewScale;
    }
    return _drawingBoundsIndex;
}

SKTGraphicView::IndexSet SKTGraphicView::indexesOfGraphics(const QList<SKTGraphic *> &graphics) const
{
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
    _frameSize = size;
    resize(viewRectForCanvasRect(QRectF(QPointF(), size)).size());
}

void SKTGraphicView::setViewScale(double scale)
{
    if (!(scale > 0) || scale == _viewScale)
        return;
    _viewScale = scale;
    _drawingView.zoom = scale;
    setFrameSize(_frameSize);
    update();
}

QRect SKTGraphicView::viewRectForCanvasRect(const QRectF &rect) const
{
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
    painter.scale(_viewScale, _viewScale);
    QList<QRectF> dirtyRects;
    for (const QRect &r : event->region())
        dirtyRects << pageRectForViewRect(r);
    drawRect(painter, dirtyRects);
}

void SKTGraphicView::drawRect(QPainter &painter, const QList<QRectF> &dirtyRects)
{
    drawBackground(painter, dirtyRects);
    if (_grid)
        for (const QRectF &rect : dirtyRects)
            _grid->drawRect(painter, rect);
    if (!_pauseDrawGraphicFlag)
        drawGraphics(painter, dirtyRects);
    drawMarquee(painter);
    if (WindowControllerServices::current().hasEditorWindow())
        _tempPagePath = WindowControllerServices::current().grabCurrentDocPath();
}

void SKTGraphicView::resolvePageColor()
{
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
    const std::vector<int> reached = index.indexesMeeting(dirtyRects);
    // On a crowded page most elements lie wholly under opaque ones above:
    // front to back, those are found and left out.
    std::optional<OcclusionMask> hidden;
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
            if (isHidden && graphic.settleWithoutDrawing(&_drawingView, isEditing))
                continue;
            // A text's glyphs often lie under a box above while its fill shows.
            if (const std::optional<QRectF> overlay = graphic.overlayArea())
                overlayHidden = hides(*overlay);
            hidden->cover(graphic.opaqueArea(&_drawingView));
        }
        drawn.push_back({&graphic, drawingBounds, painted, isEditing, drawsHandles, overlayHidden});
    }
    // Back to front.
    for (auto at = drawn.rbegin(); at != drawn.rend(); ++at) {
        const PainterStateGuard saved(painter);
        if (at->drawsHandles || ElementClip::couldCut(device, at->drawingBounds, at->painted))
            painter.setClipRect(at->drawingBounds, Qt::IntersectClip);
        DrawingView view = _drawingView;
        view.overlayHidden = at->overlayHidden;
        at->graphic->drawContentsInView(painter, &view, at->isEditing);
        if (at->drawsHandles)
            at->graphic->drawHandlesInView(painter, &_drawingView);
    }
}

void SKTGraphicView::drawMarquee(QPainter &painter)
{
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
    setNeedsDisplayInRect(frameArea(_marqueeSelectionBounds));
    _marqueeSelectionBounds = bounds;
    setNeedsDisplayInRect(frameArea(bounds));
}

void SKTGraphicView::setHidingHandles(bool hiding)
{
    if (hiding == _isHidingHandles)
        return;
    _isHidingHandles = hiding;
    setNeedsDisplayInRect(SKTGraphic::drawingBoundsOfGraphics(selectedGraphics()));
}

// --- In-place editing ----------------------------------------------------------------

void SKTGraphicView::startEditingGraphic(SKTGraphic *graphic)
{
    Q_ASSERT_X(!_editingGraphic && !_editingView, "SKTGraphicView::startEditingGraphic",
               "-[SKTGraphicView startEditingGraphic:] is being mis-invoked.");
    if (!graphic || _editingView)
        return;
    QObject *editor = graphic->newEditingViewWithSuperviewBounds(QRectF(QPointF(), _frameSize));
    QWidget *view = editingViewFor(editor);
    if (!view) {
        delete editor;
        return;
    }
    _editingEditor = editor;
    _editingView = view;
    _editingGraphic = graphic;
    view->setParent(this);
    view->show();
    view->setFocus();
    _editingViewFrame = pageRectForViewRect(view->geometry());
    view->installEventFilter(this);
    setNeedsDisplayInRect(drawingBoundsOf(*graphic));
}

QWidget *SKTGraphicView::editingViewFor(QObject *editor) const
{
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
    if (!_editingView)
        return;
    QWidget *view = _editingView;
    QObject *editor = _editingEditor;
    view->removeEventFilter(this);
    const bool hadFocus = view->isAncestorOf(focusWidget()) || view->hasFocus();
    view->hide();
    view->setParent(nullptr);
    if (hadFocus)
        setFocus();
    SKTGraphic *graphic = _editingGraphic;
    _editingGraphic = nullptr;
    _editingView = nullptr;
    _editingEditor = nullptr;
    if (graphic) {
        graphic->finalizeEditingView(editor);
        // Its handles show again.
        setNeedsDisplayInRect(drawingBoundsOf(*graphic));
    }
    view->deleteLater();
    if (editor && editor != view)
        editor->deleteLater();
}

bool SKTGraphicView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _editingView && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setNeedsDisplayForEditingViewFrameChange();
    return QWidget::eventFilter(watched, event);
}

void SKTGraphicView::setNeedsDisplayForEditingViewFrameChange()
{
    const QRectF pageFrame = pageRectForViewRect(_editingView->geometry());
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
    if (event->button() == Qt::LeftButton)
        mouseDown(pagePointForEvent(*event), 2, event->modifiers());
}

void SKTGraphicView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!_drag || !(event->buttons() & Qt::LeftButton))
        return;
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
    if (contextMenu()->validateMenuItems())
        _contextMenu->popup(event->globalPos());
}

void SKTGraphicView::mouseDown(const QPointF &point, int clickCount, Qt::KeyboardModifiers modifiers)
{
    // A drag whose release never came (the pointer was taken away) ends here.
    endDrag();
    _lastTouchPoint = point;
    stopEditing();
    if (!_graphicsContainer || !_selectionIndexesContainer)
        return;
    const std::optional<PageQueries::Hit> hit = queries().graphicUnderPoint(point);
    SKTGraphic *graphic = hit ? hit->graphic : nullptr;
    if (auto *slideshow = qobject_cast<SKTSlideshow *>(graphic))
        slideshow->activateSlideshowArrows(_lastTouchPoint);
    if (clickCount >= 2) {
        if (graphic) {
            startEditingGraphic(graphic);
            return;
        }
    } else if (auto *table = qobject_cast<SKTTable *>(graphic); table && gTableCellSelection) {
        // Before the click changes the selection: only a click on the table
        // that already was the selection marks a cell.
        if (table != _held.table)
            deselectAllSelectedTableCells();
        assignNewSelectedTable(table, QStringLiteral("mouseDown"));
        markSelectedTableCell();
    } else {
        deselectAllSelectedTableCells();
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
    if (!hit || !hit->graphic->isPickable()) {
        if (!extending)
            changeSelectionIndexes({});
        _drag = std::make_unique<MarqueeDrag>(*this, point);
        return;
    }
    if (hit->handle != 0) {
        _drag = std::make_unique<ResizeDrag>(*this, hit->graphic, hit->handle);
        return;
    }
    // What the mouse selects: a section's handle bar stands for its section.
    bool isSelected = hit->isSelected;
    if (extending) {
        IndexSet indexes = selectionIndexes();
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
    const std::unique_ptr<CanvasDrag> drag = std::move(_drag);
    drag->finish();
    // What the last frame of the drag marked shows at once.
    _dragRepaint.flush();
}

void SKTGraphicView::autoscroll(const QPointF &viewPoint)
{
    if (QScrollArea *scrollArea = enclosingScrollArea())
        scrollArea->ensureVisible(int(viewPoint.x()), int(viewPoint.y()), 0, 0);
}

QScrollArea *SKTGraphicView::enclosingScrollArea() const
{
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
    if (selection.isEmpty())
        return;
    hideHandlesMomentarily();
    UndoManager &undoManager = _graphicsContainer->undoManager();
    const UndoGroup group(undoManager);
    SKTGraphic::translateGraphics(queries().graphicsWithGroupMembers(selection), dx, dy);
    undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Nudge")));
}

void SKTGraphicView::hideHandlesMomentarily()
{
    Scheduler &scheduler = Scheduler::current();
    scheduler.cancel(_handleShowingTimer);
    _handleShowingTimer = scheduler.schedule(HandleShowingDelay, [view = QPointer<SKTGraphicView>(this)] {
        if (view)
            view->unhideHandlesForTimer();
    });
    setHidingHandles(true);
}

void SKTGraphicView::unhideHandlesForTimer()
{
    _handleShowingTimer = 0;
    setHidingHandles(false);
}

// --- Delete ----------------------------------------------------------------------------

void SKTGraphicView::delete_()
{
    if (!_graphicsContainer || !_selectionIndexesContainer)
        return;
    // A drag must not go on with elements that left the page.
    endDrag();
    {
        UndoManager &undoManager = _graphicsContainer->undoManager();
        const UndoGroup group(undoManager);
        fetchAllPartnerViews();
        if (gResponsiveLayoutMode)
            checkForSelectedSections();
        _graphicsContainer->removeGraphicsAtIndexes(selectionIndexes());
        undoManager.setActionName(undoString(QT_TRANSLATE_NOOP("UndoStrings", "Delete")));
    }
    GraphicViewWindowServices::current().refreshLayerListing();
}

void SKTGraphicView::fetchAllPartnerViews()
{
    const PageQueries page = queries();
    QList<SKTGraphic *> buttons;
    for (SKTGraphic *graphic : selectedGraphics()) {
        if (!qobject_cast<SKTText *>(graphic))
            continue;
        SKTGraphic *partner = page.findMatchingOption(graphic);
        if (partner && partner->isFormOptionButton())
            buttons << partner;
    }
    if (!buttons.isEmpty())
        changeSelectionIndexes(selectionIndexes() + indexesOfGraphics(buttons));
}

void SKTGraphicView::checkForSelectedSections()
{
    const PageQueries page = queries();
    QList<SKTGraphic *> sections;
    for (SKTGraphic *graphic : selectedGraphics())
        if (graphic->sectionKind() == SKTGraphic::SectionKind::Section)
            sections << graphic;
    if (sections.isEmpty())
        return;

    QList<SKTGraphic *> joining;
    QList<SKTGraphic *> contents;
    for (SKTGraphic *section : std::as_const(sections)) {
        if (SKTGraphic *handleBar = page.grabHandleBarForSection(section))
            joining << handleBar;
        else
            qInfo() << "handlebar is nil";
        contents << page.findObjectsInSection(section);
    }
    if (!contents.isEmpty()) {
        const AlertRequest alert{
            QStringLiteral("Deleting Section"),
            QStringLiteral("Deleting a section will delete ALL objects contained within the section."),
            {QStringLiteral("Delete"), QStringLiteral("Cancel")},
            AlertRequest::Style::Warning};
        // Anything but "Delete" keeps every element.
        if (DialogService::current().runAlert(alert) != 0) {
            changeSelectionIndexes({});
            return;
        }
        joining << contents;
    }
    changeSelectionIndexes(selectionIndexes() + indexesOfGraphics(joining));
}

// --- Undo and redo ---------------------------------------------------------------------

void SKTGraphicView::undo() { reselectAfter(&UndoManager::undo); }

void SKTGraphicView::redo() { reselectAfter(&UndoManager::redo); }

void SKTGraphicView::reselectAfter(void (UndoManager::*step)())
{
    if (!_graphicsContainer || !_selectionIndexesContainer)
        return;
    // A drag's open undo group ends before a step is taken back.
    endDrag();
    startCollectingUndoSelectionIndexes();
    (_graphicsContainer->undoManager().*step)();
    const IndexSet touched = takeUndoSelectionIndexes();
    if (!touched.isEmpty())
        changeSelectionIndexes(touched);
}

// --- Table cells --------------------------------------------------------------------------

void SKTGraphicView::assignNewSelectedTable(SKTTable *table, const QString &) { _held.table = table; }

bool SKTGraphicView::allowCellCheckmark()
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    auto *table = selected.size() == 1 ? qobject_cast<SKTTable *>(selected.first()) : nullptr;
    if (!table)
        return false;
    assignNewSelectedTable(table, QStringLiteral("allowCheckmark"));
    return !table->isGridType(SKTTable::SectionGridType) && !table->isGridType(SKTTable::DropdownMenuGridType);
}

bool SKTGraphicView::determineIfSectionHasAlreadyBeenSelected() const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    return selected.size() == 1 && _held.table && selected.first() == _held.table
           && _held.table->isGridType(SKTTable::SectionGridType);
}

void SKTGraphicView::deselectAllSelectedTableCells() { queries().deselectAllSelectedTableCells(); }

void SKTGraphicView::deselectAllSelectedTableCellsExcept(SKTGraphic *table)
{
    queries().deselectAllSelectedTableCells(table);
}

void SKTGraphicView::markSelectedTableCell()
{
    if (determineIfSectionHasAlreadyBeenSelected()) {
        SKTTable &section = *_held.table;
        const myTextViewPointer cell = section.grabCurrentTableCellHelper();
        if (!cell)
            return;
        if (toggleCellMark(section, *cell)) {
            GraphicViewWindowServices::current().graphicTouched();
            for (const myTextViewPointer &other : section.cellHelperArray())
                if (other && other != cell)
                    other->setSelected(false);
        }
        section.setBounds(section.bounds());
    } else if (allowCellCheckmark()) {
        SKTTable &table = *_held.table;
        deselectAllSelectedTableCellsExcept(&table);
        if (const myTextViewPointer cell = table.grabCurrentTableCellHelper())
            toggleCellMark(table, *cell);
        table.setBounds(table.bounds());
    } else {
        deselectAllSelectedTableCells();
    }
}

bool SKTGraphicView::toggleCellMark(SKTTable &table, myTextView &cell)
{
    if (cell.selected()) {
        cell.setSelected(false);
        return false;
    }
    cell.setSelected(true);
    GraphicViewWindowServices::current().graphicTouched();
    table.reflectSelectedCellProperties(cell);
    return true;
}

// --- Element factories ----------------------------------------------------------------

std::optional<QPointF> SKTGraphicView::visibleAreaOrigin() const
{
    // The canvas moves inside the scroll area's viewport as it scrolls.
    if (!enclosingScrollArea())
        return std::nullopt;
    return QPointF(-pos()) / _viewScale;
}

DialogService &SKTGraphicView::dialogs() { return DialogService::current(); }

SKTText *SKTGraphicView::addTextBox(const TextBoxArguments &arguments)
{
    return _graphicsContainer ? TextBoxFactory(*this).addTextBox(arguments) : nullptr;
}

void SKTGraphicView::addPersonalizationTag(const QString &tag, const QPointF &point)
{
    if (_graphicsContainer)
        MailMergeTags(*this).addPersonalizationTag(tag, point);
}

void SKTGraphicView::addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                               int zoomBubbleFlag)
{
    if (_graphicsContainer)
        ZoomBubbleFactory(*this).addZoomBubbleTextbox(point, cornerRadius, bubbleShape, zoomBubbleFlag);
}

ImageFactory::Result SKTGraphicView::addImageIntoArray(const ImageArguments &arguments)
{
    return _graphicsContainer ? ImageFactory(*this).addImageIntoArray(arguments) : ImageFactory::Result();
}

void SKTGraphicView::addIndividual_drag(const QPointF &point)
{
    if (_graphicsContainer)
        BadgeFactory(*this).addIndividual_drag(point);
}

void SKTGraphicView::addQuibLink_drag(const QPointF &point)
{
    if (_graphicsContainer)
        BadgeFactory(*this).addBadge(BadgeFactory::Badge::MadeWithPro, point);
}

QString SKTGraphicView::getNextImageName() const
{
    return _graphicsContainer ? _graphicsContainer->getNextImageName() : QString();
}

std::optional<QString> SKTGraphicView::saveOriginalImage(const QImage &picture, const QString &imageName,
                                                         const QString &type, const QSizeF &imageSize)
{
    return OriginalImageStore(getCurrentDocPath()).saveOriginalImage(picture, imageName, type, imageSize);
}

std::optional<QString> SKTGraphicView::saveOriginalBackgroundVideo(const QString &videoPath)
{
    const QString fileName = _held.table ? _held.table->videoBackground().value_or(QString()) : QString();
    return BackgroundVideoStore(getCurrentDocPath()).saveOriginalBackgroundVideo(videoPath, fileName);
}

QString SKTGraphicView::getCurrentDocPath()
{
    return _graphicsContainer ? _graphicsContainer->pageFolderPath().value_or(QString()) : QString();
}

void SKTGraphicView::runCommand(const std::function<void()> &work)
{
    if (!_graphicsContainer)
        return;
    const UndoGroup group(_graphicsContainer->undoManager());
    work();
}

void SKTGraphicView::addTagCommand(QLatin1String tag)
{
    runCommand([this, tag] { MailMergeTags(*this).addPersonalizationTagInView(tag); });
}

void SKTGraphicView::addPerson_FirstName() { addTagCommand(MailMergeTags::FirstName); }
void SKTGraphicView::addPerson_LastName() { addTagCommand(MailMergeTags::LastName); }
void SKTGraphicView::addPerson_CompanyName() { addTagCommand(MailMergeTags::CompanyName); }
void SKTGraphicView::addPerson_Title() { addTagCommand(MailMergeTags::Title); }
void SKTGraphicView::addPerson_JobTitle() { addTagCommand(MailMergeTags::JobTitle); }
void SKTGraphicView::addPerson_Email() { addTagCommand(MailMergeTags::Email); }
void SKTGraphicView::addPerson_Phone() { addTagCommand(MailMergeTags::Phone); }
void SKTGraphicView::addPerson_Address_Street() { addTagCommand(MailMergeTags::Street); }
void SKTGraphicView::addPerson_Address_Country() { addTagCommand(MailMergeTags::Country); }
void SKTGraphicView::addPerson_Address_City() { addTagCommand(MailMergeTags::City); }
void SKTGraphicView::addPerson_Address_Zipcode() { addTagCommand(MailMergeTags::Zipcode); }
void SKTGraphicView::addPerson_Address_State() { addTagCommand(MailMergeTags::State); }

void SKTGraphicView::addPerson_FullAddress()
{
    runCommand([this] { MailMergeTags(*this).addPerson_FullAddress(); });
}

void SKTGraphicView::addBadgeCommand(BadgeFactory::Badge badge)
{
    runCommand([this, badge] { BadgeFactory(*this).addBadgeFromMenu(badge); });
}

void SKTGraphicView::addQuibLink() { addBadgeCommand(BadgeFactory::Badge::MadeWithPro); }
void SKTGraphicView::addQuibLink2() { addBadgeCommand(BadgeFactory::Badge::MadeOnMyComputer); }
void SKTGraphicView::addQuibLink3() { addBadgeCommand(BadgeFactory::Badge::PoweredBy); }
void SKTGraphicView::addQuibLink4() { addBadgeCommand(BadgeFactory::Badge::ProudlyDesigned); }

// --- Text boxes, shapes, forms and lines ------------------------------------------------------

QPointF SKTGraphicView::calculateOriginPoint() { return InsertionPoints::calculateOriginPoint(*this); }

SKTText *SKTGraphicView::convertTextViewToSKTGraphic(myTextView &record)
{
    return _graphicsContainer ? TextRecordFactory(*this).convertTextViewToSKTGraphic(record) : nullptr;
}

void SKTGraphicView::addTextField_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addTextField(point);
}

void SKTGraphicView::addEmailTextField_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addEmailTextField(point);
}

void SKTGraphicView::addParagraph_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addParagraph(point);
}

void SKTGraphicView::addMultipleChoice_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addMultipleChoice(point);
}

void SKTGraphicView::addCheckboxes_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addCheckboxes(point);
}

void SKTGraphicView::addSubmitButton_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addSubmitButton(point);
}

void SKTGraphicView::addBotCheckerTextField_drag(const QPointF &point)
{
    if (_graphicsContainer)
        FormBuilder(*this).addBotCheckerTextField(point);
}

SKTLine *SKTGraphicView::addTrueLine(const LineArguments &arguments)
{
    return _graphicsContainer ? LineFactory(*this).addTrueLine(arguments) : nullptr;
}

SKTLine *SKTGraphicView::addPaletteLine(const QString &code, const QPointF &point)
{
    return _graphicsContainer ? LineFactory(*this).addPaletteLine(code, point) : nullptr;
}

void SKTGraphicView::addNewSelectedTextView(int tag)
{
    runCommand([this, tag] { PaletteFactory(*this).addNewSelectedTextView(tag); });
}

void SKTGraphicView::addNewShape(int tag)
{
    runCommand([this, tag] { PaletteFactory(*this).addNewShape(tag); });
}

namespace {

std::optional<int> senderTag(const QObject *sender)
{
    const QVariant tag = sender ? sender->property(SKTGraphicView::SenderTagProperty) : QVariant();
    bool isNumber = false;
    const int index = tag.toInt(&isNumber);
    return isNumber ? std::optional<int>(index) : std::nullopt;
}

} // namespace

void SKTGraphicView::addNewSelectedTextView(QObject *sender)
{
    if (const std::optional<int> tag = senderTag(sender))
        addNewSelectedTextView(*tag);
}

void SKTGraphicView::addNewShape(QObject *sender)
{
    if (const std::optional<int> tag = senderTag(sender))
        addNewShape(*tag);
}

void SKTGraphicView::addTextField()
{
    runCommand([this] { addTextField_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addEmailTextField()
{
    runCommand([this] { addEmailTextField_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addParagraph()
{
    runCommand([this] { addParagraph_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addMultipleChoice()
{
    runCommand([this] { addMultipleChoice_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addCheckboxes()
{
    runCommand([this] { addCheckboxes_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addSubmitButton()
{
    runCommand([this] { addSubmitButton_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addBotCheckerTextField()
{
    runCommand([this] { addBotCheckerTextField_drag(calculateOriginPoint()); });
}

void SKTGraphicView::markAsReplyTo()
{
    runCommand([this] { FormBuilder(*this).markAsReplyTo(selectedGraphics()); });
}

void SKTGraphicView::makeFormMandatory()
{
    runCommand([this] { FormBuilder(*this).setFormRequired(selectedGraphics(), true); });
}

void SKTGraphicView::makeFormOptional()
{
    runCommand([this] { FormBuilder(*this).setFormRequired(selectedGraphics(), false); });
}

void SKTGraphicView::addNewMultipleChoiceOption() { addNewOptionCommand(FormBuilder::Choice::Radio); }

void SKTGraphicView::addNewCheckboxChoiceOption() { addNewOptionCommand(FormBuilder::Choice::Checkbox); }

void SKTGraphicView::addNewOptionCommand(FormBuilder::Choice choice)
{
    runCommand([this, choice] {
        FormBuilder forms(*this);
        for (SKTGraphic *graphic : selectedGraphics())
            if (FormBuilder::isLabel(*graphic))
                forms.addNewOption(*graphic, choice, queries().findLastOptionTag(graphic->formTag()));
    });
}

void SKTGraphicView::addLine()
{
    runCommand([this] { LineFactory(*this).addMenuLine(LineFactory::Solid); });
}

void SKTGraphicView::addLineDashed()
{
    runCommand([this] { LineFactory(*this).addMenuLine(LineFactory::Dashed); });
}

void SKTGraphicView::addLineDotted()
{
    runCommand([this] { LineFactory(*this).addMenuLine(LineFactory::Dotted); });
}

void SKTGraphicView::drawStartArrow() { setArrowCommand(LineFactory::ArrowEnd::Start, true); }

void SKTGraphicView::hideStartArrow() { setArrowCommand(LineFactory::ArrowEnd::Start, false); }

void SKTGraphicView::drawEndArrow() { setArrowCommand(LineFactory::ArrowEnd::End, true); }

void SKTGraphicView::hideEndArrow() { setArrowCommand(LineFactory::ArrowEnd::End, false); }

void SKTGraphicView::setArrowCommand(LineFactory::ArrowEnd end, bool drawn)
{
    runCommand([this, end, drawn] { LineFactory(*this).setArrow(selectedGraphics(), end, drawn); });
}

// --- Sections and the context menu -----------------------------------------------------------------

bool SKTGraphicView::showSectionEditorFlag()
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    if (selected.size() == 1 && selected.first()->isSection())
        assignNewSelectedTable(qobject_cast<SKTTable *>(selected.first()), QStringLiteral("showSectionEditorFlag"));
    return false;
}

bool SKTGraphicView::hasOneSectionSelected() const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    return selected.size() == 1 && selected.first()->isSection();
}

void SKTGraphicView::configureSectionWindowController()
{
    if (hasOneSectionSelected())
        assignNewSelectedTable(qobject_cast<SKTTable *>(selectedGraphics().first()),
                               QStringLiteral("configureSectionWindowController"));
    if (!_held.table || !_held.table->isSection())
        return;
    if (!_sectionEditorWindowController) {
        _sectionEditorWindowController = new SectionEditorWindowController(this);
        connect(_sectionEditorWindowController->saveButton(), &QPushButton::clicked, this,
                &SKTGraphicView::saveSectionEditorWindowController);
        _sectionEditorWindowController->move(window()->frameGeometry().center()
                                             - _sectionEditorWindowController->rect().center());
    }
    _sectionEditorWindowController->openOnSection(*_held.table);
    _sectionEditorWindowController->show();
    _sectionEditorWindowController->raise();
}

SectionEditorWindowController *SKTGraphicView::sectionEditorWindowController() const
{
    return _sectionEditorWindowController;
}

void SKTGraphicView::saveSectionEditorWindowController()
{
    if (!_sectionEditorWindowController)
        return;
    const int count = _sectionEditorWindowController->chosenColumnCount();
    const QList<SectionColumns::Column> columns = _sectionEditorWindowController->columns();
    runCommand([this, count, &columns] { SectionColumns(*this).save(count, columns); });
    hideSectionEditorWindowController();
}

void SKTGraphicView::hideSectionEditorWindowController()
{
    if (_sectionEditorWindowController)
        _sectionEditorWindowController->hide();
}

CanvasContextMenu *SKTGraphicView::contextMenu()
{
    if (!_contextMenu)
        _contextMenu = new CanvasContextMenu(*this);
    return _contextMenu;
}

CanvasMenuState SKTGraphicView::menuState()
{
    CanvasMenuState state;
    state.page = _graphicsContainer;
    state.selection = selectedGraphics();
    state.touchPoint = _lastTouchPoint;
    state.elementUnderTouchPoint = _sections.isThereGraphicAtPoint(_lastTouchPoint);
    state.switches = CanvasMenuState::Switches::current();
    if (_graphicsContainer) {
        state.canUndo = _graphicsContainer->undoManager().canUndo();
        state.canRedo = _graphicsContainer->undoManager().canRedo();
    }
    const auto *scrollView = qobject_cast<const SKTZoomingScrollView *>(enclosingScrollArea());
    state.rulersShown = scrollView && scrollView->rulersVisible();
    state.gridCanAlign = _grid && _grid->canAlign();
    state.commandPredicate = [this](CommandPredicate predicate) { return answersCommandPredicate(predicate); };
    return state;
}

bool SKTGraphicView::answersCommandPredicate(CommandPredicate predicate)
{
    using P = CommandPredicate;
    const PageQueries page = queries();
    switch (predicate) {
    case P::showMarkAsReplyTo: return page.showMarkAsReplyTo();
    case P::showMandatory: return page.showMandatory();
    case P::showOptional: return page.showOptional();
    case P::enableNewMultipleChoiceOption: return page.enableNewMultipleChoiceOption();
    case P::enableNewCheckboxChoiceOption: return page.enableNewCheckboxChoiceOption();
    case P::arrowOptionsShown: return page.arrowOptionsShown();
    case P::showDrawStartArrow: return page.showDrawStartArrow();
    case P::showHideStartArrow: return page.showHideStartArrow();
    case P::showDrawEndArrow: return page.showDrawEndArrow();
    case P::showHideEndArrow: return page.showHideEndArrow();
    case P::slideShowOptionsShown: return slideShowOptionsShown();
    case P::slideShowImageEditingOptionsShown: return slideShowImageEditingOptionsShown();
    case P::moveImageUpShown: return moveImageUpShown();
    case P::moveImageDownShown: return moveImageDownShown();
    case P::moveImageLeftShown: return moveImageLeftShown();
    case P::moveImageRightShown: return moveImageRightShown();
    case P::showSectionEditorFlag: return showSectionEditorFlag();
    case P::groupShown: return GroupArrangement::groupShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::ungroupShown:
        return GroupArrangement::ungroupShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::lockShown: return GroupArrangement::lockShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::unLockShown: return GroupArrangement::unLockShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::scrollShown: return GroupArrangement::scrollShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::unScrollShown: return GroupArrangement::unScrollShown(selectedGraphics());
    case P::positionSettingsShown:
        return GroupArrangement::positionSettingsShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::centerGroupShown:
        return GroupArrangement::centerGroupShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::addBranchShown:
        return GroupArrangement::addBranchShown(selectedGraphics(), GroupArrangement::Switches::current());
    case P::linkShown: return linkShown();
    case P::tooltipShown: return tooltipShown();
    case P::shouldShowCreateZoomBubble: return shouldShowCreateZoomBubble();
    case P::showAutoAdjustSnippetSize: return showAutoAdjustSnippetSize();
    case P::grabCopyStyleShown: return grabCopyStyleShown();
    case P::applyPasteStyleShown: return applyPasteStyleShown();
    case P::matchScreenWidthShown: return matchScreenWidthShown();
    case P::unMatchScreenWidthShown: return unMatchScreenWidthShown();
    case P::manualLayerIndexShown: return manualLayerIndexShown();
    case P::removeManualLayerIndexShown: return removeManualLayerIndexShown();
    default:
        // The commands still to come: the menus do not offer them yet.
        return false;
    }
}

bool SKTGraphicView::applyMenuValidation(QAction *item, const QString &action, CanvasMenuPredicates &predicates)
{
    const CanvasMenuValidation::Item shown{item->isEnabled(), !item->isVisible(), item->text()};
    const CanvasMenuValidation::Decision decision
        = CanvasMenuValidation::validateMenuItem(action, shown, predicates);
    if (!item->property(HiddenForGoodProperty).toBool())
        item->setVisible(!decision.item.hidden);
    if (decision.item.title != shown.title)
        item->setText(decision.item.title);
    if (decision.firstSeparatorHidden)
        contextMenu()->firstSeparatorItem()->setVisible(!*decision.firstSeparatorHidden);
    if (decision.fourthSeparatorHidden)
        contextMenu()->fourthSeparatorItem()->setVisible(!*decision.fourthSeparatorHidden);
    return decision.item.enabled;
}

void SKTGraphicView::validateMenuItems(const QList<QAction *> &items)
{
    const CanvasMenuState state = menuState();
    CanvasMenuPredicates predicates(state, _held);
    for (QAction *item : items)
        item->setEnabled(applyMenuValidation(item, item->objectName(), predicates));
}

bool SKTGraphicView::validateMenuItem(QAction *item, const QString &action)
{
    const CanvasMenuState state = menuState();
    CanvasMenuPredicates predicates(state, _held);
    return applyMenuValidation(item, action, predicates);
}

bool SKTGraphicView::validateMenuItem(QObject *item)
{
    auto *action = qobject_cast<QAction *>(item);
    if (!action)
        return true;
    const QString routed = action->property(MenuActionProperty).toString();
    // The menu bar's branch command stays offered: without a fit selection
    // it tells the user what to select.
    if (routed == QLatin1String("multiplyNewShapes"))
        return true;
    return validateMenuItem(action, routed);
}

// --- Snippets ---------------------------------------------------------------------

void SKTGraphicView::addYouTubeHTMLSnippet()
{
    runCommand([this] { SnippetFactory(*this).addYouTubeHTMLSnippet(); });
}

void SKTGraphicView::addPaypalSnippet()
{
    runCommand([this] { SnippetFactory(*this).addPaypalSnippet(); });
}

void SKTGraphicView::addNewHTMLSnippet()
{
    runCommand([this] { SnippetFactory(*this).addNewHTMLSnippet(); });
}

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
    event->accept();
}

void SKTGraphicView::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(*event, _dropTarget->draggingUpdated(event->position() / _viewScale));
}

void SKTGraphicView::dragLeaveEvent(QDragLeaveEvent *) { _dropTarget->draggingExited(); }

void SKTGraphicView::dropEvent(QDropEvent *event)
{
    _dropTarget->concludeDragOperation(*event->mimeData(), event->position() / _viewScale);
    answerDrag(*event, DropTarget::DragOperation::Generic);
}

// --- Tables and sections ----------------------------------------------------------------------

void SKTGraphicView::addHandleBarForSection(SKTTable *section)
{
    if (_graphicsContainer && section)
        SectionFactory(*this).addHandleBarForSection(*section);
}

QList<SitePage> SKTGraphicView::siteIconArray() const { return GraphicViewWindowServices::current().siteIconArray(); }

void SKTGraphicView::addTable()
{
    runCommand([this] { TableFactory(*this).addTable(); });
}

void SKTGraphicView::addTableOfSitemapHorizontal()
{
    runCommand([this] { SitemapFactory(*this).addTableOfSitemapHorizontal(); });
}

void SKTGraphicView::addTableOfSitemapVertical()
{
    runCommand([this] { SitemapFactory(*this).addTableOfSitemapVertical(); });
}

void SKTGraphicView::refreshTable()
{
    runCommand([this] { TableRefresh(*this).refreshTable(); });
}

void SKTGraphicView::refreshAllTable()
{
    runCommand([this] { TableRefresh(*this).refreshAllTable(); });
}

void SKTGraphicView::refreshTableOfContents()
{
    runCommand([this] { TableRefresh(*this).refreshTableOfContents(); });
}

namespace {

using TableAxis = TableStructure::Axis;

// The front one of exactly two selected tables joins the other.
void joinSelectedTables(SKTGraphicView &canvas, TableStructure::Join direction)
{
    const QList<SKTGraphic *> selected = canvas.selectedGraphics();
    if (gResponsiveLayoutMode || selected.size() != 2)
        return;
    auto *giver = qobject_cast<SKTTable *>(selected[0]);
    auto *receiver = qobject_cast<SKTTable *>(selected[1]);
    if (giver && receiver)
        TableStructure(canvas).join(*giver, *receiver, direction);
}

} // namespace

void SKTGraphicView::moveTableRowLeft() { runCommand([this] { TableStructure(*this).move(TableAxis::Columns, -1); }); }
void SKTGraphicView::moveTableRowRight() { runCommand([this] { TableStructure(*this).move(TableAxis::Columns, 1); }); }
void SKTGraphicView::moveTableRowUp() { runCommand([this] { TableStructure(*this).move(TableAxis::Rows, -1); }); }
void SKTGraphicView::moveTableRowDown() { runCommand([this] { TableStructure(*this).move(TableAxis::Rows, 1); }); }
void SKTGraphicView::insertTableRow() { runCommand([this] { TableStructure(*this).insert(TableAxis::Rows); }); }
void SKTGraphicView::insertTableColumn() { runCommand([this] { TableStructure(*this).insert(TableAxis::Columns); }); }
void SKTGraphicView::deleteTableRow() { runCommand([this] { TableStructure(*this).remove(TableAxis::Rows); }); }
void SKTGraphicView::deleteTableColumn() { runCommand([this] { TableStructure(*this).remove(TableAxis::Columns); }); }
void SKTGraphicView::transformTable() { runCommand([this] { TableStructure(*this).transpose(); }); }

void SKTGraphicView::joinTablesVertically()
{
    runCommand([this] { joinSelectedTables(*this, TableStructure::Join::Vertically); });
}

void SKTGraphicView::joinTablesHorizontally()
{
    runCommand([this] { joinSelectedTables(*this, TableStructure::Join::Horizontally); });
}

GridSettingsWindows &SKTGraphicView::gridSettingsWindows()
{
    if (!_gridSettingsWindows)
        _gridSettingsWindows = std::make_unique<GridSettingsWindows>(*this);
    return *_gridSettingsWindows;
}

void SKTGraphicView::configureTableGrid() { gridSettingsWindows().configureTableGrid(); }

void SKTGraphicView::configureGalleryGrid() { gridSettingsWindows().configureGalleryGrid(); }

// --- Galleries, slideshows and panels ---------------------------------------------------------

namespace {

using Direction = GalleryEditing::Direction;

} // namespace

void SKTGraphicView::addImageGallery_drag(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addImageGallery_drag(point);
}

void SKTGraphicView::addEnlargeablePhoto_drag(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addEnlargeablePhoto_drag(point);
}

void SKTGraphicView::addSlideshow_drag(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addSlideshow_drag(point);
}

void SKTGraphicView::addCollapsibleTextPanel(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addCollapsibleTextPanel(point);
}

void SKTGraphicView::addCollapsibleImagePanel(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addCollapsibleImagePanel(point);
}

void SKTGraphicView::addPhoto_Hover_Caption(const QPointF &point)
{
    if (_graphicsContainer)
        _pictureCommands->addPhoto_Hover_Caption(point);
}

PictureFailures SKTGraphicView::proceedsToAddGalleryImages(const QStringList &paths)
{
    return _pictureCommands->proceedsToAddGalleryImages(paths);
}

PictureFailures SKTGraphicView::proceedsToAddGalleryImagesToTable(const QStringList &paths)
{
    return _pictureCommands->proceedsToAddGalleryImagesToTable(paths);
}

PictureFailures SKTGraphicView::proceedsToAddSlideshowImage(const QStringList &paths)
{
    return _pictureCommands->proceedsToAddSlideshowImage(paths);
}

bool SKTGraphicView::moveImageUpShown() const { return _pictureCommands->moveImageShown(Direction::Up); }
bool SKTGraphicView::moveImageDownShown() const { return _pictureCommands->moveImageShown(Direction::Down); }
bool SKTGraphicView::moveImageLeftShown() const { return _pictureCommands->moveImageShown(Direction::Left); }
bool SKTGraphicView::moveImageRightShown() const { return _pictureCommands->moveImageShown(Direction::Right); }

bool SKTGraphicView::slideShowOptionsShown() { return _pictureCommands->slideShowOptionsShown(); }

bool SKTGraphicView::slideShowImageEditingOptionsShown()
{
    return _pictureCommands->slideShowImageEditingOptionsShown();
}

bool SKTGraphicView::isItAlreadyEnlarged() const { return CanvasMenuPredicates::isItAlreadyEnlarged(_held); }

void SKTGraphicView::saveSlideLink(const QString &link) { _pictureCommands->saveSlideLink(link); }

void SKTGraphicView::linkSlide()
{
    if (!slideShowImageEditingOptionsShown())
        return;
    applyLinkPopOver();
    const TransformViewPointer slide = _held.slideshow->currentSlide();
    if (HyperLinkViewController *editor = _propertyPopovers->hyperLinkViewController(); editor && slide)
        editor->linkTextbox()->setText(slide->link().value_or(QString()));
}

bool SKTGraphicView::tooltipShown() { return _propertyPopovers->tooltipShown(); }
void SKTGraphicView::applyTooltip() { _propertyPopovers->applyTooltip(); }
void SKTGraphicView::saveTooltip() { _propertyPopovers->saveTooltip(); }
void SKTGraphicView::applyLayerIndex() { _propertyPopovers->applyLayerIndex(); }
void SKTGraphicView::saveLayerIndex() { _propertyPopovers->saveLayerIndex(); }
bool SKTGraphicView::linkShown() { return _propertyPopovers->linkShown(); }
void SKTGraphicView::applyLinkPopOver() { _propertyPopovers->applyLinkPopOver(); }
void SKTGraphicView::updateHyperLink() { _propertyPopovers->updateHyperLink(); }
void SKTGraphicView::saveLink() { _propertyPopovers->saveLink(); }

void SKTGraphicView::addNewImage_drag(const QPointF &point) { _imageImportCommands->addNewImage_drag(point); }

void SKTGraphicView::addNewPDF_drag(const QPointF &point) { _imageImportCommands->addNewPDF_drag(point); }

void SKTGraphicView::addSectionBackgroundImage() { _imageImportCommands->addSectionBackgroundImage(); }

void SKTGraphicView::launchVideoBackgroundWindowController()
{
    _imageImportCommands->launchVideoBackgroundWindowController();
}

bool SKTGraphicView::doesSelectedTableContainBackgroundPattern() const
{
    return _imageImportCommands->doesSelectedTableContainBackgroundPattern();
}

void SKTGraphicView::addNewImage() { _imageImportCommands->addNewImage(); }

void SKTGraphicView::launchReplaceImage() { _imageImportCommands->launchReplaceImage(); }

void SKTGraphicView::launchCropImagePanel() { _imageImportCommands->launchCropImagePanel(); }

void SKTGraphicView::setClickToEnlargeLight() { _imageImportCommands->setClickToEnlarge(ImageImport::Light); }

void SKTGraphicView::setClickToEnlargeDark() { _imageImportCommands->setClickToEnlarge(ImageImport::Dark); }

void SKTGraphicView::setClickToEnlargeClear() { _imageImportCommands->setClickToEnlarge(ImageImport::Clear); }

void SKTGraphicView::disableClickToEnlarge() { _imageImportCommands->disableClickToEnlarge(); }

void SKTGraphicView::removeTableBackgroundImage() { _imageImportCommands->removeTableBackgroundImage(); }

void SKTGraphicView::addImageGallery()
{
    runCommand([this] { _pictureCommands->addImageGallery_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addSlideshow()
{
    runCommand([this] { _pictureCommands->addSlideshow_drag(calculateOriginPoint()); });
}

void SKTGraphicView::addGalleryImage()
{
    runCommand([this] { _pictureCommands->addGalleryImage(); });
}

void SKTGraphicView::addGalleryImageToTable()
{
    runCommand([this] { _pictureCommands->addGalleryImageToTable(); });
}

void SKTGraphicView::replaceGalleryImage()
{
    runCommand([this] { _pictureCommands->replaceGalleryImage(); });
}

void SKTGraphicView::addSlideshowImage()
{
    runCommand([this] { _pictureCommands->addSlideshowImage(); });
}

void SKTGraphicView::replaceSlide()
{
    runCommand([this] { _pictureCommands->replaceSlide(); });
}

void SKTGraphicView::moveImageUp()
{
    runCommand([this] { _pictureCommands->moveImage(Direction::Up); });
}

void SKTGraphicView::moveImageDown()
{
    runCommand([this] { _pictureCommands->moveImage(Direction::Down); });
}

void SKTGraphicView::moveImageLeft()
{
    runCommand([this] { _pictureCommands->moveImage(Direction::Left); });
}

void SKTGraphicView::moveImageRight()
{
    runCommand([this] { _pictureCommands->moveImage(Direction::Right); });
}

void SKTGraphicView::deleteGalleryImage()
{
    runCommand([this] { _pictureCommands->deleteGalleryImage(); });
}

void SKTGraphicView::deleteTableImage()
{
    runCommand([this] { _pictureCommands->deleteTableImage(); });
}

void SKTGraphicView::refreshGalleryImage()
{
    runCommand([this] { _pictureCommands->refreshGalleryImage(); });
}

void SKTGraphicView::configureGalleryImageCaption()
{
    runCommand([this] { _pictureCommands->configureGalleryImageCaption(); });
}

void SKTGraphicView::saveGalleryCaptions()
{
    runCommand([this] { _pictureCommands->saveGalleryCaptions(); });
}

void SKTGraphicView::deleteSlide()
{
    runCommand([this] { _pictureCommands->deleteSlide(); });
}

void SKTGraphicView::automateSlideShow()
{
    runCommand([this] { _pictureCommands->automateSlideShow(); });
}

// --- Clipboard ----------------------------------------------------------------------------------

void SKTGraphicView::copy() { _clipboard.copy(); }

void SKTGraphicView::cut()
{
    endDrag();
    _clipboard.cut();
}

void SKTGraphicView::paste()
{
    endDrag();
    _clipboard.paste();
}

void SKTGraphicView::duplicate()
{
    endDrag();
    _clipboard.duplicate();
}

SKTTable *SKTGraphicView::duplicateTable(SKTTable *table, int y)
{
    return table ? _clipboard.duplicateTable(*table, y) : nullptr;
}

// --- Code editor and snippet formatting ---------------------------------------------

void SKTGraphicView::showCodeEditor()
{
    SKTText *snippet = _held.snippet;
    if (!snippet || !_graphicsContainer || _graphicsContainer->indexOfGraphic(snippet) < 0)
        return;
    if (!_codeEditorWindowController) {
        _codeEditorWindowController = new CodeEditorWindowController(this);
        connect(_codeEditorWindowController->saveButton(), &QPushButton::clicked, this,
                &SKTGraphicView::saveCodeEditor);
    }
    _codeEditorWindowController->show();
    _codeEditorWindowController->raise();
    _codeEditorWindowController->codeEditorTextView()->setPlainText(snippet->contents().string());
}

void SKTGraphicView::saveCodeEditor()
{
    if (!_codeEditorWindowController)
        return;
    _codeEditorWindowController->hide();
    SKTText *snippet = _held.snippet;
    // A snippet an undo step keeps after it left the page takes no code.
    if (!snippet || !_graphicsContainer || _graphicsContainer->indexOfGraphic(snippet) < 0)
        return;
    // Replaced as a script replaces a text: one undo step, in the text storage it has.
    const UndoGroup group(_graphicsContainer->undoManager());
    snippet->setScriptingContents(_codeEditorWindowController->codeEditorTextView()->toPlainText());
}

void SKTGraphicView::setSnippetFormatting(bool flag)
{
    recordSelectionEdit([flag](const QList<SKTGraphic *> &selected) {
        for (SKTGraphic *graphic : selected)
            if (qobject_cast<SKTText *>(graphic) && graphic->textType() == TextTypes::HTMLSnippet)
                graphic->setSnippetFormatFlag(flag);
    });
}

void SKTGraphicView::applyHTMLSnippetFormattingOption() { setSnippetFormatting(true); }

void SKTGraphicView::removeHTMLSnippetFormattingOption() { setSnippetFormatting(false); }

// --- Branches, zoom bubbles, snippet sizes and saved texts ----------------------------------

void SKTGraphicView::multiplyNewShapes() { _multipleShapes->multiplyNewShapes(); }

void SKTGraphicView::addMultipleShapesSelected() { _multipleShapes->addMultipleShapesSelected(); }

bool SKTGraphicView::shouldShowCreateZoomBubble() const
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    const auto *bubble = selected.size() == 1 ? qobject_cast<const SKTText *>(selected.first()) : nullptr;
    return bubble && bubble->zoomBubbleFlag() == 1 && _graphicsContainer
           && ZoomBubbleMagnifier::grabImageUnderneath(*_graphicsContainer, *bubble, _lastTouchPoint).has_value();
}

void SKTGraphicView::createZoomBubble()
{
    const QList<SKTGraphic *> selected = selectedGraphics();
    const auto *bubble = selected.isEmpty() ? nullptr : qobject_cast<const SKTText *>(selected.first());
    if (!bubble)
        return;
    runCommand([this, bubble] {
        ZoomBubbleMagnifier(*this).generateZoomBubble(*bubble, bubble->cornerRadius() > 0 ? 1 : 0,
                                                       bubble->bubbleShape().value_or(QString()));
    });
}

bool SKTGraphicView::showAutoAdjustSnippetSize()
{
    if (gResponsiveLayoutMode)
        return false;
    const QList<SKTGraphic *> selected = selectedGraphics();
    auto *snippet = selected.size() == 1 ? qobject_cast<SKTText *>(selected.first()) : nullptr;
    if (!snippet || snippet->textType() != TextTypes::HTMLSnippet)
        return false;
    _held.snippet = snippet;
    return true;
}

void SKTGraphicView::autoAdjustSnippetSize()
{
    SKTText *snippet = _held.snippet;
    if (!snippet || !_graphicsContainer || _graphicsContainer->indexOfGraphic(snippet) < 0)
        return;
    runCommand([snippet] { SnippetAutoSize::autoAdjustSnippetSize(*snippet); });
}

void SKTGraphicView::launchSavedTextWindow() { _savedTexts->launchSavedTextWindow(); }

void SKTGraphicView::addToSavedTextWindow() { _savedTexts->addToSavedTextWindow(); }

void SKTGraphicView::pullFromSavedText() { _savedTexts->pullFromSavedText(); }
