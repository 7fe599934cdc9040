#pragma once

#include "model/records/TransformView.h"

#include <QPointF>

class SKTGalleryGrid;
class SKTTable;

// The edits of the pictures already in a gallery or a table, each on the
// picture under a point of the page (cut to whole points). Structure edits
// of galleries register no undo step of their own.
class GalleryEditing {
public:
    GalleryEditing() = delete;

    enum class Direction { Up, Down, Left, Right };

    // The picture of the gallery cell under the point; none.
    static TransformViewPointer pictureUnder(const SKTGalleryGrid &gallery, const QPointF &point);

    // Whether the picture under the point has a spot of the gallery one step
    // that way; false with no picture there.
    static bool moveImageShown(const SKTGalleryGrid &gallery, const QPointF &point, Direction direction);
    // The picture under the point goes one spot that way and the picture
    // there, if any, takes its place; nothing where moveImageShown answers
    // false.
    static void moveImage(SKTGalleryGrid &gallery, const QPointF &point, Direction direction);
    // The picture under the point leaves the gallery.
    static void deleteGalleryImage(SKTGalleryGrid &gallery, const QPointF &point);
    // The picture of the cell under the point leaves the table; nothing
    // without one.
    static void deleteTableImage(SKTTable &table, const QPointF &point);
    // Pictures whose spots lie outside the gallery's rows and columns (after
    // it was made smaller) leave it.
    static void refreshGalleryImage(SKTGalleryGrid &gallery);
    // The picture under the point with its caption and link set (empty
    // when it had none), for the caption editor; none without a picture.
    static TransformViewPointer imageForCaption(const SKTGalleryGrid &gallery, const QPointF &point);
};
