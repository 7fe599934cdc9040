/*
 * Moves, removes and prepares pictures that already sit in a gallery or table grid. An edit starts
 * from a page point, finds the picture there through the grid's own lookup, and changes either the
 * shared picture record's row and column or the grid's picture array. The grid is then given one
 * of its own values again so that it lays itself out anew. Where no picture lies under the point,
 * nothing changes.
 */
#include "GalleryEditing.h"

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <QPoint>

namespace {

using Direction = GalleryEditing::Direction;

int spotCoordinate(double value) { return TextForms::truncateToInt(value); }

// The step is a grid step, not a page offset: x carries the change of row and y the change of
// column, so Right is {0, 1}. Callers must add x to the row and y to the column.
QPoint stepOf(Direction direction)
{
    switch (direction) {
    case Direction::Up: return {-1, 0};
    case Direction::Down: return {1, 0};
    case Direction::Left: return {0, -1};
    case Direction::Right: return {0, 1};
    }
    return {};
}

// Re-setting the column count is how a gallery re-lays itself out.
void relayOut(SKTGalleryGrid &gallery) { gallery.setNumOfGalleryColumns(gallery.numOfGalleryColumns()); }

} // namespace

TransformViewPointer GalleryEditing::pictureUnder(const SKTGalleryGrid &gallery, const QPointF &point)
{
    return gallery.grabImageSelected(spotCoordinate(point.x()), spotCoordinate(point.y()));
}

bool GalleryEditing::moveImageShown(const SKTGalleryGrid &gallery, const QPointF &point, Direction direction)
{
    const TransformViewPointer picture = pictureUnder(gallery, point);
    if (!picture)
        return false;
    // The target is tested against the grid's limits only, so an empty spot counts as a valid
    // target. In a gallery of 1 row and 3 columns, a picture at column 2 cannot go Right, because
    // 3 < 3 fails.
    const int row = picture->rowSpot() + stepOf(direction).x();
    const int column = picture->columnSpot() + stepOf(direction).y();
    return row >= 0 && row < gallery.numOfGalleryRows() && column >= 0 && column < gallery.numOfGalleryColumns();
}

void GalleryEditing::moveImage(SKTGalleryGrid &gallery, const QPointF &point, Direction direction)
{
    if (!moveImageShown(gallery, point, direction))
        return;
    // Not null here, since moveImageShown has just found a picture at the same point.
    const TransformViewPointer picture = pictureUnder(gallery, point);
    const int row = picture->rowSpot();
    const int column = picture->columnSpot();
    const int targetRow = row + stepOf(direction).x();
    const int targetColumn = column + stepOf(direction).y();
    // The occupant is looked up and moved before the picture takes the target spot; afterwards two
    // records would share that spot and the lookup could not tell them apart.
    if (const TransformViewPointer occupant = gallery.grabSelectedImageAtSpot(targetRow, targetColumn)) {
        occupant->setRowSpot(row);
        occupant->setColumnSpot(column);
    }
    picture->setRowSpot(targetRow);
    picture->setColumnSpot(targetColumn);
    gallery.setBounds(gallery.bounds());
}

void GalleryEditing::deleteGalleryImage(SKTGalleryGrid &gallery, const QPointF &point)
{
    const TransformViewPointer picture = pictureUnder(gallery, point);
    if (!picture)
        return;
    TransformViewList pictures = gallery.imageArray();
    pictures.removeOne(picture);
    gallery.setImageArray(pictures);
    relayOut(gallery);
}

void GalleryEditing::deleteTableImage(SKTTable &table, const QPointF &point)
{
    // Called for its effect, not its result: the row and column lookups below need the table's
    // cell places worked out.
    table.drawingBounds();
    const int x = spotCoordinate(point.x());
    const int y = spotCoordinate(point.y());
    const TransformViewPointer picture =
        table.grabSelectedImageAtSpot(table.grabRowSpot(x, y), table.grabColumnSpot(x, y));
    if (!picture)
        return;
    QList<TransformViewPointer> pictures = table.imageArray();
    pictures.removeOne(picture);
    table.setImageArray(pictures);
    table.setNumOfColumns(table.numOfColumns());
}

void GalleryEditing::refreshGalleryImage(SKTGalleryGrid &gallery)
{
    if (!gallery.hasImageArray())
        return;
    TransformViewList kept;
    // With the columns cut from 3 to 2, a picture at column 2 fails 2 < 2 and is dropped, while
    // columns 0 and 1 stay.
    for (const TransformViewPointer &picture : gallery.imageArray()) {
        if (picture->rowSpot() < gallery.numOfGalleryRows() && picture->columnSpot() < gallery.numOfGalleryColumns())
            kept << picture;
    }
    // The array is set again only when a picture was dropped, so a gallery that still fits is left
    // untouched.
    if (kept.size() != gallery.imageArray().size())
        gallery.setImageArray(kept);
}

TransformViewPointer GalleryEditing::imageForCaption(const SKTGalleryGrid &gallery, const QPointF &point)
{
    const TransformViewPointer picture = pictureUnder(gallery, point);
    if (!picture)
        return nullptr;
    // An absent value becomes an empty one, so the caller can read both optionals. This writes to
    // the shared record even though the gallery is const.
    if (!picture->altText())
        picture->setAltText(QString());
    if (!picture->link())
        picture->setLink(QString());
    return picture;
}
