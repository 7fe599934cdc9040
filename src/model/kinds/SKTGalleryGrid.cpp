/*
 * Divides a gallery's bounds into equal cells, fits its picture records into them, and finds cells
 * and pictures by point or by spot. The division is worked out on demand from the bounds and the
 * two counts, so lookups, cell lines and layout share one geometry. Drawing first lays the
 * pictures out, which writes a frame into each record, and then paints from those frames. Changes
 * of the list go through one helper that announces them to observers.
 */
#include "SKTGalleryGrid.h"

#include "PictureFit.h"
#include "model/drawing/DrawingView.h"
#include "model/drawing/GraphicDecoration.h"

#include "platform/PainterStateGuard.h"
#include "platform/TextForms.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using A = SKTGraphic::Attribute;

const QString &keyOf(A attribute) { return SKTGraphic::attributeInfo(attribute).key; }

// The cell lines: short dashes in dark grey, then in white a little further
// on, so the grid shows on light and dark pictures alike.
QPen cellLinePen(const QColor &color, qreal dashOffset)
{
    QPen pen(color, 1);
    // Qt's default square cap would lengthen each dash by half a pen width at both ends, making 3
    // points into 4.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({3, 10});
    // The pattern repeats every 13 points, 3 drawn and 10 left out. Offset 3 starts a line in the
    // gap, with the first dash at 10 to 13; offset 5 puts it at 8 to 11.
    pen.setDashOffset(dashOffset);
    return pen;
}

// The whole-point edge of a picture of the size centred in the room that
// starts at the edge; far edges saturate instead of leaving the int range.
int centredIn(double roomEdge, int room, int size)
{
    // An odd point left over goes to the far side: edge 10.7, room 100 and size 61 give 10 + 39 /
    // 2 = 29. The sum is made in double, so a far edge cannot overflow before it is converted.
    return TextForms::truncateToInt(std::trunc(roomEdge) + std::max(0, (room - size) / 2));
}

} // namespace

std::unique_ptr<SKTGalleryGrid> SKTGalleryGrid::initWithProperties(const PropertyValues &properties)
{
    return buildWithProperties<SKTGalleryGrid>(properties);
}

void SKTGalleryGrid::readProperties(const PropertyValues &properties)
{
    SKTGraphic::readProperties(properties);
    setNumOfGalleryColumns(AttributeValue<int>::fromVariant(properties.value(NumOfGalleryColumnsKey)));
    setNumOfGalleryRows(AttributeValue<int>::fromVariant(properties.value(NumOfGalleryRowsKey)));
    setPadding(AttributeValue<int>::fromVariant(properties.value(PaddingKey)));
    setImageArray(RecordPictures::fromVariant(properties.value(ImageArrayKey)));
    if (imageArray().isEmpty())
        return;
    // This runs after the base has read the dictionary, so the first picture's values win over
    // those stored for the gallery itself.
    const TransformView &first = *imageArray().first();
    setResponsiveResizeFlag(first.responsiveResizeFlag());
    setResponsiveAlignment(first.responsiveAlignment());
    setSectionNumber(first.sectionNumber());
    setSectionRowSpot(first.sectionRowSpot());
    setSectionColumnSpot(first.sectionColumnSpot());
}

// --- Accessors -------------------------------------------------------------

const TransformViewList &SKTGalleryGrid::imageArray() const
{
    // One shared empty list lets the accessor return a reference even when the gallery has no
    // list.
    static const TransformViewList none;
    return imageArray_ ? *imageArray_ : none;
}

template <typename Change>
void SKTGalleryGrid::changeImageArray(Change change)
{
    // The old value is a conversion of the whole list, so it is not built when nobody observes the
    // gallery.
    if (!isObserved()) {
        change();
        return;
    }
    const ChangeNotice notice = willChangeValueForKey(ImageArrayKey);
    // Taken before the change runs; afterwards the former list is gone and observers would get the
    // new one as the old value.
    const QVariant oldValue = valueForKey(ImageArrayKey);
    change();
    didChangeValueForKey(ImageArrayKey, oldValue, notice);
}

void SKTGalleryGrid::setImageArray(const std::optional<TransformViewList> &pictures)
{
    changeImageArray([&] { imageArray_ = pictures; });
}

void SKTGalleryGrid::setNumOfGalleryColumns(int columns)
{
    assignValue(numOfGalleryColumns_, columns, QString(NumOfGalleryColumnsKey));
}

void SKTGalleryGrid::setNumOfGalleryRows(int rows) { assignValue(numOfGalleryRows_, rows, QString(NumOfGalleryRowsKey)); }

