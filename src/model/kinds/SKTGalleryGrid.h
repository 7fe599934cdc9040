#pragma once

#include "GalleryCellGeometry.h"
#include "model/core/SKTGraphic.h"
#include "model/records/RecordPictures.h"

#include <QPoint>

#include <optional>

// The picture gallery: its bounds divided into rows by columns of equal
// cells, each holding at most one picture record, fitted into the cell
// inside the padding and centred. The pictures are records, not elements;
// each names its cell by rowSpot and columnSpot.
//
// The dictionary's own keys are read only: the factories and the page reader
// supply them, and properties() writes the base keys alone. The grid spot
// operations answer -99 (NoSpot) where there is no cell, as tables do.
class SKTGalleryGrid : public SKTGraphic {
    Q_OBJECT

public:
    static constexpr int NoSpot = -99;
    static constexpr QLatin1String ImageArrayKey{"imageArray"};
    static constexpr QLatin1String NumOfGalleryColumnsKey{"numOfGalleryColumns"};
    static constexpr QLatin1String NumOfGalleryRowsKey{"numOfGalleryRows"};
    static constexpr QLatin1String PaddingKey{"padding"};

    Q_INVOKABLE SKTGalleryGrid() = default;

    // "imageArray" (a list of picture records) becomes the gallery's list;
    // without it the gallery has no list, so lookups find nothing and
    // adding has no effect. Missing counts and padding read as 0. A gallery
    // with pictures takes its responsive settings and section cell from the
    // first.
    static std::unique_ptr<SKTGalleryGrid> initWithProperties(const PropertyValues &properties);

    // --- Accessors ---------------------------------------------------------
    // The pictures in the order they were added; empty without a list.
    const TransformViewList &imageArray() const;
    bool hasImageArray() const { return imageArray_.has_value(); }
    void setImageArray(const std::optional<TransformViewList> &pictures);
    int numOfGalleryColumns() const { return numOfGalleryColumns_; }
    void setNumOfGalleryColumns(int columns);
    int numOfGalleryRows() const { return numOfGalleryRows_; }
    void setNumOfGalleryRows(int rows);
    // Points kept free inside each cell on every side.
    int padding() const { return padding_; }
    void setPadding(int padding);
    GalleryCellGeometry cellGeometry() const;

    // --- Grid spots --------------------------------------------------------
    int grabRowSpot(int x, int y) const;
    int grabColumnSpot(int x, int y) const;
    // The picture of the cell under the point; none there.
    TransformViewPointer grabImageSelected(int x, int y) const;
    // Where the picture under the point was last drawn; the zero rectangle
    // when there is none.
    QRectF grabTransformViewBounds(int x, int y) const;
    // How many cells there are from the one under the point to the last,
    // both counted, in reading order; 0 for a point in no cell.
    int grabMaxNumToAdd(const QPointF &point) const;
    TransformViewPointer grabSelectedImageAtSpot(int row, int column) const;
    bool isSpotAlreadyPopulated(int row, int column) const;
    // The next cell in reading order as (row, column) in x and y; the row is
    // not checked against the row count.
    QPoint grabNextSpot(int row, int column) const;
    // Puts the picture into its cell, replacing the one there (the new one
    // goes to the end of the list); a picture without a cell (-99) is left
    // out.
    void addIntoImageArray(const TransformViewPointer &picture);

    // --- Drawing -----------------------------------------------------------
    // The bounds grown by a point are painted too (the grid's outer lines).
    QRectF drawingBounds() const override;
    // Half the border reaches out of the bounds.
    double drawingOutset() const override;
    // The dashed cell lines; then, in the gallery's opacity, the pictures in
    // reading order and over them the gallery's border when it has a width;
    // no fill. Every picture takes the gallery's selectability,
    // section cell, layer and template name, and each drawn one records its
    // rectangle as galleryDimension and frame.
    void drawContentsInView(QPainter &painter, const DrawingView *view, bool isBeingCreateOrEdited) override;
    // Strokes the cell lines; answers no path.
    QPainterPath bezierPathForDrawing(QPainter &painter) override;

    // --- By name and observation ---------------------------------------------
    QVariant valueForKey(const QString &key) const override;
    void setValueForKey(const QString &key, const QVariant &value) override;
    QSet<QString> keyPathsForValuesAffectingDrawingBounds() const override;
    QSet<QString> keyPathsForValuesAffectingDrawingContents() const override;

    // Hands the gallery's selectability, section, layer and template down to
    // its pictures and places those in a cell (galleryDimension and frame,
    // empty where a picture does not fit), as drawing does, since a page
    // written before it was drawn needs them too. Answers the placed
    // pictures in reading order.
    TransformViewList layOutPictures() const;

protected:
    void readProperties(const PropertyValues &properties) override;

private:
    // Announces a change of the list made by the function.
    template <typename Change>
    void changeImageArray(Change change);
    TransformViewPointer firstPictureAt(int row, int column) const;
    void handDownTo(TransformView &picture) const;
    // Where the picture fits in the cell, centred inside the padding; none
    // when it has no size of its own or the padding leaves no room.
    std::optional<QRect> fittedPictureRect(const TransformView &picture, const GalleryCellGeometry &cells,
                                           int row, int column) const;
    void drawPictures(QPainter &painter);

    std::optional<TransformViewList> imageArray_;
    int numOfGalleryColumns_ = 0;
    int numOfGalleryRows_ = 0;
    int padding_ = 0;
};
