#pragma once

#include "model/records/RecordPictures.h"
#include "model/records/myTextView.h"
#include "platform/RecordEdit.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <utility>

class SKTGraphic;
class TextStorage;

// Makes a change of a grid's pictures one that undo restores whole: the
// pictures of a gallery, a slideshow or a table with their spots, and the texts of the
// table's cells, which picture records and cell records cannot tell the
// page's undo themselves. Taken before the change; when it goes out of
// scope, the change is one record edit, if it changed anything.
class GridPicturesUndo {
public:
    // The grid is a gallery, a slideshow or a table.
    GridPicturesUndo(UndoManager &undo, SKTGraphic &grid);
    ~GridPicturesUndo();
    GridPicturesUndo(const GridPicturesUndo &) = delete;
    GridPicturesUndo &operator=(const GridPicturesUndo &) = delete;

    struct State {
        TransformViewList pictures;
        // Each picture's row and column: a move changes them in place.
        QList<std::pair<int, int>> spots;
        int currentSlide = 0;
        QList<std::pair<myTextViewPointer, std::shared_ptr<TextStorage>>> cellTexts;
        bool operator==(const State &) const = default;
    };

private:
    UndoManager &undo_;
    QPointer<SKTGraphic> grid_;
    RecordEdit<State> edit_;
};