void SKTGalleryGrid::setPadding(int padding) { assignValue(padding_, padding, QString(PaddingKey)); }

GalleryCellGeometry SKTGalleryGrid::cellGeometry() const
{
    // Rows come before columns here. The result is a snapshot: fetch it again after the bounds or
    // a count change.
    return GalleryCellGeometry(bounds(), numOfGalleryRows_, numOfGalleryColumns_);
}

// --- Grid spots --------------------------------------------------------------

int SKTGalleryGrid::grabRowSpot(int x, int y) const
{
    // A spot is a QPoint with the row in x and the column in y, so row 2, column 0 is (2, 0).
    const std::optional<QPoint> spot = cellGeometry().spotAt(QPointF(x, y));
    return spot ? spot->x() : NoSpot;
}

int SKTGalleryGrid::grabColumnSpot(int x, int y) const
{
    const std::optional<QPoint> spot = cellGeometry().spotAt(QPointF(x, y));
    return spot ? spot->y() : NoSpot;
}

TransformViewPointer SKTGalleryGrid::grabImageSelected(int x, int y) const
{
    // The cell is what is hit, not the picture: a point in the padding beside a picture still
    // finds it.
    const std::optional<QPoint> spot = cellGeometry().spotAt(QPointF(x, y));
    return spot ? firstPictureAt(spot->x(), spot->y()) : nullptr;
}

QRectF SKTGalleryGrid::grabTransformViewBounds(int x, int y) const
{
    // The cell is found from the present bounds, but the rectangle is the one kept in the record.
    // After a resize the two match again once layOutPictures has run.
    const TransformViewPointer picture = grabImageSelected(x, y);
    return picture ? picture->galleryDimension() : QRectF();
}

// Guard: a point in no cell would count from spot -99 and send pictures to
// rows that do not exist.
int SKTGalleryGrid::grabMaxNumToAdd(const QPointF &point) const
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return 0;
    const GalleryCellGeometry cells = cellGeometry();
    const std::optional<QPoint> spot =
        cells.spotAt(QPointF(TextForms::truncateToInt(point.x()), TextForms::truncateToInt(point.y())));
    if (!spot)
        return 0;
    // With 3 rows of 4 columns and the point in row 1, column 2, this is (3 - 1) * 4 - 2 = 6: two
    // cells left in that row and four in the next.
    return (cells.rows() - spot->x()) * cells.columns() - spot->y();
}

TransformViewPointer SKTGalleryGrid::grabSelectedImageAtSpot(int row, int column) const
{
    return firstPictureAt(row, column);
}

bool SKTGalleryGrid::isSpotAlreadyPopulated(int row, int column) const { return firstPictureAt(row, column) != nullptr; }

QPoint SKTGalleryGrid::grabNextSpot(int row, int column) const
{
    if (column < numOfGalleryColumns_ - 1)
        return {row, column + 1};
    return {row + 1, 0};
}

// The first match in list order answers when several records name one cell. Spots are not checked
// against the counts, so a record outside the present grid is still found.
TransformViewPointer SKTGalleryGrid::firstPictureAt(int row, int column) const
{
    for (const TransformViewPointer &picture : imageArray()) {
        if (picture->rowSpot() == row && picture->columnSpot() == column)
            return picture;
    }
    return nullptr;
}

void SKTGalleryGrid::addIntoImageArray(const TransformViewPointer &picture)
{
    // Without a list or a picture this leaves before the helper, so no change is announced.
    if (!imageArray_ || !picture)
        return;
    changeImageArray([&] {
        TransformViewList &pictures = *imageArray_;
        const auto occupant = std::find_if(pictures.begin(), pictures.end(), [&](const TransformViewPointer &p) {
            return p->rowSpot() == picture->rowSpot() && p->columnSpot() == picture->columnSpot();
        });
        // The occupant is removed before the append, so adding a picture that is already in the
        // list moves it to the end instead of doubling it.
        if (occupant != pictures.end())
            pictures.erase(occupant);
        if (picture->rowSpot() != NoSpot && picture->columnSpot() != NoSpot)
            pictures.append(picture);
    });
}

// --- Drawing -------------------------------------------------------------------

QRectF SKTGalleryGrid::drawingBounds() const
{
    // The cell lines are one point wide and centred on the edge, so they reach half a point
    // outside; the extra point covers that.
    return SKTGraphic::drawingBounds().united(bounds().adjusted(-1, -1, 1, 1));
}

double SKTGalleryGrid::drawingOutset() const
{
    // The larger of the two reaches counts, not their sum. A border of 5 reaches out 2.5.
    return std::max(SKTGraphic::drawingOutset(), borderWidth() / 2.0);
}

