#pragma once

#include "PictureFailures.h"
#include "PictureFile.h"

#include "model/records/TransformView.h"

#include <QPointF>
#include <QStringList>

class FactoryCanvas;
class SKTGalleryGrid;
class SKTTable;

// Fills the spots of a gallery, or the cells of a table, with picture
// files: from the spot under the point onwards in reading order, as many
// files as there are spots left (the surplus at the end of the list is
// ignored). A picture already at a spot is replaced. Each placed file gets
// the page's next picture name and its original stored in the page folder;
// a table cell that takes a picture loses its text. Files that cannot be
// read are skipped without taking a spot. Selects nothing and names no undo
// step; the failures are answered for the command to tell once.
class GalleryImages {
public:
    // The slideshow number of gallery pictures, which galleries keep apart
    // from every slideshow's.
    static constexpr int GallerySlideShowNumber = -66;

    explicit GalleryImages(FactoryCanvas &canvas) : canvas_(canvas) {}

    PictureFailures proceedsToAddGalleryImages(SKTGalleryGrid &gallery, const QPointF &point,
                                               const QStringList &paths);
    // Nothing for a point in no cell of the table.
    PictureFailures proceedsToAddGalleryImagesToTable(SKTTable &table, const QPointF &point,
                                                      const QStringList &paths);

private:
    enum class Target { Gallery, Table };
    template <typename Grid, typename PlaceAt>
    PictureFailures fill(Grid &grid, Target target, const QPointF &point, const QStringList &paths, PlaceAt placeAt);
    // The record of a picture read from a file, its original stored.
    TransformViewPointer newPicture(const PictureFile::Loaded &picture, const QString &type, Target target,
                                    PictureFailures &failures);

    FactoryCanvas &canvas_;
};
