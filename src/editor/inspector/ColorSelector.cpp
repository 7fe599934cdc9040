/*
 * Lays a palette out as a grid of squares, paints it and turns clicks into picks. The constructor
 * fixes the records and the widget's size; after that only the marks and the pressed index change.
 * swatchAt goes from a point to a record and indexOf from a record to its index, and the mouse
 * handlers combine them to check that press and release hit the same swatch. paintEvent draws from
 * the records and pressed_ alone.
 */
#include "ColorSelector.h"

#include "editor/controls/InspectorArtwork.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int kMarkWidth = 2;
// How a swatch that cannot be chosen is washed out.
const QColor kWashOut(255, 255, 255, 150);

} // namespace

ColorSelector::ColorSelector(const QStringList &palette, bool clearNotAllowed, const QString &currentColorText,
                             QWidget *parent)
    : QWidget(parent)
{
    // Integer division drops an incomplete last row: 45 entries give 2 rows, 40 swatches and a
    // widget of 400 x 40.
    const int rows = int(palette.size()) / SwatchesPerRow;
    setFixedSize(SwatchesPerRow * SwatchSide, rows * SwatchSide);
    colorButtonMutableArray_.reserve(rows * SwatchesPerRow);
    for (int index = 0; index < rows * SwatchesPerRow; ++index) {
        Swatch swatch;
        swatch.buttonColorString = palette.at(index);
        // Column is the remainder, row the quotient: index 23 lands in column 3, row 1, at (60,
        // 20).
        swatch.frame = QRect(index % SwatchesPerRow * SwatchSide, index / SwatchesPerRow * SwatchSide, SwatchSide,
                             SwatchSide);
        // The clear swatch does not start marked, even if the current text is the clear token. For
        // the others the match is exact, including letter case.
        if (swatch.buttonColorString == SKTGraphic::ClearColorToken)
            swatch.enabled = !clearNotAllowed;
        else
            swatch.bordered = swatch.buttonColorString == currentColorText;
        colorButtonMutableArray_.append(swatch);
    }
}

const ColorSelector::Swatch *ColorSelector::swatchAt(const QPoint &point) const
{
    // Without these checks -5 / 20 would round to column 0, and x = 400 would give column 20, the
    // first swatch of the next row. A point below the grid is caught by the index check instead.
    if (point.x() < 0 || point.y() < 0 || point.x() >= width())
        return nullptr;
    const qsizetype index = qsizetype(point.y() / SwatchSide) * SwatchesPerRow + point.x() / SwatchSide;
    return index < colorButtonMutableArray_.size() ? &colorButtonMutableArray_.at(index) : nullptr;
}

int ColorSelector::indexOf(const Swatch *swatch) const
{
    // Compares addresses, not colours, so equal palette entries stay distinct. A null pointer or a
    // copy of a swatch gives -1.
    for (int index = 0; swatch && index < colorButtonMutableArray_.size(); ++index)
        if (&colorButtonMutableArray_.at(index) == swatch)
            return index;
    return -1;
}

void ColorSelector::resetAllColorButtons()
{
    for (Swatch &swatch : colorButtonMutableArray_)
        swatch.bordered = false;
    update();
}

void ColorSelector::markSwatch(const Swatch &swatch)
{
    // Needs a reference into swatches(); a copy is ignored. Earlier marks stay, so call
    // resetAllColorButtons first to have a single one.
    const int index = indexOf(&swatch);
    if (index < 0)
        return;
    colorButtonMutableArray_[index].bordered = true;
    update(colorButtonMutableArray_.at(index).frame);
}

void ColorSelector::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QPixmap clearGrid = InspectorArtwork::namedImage(InspectorArtwork::ClearGrid);
    const QPen mark(palette().color(QPalette::Highlight), kMarkWidth);
    for (int index = 0; index < colorButtonMutableArray_.size(); ++index) {
        const Swatch &swatch = colorButtonMutableArray_.at(index);
        if (!swatch.frame.intersects(exposed))
            continue;
        if (swatch.buttonColorString == SKTGraphic::ClearColorToken)
            painter.drawPixmap(swatch.frame, clearGrid);
        else
            painter.fillRect(swatch.frame, DataCentre::colorWithHexString(swatch.buttonColorString));
        if (!swatch.enabled)
            painter.fillRect(swatch.frame, kWashOut);
        if (swatch.bordered || index == pressed_) {
            painter.setPen(mark);
            painter.setBrush(Qt::NoBrush);
            // The 2-wide pen is centred on its path, so the inset of 1 keeps the outline inside
            // the swatch's own 20 x 20 square.
            painter.drawRect(QRectF(swatch.frame).adjusted(1, 1, -1, -1));
        }
    }
}

void ColorSelector::mousePressEvent(QMouseEvent *event)
{
    const Swatch *swatch = event->button() == Qt::LeftButton ? swatchAt(event->position().toPoint()) : nullptr;
    // A disabled swatch, an empty spot or another button stores -1, so the release that follows
    // picks nothing.
    pressed_ = swatch && swatch->enabled ? indexOf(swatch) : -1;
    if (pressed_ >= 0)
        update(swatch->frame);
}

void ColorSelector::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before the signal goes out, so slots run with no press pending. The release of
    // another button ends the press too.
    const int pressed = std::exchange(pressed_, -1);
    if (pressed < 0 || event->button() != Qt::LeftButton)
        return;
    update(colorButtonMutableArray_.at(pressed).frame);
    // A click is a press and a release on the same swatch.
    if (indexOf(swatchAt(event->position().toPoint())) == pressed)
        emit pickedAColor(colorButtonMutableArray_.at(pressed));
}