void SKTGalleryGrid::drawContentsInView(QPainter &painter, const DrawingView *view, bool)
{
    // Drawn before the opacity is set, so the cell lines keep their strength in a faint gallery.
    // Drawing without a view shows them too.
    if (!view || view->showsEditingAids)
        bezierPathForDrawing(painter);
    // The page leaves an opacity of 0 (a new gallery's) out of the rule and
    // shows such a gallery opaque.
    const PainterStateGuard saved(painter);
    painter.setOpacity(painter.opacity() * (opacity() == 0 ? 1 : GraphicDecoration::fraction(opacity())));
    drawPictures(painter);
    GraphicDecoration::strokeRuleBorder(painter, bounds(), borderStyle().value_or(QString()), borderWidth(),
                                        borderColor());
}

QPainterPath SKTGalleryGrid::bezierPathForDrawing(QPainter &painter)
{
    const GalleryCellGeometry cells = cellGeometry();
    if (!cells.hasCells())
        return {};
    // All cells go into one path, so the white dashes are laid over the complete dark grid and no
    // later cell's dark dashes cover them.
    QPainterPath lines;
    for (int column = 0; column < cells.columns(); ++column)
        for (int row = 0; row < cells.rows(); ++row)
            lines.addRect(QRectF(cells.cellRect(row, column)));
    const PainterStateGuard saved(painter);
    painter.strokePath(lines, cellLinePen(Qt::darkGray, 3));
    painter.strokePath(lines, cellLinePen(Qt::white, 5));
    return {};
}

// Can be const although it changes the pictures: the gallery holds pointers to the records, and
// its own fields stay as they are.
void SKTGalleryGrid::handDownTo(TransformView &picture) const
{
    picture.setSelectable(selectable());
    picture.setSectionNumber(sectionNumber());
    picture.setSectionRowSpot(sectionRowSpot());
    picture.setSectionColumnSpot(sectionColumnSpot());
    picture.setManualLayerIndex(manualLayerIndex());
    picture.setTemplateName(templateName());
}

std::optional<QRect> SKTGalleryGrid::fittedPictureRect(const TransformView &picture, const GalleryCellGeometry &cells,
                                                       int row, int column) const
{
    // PictureFit divides by these sizes, so zero must be turned away here.
    if (picture.originalWidth() <= 0 || picture.originalHeight() <= 0)
        return std::nullopt;
    // Guard: a padding near the int limits has no doubled form in an int;
    // the room is worked out in 64 bits and a room past an int holds nothing.
    const qint64 roomWidth = qint64(cells.cellWidth()) - 2 * qint64(padding_);
    const qint64 roomHeight = qint64(cells.cellHeight()) - 2 * qint64(padding_);
    constexpr qint64 largest = std::numeric_limits<int>::max();
    // A negative padding enlarges the room beyond the cell, which is how it can pass the int
    // range. Past this check the casts below keep the exact value.
    if (roomWidth <= 0 || roomHeight <= 0 || roomWidth > largest || roomHeight > largest)
        return std::nullopt;
    const int innerWidth = int(roomWidth);
    const int innerHeight = int(roomHeight);
    // A cell of 120 by 100 with padding 10 leaves 100 by 80. A picture of 400 by 300 becomes 100
    // by 75 there; one of 300 by 400 is held by the height and becomes 60 by 80.
    const QSize fitted = PictureFit::within(innerWidth, innerHeight, picture.originalWidth(), picture.originalHeight());
    const int width = fitted.width();
    const int height = fitted.height();
    // Truncation can bring a very long, thin picture to nothing: 1000 by 1 in a room 100 wide gets
    // height 0.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // The cell's origin is taken unrounded and the padding added to it, so the fraction is cut
    // once, in centredIn.
    const QPointF origin = cells.unroundedOrigin(row, column);
    const int left = centredIn(origin.x() + padding_, innerWidth, width);
    const int top = centredIn(origin.y() + padding_, innerHeight, height);
    return QRect(left, top, width, height);
}

