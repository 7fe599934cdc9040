/*
 * Loads picture files and places them one after another in the spots of a gallery or the cells of
 * a table. Both entry points share one filling loop and hand it a function that puts a finished
 * record into their kind of grid. The loop gives the record its row and column before that
 * function runs, and gathers failures instead of stopping at them.
 */
#include "GalleryImages.h"

#include "FactoryCanvas.h"
#include "PictureFile.h"
#include "PictureRecords.h"
#include "TableCells.h"

#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

namespace {

constexpr int kGalleryUnset = SKTGraphic::NoMembership;

} // namespace

PictureFailures GalleryImages::proceedsToAddGalleryImages(SKTGalleryGrid &gallery, const QPointF &point,
                                                          const QStringList &paths)
{
    return fill(gallery, Target::Gallery, point, paths, [&gallery](const TransformViewPointer &picture) {
        gallery.addIntoImageArray(picture);
        gallery.setNumOfGalleryColumns(gallery.numOfGalleryColumns());
    });
}

PictureFailures GalleryImages::proceedsToAddGalleryImagesToTable(SKTTable &table, const QPointF &point,
                                                                 const QStringList &paths)
{
    // The cells' places come from the table's box model, which a table not
    // yet drawn has not worked out.
    table.drawingBounds();
    return fill(table, Target::Table, point, paths, [&table](const TransformViewPointer &picture) {
        // The cell is found by the spot already set on the record, and its text is emptied before
        // the picture goes in.
        if (const myTextViewPointer cell = table.grabSelectedTableCellHelper(picture->rowSpot(), picture->columnSpot()))
            TableCells::setText(*cell, QString());
        table.addIntoImageArray(picture);
        table.setNumOfColumns(table.numOfColumns());
    });
}

template <typename Grid, typename PlaceAt>
PictureFailures GalleryImages::fill(Grid &grid, Target target, const QPointF &point, const QStringList &paths,
                                    PlaceAt placeAt)
{
    PictureFailures failures;
    const int x = TextForms::truncateToInt(point.x());
    const int y = TextForms::truncateToInt(point.y());
    QPoint spot(grid.grabRowSpot(x, y), grid.grabColumnSpot(x, y));
    // A point in no cell would number the spots from -99.
    if (spot.x() == kGalleryUnset || spot.y() == kGalleryUnset)
        return failures;
    // The list is cut before any file is read, so an unreadable file within the cut is not made up
    // for by a later one. The lower bound of 0 matters because mid() takes a negative length as
    // everything to the end.
    const QStringList kept = paths.mid(0, qMax(0, grid.grabMaxNumToAdd(point)));
    bool first = true;
    for (const QString &path : kept) {
        if (path.isEmpty())
            continue;
        const std::optional<PictureFile::Loaded> picture = PictureFile::load(path);
        if (!picture) {
            failures.unreadable << path;
            continue;
        }
        // The spot advances only once a further picture has loaded. With a good, an unreadable and
        // a good file, the second good one lands right after the first, and no spot is asked for
        // beyond the last picture.
        if (!first)
            spot = grid.grabNextSpot(spot.x(), spot.y());
        first = false;
        const TransformViewPointer record = newPicture(*picture, PictureFile::pictureType(path), target, failures);
        record->setRowSpot(spot.x());
        record->setColumnSpot(spot.y());
        placeAt(record);
    }
    return failures;
}

TransformViewPointer GalleryImages::newPicture(const PictureFile::Loaded &picture, const QString &type,
                                               Target target, PictureFailures &failures)
{
    const TransformViewPointer record = PictureRecords::newPicture(canvas_.document(), picture, type, failures);
    record->setImageEnlargeFlag(1);
    // Membership numbers tell which kind of grid owns the record. A gallery picture carries the
    // galleries' own slideshow number and no table; a table picture has neither slideshow nor
    // gallery.
    if (target == Target::Gallery) {
        record->setSlideShowNumber(GallerySlideShowNumber);
        record->setTableNumber(kGalleryUnset);
    } else {
        record->setSlideShowNumber(kGalleryUnset);
        record->setGalleryNumber(kGalleryUnset);
    }
    return record;
}
