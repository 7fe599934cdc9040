/*
 * Captures the pictures of a grid, their spots and any cell texts, and can put them all back. The
 * constructor hands a capturing and a restoring function to the record edit, and the destructor
 * registers that edit, so the object must be alive around the whole change.
 */
#include "GridPicturesUndo.h"

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/text/TextStorage.h"

namespace {

using State = GridPicturesUndo::State;

State stateOf(const SKTGraphic &grid)
{
    State state;
    if (const auto *gallery = qobject_cast<const SKTGalleryGrid *>(&grid)) {
        state.pictures = gallery->imageArray();
    } else if (const auto *slideshow = qobject_cast<const SKTSlideshow *>(&grid)) {
        state.pictures = slideshow->imageArray();
        state.currentSlide = slideshow->currentImageIndex();
    } else if (const auto *table = qobject_cast<const SKTTable *>(&grid)) {
        state.pictures = table->imageArray();
        // The storage pointer is kept, not a copy of the text, so a change shows up in the
        // comparison only when a cell has been given another storage.
        for (const myTextViewPointer &cell : table->cellHelperArray())
            state.cellTexts.append({cell, cell->textStorage()});
    }
    for (const TransformViewPointer &picture : std::as_const(state.pictures))
        state.spots.append({picture->rowSpot(), picture->columnSpot()});
    return state;
}

void restore(SKTGraphic &grid, const State &state)
{
    for (const auto &[cell, text] : state.cellTexts)
        cell->setTextStorage(text);
    // Spots pair with pictures by index, as captured. They are written back before the array is
    // set, so the grid receives pictures that already have their old places.
    for (qsizetype i = 0; i < state.pictures.size() && i < state.spots.size(); ++i) {
        state.pictures[i]->setRowSpot(state.spots[i].first);
        state.pictures[i]->setColumnSpot(state.spots[i].second);
    }
    if (auto *gallery = qobject_cast<SKTGalleryGrid *>(&grid))
        gallery->setImageArray(state.pictures);
    else if (auto *slideshow = qobject_cast<SKTSlideshow *>(&grid))
        slideshow->setImageArray(state.pictures, state.currentSlide);
    else if (auto *table = qobject_cast<SKTTable *>(&grid))
        table->setImageArray(state.pictures);
}

} // namespace

// The functions capture their own copy of the guarded pointer rather than this object, so they
// stay usable after it is gone and do nothing once the grid is deleted.
GridPicturesUndo::GridPicturesUndo(UndoManager &undo, SKTGraphic &grid)
    : undo_(undo), grid_(&grid),
      edit_([grid = grid_] { return grid ? stateOf(*grid) : State(); },
            [grid = grid_](const State &state) {
                if (grid)
                    restore(*grid, state);
            })
{
}

GridPicturesUndo::~GridPicturesUndo()
{
    if (grid_)
        edit_.registerOn(undo_);
}