// Pictures are drawn cell by cell in reading order and, within a cell, in
// the order of the list.
TransformViewList SKTGalleryGrid::layOutPictures() const
{
    // Every picture takes the gallery's settings, placed in a cell or not:
    // the page writes each picture's folder and section by them, a gallery
    // too narrow for cells included. A picture left without a cell loses the
    // place of its last layout, else the page would write it where the
    // gallery stood then (before an Undo, say) rather than where it is.
    for (const TransformViewPointer &picture : imageArray()) {
        // Every record is reset before the early return below, so the placing loop needs to handle
        // just those with a cell.
        handDownTo(*picture);
        picture->setGalleryDimension(QRectF());
        picture->setFrame(QRectF());
    }
    const GalleryCellGeometry cells = cellGeometry();
    if (!cells.hasCells() || imageArray().isEmpty())
        return {};
    TransformViewList inCells;
    for (const TransformViewPointer &picture : imageArray()) {
        // A record is skipped for a missing cell (-99) or for a row or column the grid no longer
        // has. It stays in the list and is placed again once the counts grow back.
        if (picture->rowSpot() >= 0 && picture->rowSpot() < cells.rows() && picture->columnSpot() >= 0 &&
            picture->columnSpot() < cells.columns())
            inCells.append(picture);
    }
    // The sort works on a copy, leaving the gallery's own order alone. It must be stable, as
    // pictures sharing a cell compare equal and have to keep their list order.
    std::stable_sort(inCells.begin(), inCells.end(), [](const TransformViewPointer &a, const TransformViewPointer &b) {
        return std::pair(a->rowSpot(), a->columnSpot()) < std::pair(b->rowSpot(), b->columnSpot());
    });
    for (const TransformViewPointer &picture : inCells) {
        const std::optional<QRect> rect = fittedPictureRect(*picture, cells, picture->rowSpot(), picture->columnSpot());
        const QRectF placed = rect ? QRectF(*rect) : QRectF();
        picture->setGalleryDimension(placed);
        picture->setFrame(placed);
    }
    // Pictures that got no rectangle are included too, with an empty frame; drawPictures passes
    // over those.
    return inCells;
}

void SKTGalleryGrid::drawPictures(QPainter &painter)
{
    // Each picture casts its own shadow.
    const std::optional<Shadow> pictureShadow =
        shadowFlag() == 1 ? std::optional(RecordPictures::pictureShadow()) : std::nullopt;
    for (const TransformViewPointer &picture : layOutPictures()) {
        const QRectF placed = picture->frame();
        if (placed.isNull())
            continue;
        RecordPictures::paintWithShadow(painter, pictureShadow, placed.adjusted(-1, -1, 1, 1), [&](QPainter &p) {
            RecordPictures::draw(p, picture->image(), placed);
        });
    }
}

// --- By name and observation ----------------------------------------------------

QVariant SKTGalleryGrid::valueForKey(const QString &key) const
{
    // An invalid variant means there is no list, which differs from an empty one: an empty list
    // can be added to.
    if (key == ImageArrayKey)
        return imageArray_ ? QVariant(RecordPictures::toVariantList(*imageArray_)) : QVariant();
    if (key == NumOfGalleryColumnsKey)
        return numOfGalleryColumns_;
    if (key == NumOfGalleryRowsKey)
        return numOfGalleryRows_;
    if (key == PaddingKey)
        return padding_;
    return SKTGraphic::valueForKey(key);
}

void SKTGalleryGrid::setValueForKey(const QString &key, const QVariant &value)
{
    // Each key goes through its setter, so a change made by name is announced like a direct one.
    if (key == ImageArrayKey)
        setImageArray(RecordPictures::fromVariant(value));
    else if (key == NumOfGalleryColumnsKey)
        setNumOfGalleryColumns(AttributeValue<int>::fromVariant(value));
    else if (key == NumOfGalleryRowsKey)
        setNumOfGalleryRows(AttributeValue<int>::fromVariant(value));
    else if (key == PaddingKey)
        setPadding(AttributeValue<int>::fromVariant(value));
    else
        SKTGraphic::setValueForKey(key, value);
}

QSet<QString> SKTGalleryGrid::keyPathsForValuesAffectingDrawingBounds() const
{
    // drawingOutset grows with the border width, so a change of width can change the area painted.
    static const QSet<QString> keys =
        SKTGraphic::keyPathsForValuesAffectingDrawingBounds().unite({keyOf(A::BorderWidth)});
    return keys;
}

QSet<QString> SKTGalleryGrid::keyPathsForValuesAffectingDrawingContents() const
{
    // These are the values the drawing code above reads. A further one used there has to be listed
    // here too, or its change will not count as affecting the contents.
    static const QSet<QString> own{ImageArrayKey,          NumOfGalleryRowsKey,   NumOfGalleryColumnsKey,
                                   PaddingKey,             keyOf(A::ShadowFlag),  keyOf(A::Opacity),
                                   keyOf(A::BorderWidth),  keyOf(A::BorderStyle), keyOf(A::BorderColor)};
    // Asked at every change of the element: built once.
    static const QSet<QString> keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents().unite(own);
    return keys;
}
