/*
 * Builds the two picker views, a grid of shapes and a list of text boxes, from palettes of
 * entries. Each entry becomes a tile whose tag is its index in the palette, and a click hands that
 * tile to the caller's handler. The order of the palette therefore decides both a tile's place and
 * what its tag refers to.
 */
#include "InsertPickers.h"

#include "editor/controls/PickerTile.h"
#include "editor/inspector/FlippedNSView.h"
#include "platform/TextForms.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fractions are dropped, not rounded: 99.7 by 40.2 becomes 99 by 40.
QSize wholePoints(const QSizeF &size)
{
    return {TextForms::truncateToInt(size.width()), TextForms::truncateToInt(size.height())};
}

PickerTile *makeTile(FlippedNSView *view, int tag, const QRect &frame, const InsertPickers::Picked &picked)
{
    auto *tile = new PickerTile(view);
    tile->setGeometry(frame);
    tile->setTag(tag);
    QObject::connect(tile, &PickerTile::clicked, tile, [tile, picked] { picked(tile); });
    return tile;
}

} // namespace

QPixmap InsertPickers::shapeImage(const ShapeSelectionView &entry, const QSize &size)
{
    QPixmap image(size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Only the entry's size is used and its position ignored. The path keeps the fractional size
    // while the pixmap has whole points, so a fraction at the right or bottom edge is cut off.
    shape.addRoundedRect(QRectF(QPointF(0, 0), entry.frame.size()), entry.cornerRadius, entry.cornerRadius);
    painter.fillPath(shape, entry.fillColor);
    return image;
}

FlippedNSView *InsertPickers::shapeGrid(const QList<ShapeSelectionView> &palette, const Picked &picked)
{
    auto *grid = new FlippedNSView(QRect(QPoint(0, 0), ShapeGridSize));
    const int count = int(palette.size());
    for (int first = 0, run = 0; first < count; first += ShapesPerRun, ++run) {
        // The minimum ends a last run that is not full. With runs of 4, for instance, 10 entries
        // would split into 0 to 3, 4 to 7 and 8 to 9. The column is index - first, while the tag
        // stays the index in the whole palette.
        for (int index = first; index < std::min(first + ShapesPerRun, count); ++index) {
            const ShapeSelectionView &entry = palette.at(index);
            const QSize size = wholePoints(entry.frame.size());
            PickerTile *tile = makeTile(
                grid, index, QRect(QPoint(ShapeLeft + ShapeStep * (index - first), RunHeight * run), size), picked);
            tile->setImage(shapeImage(entry, size));
        }
    }
    return grid;
}

FlippedNSView *InsertPickers::textBoxList(const QList<ShapeSelectionView> &palette, const Picked &picked)
{
    auto *list = new FlippedNSView(QRect(QPoint(0, 0), TextBoxListSize));
    for (int index = 0; index < palette.size(); ++index) {
        const ShapeSelectionView &entry = palette.at(index);
        const QSize size = wholePoints(entry.frame.size());
        // The place is worked out from the entry's own height, so rows are evenly spaced only
        // while the entries are equally tall. With a height of 30 and a gap of 10, the tops would
        // be 10, 50 and 90.
        PickerTile *tile =
            makeTile(list, index, QRect(QPoint(0, (size.height() + TextBoxGap) * index + TextBoxGap), size), picked);
        // An entry without a font leaves the tile with its own.
        if (entry.font)
            tile->setFont(*entry.font);
        tile->setText(entry.textString);
        tile->setTitleColor(entry.textColor);
        tile->setBackgroundColor(entry.fillColor);
    }
    return list;
}
