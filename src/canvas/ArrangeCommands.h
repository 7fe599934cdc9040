#pragma once

#include "CanvasCommandFamily.h"

#include "canvas/arrange/SelectionAlignment.h"
#include "document/SKTDocument.h"

#include <QString>

#include <functional>
#include <optional>

class StackingMoves;

// The canvas's arranging commands on the selection (canvas/arrange does
// the work): the stacking order, alignment and sizing, groups, locks and
// scroll locks, centring and the screen width of texts. Each is one undo
// step; group, lock and scroll flags are no undo keys of the elements, so
// their commands record every value they change.
class ArrangeCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    using IndexSet = SKTDocument::IndexSet;

    explicit ArrangeCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

public slots:
    // The stacking-order commands (StackingMoves); the layer list follows.
    // The first selected element moves one place past the nearest element
    // it overlaps.
    void bringForward();
    void sendBackward();
    // The selection, kept, goes above everything or just above the
    // base-template elements.
    void bringToFront();
    void sendToBack();

    // The alignment and sizing commands (SelectionAlignment). The edges and
    // sizes follow the selected element under the last click (the first
    // selected when none is under it); the centres follow the first
    // selected element. The form options return beside their labels
    // afterwards.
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

    // Groups and locks (GroupArrangement). Locks and scroll locks reach the
    // rest of each group.
    void groupObjects();
    void unGroupObjects();
    void lockObjects();
    void unLockObjects();
    void scrollLockObjects();
    void unScrollLockObjects();
    // The selection moves sideways to the middle of the page's content, of
    // the canvas, or of the rest of its group.
    void centerGroup();
    void centerOnCanvas();
    void centerWithinGroup();
    // The parent item of the position settings: nothing of its own.
    void positionSettingActions() {}

    // The selected texts span the browser window, or no longer do
    // (ScreenWidthMatching), the flag included.
    void matchScreenWidth();
    void unMatchScreenWidth();

private:
    // The selection the alignment, sizing, centring, grouping and
    // screen-width commands act on: the selected elements less the
    // sections' handle bars (PageQueries::placedGraphics).
    QList<SKTGraphic *> placedSelection() const;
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
    // Sets a flag on the selection and the rest of its groups, as one
    // recorded edit.
    void recordGroupFlag(void (*set)(const QList<SKTGraphic *> &, bool), bool on);
};
