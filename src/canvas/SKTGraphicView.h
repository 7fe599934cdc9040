#pragma once

#include "GraphicSelection.h"
#include "SKTGrid.h"

#include "document/SKTDocument.h"
#include "model/DrawingView.h"

#include <QBrush>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>

class SKTGraphic;

// The design canvas: draws a page's elements back to front on the page colour
// and the grid, with the selection handles, and lets one element at a time be
// edited in place. It keeps no model of its own: the element array is the
// bound page document's and the selection the bound GraphicSelection's, and
// every edit goes through them.
//
// Redrawing is by rectangle: an element's change repaints its old and new
// drawing bounds, a selection change the elements whose selection state
// changed. Only binding, the grid and gRedrawOnGraphicChange repaint it all.
//
// Coordinates are the page's: origin at its top left, y growing downwards.
// The widget is the canvas size times the view scale that the zooming scroll
// view sets.
class SKTGraphicView : public QWidget {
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
    void deselectAll();
    // In index order: topmost first.
    QList<SKTGraphic *> selectedGraphics() const;
    QList<SKTGraphic *> graphicsWithClass(const char *className) const;
    QList<SKTGraphic *> textAreas() const { return graphicsWithClass("SKTText"); }
    QList<SKTGraphic *> images() const { return graphicsWithClass("SKTImage"); }
    QList<SKTGraphic *> slideshows() const { return graphicsWithClass("SKTSlideshow"); }
    QList<SKTGraphic *> galleries() const { return graphicsWithClass("SKTGalleryGrid"); }
    QList<SKTGraphic *> tables() const { return graphicsWithClass("SKTTable"); }

    // --- Size and scale ----------------------------------------------------
    QSizeF frameSize() const { return _frameSize; }
    // The page's canvas size, in page coordinates.
    void setFrameSize(const QSizeF &size);
    double viewScale() const { return _viewScale; }
    void setViewScale(double scale);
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
    // Elements are not drawn while set; page colour and grid still are.
    bool pauseDrawGraphicFlag() const { return _pauseDrawGraphicFlag; }
    void setPauseDrawGraphicFlag(bool pause) { _pauseDrawGraphicFlag = pause; }
    // The folder of the page being edited, refreshed on every draw.
    QString tempPagePath() const { return _tempPagePath; }
    // The last mouse-down, mouse-move end or drop point on the page.
    QPointF lastTouchPoint() const { return _lastTouchPoint; }
    void setLastTouchPoint(const QPointF &point) { _lastTouchPoint = point; }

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

    // --- Undo and redo -------------------------------------------------------
    // While collecting, the indexes of inserted and changed elements are
    // gathered so that an undo or redo can select what it touched.
    void startCollectingUndoSelectionIndexes();
    IndexSet takeUndoSelectionIndexes();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
    QWidget *editingViewFor(QObject *editor) const;
    // Whether the element may reach into one of the rectangles, by the
    // drawing bounds it last announced: asking each element for fresh ones
    // on every repaint costs more than the drawing on large pages.
    bool mayReach(SKTGraphic &graphic, const QList<QRectF> &rects);
    void rememberDrawingBounds(SKTGraphic &graphic, const QRectF &drawingBounds);

    QPointer<SKTDocument> _graphicsContainer;
    QPointer<GraphicSelection> _selectionIndexesContainer;
    QPointer<SKTGrid> _grid;

    QPointer<SKTGraphic> _editingGraphic;
    QPointer<QWidget> _editingView;
    // What the element handed over: the widget itself or its session.
    QPointer<QObject> _editingEditor;
    QRectF _editingViewFrame;
    std::optional<IndexSet> _undoSelectionIndexes;

    // The drawing bounds each element last had, with the rotation they were
    // taken at (a rotation changes them unannounced); all taken at one zoom.
    struct KnownDrawingBounds {
        QRectF rect;
        float rotationAngle;
    };
    QHash<const SKTGraphic *, KnownDrawingBounds> _knownDrawingBounds;
    float _knownDrawingBoundsZoom = 0;

    QSizeF _frameSize;
    double _viewScale = 1.0;
    QBrush _pageColor = Qt::white;
    QString _pageColorHexString;
    bool _clearBackground = false;
    bool _pauseDrawGraphicFlag = false;
    QString _tempPagePath;
    QPointF _lastTouchPoint;
    const DrawingView _drawingView;
};
